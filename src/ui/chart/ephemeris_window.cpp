/*
 * Builds the ephemeris window and keeps its grid in step with the two date pickers. The
 * constructor lays out the grid and the side column, wires the pickers, buttons and cell clicks,
 * then sets the first range with signals blocked, records it as taken and fills once. TakeDates is
 * the one path from the pickers to Fill: it compares the pickers with takenStart_ and takenEnd_,
 * so repeated signals for the same dates refill nothing. Fill keeps the rows it gets from
 * FillEphemeris in rows_, and ShowDetail reads them back by grid row minus one; row 0 is the
 * header, rewritten at each fill.
 */
#include "ui/chart/ephemeris_window.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/app_state.h"
#include "ui/back_key.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/display_window.h"
#include "ui/print_header.h"
#include "ui/printing.h"
#include "ui/window_kit.h"

namespace orvik {

namespace {

// The date column plus twelve body columns; WriteHeader reads planetNames at indexes 1..12, so
// that table needs at least 13 entries.
constexpr int kColumns = 13;
// Design widths are in twips; integer division by 15 gives pixels, e.g. 1500 twips become 100
// pixels.
constexpr int kTwipsPerPixel = 15;
// Pixels added to a text's measured advance, so a widened column leaves a margin around its widest
// text.
constexpr int kCellPadding = 10;
const QColor kHeaderBackground(224, 224, 224);

// The method option of the main window's request.
Method MethodOf(const ChartRequest& r) {
    // The first option set wins, in the order Vedic, KP, Western, Ramana; with none set the method
    // is Method::None.
    if (r.optVedic) return Method::Vedic;
    if (r.optKP) return Method::KP;
    if (r.optWestern) return Method::Western;
    if (r.optRamana) return Method::Ramana;
    return Method::None;
}

// A day that does not exist gives an invalid QDate.
QDate ToQDate(const CivilDate& d) { return QDate(d.year, d.month, d.day); }
CivilDate ToCivil(const QDate& d) { return {d.year(), d.month(), d.day()}; }

// Both pickers share this setup, so their format, locale and calendar popup always match.
QDateEdit* DatePicker(const char* name, QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QLatin1String(name));
    // Month abbreviations in English whatever the system's locale.
    picker->setLocale(QLocale::c());
    picker->setDisplayFormat(QString::fromLatin1(kEphemerisDateFormat));
    picker->setCalendarPopup(true);
    return picker;
}

}  // namespace

