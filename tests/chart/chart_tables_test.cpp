/*
 * Checks house placement, table rows and the stored chart tables against each other. Synthetic
 * cusps from Cusps go to both HouseOfPointBySigns and HouseOfPoint. Where a sign rule decides, the
 * two must agree; where none does, the first gives 0 and the second falls back to the preceding
 * cusp. MakeHouseRow and MakePlanetRow are checked for sign, whole degrees and rounded minutes in
 * both name tables. The database tests, on the fresh database DatabaseTest gives each test, write
 * computed charts with WriteChartTables and compare what reads back, field by field, with
 * BuildChartTableRows.
 */
#include "chart/chart_tables.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "chart/chart_fixture.h"
#include "chart/compute.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// Cusps 1..6 as the placement cases need them, 7..12 opposite.
std::array<double, 13> Cusps(std::array<double, 6> first) {
    // Index 0 stays zero so that houses index 1..12 directly.
    std::array<double, 13> c{};
    for (int i = 0; i < 6; ++i) {
        c[i + 1] = first[i];
        // Cusp i+6 lies opposite cusp i. 180 is taken off rather than added when adding would
        // reach 360, which keeps every cusp in [0, 360): 155 gives 335, 200 would give 20.
        c[i + 7] = first[i] + 180.0 >= 360.0 ? first[i] - 180.0 : first[i] + 180.0;
    }
    return c;
}

TEST(Placement, SignRules) {
    // Cusp signs are Aries (10), Taurus (40), Gemini twice (65, 85), Cancer (118) and Virgo (155),
    // so Leo holds no cusp. The opposite cusps are 190, 220, 245, 265, 298 and 335. So 300, in
    // Aquarius, lies between cusp 11 (298, Capricorn) and cusp 12 (335, Pisces) and goes to 11.
    const auto cusp = Cusps({10, 40, 65, 85, 118, 155});
    const struct {
        double point;
        int house;
    } cases[] = {
        {14.5, 1},   // past cusp 1 in its sign, next cusp in the adjacent sign
        {8.0, 12},   // before cusp 1 in its sign: the house before
        {70.0, 3},   // cusps 3 and 4 both in Gemini: between them
        {88.0, 4},   // past both
        {62.0, 2},   // before both
        {130.0, 5},  // Leo, the one sign between cusp 5 (Cancer) and cusp 6 (Virgo)
        {10.0, 1},   // on the cusp
        {359.0, 12}, {200.0, 7}, {300.0, 11},
    };
    // Each case here is decided by the sign rules, so the two functions must give the same house.
    for (const auto& c : cases) {
        EXPECT_EQ(HouseOfPointBySigns(c.point, cusp), c.house) << c.point;
        EXPECT_EQ(HouseOfPoint(c.point, cusp), c.house) << c.point;
    }
}

