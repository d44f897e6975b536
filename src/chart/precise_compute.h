#pragma once
// The precise engine's run for one chart: what ComputeEngine fills, from
// Swiss Ephemeris (see precise/swiss.h).
#include "chart/current_chart.h"
#include "precise/swiss.h"

namespace orvik {

// Fills, as ComputeEngine does: dayNumber and centuries, the ayanamsa (and
// lon[0]), obliquity, sidereal time, the cusps (KP horary: from the KP
// number's sub and kpAscendant), lon[1..12] and the same bodies one hour
// later, and the retrograde marks; sets moshier when the ephemeris files
// were missing. Needs what ComputeEngine needs. False when Swiss Ephemeris
// failed (the chart is then not meaningful).
bool ComputePreciseEngine(CurrentChart& c);

// The zodiac of a method's longitudes: tropical for Western, else the
// method's ayanamsa (Vedic Lahiri, KP Krishnamurti, Ramana Raman).
precise::Ayanamsa PreciseZodiacOf(Method method);

// The house division of a method's charts: Placidus for KP and Western, the
// trisection of the quadrants for Vedic and Ramana.
precise::Division PreciseDivisionOf(Method method);

// The bodies of one moment into lon[1..12] (Ketu opposite Rahu) with the
// retrograde marks of Mars..Pluto, in the method's zodiac; false when Swiss
// Ephemeris failed. `moshier` says whether the model stood in for the files.
bool PreciseBodies(double julianDayUt, Method method, bool trueNode, std::array<double, 13>& lon,
                   std::array<bool, 13>& retro, bool* moshier = nullptr);

}  // namespace orvik
