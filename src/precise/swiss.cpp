/*
 * Wraps Swiss Ephemeris for body positions, the ayanamsa and house cusps. The library keeps its
 * settings globally, so each public call except JulianDay holds one mutex, and the *Locked helpers
 * expect it to be held already. Bodies and cusps are computed tropically and made sidereal by
 * subtracting the ayanamsa of date. HousesForAscendant turns the house calculation around: it
 * searches for the sidereal time whose ascendant is a given degree.
 */
#include "precise/swiss.h"

#include <swephexp.h>

#include <cmath>
#include <mutex>

namespace orvik::precise {

namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

double Normalized(double degrees) {
    // fmod keeps the sign of its first argument, so -30 gives -30, which becomes 330 below.
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    // A tiny negative remainder such as -1e-17, plus 360, rounds to exactly 360.0; this keeps the
    // result below 360.
    if (d >= 360.0) d -= 360.0;
    return d;
}

// The signed difference a - b, within (-180, 180].
double Difference(double a, double b) {
    // For a = 10, b = 350: Normalized(-340) = 20. For a = 350, b = 10: 340 becomes -20. Exactly
    // 180 stays 180.
    double d = Normalized(a - b);
    if (d > 180.0) d -= 360.0;
    return d;
}

int32 SiderealMode(Ayanamsa ayanamsa) {
    switch (ayanamsa) {
        case Ayanamsa::Lahiri:
            return SE_SIDM_LAHIRI;
        case Ayanamsa::Krishnamurti:
            return SE_SIDM_KRISHNAMURTI;
        case Ayanamsa::Raman:
            return SE_SIDM_RAMAN;
        case Ayanamsa::None:
            break;
    }
    return SE_SIDM_FAGAN_BRADLEY;  // never used: no sidereal step
}

int HouseSystem(Division division) {
    switch (division) {
        case Division::Placidus:
            return 'P';
        case Division::Porphyry:
            return 'O';
        case Division::Sripati:
            return 'S';
    }
    return 'P';
}

int32 Planet(Body body, Node node) {
    switch (body) {
        case Body::Sun:
            return SE_SUN;
        case Body::Moon:
            return SE_MOON;
        case Body::Mercury:
            return SE_MERCURY;
        case Body::Venus:
            return SE_VENUS;
        case Body::Mars:
            return SE_MARS;
        case Body::Jupiter:
            return SE_JUPITER;
        case Body::Saturn:
            return SE_SATURN;
        case Body::Uranus:
            return SE_URANUS;
        case Body::Neptune:
            return SE_NEPTUNE;
        case Body::Pluto:
            return SE_PLUTO;
        case Body::Node:
            return node == Node::True ? SE_TRUE_NODE : SE_MEAN_NODE;
    }
    return SE_SUN;
}

// The true ayanamsa of date, with the lock held; the flag returned says
// which ephemeris gave it.
double AyanamsaLocked(double julianDayUt, Ayanamsa ayanamsa, int32* flags) {
    if (ayanamsa == Ayanamsa::None) return 0.0;
    // This sets the library's global sidereal mode, which is why the lock must be held until the
    // value below is read.
    swe_set_sid_mode(SiderealMode(ayanamsa), 0.0, 0.0);
    double value = 0.0;
    char error[AS_MAXCH] = {};
    const int32 got = swe_get_ayanamsa_ex_ut(julianDayUt, SEFLG_SWIEPH, &value, error);
    if (flags != nullptr) *flags = got;
    return value;
}

// The true obliquity of date, with the lock held.
double ObliquityLocked(double julianDayUt) {
    double x[6] = {};
    char error[AS_MAXCH] = {};
    swe_calc_ut(julianDayUt, SE_ECL_NUT, SEFLG_SWIEPH, x, error);
    return x[0];
}

Houses Sidereal(Houses houses, double ayanamsa) {
    // Index 0 is unused. Cusp 10.0 with ayanamsa 24.1 becomes Normalized(-14.1) = 345.9; armc and
    // obliquity stay tropical.
    for (int i = 1; i <= 12; ++i) houses.cusp[i] = Normalized(houses.cusp[i] - ayanamsa);
    houses.ascendant = Normalized(houses.ascendant - ayanamsa);
    houses.midheaven = Normalized(houses.midheaven - ayanamsa);
    return houses;
}

}  // namespace

void SetEphemerisFolder(const std::string& folder) {
    const std::lock_guard<std::mutex> hold(Lock());
    swe_set_ephe_path(folder.empty() ? nullptr : folder.c_str());
}

double JulianDay(int year, int month, int day, double hourUt) {
    return swe_julday(year, month, day, hourUt, SE_GREG_CAL);
}

