/*
 * Builds the KP significator table from the chart's house and planet rows: for each planet
 * Sun..Ketu, the house it occupies, the house its star lord occupies, the cusp houses of the signs
 * its star lord rules and of the signs it rules itself, and its whole-sign aspects. A house is
 * stored negative when weak. For the sign houses that means occupied by a significator; for the
 * planet's own grades it also means another significator stands in its star. The aspects of Mars,
 * Jupiter and Saturn also go into the returned markers.
 */
#include "kp/significators.h"

#include <algorithm>
#include <string>

#include "zodiac/lookups.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

// PlanetId numbers, matched against pnumber to pick the three planets with two aspects.
constexpr int kMars = 3;
constexpr int kJupiter = 5;
constexpr int kSaturn = 7;

// House on whose cusp the sign stands; with two cusps the higher-numbered
// house, with none 0. Negative (weak) when `weak(h)` holds.
template <typename WeakFn>
int CuspHouseOfSign(const std::vector<HouseRow>& houses, const std::string& sign, WeakFn weak) {
    // Houses come sorted by hnumber, so the last match is the highest: a sign on cusps 3 and 4
    // gives 4, or -4 when weak(4); a sign on no cusp gives 0.
    int result = 0;
    for (const HouseRow& h : houses) {
        if (h.hsign == sign) result = weak(h.hnumber) ? -h.hnumber : h.hnumber;
    }
    return result;
}

// The house 1..12 in which the North Indian chart draws a point: the house
// whose sign, counted in whole signs from the ascendant's, holds it.
int WholeSignHouse(const NameTables& names, const CurrentChart& chart, double lon) {
    const int sign = SignNumberOf(names, SignNameOf(names, lon));
    for (int h = 1; h <= 12; ++h) {
        if (chart.houseSign[h] == sign) return h;
    }
    // Zero when no entry of houseSign holds the point's sign; the caller then sets no aspect.
    return 0;
}

}  // namespace

bool IsSignificatorPlanet(int pnumber) { return pnumber >= 1 && pnumber <= 9; }

std::vector<PlanetRow> SignificatorPlanets(const std::vector<PlanetRow>& planets) {
    std::vector<PlanetRow> result;
    for (const PlanetRow& p : planets) {
        if (IsSignificatorPlanet(p.pnumber)) result.push_back(p);
    }
    // The stable sort keeps rows with equal pnumber in their input order.
    std::stable_sort(result.begin(), result.end(),
                     [](const PlanetRow& a, const PlanetRow& b) { return a.pnumber < b.pnumber; });
    return result;
}

SignificatorTable BuildSignifyRows(const NameTables& names, const CurrentChart& chart,
                                   const std::vector<HouseRow>& houseRows,
                                   const std::vector<PlanetRow>& planetRows) {
    std::vector<HouseRow> houses = houseRows;
    std::stable_sort(houses.begin(), houses.end(),
                     [](const HouseRow& a, const HouseRow& b) { return a.hnumber < b.hnumber; });
    const std::vector<PlanetRow> planets = SignificatorPlanets(planetRows);

    auto occupied = [&](int house) {
        return std::any_of(planets.begin(), planets.end(),
                           [&](const PlanetRow& p) { return p.phouse == house; });
    };
    // Another significator planet stands in the star of `self`.
    auto weak = [&](const PlanetRow& self) {
        // Rows are compared by address within `planets`, so a second row with the same name still
        // counts as another planet.
        return std::any_of(planets.begin(), planets.end(),
                           [&](const PlanetRow& p) { return &p != &self && p.starlord == self.pname; });
    };

    SignificatorTable table;
    for (const PlanetRow& p : planets) {
        SignifyRow row;
        row.planet = p.pname;
        const bool isWeak = weak(p);
        row.planethouse = isWeak ? -p.phouse : p.phouse;

        const std::string& starLord = p.starlord;
        for (const PlanetRow& q : planets) {
            // The last row named as the star lord wins; when there is none, pstarhouse keeps its
            // default.
            if (q.pname == starLord) row.pstarhouse = q.phouse;
        }

        const auto [starSign1, starSign2] = SignsRuledBy(names, starLord);
        row.pstarrasi1 = CuspHouseOfSign(houses, starSign1, occupied);
        row.pstarrasi2 = CuspHouseOfSign(houses, starSign2, occupied);

        const auto [ownSign1, ownSign2] = SignsRuledBy(names, p.pname);
        auto weakOwn = [&](int house) { return isWeak || occupied(house); };
        row.prasi1 = CuspHouseOfSign(houses, ownSign1, weakOwn);
        row.prasi2 = CuspHouseOfSign(houses, ownSign2, weakOwn);

        const int id = p.pnumber;
        const int w = WholeSignHouse(names, chart, chart.lon[id]);
        if (w != 0) {
            // at(n) counts n houses on from w, so at(6) is the seventh house, counting the
            // planet's own house as the first.
            auto at = [w](int n) { return Wrap12(w + n); };
            switch (id) {
                case kMars:
                    row.drishti1 = at(3);
                    row.drishti2 = at(7);
                    table.markers.mars = {row.drishti1, row.drishti2};
                    break;
                case kJupiter:
                    row.drishti1 = at(4);
                    row.drishti2 = at(8);
                    table.markers.jupiter = {row.drishti1, row.drishti2};
                    break;
                case kSaturn:
                    row.drishti1 = at(2);
                    row.drishti2 = at(9);
                    table.markers.saturn = {row.drishti1, row.drishti2};
                    break;
                default:
                    row.drishti1 = at(6);
                    break;
            }
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace orvik
