#pragma once
// Time scales and angle arithmetic shared by every engine routine.
//
// All angles are double-precision degrees unless a name says radians. pi is
// the literal 3.1415926535898 throughout; the orbital formulas were fitted
// with it, so it is not replaced by a more exact value.
#include <cstdint>

namespace orvik {

inline constexpr double kPi = 3.1415926535898;
inline constexpr double kTwoPi = 6.2831853071796;

// Reduce an angle or an hour count into [0, period). The lvalue forms update
// their argument in place and also return it (stored cusps are normalised
// through the reference); the rvalue forms just return the reduced value.
// The result is always strictly below the period: a tiny negative value whose
// sum with the period rounds up to the period itself comes back as 0.
double NormalizeDegrees(double& x);
double NormalizeDegrees(double&& x);
double NormalizeRadians(double& x);
double NormalizeRadians(double&& x);
double NormalizeHours(double& x);
double NormalizeHours(double&& x);

// x minus x truncated toward zero: negative for negative x (-1.25 -> -0.25).
double FracPart(double x);

double DegToRad(double degrees);
double RadToDeg(double radians);
double HoursToDeg(double hours);
double DegToHours(double degrees);

// Direction of (x, y) in radians, 0 <= a < 2 pi. A direction with y = 0
// yields 0 whatever the sign of x.
double FullCircleAtan(double x, double y);

// atan(s / sqrt(1 - s*s + 0.00001)). Where the root would be negative
// (s*s > 1.00001, only reached near the poles) the limit +-pi/2 is returned.
double ArcSinApprox(double s);
// atan(sqrt(1 - c*c) / (c + 0.00001)), in -pi/2..pi/2; callers add pi to a
// negative result. Where c*c > 1 the root is taken as 0.
double ArcCosApprox(double c);

// Julian day number of a civil date (Julian calendar up to 4 October 1582,
// Gregorian from 15 October 1582). Returns a whole number held in a double.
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
