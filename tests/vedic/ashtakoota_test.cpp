// The eight kootas and the point table built from them.
#include "vedic/ashtakoota.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace orvik {
namespace {

TEST(StarSegment, EachRasiWithItsThreeNakshatrasAndNothingElse) {
    // Rasi and the first of the three nakshatras that touch it.
    const int first[13] = {0, 1, 3, 5, 7, 10, 12, 14, 16, 19, 21, 23, 25};
    int listed = 0;
    for (int rasi = 0; rasi <= 13; ++rasi) {
        for (int star = 0; star <= 28; ++star) {
            const bool touches = rasi >= 1 && rasi <= 12 && star >= first[rasi] && star < first[rasi] + 3;
            const int segment = StarSegmentOf(rasi, star);
            if (!touches) {
                EXPECT_EQ(segment, 0) << rasi << "+" << star;
                continue;
            }
            ++listed;
            EXPECT_EQ(segment, 3 * (rasi - 1) + star - first[rasi] + 1) << rasi << "+" << star;
            const SegmentParts parts = PartsOfSegment(segment);
            EXPECT_EQ(parts.rasi, rasi);
            EXPECT_EQ(parts.nakshatra, star);
        }
    }
    EXPECT_EQ(listed, 36);
    EXPECT_EQ(PartsOfSegment(0).rasi, 0);
    EXPECT_EQ(PartsOfSegment(37).nakshatra, 0);
}

// Pairs worked out by hand from the rules, koota by koota.
TEST(Ashtakoota, PairsWorkedOutByHand) {
    const struct {
        int girl, boy;
        std::array<double, 8> kootas;  // Varna .. Nadi
        int table;
    } cases[] = {
        // Ashwini x Bharani (Aries): Gana boy Manushya with girl Deva gives 5, the reverse 6.
        {1, 2, {1, 2, 3, 2, 5, 5, 7, 8}, 33},
        {2, 1, {1, 2, 3, 2, 5, 6, 7, 8}, 34},
        // The one perfect match: Rohini girl, Mrigashira-Taurus boy.
        {5, 6, {1, 2, 3, 4, 5, 6, 7, 8}, 36},
        // Hasta girl with Rohini boy: Virgo and Taurus are 5/9 apart.
        {17, 5, {1, 1, 3, 1, 5, 5, 0, 8}, 24},
        // Hasta girl with Ashwini boy: Tara 16 (7, lost) and 13 (4, kept), Buffalo/Horse 0,
        // Mercury neutral to Mars but Mars an enemy of Mercury (1/2), 6/8, both Adi.
        {17, 1, {1, 1, 1.5, 0, 0.5, 6, 0, 0}, 10},
        // Ardra girl (Gemini) with Dhanishtha-Capricorn boy (Jalachara): 17.5 rounds down.
        {8, 30, {1, 0.5, 3, 1, 4, 0, 0, 8}, 17},
        // Purva Phalguni girl (Leo) with Mula boy (Sagittarius, Manava): exactly 18.
        {14, 25, {1, 0, 3, 1, 5, 0, 0, 8}, 18},
    };
    for (const auto& c : cases) {
        const KootaScores s = ScoreKootas(c.girl, c.boy);
        for (int k = 0; k < kKootaCount; ++k)
            EXPECT_EQ(s.points[static_cast<std::size_t>(k)], c.kootas[static_cast<std::size_t>(k)])
                << c.girl << " x " << c.boy << " " << KootaKey(static_cast<orvik::Koota>(k));
        EXPECT_EQ(s.TablePoints(), c.table) << c.girl << " x " << c.boy;
    }
}

TEST(Ashtakoota, SagittariusAndCapricornTakeTheVashyaOfTheLargerHalf) {
    // Segments 25..30: Mula M, Purvashadha C, Uttarashadha C | Uttarashadha C, Shravana J, Dhanishtha J.
    const struct {
        int girl, boy;
        double vashya;
    } cases[] = {
        {7, 25, 2},   // Manava boy, Manava girl (Gemini)
        {1, 26, 2},   // Chatushpada boy, Chatushpada girl (Aries)
        {13, 27, 0},  // Chatushpada boy, Vanachara girl (Leo)
        {1, 28, 2},   // Uttarashadha in Capricorn is still Chatushpada
        {10, 29, 2},  // Jalachara boy, Jalachara girl (Cancer)
        {1, 29, 1},   // Jalachara boy, Chatushpada girl
        {29, 13, 1},  // Vanachara boy, Jalachara girl
        {22, 30, 1},  // Jalachara boy, Keeta girl (Scorpio)
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScoreKootas(c.girl, c.boy)[Koota::Vashya], c.vashya) << c.girl << " x " << c.boy;
}

TEST(Ashtakoota, PropertiesOfEveryPair) {
    int perfect = 0;
    for (int girl = 1; girl <= kStarSegments; ++girl) {
        const SegmentParts g = PartsOfSegment(girl);
        for (int boy = 1; boy <= kStarSegments; ++boy) {
            const SegmentParts b = PartsOfSegment(boy);
            const KootaScores s = ScoreKootas(girl, boy);
            const KootaScores reverse = ScoreKootas(boy, girl);
            for (int k = 0; k < kKootaCount; ++k) {
                const double p = s.points[static_cast<std::size_t>(k)];
                EXPECT_GE(p, 0.0);
                EXPECT_LE(p, KootaMaximum(static_cast<orvik::Koota>(k)));
                EXPECT_EQ(p * 2, std::floor(p * 2));
            }
            EXPECT_LE(s.Total(), 36.0);
            EXPECT_EQ(s.TablePoints(), static_cast<int>(std::floor(s.Total())));
            if (s.TablePoints() == 36) ++perfect;

            const int apart = ((b.rasi - g.rasi) % 12 + 12) % 12 + 1;
            const bool badPair =
                apart == 2 || apart == 12 || apart == 5 || apart == 9 || apart == 6 || apart == 8;
            EXPECT_EQ(s[Koota::Bhakoot], badPair ? 0.0 : 7.0) << girl << " x " << boy;
            if (g.nakshatra == b.nakshatra) {
                EXPECT_EQ(s[Koota::Nadi], 0.0) << girl << " x " << boy;
            }
            if (g.rasi == b.rasi) {
                EXPECT_EQ(s[Koota::Varna], 1.0);
                EXPECT_EQ(s[Koota::GrahaMaitri], 5.0);
            }
            // Yoni, Tara, Graha Maitri, Bhakoot and Nadi do not depend on who is who.
            for (const orvik::Koota k :
                 {Koota::Tara, Koota::Yoni, Koota::GrahaMaitri, Koota::Bhakoot, Koota::Nadi})
                EXPECT_EQ(s[k], reverse[k]) << girl << " x " << boy << " " << KootaKey(k);
        }
        // The same segment for both: everything full but Nadi.
        EXPECT_EQ(ScoreKootas(girl, girl).Total(), 28.0) << girl;
    }
    EXPECT_EQ(perfect, 1);
    EXPECT_EQ(ScoreKootas(0, 1).Total(), 0.0);
    EXPECT_EQ(ScoreKootas(1, 37).Total(), 0.0);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Ashtakoota, CommittedDataFilesAreCurrent) {
    // Rewrite them with: orvik_mkmatch data/match_points.tsv data/match_breakdown.tsv
    const std::string seed = MatchPointsSeed();
    EXPECT_EQ(std::count(seed.begin(), seed.end(), '\n'), kMatchTableRows + 1);
    EXPECT_EQ(seed.substr(0, 10), "points\n28\n");
    EXPECT_EQ(ReadFile(ORVIK_DATA_DIR "/match_points.tsv"), seed);
    EXPECT_EQ(ReadFile(ORVIK_DATA_DIR "/match_breakdown.tsv"), MatchBreakdown());
}

}  // namespace
}  // namespace orvik
