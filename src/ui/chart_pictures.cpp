/*
 * Paints the three chart pictures, the North Indian, the South Indian and the Western wheel, on a
 * fixed canvas of kCanvasWidth by kCanvasHeight units, scaled evenly to the widget and centred.
 * The base widget fills the background, lets the subclass draw its frame, then for each of the
 * twelve cells draws the lit markers and the laid-out texts, and ends with the subclass's extras.
 * Subclasses supply cell outlines, marker spots, text areas and the extras. Cell layouts are
 * computed on first use and cached in layouts_. setModel and clear empty that cache, so the next
 * paint lays every cell out again from the new model.
 */
#include "ui/chart_pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orvik {

namespace {

constexpr double kW = ChartPictureWidget::kCanvasWidth;
constexpr double kH = ChartPictureWidget::kCanvasHeight;
constexpr double kPi = 3.1415926535898;

const QColor kBackground(0xFE, 0xEB, 0xFB);  // the windows' common background
const QColor kFrameColour(0x60, 0x30, 0x30);

QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Maps fractions of the canvas to canvas units, e.g. (.5, .5) is the centre.
QPointF At(double fx, double fy) { return {fx * kW, fy * kH}; }
QRectF Box(double x0, double y0, double x1, double y1) { return QRectF(At(x0, y0), At(x1, y1)); }

// Scales the painter so that a block of `size` fits centred in `box`, never enlarging.
void FitInto(QPainter& painter, QSizeF size, const QRectF& box) {
    // The scale is at most 1. E.g. a 100 by 20 block in a 50 by 40 box gets scale 0.5, is drawn 50
    // by 10, and is shifted so its centre meets the box's. Translating before scaling keeps the
    // shift in unscaled units.
    double scale = 1.0;
    if (size.width() > box.width()) scale = std::min(scale, box.width() / size.width());
    if (size.height() > box.height()) scale = std::min(scale, box.height() / size.height());
    painter.translate(box.center().x() - size.width() * scale / 2.0,
                      box.center().y() - size.height() * scale / 2.0);
    painter.scale(scale, scale);
}

}  // namespace

ChartPictureWidget::CellLayout ChartPictureWidget::layOut(int n) const {
    const PictureCell& cell = model_.Cell(n);
    QRectF keepOut;
    // The keep-out is 25 by 7 around the marker spot: exactly three 7-unit squares with two 2-unit
    // gaps, as drawMarkers draws them. This keeps text off the markers.
    if (std::any_of(cell.markers.begin(), cell.markers.end(), [](bool lit) { return lit; }))
        keepOut = QRectF(markerSpot(n) - QPointF(12.5, 3.5), QSizeF(25.0, 7.0));
    // The wheel draws its sign numbers on the outer ring instead.
    return LayOutCell(cell, model_.hindi, style_ != PictureStyle::Western, textArea(n), keepOut);
}

const ChartPictureWidget::CellLayout& ChartPictureWidget::cellLayout(int n) const {
    static const CellLayout none;
    // Houses outside 1..12 get one shared empty layout, which drawCell skips.
    if (n < 1 || n > 12) return none;
    auto& slot = layouts_[static_cast<std::size_t>(n - 1)];
    // Laid out on the first request only; later paints reuse the slot until setModel or clear
    // empties it.
    if (!slot) slot = layOut(n);
    return *slot;
}

void ChartPictureWidget::drawCell(QPainter& painter, int n) const {
    const CellLayout& layout = cellLayout(n);
    if (layout.headingRows.empty() && layout.names.empty()) return;
    // The text blocks are rebuilt at each paint while the layout comes from the cache.
    // headingBroken makes the heading break where the layout broke it.
    const CellBlocks blocks =
        BlocksOf(model_.Cell(n), model_.hindi, style_ != PictureStyle::Western, layout.headingBroken);
    const auto draw = [&](const TextBlock& block, const QRectF& at) {
        painter.save();
        painter.translate(at.topLeft());
        painter.scale(layout.scale, layout.scale);
        // Each block is drawn from its row's top-left corner at the layout's scale.
        for (const auto& [run, offset] : block.parts) DrawTextRun(painter, run, offset, run.width, false);
        painter.restore();
    };
    // Each loop stops at the shorter of rows and blocks, so a count mismatch leaves texts undrawn
    // rather than reading past either list.
    for (std::size_t i = 0; i < layout.headingRows.size() && i < blocks.heading.size(); ++i)
        draw(blocks.heading[i], layout.headingRows[i]);
    for (std::size_t i = 0; i < layout.names.size() && i < blocks.entries.size(); ++i)
        draw(blocks.entries[i], layout.names[i]);
}

// ---------------------------------------------------------------------------

