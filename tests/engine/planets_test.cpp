/*
 * Checks the planet engine of the chart. StateAt fills a PlanetState with its time in centuries
 * and its method, then runs ComputeAyanamsa, and only after that does PlanetPositions fill the
 * longitudes, so every test calls them in that order. lon[1..12] hold the bodies at the given
 * moment and lon[14..25] the same bodies one hour later, while the bodies read the ayanamsa from
 * lon[0] (zero under Western). The lower-level tests pin down PlanetPass, MoonAndNodes,
 * GeocentricDirection and OrbitLongitude, including times far outside any usable era.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/houses.h"
#include "engine/moon.h"
#include "engine/orbits.h"
#include "engine/time_angles.h"

namespace orvik {
namespace {

// Centuries for day 2451545 at 0h UT, as TimeArgument gives them: (36525 - 0.5) / 36525, which is
// half a day short of a full century from the epoch noon.
constexpr double kJ2000 = 0.99998631074606;  // 1 January 2000, 0h UT

// Every state starts here, so lon[0] and ayanamsa are set before any pass reads them. The other
// fields keep their defaults, and the slot tests below rely on those being zero.
PlanetState StateAt(double t, Method method) {
    PlanetState s;
    s.centuries = t;
    s.method = method;
    ComputeAyanamsa(s);
    return s;
}

// One row of the reference table: a body id and its expected longitude in degrees.
struct Expected {
    int id;
    double lon;
};

// Sidereal longitudes of 1 January 2000, 0h UT (Vedic frame), to two decimals.
const Expected kJ2000Sidereal[] = {
    {1, 256.02},  {4, 247.27},  {6, 217.12},  {3, 303.73}, {5, 1.38},   {7, 16.55},
    {10, 291.02}, {11, 279.26}, {12, 227.51}, {2, 193.43}, {8, 101.21}, {9, 281.21},
};

TEST(PlanetPositionsTest, J2000SiderealLongitudes) {
    PlanetState s = StateAt(kJ2000, Method::Vedic);
    // The ayanamsa is already in lon[0] after StateAt alone, before PlanetPositions runs.
    EXPECT_NEAR(s.lon[0], 23.8565, 5e-5);
    PlanetPositions(s);
    for (const Expected& e : kJ2000Sidereal) {
        // The tolerance of 0.005 matches the two decimals of the table.
        EXPECT_NEAR(s.lon[e.id], e.lon, 0.005) << "planet " << e.id;
    }
    // The Moon shifted back to tropical: 193.43 + 23.8565 gives 217.29, normalised by AddAyanamsa.
    EXPECT_NEAR(AddAyanamsa(s.lon[2], s.ayanamsa), 217.29, 0.005);
}

// Both states share lon[0], so each first-hour slot 1..12 and its hour-later slot id + 13 differ
// by exactly 0.1 degree, taken modulo 360.
TEST(PlanetPositionsTest, KpAddsATenthToEveryBodyAndNode) {
    PlanetState vedic = StateAt(kJ2000, Method::Vedic);
    PlanetState kp = StateAt(kJ2000, Method::KP);
    // The same lon[0] so that only the KP adjustment differs.
    kp.lon[0] = vedic.lon[0];
    PlanetPositions(vedic);
    PlanetPositions(kp);
    for (int id = 1; id <= 12; ++id) {
        EXPECT_NEAR(kp.lon[id], NormalizeDegrees(vedic.lon[id] + 0.1), 1e-9) << "planet " << id;
        EXPECT_NEAR(kp.lon[id + 13], NormalizeDegrees(vedic.lon[id + 13] + 0.1), 1e-9) << "slot " << id + 13;
    }
}

TEST(PlanetPositionsTest, KpAdjustmentWrapsBelow360) {
    // Mars at 359.98 sidereal (day 2451618, 17h UT): +0.1 must wrap to 0.08.
    PlanetState s = StateAt(TimeArgument(2451618, 17.0), Method::KP);
    PlanetPositions(s);
    // A result in [0, 1) shows that 359.98 + 0.1 was reduced modulo 360 and not left at 360.08.
    EXPECT_LT(s.lon[3], 1.0);
    EXPECT_GE(s.lon[3], 0.0);
}

// Western leaves lon[0] at zero but keeps the same ayanamsa value, so the first-hour slots come
// out tropical. For the Sun, 256.02 + 23.86 gives the expected 279.87 to the table's rounding.
TEST(PlanetPositionsTest, WesternTurnsOnlyTheFirstSlotsTropical) {
    PlanetState vedic = StateAt(kJ2000, Method::Vedic);
    PlanetState western = StateAt(kJ2000, Method::Western);
    EXPECT_EQ(western.lon[0], 0.0);
    EXPECT_DOUBLE_EQ(western.ayanamsa, vedic.ayanamsa);
    PlanetPositions(vedic);
    PlanetPositions(western);
    EXPECT_NEAR(western.lon[1], 279.87, 0.005);
    EXPECT_NEAR(western.lon[5], 25.23, 0.005);
    EXPECT_NEAR(western.lon[7], 40.40, 0.005);
    EXPECT_EQ(western.lon[0], 0.0);
    // Bodies that do not read lon[0] keep their sidereal one-hour values.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        EXPECT_NEAR(western.lon[id], NormalizeDegrees(vedic.lon[id] + vedic.ayanamsa), 1e-9) << id;
        // The hour-later slots match the Vedic ones exactly, so only the first pass sees the
        // Western shift.
        EXPECT_DOUBLE_EQ(western.lon[id + 13], vedic.lon[id + 13]) << id + 13;
    }
}

TEST(PlanetPositionsTest, SecondPassIsOneHourLaterAndFastPointsAreCopied) {
    PlanetState s = StateAt(kJ2000, Method::Vedic);
    // Slot 26 lies beyond the range PlanetPositions clears, so its value must survive the call.
    s.lon[26] = 7.0;  // outside the cleared range
    s.retro[3] = true;
    PlanetPositions(s);
    // The second pass moves centuries one hour ahead and back again. Doing the same add and
    // subtract in double arithmetic reproduces the exact value left in the state.
    EXPECT_EQ(s.centuries, kJ2000 + 1.0 / 24.0 / 36525.0 - 1.0 / 24.0 / 36525.0);
    // The Moon (2), Rahu (8) and Ketu (9) are copied into their hour-later slots 15, 21 and 22
    // instead of being computed again.
    EXPECT_EQ(s.lon[15], s.lon[2]);
    EXPECT_EQ(s.lon[21], s.lon[8]);
    EXPECT_EQ(s.lon[22], s.lon[9]);
    EXPECT_DOUBLE_EQ(s.lon[9], NormalizeDegrees(s.lon[8] + 180.0));
    // Slot 13 sits between the two ranges and stays at zero.
    EXPECT_EQ(s.lon[13], 0.0);
    EXPECT_EQ(s.lon[26], 7.0);
    // The Sun moves about 0.04 degree an hour.
    EXPECT_NEAR(s.lon[14] - s.lon[1], 0.0417, 0.002);

    PlanetState later = StateAt(kJ2000 + 1.0 / 24.0 / 36525.0, Method::Vedic);
    later.lon[0] = s.lon[0];  // the chart's ayanamsa is not recomputed for the second pass
    // secondSlot 0 stores into the first slots, so this pass can be compared with the hour-later
    // slots of s.
    later.secondSlot = 0;
    PlanetPass(later, false);
    // Only the bodies computed afresh are compared; 2, 8 and 9 were copied, not recomputed.
    for (int id : {1, 3, 4, 5, 6, 7, 10, 11, 12}) EXPECT_DOUBLE_EQ(later.lon[id], s.lon[id + 13]) << id;
}

// Each case casts one chart and checks one flag. A move across 360 to 0 must read as direct, and
// the reverse as retrograde. The Sun, the Moon and both nodes are never flagged.
TEST(PlanetPositionsTest, RetrogradeFlags) {
    struct Case {
        const char* what;
        std::int32_t dayNumber;
        double ut;
        int id;
        bool retro;
    };
    const Case cases[] = {
        {"Saturn retrograde at J2000", 2451545, 0.0, 7, true},
        {"Mars direct at J2000", 2451545, 0.0, 3, false},
        {"Mars direct across 0 degrees", 2451618, 17.0, 3, false},
        {"Mercury retrograde back across 0 degrees", 2453118, 1.0, 4, true},
    };
    for (const Case& c : cases) {
        PlanetState s = StateAt(TimeArgument(c.dayNumber, c.ut), Method::Vedic);
        PlanetPositions(s);
        EXPECT_EQ(s.retro[c.id], c.retro) << c.what << ": " << s.lon[c.id] << " -> " << s.lon[c.id + 13];
        EXPECT_FALSE(s.retro[1]);
        EXPECT_FALSE(s.retro[2]);
        EXPECT_FALSE(s.retro[8]);
        EXPECT_FALSE(s.retro[9]);
    }
}

// secondSlot picks where the results go: 0 fills lon[1..12], 1 fills lon[14..25], and 2 fills
// neither, which shows as slots still at zero.
TEST(PlanetPassTest, StoresBySecondSlotOnly) {
    for (std::int16_t slot : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}}) {
        PlanetState s = StateAt(kJ2000, Method::Vedic);
        s.secondSlot = slot;
        PlanetPass(s, true);
        for (int id = 1; id <= 12; ++id) {
            EXPECT_EQ(s.lon[id] != 0.0, slot == 0) << "slot " << slot << " id " << id;
            EXPECT_EQ(s.lon[id + 13] != 0.0, slot == 1) << "slot " << slot << " id " << id + 13;
        }
    }
}

// t runs from half a century before the epoch to two centuries after it. In each era the Moon and
// both nodes must stay in [0, 360), with Ketu exactly opposite Rahu.
TEST(MoonAndNodesTest, NodesAreOppositeAndNormalisedForEveryEra) {
    for (double t : {-0.5, 0.0, 0.05, 0.1223, 0.5, 1.0, 2.0}) {
        PlanetState s = StateAt(t, Method::Vedic);
        MoonAndNodes(s);
        for (int id : {2, 8, 9}) {
            EXPECT_GE(s.lon[id], 0.0) << t;
            EXPECT_LT(s.lon[id], 360.0) << t;
        }
        EXPECT_DOUBLE_EQ(s.lon[9], NormalizeDegrees(s.lon[8] + 180.0)) << t;
    }
}

// The direction is in degrees from the positive x axis, in [0, 360). The origin gives 0, and y =
// -1e-18 gives 0 rather than a value that rounds to 360.
TEST(GeocentricDirectionTest, QuadrantsAndTheYAxis) {
    struct Case {
        double x, y, expected;
    };
    const Case cases[] = {
        {1, 1, 45}, {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315}, {-1, 0, 180},
        {1, 0, 0},  {0, 2, 90},   {0, -2, 270},  {0, 0, 0},    {1, -1e-18, 0},
    };
    for (const Case& c : cases) {
        const double got = GeocentricDirection(c.x, c.y);
        EXPECT_NEAR(got, c.expected, 1e-9) << c.x << "," << c.y;
        EXPECT_LT(got, 360.0);
    }
}

TEST(OrbitLongitudeTest, SunRecordsItsPositionAndKeplerConverges) {
    PlanetState s = StateAt(kJ2000, Method::Vedic);
    SunPosition(s);
    const double r = std::hypot(s.sunX, s.sunY);
    EXPECT_NEAR(r, 0.983, 0.002);  // near perihelion in early January
    // sunX and sunY are the Sun's position as SunPosition records it, and their direction must
    // match lon[1].
    EXPECT_NEAR(GeocentricDirection(s.sunX, s.sunY), s.lon[1], 1e-9);
    // Pluto, the most eccentric orbit, across a full revolution of mean anomaly.
    for (double L = 0; L < 360; L += 7.5) {
        PlanetState p = StateAt(kJ2000, Method::Vedic);
        p.sunX = p.sunY = 0.0;
        const double lambda = OrbitLongitude(p, L, 0.0, 0.0, 0.248644, 0.0, 39.52, 12);
        // Heliocentric, in-plane: the true anomaly, ahead of the mean one in the first half.
        const double ahead = NormalizeDegrees(lambda - L);
        // For L in (0, 180) the true longitude must lead the mean one by less than half a turn;
        // the other half of the orbit is not checked.
        if (L > 0 && L < 180) {
            EXPECT_GT(ahead, 0.0) << L;
            EXPECT_LT(ahead, 180.0) << L;
        }
    }
}

TEST(OrbitLongitudeTest, FarErasStillFinish) {
    // A year typed far outside the era gives elements no ellipse has; the
    // computation must still end (it once looped for ever on such input).
    for (double t : {1e4, -1e5, 1e9, 1e300}) {
        PlanetState s = StateAt(t, Method::KP);
        PlanetPass(s, true);
        for (int id = 1; id <= 12; ++id) {
            // Non-finite results are allowed; only finite longitudes must lie in [0, 360).
            if (std::isfinite(s.lon[id])) {
                EXPECT_GE(s.lon[id], 0.0) << t << " " << id;
                EXPECT_LT(s.lon[id], 360.0) << t << " " << id;
            }
        }
    }
}

}  // namespace
}  // namespace orvik
