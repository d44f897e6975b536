#include "vedic/shodasavarga.h"

#include <gtest/gtest.h>

#include <map>

#include "vedic/vargas.h"

namespace orvik {
namespace {

// Signs: 1 Aries .. 12 Pisces. Each case worked by hand from the classical
// rules of its division, at the edges of its parts.
TEST(Shodasavarga, EdgesOfEachDivisionByTheClassicalRules) {
    const struct {
        double lon;
        int division;
        int sign;
        const char* why;
    } cases[] = {
        {0.0, 2, 5, "Aries 0: an odd sign's first half is the Sun's, Leo"},
        {15.0, 2, 4, "Aries 15: its second half the Moon's, Cancer"},
        {30.0, 2, 4, "Taurus 0: an even sign begins with the Moon's half"},
        {105.0, 2, 5, "Cancer 15: an even sign's second half is the Sun's"},
        {0.0, 4, 1, "Aries 0: the sign itself"},
        {29.999, 4, 10, "Aries, last quarter: the 10th, Capricorn"},
        {247.5, 4, 12, "Sagittarius 7.5: the 4th from it, Pisces"},
        {0.0, 20, 1, "Aries 0: movable signs count from Aries"},
        {29.999, 20, 8, "Aries, 20th part: Scorpio"},
        {30.0, 20, 9, "Taurus 0: fixed signs count from Sagittarius"},
        {60.0, 20, 5, "Gemini 0: dual signs count from Leo"},
        {31.5, 20, 10, "Taurus 1.5: the second part, exactly on its start"},
        {0.0, 24, 5, "Aries 0: odd signs count from Leo"},
        {29.999, 24, 4, "Aries, 24th part: Cancer"},
        {30.0, 24, 4, "Taurus 0: even signs count from Cancer"},
        {0.0, 27, 1, "Aries 0: fiery signs count from Aries"},
        {29.999, 27, 3, "Aries, 27th part: Gemini"},
        {30.0, 27, 4, "Taurus 0: earthy signs count from Cancer"},
        {60.0, 27, 7, "Gemini 0: airy signs count from Libra"},
        {90.0, 27, 10, "Cancer 0: watery signs count from Capricorn"},
        {0.0, 30, 1, "Aries 0-5: Mars, Aries"},
        {5.0, 30, 11, "Aries 5-10: Saturn, Aquarius"},
        {10.0, 30, 9, "Aries 10-18: Jupiter, Sagittarius"},
        {17.999, 30, 9, "Aries just below 18: still Jupiter"},
        {18.0, 30, 3, "Aries 18-25: Mercury, Gemini"},
        {25.0, 30, 7, "Aries 25-30: Venus, Libra"},
        {34.999, 30, 2, "Taurus 0-5: Venus, Taurus"},
        {35.0, 30, 6, "Taurus 5-12: Mercury, Virgo"},
        {42.0, 30, 12, "Taurus 12-20: Jupiter, Pisces"},
        {50.0, 30, 10, "Taurus 20-25: Saturn, Capricorn"},
        {55.0, 30, 8, "Taurus 25-30: Mars, Scorpio"},
        {0.0, 40, 1, "Aries 0: odd signs count from Aries"},
        {29.999, 40, 4, "Aries, 40th part: Cancer"},
        {30.0, 40, 7, "Taurus 0: even signs count from Libra"},
        {0.0, 45, 1, "Aries 0: movable signs count from Aries"},
        {29.999, 45, 9, "Aries, 45th part: Sagittarius"},
        {30.0, 45, 5, "Taurus 0: fixed signs count from Leo"},
        {60.0, 45, 9, "Gemini 0: dual signs count from Sagittarius"},
        {0.0, 60, 1, "Aries 0: each sign counts from itself"},
        {29.999, 60, 12, "Aries, 60th part: Pisces"},
        {30.0, 60, 2, "Taurus 0: Taurus"},
        {149.75, 60, 4, "Leo 29.75: the 60th part from Leo, Cancer"},
        {359.999, 60, 11, "Pisces, 60th part: Aquarius"},
        {0.0, 5, 0, "no such division"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DivisionalSign(c.lon, c.division), c.sign);
    }
}

// One point worked through all sixteen by hand: Leo 3.5 degrees.
TEST(Shodasavarga, OnePointThroughEveryDivision) {
    const std::map<int, int> expected = {
        {1, 5},    // Leo
        {2, 5},    // odd sign, first half: the Sun's, Leo
        {3, 5},    // first drekkana: the sign itself
        {4, 5},    // first quarter: the sign itself
        {7, 5},    // odd: from itself, first part
        {9, 2},    // fixed: from the 9th (Aries), second part: Taurus
        {10, 6},   // odd: from itself, second part: Virgo
        {12, 6},   // second part: Virgo
        {16, 6},   // fixed: from Leo, second part: Virgo
        {20, 11},  // fixed: from Sagittarius, third part: Aquarius
        {24, 7},   // odd: from Leo, third part: Libra
        {27, 4},   // fiery: from Aries, fourth part: Cancer
        {30, 1},   // odd sign, below 5 degrees: Mars, Aries
        {40, 5},   // odd: from Aries, fifth part: Leo
        {45, 10},  // fixed: from Leo, sixth part: Capricorn
        {60, 12},  // from itself, eighth part: Pisces
    };
    ASSERT_EQ(expected.size(), kShodasavargaDivisions.size());
    for (const auto& [division, sign] : expected)
        EXPECT_EQ(DivisionalSign(123.5, division), sign) << "D" << division;
}

// The seven the saptavarga holds agree with its table; Vargottama is D1 = D9.
TEST(Shodasavarga, TableOfAChart) {
    CurrentChart chart;
    for (int p = 1; p <= 12; ++p) chart.lon[static_cast<std::size_t>(p)] = 27.3 * p + 0.4;
    chart.cusp[1] = 243.0;  // Sagittarius 3 degrees
    const ShodasavargaTable table = BuildShodasavarga(chart);
    const SaptavargaTable sapta = buildSaptavargaTable(chart);
    const std::map<int, int> saptaColumn = {{1, 1}, {3, 2}, {7, 3}, {9, 4}, {10, 5}, {12, 6}, {16, 7}};
    for (int d = 0; d < kShodasavargaCount; ++d) {
        const int division = kShodasavargaDivisions[static_cast<std::size_t>(d)];
        for (int p = 0; p < kShodasavargaPoints; ++p) {
            const int sign = table.signs[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)];
            EXPECT_GE(sign, 1);
            EXPECT_LE(sign, 12);
            if (const auto it = saptaColumn.find(division); it != saptaColumn.end()) {
                const int row = p == kShodasavargaAscendant ? kLagnaRow : p + 1;
                EXPECT_EQ(sign, sapta.Sign(row, it->second)) << "D" << division << " point " << p;
            }
        }
    }
    // Sagittarius 3 is in the first navamsa of a dual sign, counted from its
    // 5th: Aries; not Vargottama. A point at Aries 1 is (Aries in both).
    EXPECT_EQ(table.signs[5][kShodasavargaAscendant], 1);
    EXPECT_FALSE(table.Vargottama(kShodasavargaAscendant));
    chart.cusp[1] = 1.0;
    EXPECT_TRUE(BuildShodasavarga(chart).Vargottama(kShodasavargaAscendant));
    EXPECT_STREQ(ShodasavargaName(12), "Trimsamsa");
}

}  // namespace
}  // namespace orvik
