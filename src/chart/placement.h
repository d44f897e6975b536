#pragma once
// In which house a point of the chart stands, decided from the twelve cusps
// by the sign rules of the chart tables.
#include <array>

namespace orvik {

// The house (1..12) the sign rules give for longitude `point` (0 <= x < 360)
// with cusps cusp[1..12]; 0 when no rule places it (two or more whole signs
// between consecutive cusps, at high latitudes).
//
// For each house a in order, with C = cusp[a] and N the next cusp, the rule
// depends on how many signs apart the cusps' signs are:
//   adjacent signs: a point in C's sign is in a when at or past C, else in the
//     house before;
//   same sign: a point in that sign past both cusps is in the next house,
//     between them in a, before C in the house before;
//   one sign between: as for adjacent signs, and a point in the sign between
//     is in a.
// The first house a whose rule applies decides.
int HouseOfPointBySigns(double point, const std::array<double, 13>& cusp);

// The house the point stands in: the sign rules above, and for a point they
// leave unplaced, the house whose cusp precedes it most closely going round
// the zodiac (of two equal cusps, the later house).
int HouseOfPoint(double point, const std::array<double, 13>& cusp);

}  // namespace orvik
