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

constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kEnglishLabelPoints = 8.0;

// Point sizes are those of a 96 dpi screen: the canvas is laid out in its pixels.
// A size asked of a name (the smaller type of a crowded cell) is meant for the
// English label font and scales with the language's own label size; names
// never start below the readable floor.
QFont FontOf(const PictureText& text, bool hindi) {
    QFont font;
    double points = 8.0;
    double pixelFloor = 1.0;
    switch (text.font) {
        case PictureFont::Design:
            font.setFamilies({"DejaVu Sans", "Verdana", "Tahoma"});
            if (text.pointSize > 0) points = text.pointSize;
            break;
        case PictureFont::Label:
            font =
                DisplayFont(FontTarget::Label, hindi ? DisplayLanguage::Hindi() : DisplayLanguage::English());
            points = font.pointSizeF() > 0 ? font.pointSizeF() : points;
            if (text.pointSize > 0) points *= text.pointSize / kEnglishLabelPoints;
            pixelFloor = ChartPictureWidget::kNameFloor;
            break;
        case PictureFont::Glyph:
            points = text.pointSize > 0 ? text.pointSize : 11.0;
            font = GlyphFont(11);
            break;
    }
    int pixels = std::max(1, static_cast<int>(std::lround(points * kPixelsPerPoint)));
    if (pixels < pixelFloor) pixels = static_cast<int>(std::ceil(pixelFloor));
    font.setPixelSize(pixels);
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
    // Where the letters of all lines reach above (negative) and below the baseline.
    double inkTop = 0.0;
    double inkBottom = 0.0;

    bool empty() const { return lines.isEmpty(); }
};

void MeasureLines(Run& run) {
    run.width = run.height = 0.0;
    if (run.lines.isEmpty()) return;
    QFontMetricsF metrics(run.font);
    run.lineHeight = metrics.height();
    run.ascent = metrics.ascent();
    run.inkTop = run.inkBottom = 0.0;
    for (const auto& line : run.lines) {
        run.width = std::max(run.width, metrics.horizontalAdvance(line));
        // Shaped as drawn: the vowel signs of Devanagari reach well beyond
        // what the letters measured one by one would say.
        QPainterPath path;
        path.addText(QPointF(0.0, 0.0), run.font, line);
        const QRectF ink = path.boundingRect();
        run.inkTop = std::min(run.inkTop, ink.top());
        run.inkBottom = std::max(run.inkBottom, ink.bottom());
    }
    run.height = run.lineHeight * run.lines.size();
}

Run Measure(const PictureText& text, bool hindi) {
    Run run;
    run.font = FontOf(text, hindi);
    run.colour = Rgb(text.colour);
    for (const auto& line : text.lines) {
        // Trailing blanks (the stored retrograde mark ends in one) take room and show nothing.
        QString shown = ShownLine(text, line, hindi);
        while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
        run.lines << shown;
    }
    MeasureLines(run);
    return run;
}

