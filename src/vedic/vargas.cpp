/*
 * Finds the sign a longitude falls in under seven sign divisions. It gathers those signs for the
 * twelve bodies and the ascendant into a 13-row table, then lays one varga out for the two chart
 * pictures. buildSaptavargaTable fills the table, and PlaceVarga reads one column of it through
 * Sign and hands that column to PlaceSigns. PlaceSigns groups the rows by sign and numbers the
 * houses from the ascendant's sign. SouthOf draws the by-sign lists and NorthOf the by-house
 * lists.
 */
#include "vedic/vargas.h"

#include <cmath>

#include "zodiac/lookups.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

// Index varga - 1, in the order of the varga constants.
constexpr std::array<int, kVargaCount> kDivisions = {1, 3, 7, 9, 10, 12, 16};

int Floor(double x) { return static_cast<int>(std::floor(x)); }

PictureText OccupantText() {
    PictureText text;
    text.colour = picture_colour::kBlue;
    text.font = PictureFont::Label;
    return text;
}

// Any index outside 1..7 becomes Rasi, so a placement never reads the 0 that Sign returns for a
// bad column.
int ValidVarga(int v) { return v >= 1 && v <= kVargaCount ? v : varga::Rasi; }

}  // namespace

int VargaDivisions(int v) {
    return v >= 1 && v <= kVargaCount ? kDivisions[static_cast<std::size_t>(v - 1)] : 0;
}

VargaSigns vargaSigns(double longitude) {
    // Only a value out of range is touched, so every usual longitude goes
    // through the arithmetic below bit for bit as given.
    const double L = longitude >= 0.0 && longitude < 360.0 ? longitude : WrapLongitude(longitude);

    const int b = Floor(L / 30.0);  // 0 = Aries .. 11 = Pisces
    // Degrees into the sign: the sign's start, a whole multiple of 30, taken
    // off L. The difference is exact, so a longitude on a boundary falls in
    // the part that starts there (40.0 is 10 degrees of Taurus, where the part
    // of the sign run through, 40 / 30 - 1, would give 9.999999999999998).
    const double d = L - 30.0 * b;

    const int rasi = b + 1;
    // The first ten degrees keep the sign, the next ten take the fifth from it and the last ten
    // the ninth; 45 degrees gives b = 1, d = 15, count 6. Counts run up to 20 and reach
    // SignFromCount as they stand.
    const int drekkana = d < 10.0 ? b + 1 : d < 20.0 ? b + 5 : b + 9;
    // The product comes first: L * 7 / 30, not L / 30 * 7; d * 10 / 30 too.
    const int saptamsa = Floor(L * 7.0 / 30.0) + 1;
    const int navamsa = Floor(L * 9.0 / 30.0) + 1;
    // Odd signs (b even) count from themselves, even signs from their ninth.
    const int dasamsa = b + Floor(d * 10.0 / 30.0) + (b % 2 == 0 ? 1 : 9);
    // Counts from the sign itself: 45 degrees gives 1 + 6 + 1 = 8.
    const int dwadasamsa = b + Floor(d * 12.0 / 30.0) + 1;
    // 45 degrees gives 24 + 1 = 25.
    const int shodasamsa = Floor(L * 16.0 / 30.0) + 1;

    return {SignFromCount(rasi),      SignFromCount(drekkana), SignFromCount(saptamsa),
            SignFromCount(navamsa),   SignFromCount(dasamsa),  SignFromCount(dwadasamsa),
            SignFromCount(shodasamsa)};
}

int SaptavargaTable::Sign(int row, int vargaIndex) const {
    if (row < 1 || row > kSaptavargaRows || vargaIndex < 1 || vargaIndex > kVargaCount) return 0;
    return rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(vargaIndex - 1)];
}

SaptavargaTable buildSaptavargaTable(const CurrentChart& chart) {
    SaptavargaTable table;
    // Row p takes lon[p], so rows follow PlanetId and lon[0] is not read.
    for (int p = 1; p <= 12; ++p)
        table.rows[static_cast<std::size_t>(p - 1)] = vargaSigns(chart.lon[static_cast<std::size_t>(p)]);
    // The first house cusp gives the ascendant's row.
    table.rows[kLagnaRow - 1] = vargaSigns(chart.cusp[1]);
    return table;
}

