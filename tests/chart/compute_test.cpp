/*
 * Tests ReadRequest and ComputeChart. ReadRequest turns a request's text fields into signed
 * coordinates, local time, the zone used and universal time, or refuses it with a fixed message.
 * ComputeChart refuses the same requests, leaving the chart it is given unchanged, and otherwise
 * fills it. The chart is checked for invariants over all four methods and three chart types, the
 * Western tropical shift, KP horary numbers, Fortuna's wrap and the house signs. WithMethod builds
 * requests with one method flag, and Arc compares angles across the 0/360 seam.
 */
#include "chart/compute.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/chart_fixture.h"
#include "engine/time_angles.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// All four flags are written, so exactly the flag for m stays set. r is a copy, so the caller's
// request is left alone.
ChartRequest WithMethod(ChartRequest r, Method m) {
    r.optVedic = m == Method::Vedic;
    r.optKP = m == Method::KP;
    r.optWestern = m == Method::Western;
    r.optRamana = m == Method::Ramana;
    return r;
}

// fmod keeps the sign of to - from, so d starts in (-360, 360) and is folded into [-180, 180].
// From 350 to 10: fmod(-340) is -340, plus 360 gives 20.
double Arc(double from, double to) {  // signed shortest arc
    double d = std::fmod(to - from, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

// Each case changes one field of the valid sample. Clearing optKP leaves no method because the
// sample selects only KP. A KP number of 250 is refused even though the sample is a birth chart.
TEST(ReadRequest, RefusesWhatCannotBeComputed) {
    const struct {
        const char* what;
        ChartRequest request;
        const char* message;
    } cases[] = {
        {"empty name",
         [] {
             auto r = testing::SampleRequest();
             r.name = "";
             return r;
         }(),
         kEnterNameMessage},
        {"placeholder",
         [] {
             auto r = testing::SampleRequest();
             r.name = "Name / Question";
             return r;
         }(),
         kEnterNameMessage},
        {"no method",
         [] {
             auto r = testing::SampleRequest();
             r.optKP = false;
             return r;
         }(),
         kNoMethodMessage},
        {"no chart type",
         [] {
             auto r = testing::SampleRequest();
             r.optBirth = false;
             return r;
         }(),
         kNoChartTypeMessage},
        {"KP horary without number",
         [] {
             auto r = testing::SampleRequest();
             r.optBirth = false;
             r.optKPhorary = true;
             return r;
         }(),
         kKpNumberMessage},
        {"KP number 250",
         [] {
             auto r = testing::SampleRequest();
             r.kpNumber = 250;
             return r;
         }(),
         kKpNumberMessage},
    };
    for (const auto& c : cases) {
        const ReadRequestResult r = ReadRequest(c.request);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
    }
    EXPECT_STREQ(kEnterNameMessage, " Enter Name Or Question !");
}

// The cases show 12 AM reading as hour 0, so 12:30 AM is 0.5. When the east/west field reads as E,
// the longitude is negative, the zone is subtracted and daylight adds an hour to it: 6 AM with
// zone 5.5 gives 6 - 6.5 = -0.5. Otherwise the zone is added and daylight takes an hour off: 8 PM
// with zone 5 gives 20 + 4 = 24. Universal time is not wrapped into 0..24 (11 PM west gives 28).
TEST(ReadRequest, CoordinatesSignsAndClock) {
    // E and S negate (only when they read exactly so); PM/AM rules; daylight
    // moves the zone used while the request's own zone stays as it was.
    const struct {
        const char* ew;
        const char* ns;
        const char* hour;
        const char* minute;
        bool pm;
        bool daylight;
        float zone;
        double longitude, latitude, localTime, usedZone, ut;
    } cases[] = {
        {"E", "N", "12", "30", false, false, 5.5f, -(78 + 29 / 60.0), 17 + 23 / 60.0, 0.5, 5.5, 0.5 - 5.5},
        {"E", "S", "12", "30", true, false, 5.5f, -(78 + 29 / 60.0), -(17 + 23 / 60.0), 12.5, 5.5,
         12.5 - 5.5},
        {"W", "N", "11", "0", true, false, 5.0f, 78 + 29 / 60.0, 17 + 23 / 60.0, 23, 5, 28},
        {"e", "s", "6", "0", false, false, 5.0f, 78 + 29 / 60.0, 17 + 23 / 60.0, 6, 5, 11},
        {"E", "N", "6", "0", false, true, 5.5f, -(78 + 29 / 60.0), 17 + 23 / 60.0, 6, 6.5, -0.5},
        {"W", "N", "8", "0", true, true, 5.0f, 78 + 29 / 60.0, 17 + 23 / 60.0, 20, 4, 24},
    };
    for (const auto& c : cases) {
        ChartRequest req = testing::SampleRequest();
        req.ew = c.ew;
        req.ns = c.ns;
        req.hour = c.hour;
        req.minute = c.minute;
        req.pm = c.pm;
        req.am = !c.pm;
        req.daylight = c.daylight;
        req.zone = c.zone;
        const ReadRequestResult r = ReadRequest(req);
        ASSERT_TRUE(r.ok);
        SCOPED_TRACE(std::string(c.ew) + c.ns + " " + c.hour + (c.pm ? " PM" : " AM"));
        EXPECT_DOUBLE_EQ(r.longitude, c.longitude);
        EXPECT_DOUBLE_EQ(r.latitude, c.latitude);
        EXPECT_DOUBLE_EQ(r.localTime, c.localTime);
        EXPECT_FLOAT_EQ(r.zone, static_cast<float>(c.usedZone));
        EXPECT_DOUBLE_EQ(r.universalTime, c.ut);
        // Daylight changes only the result's zone; the request keeps the zone it had.
        EXPECT_FLOAT_EQ(req.zone, c.zone);
        // Reading the same request again gives the same universal time.
        EXPECT_DOUBLE_EQ(ReadRequest(req).universalTime, r.universalTime);
    }
}

TEST(ComputeChart, RefusalLeavesTheChartAsItWas) {
    const NameTables names = MakeNameTables();
    CurrentChart chart;
    ASSERT_TRUE(ComputeChart(testing::SampleRequest(), names, chart).ok);
    // A copy is kept so the refused call below can be checked against it.
    const CurrentChart before = chart;
    ChartRequest bad = testing::SampleRequest();
    bad.name = "Name / Question";
    bad.year = "1990";
    const ComputeOutcome out = ComputeChart(bad, names, chart);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, " Enter Name Or Question !");
    EXPECT_EQ(chart.lon, before.lon);
    EXPECT_EQ(chart.cusp, before.cusp);
    // The refused request asked for 1990, but the chart keeps the year of the earlier computation.
    EXPECT_EQ(chart.year, 1975);
}

// Twelve combinations, traced as method times 10 plus type. All share the sample moment: 10:30
// local at zone 5.5 gives 5.0 universal time. lon[0] holds the ayanamsa except under Western,
// where it is 0. Indices 13, 26 and 27 are left out of the range check.
TEST(ComputeChart, InvariantsForEveryMethodAndChartType) {
    const NameTables names = MakeNameTables();
    for (Method m : {Method::Vedic, Method::KP, Method::Western, Method::Ramana}) {
        for (int type = 0; type < 3; ++type) {
            ChartRequest req = WithMethod(testing::SampleRequest(), m);
            req.optBirth = type == 0;
            req.optHorary = type == 1;
            req.optKPhorary = type == 2;
            req.kpNumber = 100;
            CurrentChart c;
            ASSERT_TRUE(ComputeChart(req, names, c).ok);
            SCOPED_TRACE(static_cast<int>(m) * 10 + type);
            EXPECT_EQ(c.day, 15);
            EXPECT_EQ(c.month, 8);
            EXPECT_EQ(c.year, 1975);
            EXPECT_EQ(c.dayNumber, 2442640);
            EXPECT_DOUBLE_EQ(c.universalTime, 5.0);
            EXPECT_EQ(c.lon[0], m == Method::Western ? 0.0 : c.ayanamsa);
            for (int i : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14,
                          15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 28}) {
                EXPECT_GE(c.lon[i], 0.0) << i;
                EXPECT_LT(c.lon[i], 360.0) << i;
            }
            // Cusps 1..6 must each lie opposite cusps 7..12.
            for (int i = 1; i <= 6; ++i)
                EXPECT_NEAR(std::fabs(Arc(c.cusp[i], c.cusp[i + 6])), 180.0, 1e-9) << i;
            // lon[8] and lon[9] must lie opposite each other.
            EXPECT_NEAR(std::fabs(Arc(c.lon[8], c.lon[9])), 180.0, 1e-9);
            // The copies of the Moon and nodes are taken before the Western
            // conversion, so they stay sidereal there.
            const double shift = m == Method::Western ? c.ayanamsa : 0.0;
            // lon[15], lon[21] and lon[22] copy lon[2], lon[8] and lon[9]. Under Western the
            // originals are then shifted by the ayanamsa and the copies are not, so the shift is
            // added back before comparing.
            for (int i : {2, 8, 9}) EXPECT_NEAR(Arc(c.lon[i + 13] + shift, c.lon[i]), 0.0, 1e-9) << i;
            EXPECT_FALSE(c.retro[1]);
            EXPECT_FALSE(c.retro[2]);
            EXPECT_EQ(c.fortuna, c.lon[28]);
            // The value must come from FortunaOf on the first cusp, the Moon (lon[2]) and the Sun
            // (lon[1]).
            EXPECT_EQ(c.fortuna, FortunaOf(c.cusp[1], c.lon[2], c.lon[1]));
            // A first cusp at 250 gives sign 9. Each further house takes the next sign, and % 12 +
            // 1 turns 12 into 1.
            EXPECT_EQ(c.houseSign[1], static_cast<int>(c.cusp[1] / 30) + 1);
            for (int h = 1; h < 12; ++h) EXPECT_EQ(c.houseSign[h + 1], c.houseSign[h] % 12 + 1);
            EXPECT_EQ(c.weekday, 6);  // a Friday
            EXPECT_FALSE(c.tithiName.empty());
            EXPECT_FALSE(c.yogaName.empty());
            EXPECT_TRUE(c.computed);
        }
    }
}

