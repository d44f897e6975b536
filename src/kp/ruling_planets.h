#pragma once
// Ruling planets of the chart's moment: star and sign lord of the ascendant,
// star and sign lord of the Moon, lord of the weekday; with the node acting
// for each, its retrograde mark and its colour.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "chart/current_chart.h"
#include "store/chart_rows.h"

namespace orvik {

class Database;
struct NameTables;

// Lookups on the planet rows by name. The name is trimmed of spaces and
// compared exactly with `pname`; the last matching row wins; no match gives
// an empty text.
std::string StarLordOf(const std::vector<PlanetRow>& planets, std::string_view name);   // trimmed
std::string SubLordOf(const std::vector<PlanetRow>& planets, std::string_view name);    // trimmed
std::string RetroMarkOf(const std::vector<PlanetRow>& planets, std::string_view name);  // "(Retro)" or ""

// The same lookups on table `planet`.
std::string StarLordOf(Database& db, std::string_view name);
std::string SubLordOf(Database& db, std::string_view name);
std::string RetroMarkOf(Database& db, std::string_view name);

enum class RulingColour { Default, Red, Violet };

struct RulingPlanetRow {
    std::string label;     // the row's caption in the current language
    std::string planet;    // the ruling planet's name
    std::string mainText;  // the name with the row's retro mark when retrograde
    std::string nodeText;  // Rahu or Ketu when that node stands in a sign of the planet
    RulingColour mainColour = RulingColour::Default;
    RulingColour nodeColour = RulingColour::Default;
};

// The five rows, from the chart's ascendant (cusp[1]), Moon (lon[2]), nodes
// (lon[8], lon[9]) and civil date, and the planet rows of table `planet`.
// A box is red when the star lord of the planet it names is retrograde,
// violet when its sub lord is (violet wins).
std::array<RulingPlanetRow, 5> ComputeRulingPlanets(const NameTables& names, const CurrentChart& chart,
                                                    const std::vector<PlanetRow>& planets);

// The same with the rows of table `planet`.
std::array<RulingPlanetRow, 5> ComputeRulingPlanets(Database& db, const NameTables& names,
                                                    const CurrentChart& chart);

}  // namespace orvik
