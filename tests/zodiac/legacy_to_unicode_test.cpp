#include "zodiac/legacy_to_unicode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace orvik {
namespace {

struct Row {
    std::string legacy;
    std::string unicode;
    std::string meaning;
};

// Every Hindi text the program stores or shows, with the Devanagari its glyphs
// draw (the standard word for the known typing slips).
std::vector<Row> loadRows() {
    std::string path = __FILE__;
    path = path.substr(0, path.find_last_of('/')) + "/data/hindi_strings.tsv";
    std::ifstream in(path);
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto a = line.find('\t');
        const auto b = line.find('\t', a + 1);
        rows.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    return rows;
}

TEST(LegacyToUnicode, ConvertsEveryStoredHindiText) {
    const auto rows = loadRows();
    ASSERT_GT(rows.size(), 150u);
    for (const Row& r : rows) {
        EXPECT_EQ(legacyToUnicode(r.legacy), r.unicode) << "'" << r.legacy << "' (" << r.meaning << ")";
    }
}

// The reordering rules, one case each, on texts that are not in the tables.
TEST(LegacyToUnicode, ReordersGlyphsIntoLogicalOrder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ikta", "कित"},          // i-sign before a whole consonant
        {"isaQa", "सिध"},         // i-sign before a half consonant completed by its bar
        {"iSca", "श्चि"},          // i-sign before a two-consonant cluster
        {"ipa`", "प्रि"},          // ra stroke after the i-sign still joins the consonant
        {"Qama-", "धर्म"},         // reph goes before the syllable typed ahead of it
        {"paiNa-maa", "पर्णिमा"},  // reph over a syllable with an i-sign
        {"kMu", "कुं"},             // vowel sign typed after the anusvara
        {"naMa", "नां"},           // bar typed after the anusvara
        {"Aao AaO eO", "ओ औ ऐ"},  // independent vowels built from the bar and signs
        {"nua", "नु"},             // u-sign typed before the bar of a half form
    };
    for (const auto& [legacy, expected] : cases) EXPECT_EQ(legacyToUnicode(legacy), expected) << legacy;
}

TEST(LegacyToUnicode, LeavesNonGlyphTextAlone) {
    EXPECT_EQ(legacyToUnicode(""), "");
    EXPECT_EQ(legacyToUnicode("  |  12: (,)"), "  |  12: (,)");
    // A reph or ra stroke with nothing to attach to stays a plain character.
    EXPECT_EQ(legacyToUnicode("- `"), "- `");
    // A dangling i-sign is kept rather than lost.
    EXPECT_EQ(legacyToUnicode("i"), "ि");
}

TEST(LegacyToUnicode, CorrectsTypingSlipsOnlyWhereTheyOccur) {
    EXPECT_EQ(legacyToUnicode("magaMla"), "मंगल");
    EXPECT_EQ(legacyToUnicode("magaMlavaar"), "मंगलवार");
    // The same glyphs elsewhere convert as drawn.
    EXPECT_EQ(legacyToUnicode("gaMla"), "गंल");
    EXPECT_EQ(legacyToUnicode("iW"), "द्वि");
}

}  // namespace
}  // namespace orvik
