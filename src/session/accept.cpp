/*
 * Turns a chart request into the current chart. CheckRequestFields tests the text fields in the
 * order of the window's boxes and stops at the first problem. AcceptChecked computes the chart
 * into a local copy. It then either writes the chart and significator tables in one transaction or
 * builds the same rows in memory, and only after that moves the chart into the caller's; the dasha
 * lists are built from it last. One AcceptChart takes a request whose refusal was settled
 * beforehand; the other runs the field check itself.
 */
#include "session/accept.h"

#include <QDate>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "chart/chart_tables.h"
#include "chart/compute.h"
#include "dasha/running_dasha.h"
#include "engine/values.h"
#include "session/prepare.h"
#include "store/database.h"
#include "store/place_search.h"
#include "store/places.h"
#include "store/requests.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

std::optional<int> Whole(const std::string& text) { return ReadWholeNumber(text); }

std::optional<int> WholeIn(const std::string& text, int low, int high) {
    return ReadWholeNumber(text, low, high);
}

bool Blank(const std::string& text) { return TrimBlanks(text).empty(); }

FieldProblem Problem(RequestField field, const QString& message) { return {field, message.toStdString()}; }

FieldProblem CheckDate(const ChartRequest& r) {
    const std::optional<int> day = Whole(r.day);
    const std::optional<int> month = Whole(r.month);
    const std::optional<int> year = Whole(r.year);
    // Day, month and year must each read as whole numbers before any range is tested.
    if (!day) return Problem(RequestField::Day, QString::fromLatin1(kMsgDateNumbers));
    if (!month) return Problem(RequestField::Month, QString::fromLatin1(kMsgDateNumbers));
    if (!year) return Problem(RequestField::Year, QString::fromLatin1(kMsgDateNumbers));
    // The month is range-checked before QDate is built and before kMonths is indexed with month -
    // 1.
    if (*month < 1 || *month > 12) return Problem(RequestField::Month, QString::fromLatin1(kMsgMonthRange));
    if (*year < 1 || *year > 9999) return Problem(RequestField::Year, QString::fromLatin1(kMsgYearRange));
    // For 31/2/2000, February 2000 has 29 days, so day 31 is refused with a message naming
    // February and 29.
    const int days = QDate(*year, *month, 1).daysInMonth();
    if (*day < 1 || *day > days) {
        static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
        return Problem(RequestField::Day, QString::fromLatin1(kMsgNoSuchDate)
                                              .arg(*day)
                                              .arg(*month)
                                              .arg(*year)
                                              .arg(QLatin1String(kMonths[*month - 1]))
                                              .arg(days));
    }
    // Dates are read on the Gregorian calendar, which began on 15 October 1582.
    if (std::tuple(*year, *month, *day) < std::tuple(1582, 10, 15))
        return Problem(RequestField::Day,
                       QString::fromLatin1(kMsgBeforeGregorian).arg(*day).arg(*month).arg(*year));
    // Tuples compare year, then month, then day: 14/10/1582 was refused and 1/11/1582 passes. The
    // empty result has field None and tests false.
    return {};
}

// The zone as the window writes it: sign (or none, east) and hours up to 14,
// ":" and two digits of minutes, and for an old local mean time ":" and two
// digits of seconds.
bool ZoneWellFormed(const std::string& offset) {
    const std::optional<OffsetValue> value = ReadOffset(offset);
    // A value that reads but is out of range also counts as malformed.
    return value && value->InRange();
}

}  // namespace

FieldProblem CheckRequestFields(Database* db, const ChartRequest& r) {
    if (r.name.empty() || r.name == kNamePlaceholder || r.name == kNamePlaceholderTight)
        return Problem(RequestField::Name, QString::fromLatin1(kEnterNameMessage));
    // A FieldProblem is true only when it names a field, so the date's first problem returns at
    // once.
    if (FieldProblem date = CheckDate(r)) return date;
    if (!WholeIn(r.hour, 1, 12)) return Problem(RequestField::Hour, QString::fromLatin1(kMsgHourRange));
    if (r.am == r.pm) return Problem(RequestField::Hour, QString::fromLatin1(kMsgAmPm));
    if (!WholeIn(r.minute, 0, 59)) return Problem(RequestField::Minute, QString::fromLatin1(kMsgMinuteRange));

    // A place of the place master, or one typed with all of its own data.
    const QString place = QString::fromStdString(r.place).trimmed();
    // Own data needs all seven coordinate and zone fields filled; only then may the place name be
    // empty or unknown.
    const bool ownData = !Blank(r.longDeg) && !Blank(r.longMin) && !Blank(r.ew) && !Blank(r.latDeg) &&
                         !Blank(r.latMin) && !Blank(r.ns) && !Blank(r.gmtOffset);
    if (!ownData && place.isEmpty()) return Problem(RequestField::Place, QString::fromLatin1(kMsgPlaceEmpty));
    // Without a database no name can be looked up, so such a place is reported unknown.
    if (!ownData && (db == nullptr || !FindPlaceByName(*db, place)))
        return Problem(RequestField::Place, QString::fromLatin1(kMsgPlaceUnknown).arg(place));

    // The zone and coordinates are checked for every place, including one taken from the place
    // master.
    if (Blank(r.gmtOffset)) return Problem(RequestField::Zone, QString::fromLatin1(kMsgZoneEmpty));
    if (!ZoneWellFormed(r.gmtOffset))
        return Problem(
            RequestField::Zone,
            QString::fromLatin1(kMsgZoneMalformed).arg(QString::fromStdString(r.gmtOffset).trimmed()));

    if (!WholeIn(r.longDeg, 0, 179))
        return Problem(RequestField::Longitude, QString::fromLatin1(kMsgLongDegRange));
    if (!WholeIn(r.longMin, 0, 59))
        return Problem(RequestField::Longitude, QString::fromLatin1(kMsgLongMinRange));
    if (r.ew != "E" && r.ew != "W")
        return Problem(RequestField::Longitude, QString::fromLatin1(kMsgEastWest));
    if (!WholeIn(r.latDeg, 0, 89))
        return Problem(RequestField::Latitude, QString::fromLatin1(kMsgLatDegRange));
    if (!WholeIn(r.latMin, 0, 59))
        return Problem(RequestField::Latitude, QString::fromLatin1(kMsgLatMinRange));
    // "North" is the hemisphere box's text before a place is chosen.
    if (r.ns != "N" && r.ns != "S" && r.ns != "North")
        return Problem(RequestField::Latitude, QString::fromLatin1(kMsgNorthSouth));
    return {};
}

