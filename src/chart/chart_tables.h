#pragma once
// Tables `house` and `planet`: the current chart as the display and analysis
// windows read it. Every computation deletes all rows and writes fresh ones:
// twelve cusp rows, and the twelve planets with the point Fortuna, each with
// its sign, degrees and minutes, star and KP lords, and for the planets the
// house they stand in.
#include <array>
#include <string>
#include <vector>

#include "chart/current_chart.h"
#include "chart/placement.h"
#include "store/chart_rows.h"

namespace orvik {

class Database;
struct NameTables;

// The row of house n (1..12) for its cusp.
HouseRow MakeHouseRow(NameTables& tables, int n, double cusp);

// The row of point `id` (PlanetId 1..12, or 28 for Fortuna) at `longitude`,
// with phouse left 0. Fortuna is never retrograde.
PlanetRow MakePlanetRow(NameTables& tables, int id, double longitude, bool retro);

// The rows the chart tables hold for `chart`: twelve houses, then planets
// 1..12 and Fortuna with their houses placed (HouseOfPoint).
struct ChartTableRows {
    std::vector<HouseRow> houses;
    std::vector<PlanetRow> planets;
};
ChartTableRows BuildChartTableRows(NameTables& tables, const CurrentChart& chart);

struct TablesOutcome {
    bool ok = false;
    std::string message;   // the name-box message, or the database error
    bool refused = false;  // the name box holds the placeholder; tables untouched
};

// Rewrites `house` and `planet` for `chart`. `nameBox` is the text of the name
// box: "Name/Question" is refused with " Enter Name Or Question !" and the
// tables are left alone. Opens no transaction: the Accept pipeline wraps the
// chart tables and the significators in one, so a failure part way leaves
// the previous chart whole once the caller rolls back.
// `written`, when given, receives the rows as they were written.
TablesOutcome WriteChartTables(Database& db, NameTables& tables, const CurrentChart& chart,
                               const std::string& nameBox, ChartTableRows* written = nullptr);

// The rows of `house` by hnumber, and of `planet` by pnumber (Fortuna last).
// A read that fails, also part way through, gives no rows and, when `error`
// is given, the reason.
std::vector<HouseRow> ReadHouseRows(Database& db, std::string* error = nullptr);
std::vector<PlanetRow> ReadPlanetRows(Database& db, std::string* error = nullptr);

}  // namespace orvik
