/*
 * Computes heliocentric Keplerian orbits for the Sun and planets, turns them into geocentric
 * ecliptic longitudes, and runs the two-pass driver that sets the retrograde flags. Each body
 * routine forms its elements from T, calls OrbitLongitude and stores the result by secondSlot.
 * PlanetPass must run the Sun first, because OrbitLongitude adds the Sun's stored vector to every
 * later body. It must also run JupiterSaturnPerturbations before Jupiter and Saturn, which read
 * its arrays. PlanetPositions runs one pass at the chart's moment and one an hour later, then
 * compares the two.
 */
#include "engine/orbits.h"

#include <cmath>

#include "engine/moon.h"
#include "engine/time_angles.h"

namespace orvik {

namespace {

// Slot 0 is the moment and slot 1 the next hour; any other secondSlot discards the value.
void Store(PlanetState& s, int id, double value) {
    if (s.secondSlot == 0) {
        s.lon[id] = value;
    } else if (s.secondSlot == 1) {
        s.lon[id + kNextHourSlot] = value;
    }
}

// Elements given in revolutions: FracPart keeps the fractional turn, which is then scaled to
// degrees.
double MeanLongitude(double l0, double l1, double t) { return 360.0 * FracPart(l0 + l1 * t); }

double SinDeg(double degrees) { return std::sin(DegToRad(degrees)); }

}  // namespace

double GeocentricDirection(double X, double Y) {
    // Avoids dividing by zero; the origin itself gives 0.
    if (X == 0.0) {
        // Straight along the Y axis.
        return Y > 0.0 ? 90.0 : (Y < 0.0 ? 270.0 : 0.0);
    }
    // Example: X = -1, Y = 1 gives atan(-1) = -45, plus 180 = 135; X = 1, Y = -1 gives -45 + 360 =
    // 315.
    double lambda = RadToDeg(std::atan(Y / X));
    if (X < 0.0) {
        lambda = lambda + 180.0;
    } else if (Y < 0.0) {
        lambda = lambda + 360.0;
    }
    // A tiny negative angle plus 360 can round up to 360 itself.
    if (lambda >= 360.0) lambda = lambda - 360.0;
    return lambda;
}

double OrbitLongitude(PlanetState& s, double L, double w, double N, double e, double i, double a, int id) {
    const double m = DegToRad(NormalizeDegrees(L - w));

    // Starting guess for the eccentric anomaly; the loop then solves Kepler's equation E - e sin E
    // = M by Newton's method.
    double ecc = m + e * std::sin(m);
    // Newton steps until a step is 0.01 radian or less: one or two steps for
    // every body of the present era. Far from it (a year typed as 1e9) the
    // linear elements leave the ellipse and the steps need not settle, so a
    // cap keeps the loop finite.
    constexpr int kMaxKeplerSteps = 64;
    double f;
    int steps = 0;
    do {
        f = (ecc - e * std::sin(ecc) - m) / (1.0 - e * std::cos(ecc));
        ecc = ecc - f;
    } while (std::fabs(f) > 0.01 && ++steps < kMaxKeplerSteps);

    const double r = a * (1.0 - e * std::cos(ecc));

    // k = tan(pi/4 - asin(e)/2) = sqrt((1-e)/(1+e)), so h is half the true anomaly. Adding pi when
    // h is negative puts v in [0, 2*pi).
    const double k = std::tan(kPi / 4.0 - std::atan(e / std::sqrt(1.0 - e * e)) / 2.0);
    double h = std::atan(std::tan(ecc / 2.0) / k);
    if (h < 0.0) h = h + kPi;
    const double v = 2.0 * h;

    // g is the longitude in the orbit and u the argument from the node. c = 1 - cos(i) projects
    // the point onto the ecliptic; c is 0 for the Sun's zero inclination.
    const double g = v + DegToRad(w);
    const double nRad = DegToRad(N);
    const double u = g - nRad;
    const double c = 1.0 - std::cos(DegToRad(i));

    const double x = r * (std::cos(g) + c * std::sin(nRad) * std::sin(u));
    const double y = r * (std::sin(g) - c * std::cos(nRad) * std::sin(u));

    // Only the Sun's call stores its vector. For the Sun itself the sum below is twice that
    // vector, which points the same way.
    if (id == 1) {
        s.sunX = x;
        s.sunY = y;
    }
    // Every other body adds the stored Sun vector, so its result depends on SunPosition having run
    // earlier in the same pass with the same T.
    double lambda = GeocentricDirection(x + s.sunX, y + s.sunY);

    if (s.method == Method::KP) lambda = NormalizeDegrees(lambda + 0.1);
    return lambda;
}

void JupiterSaturnPerturbations(PlanetState& s) {
    const double t = s.centuries;
    // Angles in radians from T; v, psi and z are the combinations the series use.
    const double nu = t / 5.0 + 0.1;
    const double p = kTwoPi * FracPart(0.65965 + 8.43029 * t);
    const double q = kTwoPi * FracPart(0.73866 + 3.39476 * t);
    const double sv = kTwoPi * FracPart(0.67644 + 1.19019 * t);
    const double v = 5.0 * q - 2.0 * p;
    const double psi = sv - q;
    const double z = q - p;

    using std::cos;
    using std::sin;

    const double jp0 = (0.331 - 0.01 * nu) * sin(v) - 0.064 * nu * cos(v) + 0.014 * sin(z) +
                       0.018 * sin(2 * z) - 0.034 * cos(z) * sin(q) - 0.036 * sin(z) * cos(q);
    const double jp1 =
        0.007 * sin(v) - 0.02 * cos(v) + (0.034 * cos(z) + 0.007 * sin(z) + 0.006 * cos(2 * z)) * sin(q) +
        (0.038 * sin(z) + 0.006 * sin(2 * z) - 0.007 * cos(z)) * cos(q) +
        (0.004 * cos(z) - 0.005 * sin(z)) * sin(2 * q) + (0.004 * sin(z) + 0.006 * cos(z)) * cos(2 * q);
    const double jp2 =
        0.0000001 *
        (3606 * sin(v) + (1289 - 580 * nu) * cos(v) +
         (-6764 * sin(z) - 1110 * sin(2 * z) - 204 + 1284 * cos(z)) * sin(q) +
         (1460 * sin(z) - 817 + 6074 * cos(z) + 992 * cos(2 * z) + 508 * cos(3 * z)) * cos(q) +
         (-956 * sin(z) - 997 * cos(z) + 480 * cos(2 * z)) * sin(2 * q) +
         (-956 * sin(z) + 490 * sin(2 * z) + 179 + 1024 * cos(z) - 437 * cos(2 * z)) * cos(2 * q));
    const double jp3 =
        0.000001 * (-263 * cos(v) + 205 * cos(z) + 693 * cos(2 * z) + 312 * cos(3 * z) +
                    (299 * sin(z) + 181 * cos(2 * z)) * sin(q) +
                    (111 * sin(3 * z) + 204 * sin(2 * z) - 337 * cos(z) - 111 * cos(2 * z)) * cos(q));

    const double sp0 = (0.018 * nu - 0.814 - 0.17 * nu * nu) * sin(v) + (0.161 * nu - 0.01) * cos(v) -
                       0.149 * sin(z) - 0.041 * sin(2 * z) - 0.015 * sin(3 * z) +
                       (-0.006 - 0.017 * sin(2 * z) + 0.081 * cos(z) + 0.015 * cos(2 * z)) * sin(q) +
                       (0.025 * cos(z) + 0.086 * sin(z) + 0.014 * cos(2 * z) + 0.006 * cos(3 * z)) * cos(q);
    const double sp1 =
        (0.046 - 0.015 * nu) * cos(v) + (0.007 * nu + 0.077) * sin(v) - 0.007 * sin(z) -
        (0.076 * sin(z) + 0.025 * sin(2 * z) + 0.009 * sin(3 * z)) * sin(q) +
        (-0.073 - 0.15 * cos(z) + 0.027 * cos(2 * z) + 0.01 * cos(3 * z)) * cos(q) +
        (-0.014 * sin(z) + 0.012 * sin(2 * z) + 0.015 * cos(z) - 0.013 * cos(2 * z)) * cos(2 * q) +
        (-0.014 * sin(z) - 0.008 * cos(z) + 0.014 * cos(2 * z)) * cos(3 * q);
    const double sp2 =
        0.0000001 *
        ((1226 * nu + 13381) * cos(v) + (2548 * nu - 7927) * sin(v) + 248 * sin(2 * v) - 305 * cos(2 * v) +
         412 * sin(2 * z) +
         ((390 - 617 * nu) * sin(z) + 12415 + 26599 * cos(z) - 4687 * cos(2 * z) - 1870 * cos(3 * z) -
          821 * cos(4 * z)) *
             sin(q) +
         (163 - 611 * nu - 12696 * sin(z) - 4200 * sin(2 * z) - 1503 * sin(3 * z) - 619 * sin(4 * z) -
          (1306 * nu + 282) * cos(z)) *
             cos(q) +
         (2211 * sin(z) - 350 - 2208 * sin(2 * z) - 568 * sin(3 * z) - 2780 * cos(z) + 2022 * cos(2 * z)) *
             sin(2 * q) +
         (-490 - 2842 * sin(z) - 1594 * cos(z) + 2162 * cos(2 * z) + 561 * cos(3 * z) + 469 * sin(3 * psi)) *
             cos(2 * q));
    const double sp3 =
        0.000001 *
        (2933 * cos(v) + 572 * sin(v) + 33629 * cos(z) - 3081 * cos(2 * z) - 1423 * cos(3 * z) -
         671 * cos(4 * z) +
         (1098 - 2812 * sin(z) + 688 * sin(2 * z) - 393 * sin(3 * z) + 2138 * cos(z) - 999 * cos(2 * z) -
          642 * cos(3 * z)) *
             sin(q) +
         (2206 * sin(z) - 890 - 1590 * sin(2 * z) - 647 * sin(3 * z) + 2285 * cos(z) + 2172 * cos(2 * z) +
          296 * cos(3 * z)) *
             cos(q) +
         (-267 * sin(2 * z) - 778 * cos(z) + 495 * cos(2 * z) + 250 * cos(3 * z)) * sin(2 * q) +
         (-856 * sin(z) + 441 * sin(2 * z) + 296 * cos(2 * z) + 211 * cos(3 * z)) * cos(2 * q) +
         (-427 * sin(z) + 398 * sin(3 * z)) * sin(3 * q) + (344 * cos(z) - 427 * cos(3 * z)) * cos(3 * q));

    // In JupiterPosition and SaturnPosition, [0] is added to the mean longitude, [1] divided by e
    // to the perihelion, [2] to the eccentricity and [3] to the semi-major axis.
    s.jupiterPert = {jp0, jp1, jp2, jp3};
    s.saturnPert = {sp0, sp1, sp2, sp3};
}

void SunPosition(PlanetState& s) {
    const double t = s.centuries;
    const double L = MeanLongitude(0.71455, 99.99826, t);
    // Node and inclination 0 and semi-major axis 1; id 1 makes OrbitLongitude keep the resulting
    // vector in sunX and sunY.
    Store(s, 1, OrbitLongitude(s, L, 258.76 + 0.323 * t, 0.0, 0.016751 - 0.000042 * t, 0.0, 1.0, 1));
}

void MercuryPosition(PlanetState& s) {
    const double t = s.centuries;
    const double L = MeanLongitude(0.43255, 415.20187, t);
    Store(s, 4,
          OrbitLongitude(s, L, 53.44 + 0.159 * t, 24.69 - 0.211 * t, 0.205614 + 0.00002 * t,
                         7.00288 + 0.001861 * t, 0.3871, 4));
}

void VenusPosition(PlanetState& s) {
    const double t = s.centuries;
    const double L = MeanLongitude(0.88974, 162.54949, t);
    Store(s, 6,
          OrbitLongitude(s, L, 107.7 + 0.012 * t, 53.22 - 0.496 * t, 0.00682 - 0.000048 * t,
                         3.39363 + 0.001 * t, 0.72333, 6));
}

void MarsPosition(PlanetState& s) {
    const double t = s.centuries;
    const double L = MeanLongitude(0.75358, 53.16751, t);
    Store(s, 3,
          OrbitLongitude(s, L, 311.76 + 0.445 * t, 26.33 - 0.625 * t, 0.093313 - 0.000092 * t,
                         1.850333 - 0.000675 * t, 1.5237, 3));
}

void JupiterPosition(PlanetState& s) {
    const double t = s.centuries;
    const auto& jp = s.jupiterPert;
    const double L = MeanLongitude(0.59886, 8.43029, t) + jp[0];
    const double e = 0.048335 - 0.000164 * t + jp[2];
    // The perihelion divides by the perturbed eccentricity computed just above, so these lines
    // must stay in this order.
    const double w = 350.26 + 0.214 * t + jp[1] / e;
    Store(s, 5, OrbitLongitude(s, L, w, 76.98 - 0.386 * t, e, 1.308376 - 0.005696 * t, 5.2026 + jp[3], 5));
}

void SaturnPosition(PlanetState& s) {
    const double t = s.centuries;
    const auto& sp = s.saturnPert;
    const double L = MeanLongitude(0.67807, 3.39476, t) + sp[0];
    const double e = 0.055892 - 0.000346 * t + sp[2];
    const double w = 68.64 + 0.562 * t + sp[1] / e;
    Store(s, 7, OrbitLongitude(s, L, w, 90.33 - 0.523 * t, e, 2.49252 - 0.00392 * t, 9.5547 + sp[3], 7));
}

void UranusPosition(PlanetState& s) {
    const double t = s.centuries;
    double L = MeanLongitude(0.61372, 1.19019, t);
    // Uranus, Neptune and Pluto read lon[0], which holds the ayanamsa, or 0 under Western, as
    // ComputeAyanamsa left it.
    L = L - 0.166 * SinDeg(L + 50.0 + s.lon[0]);
    Store(s, 10,
          OrbitLongitude(s, L, 149.09 + 0.088 * t, 51.02 - 0.897 * t, 0.046344 - 0.000027 * t,
                         0.772464 + 0.000625 * t, 19.218, 10));
}

void NeptunePosition(PlanetState& s) {
    const double t = s.centuries;
    double L = MeanLongitude(0.17361, 0.60692, t);
    // std::sin(t - 1.0) takes T directly as radians.
    L = L + 0.1 - 0.1 * SinDeg(L / 2.0 - 90.0 + s.lon[0]) + 0.166 * std::sin(t - 1.0);
    Store(s, 11,
          OrbitLongitude(s, L, 24.27 + 0.028 * t, 108.22 - 0.297 * t, 0.009 + 0.000006 * t,
                         1.779242 - 0.009544 * t, 30.11, 11));
}

void PlutoPosition(PlanetState& s) {
    const double t = s.centuries;
    double L = MeanLongitude(0.19434, 0.40254, t);
    L = L - 0.1 * SinDeg(L + s.lon[0]);
    Store(s, 12,
          OrbitLongitude(s, L, 200.02 + 0.002 * t, 86.49 - 0.038 * t, 0.248644, 17.146778 - 0.005531 * t,
                         39.52, 12));
}

void PlanetPass(PlanetState& s, bool withMoon) {
    SunPosition(s);
    MercuryPosition(s);
    VenusPosition(s);
    MarsPosition(s);
    JupiterSaturnPerturbations(s);
    JupiterPosition(s);
    SaturnPosition(s);
    UranusPosition(s);
    NeptunePosition(s);
    PlutoPosition(s);
    if (withMoon) MoonAndNodes(s);
}

void PlanetPositions(PlanetState& s) {
    // Clears both slots for ids 1..25; lon[0] and Fortuna at 28 are kept.
    for (int i = 1; i <= 25; ++i) s.lon[i] = 0.0;
    for (int i = 1; i <= 12; ++i) s.retro[i] = false;

    s.secondSlot = 0;
    PlanetPass(s, true);

    s.secondSlot = 1;
    // One hour in Julian centuries is 1/24/36525; the subtraction after the pass restores T for
    // later routines.
    s.centuries = s.centuries + 1.0 / 24.0 / 36525.0;
    PlanetPass(s, false);
    s.centuries = s.centuries - 1.0 / 24.0 / 36525.0;

    // The second pass leaves out the Moon and the nodes: they keep the
    // moment's values, so they never count as retrograde.
    for (int id : {planet::Moon, planet::Rahu, planet::Ketu}) s.lon[id + kNextHourSlot] = s.lon[id];

    // Ids 3..12 include Rahu and Ketu, whose copied values give zero motion and never a flag; the
    // Sun and Moon are never flagged. The wrap gives e.g. 359.9 to 0.1 as -359.8 + 360 = 0.2,
    // direct, and 0.1 to 359.9 as 359.8 - 360 = -0.2, retrograde.
    for (int i = planet::Mars; i <= planet::Pluto; ++i) {
        double motion = s.lon[i + kNextHourSlot] - s.lon[i];
        if (motion > 180.0) motion = motion - 360.0;
        if (motion <= -180.0) motion = motion + 360.0;
        s.retro[i] = motion < 0.0;
    }

    // Western shifts the moment's longitudes 1..12 by the ayanamsa after the retrograde test; the
    // next-hour slots stay unshifted.
    if (s.method == Method::Western) {
        for (int i = 1; i <= 12; ++i) s.lon[i] = NormalizeDegrees(s.ayanamsa + s.lon[i]);
    }
}

}  // namespace orvik
