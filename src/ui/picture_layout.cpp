#include "ui/picture_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/display.h"
#include "ui/glyphs.h"

namespace orvik {

namespace {

QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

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
            pixelFloor = kPictureNameFloor;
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

void MeasureLines(TextRun& run) {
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
    run.height = run.lineHeight * static_cast<double>(run.lines.size());
}

}  // namespace

TextRun MeasureText(const PictureText& text, bool hindi) {
    TextRun run;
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

namespace {

// One line of a run, measured on its own.
TextRun LineOf(const TextRun& run, int i) {
    TextRun line = run;
    line.lines = QStringList{run.lines.value(i)};
    MeasureLines(line);
    return line;
}

// The run with every line broken after its first word ("Sagittarius", "0°23").
TextRun BrokenAtFirstSpace(const TextRun& run) {
    TextRun broken = run;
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

}  // namespace

void DrawTextRun(QPainter& painter, const TextRun& run, QPointF origin, double width, bool centred) {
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

namespace {

// One line as a block as tall as the letters of its whole run (so that lines
// of one text share their baseline), with a little room above and below.
TextBlock LineBlock(const TextRun& line, const TextRun& whole) {
    const double pad = 0.1 * line.font.pixelSize();
    TextBlock block;
    block.parts.emplace_back(line, QPointF(0.0, pad - whole.inkTop - line.ascent));
    block.size = QSizeF(line.width, whole.inkBottom - whole.inkTop + 2 * pad);
    return block;
}

}  // namespace

CellBlocks BlocksOf(const PictureCell& cell, bool hindi, bool withHeading, bool brokenHeading) {
    CellBlocks blocks;
    TextRun heading = withHeading ? MeasureText(cell.heading, hindi) : TextRun{};
    const TextRun glyph = MeasureText(cell.glyph, hindi);
    if (!glyph.empty()) {
        TextBlock band;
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
    const TextRun planets = MeasureText(cell.planets, hindi);
    const TextRun symbols = MeasureText(cell.symbols, hindi);
    if (!planets.empty()) blocks.namePixels = planets.font.pixelSize();
    for (int i = 0; i < planets.lines.size(); ++i) {
        TextBlock entry = LineBlock(LineOf(planets, i), planets);
        if (i < symbols.lines.size()) {
            // The glyph's letters centred on the name's.
            TextBlock symbol = LineBlock(LineOf(symbols, i), symbols);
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

namespace {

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

// One try at laying out a cell: the heading rows, then the planets, each row
// taking as many of them (in their order, `columns` at most) as the cell is
// wide there, the whole starting at `top`. Nothing when a row does not fit.
std::optional<CellLayout> FlowFrom(double top, const CellBlocks& blocks, double scale, int columns,
                                   bool headingLast, const QPolygonF& area, const QRectF& keepOut) {
    CellLayout layout;
    double y = top;
    const auto placeHeading = [&]() {
        for (const TextBlock& block : blocks.heading) {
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

    double rowHeight = 0.0;
    for (const TextBlock& block : blocks.entries)
        rowHeight = std::max(rowHeight, block.size.height() * scale);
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
    for (const TextBlock& block : blocks.heading) least += block.size.height() * scale;
    for (const TextBlock& block : blocks.entries) least = std::max(least, block.size.height() * scale);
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

CellLayout LayOutCell(const PictureCell& cell, bool hindi, bool withHeading, const QPolygonF& area,
                      const QRectF& keepOut) {
    const CellBlocks plain = BlocksOf(cell, hindi, withHeading, false);
    if (plain.heading.empty() && plain.entries.empty()) return {};
    const bool breakable = Breakable(cell, withHeading);
    const CellBlocks broken = breakable ? BlocksOf(cell, hindi, withHeading, true) : CellBlocks{};
    const int count = static_cast<int>(plain.entries.size());

    // Largest scale first, then the heading's place, then the fewest names to
    // a row: names shrink to the floor before anything else gives, and below
    // it only when nothing fits.
    const double floorScale =
        plain.namePixels > 0 ? std::min(1.0, kPictureNameFloor / plain.namePixels) : 0.5;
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

}  // namespace orvik
