#pragma once
// Ruling planets of a moment other than the chart's own: KP practice judges
// a question by the ruling planets of the moment of judgement, and checks a
// birth chart against those of the moment the astrologer sits with it. The
// chart of that moment is cast on a working copy of the request; the current
// chart and its tables are left alone.
#include <array>
#include <string>

#include "chart/clock.h"
#include "chart/compute.h"
#include "chart/current_chart.h"
#include "kp/ruling_planets.h"
#include "store/chart_request.h"

namespace orvik {

struct NameTables;

struct RulingPlanetsOfMoment {
    bool ok = false;
    std::string message;  // why the moment's chart cannot be cast, when !ok
    CurrentChart chart;   // the chart of the moment
    std::array<RulingPlanetRow, 5> rows;
};

// The five ruling planets of `moment` (local clock time at the place) at the
// place of `request`, with its zone, daylight flag and method. The moment's
// ascendant is the clock's own: a horary or KP horary request is cast as a
// birth chart of the moment, so no KP number fixes the ascendant. Retro
// marks, nodes and colours come from the planet rows of the moment's chart.
RulingPlanetsOfMoment RulingPlanetsAt(NameTables& names, const ChartRequest& request,
                                      const ClockReading& moment, const EngineChoice& engine = {});

}  // namespace orvik
