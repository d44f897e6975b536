/*
 * Runs chart requests in bulk: each JSON line or CSV record of the input becomes one line of JSON
 * output, either the chart's members or an error object carrying the line number. RunBatch reads
 * the CSV header first, then either handles the records one after another on the calling thread or
 * hands blocks of records to a pool of worker threads, each with its own Batch, while a writer
 * thread puts the outputs back in input order. A Batch opens its database only when a chart first
 * asks for it and keeps name tables per language for later lines. Progress rewrites one status
 * line on standard error, and BatchMain turns the command-line options into BatchSettings and the
 * final counts into an exit code.
 */
#include "batch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDate>
#include <algorithm>
#include <atomic>
#include <bitset>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/values.h"
#include "help.h"
#include "line_reader.h"
#include "store/data_location.h"
#include "store/database.h"

namespace orvik::chart_tool {

namespace {

// The request of a line as the options of a single run, with its moment. A
// null value is taken as not given.
struct LineRequest {
    Options options;
    std::optional<std::string> now;
};

// Turns each member except "id" into an option through FindOption, throwing BadOption on an
// unknown key, a repeated key, or a value of the wrong kind. "now" is kept apart from the options,
// in line.now.
LineRequest RequestOf(std::vector<KeyValue>& members) {
    LineRequest line;
    // Indexed by option id, so a key that appears twice is rejected even when one of its values is
    // null.
    std::bitset<kOptCount> seen;
    for (KeyValue& m : members) {
        if (m.key == "id") continue;
        const OptionEntry* entry = FindOption(m.key, kLineKey);
        if (entry == nullptr) throw BadOption{"unknown key \"" + m.key + "\""};
        const auto k = static_cast<std::size_t>(entry->id);
        if (seen[k]) throw BadOption{"\"" + m.key + "\" is given twice"};
        seen[k] = true;
        Value& v = m.value;
        // The key is already marked as seen, so a null still counts toward the repeat check, but
        // it sets nothing.
        if (v.kind == Value::Kind::Null) continue;
        if (entry->kind == OptKind::Flag) {
            if (v.kind != Value::Kind::True && v.kind != Value::Kind::False)
                throw BadOption{"\"" + m.key + "\" must be true or false"};
            line.options.SetFlag(entry->id, v.kind == Value::Kind::True);
            continue;
        }
        // A number is accepted like a string, and its text is what gets stored.
        if (v.kind != Value::Kind::String && v.kind != Value::Kind::Number)
            throw BadOption{"\"" + m.key + "\" must be a text"};
        if (entry->id == Opt::Now) {
            line.now = std::move(v.text);
        } else {
            line.options.Set(entry->id, std::move(v.text));
        }
    }
    return line;
}

}  // namespace

// todayText_ is built from settings_, so settings_ must be declared before todayText_ in the class
// for this to read the moved-in settings. Each line that gives no today option gets this same ISO
// date text.
Batch::Batch(BatchSettings settings)
    : settings_(std::move(settings)),
      todayText_(QDate(settings_.today.year, settings_.today.month, settings_.today.day)
                     .toString(Qt::ISODate)
                     .toStdString()) {}

Batch::~Batch() = default;

// Opens at most once. Success is kept in db_; a failure is kept in dbError_, and later calls
// return null with that same message instead of retrying. error may be null when the caller needs
// no message.
Database* Batch::OpenDatabase(std::string* error) {
    if (db_) return db_.get();
    if (!dbError_) {
        QString message;
        const QString path = settings_.db ? QString::fromStdString(*settings_.db) : LocateData().seed;
        db_ = Database::OpenInMemoryCopy(path, &message);
        if (!db_) dbError_ = message.toStdString();
    }
    if (!db_ && error != nullptr) *error = *dbError_;
    return db_.get();
}

NameTables& Batch::NamesOf(const std::string& language) {
    auto it = names_.find(language);
    if (it == names_.end()) it = names_.emplace(language, MakeNameTables(language)).first;
    return it->second;
}

namespace {

// The offset of the first byte that does not belong to well-formed UTF-8
// (no overlong forms, no surrogates, nothing past U+10FFFF), or npos.
std::size_t FirstBadUtf8(std::string_view text) {
    // Example: "\xC3\xA9" has lead byte 0xC3, in 0xC2..0xDF, so length is 1; the next byte 0xA9
    // lies in 0x80..0xBF, and i moves on by 2. The lead bytes 0xC0, 0xC1 and 0xF5 and above fall
    // to the else branch and are reported.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned lowest = 0, highest = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 2;
            // Only the first continuation byte gets a narrowed range: 0xE0 and 0xF0 need a high
            // enough second byte to rule out overlong forms, 0xED excludes surrogates, and 0xF4
            // stops at U+10FFFF.
            if (c == 0xE0) lowest = 0xA0;
            if (c == 0xED) highest = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 3;
            if (c == 0xF0) lowest = 0x90;
            if (c == 0xF4) highest = 0x8F;
        } else {
            return i;
        }
        // Catches a sequence cut off by the end of the text. For "\xC3" alone, i + length = 1 >=
        // 1, so it returns 0.
        if (i + length >= text.size()) return i;
        for (std::size_t k = 1; k <= length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // A lowest of zero means no narrowed lower bound.
            const unsigned low = k == 1 && lowest ? lowest : 0x80;
            const unsigned high = k == 1 ? highest : 0xBF;
            if (next < low || next > high) return i;
        }
        i += length + 1;
    }
    return std::string_view::npos;
}

}  // namespace

