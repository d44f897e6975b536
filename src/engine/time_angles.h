#pragma once
// Time scales and angle arithmetic shared by every engine routine.
//
// All angles are double-precision degrees unless a name says radians. pi is
// the literal 3.1415926535898 throughout; the orbital formulas were fitted
// with it, so it is not replaced by a more exact value.
#include <cmath>
#include <cstdint>

namespace orvik {

inline constexpr double kPi = 3.1415926535898;
inline constexpr double kTwoPi = 6.2831853071796;

// Reduce an angle or an hour count into [0, period). The lvalue forms update
// their argument in place and also return it (stored cusps are normalised
// through the reference); the rvalue forms just return the reduced value.
// The result is always strictly below the period: a tiny negative value whose
// sum with the period rounds up to the period itself comes back as 0.
namespace detail {
// Step a period at a time; the values handed in are within a few periods of
// the range. Far-off values are first brought close with an exact fmod so the
// loop cannot run for ages.
inline double Reduce(double x, double period) {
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
}  // namespace detail

// These small steps run many times for every chart, so they are defined here
// where every caller can inline them.
inline double NormalizeDegrees(double& x) { return x = detail::Reduce(x, 360.0); }
inline double NormalizeDegrees(double&& x) { return detail::Reduce(x, 360.0); }
inline double NormalizeRadians(double& x) { return x = detail::Reduce(x, kTwoPi); }
inline double NormalizeRadians(double&& x) { return detail::Reduce(x, kTwoPi); }
inline double NormalizeHours(double& x) { return x = detail::Reduce(x, 24.0); }
inline double NormalizeHours(double&& x) { return detail::Reduce(x, 24.0); }

// x minus x truncated toward zero: negative for negative x (-1.25 -> -0.25).
inline double FracPart(double x) { return x - std::trunc(x); }

inline double DegToRad(double degrees) { return degrees * kPi / 180.0; }
inline double RadToDeg(double radians) { return radians * 180.0 / kPi; }
inline double HoursToDeg(double hours) { return hours * 15.0; }
inline double DegToHours(double degrees) { return degrees * 24.0 / 360.0; }

// Direction of (x, y) in radians, 0 <= a < 2 pi. A direction with y = 0
// yields 0 whatever the sign of x.
double FullCircleAtan(double x, double y);

// atan(s / sqrt(1 - s*s + 0.00001)). Where the root would be negative
// (s*s > 1.00001, only reached near the poles) the limit +-pi/2 is returned.
double ArcSinApprox(double s);
// atan(sqrt(1 - c*c) / (c + 0.00001)), in -pi/2..pi/2; callers add pi to a
// negative result. Where c*c > 1 the root is taken as 0.
inline double ArcCosApprox(double c) {
    const double radicand = 1.0 - c * c;
    const double root = radicand < 0.0 ? 0.0 : std::sqrt(radicand);
    return std::atan(root / (c + 0.00001));
}

// Julian day number of a civil date (Julian calendar up to 4 October 1582,
// Gregorian from 15 October 1582 on). Returns a whole number held in a double.
// Requests refuse dates before the Gregorian calendar began (kFirstGregorian).
double DayNumber(int day, int month, int year);

// RoundHalfEven (engine/values.h), as the chart does when it turns a number
// into a 16- or 32-bit integer. Values beyond the type saturate; NaN gives 0.
std::int32_t RoundToInt32(double x);
std::int16_t RoundToInt16(double x);

// T: Julian centuries from 1899-12-31 12:00 UT.
double TimeArgument(std::int32_t dayNumber, double universalTime);

// Sidereal <-> tropical conversion with a given ayanamsa, both normalised.
double AddAyanamsa(double x, double ayanamsa);
double SubtractAyanamsa(double x, double ayanamsa);

// A clock reading as the chart request gives it.
struct ClockTime {
    double hour = 0.0;    // as typed, 1..12
    double minute = 0.0;  // 0..59
    bool pm = false;
    bool am = false;
    bool daylight = false;
    float zone = 0.0f;       // hours from Greenwich, from the place
    double longitude = 0.0;  // degrees, west positive
};

struct UniversalTimeResult {
    double localTime = 0.0;      // hours, after the AM/PM rules
    float zone = 0.0f;           // zone used, after the daylight step
    double universalTime = 0.0;  // hours, not reduced to 0..24
};

// Clock time to universal time: the AM/PM rules (12 PM stays 12, 12 AM is 0),
// the daylight step (the zone moves one hour toward Greenwich time: minus one
// for west places, plus one for east ones) and the zone, added for west places
// and subtracted for east ones. The caller's zone is left as it was.
UniversalTimeResult ClockToUniversalTime(const ClockTime& clock);

}  // namespace orvik
