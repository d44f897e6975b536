#include "ui/window_kit.h"

#include <QEvent>
#include <QPushButton>
#include <QTableWidget>

#include "ui/chart_pictures.h"
#include "ui/colours.h"

namespace orvik {

void StyleColourButton(QPushButton* button, const ColourButtonLook& look) {
    const QColor face = VbColour(kMenuColour);
    QString sheet = QStringLiteral(
                        "QPushButton { background-color: %1; color: black; border: 1px solid #7a7a9a;"
                        " border-radius: 3px; padding: %2px %3px;")
                        .arg(face.name())
                        .arg(look.padding)
                        .arg(look.sidePadding);
    if (look.minWidth > 0) sheet += QStringLiteral(" min-width: %1px;").arg(look.minWidth);
    sheet += QStringLiteral(" } QPushButton:pressed { background-color: %1; }").arg(face.darker(115).name());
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
    content_->setParent(this);
}

QSize PictureFrame::minimumSizeHint() const {
    return QSize(static_cast<int>(ChartPictureWidget::kCanvasWidth),
                 static_cast<int>(ChartPictureWidget::kCanvasHeight));
}

void PictureFrame::resizeEvent(QResizeEvent*) {
    const double ratio = ChartPictureWidget::kCanvasWidth / ChartPictureWidget::kCanvasHeight;
    QSize fit(width(), static_cast<int>(width() / ratio));
    if (fit.height() > height()) fit = QSize(static_cast<int>(height() * ratio), height());
    content_->setGeometry(QRect(QPoint((width() - fit.width()) / 2, 0), fit));
}

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void WrappedLabel::SetText(const QString& text) {
    setText(text);
    FitHeight();
}

void WrappedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    FitHeight();
}

void WrappedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitHeight();
}

void WrappedLabel::FitHeight() {
    const QMargins m = contentsMargins();
    const int width = this->width() - m.left() - m.right() - 2 * margin();
    if (width <= 0) return;
    const int lines = fontMetrics()
                          .boundingRect(QRect(0, 0, width, 100000), int(alignment()) | Qt::TextWordWrap,
                                        text().isEmpty() ? QStringLiteral(" ") : text())
                          .height();
    const int height = lines + m.top() + m.bottom() + 2 * margin();
    if (minimumHeight() != height || maximumHeight() != height) setFixedHeight(height);
}

}  // namespace orvik
