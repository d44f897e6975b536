#pragma once
// The eight kootas (Ashtakoota) of the 36-point marriage match, scored from the
// girl's and the boy's Moon star segment, and the point table shipped in the
// database (table links1) built from them.
//
// A star segment 1..36 is a (rasi, nakshatra) pair: 3 * (rasi - 1) + the
// position 1..3 of the nakshatra among the three that touch the rasi. Kootas
// that depend on the sign read the segment's rasi, the others its nakshatra.
//
// The conventions: North-Indian raw scores, no cancellations. Row = boy,
// column = girl in the asymmetric tables (Vashya, Gana). The table entry is
// the total rounded down, so that a 17.5 stays below the threshold of 18.
#include <array>
#include <string>

namespace orvik {

inline constexpr int kStarSegments = 36;
inline constexpr int kMatchTableRows = kStarSegments * kStarSegments;

// The segment of a (rasi 1..12, nakshatra 1..27) pair; 0 when the nakshatra
// does not touch the rasi or either number is out of range.
int StarSegmentOf(int rasi, int nakshatra);

// The rasi and nakshatra of segment 1..36 ({0, 0} outside that range).
struct SegmentParts {
    int rasi = 0;
    int nakshatra = 0;
};
SegmentParts PartsOfSegment(int segment);

enum class Koota { Varna = 0, Vashya, Tara, Yoni, GrahaMaitri, Gana, Bhakoot, Nadi };
inline constexpr int kKootaCount = 8;

// "varna", "vashya", "tara", "yoni", "grahaMaitri", "gana", "bhakoot", "nadi".
const char* KootaKey(Koota k);
// The most points a koota gives: 1, 2, 3, 4, 5, 6, 7, 8.
double KootaMaximum(Koota k);

// The scores of one pair, each a multiple of one half.
struct KootaScores {
    std::array<double, kKootaCount> points{};
    double operator[](Koota k) const { return points[static_cast<int>(k)]; }
    double Total() const;
    // The table entry: the total rounded down.
    int TablePoints() const;
};

// Scores of girl segment `girl` with boy segment `boy`, both 1..36. Any other
// segment scores 0 in every koota.
KootaScores ScoreKootas(int girlSegment, int boySegment);

// The seed file of table links1: the header line "points", then the 1296 table
// entries in the table's row order (girl segment 1 with boy segments 1..36,
// then girl segment 2, ...), one per line.
std::string MatchPointsSeed();

// The same pairs with every koota: a header line, then one tab-separated line
// per pair with girl segment, boy segment, the eight koota scores, the exact
// total and the table entry.
std::string MatchBreakdown();

}  // namespace orvik
