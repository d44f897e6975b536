/*
 * Runs one chart per line of standard input and writes one compact JSON line for each to standard
 * output. LineReader checks a line as a JSON object and keeps its top-level members, and RequestOf
 * turns them into the Options of a single run. Batch::Line then builds the run and fills the chart
 * members into a reused Object, or returns an error object naming the line. Batch keeps one name
 * table per language text and opens the database at most once, the first time a line asks for it;
 * a failed open is remembered and reported for every later line. BatchMain reads the two options,
 * RunBatch drives the lines, and the counts decide the exit status.
 */
#include "chart_batch.h"

#include <QDate>
#include <bitset>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

#include "store/data_location.h"
#include "store/database.h"

namespace orvik::chart_tool {

namespace {

// Printed as-is by --help; BatchMain then returns 0 without reading input.
const char* const kBatchHelp = R"(Usage: orvik-chart --batch [--fields LIST] [--db PATH] < requests.jsonl

Makes one chart per line of standard input and writes one JSON object per
line to standard output, in the same order.

Each input line is a JSON object holding a request: the options of a single
run as keys without the dashes, with text values ("name", "last-name",
"date", "time", "ampm", "place", "state", "country", "offset", "longitude",
"latitude", "chart", "kp-number", "method", "language", "today", "now") and
true or false for "daylight", "no-daylight", "eminent" and "unicode". A
number is taken as the text it is written with ("kp-number": 23); null as
not given. "id", any JSON value, is echoed as the first member of the line's
output. Blank lines are skipped.
For example:
  {"id": 1, "name": "Asha", "date": "4/7/1990", "time": "9:05", "ampm": "PM",
   "offset": "+5:00", "longitude": "73:58W", "latitude": "40:45N"}
(on one line).

Each output line holds the members of a single run of the same request,
chosen by --fields, in the single run's order:
  --fields LIST          comma-separated members of request, chart, house,
                         planet, psignify, markers, dasha, saptavarga,
                         ashtakavarga, match, aspects, directions, rulingNow
                         (default: all). directions and rulingNow come with
                         a line's "now".
  --db PATH              database whose place master and stored KP horary
                         requests are read. Default: orvikdemo.db beside this
                         program. It is copied into memory the first time a
                         line needs it (a place given by name, or a KP horary
                         chart without "kp-number") and never written: the
                         rows of house, planet and psignify are made in memory
                         as Accept makes them for its tables. A batch whose
                         lines give offset, longitude and latitude opens no
                         database.
A birth or horary chart's KP number is its line's "kp-number", or 0: unlike a
single run, the batch looks the stored number of a name up only for a KP
horary chart that needs one.

A line that cannot be made gives {"id": ..., "line": N, "error": "..."} with
its line number (counted from 1, blank lines included) and the message a
single run would print, and the batch goes on. Exit status: 0 when every line
gave its chart, 1 when any line gave an error object, 2 for bad options.
)";

// ---- reading a line --------------------------------------------------------------

struct Value {
    // Nested values are checked and skipped; nothing of their contents is kept.
    enum class Kind { String, Number, True, False, Null, Nested };
    Kind kind = Kind::Null;
    // Escapes are already decoded for a String; a Number keeps its digits as written, so 23 and
    // 2.30e1 give different texts.
    std::string text;      // a string's characters, or a number as written
    // Points into the caller's line, so it is only valid while that line's buffer is unchanged;
    // for a string it includes the quotes.
    std::string_view raw;  // the value as written in the line
};

struct KeyValue {
    std::string key;
    Value value;
};

// Recursive-descent reader with a single cursor pos_ over the line; every error throws BadOption
// carrying the 1-based character position.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    // The members of the line's object, in order; throws BadOption.
    std::vector<KeyValue> Members() {
        std::vector<KeyValue> members;
        // A capacity hint only; any number of members is read.
        members.reserve(16);
        Blank();
        if (!Take('{')) throw BadOption{"the line is not a JSON object"};
        Blank();
        // An empty object is accepted; End still requires nothing but whitespace after it.
        if (Take('}')) return End(std::move(members));
        while (true) {
            Blank();
            // Duplicate keys are not rejected here; RequestOf and Batch::Line do that.
            if (Peek() != '"') Fail("expected a key in double quotes");
            KeyValue m;
            m.key = String();
            Blank();
            if (!Take(':')) Fail("expected ':' after a key");
            Blank();
            m.value = AnyValue();
            members.push_back(std::move(m));
            Blank();
            if (Take(',')) continue;
            if (Take('}')) return End(std::move(members));
            Fail("expected ',' or '}'");
        }
    }

private:
    std::vector<KeyValue> End(std::vector<KeyValue> members) {
        Blank();
        // E.g. "{} x" fails at character 4, where the x stands.
        if (pos_ != text_.size()) Fail("expected the end of the line after the object");
        return members;
    }

