#include "zodiac/panchanga.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvik {
namespace {

TEST(Panchanga, TithiFromElongation) {
    struct Case {
        double sun, moon;
        int lunarDay;
        const char* name;
    };
    const Case cases[] = {
        {100.0, 100.5, 1, "Pratipada"}, {100.0, 111.99, 1, "Pratipada"},
        {100.0, 112.0, 2, "Dwitiya"},   {10.0, 177.9, 14, "Chaturdashi"},
        {10.0, 178.0, 15, "Poornima"},                                  // elongation 168: full moon
        {0.0, 173.0, 15, "Poornima"},   {0.0, 180.0, 16, "Pratipada"},  // the waning half reuses the names
        {0.0, 186.0, 16, "Pratipada"},  {0.0, 347.9, 29, "Chaturdashi"},
        {0.0, 348.0, 30, "Amavasya"},   // new moon
        {10.0, 5.0, 30, "Amavasya"},    // -5 normalised to 355
        {0.5, 352.5, 30, "Amavasya"},   // Sun just past 0 Aries
        {350.0, 2.0, 2, "Dwitiya"},     // Moon past 0 Aries, Sun not yet
        {0.0, -1e-20, 1, "Pratipada"},  // 360 - 1e-20 is 360, which normalises to 0
    };
    const NameTables t = MakeNameTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sun << " " << c.moon);
        const TithiYoga r = TithiAndYoga(t, c.sun, c.moon);
        EXPECT_EQ(r.lunarDay, c.lunarDay);
        EXPECT_EQ(r.tithiName, c.name);
        EXPECT_EQ(t.tithiNames[r.tithi], c.name);
    }
}

TEST(Panchanga, YogaFromUnreducedSum) {
    struct Case {
        double sun, moon;
        int yoga;
        const char* name;
    };
    const Case cases[] = {
        {0.0, 0.0, 1, "Viskumbha"},        {10.0, 10.0, 2, "Priti"},
        {100.0, 300.0, 4, "Saubhagya"},                                     // 400 * 3 / 40 = 30: 31 - 27
        {180.0, 179.99, 27, "Vaidhriti"},  {180.0, 180.0, 1, "Viskumbha"},  // sum 360: 28 - 27
        {359.99, 359.99, 27, "Vaidhriti"},
    };
    const NameTables t = MakeNameTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sun << " " << c.moon);
        const TithiYoga r = TithiAndYoga(t, c.sun, c.moon);
        EXPECT_EQ(r.yoga, c.yoga);
        EXPECT_EQ(r.yogaName, c.name);
    }
}

TEST(Panchanga, NamesInHindi) {
    const TithiYoga r = TithiAndYoga(MakeNameTables("hindi"), 100.0, 300.0);
    EXPECT_EQ(r.tithiName, "iWitayaa");  // elongation 200: lunar day 17, Dwitiya of the waning half
    EXPECT_EQ(r.yogaName, "saaOBaagya");
}

// The same moment in the tropical frame adds the ayanamsa to both bodies:
// the elongation is unchanged, the sum is not.
TEST(Panchanga, TropicalFrameKeepsTithiButMayMoveYoga) {
    const NameTables t = MakeNameTables();
    const double ayanamsa = 23.85;
    const TithiYoga sidereal = TithiAndYoga(t, 100.0, 300.0);
    const TithiYoga tropical = TithiAndYoga(t, 100.0 + ayanamsa, 300.0 + ayanamsa);
    EXPECT_EQ(tropical.tithiName, sidereal.tithiName);
    EXPECT_NE(tropical.yogaName, sidereal.yogaName);
}

TEST(Panchanga, OutOfRangeInputsStayInTheTables) {
    const NameTables t = MakeNameTables();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double cases[][2] = {{-10.0, -20.0}, {700.0, 730.0}, {1e300, 1e300}, {nan, 0.0}, {0.0, nan}};
    for (const auto& c : cases) {
        const TithiYoga r = TithiAndYoga(t, c[0], c[1]);
        EXPECT_GE(r.tithi, 1);
        EXPECT_LE(r.tithi, 16);
        EXPECT_GE(r.yoga, 1);
        EXPECT_LE(r.yoga, 27);
        EXPECT_FALSE(r.tithiName.empty());
        EXPECT_FALSE(r.yogaName.empty());
    }
    // A sum below zero goes round the yoga cycle rather than off it.
    EXPECT_EQ(YogaIndexOf(-10.0, -20.0), 25);  // Int(-2.25) + 1 = -2, one cycle on: 25
}

TEST(Panchanga, WeekdayOfCivilDate) {
    struct Case {
        int day, month, year, weekday;
    };
    const Case cases[] = {
        {1, 1, 2000, 7},    // Saturday
        {31, 12, 1999, 6},  // Friday
        {29, 2, 2000, 3},   // leap day, Tuesday
        {1, 3, 1900, 5},    // 1900 is not a leap year: Thursday
        {1, 1, 1970, 5},
        {4, 7, 1776, 5},
        {15, 10, 1582, 6},
        {14, 2, 2024, 4},
        // Days and months past their range roll over.
        {32, 1, 2000, 3},  // 1 February 2000
        {0, 3, 2000, 3},   // 29 February 2000
        {1, 13, 1999, 7},  // 1 January 2000
        {31, 0, 2000, 6},  // 31 December 1999
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeekdayOf(c.day, c.month, c.year), c.weekday) << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(MakeNameTables().weekdayNames[WeekdayOf(1, 1, 2000)], "Saturday");
}

}  // namespace
}  // namespace orvik
