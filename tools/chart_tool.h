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
#include <string>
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

// Writes `s` as a JSON string onto the end of `out`.
void AppendQuoted(std::string& out, const std::string& s);

// An object written member by member, in order.
class Object {
public:
    Object& Add(const std::string& key, const std::string& json) {
        members_.emplace_back(key, json);
        return *this;
    }
    std::string Text(int indent) const {
        if (members_.empty()) return "{}";
        const std::string pad(static_cast<std::size_t>(indent) + 2, ' ');
        std::string out = "{\n";
        for (std::size_t i = 0; i < members_.size(); ++i) {
            out += pad;
            AppendQuoted(out, members_[i].first);
            out += ": ";
            out += members_[i].second;
            out += i + 1 < members_.size() ? ",\n" : "\n";
        }
        out.append(static_cast<std::size_t>(indent), ' ');
        return out + "}";
    }
    const std::vector<std::pair<std::string, std::string>>& members() const { return members_; }

private:
    std::vector<std::pair<std::string, std::string>> members_;
};

// A one-line array of already written values.
std::string Array(const std::vector<std::string>& items);

// Turns a name as stored into its JSON string (Hindi names possibly converted
// to Unicode).
using NameQuote = std::function<std::string(const std::string&)>;

// ---- options and the run ---------------------------------------------------------

struct Options {
    std::map<std::string, std::string> values;
    bool daylight = false, eminent = false, unicode = false, help = false;
    bool Has(const char* key) const { return values.count(key) != 0; }
    const std::string& Get(const char* key) const { return values.at(key); }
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
    // Whether a birth or horary chart without --kp-number takes the number
    // stored with a KP horary request of its name, as Accept does. A KP
    // horary chart without one always looks it up.
    bool storedKpNumberForEveryChart = true;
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
// order. Directions and rulingNow are added only with a moment `now`. The
// chart tables are written (on the source's database) only when a chosen
// member needs them; otherwise the chart is computed as Accept computes it.
ChartOutcome AddChartMembers(Object& top, Run& run, NameTables& names, const std::optional<ClockReading>& now,
                             const MemberSet& members, const DatabaseSource& database);

// Member request: the request as the chart was computed from it.
std::string RequestJson(const Run& run);
// Member chart: the computed chart.
std::string ChartJson(const CurrentChart& chart, const NameTables& names, const NameQuote& name);

// The whole program: the single run and its modes.
int Main(const QStringList& arguments);

}  // namespace chart_tool
}  // namespace orvik
