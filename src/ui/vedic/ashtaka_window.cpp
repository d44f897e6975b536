/*
 * Builds the Ashtakavarga window: a points grid fgd1 (bindus per sign for each planet, with
 * totals), a saptavarga grid fgd2 (the sign of each body in each of the seven vargas), and a stack
 * holding a North and a South picture of one varga. The constructor builds the controls and menus,
 * then fills both grids. Cells that need the chart are filled only when the current chart is
 * computed, so otherwise only the captions show. After filling, AshtakaGrid measures each grid
 * once and keeps its row heights at zoom 1; on every resize it spreads the spare width over the
 * columns and enlarges the fonts through ZoomDelegate. The menus only change varga_ or the picture
 * style; saptakachart redraws both pictures from table_.
 */
#include "ui/vedic/ashtaka_window.h"

#include <QAction>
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
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ui/app_state.h"
#include "ui/back_key.h"
#include "ui/chart_pictures.h"
#include "ui/colours.h"
#include "ui/display.h"
#include "ui/print_header.h"
#include "ui/printing.h"
#include "ui/window_kit.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

// Colours as &H00BBGGRR texts.
const QString kBlue = QStringLiteral("&H00FF0000");
const QString kRed = QStringLiteral("&H000000FF");
const QString kDarkBlue = QStringLiteral("&H00C00000");
const QString kTeal = QStringLiteral("&H00808000");
// The header rows keep a colour of their own under the row stripes.
const QString kFixedRow = QStringLiteral("&H00E0E0E0");

// Row stripes (even rows, odd rows).
const QString kPointsEven = QStringLiteral("&H00C0FFFF");
const QString kPointsOdd = QStringLiteral("&H00B6F5BC");
const QString kVargaEven = QStringLiteral("&H00C8D2FF");
const QString kVargaOdd = QStringLiteral("&H00C0FFFF");

// Row 0 holds the sign numbers and row kHouseRow the houses; planet p is written to row p + 1, so
// the planets sit between kHouseRow and kTotalRow. The 13 columns are the caption column 0 and
// signs 1..12.
constexpr int kPointsRows = 10;  // fgd1: signs, houses, Sun..Saturn, Total
constexpr int kPointsColumns = 13;
constexpr int kHouseRow = 1;
constexpr int kTotalRow = 9;
// Column 0 holds the names and columns 1..7 hold vargas 1..7; row 0 is the title row.
constexpr int kVargaRows = 14;  // fgd2: titles, 12 planets, the ascendant
constexpr int kVargaColumns = 8;

// Point sizes of the rows of fgd1 that have their own: the sign numbers at 9,
// the houses and the totals at 12.
constexpr int kSignRowPoints = 9;
constexpr int kLargeRowPoints = 12;
constexpr int kNumberPoints = 9;

// name becomes the QAction's object name, caption is the menu text with its & mnemonic, and title
// is what ShowVarga puts in lblTitle_.
struct VargaMenu {
    const char* name;
    const char* caption;
    const char* title;
};
// Varga 1..7 (index varga - 1).
constexpr std::array<VargaMenu, kVargaCount> kVargaMenus = {{
    {"mnuRasi", "&Rasi", "Rasi Chart"},
    {"mnuDrekkana", "Dre&kkana", "Drekkana Chart"},
    {"mnuSaptamsa", "&Saptamsa", "Sapthamsa Chart"},
    {"mnuNavamsa", "&Navamsa", "Navamsa Chart"},
    {"mnuDasamsa", "&Dasamsa", "Dasamsa Chart"},
    {"mnuDwadasamsa", "D&wadasamsa", "Dwadasamsa Chart"},
    {"mnuShodasamsa", "S&hodasamsa", "Shodasamsa Chart"},
}};

// Titles of fgd2, English and as the Hindi font stores them.
constexpr std::array<const char*, kVargaColumns> kVargaTitles = {" Planet", " Rasi",  "Drekkana", "Saptam",
                                                                 "Navam",   "Dasham", "Dwadasha", "Shodasha"};
// These are kept byte for byte in the Hindi font's own coding and are never passed through
// translation; index c matches kVargaTitles[c].
constexpr std::array<const char*, kVargaColumns> kVargaTitlesHindi = {
    "ga`h", "raSaI", "d`o@kNa", "saptama", "navama", "dSama", "WadSa", "YaaoDSa"};

