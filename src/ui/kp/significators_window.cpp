/*
 * Builds the significators window. It has a planet grid (fgd1) with each planet's house numbers by
 * star, position, rasi and drishti, and a house grid (fgd2) with each house's significator names
 * by level, and the node agency lines sit below them. The constructor fills both grids and the
 * node lines, colours their rows and highlights the planets passed in the window arguments.
 * FitGrid then records each grid's natural column widths, and SpreadColumns scales them to the
 * viewport on every resize through eventFilter. Predict entries repaint the house rows of an
 * event, and double-clicking a planet row opens the dasha window and closes this one.
 */
#include "ui/kp/significators_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "kp/house_significators.h"
#include "kp/significators.h"
#include "ui/app_state.h"
#include "ui/back_key.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/print_header.h"
#include "ui/printing.h"
#include "ui/window_kit.h"

namespace orvik {

namespace {

// These are starting sizes: FillPlanetGrid adds rows for more than 13 planets, and FillHouseGrid
// adds rows and columns for more houses or names.
constexpr int kPlanetGridRows = 14;
constexpr int kPlanetGridColumns = 9;
constexpr int kHouseGridRows = 13;
constexpr int kHouseGridColumns = 15;  // the house number and 14 names

constexpr quint32 kRed = 0x000000FF;
constexpr quint32 kBlue = 0x00FF0000;
constexpr quint32 kMagenta = 0x00FF00FF;
constexpr quint32 kDarkGreen = 0x00004000;
constexpr quint32 kDarkOrange = 0x000040BF;
constexpr quint32 kDarkRed = 0x00000080;
constexpr quint32 kLightOrange = 0x0080C0FF;
constexpr quint32 kPredictHouse = 0x00FFC0C0;
constexpr quint32 kPredictNames = 0x00FFFFC0;
// Background of the header row and the first column, applied by ColourFixedCells.
const QColor kFixedCell(0xd4, 0xd0, 0xc8);

// Pipe-separated column titles; the spaces inside each title set that column's width in
// FillPlanetGrid.
const char* const kEnglishHeader =
    " Planet                  | Star Location  | Planet in | Star Rasi 1 | Star Rasi 2  | Planet Rasi 1 | "
    "Planet Rasi 2 | Drishti 1 |   Drishti 2 ";
const char* const kHindiHeader =
    " ga`h               |naXa~asqala | ga`hsqala |naXa~a raSaI 1|naXa~a raSaI 2|ga`h raSaI 1|ga`h raSaI 2|"
    "dRYTI 1|dRYTI  2 ";

const char* const kLegend =
    "1.Strongest Significator indicated by all Capital letters and Red color. 2.Second level  by First "
    "letter capital with big size  and Blue color.  3. Third level indicated by First letter Capital with "
    "small  size and Green color  4. Fourth level by all letter in small case with black color.";

// Only WindowText is set, the role QLabel paints with; in this window the helper is used on labels
// only.
void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Headers, scroll bars, editing and selection are all off. The first row and column act as
// headers, and FitGrid sizes the grid so it shows everything without scrolling. Hindi cells get
// their own font later through the cell helpers.
QTableWidget* MakeGrid(const char* name, int rows, int columns, QWidget* parent) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(QLatin1String(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setWordWrap(false);
    grid->setFont(DisplayFont(FontTarget::GridCell, DisplayLanguage::English()));
    return grid;
}

// Row 0 and column 0 are the grid's fixed cells.
void ColourFixedCells(QTableWidget* grid) {
    for (int c = 0; c < grid->columnCount(); ++c) Cell(grid, 0, c)->setBackground(kFixedCell);
    for (int r = 1; r < grid->rowCount(); ++r) Cell(grid, r, 0)->setBackground(kFixedCell);
}

// Case converters passed by pointer to the house grid's put helper.
QString Upper(const QString& s) { return s.toUpper(); }
QString Lower(const QString& s) { return s.toLower(); }

}  // namespace

FrmSignify::FrmSignify(AppState& state, QWidget* parent, const WindowArgs& args)
    : QMainWindow(parent),
      state_(state),
      pickedPlanet_(StoredTextOf(args, arg::Planet)),
      pickedSubLord_(StoredTextOf(args, arg::SubLord)) {
    setObjectName("frmSignify");
    setWindowTitle(QStringLiteral("Significators of Houses & Planets"));
    ApplyWindowBackground(this);
    BuildControls();
    BuildMenus();

    // Opening.
    SetMenuColour(menuBar());
    const ChartRequest request = state_.CurrentRequest();
    lblTitle_->setText(QString::fromStdString(request.name) + QStringLiteral("  ") +
                       QString::fromStdString(request.lastName) + QStringLiteral("'s  Chart"));
    FillPlanetGrid();
    FillNodeLines();
    FillHouseGrid();
    // The rows are coloured after filling and before Highlight, so the highlight paints over the
    // row colours of the picked planets.
    ColourGridRows(fgd2_, QStringLiteral("&H00C8D2FF"), QStringLiteral("&H00C0FFFF"));
    ColourGridRows(fgd1_, QStringLiteral("&H00C0FFFF"), QStringLiteral("&H00B6F5BC"));
    Highlight();
    // The house grid's header row holds nothing: it is not shown.
    fgd2_->setRowHidden(0, true);
    // FitGrid runs after the rows are filled and the header row is hidden, because it measures
    // contents and leaves hidden rows out of the height.
    FitGrid(fgd1_);
    FitGrid(fgd2_);
    // Maximised; where no window manager maximises it, as large as the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void FrmSignify::BuildControls() {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("scrollArea");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    setCentralWidget(scroll);
    auto* central = new QWidget(scroll);
    central->setObjectName("centralArea");
    ApplyWindowBackground(central);
    scroll->setWidget(central);

    lblTitle_ = MakeLabel("lblTitle", {}, central);
    {
        QFont font = EnglishFont(QStringLiteral("Verdana"), 10);
        font.setPointSizeF(9.75);
        font.setBold(true);
        lblTitle_->setFont(font);
        SetTextColour(lblTitle_, VbColour(kDarkRed));
    }
    auto* label1 = MakeLabel("Label1", QStringLiteral("Planet's Significators ( Houses)"), central);
    auto* label2 = MakeLabel("Label2", QStringLiteral("House's Significators( Planets)"), central);
    for (QLabel* l : {label1, label2}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
    }
    fgd1_ = MakeGrid("fgd1", kPlanetGridRows, kPlanetGridColumns, central);
    fgd2_ = MakeGrid("fgd2", kHouseGridRows, kHouseGridColumns, central);
    auto* label4 = MakeLabel(
        "Label4",
        QStringLiteral(
            "Negative sign before house number indicates Weak Signification of the Planet for the house"),
        central);
    auto* label5 = MakeLabel("Label5", QString::fromLatin1(kLegend), central);
    label5->setWordWrap(true);
    label6_ = MakeLabel("Label6", {}, central);
    label7_ = MakeLabel("Label7", {}, central);
    label8_ = MakeLabel("Label8", {}, central);
    label9_ = MakeLabel("Label9", {}, central);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    layout->addWidget(lblTitle_);
    layout->addWidget(label1);
    // The stretch factors follow the visible row counts, 14 planet rows against 12 house rows, so
    // extra height is shared out roughly by rows.
    layout->addWidget(fgd1_, kPlanetGridRows);
    layout->addWidget(label4);
    layout->addSpacing(6);
    layout->addWidget(label2);
    layout->addWidget(fgd2_, kHouseGridRows - 1);
    layout->addWidget(label5);
    layout->addSpacing(6);
    // The node lines go in this order: sign agency, aspect on Rahu, aspect on Ketu, then
    // conjunction.
    for (QLabel* l : {label6_, label8_, label9_, label7_}) layout->addWidget(l);

    connect(fgd1_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenDasha(row); });
}

void FrmSignify::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("menuBar");
    auto* print = bar->addAction(QStringLiteral("Print"));
    print->setObjectName("mnuPrint");
    auto* printPdf = bar->addAction(PrintToPdfCaption());
    printPdf->setObjectName("mnuPrintPdf");
    auto* chart = bar->addAction(QStringLiteral("&Chart"));
    chart->setObjectName("mnuChart");
    QMenu* predict = bar->addMenu(QStringLiteral("&Predict"));
    predict->setObjectName("mnuPredict");
    predict->menuAction()->setObjectName("mnuPredict");
    // Each entry captures its index, and Predict checks it again against the size of
    // PredictEvents. Object names count from 1.
    const auto& events = PredictEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        auto* entry = predict->addAction(
            QString::fromUtf8(events[i].caption.data(), static_cast<int>(events[i].caption.size())));
        entry->setObjectName(QStringLiteral("mnuPredict%1").arg(i + 1));
        connect(entry, &QAction::triggered, this, [this, i] { Predict(static_cast<int>(i)); });
    }
    auto* back = bar->addAction(QStringLiteral("&Back"));
    back->setObjectName("mnuBack");
    connect(print, &QAction::triggered, this, [this] { Print(); });
    connect(printPdf, &QAction::triggered, this, [this] { Print(PrintTarget::PdfFile); });
    connect(chart, &QAction::triggered, this, &FrmSignify::ShowChart);
    connect(back, &QAction::triggered, this, &FrmSignify::Back);
    EscapeActsAsBack(this, back);
}

