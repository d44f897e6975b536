/*
 * Checks and converts the text boxes of a chart request, then computes a whole chart from it.
 * ReadRequest validates the name, method, chart type and KP number, turns degree and minute boxes
 * into signed longitude and latitude, bounds the date, and derives universal time. ComputeChart
 * runs one of the two engines on a fresh chart, adds Fortuna, tithi, yoga, weekday and each
 * house's sign, and only at the end replaces the caller's chart.
 */
#include "chart/compute.h"

#include <cmath>
#include <limits>

#include "chart/precise_compute.h"
#include "engine/houses.h"
#include "engine/time_angles.h"
#include "zodiac/lookups.h"
#include "zodiac/panchanga.h"

namespace orvik {

// A single wrap is enough when all three inputs lie in 0..360: ascendant 10, moon 200 and sun 100
// give -90, which is stored as 270.
double FortunaOf(double ascendant, double moon, double sun) {
    double f = ascendant - moon + sun;
    if (f < 0.0) f += 360.0;
    if (f >= 360.0) f -= 360.0;
    return f;
}

namespace {

bool FitsInt16(double x) { return std::fabs(RoundHalfEven(x)) <= std::numeric_limits<std::int16_t>::max(); }
bool FitsInt32(double x) { return std::fabs(RoundHalfEven(x)) <= std::numeric_limits<std::int32_t>::max(); }

ReadRequestResult Refuse(ReadRequestResult r, const char* message) {
    r.ok = false;
    r.message = message;
    return r;
}

}  // namespace

ReadRequestResult ReadRequest(const ChartRequest& request) {
    ReadRequestResult r;
    // An empty name and the placeholder are refused alike, before any other box is read.
    if (request.name.empty() || request.name == kNamePlaceholder) return Refuse(r, kEnterNameMessage);

    // The method options are tested in the order Vedic, KP, Western, Ramana;
    // the window lets only one be set.
    if (request.optVedic) {
        r.method = Method::Vedic;
    } else if (request.optKP) {
        r.method = Method::KP;
    } else if (request.optWestern) {
        r.method = Method::Western;
    } else if (request.optRamana) {
        r.method = Method::Ramana;
    } else {
        return Refuse(r, kNoMethodMessage);
    }
    if (request.optKPhorary) {
        r.chartType = ChartType::KpHorary;
    } else if (request.optHorary) {
        r.chartType = ChartType::Horary;
    } else if (request.optBirth) {
        r.chartType = ChartType::Birth;
    } else {
        return Refuse(r, kNoChartTypeMessage);
    }
    // This is checked before the narrowing cast, so any value that reaches int16 lies in
    // 0..kHighestKpNumber; a KP horary chart also needs at least 1.
    if (request.kpNumber < 0 || request.kpNumber > kHighestKpNumber) return Refuse(r, kKpNumberMessage);
    r.kpNumber = static_cast<std::int16_t>(request.kpNumber);
    if (r.chartType == ChartType::KpHorary && r.kpNumber < 1) return Refuse(r, kKpNumberMessage);

    r.longitude = NumberValue(request.longDeg) + NumberValue(request.longMin) / 60.0;
    // East longitudes become negative and south latitudes below do the same: 77 degrees 30 minutes
    // E gives -77.5.
    if (request.ew == "E") r.longitude = -r.longitude;
    r.latitude = NumberValue(request.latDeg) + NumberValue(request.latMin) / 60.0;
    if (request.ns == "S") r.latitude = -r.latitude;

    const double day = NumberValue(request.day);
    const double month = NumberValue(request.month);
    const double year = NumberValue(request.year);
    // Out-of-range values are refused here, so the rounding conversions below never overflow.
    if (!FitsInt16(day) || !FitsInt16(month) || !FitsInt32(year)) return Refuse(r, kDateRangeMessage);
    r.day = RoundToInt16(day);
    r.month = RoundToInt16(month);
    r.year = RoundToInt32(year);

    ClockTime clock;
    clock.hour = NumberValue(request.hour);
    clock.minute = NumberValue(request.minute);
    clock.pm = request.pm;
    clock.am = request.am;
    clock.daylight = request.daylight;
    clock.zone = request.zone;
    clock.longitude = r.longitude;
    const UniversalTimeResult ut = ClockToUniversalTime(clock);
    r.minute = clock.minute;
    // The hour is the local time with its minutes removed: a local time of 14.5 with minute 30
    // gives 14.
    r.hour = ut.localTime - clock.minute / 60.0;
    r.localTime = ut.localTime;
    r.zone = ut.zone;
    r.universalTime = ut.universalTime;
    r.ok = true;
    return r;
}

ComputeOutcome ComputeChart(const ChartRequest& request, const NameTables& tables, CurrentChart& chart,
                            const EngineChoice& engine) {
    const ReadRequestResult read = ReadRequest(request);
    // A request that fails validation returns its message and leaves `chart` as it was.
    if (!read.ok) return {false, read.message};

    // A fresh chart: nothing of the previous computation leaks into this one.
    CurrentChart c;
    c.day = read.day;
    c.month = read.month;
    c.year = read.year;
    c.longitude = read.longitude;
    c.latitude = read.latitude;
    c.zone = read.zone;
    c.universalTime = read.universalTime;
    c.method = read.method;
    c.chartType = read.chartType;
    c.kpNumber = read.kpNumber;

    // Day number and T, ayanamsa, obliquity, sidereal time, ascendant and
    // cusps, then both planet passes with the retrograde test and (Western)
    // the tropical planets.
    c.engine = engine.kind;
    c.trueNode = engine.trueNode;
    if (engine.kind == EngineKind::Precise) {
        // A failed precise computation returns before `chart` is assigned, so the previous chart
        // stays whole.
        if (!ComputePreciseEngine(c)) return {false, kPreciseFailedMessage};
    } else {
        ComputeEngine(c);
    }

    // Fortuna takes the first cusp as ascendant, lon[2] as moon and lon[1] as sun, and is also
    // stored in lon so the table rows can find it by id.
    c.fortuna = FortunaOf(c.cusp[1], c.lon[2], c.lon[1]);
    c.lon[planet::Fortuna] = c.fortuna;

    const TithiYoga ty = TithiAndYoga(tables, c.lon[1], c.lon[2]);
    c.tithi = ty.tithi;
    c.yoga = ty.yoga;
    c.tithiName = ty.tithiName;
    c.yogaName = ty.yogaName;
    c.weekday = WeekdayOf(c.day, c.month, c.year);

    c.houseSign[1] = static_cast<std::int16_t>(SignNumberOf(tables, SignNameOf(tables, c.cusp[1])));
    // Each later house takes the next sign and wraps after 12: a first house in sign 11 gives 12,
    // 1 and 2 for houses 2 to 4.
    for (int i = 1; i <= 11; ++i) {
        int next = c.houseSign[i] + 1;
        if (next > 12) next -= 12;
        c.houseSign[i + 1] = static_cast<std::int16_t>(next);
    }
    c.computed = true;
    chart = std::move(c);
    return {true, {}};
}

}  // namespace orvik