// Sets the palette's WindowText role, which a QLabel draws its text with; the palette is copied,
// changed and set back so the other roles stay as they were.
void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

// Plain text, so a name containing markup characters is shown literally and is not read as rich
// text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Draws and measures the cells with their fonts enlarged by a zoom factor.
class ZoomDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // At 1.0 the cells draw exactly as styled. Spread sets it, and Fit resets it before measuring.
    double zoom = 1.0;

protected:
    // Scales whichever size the font carries, points or pixels; pixel sizes round to the nearest,
    // so 12 px at zoom 1.3 is 15.6 + 0.5, which becomes 16. The metrics are rebuilt so that
    // measuring and eliding use the enlarged font.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (zoom == 1.0) return;
        if (option->font.pointSizeF() > 0) {
            option->font.setPointSizeF(option->font.pointSizeF() * zoom);
        } else if (option->font.pixelSize() > 0) {
            option->font.setPixelSize(int(option->font.pixelSize() * zoom + 0.5));
        }
        option->fontMetrics = QFontMetrics(option->font);
    }
};

// A grid that shows all its rows and gives column 0 (the captions) more room
// than the other columns, which are all alike: as wide as the widest of
// them needs. A spreading grid shares any width to spare out over all
// columns in those proportions, and its text grows with it (up to 1.6
// times), so a maximised window is not a wide grid of small print.
class AshtakaGrid : public QTableWidget {
public:
    // The delegate is a child of the grid and is deleted with it.
    AshtakaGrid(int rows, int columns, QWidget* parent)
        : QTableWidget(rows, columns, parent), zoom_(new ZoomDelegate(this)) {
        setItemDelegate(zoom_);
    }

    double zoom() const { return zoom_->zoom; }

    // Measures the filled grid; the title row gets `titleRowExtra` pixels more.
    void Fit(int titleRowExtra, bool spread) {
        zoom_->zoom = 1.0;
        resizeColumnsToContents();
        resizeRowsToContents();
        equal_ = 0;
        for (int c = 1; c < columnCount(); ++c) equal_ = std::max(equal_, columnWidth(c) + kPadding);
        first_ = std::max(columnWidth(0) + kPadding, equal_ * 5 / 4);
        spread_ = spread;
        // The extra is added before the heights are recorded, so it scales with the zoom like the
        // rest of the row.
        if (titleRowExtra > 0) setRowHeight(0, rowHeight(0) + titleRowExtra);
        rows_.clear();
        for (int r = 0; r < rowCount(); ++r) rows_.push_back(rowHeight(r));
        SetHeights();
        // The layout cannot squeeze the columns below their natural widths.
        setMinimumWidth(2 * frameWidth() + first_ + (columnCount() - 1) * equal_);
        Spread();
    }

protected:
    // The base handler runs first so that viewport()->width() is already the new width.
    void resizeEvent(QResizeEvent* event) override {
        QTableWidget::resizeEvent(event);
        Spread();
    }

private:
    static constexpr int kPadding = 12;

    // equal_ is 0 until Fit has run, and nothing is spread before that. Example: first 80, equal
    // 42, 12 other columns, so natural is 584 and room is 900. equal becomes 42 * 900 / 584 = 64,
    // first becomes 900 - 768 = 132 (the integer remainder goes to column 0), and zoom becomes
    // floor(15.41) / 10 = 1.5.
    void Spread() {
        if (equal_ == 0) return;
        const int others = columnCount() - 1;
        int first = first_;
        int equal = equal_;
        const int room = viewport()->width();
        const int natural = first + others * equal;
        double zoom = 1.0;
        if (spread_ && room > natural) {
            equal = equal * room / natural;
            first = room - others * equal;
            // In steps of a tenth, so a small change of width redraws nothing.
            zoom = std::clamp(std::floor(10.0 * room / natural) / 10.0, 1.0, kLargestZoom);
        }
        setColumnWidth(0, first);
        for (int c = 1; c <= others; ++c) setColumnWidth(c, equal);
        // Row heights and a repaint are only redone when the zoom step actually changes.
        if (zoom != zoom_->zoom) {
            zoom_->zoom = zoom;
            SetHeights();
            viewport()->update();
        }
    }

