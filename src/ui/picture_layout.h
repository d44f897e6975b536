#pragma once
// The layout of a chart picture's cells: the texts of a cell measured in their
// fonts, made into blocks and fitted into the cell's own shape. The chart
// pictures (ui/chart_pictures.h) draw what this lays out.
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <utility>
#include <vector>

#include "chart/summary.h"

class QPainter;

namespace orvik {

// The smallest size, in canvas pixels, planet names are drawn at while any
// arrangement of the cell lets them be that large: 7 pt on a 96 dpi screen at
// the canvas' own size, and larger as the picture grows.
inline constexpr double kPictureNameFloor = 7.0 * 96.0 / 72.0;

// Where the texts of a cell go, in canvas coordinates.
struct CellLayout {
    double scale = 1.0;               // of every text of the cell against its own size
    double namePixels = 0.0;          // the planet names' font size as drawn (0: no planets)
    int columns = 1;                  // planet names side by side in a row, at most
    std::vector<QRectF> headingRows;  // the heading (with its glyph), line by line
    std::vector<QRectF> names;        // each planet line (with its glyph), in order
    bool headingBroken = false;       // the heading broken after its first word
};

// A piece of text measured for drawing.
struct TextRun {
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

// A picture text in its font and colour, each line as it is shown, measured.
TextRun MeasureText(const PictureText& text, bool hindi);

// Draws a run with its lines centred in `width` (or left-aligned), top-left at `origin`.
void DrawTextRun(QPainter& painter, const TextRun& run, QPointF origin, double width, bool centred = true);

// A cell's texts are blocks placed in rows: the heading line by line (or, in
// the South picture, the heading with the sign's glyph beside it as one
// block), then the planets, each with its glyph. All blocks of a cell share
// one scale. The rows are fitted into the cell's own shape, each row as wide
// as the cell is at its height, so a triangle's wide half carries more than
// its narrow tip; planets go side by side when one column would be too tall.

// Runs drawn together, each at its offset, measured at natural size.
struct TextBlock {
    std::vector<std::pair<TextRun, QPointF>> parts;
    QSizeF size;
};

struct CellBlocks {
    std::vector<TextBlock> heading;
    std::vector<TextBlock> entries;
    double namePixels = 0.0;  // natural size of the planet names
};

// The blocks of a cell: its heading (left out when `withHeading` is false,
// broken after its first word when `brokenHeading` is set) and its planets.
CellBlocks BlocksOf(const PictureCell& cell, bool hindi, bool withHeading, bool brokenHeading);

// The layout of a cell whose texts may fill `area` (canvas coordinates),
// clear of `keepOut` (the aspect markers; a null rectangle when none are lit):
// the largest scale first, then the heading's place, then the fewest names to
// a row.
CellLayout LayOutCell(const PictureCell& cell, bool hindi, bool withHeading, const QPolygonF& area,
                      const QRectF& keepOut);

}  // namespace orvik