// Western planets 1..9 equal the Vedic ones plus the ayanamsa, taken modulo 360. The copies from
// lon[14] on stay as Vedic computes them. Cusps 1 and 10 shift by the same amount.
TEST(ComputeChart, WesternPlanetsAndCuspsAreTropicalSecondPassStaysSidereal) {
    const NameTables names = MakeNameTables();
    CurrentChart vedic, western;
    ASSERT_TRUE(ComputeChart(WithMethod(testing::SampleRequest(), Method::Vedic), names, vedic).ok);
    ASSERT_TRUE(ComputeChart(WithMethod(testing::SampleRequest(), Method::Western), names, western).ok);
    EXPECT_DOUBLE_EQ(western.ayanamsa, vedic.ayanamsa);
    EXPECT_EQ(western.lon[0], 0.0);
    // Uranus, Neptune and Pluto read lon[0], which differs between the two.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_NEAR(Arc(vedic.lon[i] + vedic.ayanamsa, western.lon[i]), 0.0, 1e-9) << i;
        EXPECT_NEAR(western.lon[i + 13], vedic.lon[i + 13], 1e-9) << i;
    }
    EXPECT_NEAR(Arc(vedic.cusp[1] + vedic.ayanamsa, western.cusp[1]), 0.0, 1e-9);
    EXPECT_NEAR(Arc(vedic.cusp[10] + vedic.ayanamsa, western.cusp[10]), 0.0, 1e-9);
}

