/*
 * Computes the Moon and the lunar nodes for the current T. The steps are mean elements, a sum of
 * periodic terms, a reduction to the ecliptic, then the KP shift. The results go to the moment's
 * slots or the next-hour slots according to secondSlot.
 */
#include "engine/moon.h"

#include <cmath>

#include "engine/time_angles.h"

namespace orvik {

void MoonAndNodes(PlanetState& s) {
    const double t = s.centuries;
    // ls and ws use the same terms as the mean longitude and perihelion in SunPosition; om is the
    // mean node that becomes Rahu below.
    const double ls = 360.0 * FracPart(0.71455 + 99.99826 * t);
    const double ws = 0.323 * t + 258.76;
    const double lm = 360.0 * FracPart(0.68882 + 1336.851353 * t);
    const double wm = 360.0 * FracPart(0.8663 + 11.298994 * t - 0.00003 * t * t);
    const double om = NormalizeDegrees(360.0 * FracPart(0.65756 - 5.376495 * t));

    // Series arguments in radians. ms is the Sun's mean anomaly as OrbitLongitude forms it (L -
    // w), d is the Moon's elongation lm - ls, and f is the Moon's distance from the node.
    const double mm = DegToRad(lm - wm);
    const double ms = DegToRad(ls - ws);
    const double d = DegToRad(lm - ls);
    const double f = DegToRad(lm - om);

    using std::sin;
    double lambda = lm;
    lambda += 6.2888 * sin(mm);
    lambda += 0.2136 * sin(2 * mm);
    lambda += 0.01 * sin(3 * mm);
    lambda += 1.274 * sin(2 * d - mm);
    lambda += 0.0085 * sin(4 * d - 2 * mm);
    lambda += -0.0347 * sin(d);
    lambda += 0.6583 * sin(2 * d);
    lambda += 0.0039 * sin(4 * d);
    lambda += -0.1856 * sin(ms);
    lambda += -0.0021 * sin(2 * ms);
    lambda += 0.0052 * sin(mm - d);
    lambda += -0.0588 * sin(2 * mm - 2 * d);
    lambda += 0.0572 * sin(2 * d - mm - ms);
    lambda += 0.0533 * sin(2 * d + mm);
    lambda += 0.0458 * sin(2 * d - ms);
    lambda += 0.041 * sin(mm - ms);
    lambda += -0.0305 * sin(mm + ms);
    lambda += -0.0237 * sin(2 * f - mm);
    lambda += -0.0153 * sin(2 * f - 2 * d);
    lambda += 0.0107 * sin(4 * d - mm);
    lambda += -0.0079 * sin(2 * d + ms - mm);
    lambda += -0.0068 * sin(2 * d + ms);
    lambda += 0.005 * sin(d + ms);
    lambda += -0.0023 * sin(mm + d);
    lambda += 0.004 * sin(2 * mm + 2 * d);
    lambda += 0.004 * sin(2 * d + mm - ms);
    lambda += -0.0037 * sin(3 * mm - 2 * d);
    lambda += -0.0026 * sin(2 * f + mm - 2 * d);
    lambda += 0.0027 * sin(2 * mm - ms);
    lambda += -0.0024 * sin(2 * mm + ms - 2 * d);
    lambda += 0.0022 * sin(2 * d - 2 * ms);
    lambda += -0.0021 * sin(2 * mm + ms);
    lambda += 0.0021 * sin(DegToRad(om));
    lambda += 0.0021 * sin(2 * d - mm - 2 * ms);
    lambda += -0.0018 * sin(mm + 2 * d - 2 * f);
    lambda += 0.0012 * sin(4 * d - mm - ms);
    lambda += -0.0008 * sin(3 * d - mm);

    // Reduction to the ecliptic uses twice the longitude from the node, plus a constant 0.004
    // degree.
    lambda = lambda - 0.1143 * sin(DegToRad(2 * (lambda - om))) + 0.004;
    NormalizeDegrees(lambda);

    const bool kp = s.method == Method::KP;
    // KP adds 0.1 degree to all three, the same shift OrbitLongitude gives every planet.
    if (kp) lambda = NormalizeDegrees(lambda + 0.1);
    double rahu = om;
    if (kp) rahu = NormalizeDegrees(om + 0.1);
    double ketu = NormalizeDegrees(om + 180.0);
    if (kp) ketu = NormalizeDegrees(ketu + 0.1);

    // Any secondSlot other than 0 or 1 stores nothing.
    if (s.secondSlot == 0) {
        s.lon[planet::Moon] = lambda;
        s.lon[planet::Rahu] = rahu;
        s.lon[planet::Ketu] = ketu;
    } else if (s.secondSlot == 1) {
        s.lon[planet::Moon + kNextHourSlot] = lambda;
        s.lon[planet::Rahu + kNextHourSlot] = rahu;
        s.lon[planet::Ketu + kNextHourSlot] = ketu;
    }
}

}  // namespace orvik