// Shared by Line and Row. parse yields the members and, for CSV, may fill idText. Any BadOption or
// other std::exception becomes an output of the form {"id":…,"line":N,"error":…}, with failed set.
// out reserves the largest successful output seen so far.
template <typename Parse>
std::string Batch::Make(std::string_view text, long number, bool& failed, const Parse& parse) {
    std::string out;
    out.reserve(lineBytes_);
    std::optional<std::string_view> id;  // as written in the line
    std::string idText;                  // a CSV row's id as JSON
    std::string message;
    try {
        // Nothing that is not UTF-8 is read, or copied into the output.
        if (const std::size_t bad = FirstBadUtf8(text); bad != std::string_view::npos)
            throw BadOption{"the line is not UTF-8 (byte " + std::to_string(bad + 1) + ")"};
        // The UTF-8 check runs first because the id is later copied into the output raw, exactly
        // as written.
        std::vector<KeyValue> members = parse(idText);
        for (const KeyValue& m : members) {
            // RequestOf skips "id", so a repeated id is caught only here.
            if (m.key == "id") {
                if (id) throw BadOption{"\"id\" is given twice"};
                id = m.value.raw;
            }
        }
        LineRequest line = RequestOf(members);
        if (!line.options.Has(Opt::Today)) line.options.Set(Opt::Today, todayText_);
        std::optional<ClockReading> now;
        if (line.now) now = ParseNow(*line.now);
        // The three fields below are set after BuildRun, so they hold whatever options the line
        // gave.
        Run run = BuildRun(line.options, cache_);
        run.storedKpNumberForEveryChart = false;
        run.writeTables = false;
        run.places = &places_;
        JsonWriter top(out, Layout::OneLine);
        top.BeginObject();
        // Written before the chart members so that the id leads the object.
        if (id) top.Key("id").Raw(*id);
        // The database is opened only if AddChartMembers calls the lambda, so lines that never
        // need it never pay for opening it.
        const ChartOutcome outcome =
            AddChartMembers(top, run, NamesOf(run.language), now, settings_.members,
                            [this](std::string* error) { return OpenDatabase(error); });
        if (outcome.ok) {
            top.End();
            failed = false;
            // Only successful outputs raise lineBytes_, which sets the reserve used for later
            // lines.
            lineBytes_ = std::max(lineBytes_, out.size());
            return out;
        }
        message = outcome.message;
    } catch (const BadOption& bad) {
        message = bad.message;
    } catch (const std::exception& e) {
        message = e.what();
    }
    failed = true;
    if (!id && !idText.empty()) id = idText;  // a CSV row with the wrong number of fields
    // Drops whatever part of the chart object had been written before the failure.
    out.clear();
    JsonWriter error(out, Layout::OneLine);
    error.BeginObject();
    if (id) error.Key("id").Raw(*id);
    // The line number is written raw, as a JSON number.
    error.Key("line").Raw(std::to_string(number)).Text("error", message).End();
    return out;
}

// The lambda leaves idText untouched, so for JSON the id comes only from the line's own members.
std::string Batch::Line(std::string_view text, long number, bool& failed) {
    return Make(text, number, failed, [text](std::string&) { return ReadLineMembers(text); });
}