    [[noreturn]] void Fail(const char* what) const {
        // pos_ counts bytes, so the reported character is a byte position, counted from 1.
        throw BadOption{"the line is not valid JSON: at character " + std::to_string(pos_ + 1) + ", " + what};
    }

    // '\0' stands for the end of the line.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool Take(char c) {
        // The bound check keeps Take('\0') from stepping past the end, since Peek also returns
        // '\0' there.
        if (Peek() != c || pos_ >= text_.size()) return false;
        ++pos_;
        return true;
    }
    void Blank() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n'))
            ++pos_;
    }
    // substr clamps at the end of the text, so a short tail compares unequal instead of reading
    // past it.
    bool Word(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    Value AnyValue() {
        const std::size_t start = pos_;
        Value v;
        const char c = Peek();
        if (c == '"') {
            v.kind = Value::Kind::String;
            v.text = String();
        } else if (c == '{' || c == '[') {
            v.kind = Value::Kind::Nested;
            Nested();
        } else if (Word("true")) {
            v.kind = Value::Kind::True;
        } else if (Word("false")) {
            v.kind = Value::Kind::False;
        } else if (Word("null")) {
            v.kind = Value::Kind::Null;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            v.kind = Value::Kind::Number;
            NumberText();
            // The number is kept as its own text, not converted, so no precision or form is lost.
            v.text = std::string(text_.substr(start, pos_ - start));
        } else {
            Fail("expected a value");
        }
        // For the "id" member this text is echoed verbatim into the output.
        v.raw = text_.substr(start, pos_ - start);
        return v;
    }

    // Follows the JSON number grammar: an optional minus, a single 0 or a run of digits, an
    // optional fraction and an optional signed exponent; e.g. "-" alone fails with "expected a
    // digit".
    void NumberText() {
        const auto digits = [this] {
            const std::size_t from = pos_;
            while (Peek() >= '0' && Peek() <= '9') ++pos_;
            return pos_ > from;
        };
        Take('-');
        if (!Take('0') && !digits()) Fail("expected a digit");
        if (Take('.') && !digits()) Fail("expected a digit after '.'");
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (!Take('+')) Take('-');
            if (!digits()) Fail("expected a digit in the exponent");
        }
    }

    // An object or array, checked and skipped.
    void Nested() {
        // Bounds the Nested -> AnyValue -> Nested recursion; depth_ is only restored on a normal
        // return, because a failure throws and the reader is discarded.
        if (++depth_ > kMaxDepth) Fail("nested deeper than 64 levels");
        // The opening character picks the closer; only objects need a quoted key and ':' before
        // each value.
        const char close = Peek() == '{' ? '}' : ']';
        ++pos_;
        Blank();
        if (Take(close)) {
            --depth_;
            return;
        }
        while (true) {
            Blank();
            if (close == '}') {
                if (Peek() != '"') Fail("expected a key in double quotes");
                String();
                Blank();
                if (!Take(':')) Fail("expected ':' after a key");
                Blank();
            }
            AnyValue();
            Blank();
            if (Take(',')) continue;
            if (Take(close)) {
                --depth_;
                return;
            }
            Fail(close == '}' ? "expected ',' or '}'" : "expected ',' or ']'");
        }
    }

    // Encodes a code point in 1 to 4 UTF-8 bytes; e.g. 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 =
    // 0xA9.
    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Reads exactly four hex digits in either case; a short escape at the end of the line fails,
    // since Peek gives '\0' there.
    unsigned Hex4() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<unsigned>(c - 'A' + 10);
            } else {
                Fail("expected four hex digits after \\u");
            }
            code = code * 16 + digit;
            ++pos_;
        }
        return code;
    }

    std::string String() {
        ++pos_;  // the opening quote
        std::string out;
        while (true) {
            if (pos_ >= text_.size()) Fail("expected the closing '\"' of a string");
            const char c = text_[pos_++];
            if (c == '"') return out;
            // Raw control bytes are rejected; stepping back makes the error point at the byte
            // itself.
            if (static_cast<unsigned char>(c) < 0x20) {
                --pos_;
                Fail("a control character in a string (write it with a backslash)");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = Peek();
            ++pos_;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned code = Hex4();
                    if (code >= 0xD800 && code < 0xDC00 && Word("\\u")) {
                        const unsigned low = Hex4();
                        if (low >= 0xDC00 && low < 0xE000) {
                            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        } else {
                            // The unpaired high surrogate becomes U+FFFD, and the second escape is
                            // then handled as a code point of its own.
                            AppendUtf8(out, 0xFFFD);
                            code = low;
                        }
                    }
                    if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;  // a lone surrogate
                    AppendUtf8(out, code);
                    break;
                }
                default:
                    // Stepping back makes the error position name the character after the
                    // backslash.
                    --pos_;
                    Fail("expected an escape (\\\", \\\\, \\/, \\b, \\f, \\n, \\r, \\t or \\u)");
            }
        }
    }

    static constexpr int kMaxDepth = 64;
    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

