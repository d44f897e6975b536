/*
 * Casts the chart of a clock moment on a copy of the request and derives its five ruling planets
 * from that chart and its planet rows; a failed cast returns only the engine's message, with ok
 * false.
 */
#include "kp/ruling_now.h"

#include "chart/chart_tables.h"
#include "chart/compute.h"
#include "zodiac/name_tables.h"

namespace orvik {

RulingPlanetsOfMoment RulingPlanetsAt(NameTables& names, const ChartRequest& request,
                                      const ClockReading& moment, const EngineChoice& engine) {
    ChartRequest at = RequestAtClock(request, moment);
    // A birth chart with no KP number lets the clock's moment alone set the ascendant.
    at.optBirth = true;
    at.optHorary = false;
    at.optKPhorary = false;
    at.kpNumber = 0;
    if (request.optKPhorary) {  // a KP horary request is computed with the KP method
        at.optVedic = at.optWestern = at.optRamana = false;
        at.optKP = true;
    }

    RulingPlanetsOfMoment result;
    const ComputeOutcome computed = ComputeChart(at, names, result.chart, engine);
    if (!computed.ok) {
        result.message = computed.message;
        return result;
    }
    const ChartTableRows rows = BuildChartTableRows(names, result.chart);
    result.rows = ComputeRulingPlanets(names, result.chart, rows.planets);
    result.ok = true;
    return result;
}

}  // namespace orvik
