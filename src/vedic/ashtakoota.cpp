/*
 * Scores the eight kootas of a marriage match between a girl's and a boy's star segment, a rasi
 * paired with one of the three nakshatras that touch it. Each koota is worked out in half points
 * from fixed tables and stored halved as points. Total sums them, and TablePoints floors that sum.
 * MatchPointsSeed writes the floored score for every girl and boy pair, and MatchBreakdown writes
 * the same pairs as a tab-separated table with each koota's score.
 */
#include "vedic/ashtakoota.h"

#include <cmath>
#include <string_view>

namespace orvik {
namespace {

// The first of the three nakshatras that touch each rasi 1..12.
constexpr std::array<int, 13> kFirstStarOfRasi = {0, 1, 3, 5, 7, 10, 12, 14, 16, 19, 21, 23, 25};

// ---- Varna: water 4, fire 3, earth 2, air 1 (by rasi 1..12) ----------------
constexpr std::array<int, 13> kVarna = {0, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4};

// ---- Vashya ---------------------------------------------------------------
enum Vashya { kChatushpada = 0, kManava, kJalachara, kVanachara, kKeeta };

// Row = the boy's group, column = the girl's group, in half points.
constexpr int kVashyaHalves[5][5] = {
    {4, 2, 2, 0, 2},  // Chatushpada
    {2, 4, 1, 0, 2},  // Manava
    {2, 1, 4, 0, 2},  // Jalachara
    {1, 0, 2, 4, 0},  // Vanachara
    {2, 2, 2, 0, 4},  // Keeta
};

// Rasis 9 and 10 change group within the sign, so their group depends on the segment's nakshatra
// as well as the rasi. Any other value also falls to the default branch, but ScoreKootas passes
// only valid parts.
Vashya VashyaOf(const SegmentParts& s) {
    switch (s.rasi) {
        case 1:
        case 2:
            return kChatushpada;
        case 3:
        case 6:
        case 7:
        case 11:
            return kManava;
        case 4:
        case 12:
            return kJalachara;
        case 5:
            return kVanachara;
        case 8:
            return kKeeta;
        case 9:  // Mula in the first half, Purvashadha and Uttarashadha mostly in the second
            return s.nakshatra == 19 ? kManava : kChatushpada;
        default:  // 10: Uttarashadha in the first half, Shravana and Dhanishtha in the second
            return s.nakshatra == 21 ? kChatushpada : kJalachara;
    }
}

// ---- Yoni -----------------------------------------------------------------
// Animals: Horse, Elephant, Sheep, Serpent, Dog, Cat, Rat, Cow, Buffalo,
// Tiger, Deer, Monkey, Mongoose, Lion.
constexpr std::array<int, 28> kYoniOfStar = {0, 0, 1, 2,  3,  3, 4,  5,  2,  5,  6, 6,  7, 8,
                                             9, 8, 9, 10, 10, 4, 11, 12, 11, 13, 0, 13, 7, 1};

// ScoreKootas indexes this table by the girl's animal, then the boy's, and doubles the value into
// half points. The same animal scores the maximum of 4.
constexpr int kYoniPoints[14][14] = {
    {4, 2, 2, 3, 2, 2, 2, 1, 0, 1, 3, 3, 2, 1},  // Horse
    {2, 4, 3, 3, 2, 2, 2, 2, 3, 1, 2, 3, 2, 0},  // Elephant
    {2, 3, 4, 2, 1, 2, 1, 3, 3, 1, 2, 0, 3, 1},  // Sheep
    {3, 3, 2, 4, 2, 1, 1, 1, 1, 2, 2, 2, 0, 2},  // Serpent
    {2, 2, 1, 2, 4, 2, 1, 2, 2, 1, 0, 2, 1, 1},  // Dog
    {2, 2, 2, 1, 2, 4, 0, 2, 2, 1, 3, 3, 2, 1},  // Cat
    {2, 2, 1, 1, 1, 0, 4, 2, 2, 2, 2, 2, 1, 2},  // Rat
    {1, 2, 3, 1, 2, 2, 2, 4, 3, 0, 3, 2, 2, 1},  // Cow
    {0, 3, 3, 1, 2, 2, 2, 3, 4, 1, 2, 2, 2, 1},  // Buffalo
    {1, 1, 1, 2, 1, 1, 2, 0, 1, 4, 1, 1, 2, 1},  // Tiger
    {3, 2, 2, 2, 0, 3, 2, 3, 2, 1, 4, 2, 2, 1},  // Deer
    {3, 3, 0, 2, 2, 3, 2, 2, 2, 1, 2, 4, 3, 2},  // Monkey
    {2, 2, 3, 0, 1, 2, 1, 2, 2, 2, 2, 3, 4, 2},  // Mongoose
    {1, 0, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 4},  // Lion
};

// ---- Graha Maitri -----------------------------------------------------------
enum Lord { kSun = 0, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn };
// Entry 0 only pads the table so a rasi 1..12 indexes it directly.
constexpr std::array<Lord, 13> kLordOfRasi = {kSun,   kMars, kVenus,   kMercury, kMoon,   kSun,    kMercury,
                                              kVenus, kMars, kJupiter, kSaturn,  kSaturn, kJupiter};

// The values are ordered from worst to best, so >= picks the better of two regards.
enum Regard { kEnemy = 0, kNeutral = 1, kFriend = 2 };
// How the row planet regards the column planet (natural friendship).
constexpr Regard kRegard[7][7] = {
    // Sun      Moon      Mars      Mercury   Jupiter   Venus     Saturn
    {kFriend, kFriend, kFriend, kNeutral, kFriend, kEnemy, kEnemy},       // Sun
    {kFriend, kFriend, kNeutral, kFriend, kNeutral, kNeutral, kNeutral},  // Moon
    {kFriend, kFriend, kFriend, kEnemy, kFriend, kNeutral, kNeutral},     // Mars
    {kFriend, kEnemy, kNeutral, kFriend, kNeutral, kFriend, kNeutral},    // Mercury
    {kFriend, kFriend, kFriend, kEnemy, kFriend, kEnemy, kNeutral},       // Jupiter
    {kEnemy, kEnemy, kNeutral, kFriend, kNeutral, kFriend, kFriend},      // Venus
    {kEnemy, kEnemy, kEnemy, kFriend, kNeutral, kFriend, kFriend},        // Saturn
};

// Half points by the two regards, the better one first.
int MaitriHalves(Regard better, Regard worse) {
    // Friend with friend gives 5 points, with neutral 4, with enemy 1. Neutral with neutral gives
    // 3, with enemy 0.5, and enemy with enemy gives 0.
    if (better == kFriend) return worse == kFriend ? 10 : worse == kNeutral ? 8 : 2;
    if (better == kNeutral) return worse == kNeutral ? 6 : 1;
    return 0;
}

// ---- Gana -----------------------------------------------------------------
constexpr std::string_view kGanaOfStar = "DMRMDMDDRRMMDRDRDRRMMDRRMMD";  // nakshatras 1..27
// One letter for each nakshatra, read at index nakshatra - 1.
static_assert(kGanaOfStar.size() == 27);

int GanaIndex(int nakshatra) {
    const char g = kGanaOfStar[static_cast<std::size_t>(nakshatra - 1)];
    // Any letter other than D or M counts as the third gana.
    return g == 'D' ? 0 : g == 'M' ? 1 : 2;
}

// Row = the boy's gana, column = the girl's (Deva, Manushya, Rakshasa).
constexpr int kGanaPoints[3][3] = {{6, 6, 0}, {5, 6, 0}, {1, 0, 6}};

// ---- Nadi -----------------------------------------------------------------
constexpr int kNadiCycle[6] = {0, 1, 2, 2, 1, 0};  // Adi, Madhya, Antya
// The pattern repeats every six stars: stars 1 to 6 give 0, 1, 2, 2, 1, 0, and star 7 starts again
// at 0.
int NadiOf(int nakshatra) { return kNadiCycle[(nakshatra - 1) % 6]; }

// Counted inclusively from `from` to `to` on a circle of `n`: the same
// position is 1, the next one 2.
int CountInclusive(int from, int to, int n) { return ((to - from) % n + n) % n + 1; }

// ---- the scores in half points ------------------------------------------------

int TaraHalves(int girlStar, int boyStar) {
    int halves = 0;
    // The count is taken both ways and reduced to 1..9, with 9 for multiples of 9. Each direction
    // not landing on 3, 5 or 7 adds 1.5 points. For girl 1 and boy 3, the count 3 adds nothing;
    // the reverse count 26 reduces to 8 and adds 1.5.
    for (const int count : {CountInclusive(girlStar, boyStar, 27), CountInclusive(boyStar, girlStar, 27)}) {
        const int tara = count % 9 == 0 ? 9 : count % 9;
        if (tara != 3 && tara != 5 && tara != 7) halves += 3;
    }
    return halves;
}

int GrahaMaitriHalves(int girlRasi, int boyRasi) {
    const Lord g = kLordOfRasi[static_cast<std::size_t>(girlRasi)];
    const Lord b = kLordOfRasi[static_cast<std::size_t>(boyRasi)];
    // Rasis with the same lord score the full 5 points.
    if (g == b) return 10;
    const Regard gb = kRegard[g][b];
    const Regard bg = kRegard[b][g];
    // The better regard is passed first. For girl rasi 1 (Mars) and boy rasi 2 (Venus), both
    // regards are neutral, giving 6 halves, which is 3 points.
    return gb >= bg ? MaitriHalves(gb, bg) : MaitriHalves(bg, gb);
}

int BhakootHalves(int girlRasi, int boyRasi) {
    // The count runs from the girl's rasi to the boy's, kept positive: from 5 to 2 on 12 gives 10.
    // Counts of 2/12, 5/9 and 6/8 score 0 and any other count scores 7 points, so girl 1 with boy
    // 6 gives 0 and with boy 7 gives 7.
    switch (CountInclusive(girlRasi, boyRasi, 12)) {
        case 2:
        case 12:
        case 5:
        case 9:
        case 6:
        case 8:
            return 0;
        default:
            return 14;
    }
}

std::string Half(double x) {
    const long whole = static_cast<long>(std::floor(x));
    // The scores are wholes or halves, so 3.0 prints as "3" and 2.5 as "2.5".
    return x == static_cast<double>(whole) ? std::to_string(whole) : std::to_string(whole) + ".5";
}

}  // namespace

int StarSegmentOf(int rasi, int nakshatra) {
    if (rasi < 1 || rasi > 12) return 0;
    // This is the nakshatra's place among the rasi's three stars. For rasi 2, whose first star is
    // 3, nakshatra 4 is place 2, so the segment is 5; a nakshatra outside the three gives 0.
    const int position = nakshatra - kFirstStarOfRasi[static_cast<std::size_t>(rasi)] + 1;
    if (position < 1 || position > 3) return 0;
    return 3 * (rasi - 1) + position;
}

SegmentParts PartsOfSegment(int segment) {
    if (segment < 1 || segment > kStarSegments) return {};
    const int rasi = (segment - 1) / 3 + 1;
    // This is the inverse of StarSegmentOf: segment 5 gives rasi 2 and nakshatra 3 + 1 = 4. Out of
    // range gives rasi 0, which ScoreKootas rejects.
    return {rasi, kFirstStarOfRasi[static_cast<std::size_t>(rasi)] + (segment - 1) % 3};
}

const char* KootaKey(Koota k) {
    switch (k) {
        case Koota::Varna:
            return "varna";
        case Koota::Vashya:
            return "vashya";
        case Koota::Tara:
            return "tara";
        case Koota::Yoni:
            return "yoni";
        case Koota::GrahaMaitri:
            return "grahaMaitri";
        case Koota::Gana:
            return "gana";
        case Koota::Bhakoot:
            return "bhakoot";
        case Koota::Nadi:
            return "nadi";
    }
    return "";
}

// The value is the koota's enum value plus one; the half-point maxima set in ScoreKootas run from
// 2 for Varna to 16 for Nadi, 1 to 8 points.
double KootaMaximum(Koota k) { return static_cast<double>(static_cast<int>(k) + 1); }

double KootaScores::Total() const {
    double sum = 0.0;
    for (const double p : points) sum += p;
    return sum;
}

// The sum is floored, so 24.5 becomes 24.
int KootaScores::TablePoints() const { return static_cast<int>(std::floor(Total())); }

KootaScores ScoreKootas(int girlSegment, int boySegment) {
    KootaScores s;
    const SegmentParts g = PartsOfSegment(girlSegment);
    const SegmentParts b = PartsOfSegment(boySegment);
    // An invalid segment on either side returns the default scores unchanged.
    if (g.rasi == 0 || b.rasi == 0) return s;
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    // Varna gives 1 point when the boy's value is at least the girl's, and Nadi gives 8 only when
    // the nadis differ. The Vashya and Gana tables are read with the boy's group as the row, and
    // Yoni with the girl's animal as the row.
    const auto set = [&s](Koota k, int halves) { s.points[static_cast<std::size_t>(k)] = halves / 2.0; };

    set(Koota::Varna, kVarna[at(b.rasi)] >= kVarna[at(g.rasi)] ? 2 : 0);
    set(Koota::Vashya, kVashyaHalves[VashyaOf(b)][VashyaOf(g)]);
    set(Koota::Tara, TaraHalves(g.nakshatra, b.nakshatra));
    set(Koota::Yoni, 2 * kYoniPoints[kYoniOfStar[at(g.nakshatra)]][kYoniOfStar[at(b.nakshatra)]]);
    set(Koota::GrahaMaitri, GrahaMaitriHalves(g.rasi, b.rasi));
    set(Koota::Gana, 2 * kGanaPoints[GanaIndex(b.nakshatra)][GanaIndex(g.nakshatra)]);
    set(Koota::Bhakoot, BhakootHalves(g.rasi, b.rasi));
    set(Koota::Nadi, NadiOf(g.nakshatra) == NadiOf(b.nakshatra) ? 0 : 16);
    return s;
}

std::string MatchPointsSeed() {
    // After the header, one line per pair, girl-major: the pair (girl, boy) is line (girl - 1) *
    // kStarSegments + boy after the header.
    std::string out = "points\n";
    for (int girl = 1; girl <= kStarSegments; ++girl)
        for (int boy = 1; boy <= kStarSegments; ++boy)
            out += std::to_string(ScoreKootas(girl, boy).TablePoints()) + '\n';
    return out;
}

std::string MatchBreakdown() {
    // Each row holds the girl and boy segments, the eight koota scores in KootaKey order, the
    // exact total and the floored points.
    std::string out = "girl\tboy";
    for (int k = 0; k < kKootaCount; ++k) out += std::string("\t") + KootaKey(static_cast<Koota>(k));
    out += "\ttotal\tpoints\n";
    for (int girl = 1; girl <= kStarSegments; ++girl) {
        for (int boy = 1; boy <= kStarSegments; ++boy) {
            const KootaScores s = ScoreKootas(girl, boy);
            out += std::to_string(girl) + '\t' + std::to_string(boy);
            for (const double p : s.points) out += '\t' + Half(p);
            out += '\t' + Half(s.Total()) + '\t' + std::to_string(s.TablePoints()) + '\n';
        }
    }
    return out;
}

}  // namespace orvik