// The keys of a line: those of the single run's options that take a value,
// its flags, and the moment.
constexpr std::string_view kKeys[] = {
    "name",     "last-name", "date",      "time",        "ampm",    "place",     "state",
    "country",  "offset",    "longitude", "latitude",    "chart",   "kp-number", "method",
    "language", "today",     "daylight",  "no-daylight", "eminent", "unicode",   "now"};
// Indices 16 to 19 of kKeys are the four flags and 20 is "now", so the order of kKeys must stay in
// step with these two constants.
constexpr std::size_t kFirstFlag = 16;
constexpr std::size_t kNowKey = 20;

// The request of a line as the options of a single run. A null value is
// taken as not given.
struct LineRequest {
    Options options;
    std::optional<std::string> now;
};

// Looks each key up linearly in kKeys and moves the value texts out of members, so the members are
// not reused afterwards.
LineRequest RequestOf(std::vector<KeyValue>& members) {
    LineRequest line;
    std::bitset<std::size(kKeys)> seen;
    for (KeyValue& m : members) {
        // "id" is checked for duplicates in Batch::Line, not here.
        if (m.key == "id") continue;
        std::size_t k = 0;
        while (k < std::size(kKeys) && m.key != kKeys[k]) ++k;
        if (k == std::size(kKeys)) throw BadOption{"unknown key \"" + m.key + "\""};
        // seen is set before the null check, so a key given once as null and once with a value
        // still counts as given twice.
        if (seen[k]) throw BadOption{"\"" + m.key + "\" is given twice"};
        seen[k] = true;
        Value& v = m.value;
        if (v.kind == Value::Kind::Null) continue;
        // Flags take only true or false; every other key takes a text.
        if (k >= kFirstFlag && k < kNowKey) {
            if (v.kind != Value::Kind::True && v.kind != Value::Kind::False)
                throw BadOption{"\"" + m.key + "\" must be true or false"};
            (m.key == "daylight"      ? line.options.daylight
             : m.key == "no-daylight" ? line.options.noDaylight
             : m.key == "eminent"     ? line.options.eminent
                                      : line.options.unicode) = v.kind == Value::Kind::True;
            continue;
        }
        // A number is taken as its written text, e.g. "kp-number": 23 becomes "23".
        if (v.kind != Value::Kind::String && v.kind != Value::Kind::Number)
            throw BadOption{"\"" + m.key + "\" must be a text"};
        if (k == kNowKey) {
            line.now = std::move(v.text);
        } else {
            // Duplicates were already rejected, so each key is inserted at most once.
            line.options.values.emplace(m.key, std::move(v.text));
        }
    }
    return line;
}

