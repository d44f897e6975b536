#include "chart/precise_compute.h"

#include "engine/houses.h"
#include "engine/time_angles.h"
#include "precise/swiss.h"

namespace orvik {

namespace {

using precise::Body;

// The program's planet numbers and Swiss Ephemeris's bodies.
constexpr std::pair<int, Body> kBodies[] = {
    {planet::Sun, Body::Sun},         {planet::Moon, Body::Moon},       {planet::Mars, Body::Mars},
    {planet::Mercury, Body::Mercury}, {planet::Jupiter, Body::Jupiter}, {planet::Venus, Body::Venus},
    {planet::Saturn, Body::Saturn},   {planet::Rahu, Body::Node},       {planet::Uranus, Body::Uranus},
    {planet::Neptune, Body::Neptune}, {planet::Pluto, Body::Pluto},
};

precise::Ayanamsa AyanamsaOf(Method method) {
    switch (method) {
        case Method::KP:
            return precise::Ayanamsa::Krishnamurti;
        case Method::Ramana:
            return precise::Ayanamsa::Raman;
        case Method::Vedic:
        case Method::Western:
        case Method::None:
            break;
    }
    return precise::Ayanamsa::Lahiri;
}

// The positions of the bodies into lon[id] (lon may point at a later slot),
// with Ketu opposite Rahu; with `retro`, the retrograde marks of Mars to
// Pluto (the Sun, the Moon and the nodes are never marked).
void Place(const precise::Positions& p, double* lon, bool* retro) {
    for (const auto& [id, body] : kBodies) {
        const precise::BodyPosition& b = p.bodies[static_cast<std::size_t>(body)];
        lon[id] = b.longitude;
        if (retro && id != planet::Sun && id != planet::Moon && id != planet::Rahu) retro[id] = b.retrograde;
    }
    lon[planet::Ketu] = NormalizeDegrees(lon[planet::Rahu] + 180.0);
}

precise::Node NodeOf(bool trueNode) { return trueNode ? precise::Node::True : precise::Node::Mean; }

}  // namespace

// The built-in engine's divisions: Placidus for KP and Western, the
// trisection of the quadrants for Vedic and Ramana. For Ramana these are
// Sripati's bhava madhyas, so cusp 1 stays the ascendant as the pictures and
// tables take it (Swiss Ephemeris's Sripati houses are the sandhis between
// them, where house 1 begins before the ascendant).
precise::Division PreciseDivisionOf(Method method) {
    switch (method) {
        case Method::KP:
        case Method::Western:
            return precise::Division::Placidus;
        case Method::Ramana:
        case Method::Vedic:
        case Method::None:
            break;
    }
    return precise::Division::Porphyry;
}

precise::Ayanamsa PreciseZodiacOf(Method method) {
    return method == Method::Western ? precise::Ayanamsa::None : AyanamsaOf(method);
}

bool PreciseBodies(double julianDayUt, Method method, bool trueNode, std::array<double, 13>& lon,
                   std::array<bool, 13>& retro, bool* moshier) {
    const precise::Positions p = precise::PositionsAt(julianDayUt, PreciseZodiacOf(method), NodeOf(trueNode));
    if (!p.ok) return false;
    lon.fill(0.0);
    retro.fill(false);
    Place(p, lon.data(), retro.data());
    if (moshier) *moshier = p.source == precise::Source::Moshier;
    return true;
}

bool ComputePreciseEngine(CurrentChart& c) {
    c.dayNumber = RoundToInt32(DayNumber(c.day, c.month, c.year));
    c.centuries = TimeArgument(c.dayNumber, c.universalTime);
    const double jd = precise::JulianDay(c.year, c.month, c.day, c.universalTime);
    const bool western = c.method == Method::Western;
    const precise::Ayanamsa method = AyanamsaOf(c.method);
    const precise::Ayanamsa zodiac = PreciseZodiacOf(c.method);
    const precise::Node node = NodeOf(c.trueNode);

    c.ayanamsa = precise::AyanamsaAt(jd, method);
    c.lon[0] = western ? 0.0 : c.ayanamsa;

    // The houses: a KP horary chart rises the start of its KP number's sub.
    precise::Houses houses;
    const double eastLongitude = -c.longitude;
    if (c.chartType == ChartType::KpHorary) {
        const double ascendant = KpHoraryAscendant(c.kpNumber, 0.0) + 0.0001;
        houses = precise::HousesForAscendant(jd, c.latitude, ascendant, PreciseDivisionOf(c.method), zodiac);
        c.kpAscendant = NormalizeDegrees(ascendant + c.ayanamsa);
    } else {
        houses = precise::HousesAt(jd, c.latitude, eastLongitude, PreciseDivisionOf(c.method), zodiac);
    }
    for (int i = 1; i <= 12; ++i)
        c.cusp[static_cast<std::size_t>(i)] = houses.cusp[static_cast<std::size_t>(i)];
    c.obliquity = houses.obliquity;
    c.siderealTime = houses.armc / 15.0;

    // The bodies at the moment and an hour later, as the built-in engine's
    // two passes; the Moon and the nodes are never marked retrograde.
    const precise::Positions now = precise::PositionsAt(jd, zodiac, node);
    const precise::Positions later = precise::PositionsAt(jd + 1.0 / 24.0, zodiac, node);
    if (!now.ok || !later.ok) return false;
    for (int i = 1; i <= 12; ++i) c.retro[static_cast<std::size_t>(i)] = false;
    Place(now, c.lon.data(), c.retro.data());
    Place(later, c.lon.data() + kNextHourSlot, nullptr);
    c.secondSlot = 1;
    c.moshier = now.source == precise::Source::Moshier;
    return true;
}

}  // namespace orvik
