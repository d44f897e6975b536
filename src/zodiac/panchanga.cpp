#include "zodiac/panchanga.h"

#include <cmath>

#include "engine/time_angles.h"

namespace orvik {
namespace {

// Elongation reduced to 0 <= x < 360; a non-finite value counts as 0.
double Reduce360(double x) { return std::isfinite(x) ? NormalizeDegrees(x) : 0.0; }

// floor(x) % m + 1 in 1..m for any finite x.
int Cycle(double x, int m) {
    const double r = std::fmod(std::floor(x), double(m));
    const int n = int(r < 0 ? r + m : r);
    return n + 1;
}

}  // namespace

int LunarDayOf(double sun, double moon) {
    const double d = Reduce360(moon - sun);
    const int t = int(std::floor(d / 12.0)) + 1;
    return t > 30 ? 30 : t;
}

int TithiIndexOfLunarDay(int lunarDay) {
    const int n = lunarDay % 15;
    if (n != 0) return n < 0 ? n + 15 : n;
    return lunarDay == 15 ? 16 : 15;
}

int YogaIndexOf(double sun, double moon) {
    const double y = (moon + sun) * 3 / 40;
    if (!std::isfinite(y)) return 1;
    // Within the usual range (both longitudes in 0..360) this is the same as
    // Int(y) + 1, less 27 when that is 28 or more.
    return Cycle(y, 27);
}

TithiYoga TithiAndYoga(const NameTables& tables, double sun, double moon) {
    TithiYoga r;
    r.lunarDay = LunarDayOf(sun, moon);
    r.tithi = TithiIndexOfLunarDay(r.lunarDay);
    r.yoga = YogaIndexOf(sun, moon);
    r.tithiName = tables.tithiNames[r.tithi];
    r.yogaName = tables.yogaNames[r.yoga];
    return r;
}

int WeekdayOf(int day, int month, int year) {
    // Days from 1970-01-01 (a Thursday) in the proleptic Gregorian calendar.
    long long y = year;
    long long m = month - 1;
    y += m >= 0 ? m / 12 : (m - 11) / 12;
    m = ((m % 12) + 12) % 12 + 1;
    if (m <= 2) --y;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = era * 146097 + doe - 719468 + (long long)day - 1;
    // 1970-01-01 was a Thursday (5 counting Sunday as 1).
    const long long w = ((days + 4) % 7 + 7) % 7;  // 0 = Sunday
    return int(w) + 1;
}

}  // namespace orvik
