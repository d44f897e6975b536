#pragma once
// The small parts every window is built from: the colour button, the item
// of a grid cell and the frame that holds the chart pictures.
#include <QSize>
#include <QWidget>

class QPushButton;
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

}  // namespace orvik