void FrmSignify::FillPlanetGrid() {
    const DisplayLanguage lang(state_.uiLanguage());
    // Header row: the titles of the format text, each column as wide as its
    // title with its spaces.
    const QStringList titles =
        DisplayText(lang.isHindi() ? kHindiHeader : kEnglishHeader, lang).split(QLatin1Char('|'));
    // The loop stops at whichever is shorter, the nine columns or the titles split at '|'. Each
    // width is the title's pixel width plus 10, measured in the cell's own font, so the padding
    // spaces in the format text widen the column.
    for (int c = 0; c < kPlanetGridColumns && c < titles.size(); ++c) {
        QTableWidgetItem* cell = lang.isHindi() ? SetGridCellFont(fgd1_, 0, c, lang) : Cell(fgd1_, 0, c);
        cell->setText(titles[c]);
        const QFontMetrics fm(cell->font());
        fgd1_->setColumnWidth(c, fm.horizontalAdvance(titles[c]) + 10);
    }

    std::vector<SignifyRow> rows;
    std::string error;
    // The message is shown whenever ReadSignifyRows reports an error text; whatever rows it
    // returned are still filled. Without a database, only the header is filled.
    if (state_.db) rows = ReadSignifyRows(*state_.db, &error);
    if (!error.empty())
        state_.Ask().Message(
            this,
            QStringLiteral("The significators could not be read: %1.").arg(QString::fromStdString(error)));
    // planetNames_ follows the grid rows, so grid row r shows planetNames_[r-1]; Highlight and
    // OpenDasha both rely on this.
    planetNames_.clear();
    QFont boldCell = fgd1_->font();
    boldCell.setBold(true);
    int r = 1;
    for (const SignifyRow& row : rows) {
        // Rows beyond the initial fourteen are added one at a time.
        if (r >= fgd1_->rowCount()) fgd1_->setRowCount(r + 1);
        planetNames_.push_back(row.planet);
        SetGridCellText(fgd1_, r, 0, row.planet, lang);
        const int values[8] = {row.pstarhouse, row.planethouse, row.pstarrasi1, row.pstarrasi2,
                               row.prasi1,     row.prasi2,      row.drishti1,   row.drishti2};
        for (int c = 1; c <= 8; ++c) {
            QTableWidgetItem* cell = Cell(fgd1_, r, c);
            // A value of 0 is left blank. Any other value, including a negative one, is shown as
            // its number.
            cell->setText(values[c - 1] == 0 ? QString() : QString::number(values[c - 1]));
            cell->setTextAlignment(Qt::AlignCenter);
        }
        Cell(fgd1_, r, 1)->setForeground(VbColour(kBlue));
        Cell(fgd1_, r, 2)->setForeground(VbColour(kMagenta));
        Cell(fgd1_, r, 2)->setFont(boldCell);
        ++r;
    }
    // The name column is at least as wide as the longest name.
    int nameWidth = fgd1_->columnWidth(0);
    for (int row = 1; row < fgd1_->rowCount(); ++row) {
        if (const QTableWidgetItem* cell = fgd1_->item(row, 0))
            nameWidth = std::max(nameWidth, QFontMetrics(cell->font()).horizontalAdvance(cell->text()) + 10);
    }
    fgd1_->setColumnWidth(0, nameWidth);
    ColourFixedCells(fgd1_);
}

