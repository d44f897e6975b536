#pragma once
// Birth-time rectification by the ruling planets (KP).
//
// Around the given time of a birth request, within an uncertainty window of
// +-W minutes, the ascendant is followed second by second with the engine in
// use. The window falls into spans in which the ascendant keeps its sign,
// star, sub and sub-sub lord. Each span is judged by the ruling planets of a
// moment of judgement: the spans whose ascendant sub lord rules are the
// candidates for the true time of birth, those with more lords among the
// ruling planets first.
//
// Every lord here is the one a chart cast at that second shows: the scan
// reads the request as the chart computation does, and the chart of a second
// is the request of RectifyRequestAt.
#include <array>
#include <string>
#include <vector>

#include "chart/compute.h"
#include "kp/ruling_planets.h"
#include "store/chart_request.h"

namespace orvik {

struct NameTables;

inline constexpr int kRectifyDefaultMinutes = 30;
inline constexpr int kRectifyMinMinutes = 1;
inline constexpr int kRectifyMaxMinutes = 240;

// Shown for a window outside kRectifyMinMinutes..kRectifyMaxMinutes.
inline constexpr const char* kRectifyWindowMessage = "The window must be from 1 to 240 minutes.";
// Shown for a time of day too far outside the day to be a clock time.
inline constexpr const char* kRectifyTimeMessage = "The time is out of range.";

// A local clock time at the birth place, to the second (24-hour clock).
struct RectifyClock {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool operator==(const RectifyClock&) const = default;
};

// `clock` moved by `seconds` (either way), the date following across days,
// months and years (Gregorian calendar from 15 October 1582, Julian before).
// The clock's own fields may lie outside their ranges (25 hours, day 31 of
// February): they are carried into the next unit first.
RectifyClock RectifyClockAt(const RectifyClock& clock, long long seconds);

// The set of ruling planets by PlanetId (1 Sun .. 9 Ketu); index 0 unused.
using RulingSet = std::array<bool, 10>;
// The ruling planets of a moment, from its five rows and their node agents
// (RulingPlanetRow::planet and ::nodeText), looked up in the name tables.
RulingSet RulingSetOf(const NameTables& names, const std::array<RulingPlanetRow, 5>& rows);

struct RectifySpan {
    int first = 0;          // seconds from the given time (negative before it), first second of the span
    int last = 0;           // last second of the span (inclusive); next span's first == last + 1
    RectifyClock from, to;  // local clock times of first and last
    std::array<int, 4> ascendantLords{};    // PlanetId: sign, star, sub, sub-sub lord at the middle second
    std::array<int, 3> moonLords{};         // PlanetId: sign, star, sub lord of the Moon at the middle second
    std::array<bool, 4> ascendantRuling{};  // which ascendant lords are in the ruling set
    std::array<bool, 3> moonRuling{};
    int score = 0;  // ascendant sign, star, sub, sub-sub + Moon star, sub among the ruling planets (0..6)
    bool candidate = false;  // the ascendant sub lord is a ruling planet
    // The middle second: the earlier of the two middles of a span of an even
    // number of seconds.
    int middle() const { return first + (last - first) / 2; }
    // Seconds from the given time to the nearest second of the span; 0 when
    // the span holds the given time.
    int distance() const;
};

struct RectifyResult {
    bool ok = false;
    std::string message;  // why not, when !ok: ReadRequest's message, or kRectifyWindowMessage
    int windowMinutes = 0;
    RectifyClock given;              // the request's own time (second 0)
    std::vector<RectifySpan> spans;  // in time order, tiling -W*60 .. +W*60 seconds
    std::vector<int> candidates;     // indices into spans: candidates only, best score first, then
                                     // nearest to the given time (RectifySpan::distance), then earlier
};

// The spans of the window of +-windowMinutes around the time of `birth`,
// judged by `ruling`. The request's zone and daylight flag hold for the
// whole window. A horary or KP horary request is scanned as a birth chart of
// its moment, as the ruling planets of a moment are cast (a KP horary
// request with the KP method): no KP number fixes the ascendant.
RectifyResult Rectify(const ChartRequest& birth, const NameTables& names, const RulingSet& ruling,
                      int windowMinutes = kRectifyDefaultMinutes, const EngineChoice& engine = {});

// The request of the chart cast at `clock`, whose lords a span shows: a
// birth chart (as Rectify scans a horary request) with the clock's date, its
// hour on the 24-hour clock (neither AM nor PM) and its minute with the
// seconds as a fraction ("12.5" for 12 min 30 s, written so that it reads
// back to the exact value). Place, zone, daylight flag and method are the
// request's own.
ChartRequest RectifyRequestAt(const ChartRequest& birth, const RectifyClock& clock);

}  // namespace orvik
