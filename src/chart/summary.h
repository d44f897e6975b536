#pragma once
// What the three chart pictures show: the North Indian chart (houses fixed),
// the South Indian chart (signs fixed) and the Western wheel (houses fixed,
// house 1 at nine o'clock). The builders here decide the text, colour and
// font of every cell from the chart; the picture widgets only draw it.
//
// Texts are the stored legacy strings of the language current at the
// computation; the display layer turns them into Unicode. Colours are
// 0xRRGGBB.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/current_chart.h"
#include "store/chart_rows.h"

namespace orvik {

struct NameTables;

namespace picture_colour {
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kBlue = 0x0000FF;
inline constexpr std::uint32_t kRed = 0xFF0000;
inline constexpr std::uint32_t kMagenta = 0xFF00FF;
// Aspect markers: Mars red, Jupiter yellow, Saturn blue.
inline constexpr std::uint32_t kMarsMarker = 0xC00000;
inline constexpr std::uint32_t kJupiterMarker = 0xFFFF80;
inline constexpr std::uint32_t kSaturnMarker = 0x1643BA;
}  // namespace picture_colour

// Font of a piece of text.
enum class PictureFont {
    Design,  // the picture's own Latin font (numbers, house numerals)
    Label,   // the label font of the language (names; Hindi texts need it)
    Glyph,   // the zodiac symbol font (sign glyph codes 94..105)
};

struct PictureText {
    std::vector<std::string> lines;  // one entry per line, without the line break
    std::uint32_t colour = picture_colour::kBlack;
    PictureFont font = PictureFont::Design;
    int pointSize = 0;  // 0: the usual size of the font
    bool bold = false;
    // Each line is a stored name up to its first space, followed by plain
    // Latin text (a retrograde mark, degrees) that is shown as it stands.
    bool nameThenPlain = false;

    bool Empty() const { return lines.empty(); }
    // The lines as one caption, each followed by CR LF.
    std::string Caption() const;
};

enum class AspectMarker { Mars = 0, Jupiter = 1, Saturn = 2 };

struct PictureCell {
    // North and Western: the sign number of the house (in the chart window the
    // cusp label, sign and degrees). South: the labels of the houses whose
    // cusp falls in the sign.
    PictureText heading;
    PictureText glyph;    // South: the zodiac glyph of the sign
    PictureText planets;  // the points in the cell, one per line
    PictureText symbols;  // chart window North: the sign glyph of each point, beside it
    // Aspect markers lit in this cell (North), by AspectMarker.
    std::array<bool, 3> markers{};
};

enum class PictureStyle { North, South, Western };

struct ChartPicture {
    PictureStyle style = PictureStyle::North;
    bool hindi = false;
    // North and Western: index house - 1. South: index sign - 1 (Aries first).
    std::array<PictureCell, 12> cells;
    PictureText title;  // South: the title in the centre

    const PictureCell& Cell(int n) const { return cells.at(static_cast<std::size_t>(n - 1)); }
    PictureCell& Cell(int n) { return cells.at(static_cast<std::size_t>(n - 1)); }
};

// House labels of the South picture, by house 1..12: "Asc", "II" .. "XII".
const std::string& HouseNumeral(int house);

// The legend of the aspect colours under the main window's picture.
std::string AspectLegend(const NameTables& names);

// Main window, North: each house holds its sign number and the planets 1..12
// whose sign is the house's sign (whole signs), a retrograde one with " R ".
// Fortuna and the positions one hour later are never shown.
ChartPicture BuildNorthSummary(const CurrentChart& chart, const NameTables& names);

// Main window, South: each sign holds the labels of the houses whose cusp
// falls in it, its glyph and the planets in it (no retrograde mark; more than
// four planets use size 7). The title is `name` + " 's Chart".
ChartPicture BuildSouthSummary(const CurrentChart& chart, const NameTables& names, const std::string& name);

// Main window, Western wheel: sign number and planets of each house, as North,
// in small red type.
ChartPicture BuildWesternSummary(const CurrentChart& chart, const NameTables& names);

// Chart window, North: the cusp label of each house row ("sign deg°min") and
// the planet rows placed by their stored house, a retrograde one with " R",
// with each row's sign glyph beside it. Every row is used, Fortuna included.
ChartPicture BuildNorthChartView(const std::vector<HouseRow>& houses, const std::vector<PlanetRow>& planets,
                                 bool hindi);

// Chart window, South: each cusp as a line such as "Asc 15 D23" in its sign,
// the glyphs, the planets 1..12 in red (size 7 above four in one sign), and
// the title `name` + " 's Chart" over `placeText`.
ChartPicture BuildSouthChartView(const CurrentChart& chart, const NameTables& names, const std::string& name,
                                 const std::string& placeText);

// Lights the marker of Mars (3), Jupiter (5) or Saturn (7) in a house 1..12 of
// a North picture. Other planets and houses out of range are ignored.
void LightAspectMarker(ChartPicture& north, int planetId, int house);

// Lights the markers of the two aspected houses of the Mars, Jupiter and
// Saturn rows of a psignify table (rows found by planet name).
void LightAspectMarkers(ChartPicture& north, const std::vector<SignifyRow>& rows, const NameTables& names);

// Hides every aspect marker.
void ClearAspectMarkers(ChartPicture& north);

}  // namespace orvik
