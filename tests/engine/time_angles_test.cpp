/*
 * Pins down the shared time and angle helpers: day numbers of civil dates, the century argument
 * built from them, rounding, reduction into angle and hour ranges, unit conversions, approximate
 * inverse trigonometry, and the conversion of a clock reading to universal time. Most tests are
 * tables of inputs and expected outputs, compared exactly where the helpers give exact results.
 */
#include "engine/time_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvik {
namespace {

// Day numbers run on without a gap across October 1582: 4 October is followed directly by 15
// October. 1900 has no 29 February, while 2000 has one.
TEST(DayNumberTest, CivilDatesAcrossTheCalendarReform) {
    struct Case {
        int day, month, year;
        double expected;
    };
    const Case cases[] = {
        {1, 1, 2000, 2451545},   {31, 12, 1899, 2415020}, {1, 1, 1900, 2415021},
        {4, 10, 1582, 2299160},   // the last day of the Julian calendar
        {15, 10, 1582, 2299161},  // the first of the Gregorian
        {16, 10, 1582, 2299162}, {29, 2, 2000, 2451604},  {1, 3, 2000, 2451605},
        {28, 2, 1900, 2415079},  {1, 3, 1900, 2415080},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayNumber(c.day, c.month, c.year), c.expected) << c.day << "." << c.month << "." << c.year;
    }
}

TEST(TimeArgumentTest, CountsCenturiesFromTheLastNoonOf1899) {
    // The expectations fit T = (dayNumber - 2415020 + (ut - 12) / 24) / 36525. For day 2451545 at
    // 0h this gives (36525 - 0.5) / 36525.
    EXPECT_DOUBLE_EQ(TimeArgument(2451545, 0.0), (36525 - 0.5) / 36525);
    EXPECT_NEAR(TimeArgument(2451545, 0.0), 0.99998631074606, 1e-14);
    EXPECT_DOUBLE_EQ(TimeArgument(2415020, 12.0), 0.0);
    // A negative universal time moves T back across the day boundary.
    EXPECT_NEAR(TimeArgument(2451545, -0.5), TimeArgument(2451544, 23.5), 1e-15);
}

// Ties go to the even neighbour. Values out of range saturate at the limits of the type, and NaN
// gives 0.
TEST(RoundingTest, HalfToEven) {
    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(3.5), 4);
    EXPECT_EQ(RoundToInt32(-2.5), -2);
    EXPECT_EQ(RoundToInt16(2451545.0 - 2451540.0), 5);
    EXPECT_EQ(RoundToInt16(11.5), 12);
    EXPECT_EQ(RoundToInt16(1e6), 32767);
    EXPECT_EQ(RoundToInt32(-1e12), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(RoundToInt32(std::nan("")), 0);
}

