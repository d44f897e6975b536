#pragma once
// The parts of orvik-chart that its modes share: writing JSON, the options of
// a chart request and the run built from them, and the members of one
// chart's output. The single run prints every member; the batch mode
// (tools/chart_batch.h) asks for the members a line wants and prints them on
// one line.
#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "chart/clock.h"
#include "chart/current_chart.h"
#include "session/accept.h"
#include "store/chart_request.h"
#include "zodiac/name_tables.h"

namespace orvik {

class Database;

namespace chart_tool {

inline constexpr int kExitBadOptions = 2;
inline constexpr int kExitFailed = 1;

// ---- JSON output ---------------------------------------------------------------

// Numbers are written so that they read back exactly; a value that is not
// finite is null.
std::string Number(double x);
std::string Number(float x);
std::string Number(int x);
std::string Quote(const std::string& s);
std::string Bool(bool b);

// Write as Number, Bool and Quote do, onto the end of `out`.
void AppendNumber(std::string& out, double x);
void AppendNumber(std::string& out, float x);
void AppendNumber(std::string& out, int x);
void AppendNumber(std::string& out, bool b);
void AppendQuoted(std::string& out, const std::string& s);
// The characters of a JSON string without the quotes.
void AppendEscaped(std::string& out, std::string_view s);

// A one-line array of numbers (or flags) from first to last, as Array writes
// it, onto the end of `out`; whole numbers of any width are written as int.
template <typename It>
void AppendArray(std::string& out, It first, It last) {
    out += '[';
    for (It it = first; it != last; ++it) {
        if (it != first) out += ", ";
        using T = std::decay_t<decltype(*it)>;
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            AppendNumber(out, *it);
        } else {
            AppendNumber(out, static_cast<int>(*it));
        }
    }
    out += ']';
}

// The same array as a text of its own.
template <typename It>
std::string ArrayOf(It first, It last) {
    std::string out;
    AppendArray(out, first, last);
    return out;
}

// While one exists, Object::Text writes an object on one line, as the batch
// prints it: {"key": value,"key": value}.
class OneLineLayout {
public:
    OneLineLayout() { active = true; }
    ~OneLineLayout() { active = false; }
    OneLineLayout(const OneLineLayout&) = delete;
    OneLineLayout& operator=(const OneLineLayout&) = delete;
    static inline thread_local bool active = false;
};

// An object written member by member, in order. The members are kept as
// one text ("key": value, one after another) with the start of each, so that
// Text can lay them out at any indentation.
class Object {
public:
    explicit Object(std::size_t bytes = 256) {
        body_.reserve(bytes);
        starts_.reserve(16);
    }
    Object& Add(std::string_view key, std::string_view json) {
        Key(key);
        body_ += json;
        return *this;
    }
    // A number (or flag) member, written as Number (or Bool) writes it; whole
    // numbers of any width are written as int.
    template <typename T>
    Object& AddNumber(std::string_view key, T x) {
        Key(key);
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            AppendNumber(body_, x);
        } else {
            AppendNumber(body_, static_cast<int>(x));
        }
        return *this;
    }
    // The object as JSON, its members one per line indented by `indent` + 2
    // spaces (or on one line under OneLineLayout).
    std::string Text(int indent) const;
    // Starts a member and gives the text to write its value onto.
    std::string& Value(std::string_view key) {
        Key(key);
        return body_;
    }
    // No members, the room already taken kept for the next ones.
    void Clear() {
        body_.clear();
        starts_.clear();
    }

private:
    std::string OneLine() const;
    void Key(std::string_view key) {
        starts_.push_back(body_.size());
        body_ += '"';
        AppendEscaped(body_, key);
        body_ += "\": ";
    }

    std::string body_;
    std::vector<std::size_t> starts_;
};

// Writes an object member by member straight onto the end of a text, laid
// out as Object::Text lays it out: its members one per line indented by
// `indent` + 2 spaces, or on one line under OneLineLayout. For objects made
// on every line of a batch, where building an Object and copying it out
// would cost more than the members themselves.
class ObjectWriter {
public:
    ObjectWriter(std::string& out, int indent)
        : out_(out), pad_(static_cast<std::size_t>(indent) + 2), oneLine_(OneLineLayout::active) {}
    // Starts a member and gives the text to write its value onto.
    std::string& Key(std::string_view key) {
        if (members_ == 0) {
            out_ += oneLine_ ? "{" : "{\n";
        } else {
            out_ += oneLine_ ? "," : ",\n";
        }
        if (!oneLine_) out_.append(pad_, ' ');
        ++members_;
        out_ += '"';
        AppendEscaped(out_, key);
        out_ += "\": ";
        return out_;
    }
    ObjectWriter& Add(std::string_view key, std::string_view json) {
        Key(key) += json;
        return *this;
    }
    template <typename T>
    ObjectWriter& AddNumber(std::string_view key, T x) {
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            AppendNumber(Key(key), x);
        } else {
            AppendNumber(Key(key), static_cast<int>(x));
        }
        return *this;
    }
    template <typename It>
    ObjectWriter& AddArray(std::string_view key, It first, It last) {
        AppendArray(Key(key), first, last);
        return *this;
    }
    // Closes the object.
    void End() {
        if (members_ == 0) {
            out_ += "{}";
            return;
        }
        if (!oneLine_) {
            out_ += '\n';
            out_.append(pad_ - 2, ' ');
        }
        out_ += '}';
    }

private:
    std::string& out_;
    std::size_t pad_;
    bool oneLine_;
    std::size_t members_ = 0;
};

