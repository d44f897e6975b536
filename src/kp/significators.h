#pragma once
// KP significators of the current chart: for every significator planet the
// houses it signifies at the four grades, the weak ones marked negative, and
// the houses it aspects (table `psignify`).
//
// The core works on rows in memory; the database operations read the rows of
// tables `house` and `planet` and rewrite `psignify`.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "chart/current_chart.h"
#include "store/chart_rows.h"

namespace orvik {

class Database;
struct NameTables;

// Houses (1..12) whose aspect markers the main window shows on its North
// Indian chart; 0 where there is none. Mars lights marker array `Shape3`,
// Jupiter `shape2`, Saturn `Shape1`, each at element house - 1.
struct AspectMarkers {
    std::array<int, 2> mars{};
    std::array<int, 2> jupiter{};
    std::array<int, 2> saturn{};
    bool operator==(const AspectMarkers&) const = default;
};

struct SignificatorTable {
    std::vector<SignifyRow> rows;  // one per significator planet, by pnumber
    AspectMarkers markers;
};

// The nine significator planets are Sun .. Ketu (PlanetId 1..9). Uranus,
// Neptune, Pluto and the Fortuna row (28) never signify.
bool IsSignificatorPlanet(int pnumber);

// The significator planet rows of `planets`, in ascending pnumber.
std::vector<PlanetRow> SignificatorPlanets(const std::vector<PlanetRow>& planets);

// Computes the `psignify` rows. `houses` are the twelve cusp rows (any
// order), `planets` the planet rows (any rows; only significators are used).
// `chart` supplies lon[] and houseSign[] for the whole-sign aspects.
SignificatorTable BuildSignifyRows(const NameTables& names, const CurrentChart& chart,
                                   const std::vector<HouseRow>& houses,
                                   const std::vector<PlanetRow>& planets);

// Reads `house` and `planet`, deletes every row of `psignify` and writes the
// new rows; returns the aspect markers to light. Opens no transaction: the
// caller wraps the chart tables and the significators in one and rolls back
// when this fails. On a failing statement returns nullopt and, when `error`
// is given, the database's message. `written`, when given, receives the rows
// as they were written.
std::optional<AspectMarkers> ComputeSignificators(Database& db, const NameTables& names,
                                                  const CurrentChart& chart, std::string* error = nullptr,
                                                  std::vector<SignifyRow>* written = nullptr);

// The rows of `psignify` in stored order. A read that fails, also part way
// through, gives no rows and, when `error` is given, the reason.
std::vector<SignifyRow> ReadSignifyRows(Database& db, std::string* error = nullptr);

// The significator planet rows of table `planet` (Sun .. Ketu by pnumber),
// and the house rows by hnumber, as the significator operations read them.
// Empty when the read fails.
std::vector<PlanetRow> ReadSignificatorPlanets(Database& db);

}  // namespace orvik
