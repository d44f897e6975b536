/*
 * Tests the house engine one step at a time and then as a whole. The steps covered are ayanamsa by
 * method, sidereal time, the ascendant and midheaven formulas, the KP number table, and KP horary
 * ascendants worked back into a sidereal time. Cusps are also checked under each method's frame.
 * Chart builds a ChartState for 15 August 1975 from a method, a chart type, a place, a UT and a KP
 * number. ComputeHouses or ComputeEngine then fills that state in place. Angles are compared with
 * Arc, so differences across 0/360 degrees stay small.
 */
#include "engine/houses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/orbits.h"
#include "engine/time_angles.h"

namespace orvik {
namespace {

// These arrays set the method and chart-type axes of the full sweep in EngineTest.
constexpr Method kMethods[] = {Method::Vedic, Method::KP, Method::Western, Method::Ramana};
constexpr ChartType kChartTypes[] = {ChartType::Birth, ChartType::Horary, ChartType::KpHorary};

// Signed shortest arc from a to b, degrees.
double Arc(double a, double b) { return NormalizeDegrees(b - a + 180.0) - 180.0; }

// kpNumber is only varied for KpHorary charts; every other chart here keeps 1.
ChartState Chart(Method method, ChartType type, double latitude, double longitude, double ut,
                 int kpNumber = 1) {
    ChartState c;
    c.day = 15;
    c.month = 8;
    c.year = 1975;
    c.universalTime = ut;
    c.latitude = latitude;
    c.longitude = longitude;
    c.method = method;
    c.chartType = type;
    // The narrowing cast is harmless here because every number used is between 1 and 249.
    c.kpNumber = static_cast<std::int16_t>(kpNumber);
    return c;
}

TEST(AyanamsaTest, ByMethod) {
    struct Case {
        Method method;
        double ayanamsa, lon0;
    };
    // At one century, KP sits exactly 0.1 below Vedic. Western keeps the Vedic ayanamsa value but
    // sets lon[0] to 0.
    const Case cases[] = {
        {Method::Vedic, 23.856498, 23.856498},
        {Method::KP, 23.756498, 23.756498},
        {Method::Western, 23.856498, 0.0},
        {Method::Ramana, 22.412163, 22.412163},
    };
    for (const Case& c : cases) {
        PlanetState s;
        s.centuries = 1.0;
        s.method = c.method;
        ComputeAyanamsa(s);
        EXPECT_NEAR(s.ayanamsa, c.ayanamsa, 1e-9);
        EXPECT_NEAR(s.lon[0], c.lon0, 1e-9);
    }
    // With the default method a preset ayanamsa of 5.0 is left alone, and lon[0] is set to it.
    PlanetState none;
    none.centuries = 1.0;
    none.ayanamsa = 5.0;
    ComputeAyanamsa(none);
    EXPECT_EQ(none.ayanamsa, 5.0);
    EXPECT_EQ(none.lon[0], 5.0);
    EXPECT_NEAR(Obliquity(1.0), 23.4392815, 1e-12);
}

TEST(SiderealTimeTest, GreenwichEastAndWrap) {
    // Day number 2451545 is 1 January 2000, as the next comment states.
    const double t = TimeArgument(2451545, 0.0);
    const double greenwich = SiderealTimeAt(t, 0.0, 0.0);
    EXPECT_NEAR(greenwich, 6.664, 0.01);                                 // 1 January 2000, 0h UT
    // Longitudes count west as positive, so -15 adds one sidereal hour.
    EXPECT_NEAR(SiderealTimeAt(t, 0.0, -15.0), greenwich + 1.0, 1e-9);   // 15 degrees east
    // 120 west subtracts 8 hours, and wrapping gives greenwich - 8 + 24 = greenwich + 16.
    EXPECT_NEAR(SiderealTimeAt(t, 0.0, 120.0), greenwich + 16.0, 1e-9);  // 120 west wraps
    // UT runs from below 0 to past 24 hours. Every result must still fall in [0, 24).
    for (double ut = -2.0; ut < 30.0; ut += 0.37) {
        const double st = SiderealTimeAt(TimeArgument(2415020, ut), ut, 100.0);
        EXPECT_GE(st, 0.0);
        EXPECT_LT(st, 24.0);
    }
}

TEST(AngleTest, AscendantAtTheEquator) {
    struct Case {
        double st, ascendant;
    };
    // At latitude 0, each 6 sidereal hours moves the ascendant 90 degrees, starting from 90 at
    // RAMC 0.
    const Case cases[] = {{0.0, 90.0}, {6.0, 180.0}, {12.0, 270.0}, {18.0, 0.0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(AscendantFromSiderealTime(c.st, 23.44, 0.0), c.ascendant, 1e-9) << c.st;
    }
    // North of the equator the ascendant at RAMC 0 moves past Cancer.
    EXPECT_GT(AscendantFromSiderealTime(0.0, 23.44, 51.5), 90.0);
}

TEST(AngleTest, MidheavenLiesInTheHalfOfRamc) {
    struct Case {
        double st, midheaven;
    };
    // At the four quadrant points the midheaven equals RAMC in degrees.
    const Case cases[] = {{0.0, 0.0}, {6.0, 90.0}, {12.0, 180.0}, {18.0, 270.0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(MidheavenFromSiderealTime(c.st, 23.44), c.midheaven, 1e-9) << c.st;
    }
    // Just past 12 hours the midheaven stays on RAMC's side of 180 instead of jumping a half-turn.
    EXPECT_GT(MidheavenFromSiderealTime(12.0001, 23.44), 180.0);
    EXPECT_LT(MidheavenFromSiderealTime(12.0001, 23.44), 180.01);
    for (double st = 0.0; st < 24.0; st += 0.125) {
        const double mc = MidheavenFromSiderealTime(st, 23.44);
        // Elsewhere the midheaven stays within 3 degrees of RAMC.
        EXPECT_LT(std::fabs(Arc(HoursToDeg(st), mc)), 3.0) << st;
        EXPECT_LT(mc, 360.0);
    }
}

TEST(KpNumberTableTest, EntriesAndOrder) {
    const auto table = KpNumberTable();
    struct Case {
        int n;
        double start;
    };
    const Case cases[] = {
        {1, 0.0},      {2, 7.0 / 9.0}, {10, 40.0 / 3.0}, {22, 29.2222},   {23, 30.0},
        {24, 31.2222}, {42, 60.0},     {63, 90.0},       {64, 90.5556},   {83, 117.8889},
        {84, 120.0},   {106, 150.0},   {167, 240.0},     {249, 357.8889},
    };
    // Each entry is its division's start plus 0.0009, which is removed before comparing. For
    // example, entry 2 starts at 7/9 = 0.7778 degrees.
    for (const Case& c : cases) EXPECT_NEAR(table[c.n] - 0.0009, c.start, 5e-5) << c.n;
    for (int n = 2; n <= kHighestKpNumber; ++n) EXPECT_GT(table[n], table[n - 1]) << n;
    // Numbers outside 1..kHighestKpNumber throw std::out_of_range instead of reading past the
    // table.
    EXPECT_THROW(KpHoraryAscendant(0, 23.0), std::out_of_range);
    EXPECT_THROW(KpHoraryAscendant(kHighestKpNumber + 1, 23.0), std::out_of_range);
}

TEST(KpHoraryTest, AscendantFromTheNumber) {
    struct Case {
        int n;
        double siderealAscendant;
    };
    const Case cases[] = {{1, 0.0010}, {22, 29.2232}, {23, 30.0010}, {249, 357.8899}};
    for (const Case& k : cases) {
        ChartState c = Chart(Method::KP, ChartType::KpHorary, 13.0, -80.0, 0.0, k.n);
        c.centuries = 1.0;
        ComputeHouses(c);
        EXPECT_NEAR(c.cusp[1], k.siderealAscendant, 5e-5) << k.n;
        if (k.n == 1) {
            // The tropical KP ascendant is the sidereal start plus the KP ayanamsa: 0.0009 +
            // 23.756498 = 23.757398.
            EXPECT_NEAR(c.kpAscendant, 23.757398, 1e-9);
        }
    }
}

TEST(KpHoraryTest, SiderealTimeRaisesTheChosenAscendant) {
    // The sidereal time worked back from the KP ascendant must give that
    // ascendant again (within the margin of the fixed obliquity values).
    for (double latitude : {0.0, 13.0, -33.9, 51.5, 60.0}) {
        for (int n = 1; n <= kHighestKpNumber; ++n) {
            ChartState c = Chart(Method::KP, ChartType::KpHorary, latitude, -80.0, 0.0, n);
            c.centuries = 1.0;
            ComputeHouses(c);
            const double back = AscendantFromSiderealTime(c.siderealTime, c.obliquity, latitude);
            // Working back from kpAscendant to a sidereal time and forward again must land within
            // 0.06 degrees, for every number and latitude.
            EXPECT_LT(std::fabs(Arc(c.kpAscendant, back)), 0.06) << "lat " << latitude << " n " << n;
        }
    }
}

TEST(KpHoraryTest, QuadrantBoundaryAscendantIsNudged) {
    for (double lambda : {90.0, 180.0, 270.0}) {
        double moved = lambda;
        // The ascendant is passed by reference. 90, 180 and 270 are moved up by 0.001 before the
        // sidereal time is worked out.
        const double st = SiderealTimeFromAscendant(13.0, moved);
        EXPECT_DOUBLE_EQ(moved, lambda + 0.001);
        EXPECT_NEAR(AscendantFromSiderealTime(st, 23.44, 13.0), moved, 0.05);
    }
    double kept = 45.0;
    // Away from a quadrant boundary the ascendant is left unchanged.
    SiderealTimeFromAscendant(13.0, kept);
    EXPECT_EQ(kept, 45.0);
}

TEST(CuspTest, ZeroLatitudeBecomesATenThousandthUnderPlacidus) {
    struct Case {
        Method method;
        double latitude;
    };
    const Case cases[] = {
        {Method::KP, 0.0001}, {Method::Western, 0.0001}, {Method::Vedic, 0.0}, {Method::Ramana, 0.0}};
    for (const Case& k : cases) {
        ChartState c = Chart(k.method, ChartType::Birth, 0.0, -80.0, 6.0);
        ComputeEngine(c);
        EXPECT_EQ(c.latitude, k.latitude);
    }
}

TEST(CuspTest, TrisectedQuadrantsForVedicAndRamana) {
    for (Method method : {Method::Vedic, Method::Ramana}) {
        for (double ut : {0.0, 7.5, 15.0}) {
            ChartState c = Chart(method, ChartType::Birth, 28.6, -77.2, ut);
            ComputeEngine(c);
            // Houses 1 to 4 and 4 to 7 are each split into three equal arcs.
            EXPECT_NEAR(Arc(c.cusp[1], c.cusp[2]), Arc(c.cusp[2], c.cusp[3]), 1e-9);
            EXPECT_NEAR(Arc(c.cusp[3], c.cusp[4]), Arc(c.cusp[2], c.cusp[3]), 1e-9);
            EXPECT_NEAR(Arc(c.cusp[4], c.cusp[5]), Arc(c.cusp[5], c.cusp[6]), 1e-9);
            EXPECT_NEAR(Arc(c.cusp[6], c.cusp[7]), Arc(c.cusp[5], c.cusp[6]), 1e-9);
            // The angles in the method's own frame.
            const double a = AscendantFromSiderealTime(c.siderealTime, c.obliquity, c.latitude);
            // Cusp 1 is the ascendant from the chart's own sidereal time, obliquity and latitude,
            // less the ayanamsa.
            EXPECT_NEAR(c.cusp[1], SubtractAyanamsa(a, c.ayanamsa), 1e-9);
        }
    }
}

TEST(CuspTest, FramesOfTheMethods) {
    // Same moment and place: KP cusps are the tropical Placidus cusps less the
    // KP ayanamsa, Western keeps them tropical, Vedic angles are 0.1 below KP.
    ChartState kp = Chart(Method::KP, ChartType::Birth, 19.07, -72.88, 4.25);
    ChartState western = Chart(Method::Western, ChartType::Birth, 19.07, -72.88, 4.25);
    ChartState vedic = Chart(Method::Vedic, ChartType::Birth, 19.07, -72.88, 4.25);
    ComputeEngine(kp);
    ComputeEngine(western);
    ComputeEngine(vedic);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_NEAR(kp.cusp[i], SubtractAyanamsa(western.cusp[i], kp.ayanamsa), 1e-9) << i;
    }
    // Arc(vedic, kp) = 0.1 means each KP angle lies 0.1 degrees past the Vedic one, matching the
    // 0.1 gap in their ayanamsas.
    for (int i : {1, 4, 7, 10}) EXPECT_NEAR(Arc(vedic.cusp[i], kp.cusp[i]), 0.1, 1e-9) << i;
}

TEST(CuspTest, PlacidusCuspsDivideTheSemiArcs) {
    // For each intermediate cusp the meridian distance of its right ascension
    // is the stated fraction of its diurnal or nocturnal semi-arc.
    for (double latitude : {-40.0, 13.0, 51.5, 60.0}) {
        for (double ut = 0.0; ut < 24.0; ut += 5.0) {
            ChartState c = Chart(Method::Western, ChartType::Birth, latitude, -10.0, ut);
            ComputeEngine(c);
            const double eps = DegToRad(c.obliquity);
            const double phi = DegToRad(c.latitude);
            const double ramc = HoursToDeg(c.siderealTime);
            struct Cusp {
                int house;
                double fraction;
                bool diurnal;
            };
            const Cusp cusps[] = {
                {11, 1.0 / 3.0, true}, {12, 2.0 / 3.0, true}, {2, 2.0 / 3.0, false}, {3, 1.0 / 3.0, false}};
            for (const Cusp& k : cusps) {
                const double l = DegToRad(c.cusp[k.house]);
                // Right ascension and declination are taken for a point on the ecliptic with zero
                // latitude.
                const double ra = RadToDeg(std::atan2(std::sin(l) * std::cos(eps), std::cos(l)));
                const double decl = std::asin(std::sin(eps) * std::sin(l));
                // At these latitudes |tan(decl) * tan(phi)| stays below 1, so acos is defined.
                const double dsa = RadToDeg(std::acos(-std::tan(decl) * std::tan(phi)));
                const double expected =
                    k.diurnal ? ramc + k.fraction * dsa : ramc + 180.0 - k.fraction * (180.0 - dsa);
                EXPECT_LT(std::fabs(Arc(expected, ra)), 0.02)
                    << "lat " << latitude << " ut " << ut << " house " << k.house;
            }
        }
    }
}

TEST(EngineTest, EveryChartIsFiniteAndInRangeUpToThePoles) {
    // Beyond the polar circles the Placidus semi-arcs vanish: the quadrants are
    // trisected instead, and no NaN may reach the chart.
    const double latitudes[] = {0.0, 28.6, -33.9, 66.0, -66.0, 70.0, 79.0, -79.0, 89.99, -89.99};
    for (Method method : kMethods) {
        for (ChartType type : kChartTypes) {
            for (double latitude : latitudes) {
                for (double ut = -1.0; ut < 25.0; ut += 2.75) {
                    for (int n : {1, 64, 130, 249}) {
                        // KP numbers other than 1 are tried only for KP horary charts.
                        if (type != ChartType::KpHorary && n != 1) continue;
                        ChartState c = Chart(method, type, latitude, 150.0, ut, n);
                        ComputeEngine(c);
                        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(method) << " type "
                                                        << static_cast<int>(type) << " lat " << latitude
                                                        << " ut " << ut << " n " << n);
                        ASSERT_GE(c.siderealTime, 0.0);
                        ASSERT_LT(c.siderealTime, 24.0);
                        for (int i = 1; i <= 12; ++i) {
                            ASSERT_TRUE(c.cusp[i] >= 0.0 && c.cusp[i] < 360.0)
                                << "cusp " << i << " " << c.cusp[i];
                        }
                        for (int i = 1; i <= 6; ++i) {
                            // Exact equality holds because cusps 7 to 12 are the opposite cusps
                            // normalised after adding 180.
                            ASSERT_EQ(c.cusp[i + 6], NormalizeDegrees(c.cusp[i] + 180.0));
                        }
                        for (int i = 1; i <= 25; ++i) {
                            // Index 13 is skipped; every other longitude from 1 to 25 must be in
                            // range.
                            if (i == 13) continue;
                            ASSERT_TRUE(c.lon[i] >= 0.0 && c.lon[i] < 360.0)
                                << "lon " << i << " " << c.lon[i];
                        }
                        // lon[8] and lon[9] must stay exactly opposite.
                        ASSERT_NEAR(std::fabs(Arc(c.lon[8], c.lon[9])), 180.0, 1e-9);
                    }
                }
            }
        }
    }
}

TEST(EngineTest, PolarPlacidusFallsBackToTrisection) {
    ChartState polar = Chart(Method::KP, ChartType::Birth, 79.0, -18.0, 3.0);
    ComputeEngine(polar);
    EXPECT_NEAR(Arc(polar.cusp[1], polar.cusp[2]), Arc(polar.cusp[2], polar.cusp[3]), 1e-9);
    EXPECT_NEAR(Arc(polar.cusp[4], polar.cusp[5]), Arc(polar.cusp[5], polar.cusp[6]), 1e-9);
    ChartState temperate = Chart(Method::KP, ChartType::Birth, 51.5, -18.0, 3.0);
    ComputeEngine(temperate);
    // At 51.5 degrees, Placidus gives unequal arcs, more than half a degree apart, so the equal
    // split above comes from the polar fallback.
    EXPECT_GT(
        std::fabs(Arc(temperate.cusp[1], temperate.cusp[2]) - Arc(temperate.cusp[2], temperate.cusp[3])),
        0.5);

    bool outOfDomain = false;
    double latitude = 79.0;
    const double st = polar.siderealTime;
    // Out of its domain, PlacidusCusp still returns a number and reports the failure through the
    // flag.
    EXPECT_FALSE(std::isnan(PlacidusCusp(st, 23.44, latitude, 8.0, 1.5, +1, &outOfDomain)));
    EXPECT_TRUE(outOfDomain);
    latitude = 40.0;
    // The flag is written false on success as well, so the value left by the polar call does not
    // survive.
    PlacidusCusp(st, 23.44, latitude, 8.0, 1.5, +1, &outOfDomain);
    EXPECT_FALSE(outOfDomain);
}

}  // namespace
}  // namespace orvik