// Cusp 1 at 10 (Aries) and cusp 2 at 100 (Cancer) leave Taurus and Gemini between them. A point at
// 60 is in Gemini, so no sign rule places it: HouseOfPointBySigns gives 0 and HouseOfPoint gives
// house 1. 240 is in Sagittarius, between cusp 7 (190) and cusp 8 (280), and goes to 7. 102 is
// past cusp 2 and before cusp 3 (105), both in Cancer, so it goes to 2.
TEST(Placement, PointNoRulePlacesGoesToThePrecedingCusp) {
    // Three signs between cusps 1 and 2 (and 7 and 8), as at high latitudes.
    const auto cusp = Cusps({10, 100, 105, 115, 125, 135});
    const struct {
        double point;
        int house;
    } cases[] = {{60.0, 1}, {45.0, 1}, {240.0, 7}, {102.0, 2}};
    EXPECT_EQ(HouseOfPointBySigns(60.0, cusp), 0);
    EXPECT_EQ(HouseOfPointBySigns(240.0, cusp), 0);
    for (const auto& c : cases) EXPECT_EQ(HouseOfPoint(c.point, cusp), c.house) << c.point;

    // The rows stay aligned: every planet row carries the house of its own point.
    NameTables names = MakeNameTables();
    // Only lon[1..12] and lon[28] are set; BuildChartTableRows is expected to give 13 rows, with
    // planets[k] reading lon[k+1] for the first twelve and the last row reading lon[28].
    CurrentChart chart;
    chart.cusp = cusp;
    const double lon[] = {0, 20, 60, 240, 102, 130, 200, 300, 350, 170, 11, 45, 101};
    for (int i = 1; i <= 12; ++i) chart.lon[i] = lon[i];
    // 250 lies in Sagittarius between cusps 7 and 8, so Fortuna also needs the fallback.
    chart.lon[28] = 250.0;
    const ChartTableRows rows = BuildChartTableRows(names, chart);
    ASSERT_EQ(rows.planets.size(), 13u);
    for (const PlanetRow& row : rows.planets) {
        // Each row's pnumber indexes chart.lon, so a row that took another body's house would
        // differ here.
        EXPECT_EQ(row.phouse, HouseOfPoint(chart.lon[row.pnumber], cusp)) << row.pnumber;
        // The fallback must never leave a row at house 0.
        EXPECT_GE(row.phouse, 1);
    }
    EXPECT_EQ(rows.planets[1].phouse, 1);   // the Moon at 60
    EXPECT_EQ(rows.planets[2].phouse, 7);   // Mars at 240
    EXPECT_EQ(rows.planets[3].phouse, 2);   // Mercury at 102, after it
    EXPECT_EQ(rows.planets[12].phouse, 7);  // Fortuna
}

// 29.9999 has 59.994 minutes, which round to 60 and are not carried into the degrees or the sign.
// 100.25 gives Cancer 10 and 15 minutes. House rows and planet rows must format the same way.
TEST(ChartRows, DegreesAndRoundedMinutes) {
    NameTables names = MakeNameTables();
    const struct {
        double x;
        const char* sign;
        int deg;
        double min;
    } cases[] = {{29.9999, "Aries", 29, 60},
                 {30.0, "Tarus", 0, 0},
                 {359.5, "Pisces", 29, 30},
                 {100.25, "Cancer", 10, 15},
                 {0.0, "Aries", 0, 0}};
    for (const auto& c : cases) {
        const HouseRow h = MakeHouseRow(names, 4, c.x);
        EXPECT_EQ(h.hnumber, 4);
        EXPECT_EQ(h.hsign, c.sign) << c.x;
        EXPECT_EQ(h.hdeg, c.deg) << c.x;
        EXPECT_EQ(h.hmin, c.min) << c.x;
        const PlanetRow p = MakePlanetRow(names, 7, c.x, true);
        EXPECT_EQ(p.psign, c.sign) << c.x;
        EXPECT_EQ(p.pdeg, c.deg) << c.x;
        EXPECT_EQ(p.pmin, c.min) << c.x;
    }
    const HouseRow h = MakeHouseRow(names, 1, 10.0);
    EXPECT_EQ(h.hstarname, "Ashwini");
    EXPECT_EQ(h.hstarlord, "Ketu");
    EXPECT_EQ(h.hsublord, "Sat");
}

// Expected names come from the same table, so one set of indexes serves both languages. Fortuna
// (28) is not retrograde even when true is passed.
TEST(ChartRows, PlanetAndFortunaRowsInBothLanguages) {
    for (const char* language : {kEnglish, kHindi}) {
        NameTables names = MakeNameTables(language);
        const PlanetRow sat = MakePlanetRow(names, 7, 250.0, true);
        EXPECT_EQ(sat.pname, names.planetNames[7]);
        EXPECT_EQ(sat.pnumber, 7);
        EXPECT_TRUE(sat.retro);
        EXPECT_EQ(sat.psymbol, "f");  // Sagittarius, code 93 + 9
        EXPECT_EQ(sat.starname, names.starNames[19]);
        EXPECT_EQ(sat.starlord, names.planetNames[9]);
        EXPECT_EQ(sat.sublord, names.planetNames[7]);
        EXPECT_EQ(sat.subsub, names.planetNames[9]);

        const PlanetRow fortuna = MakePlanetRow(names, 28, 5.0, true);
        EXPECT_EQ(fortuna.pname, names.IsHindi() ? "fxa^ca-unaa" : "Fortuna");
        EXPECT_EQ(fortuna.pnumber, 28);
        EXPECT_FALSE(fortuna.retro);
        EXPECT_EQ(fortuna.psymbol, "^");
    }
}