    // The rows at the zoom, and the grid as high as all of them.
    void SetHeights() {
        int height = 2 * frameWidth();
        for (int r = 0; r < rowCount() && r < static_cast<int>(rows_.size()); ++r) {
            const int h = int(rows_[static_cast<std::size_t>(r)] * zoom_->zoom + 0.5);
            setRowHeight(r, h);
            height += h;
        }
        setMinimumHeight(height);
        setMaximumHeight(height);
    }

    static constexpr double kLargestZoom = 1.6;
    ZoomDelegate* zoom_;
    // Captured by Fit after the title-row extra is added; SetHeights scales from these, so zooming
    // never compounds.
    std::vector<int> rows_;  // heights at zoom 1
    int first_ = 0;
    int equal_ = 0;
    bool spread_ = false;
};

// Read-only, with no selection and no focus. Both headers are hidden because row 0 carries the
// titles as an ordinary row.
AshtakaGrid* MakeGrid(QWidget* parent, const char* name, int rows, int columns) {
    auto* grid = new AshtakaGrid(rows, columns, parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setFrameShape(QFrame::Box);
    grid->setFrameShadow(QFrame::Plain);
    grid->setWordWrap(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Row 0 holds the titles inside the grid, as a fixed row.
    grid->horizontalHeader()->setVisible(false);
    grid->verticalHeader()->setVisible(false);
    grid->setFont(EnglishFont(QStringLiteral("Verdana"), kNumberPoints));
    return grid;
}

// The value is centred, and the item from Cell is returned so the caller can set its colour or
// font.
QTableWidgetItem* NumberCell(QTableWidget* grid, int row, int column, int value) {
    QTableWidgetItem* item = Cell(grid, row, column);
    item->setText(QString::number(value));
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// A name in the grid-cell font of the language.
QTableWidgetItem* NameCell(QTableWidget* grid, int row, int column, const std::string& stored,
                           DisplayLanguage lang) {
    // Left-aligned, unlike the centred numbers.
    QTableWidgetItem* item = SetGridCellText(grid, row, column, stored, lang);
    item->setTextAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    return item;
}

// A Latin text or number of fgd1 at a size of its row.
QFont NumberFont(int points) { return EnglishFont(QStringLiteral("Verdana"), points); }

}  // namespace

// hindi_ is read once here. Every fill uses it, so this window keeps the language it was opened in
// until it is opened again.
FrmAshtaka::FrmAshtaka(AppState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), hindi_(state.IsHindi()) {
    setObjectName(QStringLiteral("frmAshtaka"));
    setWindowTitle(QStringLiteral("Ashtakavarga "));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
    setWindowState(Qt::WindowMaximized);
    ApplyWindowBackground(this);
    BuildControls();
    BuildMenus();

    // Copied before any fill, because each fill checks it.
    computed_ = state_.chart.computed;
    // Loading, in order: the name, the header of fgd1, the points, the
    // saptavarga table and its grid, the Rasi chart, the colours.
    lblName_->setText(QString::fromStdString(state_.CurrentRequest().name) + QStringLiteral(" 's Chart"));
    // The same reference signs feed both the house row and the points.
    const ReferenceSigns signs = AshtakavargaReferenceSigns(state_.chart);
    FillPointsHeader(signs);
    // Without a chart, points_ and table_ keep their value-initialised defaults; the fills return
    // or skip before reading them.
    if (computed_) points_ = ashtakavargaPoints(signs);
    FillPoints();
    if (computed_) table_ = buildSaptavargaTable(state_.chart);
    FillVargaGrid();

    // Rasi is the varga shown first, matching the title set just below.
    varga_ = varga::Rasi;
    lblTitle_->setText(QStringLiteral(" Rasi Chart"));
    saptakachart();

    // Colours are applied after all cells exist, so the stripes reach every cell.
    SetMenuColour(menuBar());
    ColourGridRows(fgd2_, kVargaEven, kVargaOdd, true);
    ColourGridRows(fgd1_, kPointsEven, kPointsOdd, true);
    // Fitting comes after every text and font is set, since Fit measures them.
    FitGrids();
    // Picks the picture that matches the shared style.
    ApplyChartStyle();
}

void FrmAshtaka::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    setCentralWidget(central);

    QLabel* caption = MakeLabel(central, "lblCaption", QStringLiteral("Ashtakavarga Points :"));
    lblName_ = MakeLabel(central, "lblName", QString());
    SetTextColour(lblName_, VbColour(kDarkBlue));
    QLabel* maximum = MakeLabel(central, "lblMaximum", QStringLiteral("(Maximum Points = 56)"));
    SetTextColour(maximum, VbColour(kTeal));
    for (QLabel* label : {caption, lblName_, maximum}) {
        QFont font = EnglishFont(QStringLiteral("Tahoma"), 10);
        font.setBold(true);
        label->setFont(font);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addSpacing(8);
    top->addWidget(lblName_);
    top->addStretch(1);
    top->addWidget(maximum);

    fgd1_ = MakeGrid(central, "fgd1", kPointsRows, kPointsColumns);
    // Horizontally expanding so fgd1 receives spare width for Spread to use; fgd2 below stays
    // fixed and is fitted without spreading.
    fgd1_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    QLabel* saptavarga = MakeLabel(central, "lblSaptavarga", QStringLiteral("Saptavarga Table"));
    {
        QFont font = EnglishFont(QStringLiteral("Tahoma"), 10);
        font.setBold(true);
        saptavarga->setFont(font);
    }
    fgd2_ = MakeGrid(central, "fgd2", kVargaRows, kVargaColumns);
    fgd2_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    lblTitle_ = MakeLabel(central, "lblTitle", QString());
    lblTitle_->setAlignment(Qt::AlignCenter);
    SetTextColour(lblTitle_, VbColour(kRed));
    {
        QFont font = EnglishFont(QStringLiteral("Tahoma"), 11);
        font.setBold(true);
        lblTitle_->setFont(font);
    }
    // Both pictures are built at 420 by 388 inside one stack, and the returned frame is what goes
    // into the layout.
    const PictureStack pictures = MakePictureStack(QSize(420, 388), central);
    pictures_ = pictures.stack;
    picNorth_ = pictures.north;
    picSouth_ = pictures.south;
    PictureFrame* frame = pictures.frame;

    // Every label lies on the window's background.
    for (QLabel* label : central->findChildren<QLabel*>()) label->setAutoFillBackground(false);

    // The lower area has fgd2 with its caption on the left and the chart title and picture on the
    // right. Column 1 and row 1 take the stretch, so the picture grows with the window.
    auto* lower = new QGridLayout;
    lower->setHorizontalSpacing(16);
    lower->setVerticalSpacing(4);
    lower->addWidget(saptavarga, 0, 0);
    lower->addWidget(fgd2_, 1, 0, Qt::AlignTop);
    lower->addWidget(lblTitle_, 0, 1);
    lower->addWidget(frame, 1, 1);
    lower->setColumnStretch(1, 1);
    lower->setRowStretch(1, 1);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addWidget(fgd1_);
    layout->addLayout(lower, 1);
}

void FrmAshtaka::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // Each action is a child of the window; where may be the menu bar itself, so the varga
    // commands and Print and Back sit directly on the bar.
    auto addCommand = [this](QWidget* where, const char* name, const char* caption) {
        auto* action = new QAction(QString::fromLatin1(caption), this);
        action->setObjectName(QLatin1String(name));
        where->addAction(action);
        return action;
    };
    for (int v = 1; v <= kVargaCount; ++v) {
        const VargaMenu& menu = kVargaMenus[static_cast<std::size_t>(v - 1)];
        QAction* action = addCommand(bar, menu.name, menu.caption);
        // v is captured by value, so each action opens its own varga.
        connect(action, &QAction::triggered, this, [this, v] { ShowVarga(v); });
    }
    QMenu* style = bar->addMenu(QStringLiteral("S&tyle"));
    style->setObjectName(QStringLiteral("mnuStyle"));
    style->menuAction()->setObjectName(QStringLiteral("mnuStyle"));
    mnuNorth_ = addCommand(style, "mnuNorth", "N&orth");
    mnuSouth_ = addCommand(style, "mnuSouth", "So&uth");
    mnuNorth_->setCheckable(true);
    mnuSouth_->setCheckable(true);
    QAction* print = addCommand(bar, "mnuPrint", "&Print");
    // Created with no caption, then given the text from PrintToPdfCaption.
    QAction* printPdf = addCommand(bar, "mnuPrintPdf", "");
    printPdf->setText(PrintToPdfCaption());
    QAction* back = addCommand(bar, "mnuBack", "&Back");

    connect(mnuNorth_, &QAction::triggered, this, [this] { ShowNorth(); });
    connect(mnuSouth_, &QAction::triggered, this, [this] { ShowSouth(); });
    connect(print, &QAction::triggered, this, [this] { Print(); });
    connect(printPdf, &QAction::triggered, this, [this] { Print(PrintTarget::PdfFile); });
    connect(back, &QAction::triggered, this, [this] { Back(); });
    EscapeActsAsBack(this, back);
}

// ---------------------------------------------------------------------------
// The points grid fgd1

void FrmAshtaka::FillPointsHeader(const ReferenceSigns& signs) {
    // English captions in column 0 take their row's Verdana size; Hindi ones keep the grid-cell
    // font that NameCell gave them.
    const DisplayLanguage lang(state_.uiLanguage());
    const QColor blue = VbColour(kBlue);
    const QColor red = VbColour(kRed);
    // Column 0: the grid-cell font of the language; English captions take
    // the size of their row, Hindi ones keep the Hindi font's.
    auto caption = [&](int row, const std::string& stored, const QColor& colour, int points) {
        QTableWidgetItem* item = NameCell(fgd1_, row, 0, stored, lang);
        item->setForeground(colour);
        if (!hindi_ && points > 0) item->setFont(NumberFont(points));
    };
    caption(0, hindi_ ? "raSaI" : " Rasi  ", blue, kSignRowPoints);
    caption(kHouseRow, hindi_ ? "sqala" : " House ", red, kLargeRowPoints);
    // Size 0 means the planet names always keep NameCell's grid-cell font.
    for (int planet = 1; planet <= kAshtakaPlanets; ++planet)
        caption(planet + 1, state_.tables.planetNames[static_cast<std::size_t>(planet)], blue, 0);
    caption(kTotalRow, hindi_ ? "gauNaMakx" : "Total", red, kLargeRowPoints);

    for (int sign = 1; sign <= 12; ++sign) {
        QTableWidgetItem* item = NumberCell(fgd1_, 0, sign, sign);
        item->setForeground(blue);
        item->setFont(NumberFont(kSignRowPoints));
    }
    // The whole title row, caption column included, gets the fixed-row background.
    for (int c = 0; c < kPointsColumns; ++c) Cell(fgd1_, 0, c)->setBackground(VbColour(kFixedRow));

    // Without a chart, the house row and the points stay empty.
    if (!computed_) return;
    const std::string lagna = LagnaLabel(state_.tables);
    // The house labels are computed from the lagna's reference sign.
    const std::array<std::string, 12> houses = AshtakavargaHouseRow(signs[kAshtakaLagna - 1], state_.tables);
    for (int sign = 1; sign <= 12; ++sign) {
        const std::string& text = houses[static_cast<std::size_t>(sign - 1)];
        QTableWidgetItem* item = Cell(fgd1_, kHouseRow, sign);
        item->setText(DisplayText(text, lang));
        item->setTextAlignment(Qt::AlignCenter);
        item->setForeground(red);
        // The Hindi "lagna" needs the Hindi font; the numbers are Latin.
        item->setFont(hindi_ && text == lagna ? DisplayFont(FontTarget::GridCell, lang)
                                              : NumberFont(kLargeRowPoints));
    }
}

// Planet p goes to row p + 1. The totals row is drawn in red at the larger size, like its caption.
void FrmAshtaka::FillPoints() {
    if (!computed_) return;
    for (int planet = 1; planet <= kAshtakaPlanets; ++planet)
        for (int sign = 1; sign <= 12; ++sign) NumberCell(fgd1_, planet + 1, sign, points_.At(planet, sign));
    for (int sign = 1; sign <= 12; ++sign) {
        QTableWidgetItem* item =
            NumberCell(fgd1_, kTotalRow, sign, points_.totals[static_cast<std::size_t>(sign - 1)]);
        item->setForeground(VbColour(kRed));
        item->setFont(NumberFont(kLargeRowPoints));
    }
}

// ---------------------------------------------------------------------------
// The saptavarga grid fgd2 and the pictures

void FrmAshtaka::FillVargaGrid() {
    // Column 0 of the title row is left-aligned and the varga columns are centred.
    const DisplayLanguage lang(state_.uiLanguage());
    for (int c = 0; c < kVargaColumns; ++c) {
        QTableWidgetItem* item = SetGridCellText(fgd2_, 0, c,
                                                 hindi_ ? kVargaTitlesHindi[static_cast<std::size_t>(c)]
                                                        : kVargaTitles[static_cast<std::size_t>(c)],
                                                 lang);
        item->setTextAlignment(c == 0 ? (Qt::AlignVCenter | Qt::AlignLeft) : Qt::AlignCenter);
        item->setBackground(VbColour(kFixedRow));
    }
    for (int row = 1; row <= kSaptavargaRows; ++row) {
        // The row at kLagnaRow shows the lagna label in red instead of a planet name.
        const bool lagna = row == kLagnaRow;
        const std::string name =
            lagna ? LagnaLabel(state_.tables) : state_.tables.planetNames[static_cast<std::size_t>(row)];
        NameCell(fgd2_, row, 0, name, lang)->setForeground(VbColour(lagna ? kRed : kBlue));
        if (!computed_) continue;
        // Without a chart the names are still written and the sign columns are left empty.
        for (int v = 1; v <= kVargaCount; ++v) NumberCell(fgd2_, row, v, table_.Sign(row, v));
    }
}

void FrmAshtaka::FitGrids() {
    // The casts hold because MakeGrid creates both grids as AshtakaGrid. fgd1 spreads over the
    // window's width; fgd2 keeps its natural width and gets 8 extra pixels on its title row.
    static_cast<AshtakaGrid*>(fgd1_)->Fit(0, true);
    static_cast<AshtakaGrid*>(fgd2_)->Fit(8, false);
}

void FrmAshtaka::saptakachart() {
    // Without a chart, both pictures are cleared instead of drawn.
    if (!computed_) {
        picNorth_->clear();
        picSouth_->clear();
        return;
    }
    // Both styles are rebuilt each time, so switching style later needs no redraw.
    picSouth_->setModel(BuildVargaSouth(table_, varga_, state_.tables));
    picNorth_->setModel(BuildVargaNorth(table_, varga_, state_.tables));
}

void FrmAshtaka::ShowVarga(int v) {
    // A number outside 1..kVargaCount changes neither the title nor the picture.
    if (v < 1 || v > kVargaCount) return;
    lblTitle_->setText(QString::fromLatin1(kVargaMenus[static_cast<std::size_t>(v - 1)].title));
    varga_ = v;
    saptakachart();
}

void FrmAshtaka::ShowNorth() {
    ShowPictureStyle(pictures_, picNorth_, picSouth_, mnuNorth_, mnuSouth_, true, state_.chartStyle);
}

void FrmAshtaka::ShowSouth() {
    ShowPictureStyle(pictures_, picNorth_, picSouth_, mnuNorth_, mnuSouth_, false, state_.chartStyle);
}

void FrmAshtaka::ApplyChartStyle() {
    // A style that is neither North nor South leaves the picture as it is.
    if (state_.chartStyle == QLatin1String("North")) ShowNorth();
    if (state_.chartStyle == QLatin1String("South")) ShowSouth();
}

void FrmAshtaka::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Each time the window becomes active it follows state_.chartStyle again, so a style chosen in
    // another window is picked up here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyChartStyle();
}

// ---------------------------------------------------------------------------
// Print and Back

bool FrmAshtaka::Print(PrintTarget target) {
    // Returns false without printing when state_.dialogs is not set.
    return state_.dialogs && PrintWindowImage(this, state_.Ask(), target, PrintHeader(state_));
}

void FrmAshtaka::Back() {
    // The window closes first, and the main window is shown after it.
    close();
    state_.ShowMainWindow();
}

}  // namespace orvik