void FrmSignify::FillNodeLines() {
    const DisplayLanguage lang(state_.uiLanguage());
    // The node lines need the computed chart. Without one, all four lines are cleared and the two
    // aspect lines are hidden.
    if (!state_.chart.computed) {
        for (QLabel* l : {label6_, label7_, label8_, label9_}) l->clear();
        label8_->hide();
        label9_->hide();
        return;
    }
    const NodeAgencies nodes = ComputeNodeAgencies(state_.tables, state_.chart);

    SetLabelText(label6_, nodes.signLine, lang);
    SetTextColour(label6_, VbColour(kDarkOrange));

    // In English the aspect lines are coloured and bold; in Hindi they keep
    // the label's own colour and weight.
    const QColor plain = QLabel().palette().color(QPalette::WindowText);
    auto aspectLine = [&](QLabel* label, const std::string& text, bool show, quint32 colour) {
        SetLabelFont(label, lang);
        label->setText(DisplayText(text, lang));
        SetTextColour(label, lang.isHindi() ? plain : VbColour(colour));
        if (!lang.isHindi()) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        // An aspect line is hidden when its flag from ComputeNodeAgencies is false, so an absent
        // aspect takes no room.
        label->setVisible(show);
    };
    aspectLine(label8_, nodes.aspectOnRahuLine, nodes.showAspectOnRahu, kBlue);
    aspectLine(label9_, nodes.aspectOnKetuLine, nodes.showAspectOnKetu, kDarkOrange);

    SetLabelText(label7_, nodes.conjunctionLine, lang);
    SetTextColour(label7_, VbColour(kBlue));
}