ChartPictureWidget::ChartPictureWidget(PictureStyle style, QWidget* parent) : QWidget(parent), style_(style) {
    // model_.style always equals the widget's style; setModel and clear set it again.
    model_.style = style;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // With height-for-width on, layouts can keep the canvas proportions through heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ChartPictureWidget::setModel(const ChartPicture& picture) {
    model_ = picture;
    model_.style = style_;
    layouts_ = {};
    update();
}

void ChartPictureWidget::clear() {
    // clear empties the picture but keeps the language flag and the style.
    const bool hindi = model_.hindi;
    model_ = ChartPicture{};
    model_.style = style_;
    model_.hindi = hindi;
    layouts_ = {};
    update();
}

// Default marker spot: centre of the outline's bounding box. NorthChart uses fixed points instead.
QPointF ChartPictureWidget::markerSpot(int n) const { return cellOutline(n).boundingRect().center(); }

QRectF ChartPictureWidget::canvasRect() const {
    // One scale for both axes, the smaller ratio. E.g. a widget twice the canvas width at the same
    // height gets scale 1, with equal margins left and right.
    const double scale = std::min(width() / kW, height() / kH);
    const QSizeF size(kW * scale, kH * scale);
    return QRectF(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size);
}

QSize ChartPictureWidget::sizeHint() const { return {static_cast<int>(kW), static_cast<int>(kH)}; }
QSize ChartPictureWidget::minimumSizeHint() const {
    return {static_cast<int>(kW / 2), static_cast<int>(kH / 2)};
}
int ChartPictureWidget::heightForWidth(int width) const {
    return static_cast<int>(std::lround(width * kH / kW));
}

void ChartPictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Also covers the margins outside the canvas.
    painter.fillRect(rect(), kBackground);
    const QRectF canvas = canvasRect();
    painter.translate(canvas.topLeft());
    painter.scale(canvas.width() / kW, canvas.height() / kH);
    drawFrame(painter);
    for (int n = 1; n <= 12; ++n) {
        // Markers come first in each cell, so its text is drawn over them.
        drawMarkers(painter, n);
        drawCell(painter, n);
    }
    drawExtras(painter);
}

// The base picture draws nothing beyond the cells.
void ChartPictureWidget::drawExtras(QPainter&) const {}

void ChartPictureWidget::drawMarkers(QPainter& painter, int n) const {
    // markers[i] is drawn in colours[i]: Mars, then Jupiter, then Saturn.
    static const std::array<QColor, 3> colours = {Rgb(picture_colour::kMarsMarker),
                                                  Rgb(picture_colour::kJupiterMarker),
                                                  Rgb(picture_colour::kSaturnMarker)};
    const auto& markers = model_.Cell(n).markers;
    if (std::none_of(markers.begin(), markers.end(), [](bool lit) { return lit; })) return;
    constexpr double side = 7.0;
    constexpr double gap = 2.0;
    const QPointF spot = markerSpot(n);
    // Fixed slots (Mars, Jupiter, Saturn) so a colour always sits in the same place.
    const double left = spot.x() - (3 * side + 2 * gap) / 2.0;
    painter.save();
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 0.6));
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (!markers[i]) continue;
        painter.setBrush(colours[i]);
        painter.drawRect(
            QRectF(left + static_cast<double>(i) * (side + gap), spot.y() - side / 2.0, side, side));
    }
    painter.restore();
}

void ChartPictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    // clicked is sent only when the left button is released inside the widget, so releasing
    // outside it sends nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void ChartPictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

// --- North Indian ----------------------------------------------------------

NorthChart::NorthChart(QWidget* parent) : ChartPictureWidget(PictureStyle::North, parent) {
    setObjectName("picNorth");
}

namespace {

// The corners, edge midpoints, centre and the four inner points of the frame.
struct NorthPoints {
    // a, bq, cq and dq lie halfway between the centre and the four corners, where the diagonals
    // cross the inner diamond.
    QPointF tl = At(0, 0), t = At(.5, 0), tr = At(1, 0), r = At(1, .5), br = At(1, 1), b = At(.5, 1),
            bl = At(0, 1), l = At(0, .5), c = At(.5, .5), a = At(.25, .25), bq = At(.75, .25),
            cq = At(.75, .75), dq = At(.25, .75);
};

}  // namespace

QPolygonF NorthChart::cellOutline(int house) const {
    const NorthPoints p;
    // House 1 is the top diamond, and numbering runs counter-clockwise on screen. Houses 1, 4, 7
    // and 10 are the four-sided diamonds; the others are the triangles between them.
    switch (house) {
        case 1:
            return QPolygonF({p.t, p.a, p.c, p.bq});
        case 2:
            return QPolygonF({p.tl, p.t, p.a});
        case 3:
            return QPolygonF({p.tl, p.a, p.l});
        case 4:
            return QPolygonF({p.l, p.a, p.c, p.dq});
        case 5:
            return QPolygonF({p.l, p.dq, p.bl});
        case 6:
            return QPolygonF({p.bl, p.dq, p.b});
        case 7:
            return QPolygonF({p.b, p.dq, p.c, p.cq});
        case 8:
            return QPolygonF({p.b, p.cq, p.br});
        case 9:
            return QPolygonF({p.br, p.cq, p.r});
        case 10:
            return QPolygonF({p.r, p.cq, p.c, p.bq});
        case 11:
            return QPolygonF({p.r, p.bq, p.tr});
        case 12:
            return QPolygonF({p.tr, p.bq, p.t});
        default:
            return {};
    }
}

