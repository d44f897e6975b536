/*
 * Shows a chart: the North or South picture, a details panel, the house grid (MH2) and the planet
 * grid (MH1). House and planet rows are read from the session database. Name cells keep their
 * stored legacy text under kStoredRole beside the shown text. Double-clicks, the right-click
 * search and the Significators window all work on that stored text. ChartGrid measures its filled
 * contents and spreads any spare width over its columns. Leaving for Significators closes this
 * window and opens a new Significators window, passing it the chosen planet or sub lord if there
 * is one.
 */
#include "ui/chart/chart_window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <cmath>
#include <cstdio>

#include "chart/chart_tables.h"
#include "chart/summary.h"
#include "store/requests.h"
#include "ui/app_state.h"
#include "ui/back_key.h"
#include "ui/chart_pictures.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/glyphs.h"
#include "ui/print_header.h"
#include "ui/printing.h"
#include "ui/window_kit.h"
#include "zodiac/lookups.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

// Grid colours: the grids' own background, the background while printing,
// and the row stripes of each grid.
const QString kGridBackground = QStringLiteral("&HFFFFC0");
// PrintWindow applies this to the grids only while printing and then puts kGridBackground back.
const QString kPrintBackground = QStringLiteral("&HFFFFFF");
constexpr quint32 kBlueText = 0xFF0000;  // &HFF0000
// Colour of star names. kBlueText colours planet names, star lords and exaltation marks;
// kSymbolText colours the glyph column.
constexpr quint32 kRedText = 255;
constexpr quint32 kSymbolText = 8407259;

// The title row is the header, so each grid is created with one row fewer: 12 house rows and 14
// planet rows.
constexpr int kHouseGridRows = 13;   // with the title row
constexpr int kPlanetGridRows = 15;  // with the title row
constexpr int kDetailRows = 5;
constexpr int kDetailColumns = 3;

// Column of MH1 / MH2 that holds the name a double-click hands on.
constexpr int kPlanetNameColumn = 0;
// The sub lord column of MH2, read by the double-click and by the right-click search.
constexpr int kSubLordColumn = 5;
// Only the rows of Sun..Ketu are searched for a house's sub lord.
constexpr int kSearchedPlanetRows = 9;

// The stored (legacy 8-bit) text behind a cell, kept beside what is shown.
constexpr int kStoredRole = Qt::UserRole + 1;

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Whole values print with no decimal point, so 23.0 gives "23". Other values use %g with six
// significant digits, so 23.456789 gives "23.4568".
QString NumberText(double value) {
    if (value == std::floor(value)) return QString::number(static_cast<long long>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return QString::fromLatin1(buffer);
}

// Whole units and whole sixtieths of a value: (23.9, ...) -> 23 and 54.
std::pair<long long, long long> WholeAndSixtieths(double value) {
    // floor rounds toward minus infinity, so 5.25 gives 5 and 15, and -1.5 gives -2 and 30.
    const double whole = std::floor(value);
    return {static_cast<long long>(whole), static_cast<long long>(std::floor((value - whole) * 60.0))};
}

}  // namespace

// A grid that asks for the room its rows and columns need, and spreads any
// width to spare over its columns instead of leaving it to the last one.
class ChartGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    // Measures the filled grid. `minimumWidths` are lower bounds of the
    // first columns' widths.
    void FitToContents(const std::vector<int>& minimumWidths = {}) {
        // Measures the columns at their content size first. Spread then widens them from these
        // measured widths.
        resizeColumnsToContents();
        resizeRowsToContents();
        widths_.clear();
        // The frame counts on both sides. The vertical header adds nothing, because MakeGrid hides
        // it.
        int width = 2 * frameWidth();
        for (int c = 0; c < columnCount(); ++c) {
            int w = columnWidth(c) + kColumnPadding;
            // A minimum applies only to the column at its index. Columns past the end of the list
            // keep their measured width.
            if (static_cast<std::size_t>(c) < minimumWidths.size()) w = std::max(w, minimumWidths[c]);
            widths_.push_back(w);
            width += w;
        }
        width_ = width;
        // Tells the layout that sizeHint has changed now that width_ is known.
        updateGeometry();
        Spread();
    }

    // All rows without scrolling, all columns at their measured widths.
    QSize sizeHint() const override {
        // Until FitToContents has run, width_ is 0 and Qt's default hints apply.
        return width_ > 0 ? QSize(width_, HeightOfRows(rowCount())) : QTableWidget::sizeHint();
    }
    // Narrower than its columns only with a scroll bar; at least a few rows high.
    QSize minimumSizeHint() const override {
        // The grid can be shorter than its rows, but never shorter than the header plus five rows,
        // or all rows if it has fewer than five.
        return width_ > 0 ? QSize(width_, HeightOfRows(std::min(rowCount(), 5)))
                          : QTableWidget::minimumSizeHint();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTableWidget::resizeEvent(event);
        // Runs on every resize so the columns keep filling the viewport's current width.
        Spread();
    }

