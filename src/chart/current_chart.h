#pragma once
// The one computed chart the windows share. Every computation replaces it
// field by field.
#include <string>

#include "engine/chart_state.h"

namespace orvik {

struct CurrentChart : ChartState {
    std::string tithiName;  // in the language current at the computation
    std::string yogaName;
    int tithi = 0;          // 1..30
    int yoga = 0;           // 1..27
    int weekday = 0;        // 1 = Sunday .. 7 = Saturday, of the civil date
    bool computed = false;  // false until the first successful computation
};

}  // namespace orvik
