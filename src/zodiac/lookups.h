#pragma once
// Longitude to sign and star, sign to lord, planet to its signs, and the
// name <-> number lookups. Names are compared exactly as stored (the planet
// comparison of SignsRuledBy in upper case), so results are always in the
// language the tables were loaded for.
#include <string>
#include <utility>

#include "zodiac/name_tables.h"

namespace orvik {

// Any double reduced to 0 <= x < 360; NaN and infinities give 0.
double WrapLongitude(double lon);

// SignId 1..12 of a longitude: Int(lon / 30) + 1. A value outside
// 0 <= lon < 360 is first reduced into that range, so 360 is Aries.
int SignIndexOf(double lon);

// StarId 1..27 of a longitude: Int(lon / 13.333333333) + 1. The divisor is a
// little below 40/3, so a longitude on a star boundary belongs to the
// following star. A value outside 0 <= lon < 360 is first reduced into that
// range; a longitude within about 1e-8 below 360, which the divisor would put
// past the last star, stays in Revathi (27).
int StarIndexOf(double lon);

// signNames[SignIndexOf(lon)].
std::string SignNameOf(const NameTables& tables, double lon);

// Refills tables.starNames for tables.uiLanguage, then returns
// starNames[StarIndexOf(lon)].
std::string StarNameOf(NameTables& tables, double lon);

// SignId 1..12 of the entry equal to `name` (exact, case-sensitive), or 0.
int SignNumberOf(const NameTables& tables, const std::string& name);

// StarId 1..27 of the first entry equal to `name`, or 0.
int StarNumberOf(const NameTables& tables, const std::string& name);

// PlanetId of the classical lord of a sign (1..12), or 0 outside 1..12.
int SignLordId(int signId);

// Planet name of the lord of the sign called `sign`, or "" if no sign has
// that name.
std::string SignLordOf(const NameTables& tables, const std::string& sign);

// Exaltation sign (SignId) of the planets Sun..Ketu (PlanetId 1..9); 0 for any
// other point. The debilitation sign is the seventh from it.
int ExaltationSign(int planetId);
int DebilitationSign(int planetId);

// The one or two signs a planet rules, earlier sign first, compared in upper
// case; "norasi" where there is no such sign (the Sun and the Moon have one,
// the nodes, the outer planets and unknown names none).
inline constexpr const char* kNoSign = "norasi";
std::pair<std::string, std::string> SignsRuledBy(const NameTables& tables, const std::string& planet);

// n Mod 12, or 12 when the remainder is 0. The remainder keeps the sign of n
// (Wrap12(-1) == -1); callers pass positive values.
int Wrap12(int n);

// A sign count of any sign as a SignId 1..12: 1 Aries, 12 Pisces, 13 Aries
// again, 0 Pisces, -1 Aquarius. For the differences of two signs, where
// Wrap12 would give a negative number.
int SignFromCount(int count);

}  // namespace orvik
