/*
 * Checks the significators window against the computations behind it: the planet grid against
 * ReadSignifyRows, the house grid against HouseSignificatorLists with one colour per level, and
 * the four node lines against ComputeNodeAgencies, for several languages and birth dates. Further
 * tests cover the Predict menu marking the houses of an event, highlighting of planets handed over
 * by the chart window, growth of the house grid, opening the dasha window by double-click, and the
 * Print, Back and Chart commands. Flush must follow each close before a reopen or an OpenedWindow
 * lookup.
 */
#include "ui/kp/significators_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

#include "chart/chart_tables.h"
#include "dasha/running_dasha.h"
#include "kp/house_significators.h"
#include "kp/significators.h"
#include "ui/accepted_chart_fixture.h"
#include "ui/dasha/dasha_window.h"
#include "ui/translation.h"

namespace orvik {
namespace {

using testing::AcceptedChart;
using testing::BirthRequest;
using testing::CellBack;
using testing::CellFore;
using testing::CellText;

// Backgrounds of a marked row: kRed for its key cell in column 0, kLightOrange for the rest of its
// cells.
constexpr quint32 kRed = 0x000000FF;
constexpr quint32 kLightOrange = 0x0080C0FF;

// Grid cells leave zero values blank, so the expected text for 0 is an empty string.
QString Number(int v) { return v == 0 ? QString() : QString::number(v); }

// Delivers pending DeferredDelete events so closed windows are destroyed before the next lookup or
// opening.
void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// One parameter set: the language and the birth date of the chart the fixture builds.
struct Case {
    const char* language;
    int day, month, year;
};

class SignifyWindow : public ::testing::TestWithParam<Case> {};

// Both grids and the node lines show what the computations give for the
// accepted chart, in each language and for charts of several dates.
TEST_P(SignifyWindow, GridsAndNodeLinesShowTheComputation) {
    const Case c = GetParam();
    AcceptedChart f(c.language, BirthRequest("Ravi", c.day, c.month, c.year));
    auto* w = f.Open<FrmSignify>(window::Signify);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmSignify");
    EXPECT_EQ(w->windowTitle(), Tr(QStringLiteral("Significators of Houses & Planets")));
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w->findChild<QLabel*>("lblTitle")->text(), "Ravi  Rao's  Chart");
    const bool hindi = f.state.IsHindi();

    // fgd1: the header, then one row per psignify row, 0 shown blank.
    QTableWidget* fgd1 = w->planetGrid();
    // Fourteen rows: one header, nine planets in psignify order, and four empty rows checked
    // further down.
    ASSERT_EQ(fgd1->rowCount(), 14);
    ASSERT_EQ(fgd1->columnCount(), 9);
    const QStringList english{"Planet",        "Star Location", "Planet in", "Star Rasi 1", "Star Rasi 2",
                              "Planet Rasi 1", "Planet Rasi 2", "Drishti 1", "Drishti 2"};
    for (int col = 0; col < 9; ++col) {
        // Hindi headers are checked only for the grid-cell font, plus the one translated heading
        // of column 7; English headers are compared after trimming their padding.
        if (hindi) {
            EXPECT_EQ(fgd1->item(0, col)->font().families(),
                      DisplayFont(FontTarget::GridCell, f.lang()).families());
        } else {
            EXPECT_EQ(CellText(fgd1, 0, col).trimmed(), english[col]);
        }
    }
    if (hindi) {
        EXPECT_EQ(CellText(fgd1, 0, 7), f.Shown("dRYTI 1"));
    }

    const std::vector<SignifyRow> signify = ReadSignifyRows(*f.state.db);
    // Grid row r holds signify[r-1]; its columns 1 to 8 follow the order of values.
    ASSERT_EQ(signify.size(), 9u);
    for (int r = 1; r <= 9; ++r) {
        const SignifyRow& s = signify[r - 1];
        SCOPED_TRACE(s.planet);
        EXPECT_EQ(CellText(fgd1, r, 0), f.Shown(s.planet));
        const int values[8] = {s.pstarhouse, s.planethouse, s.pstarrasi1, s.pstarrasi2,
                               s.prasi1,     s.prasi2,      s.drishti1,   s.drishti2};
        for (int col = 1; col <= 8; ++col) EXPECT_EQ(CellText(fgd1, r, col), Number(values[col - 1]));
        EXPECT_EQ(CellFore(fgd1, r, 1), VbColour(0x00FF0000u));
        EXPECT_EQ(CellFore(fgd1, r, 2), VbColour(0x00FF00FFu));
        EXPECT_TRUE(fgd1->item(r, 2)->font().bold());
        // Column 4's background alternates with row parity, one constant for odd rows and another
        // for even.
        EXPECT_EQ(CellBack(fgd1, r, 4), VbColour(r % 2 == 1 ? 0x00B6F5BCu : 0x00C0FFFFu));
    }
    for (int r = 10; r < 14; ++r)
        for (int col = 0; col < 9; ++col) EXPECT_EQ(CellText(fgd1, r, col), "");

