/*
 * Stand-alone conversions for the engine: the direction angle of a point, a damped arcsine, the
 * Julian day number of a civil date, half-even rounding to fixed-width integers, the time argument
 * T, ayanamsa shifts and clock to universal time. None of them keeps state, so they can be called
 * in any order.
 */
#include "engine/time_angles.h"

#include <cmath>
#include <limits>

#include "engine/values.h"

namespace orvik {

double FullCircleAtan(double x, double y) {
    double a;
    if (x != 0.0) {
        a = (y != 0.0) ? std::atan(y / x) : 0.0;
    } else {
        a = (y >= 0.0) ? kPi / 2.0 : -kPi / 2.0;
    }
    // atan gives -pi/2..pi/2, and the two pi steps move it into the right half-turn: (-1, 1) gives
    // -pi/4, then 3pi/4; (1, -1) gives -pi/4, then 3pi/4, then 7pi/4.
    if (a < 0.0) a = a + kPi;
    if (y < 0.0) a = a + kPi;
    return a;
}

double ArcSinApprox(double s) {
    const double radicand = 1.0 - s * s + 0.00001;
    if (radicand < 0.0) return s < 0.0 ? -kPi / 2.0 : kPi / 2.0;
    return std::atan(s / std::sqrt(radicand));
}

double DayNumber(int day, int month, int year) {
    // Worked example for 1 January 2000: n = 81598, x = 2481941 and j = 2451558 on the Julian
    // count. The Gregorian step then adds 16 - 67 + 38 = -13, which gives 2451545.
    const double n = 12.0 * year + month + 57597.0;
    const double x = std::floor((2.0 * (n - 12.0 * std::floor(n / 12.0)) + 7.0 + 365.0 * n) / 12.0);
    double j = x + day + std::floor(n / 48.0) - 32083.0;
    // 15 October 1582, the first day of the Gregorian calendar, is day
    // 2299171 when counted on the Julian calendar.
    if (j >= 2299171.0) {
        j = j + std::floor(n / 4800.0) - std::floor(n / 1200.0) + 38.0;
    }
    return j;
}

namespace {

// Out-of-range values saturate and NaN gives 0, instead of an undefined cast.
template <typename Int>
Int RoundTo(double x) {
    // NaN fails every comparison below, so it has to be caught before them.
    if (std::isnan(x)) return 0;
    const double r = RoundHalfEven(x);
    if (r <= std::numeric_limits<Int>::min()) return std::numeric_limits<Int>::min();
    if (r >= std::numeric_limits<Int>::max()) return std::numeric_limits<Int>::max();
    return static_cast<Int>(r);
}

}  // namespace

std::int32_t RoundToInt32(double x) { return RoundTo<std::int32_t>(x); }
std::int16_t RoundToInt16(double x) { return RoundTo<std::int16_t>(x); }

double TimeArgument(std::int32_t dayNumber, double universalTime) {
    // The day number counts from noon of its date, so 0.5 is taken off for a universal time
    // counted from midnight: day 2415020 at 12 UT gives T = 0.
    return ((dayNumber - 2415020) + universalTime / 24.0 - 0.5) / 36525.0;
}

double AddAyanamsa(double x, double ayanamsa) { return NormalizeDegrees(x + ayanamsa); }
double SubtractAyanamsa(double x, double ayanamsa) { return NormalizeDegrees(x - ayanamsa); }

UniversalTimeResult ClockToUniversalTime(const ClockTime& clock) {
    UniversalTimeResult r;
    double hour = clock.hour;
    // Example: 3:30 PM in zone 5, west, with daylight gives hour 15 and zone 4, so the universal
    // time is 19.5.
    if (clock.pm && hour != 12.0) hour = hour + 12.0;
    if (clock.am && hour == 12.0) hour = 0.0;
    r.localTime = hour + clock.minute / 60.0;
    r.zone = clock.zone;
    if (clock.daylight) {
        r.zone = clock.longitude >= 0.0 ? r.zone - 1.0f : r.zone + 1.0f;
    }
    if (clock.longitude >= 0.0) {
        r.universalTime = r.localTime + r.zone;
    } else {
        r.universalTime = r.localTime - r.zone;
    }
    return r;
}

}  // namespace orvik
