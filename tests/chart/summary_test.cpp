/*
 * Checks the chart-picture builders against one hand-made chart: the North, South and Western
 * summaries, the two chart views, the aspect legend and the aspect markers. Each test builds a
 * ChartPicture and then reads single cells. It compares the heading, planets, glyph and symbols
 * lines with their colour, font, boldness and point size. North and Western cells are indexed by
 * house, South cells by sign. The North chart view is the exception: it is fed stored HouseRow and
 * PlanetRow records instead of a CurrentChart.
 */
#include "chart/summary.h"

#include <gtest/gtest.h>

#include "zodiac/name_tables.h"

namespace orvik {
namespace {

using Lines = std::vector<std::string>;

// Ascendant in Leo (sign 5), so house h holds sign ((5 + h - 2) mod 12) + 1.
// Saturn is retrograde in Leo; Mars, Mercury and Venus sit in Scorpio; the
// positions one hour later and Fortuna point at an otherwise empty sign.
CurrentChart HandMadeChart() {
    CurrentChart chart;
    // Worked values: h = 1 gives (5 + 1 - 2) % 12 + 1 = 5 (Leo), h = 9 gives 12 % 12 + 1 = 1
    // (Aries), and h = 10 gives 2 (Taurus).
    for (int h = 1; h <= 12; ++h) chart.houseSign[h] = static_cast<std::int16_t>((5 + h - 2) % 12 + 1);
    // Index 0 is unused. A longitude's sign is its whole number of 30-degree spans plus one, so
    // 100.0 falls in sign 4 and 359.99 still falls in sign 12.
    const double lon[13] = {0,
                            100.0 /*Sun, Cancer*/,
                            200.0 /*Moon, Libra*/,
                            215.0 /*Mars, Scorpio*/,
                            220.5 /*Mer*/,
                            10.0 /*Jup, Aries*/,
                            239.9 /*Ven, Scorpio*/,
                            125.0 /*Sat, Leo*/,
                            70.0 /*Rahu, Gemini*/,
                            250.0 /*Ketu, Sagittarius*/,
                            300.0 /*Ura, Aquarius*/,
                            330.0 /*Nep, Pisces*/,
                            359.99 /*Plu, Pisces*/};
    for (int p = 1; p <= 12; ++p) chart.lon[p] = lon[p];
    // Index 13 is left at its default. The North summary expects the Taurus house to stay empty,
    // so none of these indices are drawn there.
    for (int p = 14; p <= 25; ++p) chart.lon[p] = 45.0;  // Taurus
    chart.lon[28] = 50.0;                                // Fortuna, Taurus
    chart.retro[7] = true;                               // Saturn
    // Cusps: house 1 at Leo 15°23', houses 3 and 4 both in Libra, no cusp in Taurus.
    const double cusp[13] = {0,        135.39, 160.0, 185.0, 205.0, 240.0, 280.0,
                             315.3833, 340.0,  5.0,   25.0,  75.0,  110.0};
    // Houses 9 and 10 (5.0 and 25.0) both fall in Aries. House 7 at 315.3833 lies in Aquarius,
    // opposite house 1.
    for (int h = 1; h <= 12; ++h) chart.cusp[h] = cusp[h];
    return chart;
}

TEST(NorthSummary, PlacesPlanetsByWholeSignWithRetrogradeMarkAndSignNumbers) {
    const NameTables names = MakeNameTables();
    const ChartPicture north = BuildNorthSummary(HandMadeChart(), names);
    EXPECT_EQ(north.style, PictureStyle::North);
    EXPECT_FALSE(north.hindi);

    struct Case {
        int house;
        const char* signNumber;
        Lines planets;
    };
    // House 6 (Capricorn, sign 10) is left out because no longitude lies in 270 to 300. Uranus at
    // exactly 300.0 belongs to sign 11, so a sign boundary counts toward the later sign.
    const Case cases[] = {
        {1, "5", {"Sat R "}},
        {2, "6", {}},
        {3, "7", {"Moon"}},
        {4, "8", {"Mar", "Mer", "Ven"}},  // in PlanetId order
        {5, "9", {"Ketu"}},
        {7, "11", {"Ura"}},
        {8, "12", {"Nep", "Plu"}},  // 359.99 is still Pisces
        {9, "1", {"Jup"}},
        {10, "2", {}},  // Taurus: only Fortuna and the hour-later positions point here
        {11, "3", {"Rahu"}},
        {12, "4", {"Sun"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.house);
        const PictureCell& cell = north.Cell(c.house);
        EXPECT_EQ(cell.heading.lines, Lines{c.signNumber});
        EXPECT_EQ(cell.planets.lines, c.planets);
    }
    // Caption ends every line with "\r\n" and keeps the trailing space of the retrograde mark.
    EXPECT_EQ(north.Cell(1).planets.Caption(), "Sat R \r\n");

    const PictureCell& first = north.Cell(1);
    EXPECT_TRUE(first.heading.bold);
    EXPECT_EQ(first.heading.colour, picture_colour::kBlack);
    EXPECT_EQ(first.planets.colour, picture_colour::kBlue);
    EXPECT_TRUE(first.planets.bold);
    EXPECT_EQ(first.planets.font, PictureFont::Label);
    // No cell is marked until LightAspectMarkers runs.
    for (const auto& cell : north.cells) EXPECT_EQ(cell.markers, (std::array<bool, 3>{}));
}

TEST(SouthSummary, LabelsCuspsGlyphsAndShrinksCrowdedSigns) {
    const NameTables names = MakeNameTables();
    CurrentChart chart = HandMadeChart();
    ChartPicture south = BuildSouthSummary(chart, names, "Ram");
    EXPECT_EQ(south.style, PictureStyle::South);

    // Cusps 3 (185.0) and 4 (205.0) both lie in Libra. They are listed in house order as Roman
    // numerals, one per line.
    EXPECT_EQ(south.Cell(7).heading.Caption(), "III\r\nIV\r\n");  // Libra holds two cusps
    // House 1's cusp is labelled "Asc", not "I".
    EXPECT_EQ(south.Cell(5).heading.lines, Lines{"Asc"});
    EXPECT_TRUE(south.Cell(2).heading.Empty());  // Taurus has no cusp
    EXPECT_EQ(south.Cell(1).heading.lines, (Lines{"IX", "X"}));
    EXPECT_TRUE(south.Cell(7).heading.bold);

    // Glyphs belong to the sign cell itself: cell 1 is Aries and cell 12 is Pisces.
    EXPECT_EQ(south.Cell(1).glyph.lines, Lines{"^"});
    EXPECT_EQ(south.Cell(12).glyph.lines, Lines{"i"});
    EXPECT_EQ(south.Cell(12).glyph.font, PictureFont::Glyph);
    EXPECT_EQ(south.Cell(12).glyph.colour, picture_colour::kMagenta);

    // No retrograde mark here; Fortuna never shows.
    EXPECT_EQ(south.Cell(5).planets.lines, Lines{"Sat"});
    EXPECT_TRUE(south.Cell(2).planets.Empty());
    // The title is the given name followed by " 's Chart", space included.
    EXPECT_EQ(south.title.Caption(), "Ram 's Chart\r\n");

    // Four planets in Scorpio keep the usual size; a fifth shrinks it to 7.
    chart.lon[1] = 222.0;
    south = BuildSouthSummary(chart, names, "Ram");
    EXPECT_EQ(south.Cell(8).planets.lines.size(), 4u);
    EXPECT_EQ(south.Cell(8).planets.pointSize, 0);
    // With the Moon moved in as well, Scorpio holds five planets. They are listed in planet-number
    // order, not by longitude.
    chart.lon[2] = 223.0;
    south = BuildSouthSummary(chart, names, "Ram");
    EXPECT_EQ(south.Cell(8).planets.lines, (Lines{"Sun", "Moon", "Mar", "Mer", "Ven"}));
    EXPECT_EQ(south.Cell(8).planets.pointSize, 7);
    // Cancer, now empty after the Sun left it, keeps the usual size.
    EXPECT_EQ(south.Cell(4).planets.pointSize, 0);
}

// The Western summary is indexed by house like the North one, but its headings are blue. Its
// planets are red at point size 7 even when only three share a cell.
TEST(WesternSummary, SmallRedPlanetsWithRetrogradeMark) {
    const ChartPicture wheel = BuildWesternSummary(HandMadeChart(), MakeNameTables());
    EXPECT_EQ(wheel.style, PictureStyle::Western);
    EXPECT_EQ(wheel.Cell(1).heading.lines, Lines{"5"});
    EXPECT_EQ(wheel.Cell(1).heading.colour, picture_colour::kBlue);
    EXPECT_EQ(wheel.Cell(1).planets.lines, Lines{"Sat R "});
    EXPECT_EQ(wheel.Cell(4).planets.lines, (Lines{"Mar", "Mer", "Ven"}));
    EXPECT_EQ(wheel.Cell(4).planets.colour, picture_colour::kRed);
    EXPECT_EQ(wheel.Cell(4).planets.pointSize, 7);
}

// The name table alone switches the picture to Hindi. The retrograde suffix " R " is the same in
// both languages.
TEST(Summary, HindiUsesHindiNamesAndLegend) {
    const NameTables hindi = MakeNameTables(kHindi);
    const ChartPicture north = BuildNorthSummary(HandMadeChart(), hindi);
    EXPECT_TRUE(north.hindi);
    EXPECT_EQ(north.Cell(1).planets.lines, Lines{"Saina R "});
    // The legend text comes whole from the chosen name table. The English legend pairs Mars with
    // red, Saturn with blue and Jupiter with yellow.
    EXPECT_EQ(AspectLegend(hindi), "dRiYT : magaMla :laala,  Saina : inalaa ,   gaur}  :ipalaa");
    EXPECT_EQ(AspectLegend(MakeNameTables()), " Aspect(Drishti) : Mar by Red , Sat by Blue , Jup by Yellow");
}

TEST(ChartView, NorthUsesStoredRowsWithCuspLabelsSymbolsAndFortuna) {
    // Every house is given Aries, a degree equal to its house number and 7 minutes. Only houses 1
    // and 2 are then changed.
    std::vector<HouseRow> houses(12);
    for (int h = 1; h <= 12; ++h) {
        houses[h - 1].hnumber = h;
        houses[h - 1].hsign = "Aries";
        houses[h - 1].hdeg = h;
        houses[h - 1].hmin = 7.0;
    }
    houses[0].hdeg = 15;
    houses[0].hmin = 23.0;
    houses[1].hmin = 60.0;  // minutes are rounded, degrees are not
    auto row = [](const char* name, int number, const char* symbol, bool retro, int house) {
        PlanetRow planet;
        planet.pname = name;
        planet.pnumber = number;
        planet.psymbol = symbol;
        planet.retro = retro;
        planet.phouse = house;
        return planet;
    };
    const std::vector<PlanetRow> planets = {row("Sat", 7, "b", true, 1), row("Sun", 1, "d", false, 1),
                                            row("Fortuna", 28, "^", false, 9),
                                            row("Plu", 12, "i", false, 0)};  // no house: not drawn

    const ChartPicture north = BuildNorthChartView(houses, planets, false);
    // The literal is split because a hex escape takes every hex digit after it. "\xB023" would not
    // be the degree byte followed by "23".
    EXPECT_EQ(north.Cell(1).heading.lines, Lines{"Aries 15\xB0"
                                                 "23"});
    EXPECT_EQ(north.Cell(2).heading.lines, Lines{"Aries 2\xB0"
                                                 "60"});
    // Rows stay in the order given, so Sat comes before Sun despite its higher number. The chart
    // view's retrograde mark has no trailing space.
    EXPECT_EQ(north.Cell(1).planets.lines, (Lines{"Sat R", "Sun"}));
    EXPECT_EQ(north.Cell(1).symbols.lines, (Lines{"b", "d"}));
    // Symbols are listed in the same order as the planet lines and are drawn red.
    EXPECT_EQ(north.Cell(1).symbols.colour, picture_colour::kRed);
    // Fortuna is drawn in the chart view, though the South summary never shows it.
    EXPECT_EQ(north.Cell(9).planets.lines, Lines{"Fortuna"});
    // Every house except 1 and 9 stays empty. Pluto's phouse of 0 places it nowhere.
    for (int h = 2; h <= 12; ++h) {
        if (h == 9) continue;
        EXPECT_TRUE(north.Cell(h).planets.Empty()) << h;
    }
}

TEST(ChartView, SouthListsCuspDegreesAndTitleWithPlace) {
    CurrentChart chart = HandMadeChart();
    chart.cusp[2] = 179.99999;  // Virgo 29 D59
    const ChartPicture south = BuildSouthChartView(chart, MakeNameTables(), "Ram", "Place  : Pune");
    // 135.39 is 15.39 degrees into Leo, and 0.39 * 60 = 23.4 gives 23 minutes.
    EXPECT_EQ(south.Cell(5).heading.lines, Lines{"Asc 15 D23"});
    // 29.99999 degrees into Virgo gives 29 degrees and 59.9994 minutes, shown as 59 rather than
    // rounded up to 60.
    EXPECT_EQ(south.Cell(6).heading.lines, Lines{"II 29 D59"});
    EXPECT_EQ(south.Cell(7).heading.lines, (Lines{"III 5 D0", "IV 25 D0"}));
    // Libra's heading holds two cusp lines and is drawn at point size 8.
    EXPECT_EQ(south.Cell(7).heading.pointSize, 8);
    EXPECT_EQ(south.Cell(5).planets.lines, Lines{"Sat"});
    EXPECT_EQ(south.Cell(5).planets.colour, picture_colour::kRed);
    // The place text becomes a second title line, unchanged.
    EXPECT_EQ(south.title.lines, (Lines{"Ram 's Chart", "Place  : Pune"}));
}

TEST(AspectMarkers, LightOnlyMarsJupiterSaturnInTheirHouses) {
    const NameTables names = MakeNameTables();
    ChartPicture north = BuildNorthSummary(HandMadeChart(), names);
    std::vector<SignifyRow> rows(4);
    rows[0] = {.planet = "Mar", .drishti1 = 7, .drishti2 = 11};
    rows[1] = {.planet = "Jup", .drishti1 = 1, .drishti2 = 5};
    rows[2] = {.planet = "Sat", .drishti1 = 3, .drishti2 = 7};
    rows[3] = {.planet = "Sun", .drishti1 = 2};  // the 7th-house aspect of others is not marked
    LightAspectMarkers(north, rows, names);

    using M = std::array<bool, 3>;  // Mars, Jupiter, Saturn
    // Marker slots are Mars, Jupiter, Saturn. House 7 is lit by Mars's first aspect and Saturn's
    // second.
    EXPECT_EQ(north.Cell(7).markers, (M{true, false, true}));
    EXPECT_EQ(north.Cell(11).markers, (M{true, false, false}));
    // Jupiter's second aspect, to house 5, also lights a marker, but only house 1 is checked here.
    EXPECT_EQ(north.Cell(1).markers, (M{false, true, false}));
    EXPECT_EQ(north.Cell(3).markers, (M{false, false, true}));
    // House 2, named only by the Sun's row, gets no marker.
    EXPECT_EQ(north.Cell(2).markers, (M{}));

    LightAspectMarker(north, planet::Saturn, 13);  // out of range: ignored
    // Clearing resets all three markers in every cell, not only the ones lit above.
    ClearAspectMarkers(north);
    for (const auto& cell : north.cells) EXPECT_EQ(cell.markers, (M{}));
}

}  // namespace
}  // namespace orvik
