/*
 * Checks the geometry and drawing of the North, South and Western chart widgets. Small angle
 * helpers measure where each cell's centroid sits around the canvas centre and which way
 * consecutive cells turn. Built-in charts fill every cell or crowd one cell, and pass through the
 * picture builders and `setModel`. Widget grabs are then read pixel by pixel, with `PixelOf`
 * mapping canvas units to device pixels, to check marker colours and that ink stays inside its
 * cell. Some tests only save grabs beside the build folder for viewing.
 */
#include "ui/chart_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "zodiac/name_tables.h"

namespace orvik {
namespace {

constexpr double kW = ChartPictureWidget::kCanvasWidth;
constexpr double kH = ChartPictureWidget::kCanvasHeight;
constexpr double kPi = 3.1415926535898;

QPointF Centroid(const QPolygonF& polygon) {
    QPointF sum;
    for (const auto& p : polygon) sum += p;
    return sum / static_cast<double>(polygon.size());
}

// Angle of a canvas point about the canvas centre, counter-clockwise from
// three o'clock as the eye sees it, in 0..360.
double AngleOf(QPointF p, QPointF centre = QPointF(kW / 2, kH / 2)) {
    // The y difference is taken as centre minus point because canvas y grows downward, so a point
    // straight above the centre gives atan2(positive, 0) = 90.
    double degrees = std::atan2(centre.y() - p.y(), p.x() - centre.x()) * 180.0 / kPi;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// Turn from one angle to the next, in -180..180 (positive: counter-clockwise).
double Turn(double from, double to) {
    // Adding 540 keeps the fmod argument positive for inputs in 0..360, so the result lies in
    // -180..180. Example: from 350 to 10 gives (10 - 350 + 540) = 200, fmod 360 = 200, minus 180 =
    // 20, a short counter-clockwise turn.
    double d = std::fmod(to - from + 540.0, 360.0) - 180.0;
    return d;
}

bool BoxInside(const QRectF& box, const QPolygonF& outline) {
    // The box is shrunk by half a unit on each side so corners that lie exactly on an outline
    // line, where containsPoint may answer either way, are tested just inside.
    const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
    for (const QPointF& corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
        if (!outline.containsPoint(corner, Qt::OddEvenFill)) return false;
    return true;
}

// A chart with something in every cell: ascendant in Leo, Saturn retrograde
// in it, five planets in Scorpio, two cusps in Libra.
CurrentChart BusyChart() {
    CurrentChart chart;
    // House h gets sign (h + 3) % 12 + 1: house 1 gets 5, house 8 gets 12, house 9 wraps to 1.
    // Every sign appears once.
    for (int h = 1; h <= 12; ++h) chart.houseSign[h] = static_cast<std::int16_t>((5 + h - 2) % 12 + 1);
    // Index 0 is unused; planets run 1..12. A planet's sign is lon / 30 + 1, so 222 falls in sign
    // 8 and 359.99 in sign 12.
    const double lon[13] = {0, 222, 223, 215, 220.5, 10, 239.9, 125, 70, 250, 300, 330, 359.99};
    for (int p = 1; p <= 12; ++p) chart.lon[p] = lon[p];
    chart.retro[7] = chart.retro[4] = true;
    // Index 0 is unused. 185 and 205 are the two cusps in 180..210.
    const double cusp[13] = {0, 135.39, 160, 185, 205, 240, 280, 315.38, 340, 5, 25, 75, 110};
    for (int h = 1; h <= 12; ++h) chart.cusp[h] = cusp[h];
    return chart;
}

// Aries rising, one house per sign. Five planets in Taurus (house 2, a
// corner triangle of the North picture), Neptune and Venus retrograde, four
// in Gemini (house 3, a side triangle), the rest in Scorpio; with
// `sixInTaurus` Pluto joins Taurus. Two cusps fall in Taurus.
CurrentChart CrowdedChart(bool sixInTaurus) {
    CurrentChart chart;
    for (int h = 1; h <= 12; ++h) {
        chart.houseSign[h] = static_cast<std::int16_t>(h);
        // Each cusp sits 12.4 degrees into its house's sign, e.g. house 2 at 42.4.
        chart.cusp[h] = 30.0 * (h - 1) + 12.4;
    }
    // Moved back to 55.5, still within 30..60, so houses 2 and 3 both have their cusp in Taurus.
    chart.cusp[3] = 55.5;
    // Planets 1, 2, 4, 8 and 11 fall in 30..60, planets 3, 6, 7 and 10 in 60..90, the rest at
    // 220..230. The last entry, 33.0, adds a sixth planet to 30..60.
    const double lon[13] = {0, 40, 45, 65, 58, 220, 70, 75, 50, 230, 80, 52, sixInTaurus ? 33.0 : 225.0};
    for (int p = 1; p <= 12; ++p) chart.lon[p] = lon[p];
    chart.retro[planet::Neptune] = chart.retro[planet::Venus] = true;
    return chart;
}

// The chart window's house and planet rows of a chart, planets by whole sign.
void ViewRows(const CurrentChart& chart, const NameTables& names, std::vector<HouseRow>& houses,
              std::vector<PlanetRow>& planets) {
    houses.assign(12, HouseRow{});
    for (int h = 1; h <= 12; ++h) {
        houses[h - 1].hnumber = h;
        houses[h - 1].hsign = names.signNames[chart.houseSign[h]];
        // Whole degrees within the sign, e.g. a cusp of 135.39 gives 135 % 30 = 15. The minutes
        // are a fixed 23.
        houses[h - 1].hdeg = static_cast<int>(chart.cusp[h]) % 30;
        houses[h - 1].hmin = 23;
    }
    planets.clear();
    for (int p = 1; p <= 12; ++p) {
        PlanetRow row;
        row.pname = names.planetNames[p];
        row.retro = chart.retro[p];
        // The glyph is that of the planet's sign, not its house.
        row.psymbol = names.signGlyphs[static_cast<int>(chart.lon[p] / 30) + 1];
        // Finds the house whose sign matches the planet's; the last match would win. It leaves
        // `phouse` at its default if no house has that sign, which the built-in charts never
        // cause.
        for (int h = 1; h <= 12; ++h)
            if (chart.houseSign[h] == static_cast<int>(chart.lon[p] / 30) + 1) row.phouse = h;
        planets.push_back(row);
    }
}

ChartPicture NorthView(const CurrentChart& chart, const NameTables& names) {
    std::vector<HouseRow> houses;
    std::vector<PlanetRow> planets;
    ViewRows(chart, names, houses, planets);
    return BuildNorthChartView(houses, planets, names.IsHindi());
}

// Lights three markers in house 7 (Mars, Jupiter, Saturn) and one in house 3 (Saturn). The colour
// test reads these slots.
ChartPicture NorthWithMarkers(const NameTables& names) {
    ChartPicture north = BuildNorthSummary(BusyChart(), names);
    LightAspectMarker(north, planet::Mars, 7);
    LightAspectMarker(north, planet::Jupiter, 7);
    LightAspectMarker(north, planet::Saturn, 7);
    LightAspectMarker(north, planet::Saturn, 3);
    return north;
}

TEST(ChartPictures, NorthHousesRunCounterClockwiseFromTheTopCentreDiamond) {
    NorthChart north;
    const QPointF first = Centroid(north.cellOutline(1));
    EXPECT_NEAR(first.x(), kW / 2, 0.5);
    EXPECT_LT(first.y(), kH / 2);
    // Cell outlines are polygons, so the vertex count tells a diamond (4) from a triangle (3).
    EXPECT_EQ(north.cellOutline(1).size(), 4);  // a diamond
    EXPECT_EQ(north.cellOutline(4).size(), 4);
    EXPECT_EQ(north.cellOutline(2).size(), 3);  // a triangle
    EXPECT_NEAR(AngleOf(Centroid(north.cellOutline(4))), 180.0, 0.5);
    EXPECT_NEAR(AngleOf(Centroid(north.cellOutline(7))), 270.0, 0.5);
    EXPECT_NEAR(AngleOf(Centroid(north.cellOutline(10))), 0.0, 0.5);
    // Each step from house h to the next, with 12 wrapping to 1, must turn counter-clockwise by
    // less than 60 degrees.
    for (int h = 1; h <= 12; ++h) {
        SCOPED_TRACE(h);
        const double turn =
            Turn(AngleOf(Centroid(north.cellOutline(h))), AngleOf(Centroid(north.cellOutline(h % 12 + 1))));
        EXPECT_GT(turn, 0.0);
        EXPECT_LT(turn, 60.0);
    }
}

TEST(ChartPictures, SouthSignsRunClockwiseFromPiscesTopLeft) {
    EXPECT_EQ(SouthChart::GridPosition(12), QPoint(0, 0));
    EXPECT_EQ(SouthChart::GridPosition(1), QPoint(1, 0));
    SouthChart south;
    for (int s = 1; s <= 12; ++s) {
        SCOPED_TRACE(s);
        const QPoint here = SouthChart::GridPosition(s);
        const QPoint next = SouthChart::GridPosition(s % 12 + 1);
        // Consecutive signs, including 12 back to 1, sit in grid cells one step apart, across or
        // down.
        EXPECT_EQ(std::abs(here.x() - next.x()) + std::abs(here.y() - next.y()), 1);  // neighbours
        EXPECT_LT(
            Turn(AngleOf(Centroid(south.cellOutline(s))), AngleOf(Centroid(south.cellOutline(s % 12 + 1)))),
            0.0);  // clockwise
    }
}

TEST(ChartPictures, WesternHouseOneBelowNineOClockCounterClockwiseWithAsc) {
    WesternWheel wheel;
    // The wheel's centre: the middle of the outline of opposite houses.
    const QPointF hub = (Centroid(wheel.cellOutline(1)) + Centroid(wheel.cellOutline(7))) / 2.0;
    const double first = AngleOf(Centroid(wheel.cellOutline(1)), hub);
    // Angles run counter-clockwise from three o'clock, so 180..210 is just below nine o'clock.
    EXPECT_GT(first, 180.0);
    EXPECT_LT(first, 210.0);
    for (int h = 1; h <= 12; ++h) {
        SCOPED_TRACE(h);
        const double turn = Turn(AngleOf(Centroid(wheel.cellOutline(h)), hub),
                                 AngleOf(Centroid(wheel.cellOutline(h % 12 + 1)), hub));
        EXPECT_NEAR(turn, 30.0, 0.5);
    }
    const QRectF asc = wheel.ascLabelBox();
    const QRectF house1 = wheel.cellOutline(1).boundingRect();
    // The Asc label lies left of house 1's bounding box, with a tolerance of one unit.
    EXPECT_LE(asc.right(), house1.left() + 1.0);
    EXPECT_NEAR(asc.top(), hub.y(), 2.0);
}

TEST(ChartPictures, TextAreasAndMarkersLieInsideTheirCells) {
    const std::unique_ptr<ChartPictureWidget> widgets[] = {
        std::make_unique<NorthChart>(), std::make_unique<SouthChart>(), std::make_unique<WesternWheel>()};
    for (const auto& widget : widgets) {
        for (int n = 1; n <= 12; ++n) {
            SCOPED_TRACE(widget->objectName().toStdString() + " cell " + std::to_string(n));
            const QPolygonF outline = widget->cellOutline(n);
            // Points on the outline itself may count either way.
            for (const QPointF& p : widget->textArea(n))
                EXPECT_TRUE(outline.containsPoint(p + (Centroid(outline) - p) * 0.01, Qt::OddEvenFill));
        }
    }
    NorthChart north;
    for (int h = 1; h <= 12; ++h) {
        SCOPED_TRACE(h);
        const QPointF spot = north.markerSpot(h);
        // Three 7-unit squares in a row fit in the cell, clear of its lines.
        EXPECT_TRUE(BoxInside(QRectF(spot.x() - 14, spot.y() - 5, 28, 10), north.cellOutline(h)));
    }
}

// Maps a canvas point to a pixel of a grab of the widget.
QPoint PixelOf(const ChartPictureWidget& widget, QPointF canvasPoint, qreal dpr) {
    // The canvas is kW by kH units drawn into canvasRect in widget coordinates. Scaling by
    // canvasRect's size over kW and kH and adding its top-left gives widget coordinates.
    // Multiplying by the device pixel ratio then gives the grab's pixel.
    const QRectF canvas = widget.canvasRect();
    const QPointF p = canvas.topLeft() +
                      QPointF(canvasPoint.x() * canvas.width() / kW, canvasPoint.y() * canvas.height() / kH);
    return (p * dpr).toPoint();
}

TEST(ChartPictures, HoldsItsModelAndDrawsMarkersInTheirColours) {
    const NameTables names = MakeNameTables();
    NorthChart north;
    north.resize(480, 444);
    north.setModel(NorthWithMarkers(names));
    // With BusyChart, house 1 has sign 5 and planet 7 (retrograde, longitude 125) is its only
    // planet, giving the single line "Sat R ".
    EXPECT_EQ(north.model().Cell(1).planets.lines, std::vector<std::string>{"Sat R "});
    EXPECT_EQ(north.model().style, PictureStyle::North);

    const QPixmap pixmap = north.grab();
    ASSERT_FALSE(pixmap.isNull());
    const QImage image = pixmap.toImage();
    const QPointF spot = north.markerSpot(7);
    const qreal dpr = pixmap.devicePixelRatio();
    // Slots left to right: Mars, Jupiter, Saturn.
    EXPECT_EQ(image.pixelColor(PixelOf(north, spot - QPointF(9, 0), dpr)).rgb() & 0xFFFFFF,
              picture_colour::kMarsMarker);
    EXPECT_EQ(image.pixelColor(PixelOf(north, spot, dpr)).rgb() & 0xFFFFFF, picture_colour::kJupiterMarker);
    EXPECT_EQ(image.pixelColor(PixelOf(north, spot + QPointF(9, 0), dpr)).rgb() & 0xFFFFFF,
              picture_colour::kSaturnMarker);
    // House 3 has only Saturn's: the Mars slot stays background.
    EXPECT_NE(image.pixelColor(PixelOf(north, north.markerSpot(3) - QPointF(9, 0), dpr)).rgb() & 0xFFFFFF,
              picture_colour::kMarsMarker);

    // Some planet text is drawn in blue where house 4's names are laid out.
    ASSERT_EQ(north.cellLayout(4).names.size(), 5u);
    QRectF drawn;
    // Unites all five name boxes of house 4 into one rectangle to scan for blue pixels.
    for (const QRectF& name : north.cellLayout(4).names) drawn |= name;
    const QRect box =
        QRectF(PixelOf(north, drawn.topLeft(), dpr), PixelOf(north, drawn.bottomRight(), dpr)).toRect();
    int bluish = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 120 && c.green() < 120) ++bluish;
        }
    // More than 20 strongly blue pixels shows that text was drawn there; an exact count would
    // depend on font rendering.
    EXPECT_GT(bluish, 20);

    // After clear the model holds no planet lines and no lit markers.
    north.clear();
    EXPECT_TRUE(north.model().Cell(1).planets.Empty());
    EXPECT_EQ(north.model().Cell(7).markers, (std::array<bool, 3>{}));
}

TEST(ChartPictures, ClickSignals) {
    SouthChart south;
    south.resize(320, 296);
    QSignalSpy clicked(&south, &ChartPictureWidget::clicked);
    QSignalSpy doubleClicked(&south, &ChartPictureWidget::doubleClicked);
    // Both clicks land at the same widget point; each signal is counted once.
    QTest::mouseClick(&south, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseDClick(&south, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(doubleClicked.count(), 1);
}

// Grabs of the three pictures in both languages, kept in the build folder for
// a look at the drawing.
TEST(ChartPictures, GrabsOfEveryPictureInBothLanguages) {
    for (const char* language : {kEnglish, kHindi}) {
        const NameTables names = MakeNameTables(language);
        const CurrentChart chart = BusyChart();
        NorthChart north;
        north.setModel(NorthWithMarkers(names));
        SouthChart south;
        south.setModel(BuildSouthSummary(chart, names, "Ram"));
        WesternWheel wheel;
        wheel.setModel(BuildWesternSummary(chart, names));
        NorthChart northView;
        northView.setModel(NorthView(chart, names));
        SouthChart southView;
        southView.setModel(BuildSouthChartView(chart, names, "Ram", "Place  : Pune"));

        const std::pair<ChartPictureWidget*, const char*> shots[] = {{&north, "north"},
                                                                     {&south, "south"},
                                                                     {&wheel, "western"},
                                                                     {&northView, "north-view"},
                                                                     {&southView, "south-view"}};
        for (const auto& [widget, stem] : shots) {
            SCOPED_TRACE(stem);
            widget->resize(480, 444);
            const QPixmap pixmap = widget->grab();
            ASSERT_FALSE(pixmap.isNull());
            // A grab is sized in device pixels, i.e. the widget size times the device pixel ratio.
            EXPECT_EQ(pixmap.size(), QSize(480, 444) * pixmap.devicePixelRatio());
            const QString path =
                QString(ORVIK_BIN_DIR "/../picture-%1-%2.png").arg(QString::fromLatin1(stem), language);
            EXPECT_TRUE(pixmap.save(path));
        }
    }
}

// The widget of a picture's style.
std::unique_ptr<ChartPictureWidget> WidgetFor(PictureStyle style) {
    // Western, and any value the switch does not list, falls through to a WesternWheel.
    switch (style) {
        case PictureStyle::North:
            return std::make_unique<NorthChart>();
        case PictureStyle::South:
            return std::make_unique<SouthChart>();
        case PictureStyle::Western:
            break;
    }
    return std::make_unique<WesternWheel>();
}

// One crowded-cell check: a trace label, the language, whether CrowdedChart puts six planets in
// Taurus, the picture builder, the cell number to inspect, and how many name boxes it must lay
// out.
struct CrowdedCase {
    const char* what;
    const char* language;
    bool sixInTaurus;
    ChartPicture (*build)(const CurrentChart&, const NameTables&);
    int cell;
    std::size_t names;
};

// Lights Saturn's marker in the crowded corner cell (house 2) and Mars's in the side cell (house
// 3), so names must also stay off the markers.
ChartPicture NorthSummaryMarked(const CurrentChart& chart, const NameTables& names) {
    ChartPicture north = BuildNorthSummary(chart, names);
    LightAspectMarker(north, planet::Saturn, 2);
    LightAspectMarker(north, planet::Mars, 3);
    return north;
}
ChartPicture SouthSummary(const CurrentChart& chart, const NameTables& names) {
    return BuildSouthSummary(chart, names, "Ram");
}
ChartPicture SouthView(const CurrentChart& chart, const NameTables& names) {
    return BuildSouthChartView(chart, names, "Ram", "Place  : Pune");
}

// The name counts follow CrowdedChart: five or six planets in house 2 and four in house 3.
const CrowdedCase kCrowded[] = {
    {"north view, corner", kHindi, false, NorthView, 2, 5},
    {"north view, corner", kEnglish, false, NorthView, 2, 5},
    {"north view, side", kHindi, false, NorthView, 3, 4},
    {"north view, six in a corner", kHindi, true, NorthView, 2, 6},
    {"north, corner with markers", kHindi, false, NorthSummaryMarked, 2, 5},
    {"north, side with markers", kHindi, false, NorthSummaryMarked, 3, 4},
    {"south, six in a sign", kHindi, true, SouthSummary, 2, 6},
    {"south view, six and two cusps", kHindi, true, SouthView, 2, 6},
    {"south view, six and two cusps", kEnglish, true, SouthView, 2, 6},
    {"western, five in a house", kHindi, false, BuildWesternSummary, 2, 5},
    {"western, six in a house", kEnglish, true, BuildWesternSummary, 2, 6},
};

// A crowded cell keeps its names at a readable size, inside the cell, apart
// from one another and off the aspect markers.
TEST(ChartPictures, CrowdedCellsKeepNamesReadableAndInside) {
    for (const CrowdedCase& test : kCrowded) {
        SCOPED_TRACE(std::string(test.what) + " " + test.language);
        const NameTables names = MakeNameTables(test.language);
        const ChartPicture picture = test.build(CrowdedChart(test.sixInTaurus), names);
        const auto widget = WidgetFor(picture.style);
        widget->setModel(picture);
        const auto& layout = widget->cellLayout(test.cell);
        ASSERT_EQ(layout.names.size(), test.names);
        // The name size may not drop below the floor, allowing 0.01 for rounding.
        EXPECT_GE(layout.namePixels, ChartPictureWidget::kNameFloor - 0.01);

        std::vector<QRectF> boxes = layout.names;
        boxes.insert(boxes.end(), layout.headingRows.begin(), layout.headingRows.end());
        const PictureCell& cell = picture.Cell(test.cell);
        if (std::any_of(cell.markers.begin(), cell.markers.end(), [](bool lit) { return lit; })) {
            const QPointF spot = widget->markerSpot(test.cell);
            // A 25 by 7 box around the marker spot is added. It is checked only for overlap, not
            // for lying inside the text area.
            boxes.push_back(QRectF(spot.x() - 12.5, spot.y() - 3.5, 25, 7));
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            SCOPED_TRACE(i);
            // Only name and heading boxes must lie inside the text area. Every pair of boxes,
            // marker box included, must not intersect.
            if (i < layout.names.size() + layout.headingRows.size()) {
                EXPECT_TRUE(BoxInside(boxes[i], widget->textArea(test.cell)));
            }
            for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j]));
        }
    }
}

// What a crowded cell draws stays inside it: no name spills over the lines.
TEST(ChartPictures, CrowdedCellInkStaysInItsCell) {
    for (const CrowdedCase& test : kCrowded) {
        SCOPED_TRACE(std::string(test.what) + " " + test.language);
        const NameTables names = MakeNameTables(test.language);
        const ChartPicture full = test.build(CrowdedChart(test.sixInTaurus), names);
        // Only the crowded cell keeps its texts.
        ChartPicture picture;
        picture.style = full.style;
        picture.hindi = full.hindi;
        picture.Cell(test.cell) = full.Cell(test.cell);
        if (full.style == PictureStyle::Western) picture.Cell(test.cell).heading = {};
        const auto widget = WidgetFor(picture.style);
        widget->setModel(picture);
        widget->resize(480, 444);
        const QImage image = widget->grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        QPolygonF outline;
        // The outline is converted to device pixels so it can be compared with the grab's pixel
        // grid.
        for (const QPointF& p : widget->cellOutline(test.cell)) outline << QPointF(PixelOf(*widget, p, dpr));
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Names are blue or red, glyphs red or magenta; the frame is a dull brown.
                const bool ink = (c.blue() > c.red() + 80 && c.blue() > c.green() + 80) ||
                                 (c.red() > c.green() + 100 && c.red() > 150);
                if (!ink) continue;
                (outline.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill) ? inside : outside)++;
            }
        // Requiring over 200 ink pixels inside keeps the test from passing when nothing was drawn.
        EXPECT_GT(inside, 200);
        EXPECT_EQ(outside, 0);
    }
}