void FrmSignify::FillHouseGrid() {
    const DisplayLanguage lang(state_.uiLanguage());
    // This removes the items but keeps the grid's size; the row and column counts are recomputed
    // below.
    fgd2_->clearContents();
    std::vector<HouseSignificators> houses;
    if (state_.db) houses = HouseSignificatorLists(*state_.db, state_.tables);

    // A house with more than fourteen names widens the grid.
    std::size_t most = 0;
    for (const HouseSignificators& h : houses)
        most =
            std::max(most, h.level1.size() + h.level2.size() + h.level3.size() + (h.level4.empty() ? 0 : 1));
    fgd2_->setColumnCount(std::max<int>(kHouseGridColumns, static_cast<int>(most) + 1));
    // One row per house follows the hidden header row, and the grid never has fewer than the 13
    // rows it starts with.
    fgd2_->setRowCount(std::max<int>(kHouseGridRows, static_cast<int>(houses.size()) + 1));

    for (std::size_t i = 0; i < houses.size(); ++i) {
        const HouseSignificators& h = houses[i];
        const int r = static_cast<int>(i) + 1;
        QTableWidgetItem* number = Cell(fgd2_, r, 0);
        number->setText(QString::number(h.house));
        number->setTextAlignment(Qt::AlignCenter);
        int c = 1;
        // c advances with each name, so the levels follow each other along one row. Level 1 comes
        // first in red upper case, then level 2 in blue and level 3 in dark green, then the level
        // 4 string in lower case. Case is changed only in English.
        auto put = [&](const std::string& name, quint32 colour, QString (*caseOf)(const QString&)) {
            QTableWidgetItem* cell = SetGridCellText(fgd2_, r, c++, name, lang);
            if (caseOf && !lang.isHindi()) cell->setText(caseOf(cell->text()));
            cell->setForeground(VbColour(colour));
        };
        for (const std::string& name : h.level1) put(name, kRed, &Upper);
        for (const std::string& name : h.level2) put(name, kBlue, nullptr);
        for (const std::string& name : h.level3) put(name, kDarkGreen, nullptr);
        if (!h.level4.empty()) put(h.level4, 0x00000000, &Lower);
    }
    ColourFixedCells(fgd2_);
}

void FrmSignify::Highlight() {
    const std::string picks[2] = {pickedPlanet_, pickedSubLord_};
    // The rows map to planetNames_ starting at row 1. An empty name is skipped, so empty picks
    // highlight nothing; for a matching name, its name cell and its eight value cells are
    // repainted.
    for (int r = 1; r <= static_cast<int>(planetNames_.size()); ++r) {
        const std::string& name = planetNames_[r - 1];
        if (name.empty() || (name != picks[0] && name != picks[1])) continue;
        Cell(fgd1_, r, 0)->setBackground(VbColour(kRed));
        for (int c = 1; c <= 8; ++c) Cell(fgd1_, r, c)->setBackground(VbColour(kLightOrange));
    }
}

