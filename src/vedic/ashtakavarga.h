#pragma once
// Ashtakavarga: the benefic points (bindus) each of the seven planets Sun to
// Saturn receives in each sign, counted from the signs of eight reference
// points (the seven planets and the ascendant), and their sum per sign.
#include <array>
#include <string>

#include "chart/current_chart.h"

namespace orvik {

struct NameTables;

// Reference points, in this order: Sun .. Saturn (PlanetId 1..7), then Lagna.
inline constexpr int kAshtakaPlanets = 7;
inline constexpr int kAshtakaReferences = 8;
inline constexpr int kAshtakaLagna = 8;  // reference index of the ascendant

// SignId 1..12 of each reference point, in reference order.
using ReferenceSigns = std::array<int, kAshtakaReferences>;

// Houses 1..12 counted from a reference point's sign (index house - 1): 1
// where the planet gets a point, else 0.
using HouseMask = std::array<int, 12>;

// The fixed contributing houses of planet 1..7 (Sun .. Saturn) from reference
// point 1..8 (Sun .. Saturn, Lagna). Out-of-range indices give all zeros.
const HouseMask& ContributingHouses(int planet, int reference);

// The number of points planet 1..7 has in every chart: 48, 49, 39, 54, 56,
// 52, 39 for Sun .. Saturn (337 together); 0 outside 1..7.
int AshtakavargaRowTotal(int planet);

struct AshtakavargaPoints {
    // Planet rows Sun .. Saturn (index planet - 1) by sign Aries .. Pisces
    // (index sign - 1); each 0..8.
    std::array<std::array<int, 12>, kAshtakaPlanets> rows{};
    // Sum of the seven rows per sign (index sign - 1); each 0..56.
    std::array<int, 12> totals{};

    // Points of planet 1..7 in sign 1..12; 0 out of range.
    int At(int planet, int sign) const;
};

// The points from the eight reference signs. A sign outside 1..12 is taken
// modulo 12 (0 as Pisces).
AshtakavargaPoints ashtakavargaPoints(const ReferenceSigns& signs);

// The reference signs of a chart: the signs of lon[1..7] and of cusp[1].
ReferenceSigns AshtakavargaReferenceSigns(const CurrentChart& chart);

// House number 1..12 of sign `sign` counted from the ascendant's sign
// (which is house 1). Signs outside 1..12 are taken modulo 12.
int houseOfSign(int ascendantSign, int sign);

// The texts of the House row under signs Aries .. Pisces (index sign - 1):
// each sign's house number, and "Lagna" ("lagna" in Hindi) under the
// ascendant's own sign.
std::array<std::string, 12> AshtakavargaHouseRow(int ascendantSign, const NameTables& names);

}  // namespace orvik
