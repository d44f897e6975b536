/*
 * Tests for the Western aspect grid, from one pair of longitudes up to the whole natal table.
 * aspectSeparation rounds the difference of two longitudes and folds it to the shorter arc.
 * classifyAspect maps that whole-degree separation to an AspectKind by its window, and
 * MakeAspectCell turns a pair of longitudes into display text, an optional colour and a weight.
 * AspectPointLongitudes lays a ChartState out as a fixed list of 14 points, which NatalAspectCells
 * pairs into an upper-triangle grid labelled by NatalAspectHeaders. Legend blocks, the title and
 * colour text are checked last.
 */
#include "western/aspects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace orvik {
namespace {

// Several cases come in both orders, so the result does not depend on which longitude comes first.
// The difference is rounded half-to-even before folding: 181.5 - 0 rounds to 182, whose shorter
// arc is 360 - 182 = 178. 719 lies one full turn plus 359 away, so it folds to 1.
TEST(AspectSeparation, ShorterArcOfTheRoundedDifference) {
    const struct {
        double a, b;
        int separation;
    } cases[] = {
        {100, 221, 121},  // d = -121
        {240, 0, 120},   {0, 240, 120}, {10, 350, 20}, {350, 10, 20},
        {50, 50, 0},     {2.5, 0, 2},  // halves go to the even neighbour
        {3.5, 0, 4},     {0, 2.5, 2},   {0, 3.5, 4},   {180.5, 0, 180},
        {181.5, 0, 178},  // 182 -> the shorter arc
        {359.6, 0.2, 1}, {0, 180, 180}, {0, 181, 179}, {719.0, 0, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(aspectSeparation(c.a, c.b), c.separation) << c.a << " - " << c.b;
}

// The windows are inclusive at both ends: conjunction 0-4, semi-sextile 29-32, semi-square 42-48,
// sextile 57-65, square 85-98, trine 115-128, sesquiquadrate 134-136, quincunx 149-152 and
// opposition 175-180. Each bound is checked together with its neighbour just outside. 181 and -1,
// which lie outside what aspectSeparation returns, give None.
TEST(ClassifyAspect, EveryWindowBoundInsideAndOutside) {
    const struct {
        int separation;
        AspectKind kind;
    } cases[] = {
        {0, AspectKind::Conjunction},
        {4, AspectKind::Conjunction},
        {5, AspectKind::None},
        {28, AspectKind::None},
        {29, AspectKind::SemiSextile},
        {32, AspectKind::SemiSextile},
        {33, AspectKind::None},
        {41, AspectKind::None},
        {42, AspectKind::SemiSquare},
        {48, AspectKind::SemiSquare},
        {49, AspectKind::None},
        {56, AspectKind::None},
        {57, AspectKind::Sextile},
        {65, AspectKind::Sextile},
        {66, AspectKind::None},
        {84, AspectKind::None},
        {85, AspectKind::Square},
        {98, AspectKind::Square},
        {99, AspectKind::None},
        {114, AspectKind::None},
        {115, AspectKind::Trine},
        {128, AspectKind::Trine},
        {129, AspectKind::None},
        {133, AspectKind::None},
        {134, AspectKind::Sesquiquadrate},
        {136, AspectKind::Sesquiquadrate},
        {137, AspectKind::None},
        {148, AspectKind::None},
        {149, AspectKind::Quincunx},
        {152, AspectKind::Quincunx},
        {153, AspectKind::None},
        {174, AspectKind::None},
        {175, AspectKind::Opposition},
        {180, AspectKind::Opposition},
        {181, AspectKind::None},
        {-1, AspectKind::None},
    };
    for (const auto& c : cases) EXPECT_EQ(classifyAspect(c.separation), c.kind) << c.separation;
}

// The text is the separation, a newline, then a short aspect label, with nothing after the newline
// when no aspect applies. Semi-sextile, sesquiquadrate, quincunx and no aspect carry no colour.
// Only conjunction, square, trine and opposition are bold.
TEST(AspectCell, TextColourAndWeightOfEachAspect) {
    const struct {
        double a, b;
        const char* text;
        std::optional<std::uint32_t> colour;
        bool bold;
    } cases[] = {
        {100, 221, "121\nTrine", 0x00FF0000, true},  // Sun 100, Moon 221
        {10, 350, "20\n", std::nullopt, false},       {5, 5, "0\nConjun", 0x000040C0, true},
        {0, 5, "5\n", std::nullopt, false},           {0, 30, "30\nS-Sext", std::nullopt, false},
        {0, 45, "45\nS-Squr", 0x00FF00FF, false},     {0, 60, "60\nSextil", 0x00FF0000, false},
        {0, 90, "90\nSquare", 0x000000FF, true},      {0, 135, "135\nSesQud", std::nullopt, false},
        {0, 150, "150\nQuincx", std::nullopt, false}, {0, 180, "180\nOpp", 0x000040C0, true},
    };
    for (const auto& c : cases) {
        const AspectCell cell = MakeAspectCell(3, 3, c.a, c.b);
        EXPECT_EQ(cell.text, c.text) << c.a << " " << c.b;
        EXPECT_EQ(cell.colour, c.colour) << c.text;
        EXPECT_EQ(cell.bold, c.bold) << c.text;
    }
}

// A chart whose fourteen points are all different, so each can be traced.
ChartState DistinctChart() {
    ChartState c;
    c.cusp[1] = 1.0;
    c.cusp[10] = 2.0;
    // Ids 1 to 12 get 101 to 112, all above the two cusp values, so a point read from the wrong
    // slot shows up as a wrong value.
    for (int id = 1; id <= 12; ++id) c.lon[static_cast<std::size_t>(id)] = 100.0 + id;
    return c;
}

TEST(AspectPoints, FixedOrderAscMcSunToSaturnOuterPlanetsNodes) {
    const AspectPoints p = AspectPointLongitudes(DistinctChart());
    // Index 0 is unused. The ascendant (cusp 1) and MC (cusp 10) come first, then ids 1 to 7, then
    // ids 10 to 12, with ids 8 and 9 last, so the point order is not the id order.
    const double expected[] = {0, 1, 2, 101, 102, 103, 104, 105, 106, 107, 110, 111, 112, 108, 109};
    for (int i = 1; i <= kAspectPoints; ++i) EXPECT_EQ(p[static_cast<std::size_t>(i)], expected[i]) << i;
}

TEST(NatalAspects, FillsAboveTheDiagonalWithoutTheNodePair) {
    ChartState chart = DistinctChart();
    // Sun 100 and Moon 221 are 121 apart, which falls inside the trine window 115-128.
    chart.lon[planet::Sun] = 100.0;
    chart.lon[planet::Moon] = 221.0;
    const std::vector<AspectCell> cells = NatalAspectCells(AspectPointLongitudes(chart));

    std::map<int, std::set<int>> columnsOfRow;
    for (const AspectCell& c : cells) {
        // insert(...).second is false on a repeat, which catches any pair emitted twice.
        EXPECT_TRUE(columnsOfRow[c.row].insert(c.col).second) << "twice: " << c.row << "," << c.col;
        EXPECT_GE(c.row, 1);
        EXPECT_LT(c.row, kNatalGridRows);
        EXPECT_LT(c.col, kNatalGridColumns);
    }
    // Fourteen points give 14*13/2 = 91 pairs, and dropping the Rahu-Ketu pair leaves 90. Row r is
    // point r and column c is point c+1, so row r starts at column r and row 12 meets only points
    // 13 and 14.
    EXPECT_EQ(cells.size(), 90u);
    EXPECT_EQ(columnsOfRow[1].size(), 13u);                // the ascendant with every other point
    EXPECT_EQ(columnsOfRow[12], (std::set<int>{12, 13}));  // Pluto with Rahu and with Ketu
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(*columnsOfRow[r].begin(), r) << r;  // columns 1..r-1 empty
    EXPECT_EQ(columnsOfRow.count(13), 0u);  // Rahu is no row: Rahu-Ketu not shown

    // Row of the Sun (3), column of the Moon (point 4 -> column 3).
    const auto sunMoon = std::find_if(cells.begin(), cells.end(),
                                      [](const AspectCell& c) { return c.row == 3 && c.col == 3; });
    ASSERT_NE(sunMoon, cells.end());
    EXPECT_EQ(sunMoon->text, "121\nTrine");
    EXPECT_EQ(sunMoon->colour, aspect_colour::kBlue);
    EXPECT_TRUE(sunMoon->bold);
}

// Column j names point j+1 and row i names point i, with an empty corner at index 0 on both axes.
// Only planet names use the language font. The ascendant and MC labels are fixed text, as the
// Hindi tables show by keeping "MC".
TEST(NatalAspects, HeadersNameThePointsInTheInterfaceLanguage) {
    const NameTables english = MakeNameTables(kEnglish);
    const AspectGridHeaders h = NatalAspectHeaders(english);
    ASSERT_EQ(h.columns.size(), 14u);
    ASSERT_EQ(h.rows.size(), 13u);
    const char* columns[] = {"",    "MC",  "Sun", "Moon", "Mar", "Mer",  "Jup",
                             "Ven", "Sat", "Ura", "Nep",  "Plu", "Rahu", "Ketu"};
    const char* rows[] = {"",    "Asc", "Mc",  "Sun", "Moon", "Mar", "Mer",
                          "Jup", "Ven", "Sat", "Ura", "Nep",  "Plu"};
    for (std::size_t j = 0; j < 14; ++j) {
        EXPECT_EQ(h.columns[j].text, columns[j]) << j;
        EXPECT_EQ(h.columns[j].languageFont, j >= 2) << j;
    }
    for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(h.rows[i].text, rows[i]) << i;
        EXPECT_EQ(h.rows[i].languageFont, i >= 3) << i;
    }

    const NameTables hindi = MakeNameTables(kHindi);
    const AspectGridHeaders hh = NatalAspectHeaders(hindi);
    EXPECT_EQ(hh.columns[1].text, "MC");
    EXPECT_EQ(hh.columns[2].text, hindi.planetNames[planet::Sun]);
    EXPECT_EQ(hh.columns[12].text, hindi.planetNames[planet::Rahu]);
    EXPECT_EQ(hh.rows[12].text, hindi.planetNames[planet::Pluto]);
}

// The valuation of each kind 1 to 9 must appear exactly once across all blocks. A total of nine
// lines means no block carries any other text.
TEST(AspectLegend, EveryAspectValuedOnceInItsBlock) {
    std::multiset<std::string> lines;
    for (const LegendBlock& block : AspectLegendBlocks())
        for (const char* line : block.lines) lines.insert(line);
    for (int k = 1; k <= 9; ++k) {
        const char* valuation = AspectStyleOf(static_cast<AspectKind>(k)).valuation;
        EXPECT_EQ(lines.count(valuation), 1u) << valuation;
    }
    EXPECT_EQ(lines.size(), 9u);
    EXPECT_EQ(AspectLegendBlocks()[1].colour, 0x000000C0u);
    EXPECT_EQ(AspectLegendBlocks()[2].colour, 0x00008000u);
    EXPECT_EQ(NatalAspectsTitle("Ravi"), "Western Aspects : Ravi's Chart");
    // Colour text is "&H" followed by eight hex digits.
    EXPECT_EQ(ColourText(aspect_colour::kOrangeBrown), "&H000040C0");
}

}  // namespace
}  // namespace orvik
