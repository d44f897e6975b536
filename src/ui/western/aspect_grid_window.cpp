/*
 * Builds the window shared by the aspect views and lays out its grid. The constructor stacks the
 * title, an AspectGrid, the explanation lines, the three legend labels and the Print, PDF and Back
 * buttons in one vertical layout. A subclass then calls ShowGrid, which writes the header and
 * aspect cells, stripes the rows and has the grid Measure itself. Measure records the smallest
 * name width, header height and common cell size the texts need, and Spread shares out any extra
 * viewport room on every resize.
 */
#include "ui/western/aspect_grid_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/app_state.h"
#include "ui/back_key.h"
#include "ui/colours.h"
#include "ui/display.h"
#include "ui/print_header.h"
#include "ui/printing.h"
#include "ui/window_kit.h"

namespace orvik {

namespace {

// Added to each measured text size in both directions, so text keeps clear of the cell borders;
// for example, a name 30 px wide needs a 38 px column.
constexpr int kCellPadding = 8;
const QColor kHeaderBackground(224, 224, 224);

// Only the WindowText role is changed, which is the role QLabel draws its text with; the rest of
// the widget's palette stays as it was.
void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

}  // namespace

// The aspect grid: the header row and the name column as ordinary cells, the
// name column as wide as its longest name, the other columns of one width and
// the other rows of one height (two lines at least), all spread over the room
// the window gives it.
class AspectGrid : public QTableWidget {
public:
    // Read-only, with no selection and no focus. Both Qt headers are hidden, so row 0 and column 0
    // act as headers. The minimum section size of 1 lets Spread set measured sizes that Qt would
    // otherwise raise.
    AspectGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::NoSelection);
        setFocusPolicy(Qt::NoFocus);
        setWordWrap(true);
        horizontalHeader()->setVisible(false);
        verticalHeader()->setVisible(false);
        horizontalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setMinimumSectionSize(1);
        setFrameShape(QFrame::Box);
        setFrameShadow(QFrame::Plain);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    // Measures the filled grid: the smallest widths and heights that show
    // every cell whole.
    void Measure() {
        // Reset first, so a later ShowGrid measures only the current texts and the grid can shrink
        // again after larger texts are replaced.
        nameWidth_ = headerHeight_ = cellWidth_ = cellHeight_ = 0;
        for (int r = 0; r < rowCount(); ++r) {
            for (int c = 0; c < columnCount(); ++c) {
                const QTableWidgetItem* item = this->item(r, c);
                // Empty cells, including those a subclass has cleared, set no size.
                if (!item || item->text().isEmpty()) continue;
                // A cell given its own font, such as the Verdana aspect cells, is measured in that
                // font, otherwise in the grid's. size(0, text) honours newlines, so a two-line
                // text counts two lines of height.
                const QFont f = item->data(Qt::FontRole).isValid() ? item->font() : font();
                const QSize s = QFontMetrics(f).size(0, item->text()) + QSize(kCellPadding, kCellPadding);
                // Column 0 sets the name width and row 0 sets the header height, so the corner
                // cell (0, 0) counts toward both.
                if (c == 0)
                    nameWidth_ = std::max(nameWidth_, s.width());
                else
                    cellWidth_ = std::max(cellWidth_, s.width());
                if (r == 0)
                    headerHeight_ = std::max(headerHeight_, s.height());
                else
                    cellHeight_ = std::max(cellHeight_, s.height());
            }
        }
        // Two lines of the grid's font at least, so a cell keeps its height
        // whatever it holds.
        const QFontMetrics fm(font());
        cellHeight_ = std::max(cellHeight_, 2 * fm.lineSpacing() + kCellPadding);
        headerHeight_ = std::max(headerHeight_, fm.lineSpacing() + kCellPadding);
        nameWidth_ = std::max(nameWidth_, fm.horizontalAdvance(QStringLiteral("Asc")) + kCellPadding);
        // The size hints change with the measures, so the layout is told to ask for them again
        // before Spread uses the current viewport.
        updateGeometry();
        Spread();
    }

    // Both hints are the measured minimum, so the layout never squeezes the grid below the size
    // that shows every cell whole.
    QSize sizeHint() const override { return Needed(); }
    QSize minimumSizeHint() const override { return Needed(); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        // The base class runs first so the viewport already has its new size when Spread reads it.
        QTableWidget::resizeEvent(event);
        Spread();
    }

private:
    // For example, a frame of 1, a name width of 60 and 10 columns with a cell width of 40 give 2
    // + 60 + 9 × 40 = 422.
    QSize Needed() const {
        return QSize(2 * frameWidth() + nameWidth_ + (columnCount() - 1) * cellWidth_,
                     2 * frameWidth() + headerHeight_ + (rowCount() - 1) * cellHeight_);
    }