// One line of a run, measured on its own.
Run LineOf(const Run& run, int i) {
    Run line = run;
    line.lines = QStringList{run.lines.value(i)};
    MeasureLines(line);
    return line;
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

constexpr double kGap = 3.0;  // between a name and its glyph, or labels and their glyph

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

// Scales the painter so that a block of `size` fits centred in `box`, never enlarging.
void FitInto(QPainter& painter, QSizeF size, const QRectF& box) {
    double scale = 1.0;
    if (size.width() > box.width()) scale = std::min(scale, box.width() / size.width());
    if (size.height() > box.height()) scale = std::min(scale, box.height() / size.height());
    painter.translate(box.center().x() - size.width() * scale / 2.0,
                      box.center().y() - size.height() * scale / 2.0);
    painter.scale(scale, scale);
}

// --- Cell layout -------------------------------------------------------------
//
// A cell's texts are blocks placed in rows: the heading line by line (or, in
// the South picture, the heading with the sign's glyph beside it as one
// block), then the planets, each with its glyph. All blocks of a cell share
// one scale. The rows are fitted into the cell's own shape, each row as wide
// as the cell is at its height, so a triangle's wide half carries more than
// its narrow tip; planets go side by side when one column would be too tall.

// Runs drawn together, each at its offset, measured at natural size.
struct Block {
    std::vector<std::pair<Run, QPointF>> parts;
    QSizeF size;
};

struct CellBlocks {
    std::vector<Block> heading;
    std::vector<Block> entries;
    double namePixels = 0.0;  // natural size of the planet names
};

// One line as a block as tall as the letters of its whole run (so that lines
// of one text share their baseline), with a little room above and below.
Block LineBlock(const Run& line, const Run& whole) {
    const double pad = 0.1 * line.font.pixelSize();
    Block block;
    block.parts.emplace_back(line, QPointF(0.0, pad - whole.inkTop - line.ascent));
    block.size = QSizeF(line.width, whole.inkBottom - whole.inkTop + 2 * pad);
    return block;
}

CellBlocks BlocksOf(const PictureCell& cell, bool hindi, bool withHeading, bool brokenHeading) {
    CellBlocks blocks;
    Run heading = withHeading ? Measure(cell.heading, hindi) : Run{};
    const Run glyph = Measure(cell.glyph, hindi);
    if (!glyph.empty()) {
        Block band;
        const double gap = heading.empty() ? 0.0 : 2 * kGap;
        band.size = QSizeF(heading.width + gap + glyph.width, std::max(heading.height, glyph.height));
        if (!heading.empty())
            band.parts.emplace_back(heading, QPointF(0, (band.size.height() - heading.height) / 2));
        band.parts.emplace_back(
            glyph, QPointF(band.size.width() - glyph.width, (band.size.height() - glyph.height) / 2));
        blocks.heading.push_back(band);
    } else {
        if (brokenHeading) heading = BrokenAtFirstSpace(heading);
        for (int i = 0; i < heading.lines.size(); ++i) {
            blocks.heading.push_back(LineBlock(LineOf(heading, i), heading));
        }
    }
    const Run planets = Measure(cell.planets, hindi);
    const Run symbols = Measure(cell.symbols, hindi);
    if (!planets.empty()) blocks.namePixels = planets.font.pixelSize();
    for (int i = 0; i < planets.lines.size(); ++i) {
        Block entry = LineBlock(LineOf(planets, i), planets);
        if (i < symbols.lines.size()) {
            // The glyph's letters centred on the name's.
            Block symbol = LineBlock(LineOf(symbols, i), symbols);
            const double shift = (entry.size.height() - symbol.size.height()) / 2.0;
            const double lift = std::min(0.0, shift);
            for (auto& part : entry.parts) part.second.ry() -= lift;
            symbol.parts[0].second += QPointF(entry.size.width() + kGap, shift - lift);
            entry.parts.push_back(symbol.parts[0]);
            entry.size = QSizeF(entry.size.width() + kGap + symbol.size.width(),
                                std::max(entry.size.height(), symbol.size.height()));
        }
        blocks.entries.push_back(entry);
    }
    return blocks;
}

bool Breakable(const PictureCell& cell, bool withHeading) {
    if (!withHeading || !cell.glyph.Empty()) return false;
    return std::any_of(cell.heading.lines.begin(), cell.heading.lines.end(),
                       [](const std::string& line) { return line.find(' ') != std::string::npos; });
}

struct Span {
    double left = 0.0;
    double right = 0.0;
    double width() const { return right - left; }
};
using Spans = std::vector<Span>;

// Where the horizontal line at `y` runs inside `area`.
Spans SpansAt(const QPolygonF& area, double y) {
    std::vector<double> xs;
    for (qsizetype i = 0; i < area.size(); ++i) {
        const QPointF a = area[i];
        const QPointF b = area[(i + 1) % area.size()];
        if ((a.y() <= y) == (b.y() <= y)) continue;
        xs.push_back(a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
    }
    std::sort(xs.begin(), xs.end());
    Spans spans;
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) spans.push_back({xs[i], xs[i + 1]});
    return spans;
}

Spans Intersect(const Spans& a, const Spans& b) {
    Spans both;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const double left = std::max(a[i].left, b[j].left);
        const double right = std::min(a[i].right, b[j].right);
        if (right > left) both.push_back({left, right});
        (a[i].right < b[j].right ? i : j)++;
    }
    return both;
}

