/*
 * Tests for the zodiac lookups that turn longitudes into sign and star numbers and names, and
 * names back into numbers and lords. WrapLongitude reduces any double, including infinities and
 * NaN, into [0, 360), after which SignIndexOf gives 1..12 and StarIndexOf gives 1..27. Only the
 * star index allows a small tolerance just below each boundary. Name lookups go through a
 * NameTables for one language, and StarNameOf may refill its star names when the interface
 * language has changed. Wrap12 and SignFromCount both fold sign counts but differ on negatives.
 */
#include "zodiac/lookups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orvik {
namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// This is the largest double below 360.
const double kBelow360 = std::nextafter(360.0, 0.0);

// Star lookup has a small tolerance below each boundary: 13.3333333333333 and 40/3 - 1e-10 already
// count as Bharani, while 1e-6 below stays Ashwini. Sign lookup has no such tolerance, so
// 119.9999999999 is still Cancer even though its star is Magha. The expected names follow the
// table spellings, such as "Tarus" and "Capricon". NaN and infinity fall to the first sign and the
// first star.
TEST(Lookups, SignAndStarOfLongitude) {
    struct Case {
        double lon;
        const char* sign;
        const char* star;
    };
    const Case cases[] = {
        {0.0, "Aries", "Ashwini"},
        {29.9999, "Aries", "Kritika"},
        {30.0, "Tarus", "Kritika"},
        {13.3333333333333, "Aries", "Bharani"},  // 40/3 in double: the following star
        {40.0 / 3 - 1e-10, "Aries", "Bharani"},  // within the divisor's tolerance below the boundary
        {40.0 / 3 - 1e-6, "Aries", "Ashwini"},
        {120.0, "Leo", "Magha"},
        {119.9999999999, "Cancer", "Magha"},  // star boundary tolerance, sign boundary none
        {283.0, "Capricon", "Sravana"},
        {359.99, "Pisces", "Revathi"},
        // Outside the usual range: reduced into 0..360.
        {360.0, "Aries", "Ashwini"},
        {kBelow360, "Pisces", "Revathi"},  // the star divisor would give a 28th star
        {360.0 - 1e-9, "Pisces", "Revathi"},
        {-0.5, "Pisces", "Revathi"},
        {725.0, "Aries", "Ashwini"},
        {-1e-300, "Aries", "Ashwini"},  // 360 - 1e-300 rounds to 360
        {kNaN, "Aries", "Ashwini"},
        {kInf, "Aries", "Ashwini"},
    };
    NameTables t = MakeNameTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lon);
        EXPECT_EQ(SignNameOf(t, c.lon), c.sign);
        EXPECT_EQ(StarNameOf(t, c.lon), c.star);
    }
}

// k*40/3 lands on star k+1, but 1e-7 below it is outside the tolerance and stays in star k. Signs
// switch exactly at 30n, and the next lower double is still sign n.
TEST(Lookups, ExactStarBoundariesBelongToTheFollowingStar) {
    for (int k = 1; k <= 26; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(StarIndexOf(k * 40.0 / 3), k + 1);
        EXPECT_EQ(StarIndexOf(k * 40.0 / 3 - 1e-7), k);
    }
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(SignIndexOf(30.0 * n), n + 1);
        EXPECT_EQ(SignIndexOf(std::nextafter(30.0 * n, 0.0)), n);
    }
}

// Each value must give a sign in 1..12, a star in 1..27 and a wrapped value in [0, 360). The loop
// adds both neighbouring doubles and a point 1e-9 below every star boundary from 0 to 360.
TEST(Lookups, NoIndexOutOfRangeForAwkwardDoubles) {
    std::vector<double> values = {
        0.0,          -0.0,         kBelow360, 360.0,
        360.0 - 1e-5, 360.0 - 1e-8, -1e-12,    -1e-5,
        720.0,        -720.0,       1e300,     -1e300,
        kInf,         -kInf,        kNaN,      std::numeric_limits<double>::denorm_min()};
    for (int k = 0; k <= 27; ++k) {
        const double b = k * 40.0 / 3;
        values.push_back(std::nextafter(b, -1.0));
        values.push_back(std::nextafter(b, 400.0));
        values.push_back(b - 1e-9);
    }
    for (double v : values) {
        SCOPED_TRACE(v);
        const int sign = SignIndexOf(v);
        const int star = StarIndexOf(v);
        EXPECT_GE(sign, 1);
        EXPECT_LE(sign, 12);
        EXPECT_GE(star, 1);
        EXPECT_LE(star, 27);
        const double w = WrapLongitude(v);
        EXPECT_GE(w, 0.0);
        EXPECT_LT(w, 360.0);
    }
}

// StarNameOf changes t: when the stored star names do not match uiLanguage, it refills them. After
// that call the English name looked up before is gone, and the Hindi name takes number 2.
TEST(Lookups, StarNameOfRefillsStarsForCurrentLanguage) {
    NameTables t = MakeNameTables("english");
    t.uiLanguage = "hindi";  // language switched, star names not yet refilled
    EXPECT_EQ(StarNumberOf(t, "Bharani"), 2);
    EXPECT_EQ(StarNameOf(t, 20.0), "BariNa");
    EXPECT_EQ(StarNumberOf(t, "Bharani"), 0);
    EXPECT_EQ(StarNumberOf(t, "BariNa"), 2);
}

