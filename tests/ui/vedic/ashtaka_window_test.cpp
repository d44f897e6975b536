/*
 * Drives the Ashtakavarga window through a fixture that holds an accepted chart, and checks what
 * it shows against the library's own computations. The points grid fgd1 is checked against
 * ashtakavargaPoints of the chart's reference signs, the varga grid fgd2 against
 * buildSaptavargaTable, and the South and North pictures against that same table for each varga
 * chosen from the menu. The main test runs once per language, so every label is compared through
 * the fixture's Shown or Tr. Further tests cover resizing, the shared chart style, reopening after
 * Back, printing and opening from the main window.
 */
#include "ui/vedic/ashtaka_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "ui/accepted_chart_fixture.h"
#include "ui/chart_pictures.h"
#include "ui/main/main_window.h"
#include "ui/translation.h"
#include "vedic/ashtakavarga.h"
#include "vedic/vargas.h"

namespace orvik {
namespace {

using testing::AcceptedChart;
using testing::BirthRequest;
using testing::CellBack;
using testing::CellFore;
using testing::CellText;

using Lines = std::vector<std::string>;

// Finds a menu command by its object name. A missing one is recorded as a non-fatal failure and
// comes back as null, so callers that go on to use it assert on the result first.
QAction* Command(QWidget* w, const char* name) {
    QAction* action = w->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

// The Hindi tables are drawn in this font family, so its presence tells which language a cell was
// set in.
bool IsDevanagari(const QFont& font) { return font.families().contains("Lohit Devanagari"); }

// Closing only schedules deletion; delivering the DeferredDelete events destroys the windows now,
// so the next Open builds a new window instead of finding the old one.
void CloseAll(AcceptedChart& f) {
    f.state.CloseOpenedWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The numbers of fgd1's planet and total rows, as shown.
std::vector<QStringList> PointRows(const QTableWidget* grid) {
    // Rows 2 to 9 hold the seven planets and the totals, and columns 1 to 12 the signs; the
    // heading row, the house row and the name column are left out so two openings can be compared
    // value by value.
    std::vector<QStringList> rows;
    for (int r = 2; r <= 9; ++r) {
        QStringList row;
        for (int c = 1; c <= 12; ++c) row << CellText(grid, r, c);
        rows.push_back(row);
    }
    return rows;
}

// Both pictures of varga v against the table: the South cell of sign s lists
// the planets in that sign by PlanetId with the Lagna last; the North house 1
// shows the ascendant's sign, the houses follow on, and each lists the
// planets of its sign, never the Lagna.
void ExpectPicturesOfVarga(const FrmAshtaka* w, const NameTables& names, int v) {
    // The trace names the varga, because the same checks run for all seven.
    SCOPED_TRACE("varga " + std::to_string(v));
    const SaptavargaTable& table = w->vargaTable();
    // In Hindi the fixture's name tables spell the ascendant's label in lower case, so the
    // expected Lagna entry follows the language.
    const std::string lagna = names.IsHindi() ? "lagna" : "Lagna";
    const ChartPicture& south = w->southPicture()->model();
    const ChartPicture& north = w->northPicture()->model();
    EXPECT_EQ(south.style, PictureStyle::South);
    EXPECT_EQ(north.style, PictureStyle::North);
    for (int s = 1; s <= 12; ++s) {
        Lines expected;
        // Rows 1 to 12 of the table are planets, listed in row order; row 13 is the ascendant and
        // is appended after them.
        for (int row = 1; row <= 12; ++row)
            if (table.Sign(row, v) == s) expected.push_back(names.planetNames[static_cast<std::size_t>(row)]);
        if (table.Sign(13, v) == s) expected.push_back(lagna);
        EXPECT_EQ(south.Cell(s).planets.lines, expected) << "sign " << s;
        EXPECT_EQ(south.Cell(s).planets.colour, picture_colour::kBlue);
    }
    int total = 0;
    for (int h = 1; h <= 12; ++h) {
        // House h holds the sign h-1 places after the ascendant's sign, wrapping after 12. For
        // example, with the ascendant in sign 11, house 3 gives (11 + 3 - 2) % 12 + 1 = 1.
        const int sign = (table.Sign(13, v) + h - 2) % 12 + 1;
        EXPECT_EQ(north.Cell(h).heading.lines, Lines{std::to_string(sign)}) << "house " << h;
        Lines expected;
        for (int row = 1; row <= 12; ++row)
            if (table.Sign(row, v) == sign)
                expected.push_back(names.planetNames[static_cast<std::size_t>(row)]);
        EXPECT_EQ(north.Cell(h).planets.lines, expected) << "house " << h;
        total += static_cast<int>(north.Cell(h).planets.lines.size());
    }
    // Each of the 12 planet rows has exactly one sign in a varga, so across all houses the lines
    // must add to 12; a Lagna line would make 13.
    EXPECT_EQ(total, 12) << "every planet once, no Lagna";
}

class AshtakaWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(AshtakaWindow, GridsAndPicturesShowTheComputationOfTheChart) {
    AcceptedChart f(GetParam());
    const bool hindi = f.state.IsHindi();
    const NameTables& names = f.state.tables;
    // The style is set before opening, so the window starts on the North picture.
    f.state.chartStyle = "North";
    auto* w = f.Open<FrmAshtaka>(window::Ashtaka);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmAshtaka");
    EXPECT_EQ(w->windowTitle(), Tr(QStringLiteral("Ashtakavarga ")));
    EXPECT_EQ(w->nameLabel()->text(), "Ravi 's Chart");

    // fgd1: signs, houses from the ascendant, the seven planets, the totals.
    const ReferenceSigns signs = AshtakavargaReferenceSigns(f.state.chart);
    const AshtakavargaPoints points = ashtakavargaPoints(signs);
    // The reference signs hold the ascendant at index kAshtakaLagna - 1.
    const int asc = signs[kAshtakaLagna - 1];
    // The ascendant's sign must agree with the first cusp: a cusp at 245 degrees gives 245 / 30 =
    // 8, so sign 9.
    ASSERT_EQ(asc, static_cast<int>(f.state.chart.cusp[1] / 30) + 1);
    QTableWidget* g1 = w->pointsGrid();
    ASSERT_EQ(g1->objectName(), "fgd1");
    ASSERT_EQ(g1->rowCount(), 10);
    ASSERT_EQ(g1->columnCount(), 13);
    EXPECT_EQ(CellText(g1, 0, 0), f.Shown(hindi ? "raSaI" : " Rasi  "));
    EXPECT_EQ(CellText(g1, 1, 0), f.Shown(hindi ? "sqala" : " House "));
    EXPECT_EQ(CellText(g1, 9, 0), f.Shown(hindi ? "gauNaMakx" : "Total"));
    int sum = 0;
    for (int s = 1; s <= 12; ++s) {
        SCOPED_TRACE("sign " + std::to_string(s));
        EXPECT_EQ(CellText(g1, 0, s), QString::number(s));
        // Counts houses from the ascendant's sign: with asc = 9, sign 3 gives (3 - 9 + 12) % 12 +
        // 1 = 7, and sign 9 gives 1, which the grid shows as the Lagna label.
        const int house = (s - asc + 12) % 12 + 1;
        EXPECT_EQ(CellText(g1, 1, s),
                  house == 1 ? f.Shown(hindi ? "lagna" : "Lagna") : QString::number(house));
        // Planet p sits on grid row p + 1, below the sign and house rows.
        for (int p = 1; p <= 7; ++p) EXPECT_EQ(CellText(g1, p + 1, s), QString::number(points.At(p, s)));
        EXPECT_EQ(CellText(g1, 9, s), QString::number(points.totals[static_cast<std::size_t>(s - 1)]));
        // Summing the shown totals, not the computed ones, checks that the grid has every total as
        // computed.
        sum += CellText(g1, 9, s).toInt();
        EXPECT_EQ(CellFore(g1, 0, s), VbColour(QStringLiteral("&H00FF0000")));
        EXPECT_EQ(g1->item(0, s)->font().pointSize(), 9);
        for (int r : {1, 9}) {
            EXPECT_EQ(CellFore(g1, r, s), VbColour(QStringLiteral("&H000000FF")));
            EXPECT_EQ(g1->item(r, s)->font().pointSize(), 12);
        }
    }
    // The twelve shown totals of this chart must add to 337.
    EXPECT_EQ(sum, 337);
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(CellText(g1, p + 1, 0), f.Shown(names.planetNames[static_cast<std::size_t>(p)]));
        EXPECT_EQ(CellFore(g1, p + 1, 0), VbColour(QStringLiteral("&H00FF0000")));
    }
    for (int r = 0; r < 10; ++r) EXPECT_EQ(IsDevanagari(g1->item(r, 0)->font()), hindi) << "row " << r;
    // Rows below the heading alternate two backgrounds by parity; columns 0, 7 and 12 sample the
    // first, a middle and the last column.
    for (int r = 1; r < 10; ++r)
        for (int c : {0, 7, 12})
            EXPECT_EQ(CellBack(g1, r, c),
                      VbColour(r % 2 == 0 ? QStringLiteral("&H00C0FFFF") : QStringLiteral("&H00B6F5BC")))
                << r << "," << c;
    // The name column is wider than a sign column, and the twelve sign columns share one width,
    // give or take a pixel.
    EXPECT_GT(g1->columnWidth(0), g1->columnWidth(1));
    for (int c = 2; c <= 12; ++c) EXPECT_NEAR(g1->columnWidth(c), g1->columnWidth(1), 1) << c;

    // fgd2: titles, then the signs of the 12 planets and the ascendant.
    const SaptavargaTable table = buildSaptavargaTable(f.state.chart);
    QTableWidget* g2 = w->vargaGrid();
    ASSERT_EQ(g2->objectName(), "fgd2");
    // Fourteen rows: the heading, the twelve planets and the ascendant; eight columns: the name
    // and the seven vargas.
    ASSERT_EQ(g2->rowCount(), 14);
    ASSERT_EQ(g2->columnCount(), 8);
    const std::vector<std::string> titles =
        hindi ? std::vector<std::string>{"ga`h",   "raSaI", "d`o@kNa", "saptama",
                                         "navama", "dSama", "WadSa",   "YaaoDSa"}
              : std::vector<std::string>{" Planet", " Rasi",  "Drekkana", "Saptam",
                                         "Navam",   "Dasham", "Dwadasha", "Shodasha"};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(CellText(g2, 0, c), f.Shown(titles[static_cast<std::size_t>(c)]));
        EXPECT_EQ(IsDevanagari(g2->item(0, c)->font()), hindi);
    }
    // The heading row is taller than the data rows.
    EXPECT_GT(g2->rowHeight(0), g2->rowHeight(1));
    for (int row = 1; row <= 13; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const bool lagna = row == 13;
        EXPECT_EQ(CellText(g2, row, 0), f.Shown(lagna ? (hindi ? "lagna" : "Lagna")
                                                      : names.planetNames[static_cast<std::size_t>(row)]));
        EXPECT_EQ(CellFore(g2, row, 0),
                  VbColour(lagna ? QStringLiteral("&H000000FF") : QStringLiteral("&H00FF0000")));
        EXPECT_EQ(IsDevanagari(g2->item(row, 0)->font()), hindi);
        // Column v holds the sign of the row in varga v, numbered as the table numbers them.
        for (int v = 1; v <= 7; ++v) EXPECT_EQ(CellText(g2, row, v), QString::number(table.Sign(row, v)));
        // Only column 3 is sampled for the alternating row colours of this grid.
        EXPECT_EQ(CellBack(g2, row, 3),
                  VbColour(row % 2 == 0 ? QStringLiteral("&H00C8D2FF") : QStringLiteral("&H00C0FFFF")));
    }

    // The pictures: Rasi at load, then each varga menu in turn.
    EXPECT_EQ(w->titleLabel()->text(), Tr(QStringLiteral(" Rasi Chart")));
    EXPECT_EQ(w->currentVarga(), 1);
    ExpectPicturesOfVarga(w, names, 1);
    const struct {
        const char* menu;
        const char* caption;
        const char* title;
    } menus[] = {{"mnuRasi", "&Rasi", "Rasi Chart"},
                 {"mnuDrekkana", "Dre&kkana", "Drekkana Chart"},
                 {"mnuSaptamsa", "&Saptamsa", "Sapthamsa Chart"},
                 {"mnuNavamsa", "&Navamsa", "Navamsa Chart"},
                 {"mnuDasamsa", "&Dasamsa", "Dasamsa Chart"},
                 {"mnuDwadasamsa", "D&wadasamsa", "Dwadasamsa Chart"},
                 {"mnuShodasamsa", "S&hodasamsa", "Shodasamsa Chart"}};
    // The loop runs from Shodasamsa back to Rasi, so the first trigger changes the varga the
    // window opened with and the last one returns to Rasi.
    for (int v = 7; v >= 1; --v) {
        const auto& m = menus[v - 1];
        QAction* action = Command(w, m.menu);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), Tr(QString::fromUtf8(m.caption)));
        action->trigger();
        EXPECT_EQ(w->titleLabel()->text(), m.title);
        EXPECT_EQ(w->currentVarga(), v);
        ExpectPicturesOfVarga(w, names, v);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AshtakaWindow, ::testing::Values("english", "hindi"),
                         [](const auto& language) { return std::string(language.param); });

// A wide window does not spread small print: the points grid's text grows
// with the width it is given, within bounds, and every row stays in sight.
TEST(AshtakaWindowSize, TheGridsTextGrowsWithAWideWindow) {
    AcceptedChart f("english");
    auto* w = f.Open<FrmAshtaka>(window::Ashtaka);
    ASSERT_NE(w, nullptr);
    QTableWidget* grid = w->pointsGrid();
    // Asks the grid's delegate for the height it wants for row 2, column 1, which grows with the
    // font the window chooses for the grid.
    const auto cellTextHeight = [grid] {
        QStyleOptionViewItem option;
        option.initFrom(grid);
        return grid->itemDelegate()->sizeHint(option, grid->model()->index(2, 1)).height();
    };
    w->showNormal();
    w->resize(800, 700);
    // Several passes let the resize and the layout and font changes it queues take effect before
    // measuring.
    for (int settle = 0; settle < 4; ++settle) QApplication::processEvents();
    const int narrow = cellTextHeight();
    const int narrowRow = grid->rowHeight(2);
    w->resize(1800, 1000);
    for (int settle = 0; settle < 4; ++settle) QApplication::processEvents();
    // The text must grow by more than a quarter: a narrow height of 16 needs more than 20 at the
    // wide size.
    EXPECT_GT(cellTextHeight(), narrow * 5 / 4);
    EXPECT_GT(grid->rowHeight(2), narrowRow);
    // The grid is held at its maximum height, so no row is scrolled out of view.
    EXPECT_EQ(grid->height(), grid->maximumHeight()) << "every row in sight";
    const QString shots = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    // A screenshot is saved only when the environment names a directory for it.
    if (!shots.isEmpty()) w->grab().save(QDir(shots).filePath("frmAshtaka_wide.png"));
}

// The Style menu and the shared style: read at opening and on every
// activation, written by the menu; switching recomputes nothing.
TEST(AshtakaWindowStyle, FollowsAndWritesTheSharedChartStyle) {
    AcceptedChart f("english");
    f.state.chartStyle = "South";
    auto* w = f.Open<FrmAshtaka>(window::Ashtaka);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->southPicture()->isHidden());
    EXPECT_TRUE(w->northPicture()->isHidden());
    // Switching to Shodasamsa first makes the later style switch show that the chosen varga is
    // kept.
    Command(w, "mnuShodasamsa")->trigger();
    // A copy of the North model taken before the style switch, to compare with the one shown after
    // it.
    const ChartPicture north = w->northPicture()->model();

