/*
 * Turns a computed chart into rows of the house and planet tables, and writes or reads those
 * tables through the database. BuildChartTableRows makes one row per cusp and per point with
 * MakeHouseRow and MakePlanetRow, which take sign, star and KP lords from the name tables, and
 * then places each point in a house. WriteChartTables replaces both tables with these rows, and
 * the two readers return them in number order.
 */
#include "chart/chart_tables.h"

#include <QString>
#include <cmath>

#include "chart/compute.h"
#include "engine/time_angles.h"
#include "store/database.h"
#include "zodiac/kp_lords.h"
#include "zodiac/lookups.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// Whole degrees within the sign and minutes rounded half to even (60 is kept).
int DegreesInSign(double x) { return static_cast<int>(std::floor(x)) % 30; }
// For 47.9999 the fraction gives 59.994 minutes, which rounds to 60 and is not carried into the
// degrees; DegreesInSign gives 47 % 30 = 17 for the same value.
double Minutes(double x) { return RoundHalfEven((x - std::floor(x)) * 60.0); }

}  // namespace

HouseRow MakeHouseRow(NameTables& tables, int n, double cusp) {
    HouseRow row;
    row.hnumber = n;
    row.hsign = SignNameOf(tables, cusp);
    row.hdeg = DegreesInSign(cusp);
    row.hmin = RoundHalfEven(FracPart(cusp) * 60.0);
    row.hstarname = StarNameOf(tables, cusp);
    const KpLords lords = StarSubLords(tables, cusp);
    row.hstarlord = lords.starLord;
    row.hsublord = lords.subLord;
    return row;
}

PlanetRow MakePlanetRow(NameTables& tables, int id, double longitude, bool retro) {
    PlanetRow row;
    row.pname = PointName(tables, id);
    row.pnumber = id;
    row.psign = SignNameOf(tables, longitude);
    const int sign = SignNumberOf(tables, row.psign);
    // The glyph is looked up only for a sign number in 1..12; any other result from SignNumberOf
    // leaves the symbol empty instead of indexing the table.
    row.psymbol = sign >= 1 && sign <= 12 ? tables.signGlyphs[sign] : std::string();
    row.retro = id == planet::Fortuna ? false : retro;
    row.pdeg = DegreesInSign(longitude);
    row.pmin = Minutes(longitude);
    row.starname = StarNameOf(tables, longitude);
    const KpLords lords = StarSubLords(tables, longitude);
    row.starlord = lords.starLord;
    row.sublord = lords.subLord;
    row.subsub = lords.subSubLord;
    return row;
}

ChartTableRows BuildChartTableRows(NameTables& tables, const CurrentChart& chart) {
    ChartTableRows rows;
    rows.houses.reserve(12);
    for (int n = 1; n <= 12; ++n) rows.houses.push_back(MakeHouseRow(tables, n, chart.cusp[n]));
    rows.planets.reserve(13);
    for (int id = 1; id <= 12; ++id)
        rows.planets.push_back(MakePlanetRow(tables, id, chart.lon[id], chart.retro[id]));
    rows.planets.push_back(MakePlanetRow(tables, planet::Fortuna, chart.lon[planet::Fortuna], false));
    // Houses are placed only after all thirteen rows exist, and each point's longitude is looked
    // up again by its pnumber, so Fortuna reads lon[Fortuna].
    for (PlanetRow& row : rows.planets) row.phouse = HouseOfPoint(chart.lon[row.pnumber], chart.cusp);
    return rows;
}

TablesOutcome WriteChartTables(Database& db, NameTables& tables, const CurrentChart& chart,
                               const std::string& nameBox, ChartTableRows* written) {
    TablesOutcome out;
    // The placeholder check runs before any row is built, so a refused request leaves both tables
    // and `written` unchanged.
    if (nameBox == kNamePlaceholderTight) {
        out.refused = true;
        out.message = kEnterNameMessage;
        return out;
    }
    const ChartTableRows rows = BuildChartTableRows(tables, chart);
    QString error;
    // The || stops at the first failure: if house fails, planet is never touched; if planet fails,
    // house already holds the new rows until the caller rolls back.
    if (!ReplaceRows(db, "house", HouseColumns(), rows.houses, &error) ||
        !ReplaceRows(db, "planet", PlanetColumns(), rows.planets, &error)) {
        out.message = error.toStdString();
        return out;
    }
    out.ok = true;
    if (written != nullptr) *written = rows;
    return out;
}

std::vector<HouseRow> ReadHouseRows(Database& db, std::string* error) {
    std::vector<HouseRow> rows;
    QString message;
    if (!SelectRows(db, HouseColumns(), "FROM house ORDER BY hnumber", rows, &message)) {
        // Rows read before a failure are dropped, so the caller gets either the whole table or
        // none of it.
        rows.clear();
        if (error != nullptr) *error = message.toStdString();
    }
    return rows;
}

std::vector<PlanetRow> ReadPlanetRows(Database& db, std::string* error) {
    std::vector<PlanetRow> rows;
    QString message;
    if (!SelectRows(db, PlanetColumns(), "FROM planet ORDER BY pnumber", rows, &message)) {
        rows.clear();
        if (error != nullptr) *error = message.toStdString();
    }
    return rows;
}

}  // namespace orvik