// Lookup is exact and case-sensitive against the current language's table. A different spelling,
// lower case, an empty string or a name from the other language all give 0.
TEST(Lookups, NamesToNumbersCompareExactly) {
    const NameTables en = MakeNameTables("english");
    const NameTables hi = MakeNameTables("hindi");
    EXPECT_EQ(SignNumberOf(en, "Tarus"), 2);
    EXPECT_EQ(SignNumberOf(en, "Taurus"), 0);
    EXPECT_EQ(SignNumberOf(en, "aries"), 0);
    EXPECT_EQ(SignNumberOf(en, "Pisces"), 12);
    EXPECT_EQ(SignNumberOf(en, ""), 0);
    EXPECT_EQ(SignNumberOf(hi, "makr"), 10);
    EXPECT_EQ(SignNumberOf(hi, "Capricon"), 0);
    EXPECT_EQ(StarNumberOf(en, "Ashwini"), 1);
    EXPECT_EQ(StarNumberOf(en, "Revathi"), 27);
    EXPECT_EQ(StarNumberOf(en, "Revati"), 0);
    EXPECT_EQ(StarNumberOf(hi, "{<araBaad`pada"), 26);
}

// Lords go by sign number, so Aries and Scorpio both give "Mar", for example. An unrecognised name
// returns an empty string.
TEST(Lookups, SignLordOf) {
    const NameTables en = MakeNameTables("english");
    const NameTables hi = MakeNameTables("hindi");
    const char* lords[13] = {"",    "Mar", "Ven", "Mer", "Moon", "Sun", "Mer",
                             "Ven", "Mar", "Jup", "Sat", "Sat",  "Jup"};
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(SignLordOf(en, en.signNames[n]), lords[n]) << n;
    EXPECT_EQ(SignLordOf(en, "Capricon"), "Sat");
    EXPECT_EQ(SignLordOf(en, "Capricorn"), "");
    EXPECT_EQ(SignLordOf(hi, "makr"), "Saina");
    EXPECT_EQ(SignLordOf(hi, "Capricon"), "");
}

// Matching here ignores case, unlike the number lookups. A planet with one sign returns "norasi"
// as the second. The nodes, outer planets, unknown names and names from the other language return
// "norasi" for both.
TEST(Lookups, SignsRuledBy) {
    struct Case {
        const char* language;
        const char* planet;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"english", "Mar", "Aries", "Scorpio"},
        {"english", "Ven", "Tarus", "Libra"},
        {"english", "Mer", "Gemini", "Virgo"},
        {"english", "Jup", "Sagittarius", "Pisces"},
        {"english", "Sat", "Capricon", "Aquarius"},
        {"english", "Sun", "Leo", "norasi"},
        {"english", "Moon", "Cancer", "norasi"},
        {"english", "sun", "Leo", "norasi"},  // compared in upper case
        {"english", "sAT", "Capricon", "Aquarius"},
        {"english", "Rahu", "norasi", "norasi"},
        {"english", "Ketu", "norasi", "norasi"},
        {"english", "Ura", "norasi", "norasi"},
        {"english", "Plu", "norasi", "norasi"},
        {"english", "Fortuna", "norasi", "norasi"},
        {"english", "", "norasi", "norasi"},
        {"english", "Saina", "norasi", "norasi"},
        {"hindi", "Saina", "makr", "kuMBa"},
        {"hindi", "SAINA", "makr", "kuMBa"},
        {"hindi", "caMd`", "kk-", "norasi"},
        {"hindi", "magaMla", "maoYa", "vaRiScak"},
        {"hindi", "Sat", "norasi", "norasi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.planet);
        const NameTables t = MakeNameTables(c.language);
        const auto [first, second] = SignsRuledBy(t, c.planet);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

// Counts above 12 come back into 1..12, so 13 and 25 give 1 and 24 gives 12. Both 0 and -12 give
// 12.
TEST(Lookups, Wrap12) {
    const int cases[][2] = {{1, 1},  {11, 11}, {12, 12}, {13, 1},  {24, 12},
                            {25, 1}, {0, 12},  {-1, -1}, {-12, 12}};
    for (const auto& c : cases) EXPECT_EQ(Wrap12(c[0]), c[1]) << c[0];
}

// Unlike Wrap12, every count comes back as a sign: Aries counted from Pisces,
// 1 - 12 + 1 = -10, is 2 (Taurus), not -10.
TEST(Lookups, SignFromCount) {
    // -13 is one turn of twelve below -1, so both give 11.
    const int cases[][2] = {{1, 1},   {12, 12}, {13, 1},  {24, 12},  {0, 12},
                            {-1, 11}, {-10, 2}, {-11, 1}, {-12, 12}, {-13, 11}};
    for (const auto& c : cases) EXPECT_EQ(SignFromCount(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace orvik