QPointF NorthChart::markerSpot(int house) const {
    // Each spot is a fixed point near the house's outer edge.
    switch (house) {
        case 1:
            return At(.5, .065);
        case 4:
            return At(.065, .5);
        case 7:
            return At(.5, .935);
        case 10:
            return At(.935, .5);
        case 2:
            return At(.25, .175);
        case 12:
            return At(.75, .175);
        case 6:
            return At(.25, .825);
        case 8:
            return At(.75, .825);
        case 3:
            return At(.06, .355);
        case 11:
            return At(.94, .355);
        case 5:
            return At(.06, .645);
        case 9:
            return At(.94, .645);
        default:
            return {};
    }
}

void NorthChart::drawFrame(QPainter& painter) const {
    const NorthPoints p;
    painter.setPen(QPen(kFrameColour, 1.2));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the 1.2-unit pen so the outer line stays inside the canvas.
    painter.drawRect(QRectF(At(0, 0), At(1, 1)).adjusted(0.6, 0.6, -0.6, -0.6));
    // The two diagonals and the diamond through the edge midpoints divide the square into the
    // twelve houses.
    painter.drawLine(p.tl, p.br);
    painter.drawLine(p.tr, p.bl);
    painter.drawPolygon(QPolygonF({p.t, p.r, p.b, p.l}));
}

// --- South Indian ----------------------------------------------------------

SouthChart::SouthChart(QWidget* parent) : ChartPictureWidget(PictureStyle::South, parent) {
    setObjectName("picSouth");
}

QPoint SouthChart::GridPosition(int sign) {
    // (column, row): Pisces top-left, then clockwise along the border.
    static const std::array<QPoint, 13> positions = {
        QPoint(-1, -1), QPoint(1, 0), QPoint(2, 0), QPoint(3, 0), QPoint(3, 1), QPoint(3, 2), QPoint(3, 3),
        QPoint(2, 3),   QPoint(1, 3), QPoint(0, 3), QPoint(0, 2), QPoint(0, 1), QPoint(0, 0)};
    // Index 0 is a placeholder. A sign outside 1..12 gets (-1, -1), which cellOutline turns into
    // an empty polygon.
    return sign >= 1 && sign <= 12 ? positions[static_cast<std::size_t>(sign)] : QPoint(-1, -1);
}

QPolygonF SouthChart::cellOutline(int sign) const {
    const QPoint pos = GridPosition(sign);
    if (pos.x() < 0) return {};
    // Each sign's cell is a quarter of the canvas in each direction.
    return QPolygonF(QRectF(pos.x() * kW / 4, pos.y() * kH / 4, kW / 4, kH / 4));
}

