#pragma once
// The one way from what a user (or a script) gives to a request a chart can
// be cast from. The main window, the match, directions and ruling windows and
// orvik-chart all prepare their requests here, and every chart of "now" takes
// its zone from ZoneInForce.
//
// PrepareRequest, in order:
//  1. the place: a request without its own zone takes the place's data from
//     the place master (a place that is not there is refused);
//  2. the zone: a place of the place master with a zone id takes the offset
//     and "Day Light" in force at the request's own date and time, unless
//     they were given (then they stay as given);
//  3. the KP number: a KP horary request without one borrows the number of
//     the stored KP horary request of the same name;
//  4. the field check (CheckRequestFields): the first box no chart can be
//     cast from, with the message that names it.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>
#include <string>

#include "chart/clock.h"
#include "session/accept.h"
#include "store/chart_request.h"
#include "store/offset_meaning.h"
#include "store/zone_at_date.h"

namespace orvik {

class Database;
class PlaceMemo;

struct PrepareSettings {
    // A request without its own zone takes its place's data from the place
    // master. Off for the main window, whose boxes hold what the user chose.
    bool loadPlace = true;
    // The request's offset, or its "Day Light" flag, was given by the user:
    // the zone database does not replace it.
    bool offsetGiven = false;
    bool daylightGiven = false;
    // The request's KP number was given: no stored one is looked up.
    bool kpNumberGiven = false;
    // A stored KP number is looked up for every chart type, not only for a
    // KP horary request (the main window shows it whatever the type).
    bool storedKpNumberForEveryChart = false;
    // Step 4 (the match window reads its own boxes by its own rules).
    bool checkFields = true;
    // When given, the place master is read through it (a batch of requests
    // over a file nobody changes): each place is looked up once.
    PlaceMemo* places = nullptr;
};

// Where the offset and the daylight flag of a prepared request came from.
struct ZoneChoice {
    bool fromZoneDatabase = false;  // both were taken from the zone database
    QString zoneId;                 // empty: the place has none (or its data were given)
    ZoneAtDateResult atDate;        // what the zone database gives at the date
    // atDate in words (ZoneLineText); empty when the place has no zone id.
    QString zoneLine() const { return zoneId.isEmpty() ? QString() : ZoneLineText(atDate); }
};

struct PreparedRequest {
    enum class Refusal {
        None,
        PlaceNotInMaster,  // no own zone and no such place in the place master
        NoKpNumber,        // a KP horary request with no KP number given or stored
        Field,             // CheckRequestFields refused a box: `problem`
        NoDatabase,        // a step needed the database and there is none
    };
    Refusal refusal = Refusal::None;
    FieldProblem problem;  // the field and its message for Refusal::Field
    ChartRequest request;  // as prepared (what refused steps left of it otherwise)
    ZoneChoice zone;
    bool ok() const { return refusal == Refusal::None; }
};

// Prepares `request` (see above). `db` may be null for a request that brings
// its own place data, zone and KP number; a step that needs the database then
// refuses with NoDatabase.
PreparedRequest PrepareRequest(Database* db, const ChartRequest& request, const PrepareSettings& settings);
// Whether PrepareRequest would ask the database for `request`, so that a
// caller may open it only then.
bool PrepareNeedsDatabase(const ChartRequest& request, const PrepareSettings& settings);

// The request with the offset and "Day Light" flag in force at its place at a
// local date and time, when the place has a zone id in the place master;
// otherwise as it is. What every chart of "now" (directions, the ruling
// planets of the moment) and the match's zone at the birth date use.
ChartRequest ZoneInForce(Database* db, ChartRequest request, const QDate& date, const QTime& time);
// The same at a reading of the clock.
ChartRequest ZoneInForce(Database* db, const ChartRequest& request, const ClockReading& moment);
// The same at the request's own date and time.
ChartRequest ZoneInForceAtItsDate(Database* db, const ChartRequest& request);

// For a place typed by hand: the meaning of its zone when it puts the clocks
// more than three and a half hours from the longitude's mean solar time (the
// user is to confirm it); nullopt when it does not, or the longitude cannot
// be read.
std::optional<OffsetMeaning> ZoneFarFromSolarTime(const ChartRequest& request);

// An instant as the clocks showed it at a request's place: by the place's
// zone id when the place master gives one, else by the request's own offset
// and "Day Light" flag.
struct MomentAtPlace {
    ClockReading reading;  // the local date and time there, to the minute
    QDateTime local;       // the same, with its offset from UTC
    QString zone;          // what the clocks there were on: "EST", "IST", "UTC+5:30"
};
MomentAtPlace LocalMomentAt(Database* db, const ChartRequest& request, const QDateTime& instant);

// What Now filled in, as the main window says it: "Now at New York City:
// 13/12/2026 1:10 PM EST" ("Now: ..." without a place name).
QString NowAtText(const QString& place, const MomentAtPlace& moment);

}  // namespace orvik
