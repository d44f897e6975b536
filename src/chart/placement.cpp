/*
 * Places a longitude in one of the twelve houses given cusps cusp[1..12]. HouseOfPointBySigns
 * walks the houses in order, comparing the signs of each cusp and the next. HouseOfPoint falls
 * back to the nearest preceding cusp when those sign rules return 0.
 */
#include "chart/placement.h"

#include "zodiac/lookups.h"

namespace orvik {
namespace {

// Sign number 1..12 of a longitude in 0 <= x < 360.
int SignOf(double x) { return static_cast<int>(x / 30.0) + 1; }

// Arc going forward round the zodiac, in 0..360: from 350 to 10 gives 20.
double Forward(double from, double to) {
    double d = to - from;
    while (d >= 360.0) d -= 360.0;
    while (d < 0.0) d += 360.0;
    return d;
}

}  // namespace

int HouseOfPointBySigns(double point, const std::array<double, 13>& cusp) {
    const int sp = SignOf(point);
    for (int a = 1; a <= 12; ++a) {
        const double c = cusp[a];
        const double n = a == 12 ? cusp[1] : cusp[a + 1];
        const int sc = SignOf(c);
        const int sn = SignOf(n);
        // The sign gap measured either way; 11 and 10 catch the wrap from sign 12 to 1 and 2.
        const int g = sn > sc ? sn - sc : sc - sn;
        const int previous = SignFromCount(a - 1);
        if (g == 1 || g == 11) {
            if (sp == sc) return point >= c ? a : previous;
        } else if (g == 0) {
            if (sp == sc) {
                if (point >= c) return point >= n ? SignFromCount(a + 1) : a;
                return previous;
            }
        } else if (g == 2 || g == 10) {
            if (sp == sc) return point >= c ? a : previous;
            if (sp == SignFromCount(sc + 1)) return a;
        }
    }
    // 0 tells HouseOfPoint that no sign rule placed the point.
    return 0;
}

int HouseOfPoint(double point, const std::array<double, 13>& cusp) {
    if (const int house = HouseOfPointBySigns(point, cusp); house != 0) return house;
    int best = 1;
    double bestDistance = Forward(cusp[1], point);
    for (int a = 2; a <= 12; ++a) {
        const double d = Forward(cusp[a], point);
        // With <= an equal distance moves the choice to the later house.
        if (d <= bestDistance) {
            best = a;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace orvik