// The text of `pretty` without its line breaks and the indentation after
// them. Strings never hold a raw line break (it is written as \n), so every
// one is layout.
std::string OneLine(std::string pretty) {
    // Text without any line break is returned as it is.
    if (pretty.find('\n') == std::string::npos) return pretty;
    std::string out;
    out.reserve(pretty.size());
    std::size_t i = 0;
    while (i < pretty.size()) {
        const std::size_t br = pretty.find('\n', i);
        if (br == std::string::npos) {
            out.append(pretty, i, std::string::npos);
            break;
        }
        out.append(pretty, i, br - i);
        i = br + 1;
        while (i < pretty.size() && pretty[i] == ' ') ++i;
    }
    return out;
}

}  // namespace

// ---- the members of a line's output -------------------------------------------------

namespace {

// Parse sets chosen_ at the position a name has in this array, so that position is the member's
// index.
constexpr const char* kMemberNames[kMemberCount] = {
    "request",    "chart",        "house", "planet",  "psignify",   "markers",  "dasha",
    "saptavarga", "ashtakavarga", "match", "aspects", "directions", "rulingNow"};

}  // namespace

MemberSet MemberSet::All() {
    MemberSet all;
    all.chosen_.fill(true);
    return all;
}

// Each comma-separated item is trimmed and must match a name exactly; an empty item, as from a
// trailing comma, matches none and throws, while a repeated name is accepted.
MemberSet MemberSet::Parse(const std::string& list) {
    MemberSet set;
    const QStringList names = QString::fromStdString(list).split(QLatin1Char(','));
    for (const QString& item : names) {
        const std::string want = item.trimmed().toStdString();
        std::size_t i = 0;
        while (i < kMemberCount && want != kMemberNames[i]) ++i;
        if (i == kMemberCount) {
            std::string known;
            for (const char* n : kMemberNames) known += (known.empty() ? "" : ", ") + std::string(n);
            throw BadOption{"--fields names \"" + want + "\", which is none of " + known};
        }
        set.chosen_[i] = true;
    }
    return set;
}

// True when any of house, planet, psignify or markers is chosen.
bool MemberSet::NeedsTables() const {
    return Has(Member::House) || Has(Member::Planet) || Has(Member::Psignify) || Has(Member::Markers);
}

// ---- the batch ---------------------------------------------------------------------

Batch::Batch(BatchSettings settings)
    : settings_(std::move(settings)),
      todayText_(QDate(settings_.today.year, settings_.today.month, settings_.today.day)
                     .toString(Qt::ISODate)
                     .toStdString()) {}

Batch::~Batch() = default;

// Opens the database at most once; a success is kept in db_ and a failure in dbError_, so later
// calls return the same database, or nullptr with the same message, without trying again.
Database* Batch::OpenDatabase(std::string* error) {
    if (db_) return db_.get();
    if (!dbError_) {
        QString message;
        // --db when given, otherwise the seed path from LocateData.
        const QString path = settings_.db ? QString::fromStdString(*settings_.db) : LocateData().seed;
        db_ = Database::OpenInMemoryCopy(path, &message);
        if (!db_) dbError_ = message.toStdString();
    }
    // The message is written only on failure and only when the caller passed somewhere to put it.
    if (!db_ && error != nullptr) *error = *dbError_;
    return db_.get();
}

// Keyed by the language text as given, so "english" and "" get separate entries holding the same
// English names.
NameTables& Batch::NamesOf(const std::string& language) {
    auto it = names_.find(language);
    if (it == names_.end()) it = names_.emplace(language, MakeNameTables(language)).first;
    return it->second;
}