// The widest stretch of `area` that a row from `top` to `bottom` may use,
// `margin` clear of the outline and of `keepOut`.
Span RoomFor(const QPolygonF& area, double top, double bottom, const QRectF& keepOut, double margin) {
    // Rows keep a little room of their own above and below their letters,
    // so half the margin will do across them.
    const double from = top - margin / 2.0;
    const double to = bottom + margin / 2.0;
    Spans spans = SpansAt(area, from);
    std::vector<double> ys = {to, (from + to) / 2.0};
    for (const QPointF& p : area)
        if (p.y() > from && p.y() < to) ys.push_back(p.y());
    for (double y : ys) {
        if (spans.empty()) break;
        spans = Intersect(spans, SpansAt(area, y));
    }
    if (!keepOut.isNull() && keepOut.bottom() + margin > from && keepOut.top() - margin < to)
        spans = Intersect(spans, {{-1e9, keepOut.left() - margin}, {keepOut.right() + margin, 1e9}});
    Span best{0.0, -1.0};
    for (const Span& span : spans)
        if (span.width() > best.width()) best = span;
    return {best.left + margin, best.right - margin};
}

constexpr double kMargin = 2.0;      // text to lines and markers
constexpr double kHeadingGap = 1.0;  // heading to planets
constexpr double kColumnGap = 0.5;   // between names side by side, in ems

using CellLayout = ChartPictureWidget::CellLayout;

// One try at laying out a cell: the heading rows, then the planets, each row
// taking as many of them (in their order, `columns` at most) as the cell is
// wide there, the whole starting at `top`. Nothing when a row does not fit.
std::optional<CellLayout> FlowFrom(double top, const CellBlocks& blocks, double scale, int columns,
                                   bool headingLast, const QPolygonF& area, const QRectF& keepOut) {
    CellLayout layout;
    double y = top;
    const auto placeHeading = [&]() {
        for (const Block& block : blocks.heading) {
            const QSizeF size = block.size * scale;
            const Span room = RoomFor(area, y, y + size.height(), keepOut, kMargin);
            if (room.width() < size.width()) return false;
            layout.headingRows.emplace_back(QPointF(room.left + (room.width() - size.width()) / 2.0, y),
                                            size);
            y += size.height();
        }
        return true;
    };
    if (!headingLast && !placeHeading()) return std::nullopt;
    if (blocks.entries.empty()) return layout;
    if (!headingLast && !blocks.heading.empty()) y += kHeadingGap;
    if (blocks.entries.empty()) return layout;
    if (!blocks.heading.empty()) y += kHeadingGap;

    double rowHeight = 0.0;
    for (const Block& block : blocks.entries) rowHeight = std::max(rowHeight, block.size.height() * scale);
    const double gap = kColumnGap * blocks.namePixels * scale;
    std::vector<Span> rooms;
    const std::size_t count = blocks.entries.size();
    for (std::size_t i = 0; i < count;) {
        const Span room = RoomFor(area, y, y + rowHeight, keepOut, kMargin);
        double width = blocks.entries[i].size.width() * scale;
        if (room.width() < width) return std::nullopt;
        std::size_t taken = 1;
        while (taken < static_cast<std::size_t>(columns) && i + taken < count &&
               width + gap + blocks.entries[i + taken].size.width() * scale <= room.width()) {
            width += gap + blocks.entries[i + taken].size.width() * scale;
            ++taken;
        }
        double x = room.left + (room.width() - width) / 2.0;
        for (std::size_t k = 0; k < taken; ++k) {
            const QSizeF size = blocks.entries[i + k].size * scale;
            layout.names.emplace_back(QPointF(x, y + (rowHeight - size.height()) / 2.0), size);
            rooms.push_back(room);
            x += size.width() + gap;
        }
        i += taken;
        y += rowHeight;
    }
    if (headingLast) {
        y += kHeadingGap;
        if (!placeHeading()) return std::nullopt;
    }
    // A single column of names with glyphs keeps one left edge where the
    // cell allows, so the glyphs stand in a column too.
    if (columns == 1 && blocks.entries.front().parts.size() > 1) {
        double low = -1e9, high = 1e9, widest = 0.0, centre = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            low = std::max(low, rooms[i].left);
            high = std::min(high, rooms[i].right - layout.names[i].width());
            widest = std::max(widest, layout.names[i].width());
            centre += (rooms[i].left + rooms[i].right) / 2.0 / static_cast<double>(count);
        }
        if (low <= high) {
            const double left = std::clamp(centre - widest / 2.0, low, high);
            for (QRectF& name : layout.names) name.moveLeft(left);
        }
    }
    return layout;
}

