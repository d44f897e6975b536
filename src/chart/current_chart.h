#pragma once
// The one computed chart the windows share. Every computation replaces it
// field by field.
#include <string>

#include "engine/chart_state.h"

namespace orvik {

// The engine that computed a chart: the built-in orbital model, or Swiss
// Ephemeris (the precise engine).
enum class EngineKind { BuiltIn, Precise };

struct CurrentChart : ChartState {
    EngineKind engine = EngineKind::BuiltIn;
    bool trueNode = false;  // the precise engine's Rahu: the true node (else the mean)
    bool moshier = false;   // the precise engine ran without its ephemeris files
    std::string tithiName;  // in the language current at the computation
    std::string yogaName;
    int tithi = 0;          // 1..30
    int yoga = 0;           // 1..27
    int weekday = 0;        // 1 = Sunday .. 7 = Saturday, of the civil date
    bool computed = false;  // false until the first successful computation
};

}  // namespace orvik
