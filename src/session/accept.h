#pragma once
// The Accept pipeline: everything the Accept button does to a request except
// drawing. The main window and orvik-chart run exactly this.
//
//  1. check the fields (CheckRequestFields) and compute the chart (refused:
//     empty or placeholder name, a field no chart can be cast from, no
//     method, no chart type, a KP horary chart without a KP number 1..249);
//  2. one transaction around the chart tables (`house`, `planet`) and the
//     significators (`psignify`): a failure rolls all three back, so the
//     tables always hold one whole chart;
//  3. only after the commit the new chart becomes the current one, so the
//     chart in memory and the tables always belong to the same request;
//  4. the running dasha lists for today's date.
#include <string>
#include <vector>

#include "chart/chart_tables.h"
#include "chart/compute.h"
#include "chart/current_chart.h"
#include "engine/date.h"
#include "kp/significators.h"
#include "session/clock.h"
#include "store/chart_request.h"

namespace orvik {

class Database;
struct NameTables;

struct AcceptResult {
    bool ok = false;
    // For a message box when !ok: the computation's refusal or the database
    // error that rolled the tables back.
    std::string message;
    // The request was refused before anything changed (chart and tables
    // untouched); otherwise a failure came from the database.
    bool refused = false;
    AspectMarkers markers;                // aspect markers to light
    std::vector<std::string> running;     // upper dasha list (List1)
    std::vector<std::string> subPeriods;  // lower dasha list (List2)
    bool dashaFound = false;              // false: running holds "No current Dasha"
    bool dashaBold = false;               // the lists are bold (Hindi)
    // The rows committed to `house`, `planet` and `psignify`: what was
    // written, whatever another program may write to the file afterwards.
    ChartTableRows tableRows;
    std::vector<SignifyRow> signifyRows;
};

// The start of the message when the database refuses the new chart; the
// reason and kChartKept follow.
inline constexpr const char* kChartNotMade = "The new chart was not made: ";
inline constexpr const char* kChartKept = " The previous chart is kept.";

// The boxes of the request a refusal names, so a window can put the cursor
// there.
enum class RequestField { None, Name, Day, Month, Year, Hour, Minute, Place, Zone, Longitude, Latitude };

// Messages of the field check, as the message box shows them. The %-marks
// are filled in by CheckRequestFields.
inline constexpr const char* kMsgDateNumbers = "Date: the day, month and year must be whole numbers.";
inline constexpr const char* kMsgMonthRange = "Date: the month must be a whole number from 1 to 12.";
inline constexpr const char* kMsgYearRange = "Date: the year must be a whole number from 1 to 9999.";
// "Date: 31/2/2000 does not exist: February 2000 has 29 days."
inline constexpr const char* kMsgNoSuchDate = "Date: %1/%2/%3 does not exist: %4 %3 has %5 days.";
// "Date: 14/10/1582 is before 15 October 1582: ..."
inline constexpr const char* kMsgBeforeGregorian =
    "Date: %1/%2/%3 is before 15 October 1582. Orvik reads dates on the Gregorian calendar, which began that "
    "day; give a date from 15/10/1582 on.";
inline constexpr const char* kMsgHourRange =
    "Hour: the hour must be a whole number from 1 to 12, with AM or PM.";
inline constexpr const char* kMsgAmPm = "Hour: choose AM or PM.";
inline constexpr const char* kMsgMinuteRange = "Minutes: the minutes must be a whole number from 0 to 59.";
inline constexpr const char* kMsgPlaceEmpty =
    "Place: choose a place from the list, or type the name of the place with its longitude, latitude and "
    "time zone.";
inline constexpr const char* kMsgPlaceUnknown =
    "Place: \"%1\" is not in the list of places. Choose a place from the list, or type its longitude, "
    "latitude and time zone.";
inline constexpr const char* kMsgZoneEmpty =
    "Time Zone: type the time zone of the place, sign and hours and then minutes (such as +5 and 30).";
inline constexpr const char* kMsgZoneMalformed =
    "Time Zone: \"%1\" is not a time zone. Type the sign and hours (+ or -, 0 to 14) and the minutes "
    "(0 to 59), such as +5 and 30.";

struct FieldProblem {
    RequestField field = RequestField::None;
    std::string message;
    explicit operator bool() const { return field != RequestField::None; }
};

// The first field, in the order of the window's boxes, that no chart can be
// cast from: an empty or placeholder name (kEnterNameMessage), a date that
// does not exist, an hour outside 1..12, minutes outside 0..59, a place that
// is neither in the place master nor given with its coordinates and zone
// (then its name may even be empty), an
// empty or malformed zone, coordinates that are not whole degrees and minutes
// in range with E/W and N/S. No problem: field None. Without a database a
// place counts only with its own coordinates and zone.
FieldProblem CheckRequestFields(Database* db, const ChartRequest& request);

struct PreparedRequest;

// Where Accept puts the chart's rows.
enum class ChartTables {
    Write,     // into `house`, `planet` and `psignify`, in one transaction
    InMemory,  // nowhere: the same rows are built and returned only
};

struct AcceptSettings {
    ChartTables tables = ChartTables::Write;
    // In memory: whether the rows (and markers) and the dasha lists are
    // wanted at all (a script that asks for the chart alone skips them).
    bool rows = true;
    bool dasha = true;
    // The engine that computes the chart.
    EngineChoice engine;
};

// Runs the pipeline for a prepared request (session/prepare.h), which has
// passed the field check. Written: as below; `db` is needed. In memory: the
// same refusals, the same chart, the rows and markers the same builders make
// for the tables and the same dasha lists, with no database at all.
AcceptResult AcceptChart(Database* db, NameTables& tables, const PreparedRequest& request,
                         CurrentChart& chart, const Date& today, const AcceptSettings& settings = {});

// Runs the pipeline for `request`. A KP horary request is computed with the
// KP method, as the Accept button selects it. A request CheckRequestFields
// refuses is refused with its message before anything is computed. `chart`
// is replaced only when the tables were committed: on a refusal or a
// database failure `chart` and the tables keep the previous chart, whole and
// together, and the message says why the new one was not made.
AcceptResult AcceptChart(Database& db, NameTables& tables, const ChartRequest& request, CurrentChart& chart,
                         const Date& today);

}  // namespace orvik
