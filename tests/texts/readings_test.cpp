// The key of a chart's reading and the sign lines above it.
#include "texts/readings.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Only Sun, Moon, Jupiter, Venus and Saturn longitudes and cusp[1] are set; every other member
// keeps its default, so a key that read another member would show up here.
ChartState Chart(double sun, double moon, double jupiter = 0, double venus = 0, double saturn = 0,
                 double ascendant = 0) {
    ChartState c;
    c.lon[planet::Sun] = sun;
    c.lon[planet::Moon] = moon;
    c.lon[planet::Jupiter] = jupiter;
    c.lon[planet::Venus] = venus;
    c.lon[planet::Saturn] = saturn;
    c.cusp[1] = ascendant;
    return c;
}

// Each case gives the expected two-letter key, Sun's sign letter first; both languages must give
// the same key.
TEST(ReadingKeys, SunLetterThenMoonLetterInEitherLanguage) {
    const struct {
        double sun, moon;
        const char* key;
    } cases[] = {
        {10, 350, "AL"},        // Sun in Aries, Moon in Pisces
        {350, 10, "LA"},        // and the other way round
        {29.9999, 30, "AB"},    // a sign ends just below its last degree
        {359.9999, 0, "LA"},    //
        {75, 75, "CC"},         //
        {285, 135, "JE"},       // Capricorn ("Capricon" in the English tables) with Leo
        {360 + 45, -30, "BL"},  // out-of-range longitudes are wrapped first
    };
    // The same cases run against both name tables, so a key must not depend on the language.
    for (const char* language : {"english", "hindi"}) {
        const NameTables tables = MakeNameTables(language);
        for (const auto& c : cases)
            EXPECT_EQ(SunMoonKey(tables, Chart(c.sun, c.moon)), c.key)
                << language << " " << c.sun << "/" << c.moon;
    }
    // Signs 1 to 12 map to letters A to L; any number outside that range gives an empty string.
    EXPECT_EQ(SignLetter(1), "A");
    EXPECT_EQ(SignLetter(12), "L");
    EXPECT_EQ(SignLetter(0), "");
    EXPECT_EQ(SignLetter(13), "");
}

// Jupiter at 100 lies in sign 4 (90 to 120) and gives D, Venus at 200 sign 7 gives G, Saturn at
// 280 sign 10 gives J, and point 0 reads cusp[1] at 45, sign 2, giving B.
TEST(ReadingKeys, PlanetsFromTheirLongitudeAscendantFromTheFirstCusp) {
    const ChartState chart = Chart(0, 0, 100, 200, 280, 45);
    for (const char* language : {"english", "hindi"}) {
        const NameTables tables = MakeNameTables(language);
        EXPECT_EQ(PointReadingKey(tables, chart, planet::Jupiter), "D") << language;
        EXPECT_EQ(PointReadingKey(tables, chart, planet::Venus), "G") << language;
        EXPECT_EQ(PointReadingKey(tables, chart, planet::Saturn), "J") << language;
        EXPECT_EQ(PointReadingKey(tables, chart, 0), "B") << language;
        // Point numbers outside those the function knows, 13 or -1, give an empty key in both
        // languages.
        EXPECT_EQ(PointReadingKey(tables, chart, 13), "") << language;
        EXPECT_EQ(PointReadingKey(tables, chart, -1), "") << language;
    }
}

// The lines are compared byte for byte as the tables store them, including spacing and spellings;
// the Hindi lines are in their stored encoding.
TEST(ReadingSignLines, EnglishAndHindiAsStored) {
    // Sun 100, Moon 300, Jupiter 280, Venus 200, Saturn 10 and ascendant 45 place each point in a
    // different sign, so a line that read the wrong point would not match.
    const ChartState chart = Chart(100, 300, 280, 200, 10, 45);
    const NameTables english = MakeNameTables("english");
    const NameTables hindi = MakeNameTables("hindi");
    EXPECT_EQ(SunMoonSignLine(english, chart), " your Sun Sign is Cancer  and Moon Sign is Aquarius");
    EXPECT_EQ(SunMoonSignLine(hindi, chart), " AapakI saUya- raSaI : kk-  |  caMd` raSaI : kuMBa");
    EXPECT_EQ(PointSignLine(english, chart, planet::Jupiter), " your Jup is in  Capricon");
    EXPECT_EQ(PointSignLine(english, chart, planet::Venus), " your Ven is in  Libra");
    EXPECT_EQ(PointSignLine(english, chart, planet::Saturn), " your Sat is in  Aries");
    EXPECT_EQ(PointSignLine(hindi, chart, planet::Jupiter), " Aapaka gaur} makr  mao hO ");
    EXPECT_EQ(PointSignLine(english, chart, 0), " Your Ascendent is in  Tarus");
    EXPECT_EQ(PointSignLine(hindi, chart, 0), " AapakI janmaraSaI : vaRYaBa");
}

}  // namespace
}  // namespace orvik
