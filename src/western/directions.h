#pragma once
// Planetary directions: the chart of the present moment at the place of the
// request in hand, and its aspects with the natal chart.
#include <string>
#include <vector>

#include "chart/clock.h"
#include "chart/compute.h"
#include "engine/chart_state.h"
#include "store/chart_request.h"
#include "western/aspects.h"

namespace orvik {

struct ChartForNow {
    bool ok = false;
    std::string message;  // why it cannot be computed, when !ok
    ChartState chart;     // ascendant, cusps and all twelve bodies of the moment
};

// Today's chart: the moment `now` (local time at the place), with the place,
// daylight flag, chart type, method and KP number of `request`. The daylight
// flag moves the zone by one hour for this computation only: the request is
// not changed, so computing again gives the same chart. The Western method
// gives tropical houses (ayanamsa 0) and bodies turned tropical with the Vedic
// ayanamsa of the moment, as a Western chart has them. A request the chart
// computation refuses (no name, no method, ...) is refused with its message.
// `engine` computes it, as the chart in hand was computed.
ChartForNow computeChartForNow(const ChartRequest& request, const ClockReading& now,
                               const EngineChoice& engine = {});

// Directions, 15 rows by 15 columns: row i = 1..14 is natal point i, column
// j = i..14 is today's point j. The diagonal compares a point with its own
// position today; cells below it stay empty (natal Sun with today's Moon is
// shown, natal Moon with today's Sun is not). Cells are listed row by row.
inline constexpr int kDirectionsGridRows = 15;
inline constexpr int kDirectionsGridColumns = 15;
std::vector<AspectCell> DirectionCells(const AspectPoints& natal, const AspectPoints& today);
AspectGridHeaders DirectionHeaders(const NameTables& names);

inline constexpr const char* kDirectionsCaption =
    "Aspect Analysis : Comparing todays Planetary position with that of original chart";
// Shown in blue in place of the natal window's first explanatory line; the
// second line and the legend are the natal window's.
inline constexpr const char* kDirectionsExplanation =
    "Directions are based on mutual aspects of planetary positions with original chart and today.";

// "Planetary Directions : " + first name + "'s Chart".
std::string DirectionsTitle(const std::string& firstName);

}  // namespace orvik
