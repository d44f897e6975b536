#pragma once
// The three chart pictures: North Indian, South Indian and the Western wheel.
// Each holds a ChartPicture (the text, colour and font of every cell, built by
// chart/summary.h) and draws it with QPainter at any size. The same classes
// serve the main window, the chart window and every other window that draws
// a chart.
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "chart/summary.h"
#include "ui/picture_layout.h"

namespace orvik {

class ChartPictureWidget : public QWidget {
    Q_OBJECT
public:
    // The picture's own coordinates: a canvas of this size, scaled to the widget.
    static constexpr double kCanvasWidth = 320.0;
    static constexpr double kCanvasHeight = 296.0;

    PictureStyle style() const { return style_; }
    const ChartPicture& model() const { return model_; }
    // Shows `picture`; its style is taken as this widget's own.
    void setModel(const ChartPicture& picture);
    // Empties every cell (markers too).
    void clear();

    // Where cell n (house or sign 1..12) lies, in canvas coordinates: the
    // outline of the cell, the part of it its texts may fill and the point
    // its aspect markers are centred on.
    virtual QPolygonF cellOutline(int n) const = 0;
    virtual QPolygonF textArea(int n) const { return cellOutline(n); }
    virtual QPointF markerSpot(int n) const;

    // The smallest size, in canvas pixels, planet names are drawn at while any
    // arrangement of the cell lets them be that large (ui/picture_layout.h).
    static constexpr double kNameFloor = kPictureNameFloor;

    // Where the texts of a cell go, in canvas coordinates.
    using CellLayout = orvik::CellLayout;
    // The layout of cell n for the current model.
    const CellLayout& cellLayout(int n) const;

    // The canvas rectangle as it lies in the widget.
    QRectF canvasRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void clicked();
    void doubleClicked();

protected:
    ChartPictureWidget(PictureStyle style, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // The frame of the chart, in canvas coordinates.
    virtual void drawFrame(QPainter& painter) const = 0;
    // Texts outside the cells (the title, "Asc").
    virtual void drawExtras(QPainter& painter) const;

    ChartPicture model_;

private:
    void drawCell(QPainter& painter, int n) const;
    CellLayout layOut(int n) const;
    void drawMarkers(QPainter& painter, int n) const;

    PictureStyle style_;
    // Laid out on first use after each change of the model.
    mutable std::array<std::optional<CellLayout>, 12> layouts_;
};

// Houses fixed: house 1 the top centre diamond, the houses counter-clockwise.
class NorthChart : public ChartPictureWidget {
    Q_OBJECT
public:
    explicit NorthChart(QWidget* parent = nullptr);
    QPolygonF cellOutline(int house) const override;
    QPointF markerSpot(int house) const override;

protected:
    void drawFrame(QPainter& painter) const override;
};

// Signs fixed: Pisces top-left, Aries beside it, the signs clockwise along the
// border; the title in the centre.
class SouthChart : public ChartPictureWidget {
    Q_OBJECT
public:
    explicit SouthChart(QWidget* parent = nullptr);
    QPolygonF cellOutline(int sign) const override;
    // Row and column (0..3) of a sign's square.
    static QPoint GridPosition(int sign);

protected:
    void drawFrame(QPainter& painter) const override;
    void drawExtras(QPainter& painter) const override;
};

// House 1 at nine o'clock, the houses counter-clockwise, "Asc" beside house 1.
class WesternWheel : public ChartPictureWidget {
    Q_OBJECT
public:
    explicit WesternWheel(QWidget* parent = nullptr);
    QPolygonF cellOutline(int house) const override;
    // The planets' part of the sector, inside the ring of sign numbers.
    QPolygonF textArea(int house) const override;
    // Where the label "Asc" is drawn, in canvas coordinates.
    QRectF ascLabelBox() const;

protected:
    void drawFrame(QPainter& painter) const override;
    void drawExtras(QPainter& painter) const override;
};

}  // namespace orvik