private:
    static constexpr int kColumnPadding = 10;

    int HeightOfRows(int rows) const {
        int height = 2 * frameWidth();
        // The header height counts only while the header is shown; the details grid hides it.
        if (!horizontalHeader()->isHidden()) height += horizontalHeader()->sizeHint().height();
        for (int r = 0; r < rows; ++r) height += rowHeight(r);
        return height;
    }

    void Spread() {
        if (widths_.empty()) return;
        int used = 0;
        for (int w : widths_) used += w;
        // When the viewport is narrower than the measured total, spare is 0, the columns keep
        // their measured widths, and the grid scrolls.
        const int spare = std::max(0, viewport()->width() - used);
        const int n = static_cast<int>(widths_.size());
        for (int c = 0; c < n; ++c)
            setColumnWidth(c, widths_[static_cast<std::size_t>(c)] + spare / n + (c < spare % n ? 1 : 0));
    }

    // Spread always starts from these measured widths, not from the current column widths, so
    // repeated resizes do not pile up extra width.
    std::vector<int> widths_;
    int width_ = 0;
};

namespace {

// Every grid is read-only, selects one whole row at a time and has no vertical header. The column
// count comes from `titles`.
ChartGrid* MakeGrid(QWidget* parent, const char* name, int dataRows, const QStringList& titles) {
    auto* grid = new ChartGrid(dataRows, static_cast<int>(titles.size()), parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setFrameShape(QFrame::Box);
    grid->setFrameShadow(QFrame::Plain);
    grid->setWordWrap(false);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A null first title, not merely an empty one, hides the header. The details grid passes a
    // single QString() and then sets its column count.
    if (titles.isEmpty() || titles.front().isNull()) {
        grid->horizontalHeader()->setVisible(false);
    } else {
        grid->setHorizontalHeaderLabels(titles);
    }
    return grid;
}

// A cell showing a stored name in the grid-cell font of the language.
QTableWidgetItem* NameCell(QTableWidget* grid, int row, int column, const std::string& stored, bool hindi) {
    // The stored bytes go into kStoredRole, so later lookups compare stored names rather than the
    // converted text on screen.
    QTableWidgetItem* item = SetGridCellText(grid, row, column, stored,
                                             hindi ? DisplayLanguage::Hindi() : DisplayLanguage::English());
    if (item) item->setData(kStoredRole, QByteArray::fromStdString(stored));
    return item;
}

QTableWidgetItem* PlainCell(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* item = Cell(grid, row, column);
    item->setText(text);
    return item;
}

std::string StoredText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    // A cell with no item reads as an empty string.
    return item ? item->data(kStoredRole).toByteArray().toStdString() : std::string();
}

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

// ---------------------------------------------------------------------------
// Exaltation marks and the planet row layout

std::string ExaltationMark(int planetId, int signId) {
    // A sign number of 0 gets no mark. Exaltation is tested before debilitation.
    if (signId == 0) return {};
    if (signId == ExaltationSign(planetId)) return "^";
    if (signId == DebilitationSign(planetId)) return "v";
    return {};
}

// Takes a 0-based index into the planet rows and returns a 1-based grid row. For example, index 8
// gives row 9, index 9 gives row 11, and index 11 gives row 13.
int PlanetGridRow(int index) {
    if (index < 9) return index + 1;   // Sun .. Ketu
    if (index < 12) return index + 2;  // Uranus .. Pluto, row 10 skipped
    // After row 13 the count goes on at row 10: the row after the twelve
    // planets lands there, and any further rows go round rows 10..13 again.
    return 10 + (index - 12) % 4;
}

// ---------------------------------------------------------------------------
// Building

FrmChart::FrmChart(AppState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), hindi_(state.IsHindi()) {
    setObjectName(QStringLiteral("frmChart"));
    setWindowTitle(QStringLiteral("Chart , Houses & Planets"));
    // No control box: the window is left through Back or Significators.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Maximised; where no window manager maximises it, as large as the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
    setWindowState(Qt::WindowMaximized);
    ApplyWindowBackground(this);
    // Controls and menus must both exist before loading, because ShowNorth and ShowSouth use the
    // pictures and both style actions.
    BuildControls();
    BuildMenus();

    // Loading, in order: menu colour, houses, the Significators commands,
    // details, chart style, pictures, planets, row colours.
    SetMenuColour(menuBar());
    const ChartRequest request = state_.CurrentRequest();
    std::vector<HouseRow> houses;
    std::vector<PlanetRow> planets;
    // Without a database, both lists stay empty and the grids stay blank. Planet rows are read
    // only after the house rows were read without error.
    if (state_.db) {
        std::string error;
        houses = ReadHouseRows(*state_.db, &error);
        if (error.empty()) planets = ReadPlanetRows(*state_.db, &error);
        if (!error.empty()) {
            houses.clear();
            state_.Ask().Message(
                this, QStringLiteral("The chart could not be read: %1.").arg(QString::fromStdString(error)));
        }
    }
    FillHouses(houses);

    // Significators can be chosen only for KP charts. The same applies to the main window's
    // command, which is found there by its object name.
    const bool kp = request.optKP;
    mnuSignificators_->setEnabled(kp);
    if (QWidget* main = MainWindow()) {
        if (auto* command = main->findChild<QAction*>(QStringLiteral("mnuSignificators")))
            command->setEnabled(kp);
    }

    FillDetails(request);
    DrawPictures(houses, planets, request);
    // Any style other than "South" shows the North picture.
    if (state_.chartStyle == QLatin1String("South")) {
        ShowSouth();
    } else {
        ShowNorth();
    }
    FillPlanets(planets);

    ColourGridRows(houses_, QStringLiteral("13294591"), QStringLiteral("13294591"), false);
    ColourGridRows(details_, QStringLiteral("&H00C8D2FF"), QStringLiteral("&H00C0FFFF"), true);
    ColourGridRows(planets_, QStringLiteral("9762296"), QStringLiteral("15256814"), false);
    // Applies to the details and planet grids only. SetGridBackground does not include the house
    // grid.
    SetGridBackground(kGridBackground);
    // Must follow all the filling, because FitToContents measures what the cells hold.
    FitColumns();
    // Clears the current cell, so no row shows as selected when the window opens.
    houses_->setCurrentCell(-1, -1);
    planets_->setCurrentCell(-1, -1);
    details_->setCurrentCell(-1, -1);
}

FrmChart::~FrmChart() = default;

void FrmChart::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    setCentralWidget(central);
    auto* layout = new QGridLayout(central);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(6);

