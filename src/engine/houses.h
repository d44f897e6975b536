#pragma once
// Ayanamsa, obliquity, sidereal time, ascendant, midheaven and the twelve
// house cusps, including the KP horary ascendant chosen by a KP number.
//
// The spherical formulas work in the tropical frame; cusps are turned
// sidereal with the chart's ayanamsa except under the Western method.
// Placidus houses serve KP and Western; the quadrants between ascendant,
// nadir and descendant are trisected for Vedic and Ramana (and when no
// method is set).
//
// Polar latitudes: where a Placidus semi-arc has no solution (the body never
// rises or never sets, |tan(decl) * tan(lat)| > 1) the chart's intermediate
// cusps fall back to the trisection of its quadrants, and the KP horary
// sidereal time takes the limiting ascensional difference of +-90 degrees.
// No NaN reaches a chart at any latitude short of the poles themselves.
#include <array>

#include "engine/chart_state.h"

namespace orvik {

// Sets `ayanamsa` and lon[0] from T and the method:
// Vedic  T*(T*0.000308) + (T*1.396042 + 22.460148), lon[0] = ayanamsa
// KP     the Vedic value - 0.1,                      lon[0] = ayanamsa
// Western the Vedic value,                           lon[0] = 0
// Ramana T*1.398191 + 21.013972,                     lon[0] = ayanamsa
// With no method the ayanamsa keeps its previous value and lon[0] takes it.
void ComputeAyanamsa(PlanetState& s);

// Obliquity of the ecliptic in degrees: 23.452294 - T*0.0130125.
double Obliquity(double centuries);

// Local sidereal time in hours, 0 <= x < 24, from T, universal time and the
// longitude (degrees, west positive).
double SiderealTimeAt(double centuries, double universalTime, double longitude);
// Sets the chart's siderealTime from its centuries, universalTime, longitude.
void SiderealTime(ChartState& c);

// Tropical ascendant and midheaven (degrees, 0 <= x < 360 except the
// ascendant, which may come out as exactly 360 and is normalised by callers).
// The midheaven always lies in the same half of the circle as RAMC.
double AscendantFromSiderealTime(double siderealTime, double obliquity, double latitude);
double MidheavenFromSiderealTime(double siderealTime, double obliquity);

// The highest KP number: a KP horary chart is asked for by a number from 1
// to this, one for each sub of the zodiac.
inline constexpr int kHighestKpNumber = 249;

// The KP sub starts (sidereal degrees, + 0.0009), index 1..kHighestKpNumber;
// index 0 is unused and 0.
std::array<double, kHighestKpNumber + 1> KpNumberTable();

// Tropical ascendant of KP number n (1..kHighestKpNumber) for the given ayanamsa.
// Throws std::out_of_range for any other n.
double KpHoraryAscendant(int n, double ayanamsa);

// Sidereal time (hours) at which the tropical longitude lambda rises at
// latitude phi, with fixed 0.3978 / 0.917 for the obliquity's sine and
// cosine. A lambda of exactly 90, 180 or 270 is first moved by 0.001 and the
// caller's value moves with it.
double SiderealTimeFromAscendant(double latitude, double& lambda);

// One Placidus cusp (tropical degrees) by ten rounds of semi-arc iteration:
// st and start in hours, eps and phi in degrees, f the semi-arc divisor,
// sgn +1 (nocturnal semi-arc: houses 2, 3) or -1 (diurnal: houses 11, 12).
// A phi of exactly 0 is changed to 0.0001 in the caller's variable. When
// outOfDomain is given it is set to whether any round met a point without a
// semi-arc (polar latitudes); the returned value is then not meaningful.
double PlacidusCusp(double st, double eps, double& phi, double start, double f, int sgn,
                    bool* outOfDomain = nullptr);

// Fills cusp[1..12]: the ascendant (from the KP number for a KP horary chart,
// which also sets kpAscendant and siderealTime; from siderealTime otherwise),
// midheaven and nadir, houses 2, 3, 5, 6 by method, then the opposite cusps.
// Needs centuries, ayanamsa, obliquity, latitude and, unless KP horary,
// siderealTime.
void ComputeCusps(ChartState& c);

// The house part of a chart in its fixed order: ayanamsa (and lon[0]),
// obliquity, sidereal time (birth and horary charts), then ComputeCusps.
// Needs centuries, universalTime, latitude, longitude, method, chart type and
// (KP horary) kpNumber.
void ComputeHouses(ChartState& c);

// The whole engine for one chart: dayNumber and centuries from day, month,
// year and universalTime, then ComputeHouses and PlanetPositions.
void ComputeEngine(ChartState& c);

}  // namespace orvik
