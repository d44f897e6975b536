/*
 * Turns a chart's longitudes into the keys of its entries in the reading files, and builds the
 * line that names the signs above a reading. Each key letter comes from ReadingSignOf, which takes
 * a longitude's sign name from the tables and looks that name up again to get a SignId. A planet
 * id of 1..12 reads lon[planetId]; the id 0 reads the ascendant, cusp[1].
 */
#include "texts/readings.h"

#include "zodiac/lookups.h"

namespace orvik {

namespace {

// Callers treat 0 (the ascendant) separately, so 0 is not accepted here.
bool IsPlanet(int planetId) { return planetId >= 1 && planetId <= 12; }

// Does no range check of its own: callers pass 0 or an id that IsPlanet accepts.
double PointLongitude(const ChartState& chart, int planetId) {
    return planetId == 0 ? chart.cusp[1] : chart.lon[static_cast<std::size_t>(planetId)];
}

}  // namespace

std::string SignLetter(int signId) {
    // 64 + signId gives 'A' (65) for 1 and 'L' (76) for 12.
    if (signId < 1 || signId > 12) return {};
    return std::string(1, static_cast<char>(64 + signId));
}

int ReadingSignOf(const NameTables& tables, double lon) {
    return SignNumberOf(tables, SignNameOf(tables, lon));
}

std::string SunMoonKey(const NameTables& tables, const ChartState& chart) {
    const std::string sun = SignLetter(ReadingSignOf(tables, chart.lon[planet::Sun]));
    const std::string moon = SignLetter(ReadingSignOf(tables, chart.lon[planet::Moon]));
    // If either sign falls outside 1..12, the key is empty, never a single letter.
    return sun.empty() || moon.empty() ? std::string() : sun + moon;
}

std::string PointReadingKey(const NameTables& tables, const ChartState& chart, int planetId) {
    // 0 gets past this test and reads cusp[1].
    if (planetId != 0 && !IsPlanet(planetId)) return {};
    return SignLetter(ReadingSignOf(tables, PointLongitude(chart, planetId)));
}

std::string SunMoonSignLine(const NameTables& tables, const ChartState& chart) {
    const std::string sun = SignNameOf(tables, chart.lon[planet::Sun]);
    const std::string moon = SignNameOf(tables, chart.lon[planet::Moon]);
    if (tables.IsHindi()) return " AapakI saUya- raSaI : " + sun + "  |  " + "caMd` raSaI : " + moon;
    return " your Sun Sign is " + sun + "  and Moon Sign is " + moon;
}

std::string PointSignLine(const NameTables& tables, const ChartState& chart, int planetId) {
    const bool hindi = tables.IsHindi();
    if (planetId == 0) {
        const std::string sign = SignNameOf(tables, chart.cusp[1]);
        return hindi ? " AapakI janmaraSaI : " + sign : " Your Ascendent is in  " + sign;
    }
    // An out-of-range id still yields a line, with an empty name and an empty sign.
    const std::string name = IsPlanet(planetId) ? tables.planetNames[static_cast<std::size_t>(planetId)] : "";
    const std::string sign = IsPlanet(planetId) ? SignNameOf(tables, PointLongitude(chart, planetId)) : "";
    return hindi ? " Aapaka " + name + " " + sign + "  mao hO " : " your " + name + " is in  " + sign;
}

}  // namespace orvik