    const PictureStack pictures = MakePictureStack(QSize(440, 407), central);
    pictures_ = pictures.stack;
    picNorth_ = pictures.north;
    picSouth_ = pictures.south;
    PictureFrame* pictureFrame = pictures.frame;

    // The single null title hides the header; the three columns are set right after.
    details_ = MakeGrid(central, "DetailsGrid", kDetailRows, QStringList{QString()});
    details_->setColumnCount(kDetailColumns);
    details_->horizontalHeader()->setVisible(false);
    details_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    details_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    details_->setSelectionMode(QAbstractItemView::NoSelection);
    details_->setFocusPolicy(Qt::NoFocus);
    details_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    houses_ = MakeGrid(central, "MH2", kHouseGridRows - 1,
                       {QStringLiteral("House"), QStringLiteral("Rasi"), QStringLiteral("Deg"),
                        QStringLiteral("Min"), QStringLiteral("Star"), QStringLiteral("Sub")});
    // Mouse events arrive at the viewport, not at the table, so the filter watches the viewport
    // for eventFilter's right-click test.
    houses_->viewport()->installEventFilter(this);
    houses_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    planets_ = MakeGrid(central, "MH1", kPlanetGridRows - 1,
                        {QStringLiteral("Planet"), QStringLiteral("Exalt"), QStringLiteral("In"),
                         QStringLiteral("House"), QStringLiteral("Sign"), QStringLiteral("Deg"),
                         QStringLiteral("Min"), QStringLiteral("Motion"), QStringLiteral("Star-Name"),
                         QStringLiteral("Starlord"), QStringLiteral("Sub lord"), QStringLiteral("Sub Sub")});

