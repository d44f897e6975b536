#include "engine/time_angles.h"

#include <cmath>
#include <limits>

#include "engine/values.h"

namespace orvik {

namespace {

// Step a period at a time; the values handed in are within a few periods of
// the range. Far-off values are first brought close with an exact fmod so the
// loop cannot run for ages.
double Reduce(double x, double period) {
    if (!(std::fabs(x) < 64.0 * period)) {
        x = std::fmod(x, period);
    }
    while (x >= period) x = x - period;
    while (x < 0) x = x + period;
    // -1e-15 + 360 rounds to 360: the true value lies within rounding of the
    // period, which is the same direction as 0.
    if (x >= period) x = 0.0;
    return x;
}

}  // namespace

double NormalizeDegrees(double& x) { return x = Reduce(x, 360.0); }
double NormalizeDegrees(double&& x) { return Reduce(x, 360.0); }
double NormalizeRadians(double& x) { return x = Reduce(x, kTwoPi); }
double NormalizeRadians(double&& x) { return Reduce(x, kTwoPi); }
double NormalizeHours(double& x) { return x = Reduce(x, 24.0); }
double NormalizeHours(double&& x) { return Reduce(x, 24.0); }

double FracPart(double x) { return x - std::trunc(x); }

double DegToRad(double degrees) { return degrees * kPi / 180.0; }
double RadToDeg(double radians) { return radians * 180.0 / kPi; }
double HoursToDeg(double hours) { return hours * 15.0; }
double DegToHours(double degrees) { return degrees * 24.0 / 360.0; }

double FullCircleAtan(double x, double y) {
    double a;
    if (x != 0.0) {
        a = (y != 0.0) ? std::atan(y / x) : 0.0;
    } else {
        a = (y >= 0.0) ? kPi / 2.0 : -kPi / 2.0;
    }
    if (a < 0.0) a = a + kPi;
    if (y < 0.0) a = a + kPi;
    return a;
}

double ArcSinApprox(double s) {
    const double radicand = 1.0 - s * s + 0.00001;
    if (radicand < 0.0) return s < 0.0 ? -kPi / 2.0 : kPi / 2.0;
    return std::atan(s / std::sqrt(radicand));
}

double ArcCosApprox(double c) {
    const double radicand = 1.0 - c * c;
    const double root = radicand < 0.0 ? 0.0 : std::sqrt(radicand);
    return std::atan(root / (c + 0.00001));
}

double DayNumber(int day, int month, int year) {
    const double n = 12.0 * year + month + 57597.0;
    const double x = std::floor((2.0 * (n - 12.0 * std::floor(n / 12.0)) + 7.0 + 365.0 * n) / 12.0);
    double j = x + day + std::floor(n / 48.0) - 32083.0;
    if (j > 2299171.0) {
        j = j + std::floor(n / 4800.0) - std::floor(n / 1200.0) + 38.0;
    }
    return j;
}

namespace {

// Out-of-range values saturate and NaN gives 0, instead of an undefined cast.
template <typename Int>
Int RoundTo(double x) {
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
    return ((dayNumber - 2415020) + universalTime / 24.0 - 0.5) / 36525.0;
}

double AddAyanamsa(double x, double ayanamsa) { return NormalizeDegrees(x + ayanamsa); }
double SubtractAyanamsa(double x, double ayanamsa) { return NormalizeDegrees(x - ayanamsa); }

UniversalTimeResult ClockToUniversalTime(const ClockTime& clock) {
    UniversalTimeResult r;
    double hour = clock.hour;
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
