/*
 * Shows the current chart's signs in all sixteen divisional charts. A grid has one row per point
 * and one column per division, with bold red D1 and D9 cells and a check mark for vargottama
 * points. Below the grid, a North or South picture shows the chosen division. The constructor
 * reads the chart once: it records whether it is computed, builds the divisional table only in
 * that case, fills the grid, then shows division 0 and applies the shared chart style. The combo
 * box, a division's column header or any of its cells all go through ShowDivision, which recolours
 * the grid columns and rebuilds both pictures.
 */
#include "ui/vedic/shodasavarga_window.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "ui/app_state.h"
#include "ui/back_key.h"
#include "ui/chart_pictures.h"
#include "ui/colours.h"
#include "ui/display.h"
#include "ui/print_header.h"
#include "ui/printing.h"
#include "ui/translation.h"
#include "ui/window_kit.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

// Colour strings given to VbColour and ColourGridRows. kEven and kOdd are row backgrounds, and
// MarkColumn reuses them when it restores the columns not chosen.
const QString kBlue = QStringLiteral("&H00FF0000");
const QString kRed = QStringLiteral("&H000000FF");
const QString kDarkBlue = QStringLiteral("&H00C00000");
const QString kEven = QStringLiteral("&H00C8D2FF");
const QString kOdd = QStringLiteral("&H00C0FFFF");
// The column of the division drawn.
const QString kChosen = QStringLiteral("&H0080FFFF");

// The divisions' names as the window shows them, index 0..15 in the order of
// kShodasavargaDivisions.
constexpr std::array<const char*, kShodasavargaCount> kDivisionNames = {
    "Rasi",      "Hora",       "Drekkana",     "Chaturthamsa", "Saptamsa",       "Navamsa",
    "Dasamsa",   "Dwadasamsa", "Shodasamsa",   "Vimsamsa",     "Chaturvimsamsa", "Saptavimsamsa",
    "Trimsamsa", "Khavedamsa", "Akshavedamsa", "Shashtiamsa"};

// Has no range check. Callers pass 0 to kShodasavargaCount - 1, from bounded loops or after
// ShowDivision's own check.
int DivisionOf(int index) { return kShodasavargaDivisions[static_cast<std::size_t>(index)]; }

// "D9 Navamsa", the name in the language in use.
QString DivisionCaption(int index) {
    // The "D" number comes from the division table and the name is translated through Tr. Index 5,
    // for example, gives the existing "D9 Navamsa" form.
    return QStringLiteral("D%1 ").arg(DivisionOf(index)) +
           Tr(QString::fromLatin1(kDivisionNames[static_cast<std::size_t>(index)]));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Sets only WindowText, which is all these labels draw their text with.
void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

QFont BoldFont(int points) {
    QFont font = EnglishFont(QStringLiteral("Tahoma"), points);
    font.setBold(true);
    return font;
}

}  // namespace

FrmShodasavarga::FrmShodasavarga(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName(QStringLiteral("frmShodasavarga"));
    setWindowTitle(QStringLiteral("Shodasavarga"));
    // The window is sized to the screen's available area before maximizing, so it stays
    // screen-sized when it is restored.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
    setWindowState(Qt::WindowMaximized);
    ApplyWindowBackground(this);
    BuildControls();
    BuildMenus();

    // computed_ and table_ are set only here, so this window keeps showing the chart as it was
    // when it opened.
    computed_ = state_.chart.computed;
    lblName_->setText(QString::fromStdString(state_.CurrentRequest().name) + QStringLiteral(" 's Chart"));
    // Without a computed chart, table_ keeps its default. FillGrid then writes point names only,
    // and ShowDivision clears both pictures.
    if (computed_) table_ = BuildShodasavarga(state_.chart);
    FillGrid();
    SetMenuColour(menuBar());
    // Runs after FillGrid, so the chosen column's colour is applied on top of the row colours that
    // FillGrid set.
    ShowDivision(0);
    ApplyChartStyle();
}

