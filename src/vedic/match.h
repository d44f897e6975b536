#pragma once
// The marriage match: the Moon of a request, its star segment, and the points
// of a girl's and a boy's segment read from the database table links1.
#include <array>
#include <cstdint>
#include <string>

#include "chart/compute.h"
#include "store/chart_request.h"
#include "zodiac/name_tables.h"

namespace orvik {

class Database;

inline constexpr const char* kRecommendable = "Marriage Match is recommandable";
inline constexpr const char* kNotRecommendable = "Marriage Match is not recommandable";

// The segment (1..36) of a rasi and a nakshatra that touches it; 0 for any
// other pair.
int starSegment(int rasi, int nakshatra);

// Points by [girl segment][boy segment]. Row 0 and column 0 stay 0, so an
// unknown segment scores 0.
using MatchPointTable = std::array<std::array<std::int16_t, 37>, 37>;

struct MatchTableLoad {
    bool ok = false;      // all 1296 rows read, each an integer 0..36
    int rowsRead = 0;     // rows of links1 seen (at most 1296 are used)
    std::string message;  // what was wrong, naming the first bad row; empty when ok
};

// Clears `table` and fills it from links1: row k (from 0) holds the points of
// girl segment k / 36 + 1 with boy segment k % 36 + 1, in its first column.
// Never fails hard: a missing row, or a value that is not an integer 0..36,
// leaves its entry 0, and the result says which row was wrong.
MatchTableLoad loadMatchPointTable(Database& db, MatchPointTable& table);

// table[girl][boy]; 0 when either segment is outside 0..36.
int matchPoints(const MatchPointTable& table, int girlSegment, int boySegment);

// 18 points or more.
bool isRecommendable(int points);

struct MoonOfRequest {
    bool ok = false;
    std::string message;  // why the request cannot be computed, when !ok
    double moon = 0.0;    // sidereal degrees, 0.1 larger under KP
    // The rest of the same chart the Mangal dosha reads (sidereal degrees).
    double mars = 0.0;
    double venus = 0.0;
    double ascendant = 0.0;
};

// The Moon of the match window's request: its own coordinates and zone, the
// zone moved by the daylight hour for this computation only, the Vedic method
// when optVedic is set and KP otherwise, always a birth chart. The name is not
// looked at. Nothing is written anywhere; the request is left as it is.
MoonOfRequest computeMoonOfRequest(const ChartRequest& request, const EngineChoice& engine = {});

// What the window shows and reads back of a Moon: the star and sign names in
// the tables' language, and the numbers found again from those names.
struct MoonStar {
    std::string nakshatra;    // StarNameOf the Moon
    std::string rasi;         // SignNameOf the Moon
    int nakshatraNumber = 0;  // StarNumberOf the name
    int rasiNumber = 0;       // SignNumberOf the name
    int segment = 0;          // starSegment of the two numbers
};
MoonStar MoonStarOf(NameTables& tables, double moon);

}  // namespace orvik