    void Spread() {
        // Before Measure has found any cell (cellWidth_ still 0), or with no data row or column,
        // there is nothing to share out; the check also keeps the divisions below from dividing by
        // zero.
        if (cellWidth_ == 0 || columnCount() < 2 || rowCount() < 2) return;
        const int columns = columnCount() - 1;
        const int rows = rowCount() - 1;
        // Spare width is split evenly among the data columns, never below cellWidth_. The
        // remainder of the integer division goes to the name column: a viewport of 500 with a name
        // width of 60 and 9 columns gives 440 / 9 = 48 per column, and 500 − 432 = 68 for names.
        const int width = std::max(cellWidth_, (viewport()->width() - nameWidth_) / columns);
        const int height = std::max(cellHeight_, (viewport()->height() - headerHeight_) / rows);
        setColumnWidth(0, std::max(nameWidth_, viewport()->width() - columns * width));
        for (int c = 1; c <= columns; ++c) setColumnWidth(c, width);
        // The header row takes the remainder of the height division in the same way, but never
        // less than headerHeight_.
        setRowHeight(0, std::max(headerHeight_, viewport()->height() - rows * height));
        for (int r = 1; r <= rows; ++r) setRowHeight(r, height);
    }

    int nameWidth_ = 0, headerHeight_ = 0, cellWidth_ = 0, cellHeight_ = 0;
};

AspectGridWindow::AspectGridWindow(AppState& state, QWidget* parent, const char* objectName,
                                   const char* caption, const char* gridName, int rows, int columns,
                                   const char* explanation)
    : QWidget(parent), state_(state) {
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QString::fromLatin1(caption));
    setWindowFlag(Qt::Window, true);
    ApplyWindowBackground(this);

    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName("lblTitle");
    lblTitle_->setTextFormat(Qt::PlainText);
    {
        QFont font = EnglishFont(QStringLiteral("Arial"), 16);
        font.setBold(true);
        lblTitle_->setFont(font);
    }
    SetTextColour(lblTitle_, VbColour(kAspectsTitleColour));

    grid_ = new AspectGrid(rows, columns, this);
    grid_->setObjectName(QLatin1String(gridName));
    grid_->setFont(DisplayFont(FontTarget::GridCell, DisplayLanguage::English()));

    lblExplanation_ = new QLabel(QString::fromLatin1(explanation), this);
    lblExplanation_->setObjectName("lblExplanation");
    lblExplanation_->setTextFormat(Qt::PlainText);
    lblExplanation_->setWordWrap(true);
    SetTextColour(lblExplanation_, VbColour(kAspectsExplanationColour));
    lblMajorMinor_ = new QLabel(QString::fromLatin1(kAspectsMajorMinor), this);
    lblMajorMinor_->setObjectName("lblMajorMinor");
    lblMajorMinor_->setTextFormat(Qt::PlainText);
    lblMajorMinor_->setWordWrap(true);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(36);
    const QFont fixed = [] {
        QFont f = EnglishFont(QStringLiteral("fixedsys"), 10);
        f.setBold(true);
        return f;
    }();
    // Each of the three legend labels takes its lines and colour from the AspectLegendBlocks entry
    // with the same index, and the lines are joined with newlines.
    for (std::size_t b = 0; b < legend_.size(); ++b) {
        const LegendBlock& block = AspectLegendBlocks()[b];
        QStringList lines;
        for (const char* line : block.lines) lines << QString::fromLatin1(line);
        auto* label = new QLabel(lines.join(QLatin1Char('\n')), this);
        label->setObjectName(QStringLiteral("lblLegend%1").arg(b + 1));
        label->setTextFormat(Qt::PlainText);
        label->setFont(fixed);
        SetTextColour(label, VbColour(block.colour));
        legend_[b] = label;
        bottom->addWidget(label);
    }
    bottom->addStretch(1);
    cmdPrint_ = MakeColourButton(QStringLiteral("&Print"), "cmdPrint", this);
    cmdPrintPdf_ = MakeColourButton(PrintToPdfCaption(), "cmdPrintPdf", this);
    cmdBack_ = MakeColourButton(QStringLiteral("&Back"), "cmdBack", this);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(cmdPrint_);
    buttons->addWidget(cmdPrintPdf_);
    buttons->addWidget(cmdBack_);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    // Kept so AddBelowTitle can insert a row at index 1, straight under the title.
    layout_ = layout;
    layout->setContentsMargins(10, 6, 10, 8);
    layout->setSpacing(4);
    layout->addWidget(lblTitle_);
    layout->addWidget(grid_, 1);
    layout->addWidget(lblExplanation_);
    layout->addWidget(lblMajorMinor_);
    layout->addLayout(bottom);

    connect(cmdPrint_, &QPushButton::clicked, this, [this] { Print(); });
    connect(cmdPrintPdf_, &QPushButton::clicked, this, [this] { Print(PrintTarget::PdfFile); });
    connect(cmdBack_, &QPushButton::clicked, this, &AspectGridWindow::Back);
    EscapeActsAsBack(this, cmdBack_);

    // Maximised; where no window manager maximises it, as large as the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
    setWindowState(Qt::WindowMaximized);
}

