#include "ui/chart_pictures.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "ui/display.h"
#include "ui/glyphs.h"

namespace orvik {

namespace {

constexpr double kW = ChartPictureWidget::kCanvasWidth;
constexpr double kH = ChartPictureWidget::kCanvasHeight;
constexpr double kPi = 3.1415926535898;

const QColor kBackground(0xFE, 0xEB, 0xFB);  // the windows' common background
const QColor kFrameColour(0x60, 0x30, 0x30);

QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QPointF At(double fx, double fy) { return {fx * kW, fy * kH}; }
QRectF Box(double x0, double y0, double x1, double y1) { return QRectF(At(x0, y0), At(x1, y1)); }

// Stored text to what is shown: names through the language's conversion,
// sign glyph codes as zodiac symbols, the rest as it stands.
QString ShownLine(const PictureText& text, const std::string& line, bool hindi) {
    switch (text.font) {
        case PictureFont::Glyph:
            return GlyphText(line);
        case PictureFont::Label: {
            if (!text.nameThenPlain) return DisplayText(line, hindi);
            const auto space = std::min(line.find(' '), line.size());
            const std::string tail = line.substr(space);
            return DisplayText(line.substr(0, space), hindi) +
                   QString::fromLatin1(tail.data(), static_cast<qsizetype>(tail.size()));
        }
        case PictureFont::Design:
            break;
    }
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

// Point sizes are those of a 96 dpi screen: the canvas is laid out in its pixels.
QFont FontOf(const PictureText& text, bool hindi) {
    QFont font;
    double points = 8.0;
    switch (text.font) {
        case PictureFont::Design:
            font.setFamilies({"DejaVu Sans", "Verdana", "Tahoma"});
            break;
        case PictureFont::Label:
            font =
                DisplayFont(FontTarget::Label, hindi ? DisplayLanguage::Hindi() : DisplayLanguage::English());
            points = font.pointSizeF() > 0 ? font.pointSizeF() : points;
            break;
        case PictureFont::Glyph:
            points = 11.0;
            font = GlyphFont(11);
            break;
    }
    if (text.pointSize > 0) points = text.pointSize;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(text.bold);
    return font;
}

// A piece of text measured for drawing.
struct Run {
    QFont font;
    QStringList lines;
    QColor colour;
    double width = 0.0;
    double height = 0.0;
    double lineHeight = 0.0;
    double ascent = 0.0;

    bool empty() const { return lines.isEmpty(); }
};

void MeasureLines(Run& run) {
    run.width = run.height = 0.0;
    if (run.lines.isEmpty()) return;
    QFontMetricsF metrics(run.font);
    run.lineHeight = metrics.height();
    run.ascent = metrics.ascent();
    for (const auto& line : run.lines) run.width = std::max(run.width, metrics.horizontalAdvance(line));
    run.height = run.lineHeight * run.lines.size();
}

Run Measure(const PictureText& text, bool hindi) {
    Run run;
    run.font = FontOf(text, hindi);
    run.colour = Rgb(text.colour);
    for (const auto& line : text.lines) run.lines << ShownLine(text, line, hindi);
    MeasureLines(run);
    return run;
}

// The run with every line broken after its first word ("Sagittarius", "0°23").
Run BrokenAtFirstSpace(const Run& run) {
    Run broken = run;
    broken.lines.clear();
    for (const auto& line : run.lines) {
        const auto space = line.indexOf(QLatin1Char(' '));
        if (space < 0) {
            broken.lines << line;
        } else {
            broken.lines << line.left(space) << line.mid(space + 1);
        }
    }
    MeasureLines(broken);
    return broken;
}

constexpr double kGap = 3.0;  // between a column of names and its glyphs, or labels and glyph

// Draws a run with its lines centred in `width` (or left-aligned), top-left at `origin`.
void DrawRun(QPainter& painter, const Run& run, QPointF origin, double width, bool centred = true) {
    if (run.empty()) return;
    painter.setFont(run.font);
    painter.setPen(run.colour);
    QFontMetricsF metrics(run.font);
    for (int i = 0; i < run.lines.size(); ++i) {
        const double lineWidth = metrics.horizontalAdvance(run.lines[i]);
        const double x = origin.x() + (centred ? (width - lineWidth) / 2.0 : 0.0);
        painter.drawText(QPointF(x, origin.y() + run.ascent + i * run.lineHeight), run.lines[i]);
    }
}

// The scale (at most 1) at which `size` fits in `room`.
double Shrink(QSizeF size, QSizeF room) {
    double scale = 1.0;
    if (size.width() > room.width()) scale = std::min(scale, room.width() / size.width());
    if (size.height() > room.height()) scale = std::min(scale, room.height() / size.height());
    return std::max(scale, 0.0);
}

// Scales the painter so that a block of `size` fits centred in `box`, never enlarging.
void FitInto(QPainter& painter, QSizeF size, const QRectF& box) {
    const double scale = Shrink(size, box.size());
    painter.translate(box.center().x() - size.width() * scale / 2.0,
                      box.center().y() - size.height() * scale / 2.0);
    painter.scale(scale, scale);
}

}  // namespace

// ---------------------------------------------------------------------------

ChartPictureWidget::ChartPictureWidget(PictureStyle style, QWidget* parent) : QWidget(parent), style_(style) {
    model_.style = style;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ChartPictureWidget::setModel(const ChartPicture& picture) {
    model_ = picture;
    model_.style = style_;
    update();
}

void ChartPictureWidget::clear() {
    const bool hindi = model_.hindi;
    model_ = ChartPicture{};
    model_.style = style_;
    model_.hindi = hindi;
    update();
}

QRectF ChartPictureWidget::contentBox(int n, QSizeF) const { return textBox(n); }

QPointF ChartPictureWidget::markerSpot(int n) const { return textBox(n).topLeft() + QPointF(6.0, 6.0); }

QRectF ChartPictureWidget::canvasRect() const {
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
    painter.fillRect(rect(), kBackground);
    const QRectF canvas = canvasRect();
    painter.translate(canvas.topLeft());
    painter.scale(canvas.width() / kW, canvas.height() / kH);
    drawFrame(painter);
    for (int n = 1; n <= 12; ++n) {
        drawMarkers(painter, n);
        drawCell(painter, n);
    }
    drawExtras(painter);
}

void ChartPictureWidget::drawExtras(QPainter&) const {}

void ChartPictureWidget::drawCell(QPainter& painter, int n) const {
    const PictureCell& cell = model_.Cell(n);
    const bool hindi = model_.hindi;
    // The wheel draws its sign numbers on the outer ring instead.
    Run heading = style_ == PictureStyle::Western ? Run{} : Measure(cell.heading, hindi);
    const Run glyph = Measure(cell.glyph, hindi);
    const Run planets = Measure(cell.planets, hindi);
    const Run symbols = Measure(cell.symbols, hindi);

    // A band on top: the heading, with the glyph at its right (South). Under
    // it the list of planets, with their glyph column at their right (chart
    // window North). Each part shrinks on its own to fit the cell's box, the
    // band to at most half its height, so a crowded cell keeps a legible
    // heading.
    const bool glyphBeside = !glyph.empty();
    const QRectF plainBox = textBox(n);
    if (!glyphBeside && heading.width > plainBox.width()) {
        // A long heading in a narrow cell reads better on two lines.
        const Run broken = BrokenAtFirstSpace(heading);
        const QSizeF room(plainBox.width(), plainBox.height() / 2.0);
        const double whole = Shrink({heading.width, heading.height}, room);
        if (whole < 0.8 && Shrink({broken.width, broken.height}, room) > whole) heading = broken;
    }
    const QSizeF band(heading.width + (glyphBeside ? glyph.width + (heading.empty() ? 0.0 : 2 * kGap) : 0.0),
                      std::max(heading.height, glyph.height));
    const QSizeF list(planets.width + (symbols.empty() ? 0.0 : kGap + symbols.width),
                      std::max(planets.height, symbols.height));
    const QRectF box =
        contentBox(n, QSizeF(std::max(band.width(), list.width()), band.height() + list.height()));
    const double bandLimit = list.isEmpty() ? box.height() : box.height() / 2.0;
    const double bandScale = band.isEmpty() ? 0.0 : Shrink(band, QSizeF(box.width(), bandLimit));
    const double bandHeight = band.height() * bandScale;
    const double listScale =
        list.isEmpty() ? 0.0 : Shrink(list, QSizeF(box.width(), box.height() - bandHeight));
    const double top = box.center().y() - (bandHeight + list.height() * listScale) / 2.0;

    if (!band.isEmpty()) {
        painter.save();
        painter.translate(box.center().x() - band.width() * bandScale / 2.0, top);
        painter.scale(bandScale, bandScale);
        if (glyphBeside) {
            DrawRun(painter, heading, QPointF(0.0, (band.height() - heading.height) / 2.0), heading.width,
                    false);
            DrawRun(painter, glyph, QPointF(band.width() - glyph.width, 0.0), glyph.width);
        } else {
            DrawRun(painter, heading, QPointF(0.0, 0.0), band.width());
        }
        painter.restore();
    }
    if (!list.isEmpty()) {
        painter.save();
        painter.translate(box.center().x() - list.width() * listScale / 2.0, top + bandHeight);
        painter.scale(listScale, listScale);
        DrawRun(painter, planets, QPointF(0.0, 0.0), planets.width, symbols.empty());
        if (!symbols.empty()) {
            // One glyph per planet line, on the same line pitch.
            Run aligned = symbols;
            const double shift = std::max(0.0, (planets.lineHeight - symbols.lineHeight) / 2.0);
            aligned.lineHeight = planets.empty() ? symbols.lineHeight : planets.lineHeight;
            DrawRun(painter, aligned, QPointF(planets.width + kGap, shift), symbols.width);
        }
        painter.restore();
    }
}

void ChartPictureWidget::drawMarkers(QPainter& painter, int n) const {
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
    QPointF tl = At(0, 0), t = At(.5, 0), tr = At(1, 0), r = At(1, .5), br = At(1, 1), b = At(.5, 1),
            bl = At(0, 1), l = At(0, .5), c = At(.5, .5), a = At(.25, .25), bq = At(.75, .25),
            cq = At(.75, .75), dq = At(.25, .75);
};

}  // namespace

QPolygonF NorthChart::cellOutline(int house) const {
    const NorthPoints p;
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

QRectF NorthChart::textBox(int house) const {
    switch (house) {
        // The four diamonds: the square inscribed about their centre.
        case 1:
            return Box(.375, .125, .625, .375);
        case 4:
            return Box(.125, .375, .375, .625);
        case 7:
            return Box(.375, .625, .625, .875);
        case 10:
            return Box(.625, .375, .875, .625);
        // Triangles on the top and bottom edges: wide and low.
        case 2:
            return Box(.13, .012, .37, .125);
        case 12:
            return Box(.63, .012, .87, .125);
        case 6:
            return Box(.13, .875, .37, .988);
        case 8:
            return Box(.63, .875, .87, .988);
        // Triangles on the side edges: narrow and tall.
        case 3:
            return Box(.012, .155, .155, .335);
        case 5:
            return Box(.012, .665, .155, .845);
        case 11:
            return Box(.845, .155, .988, .335);
        case 9:
            return Box(.845, .665, .988, .845);
        default:
            return {};
    }
}

QPointF NorthChart::markerSpot(int house) const {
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
    painter.drawRect(QRectF(At(0, 0), At(1, 1)).adjusted(0.6, 0.6, -0.6, -0.6));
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
    return sign >= 1 && sign <= 12 ? positions[static_cast<std::size_t>(sign)] : QPoint(-1, -1);
}

QPolygonF SouthChart::cellOutline(int sign) const {
    const QPoint pos = GridPosition(sign);
    if (pos.x() < 0) return {};
    return QPolygonF(QRectF(pos.x() * kW / 4, pos.y() * kH / 4, kW / 4, kH / 4));
}

QRectF SouthChart::textBox(int sign) const {
    const QPolygonF outline = cellOutline(sign);
    if (outline.isEmpty()) return {};
    return outline.boundingRect().adjusted(3, 3, -3, -3);
}

void SouthChart::drawFrame(QPainter& painter) const {
    painter.setPen(QPen(kFrameColour, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(At(0, 0), At(1, 1)).adjusted(0.6, 0.6, -0.6, -0.6));
    for (int i = 1; i <= 3; ++i) {
        // Full lines along the border rows and columns; the centre stays open.
        const double x = i * kW / 4;
        const double y = i * kH / 4;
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
    const Run title = Measure(model_.title, model_.hindi);
    if (title.empty()) return;
    painter.save();
    FitInto(painter, QSizeF(title.width, title.height), Box(.26, .26, .74, .74));
    DrawRun(painter, title, QPointF(0, 0), title.width);
    painter.restore();
}

// --- Western wheel ---------------------------------------------------------

namespace {

constexpr double kWheelRadius = 140.0;
const QPointF kWheelCentre(kW - 4.0 - kWheelRadius, kH / 2.0);
constexpr double kInnerRadius = 0.2 * kWheelRadius;
constexpr double kRimRadius = 0.78 * kWheelRadius;  // inside it the planets, outside the sign numbers

// Canvas point at `radius` and angle `degrees`, counted counter-clockwise from
// three o'clock (the canvas' y axis points down).
QPointF Polar(double radius, double degrees) {
    const double rad = degrees * kPi / 180.0;
    return {kWheelCentre.x() + radius * std::cos(rad), kWheelCentre.y() - radius * std::sin(rad)};
}

// House 1 begins at nine o'clock; each house takes 30 degrees counter-clockwise.
double HouseStart(int house) { return 180.0 + 30.0 * (house - 1); }

// Whether a canvas point lies in the planets' part of a house's sector, with
// a little room to the lines.
bool InSector(QPointF p, int house) {
    const double dx = p.x() - kWheelCentre.x();
    const double dy = kWheelCentre.y() - p.y();
    const double radius = std::hypot(dx, dy);
    if (radius < kInnerRadius + 2.0 || radius > kRimRadius - 2.0) return false;
    double angle = std::atan2(dy, dx) * 180.0 / kPi - HouseStart(house);
    angle = std::fmod(angle + 720.0, 360.0);
    return angle > 2.0 && angle < 28.0;
}

bool BoxInSector(const QRectF& box, int house) {
    constexpr int steps = 6;
    for (int i = 0; i <= steps; ++i) {
        const double fx = box.left() + box.width() * i / steps;
        const double fy = box.top() + box.height() * i / steps;
        if (!InSector({fx, box.top()}, house) || !InSector({fx, box.bottom()}, house) ||
            !InSector({box.left(), fy}, house) || !InSector({box.right(), fy}, house))
            return false;
    }
    return true;
}

// The largest upright box of the given shape (width / height), centred on
// the sector's middle line, that stays inside the planets' part of a house.
QRectF LargestSectorBox(int house, double aspect) {
    const double middle = HouseStart(house) + 15.0;
    QRectF best;
    for (double radius = kInnerRadius; radius <= kRimRadius; radius += 2.0) {
        const QPointF centre = Polar(radius, middle);
        const auto boxOf = [&](double size) {
            const QSizeF extent(size * std::sqrt(aspect), size / std::sqrt(aspect));
            return QRectF(centre - QPointF(extent.width(), extent.height()) / 2.0, extent);
        };
        if (!BoxInSector(boxOf(best.isEmpty() ? 0.5 : std::sqrt(best.width() * best.height())), house))
            continue;  // no larger than the best so far
        double low = 0.0, high = kWheelRadius;
        for (int i = 0; i < 20; ++i) {
            const double mid = (low + high) / 2.0;
            (BoxInSector(boxOf(mid), house) ? low : high) = mid;
        }
        const QRectF box = boxOf(low);
        if (box.width() * box.height() > best.width() * best.height()) best = box;
    }
    return best;
}

}  // namespace

WesternWheel::WesternWheel(QWidget* parent) : ChartPictureWidget(PictureStyle::Western, parent) {
    setObjectName("picWestern");
}

QPolygonF WesternWheel::cellOutline(int house) const {
    if (house < 1 || house > 12) return {};
    QPolygonF outline;
    const double start = HouseStart(house);
    for (int step = 0; step <= 6; ++step) outline << Polar(kWheelRadius, start + step * 5.0);
    for (int step = 6; step >= 0; --step) outline << Polar(kInnerRadius, start + step * 5.0);
    return outline;
}

QRectF WesternWheel::textBox(int house) const {
    if (house < 1 || house > 12) return {};
    static const std::array<QRectF, 13> boxes = [] {
        std::array<QRectF, 13> all{};
        for (int h = 1; h <= 12; ++h) all[static_cast<std::size_t>(h)] = LargestSectorBox(h, 1.0);
        return all;
    }();
    return boxes[static_cast<std::size_t>(house)];
}

QRectF WesternWheel::contentBox(int house, QSizeF content) const {
    if (house < 1 || house > 12 || content.isEmpty()) return textBox(house);
    return LargestSectorBox(house, content.width() / content.height());
}

QRectF WesternWheel::ascLabelBox() const {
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
        painter.setPen(QPen(kFrameColour, house == 1 || house == 7 ? 1.6 : 1.0));
        painter.drawLine(Polar(kInnerRadius, start), Polar(kWheelRadius, start));
    }
}

void WesternWheel::drawExtras(QPainter& painter) const {
    // The sign numbers ride the outer ring of each sector.
    for (int house = 1; house <= 12; ++house) {
        const Run heading = Measure(model_.Cell(house).heading, model_.hindi);
        if (heading.empty()) continue;
        const QPointF centre = Polar((kRimRadius + kWheelRadius) / 2.0, HouseStart(house) + 15.0);
        painter.save();
        FitInto(painter, QSizeF(heading.width, heading.height),
                QRectF(centre - QPointF(12, 8), QSizeF(24, 16)));
        DrawRun(painter, heading, QPointF(0, 0), heading.width);
        painter.restore();
    }
    PictureText asc;
    asc.lines = {"Asc"};
    asc.bold = true;
    const Run label = Measure(asc, false);
    painter.save();
    FitInto(painter, QSizeF(label.width, label.height), ascLabelBox());
    DrawRun(painter, label, QPointF(0, 0), label.width);
    painter.restore();
}

}  // namespace orvik
