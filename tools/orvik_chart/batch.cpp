#include "batch.h"

#include <QDate>
#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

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

LineRequest RequestOf(std::vector<KeyValue>& members) {
    LineRequest line;
    std::bitset<kOptCount> seen;
    for (KeyValue& m : members) {
        if (m.key == "id") continue;
        const OptionEntry* entry = FindOption(m.key, kLineKey);
        if (entry == nullptr) throw BadOption{"unknown key \"" + m.key + "\""};
        const auto k = static_cast<std::size_t>(entry->id);
        if (seen[k]) throw BadOption{"\"" + m.key + "\" is given twice"};
        seen[k] = true;
        Value& v = m.value;
        if (v.kind == Value::Kind::Null) continue;
        if (entry->kind == OptKind::Flag) {
            if (v.kind != Value::Kind::True && v.kind != Value::Kind::False)
                throw BadOption{"\"" + m.key + "\" must be true or false"};
            line.options.SetFlag(entry->id, v.kind == Value::Kind::True);
            continue;
        }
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

Batch::Batch(BatchSettings settings)
    : settings_(std::move(settings)),
      todayText_(QDate(settings_.today.year, settings_.today.month, settings_.today.day)
                     .toString(Qt::ISODate)
                     .toStdString()) {}

Batch::~Batch() = default;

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
            if (c == 0xE0) lowest = 0xA0;
            if (c == 0xED) highest = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 3;
            if (c == 0xF0) lowest = 0x90;
            if (c == 0xF4) highest = 0x8F;
        } else {
            return i;
        }
        if (i + length >= text.size()) return i;
        for (std::size_t k = 1; k <= length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            const unsigned low = k == 1 && lowest ? lowest : 0x80;
            const unsigned high = k == 1 ? highest : 0xBF;
            if (next < low || next > high) return i;
        }
        i += length + 1;
    }
    return std::string_view::npos;
}

}  // namespace

std::string Batch::Line(std::string_view text, long number, bool& failed) {
    std::string out;
    out.reserve(lineBytes_);
    std::optional<std::string_view> id;  // as written in the line
    std::string message;
    try {
        // Nothing that is not UTF-8 is read, or copied into the output.
        if (const std::size_t bad = FirstBadUtf8(text); bad != std::string_view::npos)
            throw BadOption{"the line is not UTF-8 (byte " + std::to_string(bad + 1) + ")"};
        std::vector<KeyValue> members = ReadLineMembers(text);
        for (const KeyValue& m : members) {
            if (m.key == "id") {
                if (id) throw BadOption{"\"id\" is given twice"};
                id = m.value.raw;
            }
        }
        LineRequest line = RequestOf(members);
        if (!line.options.Has(Opt::Today)) line.options.Set(Opt::Today, todayText_);
        std::optional<ClockReading> now;
        if (line.now) now = ParseNow(*line.now);
        Run run = BuildRun(line.options, cache_);
        run.storedKpNumberForEveryChart = false;
        run.writeTables = false;
        run.places = &places_;
        JsonWriter top(out, Layout::OneLine);
        top.BeginObject();
        if (id) top.Key("id").Raw(*id);
        const ChartOutcome outcome =
            AddChartMembers(top, run, NamesOf(run.language), now, settings_.members,
                            [this](std::string* error) { return OpenDatabase(error); });
        if (outcome.ok) {
            top.End();
            failed = false;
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
    out.clear();
    JsonWriter error(out, Layout::OneLine);
    error.BeginObject();
    if (id) error.Key("id").Raw(*id);
    error.Key("line").Raw(std::to_string(number)).Text("error", message).End();
    return out;
}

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
        if (text.find_first_not_of(" \t") == std::string_view::npos) continue;
        ++counts.lines;
        bool failed = false;
        std::string output = batch.Line(text, number, failed);
        if (failed) ++counts.failed;
        output += '\n';
        if (std::fwrite(output.data(), 1, output.size(), out) != output.size()) {
            counts.writeFailed = true;
            break;
        }
    }
    std::free(buffer);
    if (std::fflush(out) != 0 || std::ferror(out)) counts.writeFailed = true;
    return counts;
}

namespace {

std::string BatchUnknown(const std::string& argument, const std::string&) {
    return "--batch takes --fields and --db; each line holds its own request, not \"" + argument + "\"";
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
        if (ReadOptions(args, grammar, {&o})) {
            std::fputs(kBatchHelp, stdout);
            return 0;
        }
        if (o.Has(Opt::Db)) settings.db = o.Get(Opt::Db);
        if (o.Has(Opt::Fields)) settings.members = MemberSet::Parse(o.Get(Opt::Fields));
    } catch (const BadOption& bad) {
        std::fprintf(stderr, "orvik-chart: %s (see --batch --help)\n", bad.message.c_str());
        return kExitBadOptions;
    }
    settings.today = Today();

    const BatchCounts counts = RunBatch(stdin, stdout, settings);
    if (counts.writeFailed) {
        std::fputs("orvik-chart: the output could not be written\n", stderr);
        return kExitFailed;
    }
    return counts.failed > 0 ? kExitFailed : 0;
}

}  // namespace orvik::chart_tool
