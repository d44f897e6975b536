#include "vedic/mangal_dosha.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Longitudes in degrees: Aries 0-30, Taurus 30-60, ... Houses counted by
// whole signs, the reference's sign being the 1st.
TEST(MangalDosha, HousesFromTheAscendantTheMoonAndVenus) {
    const struct {
        const char* what;
        double mars, ascendant, moon, venus;
        int fromAscendant, fromMoon, fromVenus;
        bool present, ownOrExalted;
    } cases[] = {
        {"Mars in Gemini, 2nd from a Taurus ascendant only", 65, 40, 130, 160, 2, 11, 10, true, false},
        {"Mars in Libra: 1st from the ascendant, 7th from the Moon, 12th from Venus", 190, 200, 10, 220, 1, 7,
         12, true, false},
        {"Mars in Leo: 5th, 6th and 3rd, no dosha", 125, 10, 350, 70, 5, 6, 3, false, false},
        {"Mars in its own Aries, 1st from an Aries ascendant", 5, 20, 95, 95, 1, 10, 10, true, true},
        {"Mars exalted in Capricorn, 7th from a Cancer ascendant", 280, 100, 40, 40, 7, 9, 9, true, true},
        {"Mars in its own Scorpio, 4th from a Leo ascendant", 215, 130, 95, 100, 4, 5, 5, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MangalDosha d = MangalDoshaOf(c.mars, c.ascendant, c.moon, c.venus);
        EXPECT_EQ(d.fromAscendant, c.fromAscendant);
        EXPECT_EQ(d.fromMoon, c.fromMoon);
        EXPECT_EQ(d.fromVenus, c.fromVenus);
        EXPECT_EQ(d.Present(), c.present);
        EXPECT_EQ(d.ownOrExalted, c.ownOrExalted);
    }
}

// A dosha cancels by Mars's own sign or exaltation, or because both persons
// have it; the text says which.
TEST(MangalDosha, CancellationsInTheMatch) {
    const MangalDosha none = MangalDoshaOf(125, 10, 350, 70);
    const MangalDosha gemini = MangalDoshaOf(65, 40, 130, 160);  // standing
    const MangalDosha libra = MangalDoshaOf(190, 200, 10, 220);  // standing, from all three
    const MangalDosha capricorn = MangalDoshaOf(280, 100, 40, 40);
    EXPECT_EQ(MangalDoshaText(none, gemini), "No Mangal dosha");
    EXPECT_FALSE(MangalDoshaCancelled(none, gemini));
    EXPECT_EQ(MangalDoshaText(gemini, none), "Mangal dosha from the ascendant (house 2)");
    EXPECT_FALSE(MangalDoshaCancelled(gemini, none));
    EXPECT_EQ(
        MangalDoshaText(libra, gemini),
        "Mangal dosha from the ascendant (house 1), the Moon (house 7) and Venus (house 12); cancelled: the "
        "other person has it too");
    EXPECT_TRUE(MangalDoshaCancelled(libra, gemini));
    EXPECT_TRUE(MangalDoshaCancelled(gemini, libra));
    EXPECT_EQ(MangalDoshaText(capricorn, none),
              "Mangal dosha from the ascendant (house 7); cancelled: Mars is in its exaltation, Capricorn");
    EXPECT_TRUE(MangalDoshaCancelled(capricorn, none));
    // The same lines in Hindi.
    EXPECT_EQ(MangalDoshaText(none, gemini, true), "मंगल दोष नहीं");
    EXPECT_EQ(MangalDoshaText(libra, gemini, true),
              "मंगल दोष: लग्न से (भाव 1), चन्द्र से (भाव 7) और शुक्र से (भाव 12); निरस्त: दूसरे व्यक्ति को भी यह दोष है");
    EXPECT_EQ(MangalDoshaText(capricorn, none, true),
              "मंगल दोष: लग्न से (भाव 7); निरस्त: मंगल अपनी उच्च राशि मकर में है");
    // A dosha cancelled by Mars's sign does not cancel the other person's.
    EXPECT_FALSE(MangalDoshaCancelled(gemini, capricorn));
}

}  // namespace
}  // namespace orvik
