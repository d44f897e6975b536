/*
 * Tests for LoadNameTables and MakeNameTables. They check that only the exact text "hindi" selects
 * the Hindi names and any other text gives English. Each name array keeps index 0 empty and holds
 * distinct, non-empty entries from 1, and loading a new language refills every array. The sign
 * glyphs stay the same in either language, and PointName, FortunaName and NoCurrentDashaText
 * return their per-language texts.
 */
#include "zodiac/name_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvik {
namespace {

// The match is case-sensitive and exact: "Hindi", "HINDI", a trailing space, an empty text and
// another language all fall back to the English names.
TEST(NameTables, OnlyExactHindiSelectsHindi) {
    struct Case {
        const char* language;
        bool hindi;
    };
    for (const Case& c :
         {Case{"hindi", true}, Case{"english", false}, Case{"Hindi", false}, Case{"HINDI", false},
          Case{"hindi ", false}, Case{"", false}, Case{"marathi", false}}) {
        SCOPED_TRACE(c.language);
        // A fresh table for each case, so no names from an earlier case's load can satisfy the
        // checks.
        NameTables t;
        LoadNameTables(t, c.language);
        // uiLanguage keeps the requested text unchanged even when the English names were chosen,
        // e.g. "marathi".
        EXPECT_EQ(t.uiLanguage, c.language);
        EXPECT_EQ(t.IsHindi(), c.hindi);
        EXPECT_EQ(t.planetNames[7], c.hindi ? "Saina" : "Sat");
        EXPECT_EQ(t.mnuSun, c.hindi ? "Ravi && Chandra" : "Sun && Moon");
    }
}

// A default-constructed table already names "english" as its language, so loading by its own
// uiLanguage fills the English names.
TEST(NameTables, FreshTableIsEnglishAfterLoad) {
    NameTables t;
    EXPECT_EQ(t.uiLanguage, "english");
    EXPECT_FALSE(t.IsHindi());
    LoadNameTables(t, t.uiLanguage);
    // Index 27 holds the last star, so the star array runs from 1 to 27 with 0 left empty.
    EXPECT_EQ(t.starNames[27], "Revathi");
}

// Strings whose odd characters (backticks, braces, spaces, misspellings) are
// easy to lose when the tables are edited; the program compares them as keys.
TEST(NameTables, OddStringsKeptByteForByte) {
    const NameTables en = MakeNameTables("english");
    const NameTables hi = MakeNameTables("hindi");
    EXPECT_EQ(en.signNames[2], "Tarus");
    EXPECT_EQ(en.signNames[10], "Capricon");
    EXPECT_EQ(en.planetNames[3], "Mar");
    EXPECT_EQ(en.mnuAscendent, "Ascendent");
    EXPECT_EQ(en.weekdayNames[1], "Sunday");
    EXPECT_EQ(en.tithiNames[15], "Amavasya");
    EXPECT_EQ(en.tithiNames[16], "Poornima");
    EXPECT_EQ(en.yogaNames[27], "Vaidhriti");

    EXPECT_EQ(hi.planetNames[2], "caMd`");
    EXPECT_EQ(hi.planetNames[5], "gaur}");
    EXPECT_EQ(hi.signNames[4], "kk-");
    EXPECT_EQ(hi.starNames[3], "kRitak a");
    EXPECT_EQ(hi.starNames[12], "{<ara");
    EXPECT_EQ(hi.starNames[14], "ica~aa");
    EXPECT_EQ(hi.starNames[22], "Ea`vaNa");
    EXPECT_EQ(hi.weekdayNames[7], "Sainavaar");
    EXPECT_EQ(hi.tithiNames[13], "~ayaaodSaI");
    EXPECT_EQ(hi.yogaNames[24], "Sau@la");
    EXPECT_EQ(hi.yogaNames[26], "[Md`");
    EXPECT_EQ(hi.mnuJupiter, "Guru");
    EXPECT_EQ(hi.mnuVenus, "Shukra");
    EXPECT_EQ(hi.mnuSaturn, "Shani");
    EXPECT_EQ(hi.mnuAscendent, "Lagna");
}

// Names are looked up by exact text, so within a table every entry must be
// filled and distinct, and index 0 must stay empty.
TEST(NameTables, EveryTableFilledAndDistinctInBothLanguages) {
    for (const char* language : {"english", "hindi"}) {
        SCOPED_TRACE(language);
        const NameTables t = MakeNameTables(language);
        // A generic lambda, so the same check runs over arrays of different lengths; a duplicate
        // shows up as a failed insert into the set.
        auto check = [](const auto& names) {
            EXPECT_TRUE(names[0].empty());
            std::set<std::string> seen;
            for (std::size_t i = 1; i < names.size(); ++i) {
                EXPECT_FALSE(names[i].empty()) << i;
                EXPECT_TRUE(seen.insert(names[i]).second) << names[i];
            }
        };
        check(t.planetNames);
        check(t.signNames);
        check(t.starNames);
        check(t.weekdayNames);
        check(t.tithiNames);
        check(t.yogaNames);
        check(t.signGlyphs);
    }
}

TEST(NameTables, SwitchingLanguageRefillsEverything) {
    // Starting from Hindi proves that loading English overwrites every array rather than only
    // filling empty slots.
    NameTables t = MakeNameTables("hindi");
    LoadNameTables(t, "english");
    const NameTables en = MakeNameTables("english");
    EXPECT_EQ(t.planetNames, en.planetNames);
    EXPECT_EQ(t.signNames, en.signNames);
    EXPECT_EQ(t.starNames, en.starNames);
    EXPECT_EQ(t.weekdayNames, en.weekdayNames);
    EXPECT_EQ(t.tithiNames, en.tithiNames);
    EXPECT_EQ(t.yogaNames, en.yogaNames);
}

TEST(NameTables, SignGlyphsAreCodes94To105InAnyLanguage) {
    NameTables t;
    FillSignGlyphs(t);
    EXPECT_EQ(t.signGlyphs[1], "^");
    EXPECT_EQ(t.signGlyphs[12], "i");
    // Each glyph is the single character 93 + n: n = 1 gives code 94, '^', and n = 12 gives code
    // 105, 'i'.
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(t.signGlyphs[n], std::string(1, char(93 + n)));
    // Loading a language after FillSignGlyphs leaves the glyphs in place: index 5 is still code
    // 98, 'b'.
    LoadNameTables(t, "hindi");
    EXPECT_EQ(t.signGlyphs[5], "b");
}

TEST(NameTables, FortunaAndNoDashaTexts) {
    const NameTables en = MakeNameTables("english");
    const NameTables hi = MakeNameTables("hindi");
    EXPECT_EQ(FortunaName(en), "Fortuna");
    EXPECT_EQ(FortunaName(hi), "fxa^ca-unaa");
    // Point 28 is the Fortuna point, so PointName and FortunaName agree on it.
    EXPECT_EQ(PointName(hi, 28), "fxa^ca-unaa");
    EXPECT_EQ(PointName(en, 12), "Plu");
    // Indices 0 and 13 give an empty text rather than a name.
    EXPECT_EQ(PointName(en, 13), "");
    EXPECT_EQ(PointName(en, 0), "");
    EXPECT_EQ(NoCurrentDashaText(en), "No current Dasha");
    EXPECT_EQ(NoCurrentDashaText(hi), "Baaogya dSaa nahI hO");
}

}  // namespace
}  // namespace orvik
