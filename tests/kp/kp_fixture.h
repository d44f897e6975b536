#pragma once
// A small hand-made chart for the KP tests, in either language.
//
// Cusps: Aries, Tarus, Gemini, Gemini, Cancer, Leo, Libra, Scorpio,
// Sagittarius, Sagittarius, Capricon, Aquarius (Virgo and Pisces stand on no
// cusp). Ascendant sign for the whole-sign count: Gemini.
//
//   planet  house  star of   whole-sign house (lon)
//   Sun      1     Venus      1  (65)
//   Moon     4     Sun        6  (215)
//   Mars     7     Mars       7  (250)   only itself in its star
//   Mercury  1     Ketu       1  (70)
//   Jupiter 10     Moon       9  (310)
//   Venus    2     Rahu       2  (100)
//   Saturn   3     Venus      3  (130)
//   Rahu     5     Jupiter    5  (190)
//   Ketu    11     Mercury   11  (10)
//   Uranus   6     Mars      (never a significator)
//   Neptune  8     Saturn
//   Pluto    9     Jupiter
//   Fortuna 12     Saturn
#include <vector>

#include "chart/current_chart.h"
#include "store/chart_rows.h"
#include "zodiac/name_tables.h"

namespace orvik::test {

struct KpChart {
    NameTables names;
    CurrentChart chart;
    std::vector<HouseRow> houses;
    std::vector<PlanetRow> planets;
};

inline KpChart MakeKpChart(const char* language) {
    KpChart k;
    k.names = MakeNameTables(language);
    const int cuspSigns[13] = {0, 1, 2, 3, 3, 4, 5, 7, 8, 9, 9, 10, 11};
    for (int h = 1; h <= 12; ++h) {
        HouseRow r;
        r.hnumber = h;
        r.hsign = k.names.signNames[cuspSigns[h]];
        k.houses.push_back(r);
        k.chart.houseSign[h] = static_cast<std::int16_t>((h + 1) % 12 + 1);
    }
    struct P {
        int id, house, starLord;
        double lon;
    };
    const P rows[] = {{1, 1, 6, 65},  {2, 4, 1, 215}, {3, 7, 3, 250}, {4, 1, 9, 70},  {5, 10, 2, 310},
                      {6, 2, 8, 100}, {7, 3, 6, 130}, {8, 5, 5, 190}, {9, 11, 4, 10}, {10, 6, 3, 20},
                      {11, 8, 7, 30}, {12, 9, 5, 40}, {28, 12, 7, 50}};
    for (const P& p : rows) {
        PlanetRow r;
        r.pname = PointName(k.names, p.id);
        r.pnumber = p.id;
        r.phouse = p.house;
        r.starlord = k.names.planetNames[p.starLord];
        k.planets.push_back(r);
        k.chart.lon[p.id] = p.lon;
    }
    return k;
}

}  // namespace orvik::test
