/*
 * Builds the ephemeris window's rows by stepping through a date range one day at a time. It
 * converts civil dates to day counts and back, and for each day runs either the precise engine or
 * the built-in planet part on a working copy of the chart. Each longitude is formatted as a
 * degree-and-minute cell. FillEphemeris checks the range with EphemerisRangeMessage before
 * ForEachEphemerisRow calls ComputeEphemerisRow for each date. Cell texts are later read back to
 * give the detail window its sign, lords and tithi, and each row can also be written as one JSON
 * line.
 */
#include "chart/ephemeris.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "chart/precise_compute.h"
#include "engine/houses.h"
#include "engine/orbits.h"
#include "engine/time_angles.h"
#include "engine/values.h"
#include "zodiac/kp_lords.h"
#include "zodiac/lookups.h"
#include "zodiac/panchanga.h"

namespace orvik {

namespace {

// Slot 0 is empty so a month number indexes directly; EphemerisDateText sends any month outside
// 1..12 to that empty slot.
constexpr const char* kMonthAbbrev[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Indexed 1..7 by WeekdayOf's result; slot 0 is unused.
constexpr const char* kDayNames[8] = {"",          "Sunday",   "Monday", "Tuesday",
                                      "Wednesday", "Thursday", "Friday", "Saturday"};

constexpr const char* kCrLf = "\r\n";

// Floor division: C++ division truncates toward zero, so one is subtracted when there is a
// remainder and the signs differ. For a = -1, b = 400: -1/400 is 0, the remainder is -1, so the
// result is -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// JSON has no NaN or infinity, so those become null; to_chars without a format writes the shortest
// text that reads back to the same double.
void AppendNumber(std::string& out, double x) {
    if (!std::isfinite(x)) {
        out += "null";
        return;
    }
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    out.append(buf, r.ptr);
}

// A JSON string of a cell or date text: the Latin-1 degree sign becomes UTF-8.
void AppendJsonText(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            out += buf;
        } else if (c >= 0x80) {  // Latin-1 to UTF-8
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += ch;
        }
    }
    out += '"';
}

}  // namespace

// ---- dates ----------------------------------------------------------------------

int DaysInMonth(int year, int month) {
    static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    // Gregorian leap rule: 1900 is not a leap year, 2000 is.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month];
}

bool IsValidDate(const CivilDate& d) {
    return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month);
}

