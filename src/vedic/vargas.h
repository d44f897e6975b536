#pragma once
// The seven divisional charts (saptavarga): the sign a longitude falls in when
// each sign is cut into 1, 3, 7, 9, 10, 12 or 16 parts, for the twelve planets
// and the ascendant of a chart; and what the North and South pictures of one
// varga show.
#include <array>
#include <string>
#include <vector>

#include "chart/current_chart.h"
#include "chart/summary.h"

namespace orvik {

struct NameTables;

// Varga index 1..7: the column order of the table and the numbering of the
// varga menus.
namespace varga {
inline constexpr int Rasi = 1;        // D1
inline constexpr int Drekkana = 2;    // D3
inline constexpr int Saptamsa = 3;    // D7
inline constexpr int Navamsa = 4;     // D9
inline constexpr int Dasamsa = 5;     // D10
inline constexpr int Dwadasamsa = 6;  // D12
inline constexpr int Shodasamsa = 7;  // D16
}  // namespace varga

inline constexpr int kVargaCount = 7;

// Parts of a sign in varga 1..7 (1, 3, 7, 9, 10, 12, 16); 0 outside 1..7.
int VargaDivisions(int varga);

// The sign (SignId 1..12, never 0) of one point in each varga; index varga - 1.
using VargaSigns = std::array<int, kVargaCount>;

// The signs of the longitude `longitude` (degrees, 0 <= L < 360) in the seven
// vargas, in varga order. Saptamsa, Navamsa and Shodasamsa count parts of
// 30/7, 10/3 and 15/8 degrees straight from 0 Aries (L x n is formed before
// the division by 30); the other vargas count within the sign. A longitude
// exactly on the boundary of two parts is in the part that starts there.
// A longitude outside 0..360 is first reduced into it; NaN and infinities
// count as 0.
VargaSigns vargaSigns(double longitude);

// Rows of the table: 1..12 the planets by PlanetId, 13 the ascendant.
inline constexpr int kSaptavargaRows = 13;
inline constexpr int kLagnaRow = 13;

struct SaptavargaTable {
    std::array<VargaSigns, kSaptavargaRows> rows{};  // index row - 1

    // Sign of row 1..13 in varga 1..7; 0 when either is out of range.
    int Sign(int row, int vargaIndex) const;
};

// Rows 1..12 from lon[1..12], row 13 from cusp[1], as the chart holds them
// (sidereal for the Vedic, KP and Ramana methods, tropical for Western).
SaptavargaTable buildSaptavargaTable(const CurrentChart& chart);

// "Lagna" (English) or "lagna" (Hindi): the ascendant's row label and its
// entry in the South picture.
std::string LagnaLabel(const NameTables& names);

// Who stands where in one varga, as the two pictures list it.
struct VargaPlacement {
    int varga = varga::Rasi;
    // South: by sign (index sign - 1), the table rows 1..13 in that sign, in
    // row order, so the planets by PlanetId with the ascendant (13) last.
    std::array<std::vector<int>, 12> bySign;
    // North: by house (index house - 1), the sign number the house shows;
    // house 1 is the ascendant's sign in this varga, the others follow on.
    std::array<int, 12> houseSign{};
    // North: by house, the planet rows 1..12 whose sign is the house's sign,
    // in PlanetId order. The ascendant is never listed: it is house 1.
    std::array<std::vector<int>, 12> byHouse;
};

// The placement of varga 1..7 (a varga outside that range is taken as Rasi).
VargaPlacement PlaceVarga(const SaptavargaTable& table, int varga);

// The sign (1..12) of each table row 1..13 in one drawing, index row - 1;
// 0 leaves the row out of the pictures.
using RowSigns = std::array<int, kSaptavargaRows>;

// The placement of any division from the signs of its rows (varga is left
// Rasi). With no ascendant sign, house 1 shows Aries.
VargaPlacement PlaceSigns(const RowSigns& signs);

// The South picture of varga 1..7: each sign cell lists its occupants one
// per line (planet names, then the Lagna label), in blue in the label font.
// No house labels, glyphs or title.
ChartPicture BuildVargaSouth(const SaptavargaTable& table, int varga, const NameTables& names);

// The North picture of varga 1..7: each house shows its sign number in plain
// black and lists its planets one per line in blue in the label font.
ChartPicture BuildVargaNorth(const SaptavargaTable& table, int varga, const NameTables& names);

// The same two pictures of any division, from the signs of its rows.
ChartPicture BuildSouthOfSigns(const RowSigns& signs, const NameTables& names);
ChartPicture BuildNorthOfSigns(const RowSigns& signs, const NameTables& names);

}  // namespace orvik