    // The picture spans rows 0 and 1 of column 0. The details and houses sit in column 1, and the
    // planets run across both columns in row 2.
    layout->addWidget(pictureFrame, 0, 0, 2, 1);
    planets_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    layout->addWidget(details_, 0, 1);
    layout->addWidget(houses_, 1, 1, Qt::AlignTop);
    layout->addWidget(planets_, 2, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    // Extra height goes to row 1; the planet row keeps the height it asks for.
    layout->setRowStretch(1, 1);
    layout->setRowStretch(2, 0);

    // The signal gives 0-based rows. SelectPlanetRow and SelectHouseRow take 1-based rows and
    // subtract one again.
    connect(planets_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { SelectPlanetRow(row + 1); });
    connect(houses_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { SelectHouseRow(row + 1); });
}

void FrmChart::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    auto addCommand = [this](QWidget* where, const char* name, const QString& caption) {
        // Each action is parented to this window. Adding it to the bar itself, not to a menu,
        // makes it a top-level command.
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        where->addAction(action);
        return action;
    };
    QAction* print = addCommand(bar, "frmPrint", QStringLiteral("&Print"));
    QAction* printPdf = addCommand(bar, "mnuPrintPdf", PrintToPdfCaption());
    QMenu* style = bar->addMenu(QStringLiteral("&Style"));
    style->setObjectName(QStringLiteral("mnuStyle"));
    style->menuAction()->setObjectName(QStringLiteral("mnuStyle"));
    mnuNorth_ = addCommand(style, "mnuNorth", QStringLiteral("&North"));
    mnuSouth_ = addCommand(style, "mnuSouth", QStringLiteral("S&outh"));
    mnuNorth_->setCheckable(true);
    mnuSouth_->setCheckable(true);
    mnuSignificators_ = addCommand(bar, "mnuSignificators", QStringLiteral("Si&gnificators"));
    QAction* notes = addCommand(bar, "mnuNotes", QStringLiteral("&Notes"));
    QAction* back = addCommand(bar, "mnuBack", QStringLiteral("&Back"));

    connect(print, &QAction::triggered, this, [this] { PrintWindow(); });
    connect(printPdf, &QAction::triggered, this, [this] { PrintWindow(PrintTarget::PdfFile); });
    connect(mnuNorth_, &QAction::triggered, this, [this] { ShowNorth(); });
    connect(mnuSouth_, &QAction::triggered, this, [this] { ShowSouth(); });
    connect(mnuSignificators_, &QAction::triggered, this, [this] { OpenSignificators(); });
    connect(notes, &QAction::triggered, this, [this] { OpenNotes(); });
    connect(back, &QAction::triggered, this, [this] { Back(); });
    // Escape runs Back, the same as the Back command.
    EscapeActsAsBack(this, back);
}

// Rows past the grid's 12 are dropped. If there are fewer rows, the rest of the grid stays empty.
void FrmChart::FillHouses(const std::vector<HouseRow>& houses) {
    int row = 0;
    for (const HouseRow& h : houses) {
        if (row >= houses_->rowCount()) break;
        PlainCell(houses_, row, 0, QString::number(h.hnumber));
        NameCell(houses_, row, 1, h.hsign, hindi_);
        PlainCell(houses_, row, 2, QString::number(h.hdeg));
        PlainCell(houses_, row, 3, NumberText(h.hmin));
        NameCell(houses_, row, 4, h.hstarlord, hindi_);
        NameCell(houses_, row, kSubLordColumn, h.hsublord, hindi_);
        ++row;
    }
}

