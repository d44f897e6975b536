/*
 * Builds the ChartPicture models for the main window's North, South and Western pictures and for
 * the chart window's North and South views, and sets or clears the aspect markers of a North
 * picture. Each builder starts from a default picture and styles its cells with Styled. North and
 * Western pictures then place planets by comparing each planet's sign with the house's sign. South
 * pictures place cusp labels and planets by the sign of their longitude. The chart window's North
 * view works from stored house and planet rows instead of the chart. Aspect markers are set on a
 * finished North picture from psignify rows, matched by planet name.
 */
#include "chart/summary.h"

#include <cmath>
#include <cstdio>

#include "zodiac/lookups.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

// Only lon[1..12] are placed, so any higher index of lon never reaches a picture.
constexpr int kPlanetCount = 12;  // Sun .. Pluto; Fortuna is not drawn
// The check runs after each push, so the fifth planet in a sign (5 > 4) shrinks the whole cell,
// including the planets already placed.
constexpr int kCrowdedSign = 4;   // a sign with more planets than this uses size 7
constexpr int kCrowdedPointSize = 7;

// Sign 1..12 of a longitude: the sign whose name SignNameOf gives.
int SignOf(double longitude) { return SignIndexOf(longitude); }

// A stored number (minutes may be a whole double) as the text a caption shows.
std::string NumberText(double value) {
    // Whole values print without a decimal part, so 23.0 gives "23". Other values use %g, so 23.5
    // gives "23.5", with at most six significant digits.
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// Minutes of the fractional degree, floored rather than rounded: 15.39 gives 0.39 * 60 = 23.4,
// which prints as "23".
std::string WholeMinutes(double degrees) {
    return std::to_string(static_cast<int>(std::floor((degrees - std::floor(degrees)) * 60.0)));
}

// A pointSize of 0 keeps the font's usual size. The lines are left empty for the caller to fill.
PictureText Styled(std::uint32_t colour, PictureFont font, bool bold, int pointSize = 0) {
    PictureText text;
    text.colour = colour;
    text.font = font;
    text.bold = bold;
    text.pointSize = pointSize;
    return text;
}

// Planets 1..12 by whole sign into the houses of `houseSign`, with `retroMark`
// after a retrograde one.
void FillPlanetsByHouseSign(ChartPicture& picture, const CurrentChart& chart, const NameTables& names,
                            const std::string& retroMark) {
    // Every planet is compared with every house, so a planet appears in each house whose houseSign
    // equals its sign. Within a house, planets keep the order of their numbers.
    for (int house = 1; house <= 12; ++house) {
        auto& lines = picture.Cell(house).planets.lines;
        for (int planet = 1; planet <= kPlanetCount; ++planet) {
            if (SignOf(chart.lon[planet]) != chart.houseSign[house]) continue;
            std::string line = names.planetNames[planet];
            if (chart.retro[planet]) line += retroMark;
            lines.push_back(line);
        }
    }
}

// Planets 1..12 into their signs (South), shrinking a crowded sign.
void FillPlanetsBySign(ChartPicture& picture, const CurrentChart& chart, const NameTables& names) {
    for (int planet = 1; planet <= kPlanetCount; ++planet) {
        // The cell index is the planet's sign, so South cells stay fixed by sign whatever the
        // houses are.
        auto& text = picture.Cell(SignOf(chart.lon[planet])).planets;
        text.lines.push_back(names.planetNames[planet]);
        if (static_cast<int>(text.lines.size()) > kCrowdedSign) text.pointSize = kCrowdedPointSize;
    }
}

void FillGlyphs(ChartPicture& picture, const NameTables& names) {
    for (int sign = 1; sign <= 12; ++sign) {
        auto& glyph = picture.Cell(sign).glyph;
        // Assigning Styled resets the glyph completely, and its lines become the single glyph code
        // of the sign.
        glyph = Styled(picture_colour::kMagenta, PictureFont::Glyph, false, 11);
        glyph.lines = {names.signGlyphs[sign]};
    }
}

}  // namespace

std::string PictureText::Caption() const {
    std::string caption;
    // Every line gets CR LF, the last one included. No lines give an empty caption.
    for (const auto& line : lines) caption += line + "\r\n";
    return caption;
}

