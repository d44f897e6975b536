/*
 * Builds the shared widgets that windows are made from: command buttons styled by one stylesheet,
 * grid cells created on demand, a frame that scales a picture stack to the canvas proportions, and
 * a label that fixes its own height to its wrapped text. List lines split at " : " are measured
 * across the whole list by ColumnCells, ColumnWidths and ColumnStops. A delegate that
 * DrawInColumns installs then paints each item at those stops. MakePictureStack builds a
 * North/South stack inside a PictureFrame, and ShowPictureStyle switches it and records the choice
 * in a string the caller shares.
 */
#include "ui/window_kit.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "ui/chart_pictures.h"
#include "ui/colours.h"

namespace orvik {

void StyleColourButton(QPushButton* button, const ColourButtonLook& look) {
    const QColor face = VbColour(kMenuColour);
    // %1 is the menu colour, %2 the top and bottom padding and %3 the side padding; with the
    // default look this gives "padding: 5px 18px".
    QString sheet = QStringLiteral(
                        "QPushButton { background-color: %1; color: black; border: 1px solid #7a7a9a;"
                        " border-radius: 3px; padding: %2px %3px;")
                        .arg(face.name())
                        .arg(look.padding)
                        .arg(look.sidePadding);
    // A minimum width of 0 adds no rule, so the caption and padding alone set the width.
    if (look.minWidth > 0) sheet += QStringLiteral(" min-width: %1px;").arg(look.minWidth);
    // The base block is closed here before the pressed rule; darker(115) divides the face's
    // brightness by 1.15.
    sheet += QStringLiteral(" } QPushButton:pressed { background-color: %1; }").arg(face.darker(115).name());
    // Without this rule a disabled button keeps the black caption of the base block.
    if (look.greyWhenDisabled) sheet += QStringLiteral(" QPushButton:disabled { color: #808080; }");
    button->setStyleSheet(sheet);
}

QPushButton* MakeColourButton(const QString& caption, const QString& objectName, QWidget* parent,
                              const ColourButtonLook& look) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    StyleColourButton(button, look);
    return button;
}

// Callers can write into any cell without a null check: a missing item is created and handed to
// the grid by setItem, so the grid owns it.
QTableWidgetItem* Cell(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    return item;
}

PictureFrame::PictureFrame(QWidget* content, QSize hint, QWidget* parent)
    : QWidget(parent), content_(content), sizeHint_(hint) {
    // The frame has no layout, so resizeEvent is the only thing that sizes and places the content.
    content_->setParent(this);
}

QSize PictureFrame::minimumSizeHint() const {
    // The frame never asks for less than one full canvas, so layouts cannot squeeze the picture
    // below its drawn size.
    return QSize(static_cast<int>(ChartPictureWidget::kCanvasWidth),
                 static_cast<int>(ChartPictureWidget::kCanvasHeight));
}

void PictureFrame::resizeEvent(QResizeEvent*) {
    const double ratio = ChartPictureWidget::kCanvasWidth / ChartPictureWidget::kCanvasHeight;
    // Fit by width first, then by height if that is too tall: with a ratio of 1.5 in a 600x300
    // frame, 600x400 is too tall, so the result is 450x300 at x = 75.
    QSize fit(width(), static_cast<int>(width() / ratio));
    if (fit.height() > height()) fit = QSize(static_cast<int>(height() * ratio), height());
    // Centred across, and kept at the top rather than centred down.
    content_->setGeometry(QRect(QPoint((width() - fit.width()) / 2, 0), fit));
}

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    // Plain text keeps markup from being interpreted, so the text FitHeight measures is the text
    // that is drawn.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void WrappedLabel::SetText(const QString& text) {
    setText(text);
    FitHeight();
}

void WrappedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // The wrapped height depends on the width, so every resize refits it.
    FitHeight();
}

void WrappedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A font change alters the line height and the wrapping, so only that change triggers a refit.
    if (event->type() == QEvent::FontChange) FitHeight();
}

void WrappedLabel::FitHeight() {
    const QMargins m = contentsMargins();
    // This is the width the text wraps at inside the contents margins and the label margin on both
    // sides.
    const int width = this->width() - m.left() - m.right() - 2 * margin();
    // Before the first layout the width can be 0 or less, and measuring then would give a
    // meaningless height.
    if (width <= 0) return;
    // Despite its name, this holds the pixel height of the text wrapped at `width`; the 100000
    // bound only keeps the height from being clipped. Empty text is measured as one blank, so the
    // label keeps the height of a single line.
    const int lines = fontMetrics()
                          .boundingRect(QRect(0, 0, width, 100000), int(alignment()) | Qt::TextWordWrap,
                                        text().isEmpty() ? QStringLiteral(" ") : text())
                          .height();
    const int height = lines + m.top() + m.bottom() + 2 * margin();
    // Setting a fixed height updates the geometry, so the height is only set when it differs; a
    // resize that keeps the height does not trigger another layout pass.
    if (minimumHeight() != height || maximumHeight() != height) setFixedHeight(height);
}

}  // namespace orvik

namespace orvik {

namespace {

// Paints a list's items cell by cell at the column stops of all its items.
class ColumnsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The style draws the item's background and selection with its text cleared, and this
        // method then draws the text cell by cell.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);

