#pragma once
// The other side of the significators: for each house the planets that
// signify it at four levels, the agencies of Rahu and Ketu, and the house
// sets consulted for the ten kinds of events.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "chart/current_chart.h"
#include "store/chart_rows.h"

namespace orvik {

class Database;
struct NameTables;

struct HouseSignificators {
    int house = 0;                    // 1..12
    std::vector<std::string> level1;  // planets in the star of the occupants
    std::vector<std::string> level2;  // occupants
    std::vector<std::string> level3;  // planets in the star of the owner
    std::string level4;               // owner (empty when the cusp sign is unknown)
    bool operator==(const HouseSignificators&) const = default;
};

// One entry per house row, in house order. Only the significator planets
// (Sun .. Ketu) of `planets` count; a name can appear more than once.
std::vector<HouseSignificators> HouseSignificatorLists(const NameTables& names,
                                                       const std::vector<HouseRow>& houses,
                                                       const std::vector<PlanetRow>& planets);

// The same from tables `house` and `planet`.
std::vector<HouseSignificators> HouseSignificatorLists(Database& db, const NameTables& names);

// The computed lines under the significator grids.
struct NodeAgencies {
    // "Rahu in Sign of <lord> : Ketu in Sign of <lord>"
    std::string signLine;
    // Mars, Jupiter, Saturn as they aspect each node, by whole signs.
    std::vector<std::string> aspectsOnRahu;
    std::vector<std::string> aspectsOnKetu;
    // "Aspect on Rahu : " and the names, separated by single spaces; shown
    // only when some planet aspects the node.
    std::string aspectOnRahuLine;
    std::string aspectOnKetuLine;
    bool showAspectOnRahu = false;
    bool showAspectOnKetu = false;
    // Planets within 5 degrees of a node, named by the lord of their sign.
    std::string conjunctionLine;
};

// From lon[1..9] of the chart.
NodeAgencies ComputeNodeAgencies(const NameTables& names, const CurrentChart& chart);

// The Predict menu: each event's caption and the houses to mark.
struct PredictEvent {
    std::string_view caption;
    std::vector<int> houses;
};
const std::vector<PredictEvent>& PredictEvents();

}  // namespace orvik