// A one-line array of already written values.
std::string Array(const std::vector<std::string>& items);

// Turns a name as stored into its JSON string (Hindi names possibly converted
// to Unicode).
using NameQuote = std::function<std::string(const std::string&)>;

// ---- options and the run ---------------------------------------------------------

// The values of a request's options by name: a dozen at most, so they are
// kept side by side and looked up by a walk, without a node per value.
class OptionValues {
public:
    using Entry = std::pair<std::string, std::string>;
    using const_iterator = std::vector<Entry>::const_iterator;
    using iterator = std::vector<Entry>::iterator;

    OptionValues() { entries_.reserve(20); }
    iterator find(std::string_view key) {
        auto it = entries_.begin();
        while (it != entries_.end() && it->first != key) ++it;
        return it;
    }
    const_iterator find(std::string_view key) const {
        auto it = entries_.begin();
        while (it != entries_.end() && it->first != key) ++it;
        return it;
    }
    iterator end() { return entries_.end(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t count(std::string_view key) const { return find(key) == end() ? 0 : 1; }
    std::string& operator[](std::string_view key) {
        const auto it = find(key);
        if (it != end()) return it->second;
        return entries_.emplace_back(std::string(key), std::string()).second;
    }
    // Adds the value unless the key has one already.
    std::pair<iterator, bool> emplace(std::string key, std::string value) {
        const auto it = find(key);
        if (it != end()) return {it, false};
        entries_.emplace_back(std::move(key), std::move(value));
        return {entries_.end() - 1, true};
    }

private:
    std::vector<Entry> entries_;
};

struct Options {
    OptionValues values;
    bool daylight = false, eminent = false, unicode = false, help = false;
    bool noDaylight = false;
    bool Has(std::string_view key) const { return values.find(key) != values.end(); }
    const std::string& Get(std::string_view key) const {
        const auto it = values.find(key);
        if (it == values.end()) throw std::out_of_range(std::string(key));
        return it->second;
    }
};

struct BadOption {
    std::string message;
};

// The options taking a value, by name without the dashes.
bool IsValueOption(const std::string& key);

struct Run {
    ChartRequest request;
    std::string language = kEnglish;
    Date today;
    std::optional<std::string> db;
    bool unicode = false;
    bool kpNumberGiven = false;
    bool daylightGiven = false;  // --daylight or --no-daylight
    bool offsetGiven = false;    // --offset
    // Whether a birth or horary chart without --kp-number takes the number
    // stored with a KP horary request of its name, as Accept does. A KP
    // horary chart without one always looks it up.
    bool storedKpNumberForEveryChart = true;
    // Whether the chart tables are written (on the database) for members
    // that show them; otherwise their rows are made in memory by the same
    // builders.
    bool writeTables = true;
};

// The run of a chart request; throws BadOption with the message to print.
Run BuildRun(const Options& o);

// "YYYY-MM-DD HH:MM" on the 24-hour clock; throws BadOption.
ClockReading ParseNow(const std::string& text);

// ---- the members of one chart ------------------------------------------------------

// The members of a chart's output, in the order they are printed.
enum class Member {
    Request,
    Chart,
    House,
    Planet,
    Psignify,
    Markers,
    Dasha,
    Saptavarga,
    Ashtakavarga,
    Match,
    Aspects,
    Directions,
    RulingNow,
};
inline constexpr std::size_t kMemberCount = 13;

// A choice of members.
class MemberSet {
public:
    static MemberSet All();
    // A comma-separated list of member names, e.g. "chart,planet"; throws
    // BadOption naming an unknown member.
    static MemberSet Parse(const std::string& list);
    bool Has(Member m) const { return chosen_[static_cast<std::size_t>(m)]; }
    void Set(Member m) { chosen_[static_cast<std::size_t>(m)] = true; }
    // Members that are only made by the Accept pipeline writing the chart
    // tables: house, planet, psignify and markers.
    bool NeedsTables() const;

private:
    std::array<bool, kMemberCount> chosen_{};
};

// Gives the database the first time a chart needs it (a place from the place
// master, a stored KP number, the chart tables); null with `error` set when it
// cannot be opened.
using DatabaseSource = std::function<Database*(std::string* error)>;

struct ChartOutcome {
    bool ok = true;
    int status = 0;        // exit status of a single run, when !ok
    std::string message;   // why the chart was not made, when !ok
    bool seeHelp = false;  // the message is about the request's options
};

// Makes the chart of `run` and adds the chosen members to `top`, in member
// order. Directions and rulingNow are added only with a moment `now`. Accept
// writes the chart tables (on the source's database) only when a chosen
// member shows them and run.writeTables is set; otherwise the chart is
// computed as Accept computes it and the table rows are made in memory.
ChartOutcome AddChartMembers(Object& top, Run& run, NameTables& names, const std::optional<ClockReading>& now,
                             const MemberSet& members, const DatabaseSource& database);

// Where the offset and the daylight flag of a request came from.
struct ZoneSources;

// Member request: the request as the chart was computed from it.
std::string RequestJson(const Run& run, const ZoneSources& zone);
// Member chart: the computed chart.
std::string ChartJson(const CurrentChart& chart, const NameTables& names, const NameQuote& name);
// The same onto the end of `out`.
void AppendChartJson(std::string& out, const CurrentChart& chart, const NameTables& names,
                     const NameQuote& name);

// The whole program: the single run and its modes.
int Main(const QStringList& arguments);

}  // namespace chart_tool
}  // namespace orvik