FrmEphimeris::FrmEphimeris(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName("frmEphimeris");
    setWindowTitle(QString::fromLatin1(kEphemerisCaption));
    // Shown as a window of its own even when it has a parent widget.
    setWindowFlag(Qt::Window, true);
    ApplyWindowBackground(this);

    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label1_->setTextFormat(Qt::PlainText);
    label1_->setAlignment(Qt::AlignCenter);
    {
        QFont font = EnglishFont(QStringLiteral("Arial"), 16);
        font.setBold(true);
        label1_->setFont(font);
        QPalette pal = label1_->palette();
        pal.setColor(QPalette::WindowText, VbColour(kEphemerisHeaderColour));
        label1_->setPalette(pal);
    }

    dtPicker1_ = DatePicker("DTPicker1", this);
    dtPicker2_ = DatePicker("DTPicker2", this);
    auto* startLabel = new QLabel(QString::fromLatin1(kEphemerisStartLabel), this);
    startLabel->setObjectName("lblStart");
    auto* endLabel = new QLabel(QString::fromLatin1(kEphemerisEndLabel), this);
    endLabel->setObjectName("lblEnd");

    fgd1_ = new QTableWidget(1, kColumns, this);
    fgd1_->setObjectName("fgd1");
    fgd1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgd1_->setSelectionMode(QAbstractItemView::SingleSelection);
    fgd1_->setWordWrap(false);
    fgd1_->horizontalHeader()->setVisible(false);
    fgd1_->verticalHeader()->setVisible(false);
    fgd1_->setFrameShape(QFrame::Box);
    fgd1_->setFrameShadow(QFrame::Plain);
    fgd1_->setFont(DisplayFont(FontTarget::GridCell, DisplayLanguage::English()));
    // Data rows are the font's height plus 6 pixels; the window height below is computed from this
    // value.
    fgd1_->verticalHeader()->setDefaultSectionSize(QFontMetrics(fgd1_->font()).height() + 6);
    // Fixed horizontally because FitColumns sets the grid's exact width; the height follows the
    // window.
    fgd1_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    cmdToday_ = MakeColourButton(QStringLiteral("&Today"), "cmdToday", this);
    cmdPrint_ = MakeColourButton(QStringLiteral("&Print"), "cmdPrint", this);
    cmdPrintPdf_ = MakeColourButton(PrintToPdfCaption(), "cmdPrintPdf", this);
    cmdBack_ = MakeColourButton(QStringLiteral("&Back"), "cmdBack", this);

    // The grid on the left; the method, the two dates and the buttons beside it.
    auto* side = new QVBoxLayout;
    side->setSpacing(6);
    side->addWidget(label1_);
    side->addSpacing(12);
    side->addWidget(startLabel);
    side->addWidget(dtPicker1_);
    side->addSpacing(6);
    side->addWidget(endLabel);
    side->addWidget(dtPicker2_);
    side->addSpacing(6);
    side->addWidget(cmdToday_);
    side->addStretch(1);
    side->addWidget(cmdPrint_);
    side->addWidget(cmdPrintPdf_);
    side->addWidget(cmdBack_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(14);
    layout->addWidget(fgd1_);
    layout->addLayout(side);

    for (QDateEdit* picker : {dtPicker1_, dtPicker2_}) {
        // editingFinished fires on Enter or on leaving the box; a second signal for unchanged
        // dates stops at TakeDates' first test.
        connect(picker, &QDateEdit::editingFinished, this, [this] { TakeDates(); });
        // A day picked from the calendar is taken once the box holds it.
        if (QCalendarWidget* calendar = picker->calendarWidget()) {
            // The zero-delay timer runs TakeDates after the event loop has let the picker take the
            // clicked day. A direct call here could read the date from before the click. clicked
            // and activated may both fire for one pick; the second call then finds the range
            // unchanged.
            connect(calendar, &QCalendarWidget::clicked, this,
                    [this] { QTimer::singleShot(0, this, [this] { TakeDates(); }); });
            connect(calendar, &QCalendarWidget::activated, this,
                    [this] { QTimer::singleShot(0, this, [this] { TakeDates(); }); });
        }
    }
    connect(cmdToday_, &QPushButton::clicked, this, [this] { ShowToday(); });
    connect(fgd1_, &QTableWidget::cellClicked, this,
            [this](int row, int column) { ShowDetail(row, column); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { Print(); });
    connect(cmdPrintPdf_, &QPushButton::clicked, this, [this] { Print(PrintTarget::PdfFile); });
    connect(cmdBack_, &QPushButton::clicked, this, &FrmEphimeris::Back);
    // Escape runs the Back button.
    EscapeActsAsBack(this, cmdBack_);

    // Opening: the method's caption, the header, the first range.
    label1_->setText(QString::fromStdString(EphemerisMethodCaption(MethodOf(state_.CurrentRequest()))));
    WriteHeader();
    {
        // Signals are blocked so that setting the first range cannot reach TakeDates before a
        // range has been taken. The range is then recorded by hand and Fill runs exactly once.
        const QSignalBlocker b1(dtPicker1_);
        const QSignalBlocker b2(dtPicker2_);
        dtPicker1_->setDate(ToQDate(kEphemerisFirstStart));
        dtPicker2_->setDate(ToQDate(AddDays(kEphemerisFirstStart, kEphemerisFirstSpan)));
    }
    takenStart_ = dtPicker1_->date();
    takenEnd_ = dtPicker2_->date();
    Fill();
    cmdBack_->setFocus();

    // Tall enough for a whole month where the screen allows it.
    QSize size = sizeHint();
    // The frame twice plus the horizontal scroll bar, then the header row and kEphemerisMaxSpan +
    // 1 data rows, because a range of n days after the start holds n + 1 dates. E.g. a span of 30
    // gives 31 data rows.
    int gridHeight = 2 * fgd1_->frameWidth() + fgd1_->horizontalScrollBar()->sizeHint().height();
    gridHeight +=
        fgd1_->rowHeight(0) + (kEphemerisMaxSpan + 1) * fgd1_->verticalHeader()->defaultSectionSize();
    // Never lower than the layout's own size hint.
    size.setHeight(std::max(
        size.height(), gridHeight + layout->contentsMargins().top() + layout->contentsMargins().bottom()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        // 40 pixels of the available height stay free; the window is then centred in the available
        // area.
        size = size.boundedTo(room.size() - QSize(0, 40));
        resize(size);
        move(room.center() - rect().center());
    } else {
        // Without a primary screen the window only takes the computed size.
        resize(size);
    }
}

// Called at every Fill because clearContents also empties row 0.
void FrmEphimeris::WriteHeader() {
    const DisplayLanguage lang(state_.uiLanguage());
    const QColor blue = VbColour(kEphemerisHeaderColour);
    for (int c = 0; c < kColumns; ++c) {
        QTableWidgetItem* item = SetGridCellFont(fgd1_, 0, c, lang);
        // A column whose header cell SetGridCellFont cannot give is skipped.
        if (!item) continue;
        // "Date" is the same word in both languages; the planet names are
        // stored in the language's own coding.
        item->setText(c == 0 ? QString::fromLatin1(kEphemerisDateHeader)
                             : DisplayText(state_.tables.planetNames[static_cast<std::size_t>(c)], lang));
        item->setForeground(blue);
        item->setBackground(kHeaderBackground);
        item->setTextAlignment(Qt::AlignCenter);
    }
    // Row 0 takes the height its header font needs, which can differ from the data rows' default
    // height.
    fgd1_->resizeRowToContents(0);
}

void FrmEphimeris::TakeDates() {
    const QDate start = dtPicker1_->date();
    // Both dates match the range last taken, so any duplicate signal ends here.
    if (start == takenStart_ && dtPicker2_->date() == takenEnd_) return;
    // The end date follows a new start; the grid is filled once for the pair.
    if (start != takenStart_) {
        // No signal of the end picker runs while it moves, so only the Fill below fills the grid.
        const QSignalBlocker block(dtPicker2_);
        dtPicker2_->setDate(start.addDays(kEphemerisStartToEnd));
    }
    takenStart_ = start;
    // Read back after any move, so a moved end and a kept end are recorded alike.
    takenEnd_ = dtPicker2_->date();
    Fill();
}

void FrmEphimeris::ShowToday() {
    const Date today = state_.TodayDate();
    {
        // Blocked so the explicit TakeDates below is the only pass. It sees a new start, so the
        // end moves with it.
        const QSignalBlocker block(dtPicker1_);
        dtPicker1_->setDate(QDate(today.year, today.month, today.day));
    }
    TakeDates();
}

void FrmEphimeris::Fill() {
    // clearContents leaves the row count as it was; setRowCount(1) then drops old data rows. rows_
    // is emptied so clicks find nothing until new rows exist.
    fgd1_->clearContents();
    fgd1_->setRowCount(1);
    rows_.clear();
    WriteHeader();

    const CivilDate start = ToCivil(dtPicker1_->date());
    const CivilDate end = ToCivil(dtPicker2_->date());
    const Method method = MethodOf(state_.CurrentRequest());
    // The rows run on a copy of the chart's planet state. Before any chart
    // is computed there is none to copy: the state a chart of the start date
    // would have under the method stands in for it.
    const PlanetState seed =
        state_.chart.computed ? static_cast<const PlanetState&>(state_.chart) : EphemerisSeed(method, start);
    EphemerisFill fill = FillEphemeris(seed, method, start, end, state_.engine);
    // On failure only the header remains and rows_ stays empty. The message appears only when
    // dialogs are available.
    if (!fill.ok) {
        FitColumns();
        fgd1_->clearSelection();
        fgd1_->setCurrentCell(-1, -1);
        if (state_.dialogs) state_.Ask().Message(this, QString::fromStdString(fill.message));
        return;
    }
    rows_ = std::move(fill.rows);

    // rows_[r] goes to grid row r + 1; ShowDetail undoes that offset.
    fgd1_->setRowCount(static_cast<int>(rows_.size()) + 1);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const EphemerisRow& row = rows_[r];
        const int gridRow = static_cast<int>(r) + 1;
        // Columns 1..12 come from the row's cells, each coloured by its column; column 0 gets the
        // date text after them.
        for (int c = 1; c < kColumns; ++c) {
            QTableWidgetItem* item = Cell(fgd1_, gridRow, c);
            // Cell texts are Latin-1 (the degree sign is one byte).
            item->setText(QString::fromLatin1(row.cell[static_cast<std::size_t>(c)]));
            item->setForeground(VbColour(EphemerisCellColour(c)));
        }
        Cell(fgd1_, gridRow, 0)->setText(QString::fromStdString(EphemerisDateText(row.date)));
    }
    // Row colours are applied once every text is in place.
    ColourGridRows(fgd1_, QString::fromLatin1(kEphemerisEvenRowColour),
                   QString::fromLatin1(kEphemerisOddRowColour));
    FitColumns();
    // The grid starts with no selected or current cell.
    fgd1_->clearSelection();
    fgd1_->setCurrentCell(-1, -1);
}

void FrmEphimeris::FitColumns() {
    // The widths of the design (1250 and 850 twips), wider where a text
    // needs it.
    int total = 2 * fgd1_->frameWidth() + fgd1_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kColumns; ++c) {
        // Each column starts at its design width and widens to its widest text plus padding. An
        // item's own font is used when it has one, as header cells do, else the grid's font.
        int width = (c == 0 ? kEphemerisDateColumnWidth : kEphemerisBodyColumnWidth) / kTwipsPerPixel;
        for (int r = 0; r < fgd1_->rowCount(); ++r) {
            const QTableWidgetItem* item = fgd1_->item(r, c);
            if (!item || item->text().isEmpty()) continue;
            const QFont f = item->data(Qt::FontRole).isValid() ? item->font() : fgd1_->font();
            width = std::max(width, QFontMetrics(f).horizontalAdvance(item->text()) + kCellPadding);
        }
        fgd1_->setColumnWidth(c, width);
        total += width;
    }
    // The sum of the columns, the frame on both sides and room for a vertical scroll bar. The grid
    // is fixed at this width, so its columns are shown without horizontal scrolling.
    fgd1_->setFixedWidth(total);
}

FrmDisplay* FrmEphimeris::ShowDetail(int row, int column) {
    // The header row, and rows past those in rows_, give null; EphemerisCellDetail judges the
    // column.
    if (row < 1 || row > static_cast<int>(rows_.size())) return nullptr;
    const std::optional<EphemerisDetail> detail =
        EphemerisCellDetail(state_.tables, rows_[static_cast<std::size_t>(row - 1)], column);
    if (!detail) return nullptr;
    const DisplayLanguage lang(state_.uiLanguage());
    QString text = DisplayText(detail->label, lang);
    // CR-LF pairs become single line breaks before the text is shown.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return FrmDisplay::Show(this, QString::fromStdString(detail->caption), text,
                            DisplayFont(FontTarget::Label, lang));
}

void FrmEphimeris::Print(PrintTarget target) {
    // Without dialogs, printing does nothing.
    if (state_.dialogs) PrintWindowImage(this, state_.Ask(), target, PrintHeader(state_));
}

void FrmEphimeris::Back() {
    // This window closes before the main window is shown.
    close();
    state_.ShowMainWindow();
}

}  // namespace orvik
