#include "kp/ruling_now.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/chart_fixture.h"
#include "chart/chart_tables.h"
#include "chart/compute.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// Hyderabad, zone +5:30, a KP birth chart of 15 August 1975.
ChartRequest Hyderabad() { return testing::SampleRequest(); }

// The same moment entered the way the main window takes it: a birth chart
// with the date in its boxes and the hour on the 12-hour clock.
ChartRequest EnteredAt(ChartRequest r, const ClockReading& m) {
    r.day = std::to_string(m.day);
    r.month = std::to_string(m.month);
    r.year = std::to_string(m.year);
    r.pm = m.hour >= 12;
    r.am = !r.pm;
    r.hour = std::to_string(m.hour % 12 == 0 ? 12 : m.hour % 12);
    r.minute = std::to_string(m.minute);
    r.optBirth = true;
    r.optHorary = r.optKPhorary = false;
    r.kpNumber = 0;
    return r;
}

// The ruling planets of a moment are those of the chart of that moment,
// cast independently from the request's own boxes; the day lord follows the
// civil date at the place; a KP horary request's number plays no part, its
// ascendant is the clock's.
TEST(RulingPlanetsAt, EqualTheRulingPlanetsOfTheChartCastForThatMoment) {
    ChartRequest daylight = Hyderabad();
    daylight.daylight = true;
    ChartRequest horary = Hyderabad();
    horary.optBirth = false;
    horary.optKPhorary = true;
    horary.kpNumber = 23;
    ChartRequest newYork = Hyderabad();
    newYork.place = "New York";
    newYork.longDeg = "73";
    newYork.longMin = "58";
    newYork.ew = "W";
    newYork.latDeg = "40";
    newYork.latMin = "45";
    newYork.gmtOffset = "+5:00";
    newYork.zone = 5.0f;
    newYork.optKP = false;
    newYork.optWestern = true;
    ChartRequest vedic = Hyderabad();
    vedic.optKP = false;
    vedic.optVedic = true;

    const struct {
        const char* what;
        ChartRequest request;
        ClockReading moment;
        const char* language;
        int weekday;  // of the moment's civil date
    } cases[] = {
        {"KP, evening", Hyderabad(), {2024, 3, 7, 21, 5}, kEnglish, 5},
        {"just after midnight", Hyderabad(), {2024, 3, 8, 0, 10}, kEnglish, 6},
        {"noon, Hindi", Hyderabad(), {2023, 12, 31, 12, 0}, kHindi, 1},
        {"daylight moves the zone", daylight, {2024, 6, 1, 6, 40}, kEnglish, 7},
        {"KP horary request", horary, {2024, 6, 1, 6, 40}, kEnglish, 7},
        {"Western, west of Greenwich", newYork, {2025, 1, 14, 23, 59}, kEnglish, 3},
        {"Vedic", vedic, {1999, 8, 11, 11, 3}, kEnglish, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NameTables names = MakeNameTables(c.language);
        const RulingPlanetsOfMoment now = RulingPlanetsAt(names, c.request, c.moment);
        ASSERT_TRUE(now.ok) << now.message;

        CurrentChart chart;
        ASSERT_TRUE(ComputeChart(EnteredAt(c.request, c.moment), names, chart).ok);
        EXPECT_EQ(now.chart.cusp[1], chart.cusp[1]);
        EXPECT_EQ(now.chart.lon, chart.lon);
        EXPECT_EQ(now.chart.chartType, ChartType::Birth);
        EXPECT_EQ(now.chart.weekday, c.weekday);
        const auto rows = ComputeRulingPlanets(names, chart, BuildChartTableRows(names, chart).planets);
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(now.rows[r].label, rows[r].label) << r;
            EXPECT_EQ(now.rows[r].planet, rows[r].planet) << r;
            EXPECT_EQ(now.rows[r].mainText, rows[r].mainText) << r;
            EXPECT_EQ(now.rows[r].nodeText, rows[r].nodeText) << r;
            EXPECT_EQ(now.rows[r].mainColour, rows[r].mainColour) << r;
            EXPECT_EQ(now.rows[r].nodeColour, rows[r].nodeColour) << r;
        }
        EXPECT_EQ(now.rows[4].planet, names.planetNames[c.weekday]);
    }
}

TEST(RulingPlanetsAt, TheMomentMovesTheAscendantAndLeavesTheRequestAlone) {
    NameTables names = MakeNameTables(kEnglish);
    const ChartRequest request = Hyderabad();
    const RulingPlanetsOfMoment early = RulingPlanetsAt(names, request, {2024, 3, 7, 6, 0});
    const RulingPlanetsOfMoment late = RulingPlanetsAt(names, request, {2024, 3, 7, 18, 0});
    ASSERT_TRUE(early.ok && late.ok);
    // Twelve hours turn the ascendant by about half the zodiac.
    const double turned = std::fmod(late.chart.cusp[1] - early.chart.cusp[1] + 360.0, 360.0);
    EXPECT_GT(turned, 120.0);
    EXPECT_LT(turned, 240.0);

    ChartRequest unnamed = request;
    unnamed.name.clear();
    const RulingPlanetsOfMoment refused = RulingPlanetsAt(names, unnamed, {2024, 3, 7, 6, 0});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, kEnterNameMessage);
}

}  // namespace
}  // namespace orvik