// Sets failed and returns one output line: the chart members on success, otherwise an error object
// with the id, the line number and the message.
std::string Batch::Line(std::string_view text, long number, bool& failed) {
    const OneLineLayout oneLine;
    // The output object is kept from line to line for the room it has taken.
    Object& top = top_;
    // Cleared first so no member of the previous line reaches this one.
    top.Clear();
    std::optional<std::string_view> id;
    std::string message;
    try {
        std::vector<KeyValue> members = LineReader(text).Members();
        // The id is collected before RequestOf runs, so an error object can still echo it when the
        // request itself is bad.
        for (const KeyValue& m : members) {
            if (m.key == "id") {
                if (id) throw BadOption{"\"id\" is given twice"};
                // A view into text; it is only used, and copied into a string, before Line
                // returns.
                id = m.value.raw;
            }
        }
        if (id) top.Add("id", std::string(*id));
        LineRequest line = RequestOf(members);
        // Every line without its own "today" shares the one date fixed when the Batch was made.
        if (!line.options.Has("today")) line.options.values["today"] = todayText_;
        std::optional<ClockReading> now;
        if (line.now) now = ParseNow(*line.now);
        Run run = BuildRun(line.options);
        run.storedKpNumberForEveryChart = false;
        run.writeTables = false;
        const ChartOutcome outcome =
            AddChartMembers(top, run, NamesOf(run.language), now, settings_.members,
                            [this](std::string* error) { return OpenDatabase(error); });
        if (outcome.ok) {
            failed = false;
            return OneLine(top.Text(0));
        }
        message = outcome.message;
    } catch (const BadOption& bad) {
        message = bad.message;
    } catch (const std::exception& e) {
        message = e.what();
    }
    failed = true;
    Object error;
    if (id) error.Add("id", std::string(*id));
    // Built as a separate object, so any members already added to top for this line are left out.
    error.Add("line", std::to_string(number)).Add("error", Quote(message));
    return OneLine(error.Text(0));
}

// getline reuses one buffer for every line; number counts every physical line including blank
// ones, while counts.lines counts only the lines that were processed.
BatchCounts RunBatch(std::FILE* in, std::FILE* out, const BatchSettings& settings) {
    Batch batch(settings);
    BatchCounts counts;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    long number = 0;
    ssize_t length;
    while ((length = ::getline(&buffer, &capacity, in)) >= 0) {
        ++number;
        std::string_view text(buffer, static_cast<std::size_t>(length));
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        // A line of only spaces and tabs is skipped but still takes its number.
        if (text.find_first_not_of(" \t") == std::string_view::npos) continue;
        ++counts.lines;
        bool failed = false;
        std::string output = batch.Line(text, number, failed);
        if (failed) ++counts.failed;
        output += '\n';
        // A short write stops the batch; the rest of the input is left unread.
        if (std::fwrite(output.data(), 1, output.size(), out) != output.size()) {
            counts.writeFailed = true;
            break;
        }
    }
    std::free(buffer);
    // Flushing surfaces write errors that were still held in the stream's buffer.
    if (std::fflush(out) != 0 || std::ferror(out)) counts.writeFailed = true;
    return counts;
}

// arguments[0] is skipped; --batch itself is ignored wherever it stands, and --help returns at
// once even after other options.
int BatchMain(const QStringList& arguments) {
    BatchSettings settings;
    try {
        std::optional<std::string> fields;
        for (int i = 1; i < arguments.size(); ++i) {
            std::string key = arguments[i].toStdString();
            if (key == "--batch") continue;
            if (key == "--help") {
                std::fputs(kBatchHelp, stdout);
                return 0;
            }
            std::optional<std::string> value;
            // Accepts both --key=value and --key value.
            if (const auto eq = key.find('='); eq != std::string::npos) {
                value = key.substr(eq + 1);
                key = key.substr(0, eq);
            }
            if (key != "--fields" && key != "--db")
                throw BadOption{"--batch takes --fields and --db; each line holds its own request, not \"" +
                                arguments[i].toStdString() + "\""};
            if (!value) {
                if (i + 1 >= arguments.size()) throw BadOption{key + " needs a value"};
                value = arguments[++i].toStdString();
            }
            // One slot per option, so the twice-given check covers both options.
            std::optional<std::string>& slot = key == "--fields" ? fields : settings.db;
            if (slot) throw BadOption{key + " is given twice"};
            slot = *value;
        }
        // Parsed after the loop, so a bad list is reported like any other bad option with exit
        // status kExitBadOptions.
        if (fields) settings.members = MemberSet::Parse(*fields);
    } catch (const BadOption& bad) {
        std::fprintf(stderr, "orvik-chart: %s (see --batch --help)\n", bad.message.c_str());
        return kExitBadOptions;
    }
    // Read once, after the options, and used for every line without "today".
    settings.today = Today();

    const BatchCounts counts = RunBatch(stdin, stdout, settings);
    // A write failure takes precedence over the count of failed lines.
    if (counts.writeFailed) {
        std::fputs("orvik-chart: the output could not be written\n", stderr);
        return kExitFailed;
    }
    return counts.failed > 0 ? kExitFailed : 0;
}

}  // namespace orvik::chart_tool