// KP number 1 puts the first cusp at 0.0010. The KP ayanamsa is the Vedic one less 0.1, so
// sidereal longitudes of Sun through Ketu come out 0.1 greater: Arc(vedic, kp) is +0.1.
TEST(ComputeChart, KpHoraryNumberOneWithKpAdjustment) {
    const NameTables names = MakeNameTables();
    ChartRequest req = WithMethod(testing::SampleRequest(), Method::KP);
    req.optBirth = false;
    req.optKPhorary = true;
    req.kpNumber = 1;
    CurrentChart kp, vedic;
    ASSERT_TRUE(ComputeChart(req, names, kp).ok);
    ASSERT_TRUE(ComputeChart(WithMethod(req, Method::Vedic), names, vedic).ok);
    EXPECT_EQ(kp.kpNumber, 1);
    EXPECT_NEAR(kp.cusp[1], 0.0010, 1e-9);
    EXPECT_NEAR(kp.kpAscendant, 0.0009 + kp.ayanamsa, 1e-9);
    EXPECT_NEAR(kp.ayanamsa, vedic.ayanamsa - 0.1, 1e-12);
    // Sun .. Ketu carry the KP +0.1 degree.
    for (int i = 1; i <= 9; ++i) EXPECT_NEAR(Arc(vedic.lon[i], kp.lon[i]), 0.1, 1e-9) << i;
}

// The cases fit ascendant plus sun minus moon, with at most one 360 added or taken off. 10 + 100 -
// 350 = -240 gives 120, and 300 + 100 - 10 = 390 gives 30. Since the sum lies in (-360, 720), one
// wrap is enough.
TEST(ComputeChart, FortunaWrapsOnce) {
    const struct {
        double asc, moon, sun, fortuna;
    } cases[] = {{10, 350, 100, 120}, {300, 10, 100, 30}, {100, 100, 0, 0}, {50, 60, 20, 10}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(FortunaOf(c.asc, c.moon, c.sun), c.fortuna);
}

TEST(ComputeChart, HouseSignsCountOnFromTheAscendant) {
    // An ascendant in Sagittarius gives 9, 10, 11, 12, 1, ..., 8.
    const NameTables names = MakeNameTables();
    // hour % 12 + 1 runs 1..12 twice, the second time as PM, so each clock hour of the day is
    // tried once. The loop stops at the first hour whose ascendant falls in Sagittarius.
    for (int hour = 0; hour < 24; ++hour) {
        ChartRequest req = testing::SampleRequest();
        req.hour = std::to_string(hour % 12 + 1);
        req.pm = hour >= 12;
        req.am = !req.pm;
        CurrentChart c;
        ASSERT_TRUE(ComputeChart(req, names, c).ok);
        if (c.houseSign[1] != 9) continue;
        const std::array<std::int16_t, 13> expected{0, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8};
        EXPECT_EQ(c.houseSign, expected);
        return;
    }
    FAIL() << "no hour of the day put the ascendant in Sagittarius";
}

}  // namespace
}  // namespace orvik