void FrmShodasavarga::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    setCentralWidget(central);

    QLabel* caption = MakeLabel(central, "lblCaption", QStringLiteral("The sixteen divisional charts :"));
    lblName_ = MakeLabel(central, "lblName", QString());
    SetTextColour(lblName_, VbColour(kDarkBlue));
    QLabel* pick = MakeLabel(central, "lblDivision", QStringLiteral("Division :"));
    for (QLabel* label : {caption, lblName_, pick}) label->setFont(BoldFont(10));
    cboDivision_ = new QComboBox(central);
    cboDivision_->setObjectName(QStringLiteral("cboDivision"));
    for (int i = 0; i < kShodasavargaCount; ++i) cboDivision_->addItem(DivisionCaption(i), i);
    // All sixteen divisions are visible at once, without the list scrolling.
    cboDivision_->setMaxVisibleItems(kShodasavargaCount);
    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addSpacing(8);
    top->addWidget(lblName_);
    top->addStretch(1);
    top->addWidget(pick);
    top->addWidget(cboDivision_);

    // Column 0 holds the point's name, the division columns sit where ColumnOf puts them, and
    // kMarkColumn is the last column.
    grid_ = new QTableWidget(kShodasavargaPoints, kMarkColumn + 1, central);
    grid_->setObjectName(QStringLiteral("grdShodasavarga"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->setVisible(false);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFont(EnglishFont(QStringLiteral("Verdana"), 9));
    grid_->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Planet")));
    for (int i = 0; i < kShodasavargaCount; ++i) {
        auto* item = new QTableWidgetItem(QStringLiteral("D%1").arg(DivisionOf(i)));
        item->setToolTip(DivisionCaption(i));
        grid_->setHorizontalHeaderItem(ColumnOf(i), item);
    }
    grid_->setHorizontalHeaderItem(kMarkColumn, new QTableWidgetItem(QStringLiteral("Vargottama")));
    // Clickable headers emit sectionClicked, which the connect below turns into a choice of
    // division.
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    QLabel* legend =
        MakeLabel(central, "lblLegend",
                  QStringLiteral("Vargottama: the same sign in the Rasi (D1) and the Navamsa (D9)."));
    lblTitle_ = MakeLabel(central, "lblTitle", QString());
    lblTitle_->setAlignment(Qt::AlignCenter);
    SetTextColour(lblTitle_, VbColour(kRed));
    lblTitle_->setFont(BoldFont(11));

    const PictureStack pictures = MakePictureStack(QSize(420, 388), central);
    pictures_ = pictures.stack;
    picNorth_ = pictures.north;
    picSouth_ = pictures.south;
    PictureFrame* frame = pictures.frame;

    // Labels do not paint their own background, so the window background applied earlier shows
    // behind them.
    for (QLabel* label : central->findChildren<QLabel*>()) label->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addWidget(grid_);
    layout->addWidget(legend);
    layout->addWidget(lblTitle_);
    layout->addWidget(frame, 1);

    connect(cboDivision_, &QComboBox::activated, this, [this](int i) { ShowDivision(i); });
    // Only columns 1 to kShodasavargaCount choose a division: column c shows division c - 1. The
    // name column 0 is ignored.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column >= 1 && column <= kShodasavargaCount) ShowDivision(column - 1);
    });
    connect(grid_, &QTableWidget::cellClicked, this, [this](int, int column) {
        if (column >= 1 && column <= kShodasavargaCount) ShowDivision(column - 1);
    });
}

void FrmShodasavarga::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // Each action is added straight to the widget given, so Print, Print to PDF and Back sit on
    // the menu bar itself rather than inside a menu.
    auto addCommand = [this](QWidget* where, const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        where->addAction(action);
        return action;
    };
    QMenu* style = bar->addMenu(QStringLiteral("S&tyle"));
    style->setObjectName(QStringLiteral("mnuStyle"));
    style->menuAction()->setObjectName(QStringLiteral("mnuStyle"));
    mnuNorth_ = addCommand(style, "mnuNorth", QStringLiteral("N&orth"));
    mnuSouth_ = addCommand(style, "mnuSouth", QStringLiteral("So&uth"));
    mnuNorth_->setCheckable(true);
    mnuSouth_->setCheckable(true);
    QAction* print = addCommand(bar, "mnuPrint", QStringLiteral("&Print"));
    QAction* printPdf = addCommand(bar, "mnuPrintPdf", PrintToPdfCaption());
    QAction* back = addCommand(bar, "mnuBack", QStringLiteral("&Back"));

    connect(mnuNorth_, &QAction::triggered, this, [this] { ShowNorth(); });
    connect(mnuSouth_, &QAction::triggered, this, [this] { ShowSouth(); });
    connect(print, &QAction::triggered, this, [this] { Print(); });
    connect(printPdf, &QAction::triggered, this, [this] { Print(PrintTarget::PdfFile); });
    connect(back, &QAction::triggered, this, [this] { Back(); });
    // Escape runs the same Back action.
    EscapeActsAsBack(this, back);
}

