#include "vedic/vargas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>

#include "zodiac/name_tables.h"

namespace orvik {
namespace {

using Lines = std::vector<std::string>;

// Signs: 1 Aries .. 12 Pisces; columns Rasi, Drekkana, Saptamsa, Navamsa,
// Dasamsa, Dwadasamsa, Shodasamsa.
TEST(VargaSigns, KnownLongitudes) {
    const struct {
        double lon;
        VargaSigns signs;
    } cases[] = {
        {0.0, {1, 1, 1, 1, 1, 1, 1}},
        {30.0, {2, 2, 8, 10, 10, 2, 5}},  // Taurus 0: an even sign's seventh, ninth
        {45.0, {2, 6, 11, 2, 3, 8, 1}},
        {359.99, {12, 8, 12, 12, 5, 11, 12}},
        {std::nextafter(360.0, 0.0), {12, 8, 12, 12, 5, 11, 12}},
        // On a part boundary only L * n / 30 lands exactly on the next part;
        // L / 30 * n falls just short of it.
        {150.0 / 7.0, {1, 9, 6, 7, 8, 9, 12}},   // Aries 21 3/7: sixth saptamsa, Virgo
        {110.0 / 3.0, {2, 2, 9, 12, 12, 4, 8}},  // Taurus 6 2/3: third navamsa, Pisces
        // Out of range: reduced into 0..360 first.
        {360.0, {1, 1, 1, 1, 1, 1, 1}},
        {-315.0, {2, 6, 11, 2, 3, 8, 1}},
        {std::numeric_limits<double>::quiet_NaN(), {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "lon " << std::setprecision(17) << c.lon);
        EXPECT_EQ(vargaSigns(c.lon), c.signs);
    }
}

// A longitude exactly on a part boundary belongs to the part that starts
// there. The expected signs follow the rules by sign (see the next test):
// 40 is Taurus 10, the second drekkana (Virgo), the fifth dwadasamsa (Virgo).
TEST(VargaSigns, BoundariesBelongToThePartThatStartsThere) {
    const struct {
        double lon;
        VargaSigns signs;
    } cases[] = {
        {10.0, {1, 5, 3, 4, 4, 5, 6}},    // Aries 10: drekkana 2
        {20.0, {1, 9, 5, 7, 7, 9, 11}},   // Aries 20: drekkana 3, navamsa 7, dwadasamsa 9
        {40.0, {2, 6, 10, 1, 1, 6, 10}},  // Taurus 10
        {80.0, {3, 11, 7, 1, 9, 11, 7}},  // Gemini 20
        {130.0, {5, 9, 7, 4, 8, 9, 10}},  // Leo 10
        {36.0, {2, 2, 9, 11, 12, 4, 8}},  // Taurus 6: dasamsa 3, from Capricorn
        {32.5, {2, 2, 8, 10, 10, 3, 6}},  // Taurus 2 1/2: dwadasamsa 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "lon " << c.lon);
        EXPECT_EQ(vargaSigns(c.lon), c.signs);
    }
}

// Within every part of every sign (away from the boundaries) the continuous
// counts agree with the rules by sign: Drekkana the sign, its fifth, its
// ninth; Saptamsa odd signs from themselves, even from their seventh; Navamsa
// movable from themselves, fixed from their ninth, dual from their fifth;
// Dasamsa odd from themselves, even from their ninth; Dwadasamsa from the
// sign itself; Shodasamsa movable from Aries, fixed from Leo, dual from
// Sagittarius. The results never leave 1..12.
TEST(VargaSigns, AgreeWithTheCountingRulesBySign) {
    const auto sign = [](int zeroBased) { return (zeroBased % 12 + 12) % 12 + 1; };
    for (int b = 0; b < 12; ++b) {
        const bool odd = b % 2 == 0;  // Aries, Gemini, ...
        const int quality = b % 3;    // 0 movable, 1 fixed, 2 dual
        const int navamsaStart[3] = {0, 8, 4};
        const int shodasamsaStart[3] = {0, 4, 8};
        for (int v = 1; v <= kVargaCount; ++v) {
            const int n = VargaDivisions(v);
            for (int k = 0; k < n; ++k) {
                const double lon = b * 30.0 + (k + 0.5) * 30.0 / n;
                const int got = vargaSigns(lon)[static_cast<std::size_t>(v - 1)];
                int want = 0;
                switch (v) {
                    case varga::Rasi:
                        want = sign(b);
                        break;
                    case varga::Drekkana:
                        want = sign(b + 4 * k);
                        break;
                    case varga::Saptamsa:
                        want = sign(b + (odd ? 0 : 6) + k);
                        break;
                    case varga::Navamsa:
                        want = sign(b + navamsaStart[quality] + k);
                        break;
                    case varga::Dasamsa:
                        want = sign(b + (odd ? 0 : 8) + k);
                        break;
                    case varga::Dwadasamsa:
                        want = sign(b + k);
                        break;
                    case varga::Shodasamsa:
                        want = sign(shodasamsaStart[quality] + k);
                        break;
                }
                EXPECT_EQ(got, want) << "varga " << v << " lon " << lon;
            }
        }
    }
    for (int i = 0; i < 36000; ++i)
        for (const int s : vargaSigns(i / 100.0)) ASSERT_TRUE(s >= 1 && s <= 12) << i / 100.0;
}

TEST(SaptavargaTable, PlanetsInNumberOrderThenTheAscendantAsTheChartHoldsThem) {
    CurrentChart chart;
    chart.method = Method::Western;  // tropical positions: used as they stand
    chart.ayanamsa = chart.lon[0] = 23.5;
    for (int p = 1; p <= 12; ++p) chart.lon[static_cast<std::size_t>(p)] = p * 29.0;
    for (int p = 13; p <= 28; ++p) chart.lon[static_cast<std::size_t>(p)] = 200.0;  // never read
    chart.cusp[1] = 45.0;
    chart.cusp[10] = 300.0;
    const SaptavargaTable table = buildSaptavargaTable(chart);
    for (int p = 1; p <= 12; ++p)
        EXPECT_EQ(table.rows[static_cast<std::size_t>(p - 1)], vargaSigns(p * 29.0));
    EXPECT_EQ(table.rows[kLagnaRow - 1], vargaSigns(45.0));
    EXPECT_EQ(table.Sign(kLagnaRow, varga::Drekkana), 6);
    EXPECT_EQ(table.Sign(0, 1), 0);
    EXPECT_EQ(table.Sign(1, 8), 0);
}

// Navamsa (4) of a hand-made table: the ascendant in Cancer; the Sun, Mars
// and Pluto in Cancer with it; the Moon and Saturn in Leo; the rest spread.
SaptavargaTable HandMadeTable() {
    const int navamsa[kSaptavargaRows] = {4, 5, 4, 9, 12, 1, 5, 3, 9, 10, 11, 4, 4};
    SaptavargaTable table;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        table.rows[r].fill(7);  // every other varga: all in Libra
        table.rows[r][varga::Navamsa - 1] = navamsa[r];
    }
    return table;
}

TEST(VargaPictures, SouthListsEachSignsOccupantsInRowOrderWithTheLagnaLast) {
    const NameTables names = MakeNameTables();
    const ChartPicture south = BuildVargaSouth(HandMadeTable(), varga::Navamsa, names);
    EXPECT_EQ(south.style, PictureStyle::South);
    const Lines want[12] = {{"Ven"},         {},      {"Rahu"}, {"Sun", "Mar", "Plu", "Lagna"},
                            {"Moon", "Sat"}, {},      {},       {},
                            {"Mer", "Ketu"}, {"Ura"}, {"Nep"},  {"Jup"}};
    for (int s = 1; s <= 12; ++s) {
        const PictureText& text = south.Cell(s).planets;
        EXPECT_EQ(text.lines, want[s - 1]) << "sign " << s;
        EXPECT_EQ(text.colour, picture_colour::kBlue);
        EXPECT_EQ(text.font, PictureFont::Label);
        EXPECT_TRUE(south.Cell(s).heading.Empty());
    }

    // Rasi of the same table: all thirteen in Libra; Hindi labels.
    const NameTables hindi = MakeNameTables(kHindi);
    const ChartPicture rasi = BuildVargaSouth(HandMadeTable(), varga::Rasi, hindi);
    ASSERT_EQ(rasi.Cell(7).planets.lines.size(), 13u);
    EXPECT_EQ(rasi.Cell(7).planets.lines.front(), hindi.planetNames[1]);
    EXPECT_EQ(rasi.Cell(7).planets.lines.back(), "lagna");
    EXPECT_TRUE(rasi.hindi);
}

TEST(VargaPictures, NorthCountsHousesFromTheAscendantsSignAndNeverListsIt) {
    const NameTables names = MakeNameTables();
    const ChartPicture north = BuildVargaNorth(HandMadeTable(), varga::Navamsa, names);
    EXPECT_EQ(north.style, PictureStyle::North);
    const struct {
        int house;
        const char* sign;
        Lines planets;
    } cases[] = {
        {1, "4", {"Sun", "Mar", "Plu"}},  // no Lagna
        {2, "5", {"Moon", "Sat"}},
        {6, "9", {"Mer", "Ketu"}},
        {9, "12", {"Jup"}},
        {10, "1", {"Ven"}},  // after 12 comes 1
        {12, "3", {"Rahu"}},
        {11, "2", {}},
    };
    for (const auto& c : cases) {
        const PictureCell& cell = north.Cell(c.house);
        EXPECT_EQ(cell.heading.lines, Lines{c.sign}) << "house " << c.house;
        EXPECT_EQ(cell.heading.colour, picture_colour::kBlack);
        EXPECT_EQ(cell.planets.lines, c.planets) << "house " << c.house;
        EXPECT_EQ(cell.planets.colour, picture_colour::kBlue);
    }

    const VargaPlacement placed = PlaceVarga(HandMadeTable(), 99);  // out of range: Rasi
    EXPECT_EQ(placed.varga, varga::Rasi);
    EXPECT_EQ(placed.houseSign[0], 7);
    EXPECT_EQ(placed.byHouse[0].size(), 12u);
    EXPECT_EQ(placed.bySign[6].back(), kLagnaRow);
}

}  // namespace
}  // namespace orvik
