/*
 * Measures the angle between two chart points in whole degrees, matches it to one of nine aspect
 * windows and builds a grid cell's text, colour and weight. The kStyles table, indexed by
 * AspectKind, supplies both the windows that classifyAspect scans and the label, colour and
 * boldness that MakeAspectCell copies. AspectPointLongitudes maps a chart onto fourteen points
 * through kPointPlanet. NatalAspectCells pairs every point with each later one, and
 * NatalAspectHeaders names the same points.
 */
#include "western/aspects.h"

#include <cmath>
#include <cstdio>

#include "engine/values.h"

namespace orvik {
namespace {

using namespace aspect_colour;

// Indexed by AspectKind.
const std::array<AspectStyle, 10> kStyles = {{
    {-1, -1, "", std::nullopt, false, ""},
    {0, 4, "Conjun", kOrangeBrown, true, "Conjun = Mixed"},
    {29, 32, "S-Sext", std::nullopt, false, "S-Sext = Fair"},
    {42, 48, "S-Squr", kMagenta, false, "S-Squr = Little Bad"},
    {57, 65, "Sextil", kBlue, false, "Sextil = Good "},
    {85, 98, "Square", kRed, true, "Sqaure = Bad"},
    {115, 128, "Trine", kBlue, true, "Trine  = Very Good  "},
    {134, 136, "SesQud", std::nullopt, false, "SesQud = Little Bad"},
    {149, 152, "Quincx", std::nullopt, false, "Quincx = Little Bad"},
    {175, 180, "Opp", kOrangeBrown, true, "Opp    = Very Bad"},
}};

// Point 3..14 -> PlanetId.
constexpr std::array<int, kAspectPoints + 1> kPointPlanet = {0,
                                                             0,
                                                             0,
                                                             planet::Sun,
                                                             planet::Moon,
                                                             planet::Mars,
                                                             planet::Mercury,
                                                             planet::Jupiter,
                                                             planet::Venus,
                                                             planet::Saturn,
                                                             planet::Uranus,
                                                             planet::Neptune,
                                                             planet::Pluto,
                                                             planet::Rahu,
                                                             planet::Ketu};

}  // namespace

// A kind beyond the table falls back to the empty None style.
const AspectStyle& AspectStyleOf(AspectKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < kStyles.size() ? kStyles[i] : kStyles[0];
}

int aspectSeparation(double a, double b) {
    // Rounding comes before the fold to 0..180: a = 10, b = 300.4 gives -290.4, rounded to -290,
    // 290 after fabs and fmod, then 360 - 290 = 70.
    const double d = RoundHalfEven(a - b);
    // A NaN or infinite difference gives 0, which classifyAspect places in the Conjunction window.
    if (!std::isfinite(d)) return 0;
    double s = std::fmod(std::fabs(d), 360.0);
    if (s > 180.0) s = 360.0 - s;
    // s is already whole after the rounding, so the cast loses nothing.
    return static_cast<int>(s);
}

AspectKind classifyAspect(int separation) {
    // Starts at 1 to skip None's -1..-1 window; the windows do not overlap, so the first hit is
    // the only one. 60 gives Sextile, while 100 falls between Square and Trine and gives None.
    for (std::size_t k = 1; k < kStyles.size(); ++k) {
        if (separation >= kStyles[k].from && separation <= kStyles[k].to) return static_cast<AspectKind>(k);
    }
    return AspectKind::None;
}

// None's label is empty, so its text ends in the line break.
std::string aspectCellText(int separation, AspectKind kind) {
    return std::to_string(separation) + "\n" + AspectStyleOf(kind).label;
}

int AspectPointPlanetId(int point) {
    return point >= 0 && point <= kAspectPoints ? kPointPlanet[static_cast<std::size_t>(point)] : 0;
}

AspectPoints AspectPointLongitudes(const ChartState& chart) {
    AspectPoints p{};
    // Points 1 and 2 take the first and tenth cusps, and p[0] stays 0.
    p[1] = chart.cusp[1];
    p[2] = chart.cusp[10];
    for (int i = 3; i <= kAspectPoints; ++i)
        p[static_cast<std::size_t>(i)] = chart.lon[static_cast<std::size_t>(AspectPointPlanetId(i))];
    return p;
}

std::string AspectPointName(const NameTables& names, int point, bool asColumn) {
    // The ascendant and midheaven names are fixed rather than taken from the name tables; a point
    // with no planet gives an empty name.
    if (point == 1) return "Asc";
    if (point == 2) return asColumn ? "MC" : "Mc";
    const int id = AspectPointPlanetId(point);
    return id > 0 ? names.planetNames[static_cast<std::size_t>(id)] : std::string();
}

AspectCell MakeAspectCell(int row, int col, double a, double b) {
    AspectCell cell;
    cell.row = row;
    cell.col = col;
    cell.separation = aspectSeparation(a, b);
    cell.kind = classifyAspect(cell.separation);
    cell.text = aspectCellText(cell.separation, cell.kind);
    const AspectStyle& style = AspectStyleOf(cell.kind);
    cell.colour = style.colour;
    cell.bold = style.bold;
    return cell;
}

std::vector<AspectCell> NatalAspectCells(const AspectPoints& points) {
    std::vector<AspectCell> cells;
    // Rows 1..12 pair with 13, 12, ... 2 later points, 90 cells in all.
    cells.reserve(90);
    for (int i = 1; i <= 12; ++i) {
        for (int j = i + 1; j <= kAspectPoints; ++j) {
            // Column j - 1 puts point 2 in column 1, so row 1, column 1 pairs the ascendant with
            // the midheaven.
            cells.push_back(MakeAspectCell(i, j - 1, points[static_cast<std::size_t>(i)],
                                           points[static_cast<std::size_t>(j)]));
        }
    }
    return cells;
}

AspectGridHeaders NatalAspectHeaders(const NameTables& names) {
    AspectGridHeaders h;
    h.columns.resize(kNatalGridColumns);
    h.rows.resize(kNatalGridRows);
    // Columns 1..13 are points 2..14; rows 1..12 are points 1..12.
    for (int j = 2; j <= kAspectPoints; ++j)
        h.columns[static_cast<std::size_t>(j - 1)] = {AspectPointName(names, j, true), j >= 3};
    // Rows index the point directly, unlike the shifted columns; entry 0 of each list stays empty,
    // and only planet points take the language font.
    for (int i = 1; i <= 12; ++i)
        h.rows[static_cast<std::size_t>(i)] = {AspectPointName(names, i, false), i >= 3};
    return h;
}

std::string NatalAspectsTitle(const std::string& firstName) {
    return "Western Aspects : " + firstName + "'s Chart";
}

// The block colours are set here and do not depend on the cell colours in kStyles.
const std::array<LegendBlock, 3>& AspectLegendBlocks() {
    static const std::array<LegendBlock, 3> legend = {{
        {kBlue, {"Trine  = Very Good  ", "Sextil = Good ", "S-Sext = Fair"}},
        {kDarkRed, {"Conjun = Mixed", "Opp    = Very Bad", "Sqaure = Bad"}},
        {kGreen, {"S-Squr = Little Bad", "Quincx = Little Bad", "SesQud = Little Bad"}},
    }};
    return legend;
}

std::string ColourText(std::uint32_t colour) {
    char buf[16];
    // Writes "&H" and eight upper-case hex digits, zero-padded: 11 characters with the terminator,
    // within the 16-byte buffer.
    std::snprintf(buf, sizeof buf, "&H%08X", static_cast<unsigned>(colour));
    return buf;
}

}  // namespace orvik