Positions PositionsAt(double julianDayUt, Ayanamsa ayanamsa, Node node) {
    const std::lock_guard<std::mutex> hold(Lock());
    Positions p;
    // ok starts true and turns false at the first body the library fails on. That body's error
    // text is kept, and later bodies keep their zero defaults.
    p.ok = true;
    p.ayanamsa = AyanamsaLocked(julianDayUt, ayanamsa, nullptr);
    for (int i = 0; i < kBodies; ++i) {
        double x[6] = {};
        char error[AS_MAXCH] = {};
        const int32 asked = SEFLG_SWIEPH | SEFLG_SPEED;
        // The loop index is cast to Body, so bodies[i] follows the enum order; positions come back
        // tropical because no sidereal flag is asked.
        const int32 got = swe_calc_ut(julianDayUt, Planet(static_cast<Body>(i), node), asked, x, error);
        if (got < 0) {
            p.ok = false;
            p.error = error;
            return p;
        }
        // Without the files Swiss Ephemeris computes from its Moshier model.
        if ((got & SEFLG_MOSEPH) != 0) p.source = Source::Moshier;
        BodyPosition& b = p.bodies[static_cast<std::size_t>(i)];
        // Sidereal by subtraction; with Ayanamsa::None the ayanamsa is 0. One body from the
        // Moshier model marks the whole result Moshier, otherwise source stays Files.
        b.longitude = Normalized(x[0] - p.ayanamsa);
        b.speed = x[3];
        b.retrograde = x[3] < 0.0;
    }
    return p;
}

double AyanamsaAt(double julianDayUt, Ayanamsa ayanamsa) {
    const std::lock_guard<std::mutex> hold(Lock());
    return AyanamsaLocked(julianDayUt, ayanamsa, nullptr);
}

Houses HousesAt(double julianDayUt, double latitude, double eastLongitude, Division division,
                Ayanamsa ayanamsa) {
    const std::lock_guard<std::mutex> hold(Lock());
    Houses h;
    double cusps[13] = {};
    double ascmc[10] = {};
    // Flag 0 asks for tropical cusps, and cusps[0] is unused; the arrays are copied even when ok
    // is false.
    h.ok = swe_houses_ex(julianDayUt, 0, latitude, eastLongitude, HouseSystem(division), cusps, ascmc) == OK;
    for (int i = 1; i <= 12; ++i) h.cusp[i] = cusps[i];
    h.ascendant = ascmc[SE_ASC];
    h.midheaven = ascmc[SE_MC];
    h.armc = ascmc[SE_ARMC];
    h.obliquity = ObliquityLocked(julianDayUt);
    return Sidereal(h, AyanamsaLocked(julianDayUt, ayanamsa, nullptr));
}

Houses HousesForAscendant(double julianDayUt, double latitude, double ascendant, Division division,
                          Ayanamsa ayanamsa) {
    const std::lock_guard<std::mutex> hold(Lock());
    const double aya = AyanamsaLocked(julianDayUt, ayanamsa, nullptr);
    const double eps = ObliquityLocked(julianDayUt);
    // The search runs in the tropical zodiac: a sidereal ascendant of 100 with ayanamsa 24 seeks
    // tropical 124.
    const double target = Normalized(ascendant + aya);
    const int system = HouseSystem(division);
    double cusps[13] = {};
    double ascmc[10] = {};
    // Each call overwrites cusps and ascmc, so the final houses are computed again at the chosen
    // armc.
    auto risingAt = [&](double armc) {
        swe_houses_armc(Normalized(armc), latitude, eps, system, cusps, ascmc);
        return ascmc[SE_ASC];
    };
    // The ascendant moves forward with the sidereal time, about a degree per
    // degree: from a start near the answer (the ascendant of the equator),
    // secant steps.
    double before = Normalized(target - 90.0);
    // For target 100, the first guess is armc 10 and the second is 11, one degree on.
    double missBefore = Difference(risingAt(before), target);
    double armc = Normalized(before + 1.0);
    double miss = Difference(risingAt(armc), target);
    for (int i = 0; i < 60 && std::fabs(miss) > 1e-9; ++i) {
        const double change = miss - missBefore;
        // Equal misses would mean dividing by about zero, so the search stops at the current armc.
        if (std::fabs(change) < 1e-14) break;
        // Difference gives the step across 0/360 as a small signed angle. Misses of -0.5 at 10 and
        // +0.5 at 11 give 11 - 0.5 × 1 / 1 = 10.5.
        const double next = Normalized(armc - miss * Difference(armc, before) / change);
        before = armc;
        missBefore = miss;
        armc = next;
        miss = Difference(risingAt(armc), target);
    }
    Houses h;
    // The search ends on a miss within 1e-9, after 60 steps, or on a flat step; ok also requires
    // the recomputed ascendant to lie within 1e-6 of the target.
    h.ok = swe_houses_armc(Normalized(armc), latitude, eps, system, cusps, ascmc) == OK &&
           std::fabs(Difference(ascmc[SE_ASC], target)) < 1e-6;
    for (int i = 1; i <= 12; ++i) h.cusp[i] = cusps[i];
    h.ascendant = ascmc[SE_ASC];
    h.midheaven = ascmc[SE_MC];
    h.armc = Normalized(armc);
    h.obliquity = eps;
    return Sidereal(h, aya);
}

}  // namespace orvik::precise