    // fgd2: house number, then the four levels in red, blue, dark green and
    // black; English shows level 1 in capitals and level 4 in small letters.
    QTableWidget* fgd2 = w->houseGrid();
    const auto houses = HouseSignificatorLists(*f.state.db, f.state.tables);
    ASSERT_EQ(houses.size(), 12u);
    // Thirteen rows, the empty header kept hidden and one row per house; at least 15 columns.
    EXPECT_EQ(fgd2->rowCount(), 13);
    EXPECT_GE(fgd2->columnCount(), 15);
    for (int col = 0; col < fgd2->columnCount(); ++col) EXPECT_EQ(CellText(fgd2, 0, col), "");
    EXPECT_TRUE(fgd2->isRowHidden(0)) << "no empty header row is shown";
    // Both grids take the width of the window, also on a screen wider than
    // their contents.
    w->setWindowState(Qt::WindowNoState);
    // Out of the maximised state and at 1800 px wide, each grid must still exceed 90% of the
    // window's width, 1620 px here.
    w->resize(1800, 1000);
    QApplication::processEvents();
    for (const QTableWidget* grid : {fgd1, fgd2}) EXPECT_GT(grid->width(), w->width() * 9 / 10);
    for (int h = 1; h <= 12; ++h) {
        SCOPED_TRACE(h);
        const HouseSignificators& s = houses[h - 1];
        EXPECT_EQ(CellText(fgd2, h, 0), QString::number(h));
        std::vector<std::pair<QString, quint32>> expected;
        // Expected cells in order: level-1 names in capitals in English, level-2, level-3, then
        // the single level-4 name in small letters in English; each name carries its level's
        // colour constant.
        for (const auto& n : s.level1) expected.emplace_back(hindi ? f.Shown(n) : f.Shown(n).toUpper(), kRed);
        for (const auto& n : s.level2) expected.emplace_back(f.Shown(n), 0x00FF0000u);
        for (const auto& n : s.level3) expected.emplace_back(f.Shown(n), 0x00004000u);
        expected.emplace_back(hindi ? f.Shown(s.level4) : f.Shown(s.level4).toLower(), 0u);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(CellText(fgd2, h, static_cast<int>(i) + 1), expected[i].first);
            EXPECT_EQ(CellFore(fgd2, h, static_cast<int>(i) + 1), VbColour(expected[i].second));
            EXPECT_EQ(fgd2->item(h, static_cast<int>(i) + 1)->font().families(),
                      DisplayFont(FontTarget::GridCell, f.lang()).families());
        }
        // Columns past the house's names stay empty; the grid is as wide as the longest house
        // needs.
        for (int col = static_cast<int>(expected.size()) + 1; col < fgd2->columnCount(); ++col)
            EXPECT_EQ(CellText(fgd2, h, col), "");
        // Column 1's background alternates with house parity.
        EXPECT_EQ(CellBack(fgd2, h, 1), VbColour(h % 2 == 1 ? 0x00C0FFFFu : 0x00C8D2FFu));
    }

