/*
 * Tests the ephemeris table. EphemerisCellText writes a longitude as degrees, the degree sign,
 * rounded minutes and an R when retrograde, and EphemerisCellLongitude parses that text back.
 * FillEphemeris takes a chart, a method and an inclusive date range; it refuses ranges that are
 * too long or reversed, and otherwise gives one row per day computed at 0h universal time while
 * the chart passed in stays as it was. EphemerisCellDetail builds a cell's popup from the row's
 * date and cell texts: the weekday caption, the tithi, the sign and the KP lords.
 */
#include "chart/ephemeris.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "chart/compute.h"
#include "chart_fixture.h"
#include "engine/time_angles.h"
#include "zodiac/kp_lords.h"

namespace orvik {
namespace {

// Joins degrees and the rest around the program's own degree sign, as the cells show it.
std::string Deg(const char* degrees, const char* rest) { return std::string(degrees) + kDegreeSign + rest; }

// Ramana is never selected here; any other method leaves all three flags false.
CurrentChart SampleChart(Method method = Method::KP) {
    ChartRequest r = testing::SampleRequest();
    r.optKP = method == Method::KP;
    r.optWestern = method == Method::Western;
    r.optVedic = method == Method::Vedic;
    CurrentChart chart;
    EXPECT_TRUE(ComputeChart(r, MakeNameTables(), chart).ok);
    return chart;
}

// The chart of 2 January 2003, 12 AM at Greenwich (0h UT) under `method`.
CurrentChart MidnightAtGreenwich(Method method) {
    ChartRequest greenwich = testing::SampleRequest();
    greenwich.day = "2";
    greenwich.month = "1";
    greenwich.year = "2003";
    greenwich.hour = "12";
    greenwich.minute = "0";
    greenwich.am = true;
    greenwich.zone = 0.0f;
    greenwich.longDeg = "0";
    greenwich.longMin = "0";
    greenwich.optKP = method == Method::KP;
    greenwich.optWestern = method == Method::Western;
    CurrentChart midnight;
    EXPECT_TRUE(ComputeChart(greenwich, MakeNameTables(), midnight).ok);
    return midnight;
}

// Minutes are rounded: 256.0183 has 1.098 minutes and shows 1; 17.5667 has 33.998 and shows 34;
// 359.995 has 59.7 and shows 60.
TEST(EphemerisCell, DegreesSignRoundedMinutesAndRetrogradeMark) {
    const struct {
        double lon;
        bool retro;
        std::string text;
    } cases[] = {
        {256.0183, false, Deg("256", "1")}, {17.5667, true, Deg("17", "34 R")},
        {0.9999, false, Deg("0", "60")},  // minutes are not carried into the degrees
        {359.995, false, Deg("359", "60")}, {0.0, false, Deg("0", "0")},
        {123.4, true, Deg("123", "24 R")},
    };
    for (const auto& c : cases) EXPECT_EQ(EphemerisCellText(c.lon, c.retro), c.text) << c.lon;
}

// Since 60 minutes is not carried when written, 0 degrees 60 minutes must parse as 1.0. Text that
// is not a cell gives no value. The round trip loses at most the half minute that rounding drops.
TEST(EphemerisCell, ReadsBackAsShown) {
    EXPECT_DOUBLE_EQ(*EphemerisCellLongitude(Deg("0", "60")), 1.0);
    EXPECT_DOUBLE_EQ(*EphemerisCellLongitude(Deg("17", "34 R")), 17.0 + 34.0 / 60.0);
    EXPECT_FALSE(EphemerisCellLongitude("01-Jan-2003").has_value());
    for (double lon = 0.0; lon < 360.0; lon += 0.37) {
        for (const bool retro : {false, true}) {
            const auto back = EphemerisCellLongitude(EphemerisCellText(lon, retro));
            ASSERT_TRUE(back.has_value());
            EXPECT_NEAR(*back, lon, 0.5 / 60.0 + 1e-12) << lon;
        }
    }
}

// Ranges are inclusive: 1 March to 1 April gives 32 rows. 1 February to 3 March 2004 also gives 32
// and is accepted, while 1 March to 2 April would give 33 and is refused, so the limit is 31 days
// past the start rather than a calendar month. A single day gives one row.
TEST(EphemerisRange, OneRowPerDayWithinOneMonth) {
    const CurrentChart chart = SampleChart();
    const struct {
        CivilDate start, end;
        std::size_t rows;
        const char* message;
    } cases[] = {
        {{2003, 3, 1}, {2003, 4, 1}, 32, nullptr},  // 31 days
        {{2003, 3, 1}, {2003, 4, 2}, 0, kOneMonthMessage},
        {{2003, 3, 1}, {2003, 3, 1}, 1, nullptr},
        {{2003, 3, 2}, {2003, 3, 1}, 0, kEndBeforeStartMessage},
        {{2004, 2, 1}, {2004, 3, 3}, 32, nullptr},  // through 29 February
        {{2003, 12, 20}, {2004, 1, 5}, 17, nullptr},
    };
    for (const auto& c : cases) {
        const EphemerisFill fill = FillEphemeris(chart, Method::KP, c.start, c.end);
        EXPECT_EQ(fill.ok, c.message == nullptr);
        EXPECT_EQ(fill.message, c.message ? c.message : "");
        // Refused ranges must produce no rows.
        ASSERT_EQ(fill.rows.size(), c.rows) << EphemerisDateText(c.start) << " " << EphemerisDateText(c.end);
        for (std::size_t i = 0; i < fill.rows.size(); ++i)
            EXPECT_EQ(fill.rows[i].date, AddDays(c.start, static_cast<std::int64_t>(i)));
    }
    EXPECT_EQ(EphemerisDateText({2004, 2, 29}), "29-Feb-2004");
    EXPECT_EQ(AddDays({2004, 2, 28}, 1), (CivilDate{2004, 2, 29}));
    EXPECT_EQ(AddDays({2003, 12, 31}, 1), (CivilDate{2004, 1, 1}));
    EXPECT_EQ(EphemerisDetailCaption({2003, 1, 1}), "Wednesday,01-Jan-2003");
}

TEST(EphemerisRows, PositionsAtMidnightUniversalTimeAndTheChartUntouched) {
    const CurrentChart chart = SampleChart();
    // The copy lets the fields that positions are computed from be checked after the fill.
    const CurrentChart before = chart;
    const EphemerisFill fill = FillEphemeris(chart, Method::KP, {2003, 1, 1}, {2003, 1, 3});
    ASSERT_TRUE(fill.ok);

    // The chart in hand is exactly as it was.
    EXPECT_EQ(chart.lon, before.lon);
    EXPECT_EQ(chart.retro, before.retro);
    EXPECT_EQ(chart.centuries, before.centuries);
    EXPECT_EQ(chart.sunX, before.sunX);
    EXPECT_EQ(chart.sunY, before.sunY);
    EXPECT_EQ(chart.jupiterPert, before.jupiterPert);
    EXPECT_EQ(chart.saturnPert, before.saturnPert);
    EXPECT_EQ(chart.secondSlot, before.secondSlot);
    EXPECT_EQ(chart.ayanamsa, before.ayanamsa);

    // The second row is the KP chart of 2 January 2003, 12 AM at Greenwich,
    // for every body that does not read the chart's lon[0].
    const CurrentChart midnight = MidnightAtGreenwich(Method::KP);
    ASSERT_EQ(midnight.universalTime, 0.0);
    const EphemerisRow& row = fill.rows[1];
    for (std::size_t i = 1; i <= 9; ++i) {
        EXPECT_EQ(row.lon[i], midnight.lon[i]) << i;
        EXPECT_EQ(row.retro[i], midnight.retro[i]) << i;
        EXPECT_EQ(row.cell[i], EphemerisCellText(midnight.lon[i], midnight.retro[i])) << i;
    }
}

TEST(EphemerisRows, WesternIsTropicalForTheRowsOwnDate) {
    // A chart of 1975 in hand and rows of 2003: each row is the Western
    // chart of its own moment, turned with that day's ayanamsa, whatever the
    // chart in hand or the day the range starts on.
    const CurrentChart chart = SampleChart(Method::Western);
    const auto western = FillEphemeris(chart, Method::Western, {2003, 1, 1}, {2003, 1, 5});
    // The seed chart is from 1900 and KP, yet the rows must match exactly, so neither the seed's
    // date nor its method reaches Western rows.
    const auto fromOtherSeed =
        FillEphemeris(EphemerisSeed(Method::KP, {1900, 1, 1}), Method::Western, {2003, 1, 1}, {2003, 1, 5});
    ASSERT_TRUE(western.ok && fromOtherSeed.ok);
    for (std::size_t r = 0; r < western.rows.size(); ++r)
        EXPECT_EQ(western.rows[r].lon, fromOtherSeed.rows[r].lon);

    const CurrentChart midnight = MidnightAtGreenwich(Method::Western);
    ASSERT_EQ(midnight.universalTime, 0.0);
    // All twelve bodies match here, because under Western lon[0] is 0 in both charts.
    for (std::size_t i = 1; i <= 12; ++i) {
        EXPECT_EQ(western.rows[1].lon[i], midnight.lon[i]) << i;
        EXPECT_EQ(western.rows[1].retro[i], midnight.retro[i]) << i;
    }
    EXPECT_EQ(EphemerisMethodCaption(Method::Western), "Western");
    for (const Method m : {Method::KP, Method::Vedic, Method::Ramana})
        EXPECT_EQ(EphemerisMethodCaption(m), "Nirayana");
}

// Only the date and cells 1..3 are filled; row.lon is left alone, so any detail must come from the
// cell text. Mars is marked retrograde.
EphemerisRow RowWith(double sun, double moon, double mars) {
    EphemerisRow row;
    row.date = {2003, 1, 1};
    row.cell[1] = EphemerisCellText(sun, false);
    row.cell[2] = EphemerisCellText(moon, false);
    row.cell[3] = EphemerisCellText(mars, true);
    return row;
}

TEST(EphemerisDetail, TithiOfTheRowSignAndLordsOfTheCell) {
    const NameTables english = MakeNameTables(kEnglish);
    // Sun 100, Moon 221: 121 degrees apart, the 11th lunar day.
    const EphemerisRow row = RowWith(100.0, 221.0, 17.5667);
    const auto sun = EphemerisCellDetail(english, row, 1);
    ASSERT_TRUE(sun.has_value());
    const KpLords lords = StarSubLords(english, 100.0);
    EXPECT_EQ(sun->caption, "Wednesday,01-Jan-2003");
    EXPECT_FALSE(sun->hindi);
    EXPECT_EQ(sun->label, " Sun\r\n\r\nTithi : " + english.tithiNames[11] +
                              "\r\nRasi : Cancer\r\nStar Lord : " + lords.starLord +
                              "\r\nSub Lord : " + lords.subLord + "\r\nSub Sub Lord : " + lords.subSubLord);

    // A retrograde cell is read without its mark: 17 deg 34 min.
    const NameTables hindi = MakeNameTables(kHindi);
    const auto mars = EphemerisCellDetail(hindi, row, 3);
    ASSERT_TRUE(mars.has_value());
    const double x = 17.0 + 34.0 / 60.0;
    // The lords are looked up at the shown value, 17 degrees 34 minutes, not at 17.5667, which
    // shows the detail works from the cell text.
    const KpLords hl = StarSubLords(hindi, x);
    EXPECT_TRUE(mars->hindi);
    EXPECT_EQ(mars->label, "  " + hindi.planetNames[3] + "\r\n\r\nitaqaI : " + hindi.tithiNames[11] +
                               "\r\nraSaI: " + hindi.signNames[1] + "\r\nnaXa~asvaamaI : " + hl.starLord +
                               "\r\nsaba : " + hl.subLord + "\r\nsabasaba : " + hl.subSubLord);

    // Full moon (15th lunar day) and new moon (30th) take their own names.
    const struct {
        double sun, moon;
        int tithi;
    } days[] = {{10.0, 178.9, 16}, {10.0, 358.0, 15}, {350.0, 5.0, 2}, {0.0, 0.5, 1}};
    for (const auto& d : days) {
        const auto detail = EphemerisCellDetail(english, RowWith(d.sun, d.moon, 1.0), 2);
        ASSERT_TRUE(detail.has_value());
        EXPECT_NE(
            detail->label.find("Tithi : " + english.tithiNames[static_cast<std::size_t>(d.tithi)] + "\r\n"),
            std::string::npos)
            << d.sun << " " << d.moon;
    }

    // Column 0 is the date, cell 4 was never filled, and 13 is past the last column; none of them
    // has a detail.
    EXPECT_FALSE(EphemerisCellDetail(english, row, 0).has_value());  // the date column
    EXPECT_FALSE(EphemerisCellDetail(english, row, 4).has_value());  // an empty cell
    EXPECT_FALSE(EphemerisCellDetail(english, row, 13).has_value());
}

}  // namespace
}  // namespace orvik