// Index 0 is blank so that house numbers index the table directly. Out-of-range houses get a
// static empty string, so the returned reference stays valid.
const std::string& HouseNumeral(int house) {
    static const std::array<std::string, 13> numerals = {"",    "Asc",  "II", "III", "IV", "V",  "VI",
                                                         "VII", "VIII", "IX", "X",   "XI", "XII"};
    static const std::string none;
    return house >= 1 && house <= 12 ? numerals[static_cast<std::size_t>(house)] : none;
}

// Planet 3 is paired with red, 7 with blue and 5 with yellow, matching the marker colours that
// LightAspectMarker uses for Mars, Saturn and Jupiter.
std::string AspectLegend(const NameTables& names) {
    const auto& p = names.planetNames;
    if (names.IsHindi())
        return "dRiYT : " + p[3] + " :laala," + "  " + p[7] + " : inalaa , " + "  " + p[5] + "  :ipalaa";
    return " Aspect(Drishti) : " + p[3] + " by Red ," + " " + p[7] + " by Blue , " + p[5] + " by Yellow";
}

ChartPicture BuildNorthSummary(const CurrentChart& chart, const NameTables& names) {
    ChartPicture picture;
    picture.style = PictureStyle::North;
    picture.hindi = names.IsHindi();
    for (int house = 1; house <= 12; ++house) {
        auto& cell = picture.Cell(house);
        cell.heading = Styled(picture_colour::kBlack, PictureFont::Design, true);
        // The heading holds only the sign number as digits, with no name or glyph.
        cell.heading.lines = {std::to_string(chart.houseSign[house])};
        cell.planets = Styled(picture_colour::kBlue, PictureFont::Label, true);
        cell.planets.nameThenPlain = true;
    }
    FillPlanetsByHouseSign(picture, chart, names, " R ");
    return picture;
}

ChartPicture BuildSouthSummary(const CurrentChart& chart, const NameTables& names, const std::string& name) {
    ChartPicture picture;
    picture.style = PictureStyle::South;
    picture.hindi = names.IsHindi();
    for (int sign = 1; sign <= 12; ++sign) {
        auto& cell = picture.Cell(sign);
        cell.heading = Styled(picture_colour::kBlack, PictureFont::Design, true);
        cell.planets = Styled(picture_colour::kBlue, PictureFont::Label, true);
    }
    // Cusps in the same sign stack their labels in house order. A sign that holds no cusp keeps an
    // empty heading.
    for (int house = 1; house <= 12; ++house)
        picture.Cell(SignOf(chart.cusp[house])).heading.lines.push_back(HouseNumeral(house));
    FillGlyphs(picture, names);
    FillPlanetsBySign(picture, chart, names);
    picture.title = Styled(picture_colour::kBlack, PictureFont::Design, true);
    picture.title.lines = {name + " " + "'s Chart"};
    return picture;
}

ChartPicture BuildWesternSummary(const CurrentChart& chart, const NameTables& names) {
    ChartPicture picture;
    picture.style = PictureStyle::Western;
    picture.hindi = names.IsHindi();
    for (int house = 1; house <= 12; ++house) {
        auto& cell = picture.Cell(house);
        cell.heading = Styled(picture_colour::kBlue, PictureFont::Design, false);
        cell.heading.lines = {std::to_string(chart.houseSign[house])};
        // Names need the language's font to be legible in Hindi.
        cell.planets = Styled(picture_colour::kRed, PictureFont::Label, false, 7);
        cell.planets.nameThenPlain = true;
    }
    FillPlanetsByHouseSign(picture, chart, names, " R ");
    return picture;
}

