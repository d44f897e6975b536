#include "ui/dasha/dasha_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "dasha/running_dasha.h"
#include "ui/app_state.h"
#include "ui/colours.h"
#include "ui/display.h"
#include "ui/print_header.h"
#include "ui/printing.h"
#include "ui/window_kit.h"

namespace orvik {

namespace {

constexpr quint32 kList1Back = 0x00C8D2FF;  // light pink
constexpr quint32 kList2Back = 0x00C0FFFF;  // light yellow
constexpr quint32 kRunning = 0x000000FF;    // red: the vidasha running today
constexpr int kListHeight = 409;            // 6135 twips

const char* const kDescription =
    "The Vimshottari Dasha is used to time the events. A life is divided into periods (Dasha) ruled in "
    "turn by the nine planets, in the order Ketu 7 years, Shukra 20, Ravi 6, Chandra 10, Mangal 7, "
    "Rahu 18, Guru 16, Shani 19 and Budha 17 years, 120 years in all. The first Dasha is that of the "
    "lord of the star the Moon occupies at birth, and only its unexpired balance runs after birth. Each "
    "Dasha is divided into nine Vidashas (Bhukti) in the same order, starting with the Dasha lord "
    "itself, and each Vidasha again into nine sub-periods. The list shows each Vidasha with the date on "
    "which it ends; choose one to see its sub-periods. The periods shown end at one hundred years from "
    "birth and do not indicate longevity.";

// Base is the background of the list area and Text is the colour of its lines. Items can still
// override these, as FillDasha does for the running line.
void StyleList(QListWidget* list, quint32 back, const QColor& text) {
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, VbColour(back));
    pal.setColor(QPalette::Text, text);
    list->setPalette(pal);
}

}  // namespace

FrmDasha::FrmDasha(AppState& state, QWidget* parent, const WindowArgs& args)
    : QDialog(parent), state_(state) {
    setObjectName("frmDasha");
    setWindowTitle(QStringLiteral("Vimshottari Dasha &  Vidasha "));
    // A fixed dialog without the window's control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ApplyWindowBackground(this);

    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName("lblTitle");
    lblTitle_->setTextFormat(Qt::PlainText);
    {
        QFont font = EnglishFont(QStringLiteral("Arial"), 12);
        font.setBold(true);
        lblTitle_->setFont(font);
        QPalette pal = lblTitle_->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        lblTitle_->setPalette(pal);
    }

    // The description is plain ASCII, so the Latin-1 conversion keeps it unchanged.
    lblDescription_ = new QLabel(QString::fromLatin1(kDescription), this);
    lblDescription_->setObjectName("lblDescription");
    lblDescription_->setWordWrap(true);
    lblDescription_->setTextFormat(Qt::PlainText);
    {
        QPalette pal = lblDescription_->palette();
        pal.setColor(QPalette::WindowText, Qt::blue);
        lblDescription_->setPalette(pal);
    }

    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    StyleList(list1_, kList1Back, Qt::blue);
    list2_ = new QListWidget(this);
    list2_->setObjectName("List2");
    StyleList(list2_, kList2Back, Qt::black);

    cmdPrint_ = MakeColourButton(QStringLiteral("&Print"), "cmdPrint", this);
    cmdPrintPdf_ = MakeColourButton(PrintToPdfCaption(), "cmdPrintPdf", this);
    cmdBack_ = MakeColourButton(QStringLiteral("&Back"), "cmdBack", this);

    // The lists take their width from their longest line; the right list
    // keeps its place while hidden so the window does not change size.
    QSizePolicy keep = list2_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    list2_->setSizePolicy(keep);

    auto* lists = new QHBoxLayout;
    lists->addWidget(list1_);
    lists->addWidget(list2_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint_);
    buttons->addWidget(cmdPrintPdf_);
    buttons->addWidget(cmdBack_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle_);
    layout->addLayout(lists);
    layout->addWidget(lblDescription_);
    layout->addLayout(buttons);

    // This is connected before FillDasha runs, so row changes caused by clearing the list also
    // reach ChooseLine. Row -1 is ignored there.
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) { ChooseLine(row); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { Print(); });
    connect(cmdPrintPdf_, &QPushButton::clicked, this, [this] { Print(PrintTarget::PdfFile); });
    connect(cmdBack_, &QPushButton::clicked, this, &FrmDasha::Back);

    // Opening: right list hidden, title, the vidasha list.
    list2_->hide();
    lblTitle_->setText(QStringLiteral("Dasha / Period  of ") +
                       QString::fromStdString(state_.CurrentRequest().name));
    FillDasha();

    // Both lists as wide as their longest lines, at the fixed height. The
    // right list is measured on the sub-periods of the first vidasha.
    const QFontMetrics fm(list1_->font());
    const DisplayLanguage lang(state_.uiLanguage());
    // Measures the lines as they are displayed (after DisplayText) in the left list's font,
    // because the stored text and the displayed text can differ in width.
    auto widest = [&lang, &fm](const std::vector<std::string>& lines) {
        QStringList shown;
        int w = 0;
        for (const std::string& line : lines) {
            shown << DisplayText(line, lang);
            w = std::max(w, fm.horizontalAdvance(shown.last()));
        }
        // In Hindi the lines are drawn in columns (DrawInColumns).
        return lang.isHindi() ? std::max(w, ColumnsWidth(shown, fm)) : w;
    };
    const int width1 = widest(lines_);
    const int width2 = lines_.size() > 2 ? widest(SubPeriodListLines(state_.tables, state_.chart.lon[2],
                                                                     DashaDateOf(state_.chart), lines_[2]))
                                         : width1;
    const int extra = 2 * list1_->frameWidth() + 30;  // frame and scroll bar
    // Each list's text width is at least 220 pixels. For example, a widest line of 180 pixels
    // still gives 220 plus the frame and scroll-bar allowance.
    list1_->setFixedSize(std::max(width1, 220) + extra, kListHeight);
    list2_->setFixedSize(std::max(width2, 220) + extra, kListHeight);
    // The description spans both lists and the spacing between them, so it does not widen the
    // dialog.
    lblDescription_->setFixedWidth(list1_->width() + list2_->width() + layout->spacing());
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Centred on the screen.
    adjustSize();
    // Centring happens after adjustSize so that rect() already has its final size. Without a
    // primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    if (const std::string planet = StoredTextOf(args, arg::DashaOf); !planet.empty()) {
        ChooseDashaOf(planet);
        // This is cleared whether or not the planet was found, so showEvent will not move the
        // scroll away from the asked-for dasha.
        scrollToRunning_ = false;
    }
}

