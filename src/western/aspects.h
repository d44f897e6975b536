#pragma once
// Western aspects between the points of a chart: the separation of two
// longitudes in whole degrees, its aspect by the nine windows of orbs, the
// text, colour and weight of a grid cell, and the natal aspect grid as the
// aspects window shows it.
//
// Colours are stored colour numbers 0x00BBGGRR (blue in the high byte); a cell
// without a colour keeps the grid's normal text colour.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/chart_state.h"
#include "zodiac/name_tables.h"

namespace orvik {

enum class AspectKind {
    None = 0,
    Conjunction,     // "Conjun"   0..4
    SemiSextile,     // "S-Sext"  29..32
    SemiSquare,      // "S-Squr"  42..48
    Sextile,         // "Sextil"  57..65
    Square,          // "Square"  85..98
    Trine,           // "Trine"  115..128
    Sesquiquadrate,  // "SesQud" 134..136
    Quincunx,        // "Quincx" 149..152
    Opposition,      // "Opp"    175..180
};

namespace aspect_colour {
inline constexpr std::uint32_t kOrangeBrown = 0x000040C0;
inline constexpr std::uint32_t kMagenta = 0x00FF00FF;
inline constexpr std::uint32_t kBlue = 0x00FF0000;
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kDarkRed = 0x000000C0;
inline constexpr std::uint32_t kGreen = 0x00008000;
}  // namespace aspect_colour

struct AspectStyle {
    int from = 0, to = 0;                 // the window of separations, both bounds included
    const char* label;                    // cell label; "" for none
    std::optional<std::uint32_t> colour;  // nullopt: the grid's normal colour
    bool bold = false;
    const char* valuation;  // the legend line; "" for none
};

// The row of the aspect table for a kind (None gives an empty style).
const AspectStyle& AspectStyleOf(AspectKind kind);

// Separation of two longitudes in whole degrees, 0..180: the difference a - b
// rounded to the nearest degree (halves to the even neighbour), then the
// shorter arc. A non-finite difference gives 0.
int aspectSeparation(double a, double b);

// The aspect whose window holds the separation; None outside every window
// (and for values outside 0..180). The windows sit unevenly around the exact
// angles (57..65 around 60) and are used exactly so.
AspectKind classifyAspect(int separation);

// "121\nTrine": the separation, a line break and the label; for None the
// separation and the line break only.
std::string aspectCellText(int separation, AspectKind kind);

// ---- the fourteen aspect points ----------------------------------------------
//
// 1 ascendant, 2 midheaven, 3..9 Sun to Saturn, 10..12 Uranus, Neptune, Pluto,
// 13 Rahu, 14 Ketu.
inline constexpr int kAspectPoints = 14;
using AspectPoints = std::array<double, kAspectPoints + 1>;  // 1-based, [0] unused

// PlanetId of a point 3..14; 0 for the ascendant, the midheaven and others.
int AspectPointPlanetId(int point);

// The fourteen longitudes of a chart: cusp[1], cusp[10], then lon by planet.
AspectPoints AspectPointLongitudes(const ChartState& chart);

// The name of a point in the grids: "Asc", "Mc" as a row and "MC" as a column,
// planetNames for the bodies (in the tables' language).
std::string AspectPointName(const NameTables& names, int point, bool asColumn);

// ---- grids -------------------------------------------------------------------

struct AspectCell {
    int row = 0, col = 0;
    int separation = 0;
    AspectKind kind = AspectKind::None;
    std::string text;                     // aspectCellText
    std::optional<std::uint32_t> colour;  // nullopt: the grid's normal colour
    bool bold = false;
};

// A header cell; `languageFont` marks the planet names, which take the
// grid-cell font of the interface language.
struct GridHeaderCell {
    std::string text;
    bool languageFont = false;
};

struct AspectGridHeaders {
    std::vector<GridHeaderCell> columns;  // header row, index = grid column (0 empty)
    std::vector<GridHeaderCell> rows;     // first column, index = grid row (0 empty)
};

// Natal aspects, 13 rows by 14 columns: row i = 1..12 is point i, column
// j - 1 is point j for j = i + 1..14 (Rahu and Ketu only as columns, so the
// Rahu-Ketu pair is not shown). Cells are listed row by row.
inline constexpr int kNatalGridRows = 13;
inline constexpr int kNatalGridColumns = 14;
std::vector<AspectCell> NatalAspectCells(const AspectPoints& points);
AspectGridHeaders NatalAspectHeaders(const NameTables& names);

// The cell of a pair of points; row and col as given.
AspectCell MakeAspectCell(int row, int col, double a, double b);

// ---- the window's texts --------------------------------------------------------

inline constexpr const char* kAspectsCaption = "Original Chart - Aspects";
inline constexpr const char* kAspectsExplanation =
    "The Aspects are based on the Western method of Predictions. The longitude difference between the two "
    "planets is measured with a orb.";
inline constexpr const char* kAspectsMajorMinor =
    "The Major aspects are Conjunction, Opposition, Trine, Sextile , Square and Semi Square. The minor "
    "aspects are Qunicunx and Sesquiquadrate";
inline constexpr std::uint32_t kAspectsTitleColour = aspect_colour::kBlue;
inline constexpr std::uint32_t kAspectsExplanationColour = aspect_colour::kBlue;
// Row stripes of both aspect grids (even rows, odd rows).
inline constexpr const char* kAspectGridEvenRowColour = "&H00C8D2FF";
inline constexpr const char* kAspectGridOddRowColour = "&H00C0FFFF";

// "Western Aspects : " + first name + "'s Chart".
std::string NatalAspectsTitle(const std::string& firstName);

// The legend: three blocks of three lines, each block in one colour, shown in
// a fixed-pitch font.
struct LegendBlock {
    std::uint32_t colour;
    std::array<const char*, 3> lines;
};
const std::array<LegendBlock, 3>& AspectLegendBlocks();

// "&H000040C0": a colour number as the windows write it.
std::string ColourText(std::uint32_t colour);

}  // namespace orvik