std::string LagnaLabel(const NameTables& names) { return names.IsHindi() ? "lagna" : "Lagna"; }

VargaPlacement PlaceSigns(const RowSigns& signs) {
    VargaPlacement placement;
    auto signOf = [&signs](int row) { return signs[static_cast<std::size_t>(row - 1)]; };
    // Every row with a sign in 1..12, the ascendant included, joins its sign's list in row order;
    // any other row is left out.
    for (int row = 1; row <= kSaptavargaRows; ++row)
        if (signOf(row) >= 1 && signOf(row) <= 12)
            placement.bySign[static_cast<std::size_t>(signOf(row) - 1)].push_back(row);

    // Houses follow round the zodiac from the ascendant's sign: sign 11 gives 11, 12, 1, ... 10,
    // and an ascendant sign outside 1..12 starts them at Aries.
    int sign = signOf(kLagnaRow) >= 1 && signOf(kLagnaRow) <= 12 ? signOf(kLagnaRow) : 1;
    for (int house = 1; house <= 12; ++house) {
        placement.houseSign[static_cast<std::size_t>(house - 1)] = sign;
        sign = sign == 12 ? 1 : sign + 1;
    }
    for (int house = 1; house <= 12; ++house) {
        const std::size_t h = static_cast<std::size_t>(house - 1);
        // Only rows 1..12 are scanned, so the ascendant is never listed; the twelve house signs
        // all differ, so each placed planet lands in one house.
        for (int row = 1; row <= 12; ++row)
            if (signOf(row) == placement.houseSign[h]) placement.byHouse[h].push_back(row);
    }
    return placement;
}

VargaPlacement PlaceVarga(const SaptavargaTable& table, int v) {
    RowSigns signs{};
    const int vi = ValidVarga(v);
    for (int row = 1; row <= kSaptavargaRows; ++row)
        signs[static_cast<std::size_t>(row - 1)] = table.Sign(row, vi);
    VargaPlacement placement = PlaceSigns(signs);
    // Set after PlaceSigns, which leaves it Rasi.
    placement.varga = vi;
    return placement;
}

namespace {

// Cells are addressed by sign; planetNames is indexed by row, which is the PlanetId, and the
// ascendant row shows the Lagna label instead.
ChartPicture SouthOf(const VargaPlacement& placement, const NameTables& names) {
    ChartPicture picture;
    picture.style = PictureStyle::South;
    picture.hindi = names.IsHindi();
    for (int sign = 1; sign <= 12; ++sign) {
        PictureText& text = picture.Cell(sign).planets;
        text = OccupantText();
        for (const int row : placement.bySign[static_cast<std::size_t>(sign - 1)])
            text.lines.push_back(row == kLagnaRow ? LagnaLabel(names)
                                                  : names.planetNames[static_cast<std::size_t>(row)]);
    }
    return picture;
}

// Cells are addressed by house, and each heading is the house's sign number written as digits.
ChartPicture NorthOf(const VargaPlacement& placement, const NameTables& names) {
    ChartPicture picture;
    picture.style = PictureStyle::North;
    picture.hindi = names.IsHindi();
    for (int house = 1; house <= 12; ++house) {
        const std::size_t h = static_cast<std::size_t>(house - 1);
        PictureCell& cell = picture.Cell(house);
        cell.heading.lines = {std::to_string(placement.houseSign[h])};
        cell.planets = OccupantText();
        for (const int row : placement.byHouse[h])
            cell.planets.lines.push_back(names.planetNames[static_cast<std::size_t>(row)]);
    }
    return picture;
}

}  // namespace

ChartPicture BuildVargaSouth(const SaptavargaTable& table, int v, const NameTables& names) {
    return SouthOf(PlaceVarga(table, v), names);
}

ChartPicture BuildVargaNorth(const SaptavargaTable& table, int v, const NameTables& names) {
    return NorthOf(PlaceVarga(table, v), names);
}

ChartPicture BuildSouthOfSigns(const RowSigns& signs, const NameTables& names) {
    return SouthOf(PlaceSigns(signs), names);
}

ChartPicture BuildNorthOfSigns(const RowSigns& signs, const NameTables& names) {
    return NorthOf(PlaceSigns(signs), names);
}

}  // namespace orvik