    // The node lines.
    const NodeAgencies nodes = ComputeNodeAgencies(f.state.tables, f.state.chart);
    EXPECT_EQ(w->findChild<QLabel*>("Label6")->text(), f.Shown(nodes.signLine));
    EXPECT_EQ(w->findChild<QLabel*>("Label7")->text(), f.Shown(nodes.conjunctionLine));
    auto* label8 = w->findChild<QLabel*>("Label8");
    auto* label9 = w->findChild<QLabel*>("Label9");
    // Label8 and Label9 are shown only when ComputeNodeAgencies sets the matching aspect flag;
    // their texts are checked either way.
    EXPECT_EQ(label8->isVisible(), nodes.showAspectOnRahu);
    EXPECT_EQ(label9->isVisible(), nodes.showAspectOnKetu);
    EXPECT_EQ(label8->text(), f.Shown(nodes.aspectOnRahuLine));
    EXPECT_EQ(label9->text(), f.Shown(nodes.aspectOnKetuLine));
    // Bold and the fixed colours apply only in English.
    EXPECT_EQ(label8->font().bold(), !hindi);
    EXPECT_EQ(label9->font().bold(), !hindi);
    // Blue and dark orange in English; the label's own colour in Hindi.
    const QColor plain = QLabel().palette().color(QPalette::WindowText);
    EXPECT_EQ(label8->palette().color(QPalette::WindowText), hindi ? plain : VbColour(0x00FF0000u));
    EXPECT_EQ(label9->palette().color(QPalette::WindowText), hindi ? plain : VbColour(0x000040BFu));
}

INSTANTIATE_TEST_SUITE_P(Charts, SignifyWindow,
                         ::testing::Values(Case{"english", 15, 8, 1975}, Case{"hindi", 15, 8, 1975},
                                           Case{"english", 3, 1, 1962}, Case{"english", 29, 2, 2000},
                                           Case{"hindi", 21, 11, 1988}),
                         [](const ::testing::TestParamInfo<Case>& instance) {
                             // Test names join language, year, month and day, for example
                             // english_1975_8_15.
                             const Case& c = instance.param;
                             return std::string(c.language) + "_" + std::to_string(c.year) + "_" +
                                    std::to_string(c.month) + "_" + std::to_string(c.day);
                         });

// Finds an action of mnuPredict by its exact caption, ampersand included; returns nullptr if the
// menu or caption is absent.
QAction* Predict(FrmSignify* w, const QString& caption) {
    auto* menu = w->findChild<QMenu*>("mnuPredict");
    for (QAction* a : menu ? menu->actions() : QList<QAction*>{})
        if (a->text() == caption) return a;
    return nullptr;
}

TEST(SignifyPredict, EachEventReplacesTheMarksOfTheLast) {
    AcceptedChart f("english");
    auto* w = f.Open<FrmSignify>(window::Signify);
    ASSERT_NE(w, nullptr);
    QStringList captions;
    for (QAction* a : w->findChild<QMenu*>("mnuPredict")->actions()) captions << a->text();
    // The captions are compared exactly, with their ampersands and the trailing space of the third
    // one.
    EXPECT_EQ(captions, (QStringList{"&Longivity", "&Marriage", "Child Birth ", "Business", "Promotion",
                                     "Transfer", "Finance", "Higher Education", "Education", "Service"}));

    QTableWidget* fgd2 = w->houseGrid();
    // A house counts as marked when column 0's background is kRed; marked rows must show
    // kLightOrange in every other column, and unmarked rows a fixed plain pair, checked while
    // collecting.
    auto marked = [fgd2] {
        std::vector<int> houses;
        for (int h = 1; h <= 12; ++h) {
            const bool house = CellBack(fgd2, h, 0) == VbColour(kRed);
            for (int col = 1; col < fgd2->columnCount(); ++col) {
                EXPECT_EQ(CellBack(fgd2, h, col), VbColour(house ? kLightOrange : 0x00FFFFC0u))
                    << h << "," << col;
            }
            if (house) {
                houses.push_back(h);
            } else {
                EXPECT_EQ(CellBack(fgd2, h, 0), VbColour(0x00FFC0C0u)) << h;
            }
        }
        return houses;
    };
    Predict(w, "&Marriage")->trigger();
    EXPECT_EQ(marked(), (std::vector<int>{2, 7, 11}));
    // Houses 2 and 7 lose their marks here, showing that an event replaces the last one's marks
    // rather than adding to them.
    Predict(w, "Education")->trigger();
    EXPECT_EQ(marked(), (std::vector<int>{4, 11}));
    Predict(w, "Business")->trigger();
    EXPECT_EQ(marked(), (std::vector<int>{2, 6, 7, 10}));
}