        QStringList lines;
        const QAbstractItemModel* model = index.model();
        // Every line of the same column under the same parent is measured on each paint, so each
        // item uses the same stops as the rest of the list.
        for (int row = 0; row < model->rowCount(index.parent()); ++row)
            lines << model->index(row, index.column(), index.parent()).data().toString();
        const QFontMetrics metrics(opt.font);
        const QList<int> stops = ColumnStops(lines, metrics);
        const QStringList cells = ColumnCells(text);
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
        painter->save();
        painter->setFont(opt.font);
        // The text is in the highlighted-text colour when selected; otherwise an item's own
        // foreground brush, when set, takes over from the palette's text colour.
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        if (const QVariant fg = index.data(Qt::ForegroundRole);
            fg.canConvert<QBrush>() && !(opt.state & QStyle::State_Selected))
            painter->setPen(fg.value<QBrush>().color());
        for (qsizetype c = 0; c < cells.size(); ++c) {
            QString cell = cells[c];
            // Splitting removed the separators, so each cell after the first is drawn with ": "
            // again; ColumnWidths measures cells the same way, so the stops leave room for it.
            if (c > 0) cell.prepend(QStringLiteral(": "));
            const int x = area.left() + stops.value(c);
            painter->drawText(QRect(x, area.top(), area.right() - x, area.height()),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, cell);
        }
        painter->restore();
    }
};

}  // namespace

// "Shukra : Ravi      : 07:12:2024" splits into "Shukra", "Ravi" and "07:12:2024". A line ending
// in " :" gives an empty last cell, and a line with no such colon gives one cell.
QStringList ColumnCells(const QString& line) {
    // A colon with a blank on either side; a date's colons have none.
    static const QRegularExpression separator(QStringLiteral("\\s+:\\s*|\\s*:\\s+|\\s+:$"));
    QStringList cells = line.split(separator);
    for (QString& cell : cells) cell = cell.trimmed();
    return cells;
}

namespace {

// The widest cell of each column, each after the first with its ": ".
QList<int> ColumnWidths(const QStringList& lines, const QFontMetrics& metrics) {
    // Lines may have different numbers of cells: the list grows to the longest line's count, and a
    // short line widens only the columns it has.
    QList<int> widths;
    for (const QString& line : lines) {
        const QStringList cells = ColumnCells(line);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QString shown = c > 0 ? QStringLiteral(": ") + cells[c] : cells[c];
            const int w = metrics.horizontalAdvance(shown);
            if (c >= widths.size())
                widths << w;
            else
                widths[c] = std::max(widths[c], w);
        }
    }
    return widths;
}

}  // namespace

// Each stop is the previous stop plus that column's width and one space: widths 40 and 60 with a
// 4-pixel space give stops 0 and 44.
QList<int> ColumnStops(const QStringList& lines, const QFontMetrics& metrics) {
    QList<int> stops;
    int x = 0;
    const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
    for (const int w : ColumnWidths(lines, metrics)) {
        stops << x;
        x += w + gap;
    }
    return stops;
}

int ColumnsWidth(const QStringList& lines, const QFontMetrics& metrics) {
    const QList<int> widths = ColumnWidths(lines, metrics);
    int width = 0;
    for (const int w : widths) width += w;
    // Column widths plus one space between neighbours, so it ends where the last column does; with
    // the widths above, 40 + 60 + 4 = 104, which equals the last stop plus its width. No lines
    // give 0.
    return widths.isEmpty()
               ? 0
               : width + static_cast<int>(widths.size() - 1) * metrics.horizontalAdvance(QLatin1Char(' '));
}

void DrawInColumns(QListWidget* list, bool on) {
    if (list == nullptr) return;
    QAbstractItemDelegate* current = list->itemDelegate();
    const bool columns = dynamic_cast<ColumnsDelegate*>(current) != nullptr;
    // The call does nothing when the list already has the requested kind of delegate, so it can be
    // called repeatedly.
    if (on == columns) return;
    // The cast gives both branches of the conditional one type. The new delegate is parented to
    // the list, so the list owns it.
    list->setItemDelegate(on ? static_cast<QAbstractItemDelegate*>(new ColumnsDelegate(list))
                             : new QStyledItemDelegate(list));
    // The old delegate is deleted only when the list is its parent, so one owned elsewhere is left
    // alone. It is deleted once control returns to the event loop, not at once.
    if (current && current->parent() == list) current->deleteLater();
}

PictureStack MakePictureStack(QSize hint, QWidget* parent) {
    PictureStack p;
    p.stack = new QStackedWidget;
    p.north = new NorthChart(p.stack);
    p.north->setObjectName(QStringLiteral("picNorth"));
    p.south = new SouthChart(p.stack);
    p.south->setObjectName(QStringLiteral("picSouth"));
    // North is added first, so it is the page a new stack shows.
    p.stack->addWidget(p.north);
    p.stack->addWidget(p.south);
    // The PictureFrame constructor reparents the stack into the frame, so the stack needs no
    // parent before this.
    p.frame = new PictureFrame(p.stack, hint, parent);
    p.frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return p;
}

void ShowPictureStyle(QStackedWidget* pictures, QWidget* north, QWidget* south, QAction* mnuNorth,
                      QAction* mnuSouth, bool showNorth, QString& sharedStyle) {
    pictures->setCurrentWidget(showNorth ? north : south);
    mnuNorth->setChecked(showNorth);
    mnuSouth->setChecked(!showNorth);
    // The caller's string is written too, so other chart windows can read the style last chosen.
    sharedStyle = showNorth ? QStringLiteral("North") : QStringLiteral("South");
}

}  // namespace orvik
