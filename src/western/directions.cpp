/*
 * Builds the chart of a given moment from a stored request and compares each natal point with the
 * points of that moment. computeChartForNow shifts the request to the clock and validates it with
 * ReadRequest. It copies the read values into a ChartState and runs one of two engines on it.
 * DirectionCells and DirectionHeaders lay out the comparison grid.
 */
#include "western/directions.h"

#include "chart/compute.h"
#include "chart/precise_compute.h"
#include "engine/houses.h"

namespace orvik {

ChartForNow computeChartForNow(const ChartRequest& request, const ClockReading& now,
                               const EngineChoice& engine) {
    // This is a copy, so the caller's request is left as it was.
    const ChartRequest at = RequestAtClock(request, now);

    ChartForNow result;
    const ReadRequestResult read = ReadRequest(at);
    // On a refused request ok stays false and the chart keeps its defaults.
    if (!read.ok) {
        result.message = read.message;
        return result;
    }
    ChartState& c = result.chart;
    c.day = read.day;
    c.month = read.month;
    c.year = read.year;
    c.longitude = read.longitude;
    c.latitude = read.latitude;
    c.zone = read.zone;  // moved by the daylight flag; the request keeps its own
    c.universalTime = read.universalTime;
    c.method = read.method;
    c.chartType = read.chartType;
    c.kpNumber = read.kpNumber;
    if (engine.kind == EngineKind::Precise) {
        CurrentChart precise;
        // Only the ChartState base is copied in, and assigning the result back to c keeps just
        // that part of the precise chart.
        static_cast<ChartState&>(precise) = c;
        precise.trueNode = engine.trueNode;
        if (!ComputePreciseEngine(precise)) {
            result.message = kPreciseFailedMessage;
            return result;
        }
        c = precise;
    } else {
        ComputeEngine(c);
    }
    result.ok = true;
    return result;
}

std::vector<AspectCell> DirectionCells(const AspectPoints& natal, const AspectPoints& today) {
    std::vector<AspectCell> cells;
    // 14 + 13 + ... + 1 = 105 cells.
    cells.reserve(105);
    for (int i = 1; i <= kAspectPoints; ++i) {
        // Starting at i keeps the diagonal; row and column are the point numbers, with no shift.
        for (int j = i; j <= kAspectPoints; ++j) {
            cells.push_back(
                MakeAspectCell(i, j, natal[static_cast<std::size_t>(i)], today[static_cast<std::size_t>(j)]));
        }
    }
    return cells;
}

AspectGridHeaders DirectionHeaders(const NameTables& names) {
    AspectGridHeaders h;
    h.columns.resize(kDirectionsGridColumns);
    h.rows.resize(kDirectionsGridRows);
    for (int p = 1; p <= kAspectPoints; ++p) {
        const auto k = static_cast<std::size_t>(p);
        // Both lists are indexed by point number and leave entry 0 empty; rows write "Mc", columns
        // "MC".
        h.columns[k] = {AspectPointName(names, p, true), p >= 3};
        h.rows[k] = {AspectPointName(names, p, false), p >= 3};
    }
    return h;
}

std::string DirectionsTitle(const std::string& firstName) {
    return "Planetary Directions : " + firstName + "'s Chart";
}

}  // namespace orvik