    QStringList bar;
    for (const QAction* action : w->menuBar()->actions()) bar << action->objectName();
    EXPECT_EQ(bar, (QStringList{"mnuRasi", "mnuDrekkana", "mnuSaptamsa", "mnuNavamsa", "mnuDasamsa",
                                "mnuDwadasamsa", "mnuShodasamsa", "mnuStyle", "mnuPrint", "mnuPrintPdf",
                                "mnuBack"}));
    QAction* styleMenu = Command(w, "mnuStyle");
    ASSERT_NE(styleMenu, nullptr);
    EXPECT_EQ(styleMenu->text(), "S&tyle");
    EXPECT_EQ(Command(w, "mnuNorth")->text(), "N&orth");
    EXPECT_EQ(Command(w, "mnuSouth")->text(), "So&uth");
    Command(w, "mnuNorth")->trigger();
    EXPECT_EQ(f.state.chartStyle, "North");
    EXPECT_FALSE(w->northPicture()->isHidden());
    EXPECT_TRUE(w->southPicture()->isHidden());
    // The North picture after the switch holds the same lines as before it, since the style change
    // only shows the other picture.
    EXPECT_EQ(w->northPicture()->model().Cell(1).planets.lines, north.Cell(1).planets.lines);
    EXPECT_EQ(w->currentVarga(), 7);

