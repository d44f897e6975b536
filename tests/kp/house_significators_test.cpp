/*
 * Checks the KP significator lists and the node agencies on the hand-made chart from kp_fixture.h.
 * For each house, level 2 holds the occupants, level 1 the planets in their stars, level 4 the
 * sign lord of the cusp, and level 3 the planets in that lord's star. Uranus, Neptune, Pluto and
 * Fortuna never appear in any list. The node agency lines and the event table are checked
 * separately.
 */
#include "kp/house_significators.h"

#include <gtest/gtest.h>

#include "kp/kp_fixture.h"

namespace orvik {
namespace {

using Names = std::vector<std::string>;

TEST(HouseSignificators, FourLevelsInOrderWithRepetition) {
    const test::KpChart k = test::MakeKpChart(kEnglish);
    // There is one entry per house, in house order, so house h sits at index h - 1.
    const auto lists = HouseSignificatorLists(k.names, k.houses, k.planets);
    ASSERT_EQ(lists.size(), 12u);
    struct Case {
        int house;
        Names l1, l2, l3;
        std::string l4;
    };
    const Case cases[] = {
        // occupants Sun, Mercury: Moon in the Sun's star, Ketu in Mercury's
        {1, {"Moon", "Ketu"}, {"Sun", "Mer"}, {"Mar"}, "Mar"},
        // Mars in its own star is listed at level 1 too
        {7, {"Mar"}, {"Mar"}, {"Sun", "Sat"}, "Ven"},
        // only Uranus there: no occupant
        {6, {}, {}, {"Moon"}, "Sun"},
        // Jupiter occupies and owns the house
        {10, {"Rahu"}, {"Jup"}, {"Rahu"}, "Jup"},
        // Saturn's star holds only Neptune and Fortuna
        {11, {"Mer"}, {"Ketu"}, {}, "Sat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.house);
        const HouseSignificators& s = lists[c.house - 1];
        EXPECT_EQ(s.house, c.house);
        EXPECT_EQ(s.level1, c.l1);
        EXPECT_EQ(s.level2, c.l2);
        EXPECT_EQ(s.level3, c.l3);
        EXPECT_EQ(s.level4, c.l4);
    }
}

// Names come back exactly as the Hindi tables store them.
TEST(HouseSignificators, HindiNamesAsStored) {
    const test::KpChart k = test::MakeKpChart(kHindi);
    const auto lists = HouseSignificatorLists(k.names, k.houses, k.planets);
    ASSERT_EQ(lists.size(), 12u);
    EXPECT_EQ(lists[0].level1, (Names{"caMd`", "kotau"}));
    EXPECT_EQ(lists[0].level4, "magaMla");
}

// Bodies 1 to 7 start at 30 (i - 1) + 15, plus 100 for odd i (Sun 115, Moon 45, Mars 175), before
// the listed overrides and the node longitudes are applied.
CurrentChart Nodes(double rahu, double ketu, std::initializer_list<std::pair<int, double>> planets) {
    CurrentChart c;
    for (int i = 1; i <= 7; ++i) c.lon[i] = 30.0 * (i - 1) + 15.0 + 100.0 * (i % 2);  // clear of nodes below
    for (auto [id, lon] : planets) c.lon[id] = lon;
    c.lon[8] = rahu;
    c.lon[9] = ketu;
    return c;
}

TEST(NodeAgencies, SignLordsAndAspects) {
    const NameTables en = MakeNameTables(kEnglish);
    // Rahu in Libra, Ketu in Aries; Mars in Sagittarius (aspects Pisces and
    // Cancer), Jupiter in Aquarius (Gemini, Libra), Saturn in Leo (Libra, Taurus).
    const CurrentChart c = Nodes(190, 10, {{3, 250}, {5, 310}, {7, 130}});
    // A node with no aspecting planet keeps its line prefix, but its show flag is false.
    const NodeAgencies a = ComputeNodeAgencies(en, c);
    EXPECT_EQ(a.signLine, "Rahu in Sign of Ven : Ketu in Sign of Mar");
    EXPECT_EQ(a.aspectOnRahuLine, "Aspect on Rahu : Jup Sat");
    EXPECT_TRUE(a.showAspectOnRahu);
    EXPECT_FALSE(a.showAspectOnKetu);
    EXPECT_EQ(a.aspectOnKetuLine, "Aspect on Ketu : ");

    const NodeAgencies h = ComputeNodeAgencies(MakeNameTables(kHindi), c);
    EXPECT_EQ(h.signLine, "rahu raSaI svaamaI  Sauk` :  koxtau raSaI svaamaI magaMla");
    EXPECT_EQ(h.aspectOnRahuLine, "rahu par dRiYT : gaur} Saina");
}

// A planet conjoins a node only when their plain difference is within 5 degrees, with no wrap: 358
// and 2 are 356 apart and do not count.
TEST(NodeAgencies, ConjunctionLine) {
    const NameTables en = MakeNameTables(kEnglish);
    struct Case {
        const char* what;
        CurrentChart chart;
        const char* line;
    };
    const Case cases[] = {
        {"none; 358 and 2 are not within 5 (no wrap)", Nodes(2, 182, {{1, 358}}), ""},
        {"Rahu only", Nodes(100, 280, {{3, 103}, {7, 96}}), "Rahu Conjuncts : Moon Moon   |  "},
        {"Ketu only", Nodes(2, 182, {{2, 180}}), " Ketu Conjuncts : Ven "},
        {"both", Nodes(100, 280, {{3, 103}, {2, 284.9}}),
         "Rahu Conjuncts : Moon   |   Ketu Conjuncts : Sat "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ComputeNodeAgencies(en, c.chart).conjunctionLine, c.line);
    }
}

// Captions are compared with their trailing spaces, and each event carries the houses it is judged
// by.
TEST(PredictEvents, TenEntriesWithTheirHouses) {
    const auto& events = PredictEvents();
    ASSERT_EQ(events.size(), 10u);
    EXPECT_EQ(events[2].caption, "Child Birth ");
    EXPECT_EQ(events[8].caption, "Education");
    EXPECT_EQ(events[8].houses, (std::vector<int>{4, 11}));
}

}  // namespace
}  // namespace orvik
