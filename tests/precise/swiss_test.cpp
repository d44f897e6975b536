// The wiring of Swiss Ephemeris, not Swiss Ephemeris itself: sidereal
// positions and cusps are the tropical less the ayanamsa, retrograde follows
// the speed, a KP horary ascendant is met, and without the files the Moshier
// model answers and says so.
#include "precise/swiss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace orvik::precise {
namespace {

// std::fmod keeps the sign of its dividend, so a negative remainder is shifted up: -30 becomes
// 330, and every result lies in [0, 360).
double Normalized(double d) {
    d = std::fmod(d, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}
// This is the shorter arc between two angles, from 0 to 180: 359 and 1 are 2 apart. Comparisons
// near 0 degrees therefore do not fail across the wrap.
double Apart(double a, double b) {
    const double d = Normalized(a - b);
    return std::min(d, 360.0 - d);
}

TEST(PreciseEngine, SiderealIsTropicalLessTheAyanamsaOfTheMethod) {
    // Noon on 1 January 2000, where the tropical Sun is expected near 280.37 degrees.
    const double jd = JulianDay(2000, 1, 1, 12.0);
    const Positions tropical = PositionsAt(jd, Ayanamsa::None, Node::Mean);
    ASSERT_TRUE(tropical.ok) << tropical.error;
    EXPECT_EQ(tropical.ayanamsa, 0.0);
    EXPECT_NEAR(tropical.bodies[static_cast<int>(Body::Sun)].longitude, 280.37, 0.01);
    for (const auto& [ayanamsa, about] :
         {std::pair{Ayanamsa::Lahiri, 23.86}, {Ayanamsa::Krishnamurti, 23.76}, {Ayanamsa::Raman, 22.41}}) {
        SCOPED_TRACE(about);
        const Positions sidereal = PositionsAt(jd, ayanamsa, Node::Mean);
        ASSERT_TRUE(sidereal.ok);
        EXPECT_NEAR(sidereal.ayanamsa, about, 0.02);
        EXPECT_DOUBLE_EQ(AyanamsaAt(jd, ayanamsa), sidereal.ayanamsa);
        for (int b = 0; b < kBodies; ++b) {
            // Every body must sit exactly the ayanamsa behind its tropical place, and its speed is
            // compared exactly, so the sidereal path must leave speeds untouched.
            EXPECT_NEAR(Apart(tropical.bodies[b].longitude - sidereal.ayanamsa, sidereal.bodies[b].longitude),
                        0.0, 1e-9)
                << b;
            EXPECT_EQ(tropical.bodies[b].speed, sidereal.bodies[b].speed);
        }
        // The second argument is latitude, as in HousesForAscendant below; Placidus cusps get the
        // same shift check as the bodies.
        const Houses t = HousesAt(jd, 17.38, 78.47, Division::Placidus, Ayanamsa::None);
        const Houses s = HousesAt(jd, 17.38, 78.47, Division::Placidus, ayanamsa);
        ASSERT_TRUE(t.ok && s.ok);
        for (int c = 1; c <= 12; ++c) EXPECT_NEAR(Apart(t.cusp[c] - sidereal.ayanamsa, s.cusp[c]), 0.0, 1e-9);
        EXPECT_NEAR(Apart(s.cusp[1], s.ascendant), 0.0, 1e-9);
    }
}

TEST(PreciseEngine, RetrogradeFollowsTheSpeedAndTheNodesChoice) {
    int retrograde = 0;
    // Forty samples 10 days apart; the count of more than 40 retrograde bodies across all samples
    // needs more than one body going back on average.
    for (int day = 0; day < 400; day += 10) {
        const Positions p = PositionsAt(JulianDay(2024, 1, 1, 0.0) + day, Ayanamsa::Krishnamurti, Node::Mean);
        ASSERT_TRUE(p.ok);
        for (const BodyPosition& b : p.bodies) {
            EXPECT_EQ(b.retrograde, b.speed < 0.0);
            retrograde += b.retrograde ? 1 : 0;
        }
        EXPECT_FALSE(p.bodies[static_cast<int>(Body::Sun)].retrograde);
        EXPECT_TRUE(p.bodies[static_cast<int>(Body::Node)].retrograde) << "the mean node always goes back";
    }
    EXPECT_GT(retrograde, 40) << "Saturn and the outer planets go back for months each year";
    // The true node differs from the mean by a degree or two.
    const double jd = JulianDay(1985, 8, 14, 16.9);
    const double mean =
        PositionsAt(jd, Ayanamsa::None, Node::Mean).bodies[static_cast<int>(Body::Node)].longitude;
    const double truth =
        PositionsAt(jd, Ayanamsa::None, Node::True).bodies[static_cast<int>(Body::Node)].longitude;
    EXPECT_GT(Apart(mean, truth), 0.001);
    EXPECT_LT(Apart(mean, truth), 2.5);
}

TEST(PreciseEngine, AKpHoraryAscendantIsMetAtEveryLatitude) {
    const double jd = JulianDay(2026, 12, 13, 6.5);
    // The loop covers the equator, a southern latitude and 60.2 north, with ascendants on both
    // sides of 0 degrees so that Apart's wrap is exercised.
    for (const double latitude : {0.0, 17.38, 40.7, -33.9, 60.2}) {
        for (const double ascendant : {0.0, 3.3333333, 95.5, 181.25, 359.9}) {
            SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(ascendant));
            const Houses h =
                HousesForAscendant(jd, latitude, ascendant, Division::Placidus, Ayanamsa::Krishnamurti);
            ASSERT_TRUE(h.ok);
            EXPECT_NEAR(Apart(h.ascendant, ascendant), 0.0, 1e-6);
            EXPECT_NEAR(Apart(h.cusp[1], ascendant), 0.0, 1e-6);
            // The seventh cusp is checked to be exactly opposite the ascendant that was met.
            EXPECT_NEAR(Apart(h.cusp[7], ascendant + 180.0), 0.0, 1e-6);
        }
    }
}

TEST(PreciseEngine, WithoutTheFilesTheMoshierModelAnswersAndSaysSo) {
    const double jd = JulianDay(1990, 5, 17, 3.25);
    const Positions files = PositionsAt(jd, Ayanamsa::Lahiri, Node::Mean);
    ASSERT_TRUE(files.ok);
    // The comparison needs both sources, so without installed files there is nothing to test.
    if (files.source != Source::Files) GTEST_SKIP() << "no ephemeris files installed (swe-basic-data)";
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "orvik-no-ephemeris";
    std::filesystem::create_directories(empty);
    // An empty folder forces the Moshier fallback. The folder is restored before the assertions,
    // because a failing ASSERT returns early and would otherwise leave later tests pointed at it.
    SetEphemerisFolder(empty.string());
    const Positions moshier = PositionsAt(jd, Ayanamsa::Lahiri, Node::Mean);
    SetEphemerisFolder({});
    ASSERT_TRUE(moshier.ok) << moshier.error;
    EXPECT_EQ(moshier.source, Source::Moshier);
    for (int b = 0; b < kBodies; ++b)
        EXPECT_NEAR(Apart(files.bodies[b].longitude, moshier.bodies[b].longitude), 0.0, 0.01) << b;
    // This confirms that clearing the folder brings back the file-based source.
    EXPECT_EQ(PositionsAt(jd, Ayanamsa::Lahiri, Node::Mean).source, Source::Files);
}

}  // namespace
}  // namespace orvik::precise