void FrmChart::FillPlanets(const std::vector<PlanetRow>& planets) {
    const DisplayLanguage lang = hindi_ ? DisplayLanguage::Hindi() : DisplayLanguage::English();
    const QColor blue = VbColour(kBlueText);
    for (std::size_t i = 0; i < planets.size(); ++i) {
        const PlanetRow& p = planets[i];
        // Row 10 (index 9) is skipped by the first twelve entries. A thirteenth entry fills it,
        // and later entries write over the rows from row 11 on.
        const int row = PlanetGridRow(static_cast<int>(i)) - 1;
        if (row < 0 || row >= planets_->rowCount()) continue;

        NameCell(planets_, row, kPlanetNameColumn, p.pname, hindi_)->setForeground(blue);

        // The stored sign name is turned back into a sign number through the tables to find the
        // mark.
        const std::string mark = ExaltationMark(p.pnumber, SignNumberOf(state_.tables, p.psign));
        QTableWidgetItem* exalt = PlainCell(planets_, row, 1, Q(mark));
        // "v" is drawn at 9 points; "^" and an empty mark at 12.
        exalt->setFont(Bold(EnglishFont(QStringLiteral("Verdana"), mark == "v" ? 9 : 12)));
        exalt->setForeground(blue);
        exalt->setTextAlignment(Qt::AlignCenter);

        QTableWidgetItem* symbol = PlainCell(planets_, row, 2, GlyphText(p.psymbol));
        symbol->setFont(Bold(GlyphFont(10)));
        symbol->setForeground(VbColour(kSymbolText));
        symbol->setTextAlignment(Qt::AlignCenter);

        PlainCell(planets_, row, 3, QString::number(p.phouse));
        NameCell(planets_, row, 4, p.psign, hindi_);
        PlainCell(planets_, row, 5, QString::number(p.pdeg));
        PlainCell(planets_, row, 6, NumberText(p.pmin));

        // The motion cell stays empty for a planet that is not retrograde. In Hindi it uses the
        // Hindi font at 12 points instead of the grid-cell font.
        QTableWidgetItem* motion = Cell(planets_, row, 7);
        if (p.retro) {
            if (hindi_) {
                motion->setText(DisplayText("vak`I", lang));
                motion->setFont(HindiFont(12));
            } else {
                motion->setText(QStringLiteral("Retro"));
                motion->setFont(DisplayFont(FontTarget::GridCell, lang));
            }
        }

        NameCell(planets_, row, 8, p.starname, hindi_)->setForeground(VbColour(kRedText));
        NameCell(planets_, row, 9, p.starlord, hindi_)->setForeground(blue);
        NameCell(planets_, row, 10, p.sublord, hindi_);
        NameCell(planets_, row, 11, p.subsub, hindi_);
    }
}