void SouthChart::drawFrame(QPainter& painter) const {
    painter.setPen(QPen(kFrameColour, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(At(0, 0), At(1, 1)).adjusted(0.6, 0.6, -0.6, -0.6));
    for (int i = 1; i <= 3; ++i) {
        // Full lines along the border rows and columns; the centre stays open.
        const double x = i * kW / 4;
        const double y = i * kH / 4;
        // For i of 1 and 3 the lines cross the whole canvas and also bound the open middle. The
        // middle pair only crosses the border band.
        if (i == 2) {
            painter.drawLine(QPointF(x, 0), QPointF(x, kH / 4));
            painter.drawLine(QPointF(x, 3 * kH / 4), QPointF(x, kH));
            painter.drawLine(QPointF(0, y), QPointF(kW / 4, y));
            painter.drawLine(QPointF(3 * kW / 4, y), QPointF(kW, y));
        } else {
            painter.drawLine(QPointF(x, 0), QPointF(x, kH));
            painter.drawLine(QPointF(0, y), QPointF(kW, y));
        }
    }
}

void SouthChart::drawExtras(QPainter& painter) const {
    const TextRun title = MeasureText(model_.title, model_.hindi);
    // With an empty title nothing is drawn; otherwise it is fitted into the open middle, .26 to
    // .74 of the canvas.
    if (title.empty()) return;
    painter.save();
    FitInto(painter, QSizeF(title.width, title.height), Box(.26, .26, .74, .74));
    DrawTextRun(painter, title, QPointF(0, 0), title.width);
    painter.restore();
}

// --- Western wheel ---------------------------------------------------------

namespace {

constexpr double kWheelRadius = 140.0;
// The wheel sits 4 units from the right edge, centred vertically, leaving the canvas to its left
// for the Asc label.
const QPointF kWheelCentre(kW - 4.0 - kWheelRadius, kH / 2.0);
constexpr double kInnerRadius = 0.15 * kWheelRadius;
constexpr double kRimRadius = 0.85 * kWheelRadius;  // inside it the planets, outside the sign numbers

// Canvas point at `radius` and angle `degrees`, counted counter-clockwise from
// three o'clock (the canvas' y axis points down).
QPointF Polar(double radius, double degrees) {
    const double rad = degrees * kPi / 180.0;
    return {kWheelCentre.x() + radius * std::cos(rad), kWheelCentre.y() - radius * std::sin(rad)};
}

// House 1 begins at nine o'clock; each house takes 30 degrees counter-clockwise.
double HouseStart(int house) { return 180.0 + 30.0 * (house - 1); }

}  // namespace

WesternWheel::WesternWheel(QWidget* parent) : ChartPictureWidget(PictureStyle::Western, parent) {
    setObjectName("picWestern");
}

QPolygonF WesternWheel::cellOutline(int house) const {
    if (house < 1 || house > 12) return {};
    QPolygonF outline;
    const double start = HouseStart(house);
    // The sector's arcs are approximated by points every 5 degrees: seven along the outer circle,
    // then back along the inner circle, closing the shape.
    for (int step = 0; step <= 6; ++step) outline << Polar(kWheelRadius, start + step * 5.0);
    for (int step = 6; step >= 0; --step) outline << Polar(kInnerRadius, start + step * 5.0);
    return outline;
}

QPolygonF WesternWheel::textArea(int house) const {
    if (house < 1 || house > 12) return {};
    // A sliver of the sector beside each line stays clear.
    constexpr double clear = 1.0;
    const double start = HouseStart(house) + clear;
    const double sweep = 30.0 - 2 * clear;
    QPolygonF area;
    // Nine points per arc across 28 degrees, from the inner circle to the rim; e.g. house 1 spans
    // 181 to 209 degrees.
    for (int step = 0; step <= 8; ++step) area << Polar(kRimRadius, start + step * sweep / 8);
    for (int step = 8; step >= 0; --step) area << Polar(kInnerRadius, start + step * sweep / 8);
    return area;
}

QRectF WesternWheel::ascLabelBox() const {
    // The horizon point is the wheel's leftmost point, at the centre height. The box runs from x 2
    // to 2 units short of it, 16 units tall, starting 1 unit below the horizon.
    const QPointF horizon = Polar(kWheelRadius, 180.0);
    return QRectF(2.0, horizon.y() + 1.0, horizon.x() - 4.0, 16.0);
}

void WesternWheel::drawFrame(QPainter& painter) const {
    painter.setPen(QPen(kFrameColour, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(kWheelCentre, kWheelRadius, kWheelRadius);
    painter.drawEllipse(kWheelCentre, kInnerRadius, kInnerRadius);
    painter.setPen(QPen(kFrameColour, 0.6));
    painter.drawEllipse(kWheelCentre, kRimRadius, kRimRadius);
    for (int house = 1; house <= 12; ++house) {
        const double start = HouseStart(house);
        // The cusps of houses 1 and 7 form the horizon and are drawn heavier.
        painter.setPen(QPen(kFrameColour, house == 1 || house == 7 ? 1.6 : 1.0));
        painter.drawLine(Polar(kInnerRadius, start), Polar(kWheelRadius, start));
    }
}

void WesternWheel::drawExtras(QPainter& painter) const {
    // The sign numbers ride the outer ring of each sector.
    for (int house = 1; house <= 12; ++house) {
        const TextRun heading = MeasureText(model_.Cell(house).heading, model_.hindi);
        if (heading.empty()) continue;
        // Each heading is centred on the ring between the rim and the outer circle, at its
        // sector's middle angle, and fitted into 20 by 14 units.
        const QPointF centre = Polar((kRimRadius + kWheelRadius) / 2.0, HouseStart(house) + 15.0);
        painter.save();
        FitInto(painter, QSizeF(heading.width, heading.height),
                QRectF(centre - QPointF(10, 7), QSizeF(20, 14)));
        DrawTextRun(painter, heading, QPointF(0, 0), heading.width);
        painter.restore();
    }
    PictureText asc;
    // The bold "Asc" label is always drawn, with the Hindi flag off.
    asc.lines = {"Asc"};
    asc.bold = true;
    const TextRun label = MeasureText(asc, false);
    painter.save();
    FitInto(painter, QSizeF(label.width, label.height), ascLabelBox());
    DrawTextRun(painter, label, QPointF(0, 0), label.width);
    painter.restore();
}

}  // namespace orvik