// number is the line a record starts on; a CSV record may span several physical lines.
std::string Batch::Row(std::string_view record, const CsvHeader& header, long number, bool& failed) {
    return Make(record, number, failed,
                [&header, record](std::string& idText) { return CsvMembers(header, record, idText); });
}

// ---- reading the input ------------------------------------------------------------

namespace {

// A request as read: the line, or the CSV record, and the line it starts on.
struct Record {
    // The physical line the request starts on, with blank lines counted.
    long number = 0;
    std::string text;
};

// Reads the requests of the input one at a time: lines of JSON, or the
// records of CSV after its header. Blank lines are skipped.
class RecordSource {
public:
    RecordSource(std::FILE* in, BatchInput input) : in_(in), input_(input) {}
    // buffer_ is allocated and grown by getline, so it is released with free.
    ~RecordSource() { std::free(buffer_); }
    // Copying is disabled because the object owns buffer_.
    RecordSource(const RecordSource&) = delete;
    RecordSource& operator=(const RecordSource&) = delete;

    // Reads the CSV header (the first record that is not blank); throws
    // BadOption. Without any, the input is empty and has no requests.
    void ReadHeader() {
        if (input_ != BatchInput::Csv) return;
        Record first;
        // If the input has no non-blank record, header_ stays default-constructed and Next then
        // finds nothing.
        if (NextRecord(first)) header_ = ReadCsvHeader(first.text);
    }
    const CsvHeader& header() const { return header_; }

    // Called only from the reading thread. Workers touch only header(), which does not change
    // after ReadHeader.
    bool Next(Record& record) { return NextRecord(record); }

    // Bytes read so far, for the progress report.
    long long bytesRead() const { return bytes_.load(std::memory_order_relaxed); }

private:
    // One line without its line break; false at the end of the input.
    bool ReadLine(std::string_view& text) {
        // length counts the line break, so bytes_ tracks the file size for the time-left estimate.
        // bytes_ is atomic because the writer thread reads it for progress.
        const ssize_t length = ::getline(&buffer_, &capacity_, in_);
        if (length < 0) return false;
        bytes_.fetch_add(length, std::memory_order_relaxed);
        ++number_;
        // The view points into buffer_ and stays valid only until the next ReadLine, which is why
        // NextRecord copies it before reading further lines.
        text = std::string_view(buffer_, static_cast<std::size_t>(length));
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        return true;
    }

    bool NextRecord(Record& record) {
        std::string_view text;
        do {
            if (!ReadLine(text)) return false;
        } while (text.find_first_not_of(" \t") == std::string_view::npos);
        record.number = number_;
        record.text.assign(text);
        if (input_ != BatchInput::Csv) return true;
        // A quoted field may run over several lines.
        bool inside = EndsInsideQuotes(text, false);
        // If the input ends while a quote is still open, the record is returned as read so far.
        while (inside && ReadLine(text)) {
            // Lines are rejoined with "\n" alone, because ReadLine has already stripped any "\r".
            record.text += '\n';
            record.text.append(text);
            inside = EndsInsideQuotes(text, inside);
        }
        return true;
    }

    std::FILE* in_;
    BatchInput input_;
    CsvHeader header_;
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0;
    long number_ = 0;
    std::atomic<long long> bytes_{0};
};

std::string OutputOf(Batch& batch, const RecordSource& source, BatchInput input, const Record& r,
                     bool& failed) {
    return input == BatchInput::Csv ? batch.Row(r.text, source.header(), r.number, failed)
                                    : batch.Line(r.text, r.number, failed);
}

// ---- progress ------------------------------------------------------------------

// "12,345"
std::string Grouped(long long n) {
    // Example: 1234567 gives "1234567"; at = 4 inserts to make "1234,567", then at = 1 makes
    // "1,234,567".
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return digits;
}

// One line on standard error, rewritten in place a few times a second:
// requests done, their rate, errors so far and, for an input file of known
// size, the time left.
class Progress {
public:
    // Shown when asked for, or (`whenLong`) once the run has lasted a
    // quarter of a second.
    Progress(bool on, bool whenLong, std::FILE* err, std::FILE* in)
        : on_(on), whenLong_(whenLong), err_(err) {
        struct stat info {};
        // The size is known only for a regular file, so piped input shows no time left.
        if (on_ && ::fstat(::fileno(in), &info) == 0 && S_ISREG(info.st_mode)) size_ = info.st_size;
        start_ = last_ = std::chrono::steady_clock::now();
    }