    // Another window chose South meanwhile: the next activation shows it.
    f.state.chartStyle = "South";
    QEvent activation(QEvent::ActivationChange);
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    // The window rereads the shared style when it receives the activation change, so the South
    // picture and the South menu check follow it.
    QApplication::sendEvent(w, &activation);
    EXPECT_FALSE(w->southPicture()->isHidden());
    EXPECT_TRUE(Command(w, "mnuSouth")->isChecked());
}

// Back closes the window and shows the main window; opening it again
// computes afresh instead of adding to the rows shown before, and follows a
// newly accepted chart.
TEST(AshtakaWindowLifecycle, ReopeningStartsFromZeroAndFollowsTheNewChart) {
    AcceptedChart f("english");
    auto* w = f.Open<FrmAshtaka>(window::Ashtaka);
    ASSERT_NE(w, nullptr);
    const std::vector<QStringList> first = PointRows(w->pointsGrid());
    EXPECT_EQ(Command(w, "mnuBack")->text(), "&Back");
    Command(w, "mnuBack")->trigger();
    // Back schedules deletion; delivering it removes the window from the state's list of opened
    // windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.state.OpenedWindow(window::Ashtaka), nullptr);
    // The fixture counts how often the main window was shown; Back must show it once.
    EXPECT_EQ(f.mainWindowShown, 1);

    w = f.Open<FrmAshtaka>(window::Ashtaka);
    ASSERT_NE(w, nullptr);
    // Equal rows on reopening show the points were computed from zero, not added to the earlier
    // ones.
    EXPECT_EQ(PointRows(w->pointsGrid()), first);
    CloseAll(f);

    ASSERT_TRUE(f.state.Accept(BirthRequest("Sita", 3, 1, 1990)).ok);
    w = f.Open<FrmAshtaka>(window::Ashtaka);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->nameLabel()->text(), "Sita 's Chart");
    const AshtakavargaPoints points = ashtakavargaPoints(AshtakavargaReferenceSigns(f.state.chart));
    for (int s = 1; s <= 12; ++s)
        EXPECT_EQ(CellText(w->pointsGrid(), 9, s),
                  QString::number(points.totals[static_cast<std::size_t>(s - 1)]));
    // The new chart gives different points, so the reopened window cannot be showing the earlier
    // chart's rows.
    EXPECT_NE(PointRows(w->pointsGrid()), first);
}