// Grabs of crowded pictures at the main window's size and at the chart
// window's, kept in the build folder for a look at the drawing.
TEST(ChartPictures, GrabsOfCrowdedPictures) {
    for (const char* language : {kEnglish, kHindi}) {
        const NameTables names = MakeNameTables(language);
        for (const auto& [build, stem] : std::initializer_list<
                 std::pair<ChartPicture (*)(const CurrentChart&, const NameTables&), const char*>>{
                 {NorthSummaryMarked, "north"},
                 {NorthView, "north-view"},
                 {SouthSummary, "south"},
                 {SouthView, "south-view"},
                 {BuildWesternSummary, "western"}}) {
            for (bool six : {false, true}) {
                const ChartPicture picture = build(CrowdedChart(six), names);
                const auto widget = WidgetFor(picture.style);
                widget->setModel(picture);
                // Each picture is grabbed at two widget sizes; the file name carries the picture,
                // language, planet count and width.
                for (const QSize size : {QSize(480, 444), QSize(640, 592)}) {
                    widget->resize(size);
                    const QPixmap pixmap = widget->grab();
                    ASSERT_FALSE(pixmap.isNull());
                    EXPECT_TRUE(
                        pixmap.save(QString(ORVIK_BIN_DIR "/../crowded-%1-%2-%3-%4.png")
                                        .arg(QString::fromLatin1(stem), language, six ? "six" : "five")
                                        .arg(size.width())));
                }
            }
        }
    }
}

}  // namespace
}  // namespace orvik
