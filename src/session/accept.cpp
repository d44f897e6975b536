#include "session/accept.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_tables.h"
#include "chart/compute.h"
#include "dasha/running_dasha.h"
#include "store/database.h"
#include "store/places.h"
#include "zodiac/name_tables.h"

namespace orvik {

Date Today() {
    const QDate d = QDate::currentDate();
    return {d.day(), d.month(), d.year()};
}

namespace {

// A whole number written with digits only (blanks around it allowed), of at
// most nine digits (more would not fit an int).
// Text of ASCII characters only, with the blanks QString::trimmed takes off
// (tab, line feed, vertical tab, form feed, carriage return, space) taken off
// both ends; nullopt for any other text, which goes through QString.
std::optional<std::string_view> TrimmedAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> Whole(const std::string& text) {
    if (const std::optional<std::string_view> ascii = TrimmedAscii(text)) {
        if (ascii->empty() || ascii->size() > 9) return std::nullopt;
        int n = 0;
        for (const char c : *ascii) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        return n;
    }
    const QString t = QString::fromStdString(text).trimmed();
    if (t.isEmpty() || t.size() > 9) return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return t.toInt();
}

std::optional<int> WholeIn(const std::string& text, int low, int high) {
    const std::optional<int> n = Whole(text);
    if (!n || *n < low || *n > high) return std::nullopt;
    return n;
}

bool Blank(const std::string& text) {
    if (const std::optional<std::string_view> ascii = TrimmedAscii(text)) return ascii->empty();
    return QString::fromStdString(text).trimmed().isEmpty();
}

FieldProblem Problem(RequestField field, const QString& message) { return {field, message.toStdString()}; }

FieldProblem CheckDate(const ChartRequest& r) {
    const std::optional<int> day = Whole(r.day);
    const std::optional<int> month = Whole(r.month);
    const std::optional<int> year = Whole(r.year);
    if (!day) return Problem(RequestField::Day, QString::fromLatin1(kMsgDateNumbers));
    if (!month) return Problem(RequestField::Month, QString::fromLatin1(kMsgDateNumbers));
    if (!year) return Problem(RequestField::Year, QString::fromLatin1(kMsgDateNumbers));
    if (*month < 1 || *month > 12) return Problem(RequestField::Month, QString::fromLatin1(kMsgMonthRange));
    if (*year < 1 || *year > 9999) return Problem(RequestField::Year, QString::fromLatin1(kMsgYearRange));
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
    return {};
}

// The zone as the window writes it: sign (or none, east) and hours up to 14,
// ":" and two digits of minutes, and for an old local mean time ":" and two
// digits of seconds.
bool ReadZoneWellFormed(const std::string& offset) {
    static const QRegularExpression form(QStringLiteral("^[+-]?(\\d{1,2}):([0-5]\\d)(:[0-5]\\d)?$"));
    const QRegularExpressionMatch m = form.match(QString::fromStdString(offset).trimmed());
    if (!m.hasMatch()) return false;
    const int minutes = m.captured(1).toInt() * 60 + m.captured(2).toInt();
    return minutes <= 14 * 60;
}

// Charts made one after another mostly share their zone: the last offset
// checked is remembered with its answer.
bool ZoneWellFormed(const std::string& offset) {
    thread_local std::optional<std::string> lastOffset;
    thread_local bool lastAnswer = false;
    if (!lastOffset || *lastOffset != offset) {
        lastAnswer = ReadZoneWellFormed(offset);
        lastOffset = offset;
    }
    return lastAnswer;
}

}  // namespace

FieldProblem CheckRequestFields(Database* db, const ChartRequest& r) {
    if (r.name.empty() || r.name == kNamePlaceholder || r.name == kNamePlaceholderTight)
        return Problem(RequestField::Name, QString::fromLatin1(kEnterNameMessage));
    if (FieldProblem date = CheckDate(r)) return date;
    if (!WholeIn(r.hour, 1, 12)) return Problem(RequestField::Hour, QString::fromLatin1(kMsgHourRange));
    if (r.am == r.pm) return Problem(RequestField::Hour, QString::fromLatin1(kMsgAmPm));
    if (!WholeIn(r.minute, 0, 59)) return Problem(RequestField::Minute, QString::fromLatin1(kMsgMinuteRange));

    // A place of the place master, or one typed with all of its own data.
    const QString place = QString::fromStdString(r.place).trimmed();
    const bool ownData = !Blank(r.longDeg) && !Blank(r.longMin) && !Blank(r.ew) && !Blank(r.latDeg) &&
                         !Blank(r.latMin) && !Blank(r.ns) && !Blank(r.gmtOffset);
    if (!ownData && place.isEmpty()) return Problem(RequestField::Place, QString::fromLatin1(kMsgPlaceEmpty));
    if (!ownData && (db == nullptr || FindPlaceNamed(*db, place) == 0))
        return Problem(RequestField::Place, QString::fromLatin1(kMsgPlaceUnknown).arg(place));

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

AcceptResult AcceptChart(Database& db, NameTables& tables, const ChartRequest& request, CurrentChart& chart,
                         const Date& today) {
    AcceptResult result;

    ChartRequest req = request;
    if (req.optKPhorary) {
        req.optVedic = req.optWestern = req.optRamana = false;
        req.optKP = true;
    }
    // Nothing is computed from a field no chart can be cast from. (The chart
    // tables refuse the placeholder without spaces; refusing it here keeps
    // the chart in memory and the tables in step.)
    if (const FieldProblem problem = CheckRequestFields(&db, req)) {
        result.refused = true;
        result.message = problem.message;
        return result;
    }

    CurrentChart computed;
    const ComputeOutcome outcome = ComputeChart(req, tables, computed);
    if (!outcome.ok) {
        result.refused = true;
        result.message = outcome.message;
        return result;
    }

    // The tables first; the new chart becomes current once they are committed.
    const auto notMade = [&result](const std::string& reason) {
        AcceptResult failed;
        failed.message = std::string(kChartNotMade) + reason + "." + kChartKept;
        return failed;
    };
    {
        Database::Transaction transaction(db);
        if (!transaction.active()) return notMade(transaction.errorText().toStdString());
        const TablesOutcome written = WriteChartTables(db, tables, computed, req.name, &result.tableRows);
        if (!written.ok) return notMade(written.message);
        std::string error;
        const std::optional<AspectMarkers> markers =
            ComputeSignificators(db, tables, computed, &error, &result.signifyRows);
        if (!markers) return notMade(error);
        result.markers = *markers;
        if (!transaction.Commit()) return notMade(transaction.errorText().toStdString());
    }
    chart = std::move(computed);

    RunningDashaLists lists = RunningDashaContent(tables, chart, today);
    result.running = std::move(lists.list1);
    result.subPeriods = std::move(lists.list2);
    result.dashaFound = lists.found;
    result.dashaBold = lists.bold;
    result.ok = true;
    return result;
}

}  // namespace orvik
