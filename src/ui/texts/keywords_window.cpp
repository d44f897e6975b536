/*
 * Builds a fixed-size dialog with a read-only grid of topic names, a bold caption line above it
 * and a hint below it, and shows a topic's text when its cell is clicked. The constructor fills
 * every cell from KnowhowCell in English and sizes the grid to exactly fit its rows and columns,
 * so it needs no scrolling. ShowTopic uses the clicked cell's text as the key for KnowhowText, and
 * picks the Hindi or English text by the interface language in AppState at the moment of the
 * click.
 */
#include "ui/texts/keywords_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "texts/knowhow.h"
#include "ui/app_state.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/display.h"

namespace orvik {

namespace {

// Sizes in twips (15 to a pixel): columns 1200, rows below the first 250.
constexpr int kColumnWidth = 1200 / 15;
// Integer division truncates: 250 / 15 gives 16 pixels, and 240 / 15 also gives 16, so both row
// heights come out equal; columns are 1200 / 15 = 80 pixels.
constexpr int kRowHeight = 250 / 15;
constexpr int kFirstRowHeight = 240 / 15;  // the grid's own row height

}  // namespace

FrmKeywords::FrmKeywords(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName("Keywords");
    setWindowTitle(QStringLiteral("Orvik-Knowhow"));
    // A fixed dialog without minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ApplyWindowBackground(this);

    lblColumns_ =
        new QLabel(QStringLiteral("    Planet          Sign             House         Quality"), this);
    lblColumns_->setObjectName("lblColumns");
    lblColumns_->setTextFormat(Qt::PlainText);
    {
        QFont font = EnglishFont(QStringLiteral("Tahoma"), 8);
        font.setBold(true);
        lblColumns_->setFont(font);
    }

    grdOutput_ = new QTableWidget(kKnowhowRows, kKnowhowColumns, this);
    grdOutput_->setObjectName("grdOutput");
    grdOutput_->horizontalHeader()->hide();
    grdOutput_->verticalHeader()->hide();
    grdOutput_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOutput_->setSelectionMode(QAbstractItemView::NoSelection);
    grdOutput_->setFocusPolicy(Qt::NoFocus);
    grdOutput_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdOutput_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lowered to 1 so that the small row heights set below are not held up by the header's own
    // minimum section size.
    grdOutput_->verticalHeader()->setMinimumSectionSize(1);
    const DisplayLanguage english = DisplayLanguage::English();  // the topics are English in both languages
    for (int c = 0; c < kKnowhowColumns; ++c) grdOutput_->setColumnWidth(c, kColumnWidth);
    grdOutput_->setRowHeight(0, kFirstRowHeight);
    for (int r = 1; r < kKnowhowRows; ++r) grdOutput_->setRowHeight(r, kRowHeight);
    for (int r = 0; r < kKnowhowRows; ++r)
        for (int c = 0; c < kKnowhowColumns; ++c)
            SetGridCellText(grdOutput_, r, c, std::string(KnowhowCell(r, c)), english);
    ColourGridRows(grdOutput_, QStringLiteral("&H00C0FFFF"), QStringLiteral("&H00B6F5BC"));
    // Leaves the grid with no current cell, so no cell starts out marked.
    grdOutput_->setCurrentCell(-1, -1);
    // frameWidth is per side, so it is doubled for the frame on both edges.
    const int frame = 2 * grdOutput_->frameWidth();
    // Width is the column count times 80 plus the frame; height is the first row plus every later
    // row at 16 plus the frame. The grid therefore shows every cell even though both scroll bars
    // are off.
    grdOutput_->setFixedSize(kKnowhowColumns * kColumnWidth + frame,
                             kFirstRowHeight + (kKnowhowRows - 1) * kRowHeight + frame);

    lblNote_ = new QLabel(QStringLiteral("NOTE: Click on a topic for information"), this);
    lblNote_->setObjectName("lblNote");
    lblNote_->setTextFormat(Qt::PlainText);
    lblNote_->setFont(EnglishFont(QStringLiteral("Tahoma"), 8));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    layout->addWidget(lblColumns_);
    layout->addWidget(grdOutput_);
    layout->addWidget(lblNote_);
    // With SetFixedSize the dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each click on a cell calls ShowTopic with that cell's row and column.
    connect(grdOutput_, &QTableWidget::cellClicked, this, &FrmKeywords::ShowTopic);
}

void FrmKeywords::ShowTopic(int row, int column) {
    // A cell with no item, or with empty text, shows nothing. The text is the English topic
    // written by the constructor and is used as the lookup key whatever the interface language.
    const QTableWidgetItem* item = grdOutput_->item(row, column);
    const QString topic = item ? item->text() : QString();
    if (topic.isEmpty()) return;
    const bool hindi = DisplayLanguage(state_.uiLanguage()).isHindi();
    const std::optional<std::string_view> text = KnowhowText(topic.toStdString(), hindi);
    // A topic with no text in KnowhowText also shows nothing.
    if (!text) return;
    const auto size = static_cast<qsizetype>(text->size());
    // Hindi texts are decoded as UTF-8 and English ones as Latin-1; CR LF pairs then become single
    // line breaks before the box shows the text under the topic as its title.
    QString shown = hindi ? QString::fromUtf8(text->data(), size) : QString::fromLatin1(text->data(), size);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    state_.Ask().Message(this, shown, topic, MessageIcon::Information);
}

}  // namespace orvik
