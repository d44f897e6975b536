/*
 * Builds the significator grids and the node notes of a chart. HouseSignificatorLists puts the
 * house rows in order and keeps only the significator planets. For each house it gathers the
 * occupants, the planets whose star lord is an occupant, the owner of the cusp sign and the
 * planets in the owner's star, matching everything by name as strings. ComputeNodeAgencies reads
 * the chart's longitudes by planet index to build the node lines. PredictEvents serves a fixed
 * table that is built once.
 */
#include "kp/house_significators.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_tables.h"
#include "kp/significators.h"
#include "zodiac/lookups.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

constexpr int kRahu = 8;
constexpr int kKetu = 9;

// Compares each star lord with the name as an exact string, keeping the order of `planets`. The
// result is empty when nothing matches.
std::vector<std::string> InStarOf(const std::vector<PlanetRow>& planets, const std::string& lord) {
    std::vector<std::string> result;
    for (const PlanetRow& p : planets) {
        if (p.starlord == lord) result.push_back(p.pname);
    }
    return result;
}

int SignOf(const NameTables& names, double lon) { return SignNumberOf(names, SignNameOf(names, lon)); }

}  // namespace

std::vector<HouseSignificators> HouseSignificatorLists(const NameTables& names,
                                                       const std::vector<HouseRow>& houseRows,
                                                       const std::vector<PlanetRow>& planetRows) {
    // The rows are copied, so the caller's rows are untouched. The stable sort keeps rows with
    // equal numbers in their given order, and each of them still gives its own entry.
    std::vector<HouseRow> houses = houseRows;
    std::stable_sort(houses.begin(), houses.end(),
                     [](const HouseRow& a, const HouseRow& b) { return a.hnumber < b.hnumber; });
    const std::vector<PlanetRow> planets = SignificatorPlanets(planetRows);

    std::vector<HouseSignificators> result;
    for (const HouseRow& h : houses) {
        HouseSignificators s;
        s.house = h.hnumber;
        for (const PlanetRow& occupant : planets) {
            if (occupant.phouse != h.hnumber) continue;
            s.level2.push_back(occupant.pname);
            // Tenants follow their occupant, so level1 lists the planets in the first occupant's
            // star before those in the next occupant's star.
            const std::vector<std::string> tenants = InStarOf(planets, occupant.pname);
            s.level1.insert(s.level1.end(), tenants.begin(), tenants.end());
        }
        s.level4 = SignLordOf(names, h.hsign);
        if (!s.level4.empty()) s.level3 = InStarOf(planets, s.level4);
        result.push_back(std::move(s));
    }
    return result;
}

std::vector<HouseSignificators> HouseSignificatorLists(Database& db, const NameTables& names) {
    return HouseSignificatorLists(names, ReadHouseRows(db), ReadPlanetRows(db));
}

NodeAgencies ComputeNodeAgencies(const NameTables& names, const CurrentChart& chart) {
    const bool hindi = names.IsHindi();
    const auto& lon = chart.lon;
    NodeAgencies a;

    const std::string rahuLord = SignLordOf(names, SignNameOf(names, lon[kRahu]));
    const std::string ketuLord = SignLordOf(names, SignNameOf(names, lon[kKetu]));
    a.signLine = hindi ? "rahu raSaI svaamaI  " + rahuLord + " :  koxtau raSaI svaamaI " + ketuLord
                       : "Rahu in Sign of " + rahuLord + " : Ketu in Sign of " + ketuLord;

    // Special aspects counted in whole signs: Mars 4th and 8th, Jupiter 5th
    // and 9th, Saturn 3rd and 10th.
    struct Aspect {
        int planet, first, second;
    };
    // Each offset is one less than the aspect count, because the planet's own sign is counted as
    // the first: Mars in sign 2 aspects the signs 2 + 3 and 2 + 7.
    constexpr std::array<Aspect, 3> kAspects{{{3, 3, 7}, {5, 4, 8}, {7, 2, 9}}};
    auto aspecting = [&](int node) {
        std::vector<std::string> result;
        const int target = SignOf(names, lon[node]);
        for (const Aspect& asp : kAspects) {
            const int from = SignOf(names, lon[asp.planet]);
            if (Wrap12(from + asp.first) == target || Wrap12(from + asp.second) == target)
                result.push_back(names.planetNames[asp.planet]);
        }
        return result;
    };
    auto line = [](std::string title, const std::vector<std::string>& planets) {
        // The first name follows the title directly, and each later name gets one space before it.
        for (std::size_t i = 0; i < planets.size(); ++i) title += (i == 0 ? "" : " ") + planets[i];
        return title;
    };
    a.aspectsOnRahu = aspecting(kRahu);
    a.aspectsOnKetu = aspecting(kKetu);
    a.aspectOnRahuLine = line(hindi ? "rahu par dRiYT : " : "Aspect on Rahu : ", a.aspectsOnRahu);
    a.aspectOnKetuLine = line(hindi ? "koxtau par dRiYT : " : "Aspect on Ketu : ", a.aspectsOnKetu);
    a.showAspectOnRahu = !a.aspectsOnRahu.empty();
    a.showAspectOnKetu = !a.aspectsOnKetu.empty();

    // Conjunctions: plain difference of longitudes, no wrap at 360.
    auto conjoining = [&](int node) {
        std::string text;
        for (int x = 1; x <= 7; ++x) {
            // Only ids 1 to 7 are tested. Each is named by the lord of its own sign with a
            // trailing space, so two planets in one sign repeat the same lord. Longitudes 359 and
            // 1 count as 358 degrees apart here.
            if (std::fabs(lon[x] - lon[node]) < 5.0)
                text += SignLordOf(names, SignNameOf(names, lon[x])) + " ";
        }
        return text;
    };
    const std::string withRahu = conjoining(kRahu);
    const std::string withKetu = conjoining(kKetu);
    // The separator follows the Rahu part only when that part exists. A chart with no conjunction
    // leaves the line empty.
    if (!withRahu.empty())
        a.conjunctionLine = (hindi ? "rahu yauita : " : "Rahu Conjuncts : ") + withRahu + "  |  ";
    if (!withKetu.empty())
        a.conjunctionLine += (hindi ? "koxtau yauita : " : " Ketu Conjuncts : ") + withKetu;
    return a;
}

const std::vector<PredictEvent>& PredictEvents() {
    // The table is built on the first call only. The captions view string literals, so they stay
    // valid for the whole run.
    static const std::vector<PredictEvent> events{
        {"&Longivity", {1, 3, 8}},   {"&Marriage", {2, 7, 11}},        {"Child Birth ", {2, 5, 11}},
        {"Business", {2, 6, 7, 10}}, {"Promotion", {2, 6, 10, 11}},    {"Transfer", {3, 10, 12}},
        {"Finance", {2, 6, 11}},     {"Higher Education", {4, 9, 11}}, {"Education", {4, 11}},
        {"Service", {2, 6, 10}},
    };
    return events;
}

}  // namespace orvik