// Fills the 5 x 3 details panel. Cells with fixed English labels come from the array, and the five
// cells with names in the display language are set last.
void FrmChart::FillDetails(const ChartRequest& r) {
    const CurrentChart& chart = state_.chart;
    NameTables& names = state_.tables;
    const DisplayLanguage lang = hindi_ ? DisplayLanguage::Hindi() : DisplayLanguage::English();
    const QString degreeSign(QChar(0xB0));

    const QString name = QStringLiteral("Name : ") + Q(r.name) + QStringLiteral(" ") + Q(r.lastName);
    const QString place = QStringLiteral("Place ") + QStringLiteral(" : ") + Q(r.place);
    const QString time = QStringLiteral("Time :") + QStringLiteral(" : ") + Q(r.hour) +
                         QStringLiteral(" : ") + Q(r.minute) +
                         (r.pm ? QStringLiteral(" PM") : QStringLiteral(" AM"));
    const QString date = QStringLiteral("Date :") + QStringLiteral("  ") + Q(r.day) + QStringLiteral(" / ") +
                         Q(r.month) + QStringLiteral(" / ") + Q(r.year);
    const OffsetParts offset = SplitOffset(Q(r.gmtOffset));
    const QString zone = QStringLiteral("Time Zone :") + QStringLiteral("  ") + offset.signHours +
                         QStringLiteral("  ") + offset.minutes;
    // lon[0] is shown as the ayanansha: 24.5 prints as 24°30'.
    const auto [ayaDeg, ayaMin] = WholeAndSixtieths(chart.lon[0]);
    const QString ayanansha = QStringLiteral("Ayanansha :") + QStringLiteral(" ") + QString::number(ayaDeg) +
                              degreeSign + QString::number(ayaMin) + QStringLiteral("'");
    const QString dst = QStringLiteral("DST :") + (r.daylight ? QStringLiteral(" Adjusted") : QString());
    const ChartType type = ChartTypeOf(r);
    QString typeText = QStringLiteral("Type of Chart :");
    switch (type) {
        case ChartType::Birth:
            typeText += QStringLiteral(" Birth Chart");
            break;
        case ChartType::KpHorary:
            typeText += QStringLiteral("KP Horary Chart");
            break;
        case ChartType::Horary:
            typeText += QStringLiteral("Horary Chart");
            break;
    }
    // Only a KP horary chart shows its number; other charts show the bare label.
    const QString kpNumber = type == ChartType::KpHorary
                                 ? QStringLiteral("KP Number  :") + QString::number(chart.kpNumber)
                                 : QStringLiteral("KP No.");
    // Sidereal time is split the same way, into whole hours and whole minutes.
    const auto [stHours, stMinutes] = WholeAndSixtieths(chart.siderealTime);
    const QString st = QStringLiteral("ST :") + QString::number(stHours) + QStringLiteral("Hr ") +
                       QString::number(stMinutes) + QStringLiteral("Min");

    // Rasi and nakshatra are both taken from the longitude at lon[2].
    const std::string rasiName = SignNameOf(names, chart.lon[2]);
    const std::string starName = StarNameOf(names, chart.lon[2]);
    // A weekday outside 1..7 leaves the name empty.
    const std::string weekday = chart.weekday >= 1 && chart.weekday <= 7
                                    ? names.weekdayNames[static_cast<std::size_t>(chart.weekday)]
                                    : std::string();
    std::string tithi, yoga, rasi, nakshatra, day;
    if (hindi_) {
        tithi = "itaqaI : " + chart.tithiName;
        yoga = "yaaoga  :" + chart.yogaName;
        rasi = "raSaI : " + rasiName;
        nakshatra = "naXa~a  : " + starName;
        day = "idna  : " + weekday;
    } else {
        tithi = "Tithi :" + chart.tithiName;
        yoga = "Yoga :" + std::string(" ") + chart.yogaName;
        rasi = "Rasi :" + std::string(" ") + rasiName;
        nakshatra = "Nakshatra :" + std::string(" ") + starName;
        day = "Day" + std::string(":") + weekday;
    }

    // The null entries are exactly the five cells that SetGridCellText fills below, so the loop
    // never writes into them.
    const QString plain[kDetailRows][kDetailColumns] = {
        {name, date, time},
        {place, QString(), st},
        {zone, dst, QString()},
        {ayanansha, kpNumber, QString()},
        {typeText, QString(), QString()},
    };
    for (int row = 0; row < kDetailRows; ++row)
        for (int column = 0; column < kDetailColumns; ++column)
            if (!plain[row][column].isNull()) PlainCell(details_, row, column, plain[row][column]);
    // The cells with names of the language.
    SetGridCellText(details_, 1, 1, day, lang);
    SetGridCellText(details_, 4, 1, yoga, lang);
    SetGridCellText(details_, 2, 2, tithi, lang);
    SetGridCellText(details_, 3, 2, rasi, lang);
    SetGridCellText(details_, 4, 2, nakshatra, lang);
}

void FrmChart::DrawPictures(const std::vector<HouseRow>& houses, const std::vector<PlanetRow>& planets,
                            const ChartRequest& request) {
    // The North picture is built from the grid rows. The South picture is built from the chart
    // state and the tables, with the person's name and a place line.
    picNorth_->setModel(BuildNorthChartView(houses, planets, hindi_));
    const std::string placeText = "Place " + std::string(" : ") + request.place;
    picSouth_->setModel(BuildSouthChartView(state_.chart, state_.tables, request.name, placeText));
}

void FrmChart::SetGridBackground(const QString& colour) {
    const QColor c = VbColour(colour);
    for (QTableWidget* grid : {details_, planets_}) {
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Base, c);
        grid->setPalette(palette);
    }
}

void FrmChart::FitColumns() {
    // The details panel's columns are at least as wide as the design's 2150,
    // 1800 and 1750 twips; it shows all its rows.
    details_->FitToContents({143, 120, 117});
    houses_->FitToContents();
    planets_->FitToContents();
}

