#include "kp/ruling_planets.h"

#include <gtest/gtest.h>

#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// Venus and Saturn retrograde. Mars's star lord is Venus (red), Mercury's
// star and sub lords Saturn and Venus (violet), Ketu's sub lord Saturn.
std::vector<PlanetRow> Planets(const NameTables& n) {
    struct P {
        int id, star, sub;
        bool retro;
    };
    const P rows[] = {{1, 9, 6, false}, {2, 5, 1, false}, {3, 6, 1, false},
                      {4, 7, 6, false}, {5, 4, 4, false}, {6, 2, 2, true},
                      {7, 3, 6, true},  {8, 5, 2, false}, {9, 4, 7, false}};
    std::vector<PlanetRow> planets;
    for (const P& p : rows) {
        PlanetRow r;
        r.pname = n.planetNames[p.id];
        r.pnumber = p.id;
        r.starlord = n.planetNames[p.star] + " ";  // stored with a trailing space
        r.sublord = n.planetNames[p.sub];
        r.retro = p.retro;
        planets.push_back(r);
    }
    return planets;
}

// Ascendant 0 deg Gemini (star Mriga: Mars; sign Mercury), Moon in Shatabhisha
// in Aquarius (Rahu; Saturn), a Saturday.
CurrentChart Moment(int day, double rahu, double ketu) {
    CurrentChart c;
    c.cusp[1] = 60.0;
    c.lon[2] = 310.0;
    c.lon[8] = rahu;
    c.lon[9] = ketu;
    c.day = static_cast<std::int16_t>(day);
    c.month = 1;
    c.year = 2000;
    return c;
}

TEST(RulingPlanets, LookupsTrimAndMatchExactly) {
    const NameTables en = MakeNameTables(kEnglish);
    const auto planets = Planets(en);
    EXPECT_EQ(StarLordOf(planets, "  Mar "), "Ven");
    EXPECT_EQ(SubLordOf(planets, "Mer"), "Ven");
    EXPECT_EQ(RetroMarkOf(planets, "Sat"), "(Retro)");
    EXPECT_EQ(RetroMarkOf(planets, "Sun"), "");
    EXPECT_EQ(StarLordOf(planets, "mar"), "");
    EXPECT_EQ(StarLordOf(planets, ""), "");
}

TEST(RulingPlanets, FiveRowsWithNodesMarksAndColours) {
    const NameTables en = MakeNameTables(kEnglish);
    const auto rows = ComputeRulingPlanets(en, Moment(1, 280, 100), Planets(en));  // Rahu in Capricon
    struct Want {
        const char* main;
        const char* node;
        RulingColour colour;
    };
    const Want want[5] = {
        {"Mar", "", RulingColour::Red},
        {"Mer", "", RulingColour::Violet},    // star and sub lord both retrograde
        {"Rahu", "", RulingColour::Default},  // owns no sign: never a node
        {"Sat(Retro)", "Rahu", RulingColour::Default},
        {"Sat (Retro)", "Rahu", RulingColour::Default},  // a marked text names no planet
    };
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r + 1);
        EXPECT_EQ(rows[r].mainText, want[r].main);
        EXPECT_EQ(rows[r].nodeText, want[r].node);
        EXPECT_EQ(rows[r].mainColour, want[r].colour);
        EXPECT_EQ(rows[r].nodeColour, RulingColour::Default);
    }
    EXPECT_EQ(rows[0].label, "Lagna (Ascendant) Star Lord : ");

    // Ketu in Scorpio acts for Mars; Ketu's sub lord is retrograde. Thursday.
    const auto other = ComputeRulingPlanets(en, Moment(6, 40, 220), Planets(en));
    EXPECT_EQ(other[0].nodeText, "Ketu");
    EXPECT_EQ(other[0].nodeColour, RulingColour::Violet);
    EXPECT_EQ(other[3].nodeText, "");
    EXPECT_EQ(other[4].mainText, "Jup");
}

TEST(RulingPlanets, HindiMarks) {
    const NameTables hi = MakeNameTables(kHindi);
    const auto rows = ComputeRulingPlanets(hi, Moment(1, 280, 100), Planets(hi));
    EXPECT_EQ(rows[0].mainText, "magaMla");
    EXPECT_EQ(rows[3].mainText, "Saina  vak`I");
    EXPECT_EQ(rows[4].mainText, "Saina (vak`I)");
    EXPECT_EQ(rows[3].nodeText, "rahu");
    EXPECT_EQ(rows[4].label, "vaarsvaamaI");
}

}  // namespace
}  // namespace orvik
