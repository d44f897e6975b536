#pragma once
// Which reading belongs to a chart: the five reading files, the key of the
// chart's entry in each, and the line that names the signs above a reading.
//
// A key is made of sign letters: the character with code 64 + SignId, "A"
// for Aries to "L" for Pisces. The Sun-and-Moon file is keyed by the Sun's
// letter followed by the Moon's ("AL": Sun in Aries, Moon in Pisces); the
// others by the letter of Venus, Jupiter, Saturn or the ascendant (cusp 1).
#include <string>

#include "engine/chart_state.h"
#include "zodiac/name_tables.h"

namespace orvik {

inline constexpr const char* kSunMoonReadings = "sgntab.txt";
inline constexpr const char* kVenusReadings = "Venus.txt";
inline constexpr const char* kJupiterReadings = "Jupiter.txt";
inline constexpr const char* kSaturnReadings = "Saturn.txt";
inline constexpr const char* kAscendantReadings = "Ascendent.txt";

// "A" .. "L" for SignId 1..12; an empty string for anything else.
std::string SignLetter(int signId);

// The SignId of a sidereal longitude as the readings take it: the sign name
// of the longitude looked up by name in the tables.
int ReadingSignOf(const NameTables& tables, double lon);

// Key of the chart's entry in "sgntab.txt": Sun letter, then Moon letter.
std::string SunMoonKey(const NameTables& tables, const ChartState& chart);

// Key of the chart's entry for a planet (PlanetId 1..12, lon[planetId]) or,
// with planetId 0, for the ascendant (cusp[1]). Empty for other numbers.
std::string PointReadingKey(const NameTables& tables, const ChartState& chart, int planetId);

// The line naming the Sun's and the Moon's signs, as stored text in the
// tables' language (legacy glyph code in Hindi).
std::string SunMoonSignLine(const NameTables& tables, const ChartState& chart);

// The line naming the planet's (or, with planetId 0, the ascendant's) sign.
std::string PointSignLine(const NameTables& tables, const ChartState& chart, int planetId);

}  // namespace orvik