    // Called from only one thread at a time: the writer thread in the pool, and the calling thread
    // otherwise and at the end, after the threads have been joined.
    void Update(long lines, long failed, long long bytesRead, bool last = false) {
        if (!on_) return;
        const auto now = std::chrono::steady_clock::now();
        // Throttled to once every 250 ms. The final call always passes, so a run shorter than that
        // never shows an intermediate line.
        if (!last && now - last_ < std::chrono::milliseconds(250)) return;
        // In whenLong mode, the final line appears only if an earlier update was already shown.
        if (last && whenLong_ && !shown_) return;  // a short run says nothing
        last_ = now;
        shown_ = true;
        const double seconds = std::chrono::duration<double>(now - start_).count();
        std::string text = "\rorvik-chart: " + Grouped(lines) + " lines";
        if (seconds > 0.0)
            text += ", " + Grouped(static_cast<long long>(static_cast<double>(lines) / seconds)) + " lines/s";
        text += ", " + Grouped(failed) + (failed == 1 ? " error" : " errors");
        if (!last && size_ > 0 && bytesRead > 0 && seconds > 0.0) {
            // Remaining bytes times seconds per byte so far. Example: a 100 MB file with 25 MB
            // read in 10 s gives 75 × 10 / 25 = 30 s, shown as "0:30".
            const double left =
                static_cast<double>(size_ - bytesRead) * seconds / static_cast<double>(bytesRead);
            // Rounded to whole seconds and floored at 0, in case more bytes were read than the
            // size first seen.
            const long long s = std::max(0LL, static_cast<long long>(left + 0.5));
            char clock[32];
            std::snprintf(clock, sizeof clock, "%lld:%02lld", s / 60, s % 60);
            text += std::string(", ") + clock + " left";
        }
        // Spaces over what is left of a longer line before.
        const std::size_t length = text.size();
        // shownLength_ keeps the unpadded length, so padding never grows from one update to the
        // next.
        if (length < shownLength_) text.append(shownLength_ - length, ' ');
        shownLength_ = length;
        if (last) text += '\n';
        std::fputs(text.c_str(), err_);
        std::fflush(err_);
    }

private:
    bool on_;
    bool whenLong_;
    bool shown_ = false;
    std::size_t shownLength_ = 0;
    std::FILE* err_;
    long long size_ = 0;
    std::chrono::steady_clock::time_point start_, last_;
};

bool Write(std::FILE* out, const std::string& text) {
    // True only if every byte was accepted. Errors still held in the buffer are caught by the
    // flush in RunBatch.
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// ---- one thread ------------------------------------------------------------------

BatchCounts RunInTurn(RecordSource& source, std::FILE* out, const BatchSettings& settings,
                      Progress& progress) {
    // A single Batch serves every line, so the database and name tables are opened once.
    Batch batch(settings);
    BatchCounts counts;
    Record record;
    while (source.Next(record)) {
        ++counts.lines;
        bool failed = false;
        std::string output = OutputOf(batch, source, settings.input, record, failed);
        if (failed) ++counts.failed;
        output += '\n';
        // The line whose write failed is already counted in lines, and reading stops there.
        if (!Write(out, output)) {
            counts.writeFailed = true;
            break;
        }
        progress.Update(counts.lines, counts.failed, source.bytesRead());
    }
    return counts;
}

// ---- a pool of threads -----------------------------------------------------------

// The reader (the calling thread) cuts the input into blocks of lines; the
// workers, each with a Batch of its own, make a block's outputs; the writer
// writes the blocks in the order they were read. At most a few blocks per
// worker are read and not yet written, so memory stays bounded.
class Pool {
public:
    // Records per block. Together with mostInFlight_, this bounds how many records are held at
    // once.
    static constexpr std::size_t kLinesPerBlock = 256;

    Pool(RecordSource& source, std::FILE* out, const BatchSettings& settings, Progress& progress)
        : source_(source),
          out_(out),
          settings_(settings),
          progress_(progress),
          mostInFlight_(4 * settings.jobs) {}

    // Workers and the writer start before the calling thread begins reading. The writer is joined
    // first, and counts_ is read only after every join.
    BatchCounts Run() {
        std::vector<std::thread> workers;
        for (int i = 0; i < settings_.jobs; ++i) workers.emplace_back([this] { Work(); });
        std::thread writer([this] { WriteInOrder(); });
        Read();
        writer.join();
        for (std::thread& t : workers) t.join();
        return counts_;
    }

private:
    struct Block {
        long sequence = 0;
        std::vector<Record> records;
        std::string output;
        long failed = 0;
    };

    void Read() {
        long sequence = 0;
        bool more = true;
        while (more) {
            auto block = std::make_unique<Block>();
            Record record;
            // The block is filled without the lock. When Next returns false, more stops the outer
            // loop after this last, possibly partial, block.
            while (block->records.size() < kLinesPerBlock && (more = source_.Next(record)))
                block->records.push_back(std::move(record));
            if (block->records.empty()) break;
            block->sequence = sequence;
            std::unique_lock lock(mutex_);
            // Waits until fewer than mostInFlight_ blocks are queued, being worked on, or waiting
            // to be written. The writer frees a slot after each write.
            room_.wait(lock, [this] { return inFlight_ < mostInFlight_ || stop_; });
            // After a write failure, the block just read is dropped and reading stops.
            if (stop_) break;
            ++inFlight_;
            ++sequence;
            todo_.push_back(std::move(block));
            work_.notify_one();
        }
        std::unique_lock lock(mutex_);
        // blocks_ tells the writer how many sequence numbers it must wait for.
        blocks_ = sequence;
        readingDone_ = true;
        work_.notify_all();
        done_.notify_all();
    }

    void Work() {
        // Each worker keeps its own Batch, so no Batch state is shared between threads.
        Batch batch(settings_);
        while (true) {
            std::unique_ptr<Block> block;
            {
                std::unique_lock lock(mutex_);
                work_.wait(lock, [this] { return !todo_.empty() || readingDone_ || stop_; });
                // A worker ends when stopped, or when reading is done and the queue is empty.
                if (stop_ || todo_.empty()) return;
                block = std::move(todo_.front());
                todo_.pop_front();
            }
            for (const Record& r : block->records) {
                bool failed = false;
                block->output += OutputOf(batch, source_, settings_.input, r, failed);
                block->output += '\n';
                if (failed) ++block->failed;
            }
            std::unique_lock lock(mutex_);
            const long sequence = block->sequence;
            // Keyed by sequence, so blocks that finish out of order wait here until the writer
            // reaches them.
            finished_.emplace(sequence, std::move(block));
            done_.notify_all();
        }
    }

    void WriteInOrder() {
        for (long next = 0;; ++next) {
            std::unique_ptr<Block> block;
            {
                std::unique_lock lock(mutex_);
                // Wakes for block next, for the end of input once next has reached blocks_, or for
                // a stop.
                done_.wait(lock, [this, next] {
                    return finished_.count(next) != 0 || (readingDone_ && next >= blocks_) || stop_;
                });
                if (stop_ || finished_.count(next) == 0) return;
                block = std::move(finished_.at(next));
                finished_.erase(next);
            }
            counts_.lines += static_cast<long>(block->records.size());
            counts_.failed += block->failed;
            // On a write failure, stop_ wakes the reader and the workers. Blocks still in flight
            // are dropped, and inFlight_ no longer matters.
            if (!Write(out_, block->output)) {
                counts_.writeFailed = true;
                std::unique_lock lock(mutex_);
                stop_ = true;
                room_.notify_all();
                work_.notify_all();
                return;
            }
            {
                std::unique_lock lock(mutex_);
                --inFlight_;
                room_.notify_one();
            }
            progress_.Update(counts_.lines, counts_.failed, source_.bytesRead());
        }
    }

    RecordSource& source_;
    std::FILE* out_;
    const BatchSettings& settings_;
    Progress& progress_;
    // Four blocks per job, fixed at construction.
    const int mostInFlight_;

    std::mutex mutex_;
    std::condition_variable work_, done_, room_;
    std::deque<std::unique_ptr<Block>> todo_;
    std::map<long, std::unique_ptr<Block>> finished_;
    // Blocks pushed by Read and not yet written. Guarded by mutex_, like every field below it
    // except counts_.
    int inFlight_ = 0;
    // Meaningful only once readingDone_ is true.
    long blocks_ = 0;
    bool readingDone_ = false;
    bool stop_ = false;
    // Written only by the writer thread and read by Run after the join.
    BatchCounts counts_;  // the writer's
};

}  // namespace

BatchCounts RunBatch(std::FILE* in, std::FILE* out, const BatchSettings& given, std::FILE* err) {
    // Where the shipped database is, found once here: Qt's look-up of the
    // program's folder is not made for threads asking at once.
    BatchSettings settings = given;
    // Filling db here means every Batch's OpenDatabase uses this path and never calls LocateData
    // itself.
    if (!settings.db) settings.db = LocateData().seed.toStdString();
    RecordSource source(in, settings.input);
    // May throw BadOption on a bad header before any output is written; BatchMain reports it.
    source.ReadHeader();
    // whenLong applies only when progress was not asked for explicitly, so --progress shows even
    // short runs.
    Progress progress(settings.progress || settings.progressWhenLong, !settings.progress, err, in);
    BatchCounts counts = settings.jobs <= 1 ? RunInTurn(source, out, settings, progress)
                                            : Pool(source, out, settings, progress).Run();
    progress.Update(counts.lines, counts.failed, source.bytesRead(), true);
    // The flush surfaces write errors that were still sitting in stdio's buffer.
    if (std::fflush(out) != 0 || std::ferror(out)) counts.writeFailed = true;
    return counts;
}

namespace {

// The second parameter is ignored; every unknown argument gets the same message.
std::string BatchUnknown(const std::string& argument, const std::string&) {
    return "--batch takes --fields, --db, --jobs, --input and --progress; each line holds its own request, "
           "not \"" +
           argument + "\"";
}

constexpr int kMostJobs = 256;

int DefaultJobs() {
    // hardware_concurrency returns 0 when the count is unknown; that case gives 1, and larger
    // counts are capped at kMostJobs.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, kMostJobs));
}

int JobsOf(const std::string& text) {
    const std::optional<int> n = ReadWholeNumber(text, 5);
    // Comparing against the trimmed length rejects values with leading or trailing blanks.
    if (!n || TrimBlanks(text).size() != text.size())
        throw BadOption{"--jobs must be a whole number, not \"" + text + "\""};
    if (*n < 1 || *n > kMostJobs)
        throw BadOption{"--jobs must lie in 1.." + std::to_string(kMostJobs) + ", not " + text};
    return *n;
}

BatchInput InputOf(const std::string& text) {
    if (text == "json") return BatchInput::JsonLines;
    if (text == "csv") return BatchInput::Csv;
    throw BadOption{"--input must be json or csv, not \"" + text + "\""};
}

}  // namespace

int BatchMain(const std::vector<std::string>& args) {
    BatchSettings settings;
    try {
        OptionGrammar grammar;
        grammar.modes = kBatchRun;
        grammar.helpWord = grammar.helpEndsReading = true;
        grammar.unknown = BatchUnknown;
        Options o;
        // A true return means help was asked for: the help text is printed and the run ends with
        // 0.
        if (ReadOptions(args, grammar, {&o})) {
            std::fputs(kBatchHelp, stdout);
            return 0;
        }
        if (o.Has(Opt::Db)) settings.db = o.Get(Opt::Db);
        if (o.Has(Opt::Fields)) settings.members = MemberSet::Parse(o.Get(Opt::Fields));
        settings.jobs = o.Has(Opt::Jobs) ? JobsOf(o.Get(Opt::Jobs)) : DefaultJobs();
        if (o.Has(Opt::Input)) settings.input = InputOf(o.Get(Opt::Input));
        settings.progress = o.Flag(Opt::Progress);
        // Progress may appear unasked only when standard error is a terminal.
        settings.progressWhenLong = ::isatty(::fileno(stderr)) == 1;
    } catch (const BadOption& bad) {
        std::fprintf(stderr, "orvik-chart: %s (see --batch --help)\n", bad.message.c_str());
        return kExitBadOptions;
    }
    // Taken once, so every line of the batch shares the same default today.
    settings.today = Today();

    BatchCounts counts;
    try {
        counts = RunBatch(stdin, stdout, settings);
    } catch (const BadOption& bad) {
        std::fprintf(stderr, "orvik-chart: %s (see --batch --help)\n", bad.message.c_str());
        return kExitBadOptions;
    }
    if (counts.writeFailed) {
        std::fputs("orvik-chart: the output could not be written\n", stderr);
        return kExitFailed;
    }
    // Even when every output was written, one failed request makes the whole run end with
    // kExitFailed.
    return counts.failed > 0 ? kExitFailed : 0;
}

}  // namespace orvik::chart_tool