namespace {

// ok stays false; refused marks that neither the chart nor the tables were touched.
AcceptResult Refused(const std::string& message) {
    AcceptResult result;
    result.refused = true;
    result.message = message;
    return result;
}

// Accept from the computation on, for a request that passed the field check.
AcceptResult AcceptChecked(Database* db, NameTables& tables, const ChartRequest& request, CurrentChart& chart,
                           const Date& today, const AcceptSettings& settings) {
    // A copy, so forcing KP for a horary request leaves the caller's request unchanged.
    ChartRequest req = request;
    if (req.optKPhorary) {  // as the Accept button selects it
        req.optVedic = req.optWestern = req.optRamana = false;
        req.optKP = true;
    }

    AcceptResult result;
    CurrentChart computed;
    // Computed into a local chart, so a refused computation leaves `chart` as it was.
    const ComputeOutcome outcome = ComputeChart(req, tables, computed, settings.engine);
    if (!outcome.ok) return Refused(outcome.message);

    if (settings.tables == ChartTables::Write) {
        if (db == nullptr) return Refused("No database is open.");
        // The tables first; the new chart becomes current once they are committed.
        const auto notMade = [](const std::string& reason) {
            AcceptResult failed;
            failed.message = std::string(kChartNotMade) + reason + "." + kChartKept;
            return failed;
        };
        // Each return before Commit below skips the commit, so rows written so far are never
        // committed.
        Database::Transaction transaction(*db);
        if (!transaction.active()) return notMade(transaction.errorText().toStdString());
        const TablesOutcome written = WriteChartTables(*db, tables, computed, req.name, &result.tableRows);
        if (!written.ok) return notMade(written.message);
        std::string error;
        const std::optional<AspectMarkers> markers =
            ComputeSignificators(*db, tables, computed, &error, &result.signifyRows);
        if (!markers) return notMade(error);
        result.markers = *markers;
        if (!transaction.Commit()) return notMade(transaction.errorText().toStdString());
    } else if (settings.rows) {
        result.tableRows = BuildChartTableRows(tables, computed);
        SignificatorTable significators =
            BuildSignifyRows(tables, computed, result.tableRows.houses, result.tableRows.planets);
        result.signifyRows = std::move(significators.rows);
        result.markers = significators.markers;
    }
    // Reached only after a commit or on the in-memory path, so the chart is replaced only when its
    // tables are in step.
    chart = std::move(computed);

    // Writing always builds the dasha lists; in memory they are built only when asked. They come
    // from the new chart and today's date.
    if (settings.tables == ChartTables::Write || settings.dasha) {
        RunningDashaLists lists = RunningDashaContent(tables, chart, today);
        result.running = std::move(lists.list1);
        result.subPeriods = std::move(lists.list2);
        result.dashaFound = lists.found;
        result.dashaBold = lists.bold;
    }
    result.ok = true;
    return result;
}

}  // namespace

AcceptResult AcceptChart(Database* db, NameTables& tables, const PreparedRequest& request,
                         CurrentChart& chart, const Date& today, const AcceptSettings& settings) {
    switch (request.refusal) {
        case PreparedRequest::Refusal::None:
        // The field check is not repeated here; a prepared request carries its own refusal.
        case PreparedRequest::Refusal::NoKpNumber:  // the computation says what is missing
            break;
        case PreparedRequest::Refusal::NoDatabase:
            return Refused("No database is open.");
        case PreparedRequest::Refusal::PlaceNotInMaster:
        case PreparedRequest::Refusal::Field:
            return Refused(request.problem.message);
    }
    return AcceptChecked(db, tables, request.request, chart, today, settings);
}

AcceptResult AcceptChart(Database& db, NameTables& tables, const ChartRequest& request, CurrentChart& chart,
                         const Date& today) {
    ChartRequest req = request;
    // The same KP override as in AcceptChecked, so the field check sees the request that will be
    // computed.
    if (req.optKPhorary) {
        req.optVedic = req.optWestern = req.optRamana = false;
        req.optKP = true;
    }
    // Nothing is computed from a field no chart can be cast from. (The chart
    // tables refuse the placeholder without spaces; refusing it here keeps
    // the chart in memory and the tables in step.)
    if (const FieldProblem problem = CheckRequestFields(&db, req)) return Refused(problem.message);
    // Default settings: write the tables, with rows, dasha lists and a default EngineChoice.
    return AcceptChecked(&db, tables, req, chart, today, AcceptSettings{});
}

}  // namespace orvik