// Day counts after H. Hinnant's civil-date algorithms (eras of 400 years).
std::int64_t DaysFromCivil(const CivilDate& d) {
    // The year is counted from March, so January and February belong to the year before and
    // February 29 is the shifted year's last day.
    const std::int64_t y = static_cast<std::int64_t>(d.year) - (d.month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // March maps to 0 and February to 11.
    const std::int64_t mp = (d.month + 9) % 12;
    // Days since March 1 of the shifted year; (153*mp+2)/5 sums the month lengths before month mp.
    const std::int64_t doy = (153 * mp + 2) / 5 + d.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Check at 1970-01-01: y = 1969, era = 4, yoe = 369, doy = 306, doe = 135080. 4*146097 +
    // 135080 = 719468, so the result is 0.
    return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(std::int64_t days) {
    // The inverse of DaysFromCivil: the count is moved to start at the March-based epoch, then
    // split into 400-year eras of 146097 days.
    const std::int64_t z = days + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // The corrections take the leap days of the 4-, 100- and 400-year cycles out of the day of the
    // era before dividing by 365.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // Months 1 and 2 lie in the next civil year, because the shifted year began in March.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

// Going through day counts lets month ends, year ends and leap days carry over correctly.
CivilDate AddDays(const CivilDate& d, std::int64_t days) { return CivilFromDays(DaysFromCivil(d) + days); }

std::int64_t DaysBetween(const CivilDate& from, const CivilDate& to) {
    return DaysFromCivil(to) - DaysFromCivil(from);
}

std::string EphemerisDateText(const CivilDate& d) {
    char buf[40];
    const int month = d.month >= 1 && d.month <= 12 ? d.month : 0;
    std::snprintf(buf, sizeof buf, "%02d-%s-%04d", d.day, kMonthAbbrev[month], d.year);
    return buf;
}

std::string EphemerisDetailCaption(const CivilDate& d) {
    const int weekday = WeekdayOf(d.day, d.month, d.year);
    // An unknown weekday leaves the name empty, so the caption then starts with the comma.
    return std::string(weekday >= 1 && weekday <= 7 ? kDayNames[weekday] : "") + "," + EphemerisDateText(d);
}

// ---- cells ------------------------------------------------------------------------

std::string EphemerisCellText(double longitude, bool retrograde) {
    // A non-finite longitude gives an empty cell, which EphemerisCellDetail answers with nullopt.
    if (!std::isfinite(longitude)) return {};
    const double whole = std::floor(longitude);
    // Minutes are not carried into the degrees: 10.9999 gives whole 10 and minutes 59.994, which
    // rounds to 60.
    const double minutes = RoundHalfEven((longitude - whole) * 60.0);
    std::string text = std::to_string(static_cast<long long>(whole));
    text += kDegreeSign;
    text += std::to_string(static_cast<long long>(minutes));
    if (retrograde) text += " R";
    return text;
}

std::optional<double> EphemerisCellLongitude(std::string_view text) {
    const auto p = text.find(kDegreeSign);
    if (p == std::string_view::npos) return std::nullopt;
    // Degrees plus minutes over 60: "10°30" gives 10.5.
    return NumberValue(text.substr(0, p)) + NumberValue(text.substr(p + 1)) / 60.0;
}

// ---- rows -------------------------------------------------------------------------

EphemerisRow ComputeEphemerisRow(PlanetState& work, Method method, const CivilDate& date,
                                 const EngineChoice& engine) {
    // Precise path at 0h UT of the date. If PreciseBodies fails, lon stays all zero, retro stays
    // false and every cell stays empty.
    if (engine.kind == EngineKind::Precise) {
        EphemerisRow row;
        row.date = date;
        const double jd = precise::JulianDay(date.year, date.month, date.day, 0.0);
        if (PreciseBodies(jd, method, engine.trueNode, row.lon, row.retro)) {
            for (std::size_t i = 1; i <= 12; ++i) row.cell[i] = EphemerisCellText(row.lon[i], row.retro[i]);
        }
        return row;
    }
    // Built-in path: T is set at hour 0.0 of the rounded day number.
    const std::int32_t dayNumber = RoundToInt32(DayNumber(date.day, date.month, date.year));
    work.centuries = TimeArgument(dayNumber, 0.0);
    work.method = method;
    // Tropical rows are those of a Western chart of the row's own moment:
    // its own ayanamsa turns them, never that of another date.
    if (method == Method::Western) ComputeAyanamsa(work);
    // Under other methods the copy keeps the ayanamsa and lon[0] it came with, so every row turns
    // by the chart's own values.
    PlanetPositions(work);

    EphemerisRow row;
    row.date = date;
    // Only slots 1..12 are copied; slot 0 of the row stays zero.
    for (std::size_t i = 1; i <= 12; ++i) {
        row.lon[i] = work.lon[i];
        row.retro[i] = work.retro[i];
        row.cell[i] = EphemerisCellText(work.lon[i], work.retro[i]);
    }
    return row;
}

void ForEachEphemerisRow(const PlanetState& chart, Method method, const CivilDate& start,
                         const CivilDate& end, const std::function<void(const EphemerisRow&)>& row,
                         const EngineChoice& engine) {
    // Rows are computed on this copy, so `chart` is never written; the same copy is reused from
    // day to day.
    PlanetState work = chart;
    const std::int64_t first = DaysFromCivil(start);
    const std::int64_t last = DaysFromCivil(end);
    // The range is inclusive; when last < first the loop makes no row.
    for (std::int64_t d = first; d <= last; ++d)
        row(ComputeEphemerisRow(work, method, CivilFromDays(d), engine));
}

PlanetState EphemerisSeed(Method method, const CivilDate& date) {
    PlanetState s;
    s.method = method;
    s.centuries = TimeArgument(RoundToInt32(DayNumber(date.day, date.month, date.year)), 0.0);
    ComputeAyanamsa(s);
    return s;
}

std::optional<std::string> EphemerisRangeMessage(const CivilDate& start, const CivilDate& end) {
    const std::int64_t span = DaysBetween(start, end);
    // Jan 1 to Feb 2 is a span of 32 days and is refused; Jan 1 to Feb 1 (31) passes and gives 32
    // rows. A reversed range has a negative span, so only the second test catches it.
    if (span > kEphemerisMaxSpan) return std::string(kOneMonthMessage);
    if (span < 0) return std::string(kEndBeforeStartMessage);
    return std::nullopt;
}

EphemerisFill FillEphemeris(const PlanetState& chart, Method method, const CivilDate& start,
                            const CivilDate& end, const EngineChoice& engine) {
    EphemerisFill fill;
    if (const auto message = EphemerisRangeMessage(start, end)) {
        fill.message = *message;
        return fill;
    }
    // The span is 0..31 here, so this reserves exactly one row per date.
    fill.rows.reserve(static_cast<std::size_t>(DaysBetween(start, end) + 1));
    ForEachEphemerisRow(
        chart, method, start, end, [&fill](const EphemerisRow& r) { fill.rows.push_back(r); }, engine);
    fill.ok = true;
    return fill;
}

std::optional<EphemerisDetail> EphemerisCellDetail(const NameTables& names, const EphemerisRow& row,
                                                   int column) {
    // Column 0 is the date column and has no detail.
    if (column < 1 || column > 12) return std::nullopt;
    const std::string& text = row.cell[static_cast<std::size_t>(column)];
    if (text.empty()) return std::nullopt;
    const std::optional<double> x = EphemerisCellLongitude(text);
    if (!x) return std::nullopt;

    const std::string& name = names.planetNames[static_cast<std::size_t>(column)];
    const std::string sign = SignNameOf(names, *x);
    const KpLords lords = StarSubLords(names, *x);
    // The tithi of the row from the whole degrees shown for the Moon and the Sun.
    const double elongation = NormalizeDegrees(NumberValue(row.cell[2]) - NumberValue(row.cell[1]));
    // Each tithi spans 12 degrees of elongation. Moon 100 and Sun 40 give an elongation of 60,
    // 60/12 = 5, so lunarDay is 6.
    const int lunarDay = static_cast<int>(elongation / 12.0) + 1;
    const std::string& tithi = names.tithiNames[static_cast<std::size_t>(TithiIndexOfLunarDay(lunarDay))];

    EphemerisDetail detail;
    detail.caption = EphemerisDetailCaption(row.date);
    detail.hindi = names.IsHindi();
    // The labels differ in their headings and in a leading two spaces instead of one; the names
    // come from the tables in both cases.
    if (detail.hindi) {
        detail.label = "  " + name + kCrLf + kCrLf + "itaqaI : " + tithi + kCrLf + "raSaI: " + sign + kCrLf +
                       "naXa~asvaamaI : " + lords.starLord + kCrLf + "saba : " + lords.subLord + kCrLf +
                       "sabasaba : " + lords.subSubLord;
    } else {
        detail.label = " " + name + kCrLf + kCrLf + "Tithi : " + tithi + kCrLf + "Rasi : " + sign + kCrLf +
                       "Star Lord : " + lords.starLord + kCrLf + "Sub Lord : " + lords.subLord + kCrLf +
                       "Sub Sub Lord : " + lords.subSubLord;
    }
    return detail;
}

std::string EphemerisJsonLine(const EphemerisRow& row) {
    std::string out;
    // The reserve covers a typical line so appends rarely reallocate.
    out.reserve(640);
    char date[32];
    // The ISO date is built from the numbers, apart from the displayed dateText.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", row.date.year, row.date.month, row.date.day);
    out += "{\"date\": \"";
    out += date;
    out += "\", \"dateText\": ";
    AppendJsonText(out, EphemerisDateText(row.date));
    out += ", \"lon\": [";
    for (std::size_t i = 1; i <= 12; ++i) {
        if (i > 1) out += ", ";
        AppendNumber(out, row.lon[i]);
    }
    out += "], \"retro\": [";
    for (std::size_t i = 1; i <= 12; ++i) {
        if (i > 1) out += ", ";
        out += row.retro[i] ? "true" : "false";
    }
    out += "], \"cells\": [";
    for (std::size_t i = 1; i <= 12; ++i) {
        if (i > 1) out += ", ";
        // An empty cell is written as "".
        AppendJsonText(out, row.cell[i]);
    }
    out += "]}";
    return out;
}

std::string EphemerisMethodCaption(Method method) {
    switch (method) {
        case Method::KP:
        case Method::Vedic:
        case Method::Ramana:
            return "Nirayana";
        case Method::Western:
            return "Western";
        // No method falls through to the empty caption.
        case Method::None:
            break;
    }
    return {};
}

// Colours are in blue-green-red byte order: 0x00FF0000 is pure blue and 0x00FF00FF is magenta.
std::uint32_t EphemerisCellColour(int column) { return column % 2 != 0 ? 0x00FF00FFu : 0x00FF0000u; }

}  // namespace orvik