// Degrees reduce modulo 360 and hours modulo 24 into [0, period). So -0.5 gives 359.5 and 23.5,
// and 24 stays a valid angle but becomes 0 as an hour value.
TEST(NormalizeTest, ReducesIntoTheHalfOpenRange) {
    struct Case {
        double in, degrees, hours;
    };
    const Case cases[] = {
        {360.0, 0.0, 0.0},
        {-0.5, 359.5, 23.5},
        {725.0, 5.0, 5.0},
        {0.0, 0.0, 0.0},
        {24.0, 24.0, 0.0},
        // The sum -1e-15 + period rounds up to the period; the result must stay below it.
        {-1e-15, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        // double(c.in) passes a temporary, because the helpers also take an lvalue and write the
        // result back into it.
        EXPECT_EQ(NormalizeDegrees(double(c.in)), c.degrees) << c.in;
        EXPECT_EQ(NormalizeHours(double(c.in)), c.hours) << c.in;
    }
    // NormalizeRadians follows the same rule with the period kTwoPi.
    EXPECT_EQ(NormalizeRadians(-1e-16), 0.0);
    EXPECT_LT(NormalizeRadians(-1e-15), kTwoPi);
    EXPECT_DOUBLE_EQ(NormalizeRadians(kTwoPi + 1.0), 1.0);
}

// The lvalue form writes the reduced value back and also returns it: -30 becomes 330, and 49 hours
// becomes 1.
TEST(NormalizeTest, UpdatesAnLvalueInPlaceAndReturnsIt) {
    double x = -30.0;
    const double r = NormalizeDegrees(x);
    EXPECT_DOUBLE_EQ(x, 330.0);
    EXPECT_DOUBLE_EQ(r, 330.0);
    double h = 49.0;
    NormalizeHours(h);
    EXPECT_DOUBLE_EQ(h, 1.0);
}

// Very large magnitudes must still land in range; 1e12 + 30 must agree with std::fmod to within
// 1e-9.
TEST(NormalizeTest, FarOffValuesStillComeBackQuickly) {
    EXPECT_NEAR(NormalizeDegrees(1e12 + 30.0), std::fmod(1e12 + 30.0, 360.0), 1e-9);
    const double big = NormalizeDegrees(-3.6e9 - 10.0);
    EXPECT_GE(big, 0.0);
    EXPECT_LT(big, 360.0);
}

// The integer part is cut toward zero, so the fraction keeps the sign of the input.
TEST(FracPartTest, TruncatesTowardZero) {
    EXPECT_DOUBLE_EQ(FracPart(-1.25), -0.25);
    EXPECT_DOUBLE_EQ(FracPart(1.25), 0.25);
    EXPECT_DOUBLE_EQ(FracPart(3.0), 0.0);
}

// The conversions use pi as 3.1415926535898, so DegToRad(180) equals that literal and not
// full-precision pi.
TEST(UnitConversionTest, UsesThePiLiteral) {
    EXPECT_DOUBLE_EQ(DegToRad(180.0), 3.1415926535898);
    EXPECT_DOUBLE_EQ(RadToDeg(3.1415926535898), 180.0);
    EXPECT_DOUBLE_EQ(HoursToDeg(6.0), 90.0);
    EXPECT_DOUBLE_EQ(DegToHours(90.0), 6.0);
}

// The angle of (x, y) lies in [0, 2 pi), and with y = 0 it is 0 for either sign of x.
TEST(FullCircleAtanTest, Quadrants) {
    struct Case {
        double x, y, expected;
    };
    const Case cases[] = {
        {-1, 0, 0.0},          {1, 0, 0.0},     {0, 1, kPi / 2},      {0, -1, 3 * kPi / 2},
        {-1, -1, 5 * kPi / 4}, {1, 1, kPi / 4}, {-1, 1, 3 * kPi / 4}, {1, -1, 7 * kPi / 4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FullCircleAtan(c.x, c.y), c.expected, 1e-12) << c.x << "," << c.y;
    }
}

// At 1.0, ArcSinApprox equals atan(1 / sqrt(0.00001)), just short of pi / 2, so there is no
// division by zero. Outside [-1, 1] the sine form returns plus or minus pi / 2 and the cosine form
// a finite value.
TEST(InverseTrigTest, KeepTheirMarginAndStayFiniteOutsideTheRange) {
    EXPECT_NEAR(ArcSinApprox(0.5), std::asin(0.5), 1e-5);
    EXPECT_NEAR(ArcSinApprox(1.0), std::atan(1.0 / std::sqrt(0.00001)), 1e-15);
    EXPECT_NEAR(ArcCosApprox(0.5), std::acos(0.5), 1e-4);
    EXPECT_LT(ArcCosApprox(-0.5), 0.0);  // callers add pi
    // Beyond the range (polar latitudes) the limits come back instead of NaN.
    EXPECT_DOUBLE_EQ(ArcSinApprox(1.5), kPi / 2);
    EXPECT_DOUBLE_EQ(ArcSinApprox(-1.5), -kPi / 2);
    EXPECT_DOUBLE_EQ(ArcCosApprox(1.5), 0.0);
    EXPECT_FALSE(std::isnan(ArcCosApprox(-1.5)));
}

// 350 + 23 = 373 wraps to 13, and 10 - 23 = -13 wraps to 347.
TEST(AyanamsaShiftTest, BothDirectionsNormalise) {
    EXPECT_DOUBLE_EQ(AddAyanamsa(350.0, 23.0), 13.0);
    EXPECT_DOUBLE_EQ(SubtractAyanamsa(10.0, 23.0), 347.0);
}

// Daylight adds an hour to an eastern zone and takes one from a western zone. A negative longitude
// counts as east and subtracts the zone, while a positive one adds it. The result is not reduced,
// so -0.5 and 24 stand as they are.
TEST(ClockToUniversalTimeTest, AmPmDaylightAndZone) {
    struct Case {
        ClockTime clock;
        double localTime;
        float zone;
        double universalTime;
    };
    const Case cases[] = {
        // 12:30 AM, 12:30 PM, 11 PM at Greenwich.
        {{12, 30, false, true, false, 0.0f, 0.0}, 0.5, 0.0f, 0.5},
        {{12, 30, true, false, false, 0.0f, 0.0}, 12.5, 0.0f, 12.5},
        {{11, 0, true, false, false, 0.0f, 0.0}, 23.0, 0.0f, 23.0},
        // East place, zone 5.5, daylight: zone 6.5, 06:00 local is UT -0.5.
        {{6, 0, false, true, true, 5.5f, -77.2}, 6.0, 6.5f, -0.5},
        // West place, zone 5, daylight: zone 4, 20:00 local is UT 24.
        {{8, 0, true, false, true, 5.0f, 74.0}, 20.0, 4.0f, 24.0},
        // Without daylight: west adds the zone, east subtracts it.
        {{9, 15, false, true, false, 5.5f, -77.2}, 9.25, 5.5f, 3.75},
        {{9, 15, false, true, false, 5.0f, 74.0}, 9.25, 5.0f, 14.25},
    };
    for (const Case& c : cases) {
        const UniversalTimeResult r = ClockToUniversalTime(c.clock);
        EXPECT_DOUBLE_EQ(r.localTime, c.localTime);
        EXPECT_EQ(r.zone, c.zone);
        EXPECT_DOUBLE_EQ(r.universalTime, c.universalTime);
    }
}

// The zone is worked out in float, so 5.3f + 1.0f widened to double differs from 10.0 - 6.3. The
// caller's ClockTime is left unchanged between the two calls.
TEST(ClockToUniversalTimeTest, ZoneIsSinglePrecisionAndTheInputStaysPut) {
    ClockTime clock{10, 0, false, true, true, 5.3f, -80.0};
    const UniversalTimeResult first = ClockToUniversalTime(clock);
    const UniversalTimeResult second = ClockToUniversalTime(clock);
    EXPECT_EQ(clock.zone, 5.3f);
    EXPECT_EQ(first.universalTime, second.universalTime);
    EXPECT_EQ(first.zone, 6.3f);
    // 5.3f + 1 in single precision, widened: not the double 6.3.
    EXPECT_DOUBLE_EQ(first.universalTime, 10.0 - static_cast<double>(5.3f + 1.0f));
    EXPECT_NE(first.universalTime, 10.0 - 6.3);
}

}  // namespace
}  // namespace orvik