// The try of `blocks` at `scale` and `columns` at the middle of the tops
// where it fits, or nothing.
std::optional<CellLayout> Arrange(const CellBlocks& blocks, double scale, int columns, bool headingLast,
                                  const QPolygonF& area, const QRectF& keepOut) {
    const QRectF bounds = area.boundingRect();
    double least = 0.0;  // the height of the heading and one row of planets
    for (const Block& block : blocks.heading) least += block.size.height() * scale;
    for (const Block& block : blocks.entries) least = std::max(least, block.size.height() * scale);
    std::vector<double> tops;
    for (double top = bounds.top() + kMargin; top + least <= bounds.bottom() - kMargin; top += 1.0)
        if (FlowFrom(top, blocks, scale, columns, headingLast, area, keepOut)) tops.push_back(top);
    if (tops.empty()) return std::nullopt;
    const double middle = (tops.front() + tops.back()) / 2.0;
    const double top = *std::min_element(tops.begin(), tops.end(), [middle](double a, double b) {
        return std::abs(a - middle) < std::abs(b - middle);
    });
    return FlowFrom(top, blocks, scale, columns, headingLast, area, keepOut);
}

}  // namespace

ChartPictureWidget::CellLayout ChartPictureWidget::layOut(int n) const {
    const PictureCell& cell = model_.Cell(n);
    const bool hindi = model_.hindi;
    // The wheel draws its sign numbers on the outer ring instead.
    const bool withHeading = style_ != PictureStyle::Western;
    const QPolygonF area = textArea(n);
    QRectF keepOut;
    if (std::any_of(cell.markers.begin(), cell.markers.end(), [](bool lit) { return lit; }))
        keepOut = QRectF(markerSpot(n) - QPointF(12.5, 3.5), QSizeF(25.0, 7.0));

    const CellBlocks plain = BlocksOf(cell, hindi, withHeading, false);
    if (plain.heading.empty() && plain.entries.empty()) return {};
    const bool breakable = Breakable(cell, withHeading);
    const CellBlocks broken = breakable ? BlocksOf(cell, hindi, withHeading, true) : CellBlocks{};
    const int count = static_cast<int>(plain.entries.size());

    // Largest scale first, then the heading's place, then the fewest names to
    // a row: names shrink to the floor before anything else gives, and below
    // it only when nothing fits.
    const double floorScale = plain.namePixels > 0 ? std::min(1.0, kNameFloor / plain.namePixels) : 0.5;
    std::vector<double> scales;
    for (double s = 1.0; s > floorScale; s *= 0.95) scales.push_back(s);
    for (double s = floorScale; s > 0.15; s *= 0.9) scales.push_back(s);

    // The heading on top as a rule; in a crowded cell it may go under the
    // planets, into the narrow tip of a triangle, or break after its first word.
    std::vector<std::pair<const CellBlocks*, bool>> options = {{&plain, false}};
    if (!plain.heading.empty() && !plain.entries.empty()) options.emplace_back(&plain, true);
    if (breakable) options.emplace_back(&broken, false);
    if (breakable && !plain.entries.empty()) options.emplace_back(&broken, true);
    for (double scale : scales) {
        for (const auto& [blocks, headingLast] : options) {
            for (int columns = 1; columns <= std::max(1, std::min(count, 4)); ++columns) {
                auto layout = Arrange(*blocks, scale, columns, headingLast, area, keepOut);
                if (!layout) continue;
                layout->scale = scale;
                layout->namePixels = blocks->namePixels * scale;
                layout->columns = columns;
                layout->headingBroken = blocks == &broken;
                return *layout;
            }
        }
    }
    // Nothing fits even at the smallest size: centred, one column.
    CellLayout layout;
    layout.scale = scales.back();
    layout.namePixels = plain.namePixels * layout.scale;
    QPointF at = area.boundingRect().center();
    double height = 0.0;
    for (const auto& block : plain.heading) height += block.size.height() * layout.scale;
    for (const auto& block : plain.entries) height += block.size.height() * layout.scale;
    double y = at.y() - height / 2.0;
    for (const auto& block : plain.heading) {
        const QSizeF size = block.size * layout.scale;
        layout.headingRows.emplace_back(QPointF(at.x() - size.width() / 2.0, y), size);
        y += size.height();
    }
    for (const auto& block : plain.entries) {
        const QSizeF size = block.size * layout.scale;
        layout.names.emplace_back(QPointF(at.x() - size.width() / 2.0, y), size);
        y += size.height();
    }
    return layout;
}

