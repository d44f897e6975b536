/*
 * Looks up a planet's star lord, sub lord and retro flag by name in planet rows, either passed in
 * or read from table `planet`, and builds the five ruling planet rows of a chart. The lords come
 * from the chart's ascendant cusp, Moon longitude and date, and the node agents from the node
 * longitudes. Retro marks and colours come only from the planet rows, so they match the chart only
 * when those rows were built from it.
 */
#include "kp/ruling_planets.h"

#include "engine/values.h"
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "store/database.h"
#include "zodiac/kp_lords.h"
#include "zodiac/lookups.h"
#include "zodiac/name_tables.h"
#include "zodiac/panchanga.h"

namespace orvik {

namespace {

// The last row whose pname equals the trimmed name, or null.
const PlanetRow* FindPlanet(const std::vector<PlanetRow>& planets, std::string_view name) {
    // Only the key is trimmed, so a stored pname with padding never matches. The loop runs to the
    // end, so of two rows with the same pname the later one is returned.
    const std::string key = Trim(name);
    const PlanetRow* found = nullptr;
    for (const PlanetRow& p : planets) {
        if (p.pname == key) found = &p;
    }
    return found;
}

// The planet rows in stored order (none when the read fails).
std::vector<PlanetRow> ReadLordColumns(Database& db) {
    std::vector<PlanetRow> rows;
    // Clearing makes a failed read give no rows, whatever SelectRows left behind, so every lookup
    // on it yields an empty text.
    if (!SelectRows(db, PlanetColumns(), "FROM planet", rows)) rows.clear();
    return rows;
}

struct RowText {
    const char* english;
    const char* hindi;
    const char* retroEnglish;
    const char* retroHindi;
};

// Indexed by row: ascendant star lord, ascendant sign lord, Moon star lord, Moon sign lord, day
// lord, the same order as `rulers` in ComputeRulingPlanets.
constexpr RowText kRows[5] = {
    {"Lagna (Ascendant) Star Lord : ", "lagnanaXa~asvaamaI", "(Retro)", "  (vak`I)"},
    {"Lagna(Ascendant) Rasi (Sign) ", "lagnaraSaIsvaamaI", "(Retro)", " (vak`I)"},
    {"Moon Star Lord ", "caMd`naXa~asvaamaI", "(Retro)", " (vak`I)"},
    {"Moon Rasi(Sign) Lord", "caMd`raSaIsvaamaI", "(Retro)", "  vak`I"},
    {"Day Lord", "vaarsvaamaI", " (Retro)", " (vak`I)"},
};

}  // namespace

std::string StarLordOf(const std::vector<PlanetRow>& planets, std::string_view name) {
    const PlanetRow* p = FindPlanet(planets, name);
    return p != nullptr ? Trim(p->starlord) : std::string();
}

std::string SubLordOf(const std::vector<PlanetRow>& planets, std::string_view name) {
    const PlanetRow* p = FindPlanet(planets, name);
    return p != nullptr ? Trim(p->sublord) : std::string();
}

std::string RetroMarkOf(const std::vector<PlanetRow>& planets, std::string_view name) {
    const PlanetRow* p = FindPlanet(planets, name);
    return p != nullptr && p->retro ? std::string("(Retro)") : std::string();
}

// Each of these overloads reads the whole table on every call.
std::string StarLordOf(Database& db, std::string_view name) { return StarLordOf(ReadLordColumns(db), name); }
std::string SubLordOf(Database& db, std::string_view name) { return SubLordOf(ReadLordColumns(db), name); }
std::string RetroMarkOf(Database& db, std::string_view name) {
    return RetroMarkOf(ReadLordColumns(db), name);
}

std::array<RulingPlanetRow, 5> ComputeRulingPlanets(const NameTables& names, const CurrentChart& chart,
                                                    const std::vector<PlanetRow>& planets) {
    const bool hindi = names.IsHindi();
    const double asc = chart.cusp[1];
    const double moon = chart.lon[planet::Moon];
    // The weekday doubles as a planet index: weekday n names planetNames[n], so 1 gives planet 1,
    // the Sun; anything outside 1..7 leaves the day lord empty.
    const int weekday = WeekdayOf(chart.day, chart.month, chart.year);
    const std::array<std::string, 5> rulers{
        StarSubLords(names, asc).starLord,
        SignLordOf(names, SignNameOf(names, asc)),
        StarSubLords(names, moon).starLord,
        SignLordOf(names, SignNameOf(names, moon)),
        weekday >= 1 && weekday <= 7 ? names.planetNames[weekday] : std::string(),
    };
    const std::string rahuSign = SignNameOf(names, chart.lon[planet::Rahu]);
    const std::string ketuSign = SignNameOf(names, chart.lon[planet::Ketu]);

    // Red when the named planet's star lord is retrograde, violet when its
    // sub lord is; a text that is no planet's name stays uncoloured.
    auto colour = [&](const std::string& text) {
        RulingColour c = RulingColour::Default;
        // Violet is tested second, so it replaces red when both lords are retrograde.
        if (!RetroMarkOf(planets, StarLordOf(planets, text)).empty()) c = RulingColour::Red;
        if (!RetroMarkOf(planets, SubLordOf(planets, text)).empty()) c = RulingColour::Violet;
        return c;
    };

    std::array<RulingPlanetRow, 5> rows;
    for (int r = 0; r < 5; ++r) {
        RulingPlanetRow& row = rows[r];
        row.label = hindi ? kRows[r].hindi : kRows[r].english;
        row.planet = rulers[r];
        row.mainText = row.planet;
        if (!RetroMarkOf(planets, row.planet).empty())
            row.mainText += hindi ? kRows[r].retroHindi : kRows[r].retroEnglish;
        // Rahu is tested before Ketu for each of the planet's signs, so when both nodes match,
        // Ketu is the one kept.
        const auto [first, second] = SignsRuledBy(names, row.planet);
        for (const std::string& sign : {first, second}) {
            if (sign == rahuSign) row.nodeText = names.planetNames[planet::Rahu];
            if (sign == ketuSign) row.nodeText = names.planetNames[planet::Ketu];
        }
        row.mainColour = colour(row.mainText);
        row.nodeColour = colour(row.nodeText);
    }
    return rows;
}

std::array<RulingPlanetRow, 5> ComputeRulingPlanets(Database& db, const NameTables& names,
                                                    const CurrentChart& chart) {
    return ComputeRulingPlanets(names, chart, ReadLordColumns(db));
}

}  // namespace orvik