// A grid is at least as large as its contents and shares out the room the
// maximised window gives it: its columns widen and its rows grow to fill it.
void FrmSignify::FitGrid(QTableWidget* grid) {
    grid->resizeRowsToContents();
    // Only the house grid sizes its columns to their contents, with floors of 34 pixels for the
    // house number and 54 for a name. The planet grid keeps the title-based widths from
    // FillPlanetGrid.
    if (grid == fgd2_) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            grid->resizeColumnToContents(c);
            grid->setColumnWidth(c, std::max(grid->columnWidth(c), c == 0 ? 34 : 54));
        }
    }
    // The minimum size is the sum of all columns and of the visible rows, plus the frame on both
    // sides, so the grid never needs the scroll bars it has turned off.
    int width = 2 * grid->frameWidth();
    for (int c = 0; c < grid->columnCount(); ++c) width += grid->columnWidth(c);
    int height = 2 * grid->frameWidth();
    for (int r = 0; r < grid->rowCount(); ++r)
        if (!grid->isRowHidden(r)) height += grid->rowHeight(r);
    grid->setMinimumSize(width, height);
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The natural widths are stored per grid. SpreadColumns always scales from these rather than
    // from the current widths, so repeated resizes do not pile up rounding.
    std::vector<int>& widths = columnWidths_[grid];
    widths.clear();
    for (int c = 0; c < grid->columnCount(); ++c) widths.push_back(grid->columnWidth(c));
    grid->verticalHeader()->setMinimumSectionSize(1);
    // Rows stretch to share the grid's height, with a minimum of one pixel.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Resize events on the grid reach eventFilter, which applies SpreadColumns again.
    grid->installEventFilter(this);
    SpreadColumns(grid);
}

void FrmSignify::SpreadColumns(QTableWidget* grid) {
    const auto found = columnWidths_.find(grid);
    if (found == columnWidths_.end() || found->second.empty()) return;
    const std::vector<int>& widths = found->second;
    int total = 0;
    for (int w : widths) total += w;
    // The room is never below the natural total, so no column shrinks under its natural width.
    // Each column gets a share in proportion to its natural width, and the last takes the
    // remainder so the widths add up exactly. For example, widths 50, 100, 50 (total 200) in a
    // 400-pixel viewport become 100, 200, then 400 - 300 = 100.
    const int room = std::max(grid->viewport()->width(), total);
    int used = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const int column = static_cast<int>(c);
        // The product is taken in 64 bits so a large width times room fits, and max(total, 1)
        // keeps the divisor above zero.
        const int w = c + 1 == widths.size()
                          ? room - used
                          : static_cast<int>(static_cast<long long>(widths[c]) * room / std::max(total, 1));
        grid->setColumnWidth(column, w);
        used += w;
    }
}

bool FrmSignify::eventFilter(QObject* watched, QEvent* event) {
    // Only resize events of grids cause a respread, and every event is still passed on to the base
    // class.
    if (event->type() == QEvent::Resize)
        if (auto* grid = qobject_cast<QTableWidget*>(watched)) SpreadColumns(grid);
    return QMainWindow::eventFilter(watched, event);
}

void FrmSignify::Predict(int index) {
    const auto& events = PredictEvents();
    if (index < 0 || index >= static_cast<int>(events.size())) return;
    // Only house rows 1..12 are painted, or fewer if the grid has fewer rows. Every row is first
    // reset to the base colours, so a new choice clears the previous event's marks. An event's
    // house number is used directly as the row index, and numbers outside 1..last are ignored.
    const int last = std::min(12, fgd2_->rowCount() - 1);
    auto paint = [this](int row, quint32 house, quint32 names) {
        Cell(fgd2_, row, 0)->setBackground(VbColour(house));
        for (int c = 1; c < fgd2_->columnCount(); ++c) Cell(fgd2_, row, c)->setBackground(VbColour(names));
    };
    for (int r = 1; r <= last; ++r) paint(r, kPredictHouse, kPredictNames);
    for (int house : events[index].houses)
        if (house >= 1 && house <= last) paint(house, kRed, kLightOrange);
}

void FrmSignify::OpenDasha(int row) {
    WindowArgs args;
    // A row outside the planet rows, such as header row 0, opens the dasha window with no planet
    // argument. The new window is given this window's parent because this one closes right after.
    if (row >= 1 && row <= static_cast<int>(planetNames_.size()))
        args[arg::DashaOf] = StoredTextArg(planetNames_[row - 1]);
    state_.OpenWindow(window::Dasha, parentWidget(), args);
    close();
}

void FrmSignify::Print(PrintTarget target) {
    if (state_.dialogs) PrintWindowImage(this, state_.Ask(), target, PrintHeader(state_));
}

void FrmSignify::ShowChart() {
    close();
    // If the chart window cannot be opened, the main window is shown instead.
    if (!state_.OpenWindow(window::Chart, parentWidget())) state_.ShowMainWindow();
}

void FrmSignify::Back() {
    close();
    state_.ShowMainWindow();
}

}  // namespace orvik