// The chart window hands over a planet and a cusp's sub lord: both rows are
// highlighted, the others keep their stripes, and a later opening without them
// highlights nothing.
TEST(SignifyHighlight, HandedOverPlanetsAreHighlightedOnce) {
    AcceptedChart f("english");
    const std::vector<HouseRow> houses = ReadHouseRows(*f.state.db);
    // houses[6] is the row of cusp 7, whose sub lord is handed over beside planetNames[5].
    const std::string subLord7 = houses[6].hsublord;
    const std::string jupiter = f.state.tables.planetNames[5];
    auto* w = f.Open<FrmSignify>(
        window::Signify, {{arg::Planet, StoredTextArg(jupiter)}, {arg::SubLord, StoredTextArg(subLord7)}});
    ASSERT_NE(w, nullptr);
    QTableWidget* fgd1 = w->planetGrid();
    int highlighted = 0;
    for (int r = 1; r <= 9; ++r) {
        const std::string name = CellText(fgd1, r, 0).toStdString();
        const bool picked = name == jupiter || name == subLord7;
        highlighted += picked;
        EXPECT_EQ(CellBack(fgd1, r, 0) == VbColour(kRed), picked) << name;
        for (int col = 1; col <= 8; ++col)
            EXPECT_EQ(CellBack(fgd1, r, col) == VbColour(kLightOrange), picked) << name << col;
    }
    // When the handed-over planet is also the sub lord, a single row is highlighted.
    EXPECT_EQ(highlighted, jupiter == subLord7 ? 1 : 2);

    // Opened again without a hand-off: nothing highlighted.
    w->close();
    // The window is destroyed before reopening, so the new one starts without the earlier
    // hand-over arguments.
    Flush();
    w = f.Open<FrmSignify>(window::Signify);
    for (int r = 1; r <= 9; ++r) EXPECT_NE(CellBack(w->planetGrid(), r, 0), VbColour(kRed));
}