ChartPicture BuildNorthChartView(const std::vector<HouseRow>& houses, const std::vector<PlanetRow>& planets,
                                 bool hindi) {
    ChartPicture picture;
    picture.style = PictureStyle::North;
    picture.hindi = hindi;
    // Every cell is styled, even one that no row later reaches.
    for (auto& cell : picture.cells) {
        cell.heading = Styled(picture_colour::kBlack, PictureFont::Label, true);
        cell.heading.nameThenPlain = true;
        cell.planets = Styled(picture_colour::kBlue, PictureFont::Label, true);
        cell.planets.nameThenPlain = true;
        cell.symbols = Styled(picture_colour::kRed, PictureFont::Glyph, false, 8);
    }
    for (const auto& row : houses) {
        if (row.hnumber < 1 || row.hnumber > 12) continue;
        // The heading is replaced rather than appended to, so a second row for the same house
        // overwrites the first.
        picture.Cell(row.hnumber).heading.lines = {row.hsign + " " + std::to_string(row.hdeg) + "\xB0" +
                                                   NumberText(row.hmin)};
    }
    for (const auto& row : planets) {
        // A point without a house has nowhere to go.
        if (row.phouse < 1 || row.phouse > 12) continue;
        auto& cell = picture.Cell(row.phouse);
        // Planets and symbols are pushed together, so line n of symbols belongs to line n of
        // planets.
        cell.planets.lines.push_back(row.retro ? row.pname + " R" : row.pname);
        cell.symbols.lines.push_back(row.psymbol);
    }
    return picture;
}

ChartPicture BuildSouthChartView(const CurrentChart& chart, const NameTables& names, const std::string& name,
                                 const std::string& placeText) {
    ChartPicture picture;
    picture.style = PictureStyle::South;
    picture.hindi = names.IsHindi();
    for (auto& cell : picture.cells) {
        cell.heading = Styled(picture_colour::kBlack, PictureFont::Design, false, 8);
        cell.planets = Styled(picture_colour::kRed, PictureFont::Label, true);
    }
    for (int house = 1; house <= 12; ++house) {
        const double cusp = chart.cusp[house];
        // The degrees are those within the sign. A cusp at 195.4 gives 195 % 30 = 15, and with 0.4
        // * 60 minutes the line reads "Asc 15 D24".
        const int degrees = static_cast<int>(std::floor(cusp)) % 30;
        picture.Cell(SignOf(cusp))
            .heading.lines.push_back(HouseNumeral(house) + " " + std::to_string(degrees) + " D" +
                                     WholeMinutes(cusp));
    }
    FillGlyphs(picture, names);
    FillPlanetsBySign(picture, chart, names);
    picture.title = Styled(picture_colour::kBlack, PictureFont::Design, true);
    // The title has two lines: the name caption on top, with the place text under it.
    picture.title.lines = {name + " " + "'s Chart", placeText};
    return picture;
}

void LightAspectMarker(ChartPicture& north, int planetId, int house) {
    // Out-of-range houses return before Cell is reached, because Cell uses at() and would throw
    // std::out_of_range.
    if (house < 1 || house > 12) return;
    AspectMarker marker;
    switch (planetId) {
        case planet::Mars:
            marker = AspectMarker::Mars;
            break;
        case planet::Jupiter:
            marker = AspectMarker::Jupiter;
            break;
        case planet::Saturn:
            marker = AspectMarker::Saturn;
            break;
        // Only Mars, Jupiter and Saturn have markers. Any other id leaves the picture unchanged.
        default:
            return;
    }
    // AspectMarker values 0..2 index the markers array directly.
    north.Cell(house).markers[static_cast<std::size_t>(marker)] = true;
}

void LightAspectMarkers(ChartPicture& north, const std::vector<SignifyRow>& rows, const NameTables& names) {
    for (const auto& row : rows) {
        for (int id : {planet::Mars, planet::Jupiter, planet::Saturn}) {
            // Rows are matched by planet text in the current language's names, so a row stored
            // under another language's name sets no marker.
            if (row.planet != names.planetNames[id]) continue;
            // Both aspected houses are tried. A value outside 1..12 is ignored by
            // LightAspectMarker.
            LightAspectMarker(north, id, row.drishti1);
            LightAspectMarker(north, id, row.drishti2);
        }
    }
}

void ClearAspectMarkers(ChartPicture& north) {
    // The Light functions only ever set flags to true, so a picture must be cleared before it is
    // lit for another chart.
    for (auto& cell : north.cells) cell.markers = {};
}

}  // namespace orvik
