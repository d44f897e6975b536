#pragma once
// The members of one chart's output: the request, the chart, the rows of the
// chart tables, the running dasha, the divisional charts and Ashtakavarga,
// the match Moons, the aspects and, with a moment, the directions and the
// ruling planets of that moment. The single run prints every member; a batch
// line prints those chosen by --fields.
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "chart/clock.h"
#include "json_writer.h"
#include "kp/ruling_now.h"
#include "options.h"
#include "session/prepare.h"
#include "zodiac/name_tables.h"

namespace orvik {

class Database;

namespace chart_tool {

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
    Shodasavarga,
    Ashtakavarga,
    Match,
    Aspects,
    Directions,
    RulingNow,
};
inline constexpr std::size_t kMemberCount = 14;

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

// Names as stored, or turned into Unicode Devanagari for a Hindi run with
// --unicode.
class ShownNames {
public:
    ShownNames(const NameTables& names, bool unicode);
    JsonWriter& Write(JsonWriter& w, const std::string& name) const;

private:
    bool convert_;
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

// Makes the chart of `run` and writes the chosen members into the object
// open in `top`, in member order. Directions and rulingNow are written only
// with a moment `now`. Accept writes the chart tables (on the source's
// database) only when a chosen member shows them and run.writeTables is set;
// otherwise the chart is computed as Accept computes it and the table rows
// are made in memory. When the outcome is not ok, what was written is no
// output. `computed`, when given, receives the chart.
ChartOutcome AddChartMembers(JsonWriter& top, Run& run, NameTables& names,
                             const std::optional<ClockReading>& now, const MemberSet& members,
                             const DatabaseSource& database, CurrentChart* computed = nullptr);

// Where the offset and the daylight flag of a request came from, in the
// words of the options.
struct ZoneSources {
    ZoneChoice choice;
    std::string offsetSource;
    std::string daylightSource;
};
ZoneSources SourcesOf(const Run& run, const ChartRequest& asGiven, const ZoneChoice& choice);
// How a run's request is prepared.
PrepareSettings SettingsOf(const Run& run);
// The members offsetSource, daylightSource, zoneId and zoneLine.
void WriteZoneChoice(JsonWriter& w, const ZoneSources& zone);
// The members moon, nakshatra, nakshatraNumber, rasi, rasiNumber and segment
// of a Moon, as the match window finds its star and sign; returns the star
// segment.
// The five ruling planets of a moment, as member rulingNow writes them.
void WriteRulingNow(JsonWriter& w, const ClockReading& now, const RulingPlanetsOfMoment& ruling,
                    const ShownNames& shown);

int WriteMoonStar(JsonWriter& w, NameTables& names, double moon, const ShownNames& shown);

}  // namespace chart_tool
}  // namespace orvik
