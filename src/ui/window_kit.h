#pragma once
// The small parts every window is built from: the colour button, the item
// of a grid cell, the frame that holds the chart pictures and a wrapped line
// of text that takes the height it needs.
#include <QLabel>
#include <QSize>
#include <QWidget>

class QAction;
class QFontMetrics;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;

namespace orvik {

// How a colour button is drawn beyond its colours: its padding in pixels
// (top and bottom, left and right), its least width in pixels (0: none) and
// whether a disabled button's caption turns grey.
struct ColourButtonLook {
    int padding = 5;
    int sidePadding = 18;
    int minWidth = 0;
    bool greyWhenDisabled = false;
};

// Draws the button in the menu colour, a shade darker while pressed, with a
// thin grey-blue border: the look of every window's command buttons.
void StyleColourButton(QPushButton* button, const ColourButtonLook& look = {});

// A push button with the caption and object name, drawn as above.
QPushButton* MakeColourButton(const QString& caption, const QString& objectName, QWidget* parent,
                              const ColourButtonLook& look = {});

// The item of a grid cell, created when missing.
QTableWidgetItem* Cell(QTableWidget* grid, int row, int column);

// Holds the chart pictures at the largest size of their proportions that
// fits, centred at the top, so the picture takes the room the grids leave
// instead of claiming height by its width. `content` becomes the frame's
// child; `hint` is the size the frame asks for.
class PictureFrame : public QWidget {
public:
    PictureFrame(QWidget* content, QSize hint, QWidget* parent);
    QSize sizeHint() const override { return sizeHint_; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* content_;
    QSize sizeHint_;
};

class NorthChart;
class SouthChart;

// A window's North and South pictures (`picNorth`, `picSouth`) in one stack,
// North shown first, held by a PictureFrame that asks for `hint` and takes
// the room it is given.
struct PictureStack {
    QStackedWidget* stack = nullptr;
    NorthChart* north = nullptr;
    SouthChart* south = nullptr;
    PictureFrame* frame = nullptr;
};
PictureStack MakePictureStack(QSize hint, QWidget* parent);

// Shows the North picture (`showNorth`) or the South one of a window that has
// both in a stack, checks the menu command of the one shown, and makes it the
// style the chart windows share ("North" or "South" in `sharedStyle`).
void ShowPictureStyle(QStackedWidget* pictures, QWidget* north, QWidget* south, QAction* mnuNorth,
                      QAction* mnuSouth, bool showNorth, QString& sharedStyle);

// A word-wrapped label whose height is that of its text wrapped at its own
// width, set whenever its width or text changes. A plain wrapped label lets
// layouts ask its height for a narrower width than it gets, which leaves an
// empty band under a line that fits.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget* parent = nullptr);
    void SetText(const QString& text);
    bool hasHeightForWidth() const override { return false; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitHeight();
};

}  // namespace orvik

namespace orvik {

// Lines whose columns are separated by " : " and lined up with spaces for a
// fixed-pitch font ("Shukra : Ravi      : 07:12:2024"). In a proportional
// font (Devanagari has no fixed-pitch face here) the spaces no longer line
// them up: the columns are then drawn at stops, each as wide as its widest
// cell. ColumnStops gives the x of each column's start for the lines.
QStringList ColumnCells(const QString& line);
QList<int> ColumnStops(const QStringList& lines, const QFontMetrics& metrics);
// The width the lines take drawn in columns.
int ColumnsWidth(const QStringList& lines, const QFontMetrics& metrics);
// Draws the items of a list as columns at those stops (set on a list whose
// font is proportional).
void DrawInColumns(QListWidget* list, bool on);

}  // namespace orvik
