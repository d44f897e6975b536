#pragma once
// The Moon by a truncated lunar theory (37 periodic terms and a reduction to
// the ecliptic), Rahu as the mean ascending node and Ketu opposite it, in the
// same sidereal frame as the planets.
#include "engine/chart_state.h"

namespace orvik {

// Reads T and the method; writes the Moon, Rahu and Ketu to lon[planet::Moon],
// lon[planet::Rahu], lon[planet::Ketu] when secondSlot is 0, to the same ids
// + kNextHourSlot when it is 1.
// Under KP all three are 0.1 degree larger. Leaves sunX, sunY alone.
void MoonAndNodes(PlanetState& s);

}  // namespace orvik