void FrmDasha::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!scrollToRunning_) return;
    // A one-time scroll: later showings leave the scroll position alone.
    scrollToRunning_ = false;
    if (QListWidgetItem* item = list1_->item(runningLine_)) {
        // Forces the item layout so scrollToItem knows item positions before the list has been
        // painted.
        list1_->doItemsLayout();
        list1_->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
}

void FrmDasha::FillDasha() {
    const DisplayLanguage lang(state_.uiLanguage());
    list1_->clear();
    // The font is set before items are added, so every item, including the bold running line,
    // starts from it.
    list1_->setFont(ListFont(lang, 14, true));
    for (QListWidget* list : {list1_, list2_}) DrawInColumns(list, lang.isHindi());
    lines_.clear();
    if (state_.chart.computed)
        lines_ = VidashaListLines(state_.tables, state_.chart.lon[2], DashaDateOf(state_.chart));
    for (const std::string& line : lines_) list1_->addItem(DisplayText(line, lang));

    runningLine_ = -1;
    if (!state_.chart.computed) return;
    if (const auto running =
            RunningVidashaIndex(state_.chart.lon[2], DashaDateOf(state_.chart), state_.TodayDate())) {
        runningLine_ = static_cast<int>(*running) + 2;
        if (QListWidgetItem* item = list1_->item(runningLine_)) {
            QFont bold = list1_->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setForeground(VbColour(kRunning));
        }
    }
}

void FrmDasha::FillVidasha(int index) {
    const DisplayLanguage lang(state_.uiLanguage());
    list2_->clear();
    // Uses the same font as the left list, matching the font the constructor measured the right
    // list's width with.
    list2_->setFont(list1_->font());
    for (const std::string& line :
         SubPeriodListLines(state_.tables, state_.chart.lon[2], DashaDateOf(state_.chart), lines_[index]))
        list2_->addItem(DisplayText(line, lang));
}

void FrmDasha::ChooseLine(int index) {
    // Ignores the title line, the blank line, row -1 from clearing the list, and any row past the
    // end.
    if (index < 2 || index >= static_cast<int>(lines_.size())) return;
    if (list1_->currentRow() != index) {
        list1_->setCurrentRow(index);  // runs ChooseLine again through currentRowChanged
        // Returning here keeps the right list from being filled twice for one choice.
        return;
    }
    list2_->show();
    FillVidasha(index);
}

bool FrmDasha::ChooseDashaOf(const std::string& planetName) {
    // Starts past the two heading lines. The first line whose dasha name matches is chosen, which
    // is the earliest listed vidasha of that dasha.
    for (std::size_t i = 2; i < lines_.size(); ++i) {
        if (DashaNamesOfLine(lines_[i]).first == planetName) {
            ChooseLine(static_cast<int>(i));
            // Puts that line at the top of the list so the rest of the dasha's lines follow below
            // it.
            list1_->scrollToItem(list1_->item(static_cast<int>(i)), QAbstractItemView::PositionAtTop);
            return true;
        }
    }
    return false;
}

void FrmDasha::Print(PrintTarget target) {
    // Nothing is printed when there is no dialogs object to ask the user with.
    if (state_.dialogs) PrintWindowImage(this, state_.Ask(), target, PrintHeader(state_));
}

void FrmDasha::Back() {
    close();
    state_.ShowMainWindow();
}

void FrmDasha::reject() { Back(); }

// Bypasses QDialog::closeEvent, which would call reject() and so Back(), bringing up the main
// window.
void FrmDasha::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }

}  // namespace orvik
