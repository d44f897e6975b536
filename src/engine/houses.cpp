/*
 * Computes the house part of a chart and drives the whole engine. ComputeEngine turns the civil
 * date and universal time into a day number and Julian centuries. ComputeHouses then sets the
 * ayanamsa (and lon[0]), the obliquity and, outside KP horary charts, the sidereal time, before
 * ComputeCusps derives the ascendant, midheaven and intermediate cusps; the planet routines run
 * last. Each step reads fields that earlier steps wrote into the shared ChartState, so the call
 * order in ComputeHouses and ComputeEngine must be kept.
 */
#include "engine/houses.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/orbits.h"
#include "engine/time_angles.h"

namespace orvik {

namespace {

// Houses 2, 3, 5, 6 by dividing each quadrant into three equal arcs: from
// the ascendant to the nadir, and from the nadir to the descendant.
void TrisectQuadrants(ChartState& c) {
    // Arc from the ascendant forward to the nadir, normalised so it stays positive across 0.
    // Example: ascendant 350 and nadir 80 give NormalizeDegrees(-270) = 90, so r = 30 and cusps 2
    // and 3 fall at 20 and 50.
    const double r = NormalizeDegrees(c.cusp[4] - c.cusp[1]) / 3.0;
    c.cusp[2] = NormalizeDegrees(c.cusp[1] + r);
    c.cusp[3] = NormalizeDegrees(c.cusp[2] + r);
    // Cusp 7 is only filled later by ComputeCusps, so the descendant is formed here from the
    // ascendant.
    const double descendant = NormalizeDegrees(c.cusp[1] + 180.0);
    const double r2 = NormalizeDegrees(descendant - c.cusp[4]) / 3.0;
    c.cusp[5] = NormalizeDegrees(c.cusp[4] + r2);
    c.cusp[6] = NormalizeDegrees(c.cusp[5] + r2);
}

// Houses 2, 3, 5, 6 by Placidus. Returns false, leaving the cusps alone, when
// the latitude is too close to the pole for the semi-arcs to exist.
bool PlacidusQuadrants(ChartState& c) {
    // One PlacidusCusp call: the hour offset added to the sidereal time, the semi-arc divisor and
    // the semi-arc sign.
    struct Call {
        int house;
        double start;
        double f;
        int sgn;
    };
    static constexpr Call kCalls[] = {
        {2, 8.0, 1.5, +1}, {3, 10.0, 3.0, +1}, {5, 2.0, 3.0, -1}, {6, 4.0, 1.5, -1}};
    // All four cusps are gathered before any is written, so a polar failure on a later call leaves
    // every intermediate cusp untouched for the trisection fallback.
    std::array<double, 4> value{};
    for (int k = 0; k < 4; ++k) {
        const Call& call = kCalls[k];
        bool outOfDomain = false;
        // c.latitude is passed by reference, so a latitude of exactly 0 becomes 0.0001 in the
        // chart itself.
        double v =
            PlacidusCusp(c.siderealTime, c.obliquity, c.latitude, call.start, call.f, call.sgn, &outOfDomain);
        if (outOfDomain) return false;
        // The calls for houses 5 and 6 yield the cusps of 11 and 12.
        if (call.sgn < 0) v = v + 180.0;
        NormalizeDegrees(v);
        // Only KP is turned sidereal here; Western, the other Placidus method, keeps tropical
        // cusps, as ComputeCusps does for its ascendant and midheaven.
        if (c.method == Method::KP) v = SubtractAyanamsa(v, c.ayanamsa);
        value[k] = v;
    }
    for (int k = 0; k < 4; ++k) c.cusp[kCalls[k].house] = value[k];
    return true;
}

}  // namespace

void ComputeAyanamsa(PlanetState& s) {
    const double t = s.centuries;
    // Example: T = 1 gives 0.000308 + 1.396042 + 22.460148 = 23.856498 degrees, so KP gets
    // 23.756498.
    const double vedic = t * (t * 0.000308) + (t * 1.396042 + 22.460148);
    switch (s.method) {
        case Method::Vedic:
        case Method::Western:
            s.ayanamsa = vedic;
            break;
        case Method::KP:
            s.ayanamsa = vedic - 0.1;
            break;
        case Method::Ramana:
            s.ayanamsa = t * 1.398191 + 21.013972;
            break;
        case Method::None:
            break;
    }
    // Uranus, Neptune and Pluto read lon[0], so this must run before PlanetPositions.
    s.lon[0] = s.method == Method::Western ? 0.0 : s.ayanamsa;
}

// Example: T = 1 gives 23.452294 - 0.0130125 = 23.4392815 degrees.
double Obliquity(double centuries) { return 23.452294 - centuries * 0.0130125; }

double SiderealTimeAt(double centuries, double universalTime, double longitude) {
    const double st0 = 24.0 * FracPart(centuries * 100.00214 + 0.2769);
    // Longitude is west positive, so it is negated to make eastern places add hours.
    const double east = DegToHours(-longitude);
    return NormalizeHours(24.0 * FracPart((east + (st0 + universalTime)) / 24.0));
}

void SiderealTime(ChartState& c) {
    c.siderealTime = SiderealTimeAt(c.centuries, c.universalTime, c.longitude);
}

double AscendantFromSiderealTime(double siderealTime, double obliquity, double latitude) {
    const double ramc = DegToRad(HoursToDeg(siderealTime));
    const double e = DegToRad(obliquity);
    const double p = DegToRad(latitude);
    const double x = -std::sin(ramc) * std::cos(e) - std::sin(e) * std::tan(p);
    const double y = std::cos(ramc);
    return NormalizeDegrees(RadToDeg(FullCircleAtan(x, y)));
}

double MidheavenFromSiderealTime(double siderealTime, double obliquity) {
    const double ramc = DegToRad(HoursToDeg(siderealTime));
    const double e = DegToRad(obliquity);
    // atan only covers (-pi/2, pi/2); after the fold below, m lies in [0, pi) and may sit in the
    // half opposite RAMC.
    double m = std::atan(std::tan(ramc) / std::cos(e));
    if (m < 0.0) m = m + kPi;
    // m is now in [0, pi]; the midheaven lies within a few degrees of RAMC,
    // so take the half of the circle RAMC is in. Comparing RAMC with pi alone
    // fails where RAMC is the pi literal itself (12 h) and rounds the wrong way.
    double gap = ramc - m;
    // Wraps the difference into (-pi, pi]. Example: RAMC 350 degrees gives m about 169.1 and a gap
    // of 180.9, which wraps to -179.1; that exceeds 90 in size, so m becomes about 349.1.
    if (gap > kPi) gap = gap - kTwoPi;
    if (std::fabs(gap) > kPi / 2.0) m = m + kPi;
    return NormalizeDegrees(RadToDeg(m));
}

std::array<double, kHighestKpNumber + 1> KpNumberTable() {
    // Nine sub lengths in ninths of a degree, with index 0 unused. They sum to 120/9 = 13.333
    // degrees, the span tested below.
    static constexpr double kLength[10] = {0.0,       7.0 / 9.0,  20.0 / 9.0, 6.0 / 9.0,  10.0 / 9.0,
                                           7.0 / 9.0, 18.0 / 9.0, 16.0 / 9.0, 19.0 / 9.0, 17.0 / 9.0};
    std::array<double, 84> a{};
    a[1] = 0.0;
    // k walks the nine lengths cyclically; s counts the 13.333-degree spans begun so far.
    int k = 1;
    int s = 1;
    for (int i = 2; i <= 83; ++i) {
        while (k > 9) k = k - 9;
        // Example: a[2] = 7/9 and a[3] = 7/9 + 20/9 = 3.0.
        a[i] = a[i - 1] + kLength[k];
        k = k + 1;
        // Once a start passes the end of span s, the next span's lengths begin at number s + 1.
        // The threshold sits just below 40/3, so a start landing exactly on the span end counts as
        // past it.
        if (a[i] > s * 13.3333333333) {
            s = s + 1;
            k = s;
        }
    }

    // b inserts starts at the sign boundaries 30, 60 and 90 and shifts the later entries of a up
    // by one or two; b[64] is a fixed start just after 90. Entries 1..83 cover 0 to 120 degrees
    // and are repeated at +120 and +240.
    std::array<double, kHighestKpNumber + 1> b{};
    for (int n = 1; n <= 22; ++n) b[n] = a[n];
    b[23] = 30.0;
    for (int n = 24; n <= 41; ++n) b[n] = a[n - 1];
    b[42] = 60.0;
    for (int n = 43; n <= 62; ++n) b[n] = a[n - 1];
    b[63] = 90.0;
    b[64] = 90.555555555;
    for (int n = 65; n <= 83; ++n) b[n] = a[n - 2];
    for (int n = 84; n <= 166; ++n) b[n] = b[n - 83] + 120.0;
    for (int n = 167; n <= kHighestKpNumber; ++n) b[n] = b[n - 166] + 240.0;
    // Every start is raised by 0.0009, so an ascendant taken from the table lies 0.0009 degree
    // past its sub's start.
    for (int n = 1; n <= kHighestKpNumber; ++n) b[n] = b[n] + 0.0009;
    return b;
}

double KpHoraryAscendant(int n, double ayanamsa) {
    if (n < 1 || n > kHighestKpNumber) {
        throw std::out_of_range("KP number " + std::to_string(n) + " is outside 1.." +
                                std::to_string(kHighestKpNumber));
    }
    // Built once on the first call; C++ makes the initialisation of a function-local static
    // thread-safe.
    static const std::array<double, kHighestKpNumber + 1> kTable = KpNumberTable();
    // Sidereal start plus ayanamsa gives the tropical longitude: a start of 0.0009 with ayanamsa
    // 23.8 gives 23.8009.
    return NormalizeDegrees(kTable[n] + ayanamsa);
}

double SiderealTimeFromAscendant(double latitude, double& lambda) {
    // Keeps l off the exact quarter points, which the branches below exclude and where tan
    // diverges. Because lambda is a reference, the caller's kpAscendant moves too.
    if (lambda == 90.0 || lambda == 180.0 || lambda == 270.0) lambda = lambda + 0.001;
    const double phi = DegToRad(latitude);
    const double l = DegToRad(lambda);
    const double d = ArcSinApprox(std::sin(l) * 0.3978);
    const double q = ArcSinApprox(std::tan(d) * std::tan(phi));
    const double halfPi = kPi / 2.0;
    double a = l;  // only the exact quadrant boundaries keep this
    // Right ascension from tan(RA) = tan(l) * cos(obliquity), put back into l's quadrant because
    // atan alone returns only (-pi/2, pi/2).
    if (l < halfPi) {
        a = std::atan(std::tan(l) * 0.917);
    } else if (halfPi < l && l < kPi) {
        a = kPi - std::atan(std::tan(kPi - l) * 0.917);
    } else if (kPi < l && l < 4.7123889803847) {
        a = std::atan(std::tan(l - kPi) * 0.917) + kPi;
    } else if (l > 4.7123889803847) {
        a = kTwoPi - std::atan(std::tan(kTwoPi - l) * 0.917);
    }
    return NormalizeHours(DegToHours(RadToDeg(NormalizeRadians(a - q - halfPi))));
}

double PlacidusCusp(double st, double eps, double& phi, double start, double f, int sgn, bool* outOfDomain) {
    if (phi == 0.0) phi = 0.0001;
    bool polar = false;
    double ra = DegToRad(HoursToDeg(start + st));
    // Constant over the rounds, and the same for the four cusps of a chart:
    // kept from the last call made with the same obliquity and latitude.
    struct Angles {
        std::uint64_t eps = 0, phi = 0;
        double tanEps = 0.0, tanPhi = 0.0, cosEps = 0.0;
        bool known = false;
    };
    // thread_local keeps the cache per thread, so concurrent charts never share it.
    thread_local Angles last;
    // Keyed on exact bit patterns, so any change of obliquity or latitude, even 0.0 against -0.0,
    // recomputes the trigonometry.
    const auto epsBits = std::bit_cast<std::uint64_t>(eps);
    const auto phiBits = std::bit_cast<std::uint64_t>(phi);
    if (!last.known || last.eps != epsBits || last.phi != phiBits) {
        last = {epsBits, phiBits, std::tan(DegToRad(eps)), std::tan(DegToRad(phi)), std::cos(DegToRad(eps)),
                true};
    }
    // The products are formed in the same order.
    const double tanEps = last.tanEps;
    const double tanPhi = last.tanPhi;
    const double ramc = DegToRad(HoursToDeg(st));
    // Always ten rounds with no convergence test; each round recomputes the semi-arc at the
    // current right ascension and places the cusp at 1/f of it from RAMC.
    for (int round = 0; round < 10; ++round) {
        const double x = sgn * std::sin(ra) * tanEps * tanPhi;
        // Once set, polar stays set even if later rounds find a valid value.
        if (1.0 - x * x < 0.0) polar = true;
        double h = ArcCosApprox(x);
        if (h < 0.0) h = h + kPi;
        if (sgn == 1) {
            ra = ramc + kPi - h / f;
        } else {
            ra = ramc + h / f;
        }
    }
    if (outOfDomain) *outOfDomain = polar;
    // Back to ecliptic longitude: the fold gives [0, pi), and adding pi when sin(ra) < 0 puts the
    // result in the same half of the circle as ra.
    double l = std::atan(std::tan(ra) / last.cosEps);
    if (l < 0.0) l = l + kPi;
    if (std::sin(ra) < 0.0) l = l + kPi;
    return RadToDeg(l);
}

void ComputeCusps(ChartState& c) {
    const bool western = c.method == Method::Western;
    if (c.chartType == ChartType::KpHorary) {
        // The KP number fixes the ascendant and the sidereal time is derived from it, so the
        // midheaven below uses that sidereal time rather than the clock's.
        c.kpAscendant = KpHoraryAscendant(c.kpNumber, c.ayanamsa);
        c.cusp[1] = SubtractAyanamsa(c.kpAscendant, c.ayanamsa) + 0.0001;
        c.siderealTime = SiderealTimeFromAscendant(c.latitude, c.kpAscendant);
    } else {
        const double a = AscendantFromSiderealTime(c.siderealTime, c.obliquity, c.latitude);
        c.cusp[1] = NormalizeDegrees(western ? a : SubtractAyanamsa(a, c.ayanamsa));
    }

    const double m = MidheavenFromSiderealTime(c.siderealTime, c.obliquity);
    c.cusp[10] = NormalizeDegrees(western ? m : SubtractAyanamsa(m, c.ayanamsa));
    // TrisectQuadrants relies on cusps 1 and 4 being set here.
    c.cusp[4] = NormalizeDegrees(c.cusp[10] + 180.0);

    const bool placidus = c.method == Method::KP || western;
    // Short-circuit: Placidus is tried only for KP and Western. Trisection runs for the other
    // methods, or when Placidus reports a polar latitude.
    if (!placidus || !PlacidusQuadrants(c)) TrisectQuadrants(c);

    // Cusps 7..12 are opposite cusps 1..6: cusp 1 at 10 gives cusp 7 at 190, and a Placidus cusp 5
    // (house 11 plus 180) gives back house 11.
    for (int i = 1; i <= 6; ++i) c.cusp[i + 6] = NormalizeDegrees(c.cusp[i] + 180.0);
}

void ComputeHouses(ChartState& c) {
    // The ayanamsa comes first because ComputeCusps subtracts it and PlanetPositions reads it and
    // lon[0].
    ComputeAyanamsa(c);
    c.obliquity = Obliquity(c.centuries);
    if (c.chartType != ChartType::KpHorary) SiderealTime(c);
    ComputeCusps(c);
}

void ComputeEngine(ChartState& c) {
    c.dayNumber = RoundToInt32(DayNumber(c.day, c.month, c.year));
    c.centuries = TimeArgument(c.dayNumber, c.universalTime);
    // Houses before planets: the planet routines read the ayanamsa and lon[0] that ComputeHouses
    // set.
    ComputeHouses(c);
    PlanetPositions(c);
}

}  // namespace orvik