QTableWidget* AspectGridWindow::grid() const { return grid_; }

// Index 1 falls between the title (index 0) and the grid; the directions window calls this from
// its constructor.
void AspectGridWindow::AddBelowTitle(QLayout* row) { layout_->insertLayout(1, row); }

void AspectGridWindow::ShowGrid(const QString& title, const AspectGridHeaders& headers,
                                const std::vector<AspectCell>& cells) {
    // The language is read at each ShowGrid, so header fonts follow the interface language current
    // at that moment.
    const DisplayLanguage lang(state_.uiLanguage());
    lblTitle_->setText(title);

    // Headers flagged languageFont go through SetGridCellText in the language's grid font, which
    // may return no item, so the alignment is guarded. Other headers are plain text. Row 0 is
    // centred and column 0 is aligned left.
    auto header = [&](int row, int column, const GridHeaderCell& h) {
        QTableWidgetItem* item = nullptr;
        if (h.languageFont) {
            item = SetGridCellText(grid_, row, column, h.text, lang);
        } else {
            item = Cell(grid_, row, column);
            item->setText(QString::fromStdString(h.text));
            // "Asc" and "MC" beside Devanagari names a size up.
            if (lang.isHindi()) item->setFont(EnglishFont(QStringLiteral("Verdana"), 10));
        }
        if (item) item->setTextAlignment(row == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    };
    // Both loops start at 1 and stop at the shorter of grid and header list, so entry 0 of each
    // header list is never read.
    for (int c = 1; c < grid_->columnCount() && c < static_cast<int>(headers.columns.size()); ++c)
        header(0, c, headers.columns[static_cast<std::size_t>(c)]);
    for (int r = 1; r < grid_->rowCount() && r < static_cast<int>(headers.rows.size()); ++r)
        header(r, 0, headers.rows[static_cast<std::size_t>(r)]);

    // The aspects a size up from the names, for reading across the room.
    const QFont plain = EnglishFont(QStringLiteral("Verdana"), 9);
    QFont bold = plain;
    bold.setBold(true);
    for (const AspectCell& cell : cells) {
        // Cells aimed at row 0, column 0 or beyond the grid are skipped, so data can never
        // overwrite a header.
        if (cell.row < 1 || cell.row >= grid_->rowCount() || cell.col < 1 || cell.col >= grid_->columnCount())
            continue;
        QTableWidgetItem* item = Cell(grid_, cell.row, cell.col);
        item->setText(QString::fromStdString(cell.text));
        item->setTextAlignment(Qt::AlignCenter);
        // The colour is optional; without one, this code leaves the item's foreground unchanged.
        if (cell.colour) item->setForeground(VbColour(*cell.colour));
        item->setFont(cell.bold ? bold : plain);
    }

    ColourGridRows(grid_, QString::fromLatin1(kAspectGridEvenRowColour),
                   QString::fromLatin1(kAspectGridOddRowColour));
    // Set after the stripes, so the whole header row, corner included, ends up grey whatever
    // stripe row 0 was given.
    for (int c = 0; c < grid_->columnCount(); ++c) Cell(grid_, 0, c)->setBackground(kHeaderBackground);
    grid_->setCurrentCell(-1, -1);
    // Runs last because Measure reads the texts and fonts set above.
    grid_->Measure();
}

void AspectGridWindow::Print(PrintTarget target) {
    // Nothing is printed unless state_.dialogs is set. The header carries PrintMoment, which is
    // empty here and holds the comparison line in the directions window.
    if (state_.dialogs) PrintWindowImage(this, state_.Ask(), target, PrintHeader(state_, PrintMoment()));
}

void AspectGridWindow::Back() {
    close();
    state_.ShowMainWindow();
}

}  // namespace orvik
