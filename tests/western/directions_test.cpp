/*
 * Tests for planetary directions, which set natal points against the points of a chart computed
 * for a given clock reading. computeChartForNow takes the request's place, zone, daylight flag and
 * method together with a ClockReading, and returns a ChartForNow holding an ok flag, a message and
 * the chart. Both charts pass through AspectPointLongitudes and then DirectionCells, which fills a
 * grid of natal rows and current columns on and above the diagonal. The tests also pin the
 * daylight shift, the tropical Western positions, refusal of invalid requests and the headers.
 */
#include "western/directions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "chart/compute.h"
#include "engine/time_angles.h"

namespace orvik {
namespace {

// Hyderabad (east, zone +5:30) or New York (west, zone +5:00), KP birth chart
// of 1 March 2024, 9:05 PM.
ChartRequest Request(bool east, Method method, bool daylight = false) {
    // The two places differ in hemisphere and zone. The zone stays a positive number for the
    // western place, with "W" giving the side. Exactly one method flag is set, chosen by method.
    return ChartRequest{.name = "Ravi",
                        .lastName = "",
                        .day = "1",
                        .month = "3",
                        .year = "2024",
                        .hour = "9",
                        .minute = "5",
                        .am = false,
                        .pm = true,
                        .daylight = daylight,
                        .place = "",
                        .state = "",
                        .country = "",
                        .longDeg = east ? "78" : "73",
                        .longMin = east ? "29" : "58",
                        .ew = east ? "E" : "W",
                        .latDeg = east ? "17" : "40",
                        .latMin = east ? "23" : "45",
                        .ns = "N",
                        .gmtOffset = "",
                        .zone = east ? 5.5f : 5.0f,
                        .optVedic = method == Method::Vedic,
                        .optKP = method == Method::KP,
                        .optWestern = method == Method::Western,
                        .optRamana = method == Method::Ramana};
}

// This is the request's own birth minute on a 24-hour clock, so a chart for "now" computed with it
// lands on the natal moment.
constexpr ClockReading kRequestMinute{2024, 3, 1, 21, 5};

// Both charts are computed for the same minute, so every natal point meets its own current
// position: separation 0, a conjunction on each of the 14 diagonal cells. The loops cover both
// methods, both sides of Greenwich, and daylight on and off.
TEST(Directions, BirthChartOfThisMinuteMeetsItselfOnTheDiagonal) {
    for (const Method method : {Method::KP, Method::Western}) {
        for (const bool east : {true, false}) {
            for (const bool daylight : {false, true}) {
                const ChartRequest request = Request(east, method, daylight);
                CurrentChart natal;
                const NameTables names = MakeNameTables();
                ASSERT_TRUE(ComputeChart(request, names, natal).ok);
                const ChartForNow today = computeChartForNow(request, kRequestMinute);
                ASSERT_TRUE(today.ok) << today.message;

                const auto cells =
                    DirectionCells(AspectPointLongitudes(natal), AspectPointLongitudes(today.chart));
                int diagonal = 0;
                for (const AspectCell& c : cells) {
                    if (c.row != c.col) continue;
                    ++diagonal;
                    EXPECT_EQ(c.text, "0\nConjun") << "point " << c.row;
                }
                EXPECT_EQ(diagonal, 14);
            }
        }
    }
}

// Unlike the natal grid, row r and column c index points r and c directly, and the diagonal itself
// is filled: 14*15/2 = 105 cells. The points at 7*i are all distinct. Natal Sun 100 against
// today's Moon 221 gives 121, a trine.
TEST(Directions, FilledOnAndAboveTheDiagonalNatalRowsTodaysColumns) {
    AspectPoints natal{}, today{};
    for (int i = 1; i <= kAspectPoints; ++i) {
        natal[static_cast<std::size_t>(i)] = 7.0 * i;
        today[static_cast<std::size_t>(i)] = 7.0 * i;
    }
    natal[3] = 100.0;  // natal Sun
    today[4] = 221.0;  // today's Moon
    const auto cells = DirectionCells(natal, today);
    EXPECT_EQ(cells.size(), 105u);

    std::set<std::pair<int, int>> filled;
    for (const AspectCell& c : cells) filled.insert({c.row, c.col});
    int rowOne = 0, rowKetu = 0;
    for (const auto& [r, c] : filled) {
        EXPECT_LE(r, c);
        rowOne += r == 1;
        rowKetu += r == 14;
    }
    EXPECT_EQ(rowOne, 14);
    EXPECT_EQ(rowKetu, 1);
    EXPECT_TRUE(filled.count({14, 14}));
    EXPECT_TRUE(filled.count({13, 14}));   // natal Rahu with today's Ketu
    EXPECT_FALSE(filled.count({14, 13}));  // natal Ketu with today's Rahu: not shown

    const auto sunMoon = std::find_if(cells.begin(), cells.end(),
                                      [](const AspectCell& c) { return c.row == 3 && c.col == 4; });
    ASSERT_NE(sunMoon, cells.end());
    EXPECT_EQ(sunMoon->text, "121\nTrine");  // natal Sun with today's Moon
}

// Daylight moves UT back one hour on both sides: the zone becomes 5.5 + 1 = 6.5 in the east and
// 5.0 - 1 = 4.0 in the west. Repeating the call three times and then checking the request's zone
// shows the shift does not build up across calls.
TEST(Directions, DaylightMovesTodaysHourByExactlyOneHourEveryTime) {
    for (const bool east : {true, false}) {
        const ChartRequest plain = Request(east, Method::KP, false);
        const ChartRequest daylight = Request(east, Method::KP, true);
        const ChartForNow base = computeChartForNow(plain, kRequestMinute);
        ASSERT_TRUE(base.ok);
        for (int round = 0; round < 3; ++round) {
            const ChartForNow shifted = computeChartForNow(daylight, kRequestMinute);
            ASSERT_TRUE(shifted.ok);
            EXPECT_DOUBLE_EQ(shifted.chart.universalTime, base.chart.universalTime - 1.0) << east;
            EXPECT_FLOAT_EQ(shifted.chart.zone, east ? 6.5f : 4.0f);
        }
        EXPECT_EQ(daylight.zone, east ? 5.5f : 5.0f);
    }
    // The moment: 21:05 local at Hyderabad is 15:35 UT.
    const ChartForNow h = computeChartForNow(Request(true, Method::KP), kRequestMinute);
    // 21 + 5/60 - 5.5 = 15.5833 hours.
    EXPECT_DOUBLE_EQ(h.chart.universalTime, 21.0 + 5.0 / 60.0 - 5.5);
    EXPECT_EQ(h.chart.day, 1);
    EXPECT_EQ(h.chart.month, 3);
    EXPECT_EQ(h.chart.year, 2024);
}

// The Western chart reports the same ayanamsa value as the Vedic one, but its cusps and
// Sun-to-Ketu longitudes are the Vedic ones plus that ayanamsa, normalized into 0..360. lon[0] is
// 0 in the Western chart.
TEST(Directions, WesternTodayIsTropicalInHousesAndBodies) {
    const ChartForNow western = computeChartForNow(Request(true, Method::Western), kRequestMinute);
    const ChartForNow vedic = computeChartForNow(Request(true, Method::Vedic), kRequestMinute);
    ASSERT_TRUE(western.ok && vedic.ok);
    const double ayanamsa = vedic.chart.ayanamsa;
    EXPECT_DOUBLE_EQ(western.chart.ayanamsa, ayanamsa);
    EXPECT_EQ(western.chart.lon[0], 0.0);
    for (const int i : {1, 10})
        EXPECT_NEAR(western.chart.cusp[i], NormalizeDegrees(vedic.chart.cusp[i] + ayanamsa), 1e-9) << i;
    // Sun to Ketu do not depend on lon[0]; the outer planets do.
    for (std::size_t i = 1; i <= 9; ++i)
        EXPECT_NEAR(western.chart.lon[i], NormalizeDegrees(vedic.chart.lon[i] + ayanamsa), 1e-9) << i;
}

// An empty name makes the current chart fail with kEnterNameMessage.
TEST(Directions, RefusesWhatTheChartComputationRefuses) {
    ChartRequest r = Request(true, Method::KP);
    r.name.clear();
    const ChartForNow today = computeChartForNow(r, kRequestMinute);
    EXPECT_FALSE(today.ok);
    EXPECT_EQ(today.message, kEnterNameMessage);
}

// Both axes have 15 entries: an empty corner plus the 14 points, indexed directly. Row 2 reads
// "Mc" while column 2 reads "MC". Only planet headers use the language font.
TEST(Directions, HeadersAndTexts) {
    const AspectGridHeaders h = DirectionHeaders(MakeNameTables());
    ASSERT_EQ(h.columns.size(), 15u);
    ASSERT_EQ(h.rows.size(), 15u);
    EXPECT_EQ(h.columns[1].text, "Asc");
    EXPECT_EQ(h.columns[2].text, "MC");
    EXPECT_EQ(h.rows[2].text, "Mc");
    EXPECT_EQ(h.columns[13].text, "Rahu");
    EXPECT_EQ(h.rows[14].text, "Ketu");
    EXPECT_FALSE(h.columns[2].languageFont);
    EXPECT_TRUE(h.columns[3].languageFont);
    EXPECT_EQ(DirectionsTitle("Ravi"), "Planetary Directions : Ravi's Chart");
}

}  // namespace
}  // namespace orvik
