#pragma once
// The precise engine's run for one chart: what ComputeEngine fills, from
// Swiss Ephemeris (see precise/swiss.h).
#include "chart/current_chart.h"

namespace orvik {

// Fills, as ComputeEngine does: dayNumber and centuries, the ayanamsa (and
// lon[0]), obliquity, sidereal time, the cusps (KP horary: from the KP
// number's sub and kpAscendant), lon[1..12] and the same bodies one hour
// later, and the retrograde marks; sets moshier when the ephemeris files
// were missing. Needs what ComputeEngine needs. False when Swiss Ephemeris
// failed (the chart is then not meaningful).
bool ComputePreciseEngine(CurrentChart& c);

}  // namespace orvik
