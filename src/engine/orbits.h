#pragma once
// The Sun and the planets: a low-precision Keplerian model in the sidereal
// frame of its element table (mean longitudes already carry the ayanamsa of
// 1900 and the precession), with the mutual perturbations of Jupiter and
// Saturn and small periodic terms for Uranus, Neptune and Pluto.
//
// Every routine reads T (`centuries`) and the method from the planet state
// and stores its longitude by `secondSlot`: 0 -> lon[id], 1 -> lon[id + kNextHourSlot],
// any other value -> nowhere.
#include "engine/chart_state.h"

namespace orvik {

// Solve Kepler's equation for the elements (L, w, N, i in degrees, e, a in AU)
// and return the geocentric longitude in degrees, 0 <= x < 360 (+0.1 under
// KP). For id 1 (the Sun) it also records sunX, sunY, which every other body
// adds to go from heliocentric to geocentric. A geocentric direction with
// X = 0 gives 90 (Y > 0), 270 (Y < 0) or 0 (Y = 0).
double OrbitLongitude(PlanetState& s, double L, double w, double N, double e, double i, double a, int id);

// Longitude in degrees, 0 <= x < 360, of the geocentric direction (X, Y):
// 90 for X = 0 and Y > 0, 270 for X = 0 and Y < 0, 0 for the origin.
double GeocentricDirection(double X, double Y);

// Fills jupiterPert and saturnPert for the state's T.
void JupiterSaturnPerturbations(PlanetState& s);

void SunPosition(PlanetState& s);
void MercuryPosition(PlanetState& s);
void VenusPosition(PlanetState& s);
void MarsPosition(PlanetState& s);
void JupiterPosition(PlanetState& s);  // needs JupiterSaturnPerturbations first
void SaturnPosition(PlanetState& s);   // needs JupiterSaturnPerturbations first
void UranusPosition(PlanetState& s);   // reads lon[0]
void NeptunePosition(PlanetState& s);  // reads lon[0]
void PlutoPosition(PlanetState& s);    // reads lon[0]

// One pass in the fixed order: Sun, Mercury, Venus, Mars, perturbations,
// Jupiter, Saturn, Uranus, Neptune, Pluto, then the Moon and nodes when
// withMoon is set. Stores by the state's current secondSlot.
void PlanetPass(PlanetState& s, bool withMoon);

// The planets of the state's moment, as a chart needs them:
//  - lon[1..25] cleared, retro[1..12] cleared;
//  - first pass (secondSlot 0) with the Moon and nodes;
//  - second pass (secondSlot 1) one hour later, without the Moon; T restored;
//  - the next-hour slots of the Moon, Rahu and Ketu copied from lon[2], lon[8], lon[9];
//  - retro[i] for i = 3..12 set when the body moved backwards over the hour,
//    judged by the shortest signed arc from lon[i] to lon[i + kNextHourSlot], so a direct
//    body passing 0 degrees is not flagged (Rahu and Ketu compare equal
//    values and never are);
//  - Western method: lon[1..12] turned tropical with the state's ayanamsa;
//    lon[14..25] and lon[0] stay as they are.
// lon[0] must hold the chart's ayanamsa (or 0 for Western) beforehand.
// secondSlot is left at 1 and T as it was given.
void PlanetPositions(PlanetState& s);

}  // namespace orvik