// Returns the shown text, or an empty string for a cell that was never set.
QString FrmChart::detailText(int row, int column) const {
    const QTableWidgetItem* item = details_->item(row, column);
    return item ? item->text() : QString();
}

// ---------------------------------------------------------------------------
// Commands

void FrmChart::ShowNorth() {
    // true selects North. The session's chartStyle is handed on with the picture widgets and both
    // style actions.
    ShowPictureStyle(pictures_, picNorth_, picSouth_, mnuNorth_, mnuSouth_, true, state_.chartStyle);
}

void FrmChart::ShowSouth() {
    ShowPictureStyle(pictures_, picNorth_, picSouth_, mnuNorth_, mnuSouth_, false, state_.chartStyle);
}

// The main window is the top-level widget named "frmDataSheet". Returns nullptr if there is none.
QWidget* FrmChart::MainWindow() const {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->objectName() == QLatin1String("frmDataSheet")) return w;
    }
    return nullptr;
}

void FrmChart::GoToSignificators(const WindowArgs& args) {
    // A significators window already open would keep its old selection: it
    // makes way for a new one that reads this selection.
    if (QWidget* open = state_.OpenedWindow(window::Signify)) {
        open->close();
        // Deleting it straight after closing removes the old window before OpenWindow creates the
        // new one.
        delete open;
    }
    // Looked up before this window closes, then handed to OpenWindow.
    QWidget* main = MainWindow();
    close();
    state_.OpenWindow(window::Signify, main, args);
}

// No arguments, so Significators opens without a chosen planet or sub lord.
void FrmChart::OpenSignificators() { GoToSignificators(); }

void FrmChart::SelectPlanetRow(int gridRow) {
    // A row with no name cell passes an empty stored text.
    GoToSignificators({{arg::Planet, StoredTextArg(StoredText(planets_, gridRow - 1, kPlanetNameColumn))}});
}

void FrmChart::SelectHouseRow(int gridRow) {
    GoToSignificators({{arg::SubLord, StoredTextArg(StoredText(houses_, gridRow - 1, kSubLordColumn))}});
}

// Runs on a right-click in the house grid. It finds the first of the Sun..Ketu rows whose stored
// name equals the current house's sub lord, then selects that row and scrolls to it. With no
// current house, or no match, nothing changes.
void FrmChart::FindSubLordInPlanets() {
    const int current = houses_->currentRow();
    if (current < 0) return;
    const std::string subLord = StoredText(houses_, current, kSubLordColumn);
    for (int row = 0; row < kSearchedPlanetRows && row < planets_->rowCount(); ++row) {
        if (StoredText(planets_, row, kPlanetNameColumn) != subLord) continue;
        planets_->setCurrentCell(row, kPlanetNameColumn);
        planets_->selectRow(row);
        planets_->scrollToItem(planets_->item(row, kPlanetNameColumn));
        return;
    }
}

void FrmChart::OpenNotes() { state_.OpenWindow(window::Notes, MainWindow()); }

void FrmChart::Back() {
    // Closes first, then shows the main window.
    close();
    state_.ShowMainWindow();
}

bool FrmChart::PrintWindow(PrintTarget target) {
    // Printing needs the dialogs; without them nothing is printed and the result is false.
    if (!state_.dialogs) return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!ChoosePrintTarget(this, state_.Ask(), target, printer, windowTitle())) return false;
    // The white background applies only while the image is taken. It is put back whether printing
    // succeeded or not.
    SetGridBackground(kPrintBackground);
    const bool printed = PrintWindowImage(this, printer, PrintHeader(state_));
    SetGridBackground(kGridBackground);
    return ReportPrintOutcome(printed, this, state_.Ask(), printer);
}

void FrmChart::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Each time the window becomes active, the session's chartStyle is applied again so the
    // picture and the style checks follow it. A value other than "North" or "South" changes
    // nothing.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    if (state_.chartStyle == QLatin1String("North")) ShowNorth();
    if (state_.chartStyle == QLatin1String("South")) ShowSouth();
}

bool FrmChart::eventFilter(QObject* watched, QEvent* event) {
    // A right-button release on the house grid starts the sub lord search. The event is still
    // passed on, so the grid's normal handling goes ahead.
    if (watched == houses_->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        FindSubLordInPlanets();
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace orvik