TEST(AshtakaWindowPrint, PrintsThroughThePrinterDialogAndCancelPrintsNothing) {
    AcceptedChart f("hindi");
    QTemporaryDir dir;
    auto* w = f.Open<FrmAshtaka>(window::Ashtaka);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Command(w, "mnuPrint")->text(), Tr(QStringLiteral("&Print")));
    const QString pdf = dir.filePath("ashtaka.pdf");
    // The next printer dialog is answered with this file, so the print goes to a PDF on disk.
    f.dialogs.QueuePrinter(pdf);
    Command(w, "mnuPrint")->trigger();
    // A file of more than 1000 bytes shows that pages were written.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    f.dialogs.QueuePrinterCancel();
    // A cancelled printer dialog makes Print return false without any message box.
    EXPECT_FALSE(w->Print());
    EXPECT_TRUE(f.dialogs.Messages().isEmpty());
}

// The main window's command opens the window over it once a Vedic or Ramana
// chart is accepted; the window shows that chart.
TEST(AshtakaWindowFromMainWindow, AshtakavargaCommandOfAVedicChartOpensIt) {
    AcceptedChart f("english");
    FrmDataSheet main(f.state);
    main.show();
    // Types the name into the editable name box as keystrokes, then loads a stored place, so the
    // main window's Accept has a full request.
    QTest::keyClicks(main.findChild<QComboBox*>("cmbFname")->lineEdit(), "Gita");
    ASSERT_TRUE(main.LoadPlaceNamed("Chennai"));
    for (const char* method : {"optVedic", "optRamana"}) {
        SCOPED_TRACE(method);
        // Both the Vedic and the Ramana method must enable the command; each pass accepts afresh
        // and closes the window at its end.
        main.findChild<QRadioButton*>(method)->click();
        main.findChild<QPushButton*>("cmdAccept")->click();
        QAction* command = main.command("mnuashtaka");
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
        auto* w = qobject_cast<FrmAshtaka*>(f.state.OpenedWindow(window::Ashtaka));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        // The window opens as a child of the main window.
        EXPECT_EQ(w->parentWidget(), &main);
        EXPECT_EQ(w->nameLabel()->text(), "Gita 's Chart");
        EXPECT_TRUE(f.dialogs.Messages().isEmpty()) << f.dialogs.Messages().join("|").toStdString();
        const SaptavargaTable table = buildSaptavargaTable(f.state.chart);
        for (int row = 1; row <= 13; ++row)
            EXPECT_EQ(CellText(w->vargaGrid(), row, 4), QString::number(table.Sign(row, varga::Navamsa)));
        CloseAll(f);
    }
}

}  // namespace
}  // namespace orvik