const ChartPictureWidget::CellLayout& ChartPictureWidget::cellLayout(int n) const {
    static const CellLayout none;
    if (n < 1 || n > 12) return none;
    auto& slot = layouts_[static_cast<std::size_t>(n - 1)];
    if (!slot) slot = layOut(n);
    return *slot;
}

void ChartPictureWidget::drawCell(QPainter& painter, int n) const {
    const CellLayout& layout = cellLayout(n);
    if (layout.headingRows.empty() && layout.names.empty()) return;
    const CellBlocks blocks =
        BlocksOf(model_.Cell(n), model_.hindi, style_ != PictureStyle::Western, layout.headingBroken);
    const auto draw = [&](const Block& block, const QRectF& at) {
        painter.save();
        painter.translate(at.topLeft());
        painter.scale(layout.scale, layout.scale);
        for (const auto& [run, offset] : block.parts) DrawRun(painter, run, offset, run.width, false);
        painter.restore();
    };
    for (std::size_t i = 0; i < layout.headingRows.size() && i < blocks.heading.size(); ++i)
        draw(blocks.heading[i], layout.headingRows[i]);
    for (std::size_t i = 0; i < layout.names.size() && i < blocks.entries.size(); ++i)
        draw(blocks.entries[i], layout.names[i]);
}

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
    layouts_ = {};
    update();
}

void ChartPictureWidget::clear() {
    const bool hindi = model_.hindi;
    model_ = ChartPicture{};
    model_.style = style_;
    model_.hindi = hindi;
    layouts_ = {};
    update();
}

QPointF ChartPictureWidget::markerSpot(int n) const { return cellOutline(n).boundingRect().center(); }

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
    for (int step = 0; step <= 8; ++step) area << Polar(kRimRadius, start + step * sweep / 8);
    for (int step = 8; step >= 0; --step) area << Polar(kInnerRadius, start + step * sweep / 8);
    return area;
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
                QRectF(centre - QPointF(10, 7), QSizeF(20, 14)));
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