class ChartTablesDb : public testing::DatabaseTest {};

// Rows are compared in order and field by field; lists of different length never match.
bool SameHouses(const std::vector<HouseRow>& a, const std::vector<HouseRow>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].hnumber != b[i].hnumber || a[i].hsign != b[i].hsign || a[i].hdeg != b[i].hdeg ||
            a[i].hmin != b[i].hmin || a[i].hstarname != b[i].hstarname || a[i].hstarlord != b[i].hstarlord ||
            a[i].hsublord != b[i].hsublord)
            return false;
    }
    return true;
}

bool SamePlanets(const std::vector<PlanetRow>& a, const std::vector<PlanetRow>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const PlanetRow &x = a[i], &y = b[i];
        if (x.pname != y.pname || x.pnumber != y.pnumber || x.psign != y.psign || x.psymbol != y.psymbol ||
            x.retro != y.retro || x.pdeg != y.pdeg || x.pmin != y.pmin || x.starname != y.starname ||
            x.starlord != y.starlord || x.sublord != y.sublord || x.subsub != y.subsub ||
            x.phouse != y.phouse)
            return false;
    }
    return true;
}

// Both charts differ only in year. After two writes the tables hold 12 and 13 rows, not twice
// that, and their content is the second chart, so each write replaces the chart already stored.
TEST_F(ChartTablesDb, WritesRowsThatReadBackAndReplacesThePreviousChart) {
    CurrentChart first, second;
    ASSERT_TRUE(ComputeChart(testing::SampleRequest(), names, first).ok);
    ChartRequest other = testing::SampleRequest();
    other.year = "2001";
    ASSERT_TRUE(ComputeChart(other, names, second).ok);

    {
        Database::Transaction t(*db);
        ASSERT_TRUE(WriteChartTables(*db, names, first, "Ravi").ok);
        ASSERT_TRUE(WriteChartTables(*db, names, second, "Ravi").ok);
        ASSERT_TRUE(t.Commit());
    }
    EXPECT_EQ(Count("house"), 12);
    EXPECT_EQ(Count("planet"), 13);
    const ChartTableRows expected = BuildChartTableRows(names, second);
    const auto houses = ReadHouseRows(*db);
    const auto planets = ReadPlanetRows(*db);
    EXPECT_TRUE(SameHouses(houses, expected.houses));
    EXPECT_TRUE(SamePlanets(planets, expected.planets));
    ASSERT_EQ(planets.size(), 13u);
    EXPECT_EQ(planets.back().pnumber, 28);
    EXPECT_EQ(houses.front().hnumber, 1);
}

// A name of "Name/Question" is refused. The refused write runs outside any transaction, and the
// planet table must still hold the first chart.
TEST_F(ChartTablesDb, PlaceholderWithoutSpacesLeavesTheTables) {
    CurrentChart first, second;
    ASSERT_TRUE(ComputeChart(testing::SampleRequest(), names, first).ok);
    ChartRequest other = testing::SampleRequest();
    other.year = "2001";
    ASSERT_TRUE(ComputeChart(other, names, second).ok);
    {
        Database::Transaction t(*db);
        ASSERT_TRUE(WriteChartTables(*db, names, first, "Ravi").ok);
        ASSERT_TRUE(t.Commit());
    }

    const TablesOutcome out = WriteChartTables(*db, names, second, "Name/Question");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.refused);
    EXPECT_EQ(out.message, " Enter Name Or Question !");
    EXPECT_TRUE(SamePlanets(ReadPlanetRows(*db), BuildChartTableRows(names, first).planets));
}

}  // namespace
}  // namespace orvik