void FrmShodasavarga::FillGrid() {
    const DisplayLanguage lang(state_.uiLanguage());
    for (int p = 0; p < kShodasavargaPoints; ++p) {
        const bool lagna = p == kShodasavargaAscendant;
        // The ascendant's row takes LagnaLabel. Any other point p takes planetNames[p + 1], one
        // place beyond its row index.
        const std::string name =
            lagna ? LagnaLabel(state_.tables) : state_.tables.planetNames[static_cast<std::size_t>(p + 1)];
        QTableWidgetItem* item = SetGridCellText(grid_, p, 0, name, lang);
        item->setTextAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        item->setForeground(VbColour(lagna ? kRed : kBlue));
        // Without a chart only the name column is filled; the sign cells and the mark column stay
        // empty.
        if (!computed_) continue;
        const bool vargottama = table_.Vargottama(p);
        for (int d = 0; d < kShodasavargaCount; ++d) {
            QTableWidgetItem* cell = Cell(grid_, p, ColumnOf(d));
            cell->setText(
                QString::number(table_.signs[static_cast<std::size_t>(d)][static_cast<std::size_t>(p)]));
            cell->setTextAlignment(Qt::AlignCenter);
            // D1 and D9 of a vargottama point stand out.
            if (vargottama && (DivisionOf(d) == 1 || DivisionOf(d) == 9)) {
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
                cell->setForeground(VbColour(kRed));
            }
        }
        QTableWidgetItem* mark = Cell(grid_, p, kMarkColumn);
        // A check mark for a vargottama point, an empty text otherwise.
        mark->setText(vargottama ? QStringLiteral("\u2713") : QString());
        mark->setTextAlignment(Qt::AlignCenter);
        mark->setForeground(VbColour(kRed));
    }
    // Rows get alternating backgrounds first. MarkColumn later overwrites the division cells,
    // including the chosen column.
    ColourGridRows(grid_, kEven, kOdd, false);
    FitGrid();
}

void FrmShodasavarga::FitGrid() {
    // Every row shows: the grid is as high as its captions and rows, measured
    // again once the captions are in the language in use.
    grid_->resizeColumnsToContents();
    // verticalHeader()->length() is the sum of all row heights even though the header is hidden.
    // With the vertical scroll bar off, this height makes every row visible.
    grid_->resizeRowsToContents();
    grid_->setFixedHeight(2 * grid_->frameWidth() + grid_->horizontalHeader()->sizeHint().height() +
                          grid_->verticalHeader()->length());
}

void FrmShodasavarga::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Fits again once the window is shown, since the header's size hint measured while building
    // may differ then.
    FitGrid();
}

// Repaints every division cell: the chosen column gets kChosen, and the others get kEven on even
// rows and kOdd on odd rows. The name and mark columns are left alone.
void FrmShodasavarga::MarkColumn() {
    for (int p = 0; p < kShodasavargaPoints; ++p)
        for (int d = 0; d < kShodasavargaCount; ++d) {
            QTableWidgetItem* cell = Cell(grid_, p, ColumnOf(d));
            if (d == division_) {
                cell->setBackground(VbColour(kChosen));
            } else {
                cell->setBackground(VbColour(p % 2 == 0 ? kEven : kOdd));
            }
        }
}

void FrmShodasavarga::ShowDivision(int index) {
    // An index outside the sixteen, such as -1, is ignored and changes nothing.
    if (index < 0 || index >= kShodasavargaCount) return;
    division_ = index;
    // Skips setting the combo when it already shows this division. activated fires only on user
    // action, so setting it here starts no second call.
    if (cboDivision_->currentIndex() != index) cboDivision_->setCurrentIndex(index);
    lblTitle_->setText(DivisionCaption(index));
    MarkColumn();
    // Even without a chart, the title and the marked column still follow the choice; only the
    // pictures are cleared.
    if (!computed_) {
        picNorth_->clear();
        picSouth_->clear();
        return;
    }
    // Both pictures are rebuilt from the chosen division's signs, so switching style later needs
    // no recomputation.
    const RowSigns signs = ShodasavargaRowSigns(table_, index);
    picSouth_->setModel(BuildSouthOfSigns(signs, state_.tables));
    picNorth_->setModel(BuildNorthOfSigns(signs, state_.tables));
}

void FrmShodasavarga::ShowNorth() {
    ShowPictureStyle(pictures_, picNorth_, picSouth_, mnuNorth_, mnuSouth_, true, state_.chartStyle);
}

void FrmShodasavarga::ShowSouth() {
    ShowPictureStyle(pictures_, picNorth_, picSouth_, mnuNorth_, mnuSouth_, false, state_.chartStyle);
}

// A chartStyle other than "North" or "South" leaves the pictures shown as they are.
void FrmShodasavarga::ApplyChartStyle() {
    if (state_.chartStyle == QLatin1String("North")) ShowNorth();
    if (state_.chartStyle == QLatin1String("South")) ShowSouth();
}

void FrmShodasavarga::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Reapplying on activation picks up any change to the shared state_.chartStyle made while
    // another window was active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyChartStyle();
}

bool FrmShodasavarga::Print(PrintTarget target) {
    // Short-circuits to false, printing nothing, when state_.dialogs is not set.
    return state_.dialogs && PrintWindowImage(this, state_.Ask(), target, PrintHeader(state_));
}

void FrmShodasavarga::Back() {
    // The window closes first, then the main window is shown.
    close();
    state_.ShowMainWindow();
}

}  // namespace orvik