// The whole path from the chart window: a double-click on house cusp 7 opens
// this window with the row of that cusp's sub lord highlighted.
TEST(SignifyHighlight, DoubleClickOnCuspSevenOfTheChartWindow) {
    AcceptedChart f("english");
    // The test is skipped when the session offers no chart window.
    if (!f.state.HasWindow(window::Chart)) GTEST_SKIP() << "no chart window";
    QWidget* chart = f.state.OpenWindow(window::Chart);
    QApplication::processEvents();
    auto* mh2 = chart->findChild<QTableWidget*>("MH2");
    ASSERT_NE(mh2, nullptr);
    // The grid's row order is not assumed: the row whose column 0 reads "7" is searched for.
    const std::string subLord7 = ReadHouseRows(*f.state.db)[6].hsublord;
    int house7 = -1;
    for (int r = 0; r < mh2->rowCount(); ++r)
        if (CellText(mh2, r, 0) == "7") house7 = r;
    ASSERT_GE(house7, 0);
    const QPoint at = mh2->visualItemRect(mh2->item(house7, 0)).center();
    QTest::mouseClick(mh2->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(mh2->viewport(), Qt::LeftButton, {}, at);
    // Flushing deferred deletions before the lookup leaves only windows still open.
    Flush();
    auto* w = qobject_cast<FrmSignify*>(f.state.OpenedWindow(window::Signify));
    ASSERT_NE(w, nullptr);
    int highlighted = 0;
    for (int r = 1; r <= 9; ++r) {
        const bool red = CellBack(w->planetGrid(), r, 0) == VbColour(kRed);
        highlighted += red;
        EXPECT_EQ(red, CellText(w->planetGrid(), r, 0).toStdString() == subLord7) << r;
    }
    EXPECT_EQ(highlighted, 1);
}

// Nine planets in house 1, all in the star of the Sun: house 1 has 9 names at
// level 1 and 9 at level 2 besides its owner, and the grid grows to hold them.
TEST(SignifyHouseGrid, GrowsPastFourteenNames) {
    AcceptedChart f("english");
    // Every planet moved into house 1 in the star of planetNames[1]; the name count is levels 1 to
    // 3 plus the one level-4 name, which exceeds 14.
    ASSERT_TRUE(f.Exec(QStringLiteral("update planet set phouse = 1, starlord = '%1'")
                           .arg(QString::fromStdString(f.state.tables.planetNames[1]))));
    const auto houses = HouseSignificatorLists(*f.state.db, f.state.tables);
    const std::size_t names = houses[0].level1.size() + houses[0].level2.size() + houses[0].level3.size() + 1;
    ASSERT_GT(names, 14u);
    auto* w = f.Open<FrmSignify>(window::Signify);
    QTableWidget* fgd2 = w->houseGrid();
    // One column per name plus the house-number column.
    EXPECT_EQ(fgd2->columnCount(), static_cast<int>(names) + 1);
    // Columns 1 to 9 hold the nine level-1 names in capitals, so column 10 is the first level-2
    // name in its own case.
    EXPECT_EQ(CellText(fgd2, 1, 1), "SUN");
    EXPECT_EQ(CellText(fgd2, 1, 9), "KETU");
    EXPECT_EQ(CellText(fgd2, 1, 10), "Sun");
    EXPECT_EQ(CellText(fgd2, 1, static_cast<int>(names)), QString::fromStdString(houses[0].level4).toLower());
    // The grid shows every column without scrolling.
    int width = 0;
    // The summed column widths must fit inside the grid's width.
    for (int col = 0; col < fgd2->columnCount(); ++col) width += fgd2->columnWidth(col);
    EXPECT_GE(fgd2->width(), width);
    // Predict marks the added columns too.
    w->Predict(0);
    EXPECT_EQ(CellBack(fgd2, 1, static_cast<int>(names)), VbColour(kLightOrange));
}

// Double-clicking a planet row opens the dasha window at that planet's dasha
// and closes the significators.
TEST(SignifyDoubleClick, OpensTheDashaOfThePlanet) {
    AcceptedChart f("hindi");
    auto* w = f.Open<FrmSignify>(window::Signify);
    ASSERT_NE(w, nullptr);
    QTableWidget* fgd1 = w->planetGrid();
    const int row = 5;  // Jupiter
    const std::string jupiter = f.state.tables.planetNames[5];
    // Row 5 must show planetNames[5]; the assertion guards the row index the click relies on.
    ASSERT_EQ(CellText(fgd1, row, 0), f.Shown(jupiter));
    // The click lands on column 3, not on the name, so any cell of the row opens the dasha.
    const QRect cell = fgd1->visualItemRect(fgd1->item(row, 3));
    // A double-click as the platform delivers it: a click, then the double-click.
    QTest::mouseClick(fgd1->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(fgd1->viewport(), Qt::LeftButton, {}, cell.center());
    Flush();
    EXPECT_EQ(f.state.OpenedWindow(window::Signify), nullptr);
    auto* dasha = qobject_cast<FrmDasha*>(f.state.OpenedWindow(window::Dasha));
    ASSERT_NE(dasha, nullptr);
    // The chosen line is at index 2 or later, and no line from index 2 up to it names this planet
    // first, so the first such line is selected.
    const int chosen = dasha->list1()->currentRow();
    ASSERT_GE(chosen, 2);
    EXPECT_EQ(DashaNamesOfLine(dasha->vidashaLines()[chosen]).first, jupiter);
    for (int i = 2; i < chosen; ++i) EXPECT_NE(DashaNamesOfLine(dasha->vidashaLines()[i]).first, jupiter);
    EXPECT_TRUE(dasha->list2()->isVisible());
    // The second list is shown and holds 11 entries.
    EXPECT_EQ(dasha->list2()->count(), 11);
}

TEST(SignifyMenus, PrintBackAndChart) {
    AcceptedChart f("english");
    QTemporaryDir dir;
    auto* w = f.Open<FrmSignify>(window::Signify);
    ASSERT_NE(w, nullptr);
    // The queued printer writes to a PDF file in a temporary directory; printing must leave a
    // non-empty file there.
    f.dialogs.QueuePrinter(dir.filePath("signify.pdf"));
    w->findChild<QAction*>("mnuPrint")->trigger();
    EXPECT_GT(QFileInfo(dir.filePath("signify.pdf")).size(), 0);

    // Back closes the window and shows the main window, raising the count to 1.
    w->findChild<QAction*>("mnuBack")->trigger();
    Flush();
    EXPECT_EQ(f.state.OpenedWindow(window::Signify), nullptr);
    EXPECT_EQ(f.mainWindowShown, 1);

    // "&Chart" closes this window and opens the chart window (or, while
    // there is none, returns to the main window).
    w = f.Open<FrmSignify>(window::Signify);
    w->findChild<QAction*>("mnuChart")->trigger();
    Flush();
    EXPECT_EQ(f.state.OpenedWindow(window::Signify), nullptr);
    // Which path runs depends on whether the session has a chart window; without one, the main
    // window is shown a second time.
    if (f.state.HasWindow(window::Chart)) {
        EXPECT_NE(f.state.OpenedWindow(window::Chart), nullptr);
    } else {
        EXPECT_EQ(f.mainWindowShown, 2);
    }
}

}  // namespace
}  // namespace orvik
