#include "vedic/ashtakavarga.h"

#include <gtest/gtest.h>

#include <random>

#include "zodiac/name_tables.h"

namespace orvik {
namespace {

using Row = std::array<int, 12>;

TEST(Ashtakavarga, WorkedExample) {
    // Sun Aries, Moon Taurus, Mars Gemini, Mercury Aries, Jupiter Leo, Venus
    // Pisces, Saturn Capricorn, Lagna Cancer.
    const AshtakavargaPoints got = ashtakavargaPoints({1, 2, 3, 1, 5, 12, 10, 4});
    const Row want[kAshtakaPlanets] = {
        {5, 2, 4, 4, 3, 5, 4, 2, 5, 5, 6, 3},  // Sun
        {3, 5, 5, 5, 3, 3, 4, 7, 2, 3, 5, 4},  // Moon
        {3, 2, 4, 5, 4, 5, 3, 1, 2, 5, 3, 2},  // Mars
        {5, 2, 5, 5, 5, 4, 4, 2, 5, 5, 6, 6},  // Mercury
        {5, 5, 5, 5, 4, 4, 3, 5, 6, 6, 3, 5},  // Jupiter
        {5, 6, 4, 3, 5, 4, 4, 5, 4, 2, 4, 6},  // Venus
        {3, 4, 2, 4, 2, 2, 4, 4, 3, 4, 3, 4},  // Saturn
    };
    for (int p = 0; p < kAshtakaPlanets; ++p) EXPECT_EQ(got.rows[p], want[p]) << "planet " << p + 1;
    EXPECT_EQ(got.totals, (Row{29, 26, 29, 31, 26, 27, 26, 26, 27, 30, 30, 30}));
    EXPECT_EQ(got.At(2, 8), 7);
    EXPECT_EQ(got.At(8, 1), 0);
}

// Whatever the signs, each planet's row sums to its fixed total and no cell
// leaves its range.
TEST(Ashtakavarga, RowSumsAreFixed) {
    const int fixed[kAshtakaPlanets] = {48, 49, 39, 54, 56, 52, 39};
    for (int p = 1; p <= kAshtakaPlanets; ++p) EXPECT_EQ(AshtakavargaRowTotal(p), fixed[p - 1]);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> anySign(1, 12);
    for (int trial = 0; trial < 500; ++trial) {
        ReferenceSigns signs;
        for (int& s : signs) s = anySign(random);
        const AshtakavargaPoints points = ashtakavargaPoints(signs);
        int all = 0;
        for (int p = 0; p < kAshtakaPlanets; ++p) {
            int sum = 0;
            for (const int n : points.rows[p]) {
                EXPECT_TRUE(n >= 0 && n <= 8);
                sum += n;
            }
            EXPECT_EQ(sum, fixed[p]);
        }
        for (int s = 0; s < 12; ++s) {
            int column = 0;
            for (int p = 0; p < kAshtakaPlanets; ++p) column += points.rows[p][s];
            EXPECT_EQ(points.totals[s], column);
            all += points.totals[s];
        }
        ASSERT_EQ(all, 337);
    }
}

TEST(Ashtakavarga, AllInOneSign) {
    for (int s = 1; s <= 12; ++s) {
        ReferenceSigns signs;
        signs.fill(s);
        const AshtakavargaPoints points = ashtakavargaPoints(signs);
        // House 1 from the Sun, Mars and Saturn.
        EXPECT_EQ(points.At(1, s), 3) << s;
        // Every row is the same shape moved to start at s.
        for (int p = 1; p <= kAshtakaPlanets; ++p)
            for (int h = 1; h <= 12; ++h)
                EXPECT_EQ(points.At(p, (s + h - 2) % 12 + 1),
                          ashtakavargaPoints({1, 1, 1, 1, 1, 1, 1, 1}).At(p, h));
    }
    const AshtakavargaPoints aries = ashtakavargaPoints({1, 1, 1, 1, 1, 1, 1, 1});
    // The Moon gets the eleventh from all eight: the most a cell can hold.
    EXPECT_EQ(aries.At(2, 11), 8);
    for (const auto& row : aries.rows)
        for (const int n : row) EXPECT_LE(n, 8);
}

TEST(Ashtakavarga, ReferenceSignsOfAChart) {
    CurrentChart chart;
    const double lon[8] = {0, 0.0, 29.999, 30.0, 359.99, 180.0, 200.5, 95.0};
    for (int p = 1; p <= 7; ++p) chart.lon[p] = lon[p];
    chart.lon[8] = 300.0;  // Rahu: no reference point
    chart.cusp[1] = 335.0;
    EXPECT_EQ(AshtakavargaReferenceSigns(chart), (ReferenceSigns{1, 1, 2, 12, 7, 7, 4, 12}));
}

TEST(Ashtakavarga, HouseOfSignAndHouseRow) {
    const struct {
        int ascendant, sign, house;
    } cases[] = {{1, 1, 1}, {1, 12, 12}, {12, 1, 2}, {12, 11, 12}, {5, 4, 12}, {9, 1, 5}, {13, 2, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(houseOfSign(c.ascendant, c.sign), c.house) << c.ascendant << " " << c.sign;

    const auto pisces = AshtakavargaHouseRow(12, MakeNameTables());
    EXPECT_EQ(pisces, (std::array<std::string, 12>{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                                   "Lagna"}));
    const auto cancer = AshtakavargaHouseRow(4, MakeNameTables(kHindi));
    EXPECT_EQ(cancer[3], "lagna");
    EXPECT_EQ(cancer[2], "12");
    EXPECT_EQ(cancer[4], "2");
}

}  // namespace
}  // namespace orvik
