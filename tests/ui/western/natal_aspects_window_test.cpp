/*
 * Checks the natal aspects window of an accepted chart, in English and in Hindi. The first test
 * checks the blue title and explanation labels and a 13-row by 14-column grid. Its header row and
 * name column hold Asc, Mc and the bodies, and the cells above the diagonal show each pair's
 * separation with its aspect label, boldness and colour. A three-part legend in a fixed-pitch font
 * follows. The expected cells are computed with aspectSeparation, classifyAspect and
 * AspectStyleOf, so the test checks placement and styling against those functions. The second test
 * prints once, cancels a second print, then leaves by Back and checks that the chart was only
 * read.
 */
#include "ui/western/natal_aspects_window.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ui/accepted_chart_fixture.h"

namespace orvik {
namespace {

using testing::AcceptedChart;
using testing::CellBack;
using testing::CellFore;
using testing::CellText;

class AspectsWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(AspectsWindow, NatalGridAboveTheDiagonalWithNamesColoursAndLegend) {
    AcceptedChart f(GetParam());
    auto* w = f.Open<FrmAspects>(window::Aspects);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmAspects");
    EXPECT_EQ(w->windowTitle(), "Original Chart - Aspects");
    EXPECT_EQ(w->titleLabel()->text(), "Western Aspects : Ravi's Chart");
    EXPECT_EQ(w->titleLabel()->palette().color(QPalette::WindowText), VbColour(0x00FF0000u));

    QTableWidget* grid = w->grid();
    // The grid accessor must return the very widget whose object name is "Fgrid", so lookups by
    // name elsewhere reach the same table.
    ASSERT_EQ(grid, w->findChild<QTableWidget*>("Fgrid"));
    ASSERT_EQ(grid->rowCount(), 13);
    ASSERT_EQ(grid->columnCount(), 14);
    EXPECT_TRUE(grid->wordWrap());

    // Header row and name column: Asc/Mc/MC as they are, the bodies by name
    // in the grid-cell font of the language.
    const NameTables& names = f.state.tables;
    // Header fonts are compared only by family list and point size, not by full QFont equality.
    const QFont languageFont = DisplayFont(FontTarget::GridCell, f.lang());
    EXPECT_EQ(CellText(grid, 0, 0), "");
    EXPECT_EQ(CellText(grid, 0, 1), "MC");
    EXPECT_EQ(CellText(grid, 1, 0), "Asc");
    EXPECT_EQ(CellText(grid, 2, 0), "Mc");
    // Maps a grid column to an index into planetNames: columns 2 to 8 show bodies 1 to 7, then 10,
    // 11 and 12, then 8 and 9. For example, column 9 shows planetNames[10]. Entries 0 and 1 are
    // never read here.
    const int columnPlanet[14] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 8, 9};  // by grid column
    for (int c = 2; c <= 13; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(CellText(grid, 0, c),
                  f.Shown(names.planetNames[static_cast<std::size_t>(columnPlanet[c])]));
        EXPECT_EQ(grid->item(0, c)->font().families(), languageFont.families());
        EXPECT_EQ(grid->item(0, c)->font().pointSize(), languageFont.pointSize());
    }
    for (int r = 3; r <= 12; ++r) {
        SCOPED_TRACE(r);
        // Row r is named like column r - 1, so row 3 repeats the header of column 2
        // (planetNames[1]) and row 12 that of column 11.
        EXPECT_EQ(CellText(grid, r, 0), CellText(grid, 0, r - 1));
        EXPECT_EQ(grid->item(r, 0)->font().families(), languageFont.families());
    }

    // Row i (point i) with column j - 1 (point j): the separation of the two
    // longitudes of the chart, filled only for j > i.
    const CurrentChart& chart = f.state.chart;
    // Indexed by point number: 1 is the ascendant cusp, 2 the tenth cusp, and k from 3 to 14
    // follows the body order of grid column k - 1. Entry 0 is unused.
    const double lon[15] = {0,
                            chart.cusp[1],
                            chart.cusp[10],
                            chart.lon[1],
                            chart.lon[2],
                            chart.lon[3],
                            chart.lon[4],
                            chart.lon[5],
                            chart.lon[6],
                            chart.lon[7],
                            chart.lon[10],
                            chart.lon[11],
                            chart.lon[12],
                            chart.lon[8],
                            chart.lon[9]};
    int filled = 0;
    for (int i = 1; i <= 12; ++i) {
        for (int col = 1; col <= 13; ++col) {
            SCOPED_TRACE(::testing::Message() << "row " << i << " col " << col);
            // Column col holds point col + 1. Row 1 column 1 pairs Asc with Mc and is filled,
            // while row 2 column 1 has j = 2 = i and must stay blank.
            const int j = col + 1;
            if (j <= i) {
                EXPECT_EQ(CellText(grid, i, col), "");
                continue;
            }
            ++filled;
            const int s = aspectSeparation(lon[i], lon[j]);
            const AspectStyle& style = AspectStyleOf(classifyAspect(s));
            EXPECT_EQ(CellText(grid, i, col), QString::number(s) + "\n" + style.label);
            EXPECT_EQ(grid->item(i, col)->font().bold(), style.bold);
            // An aspect style without a colour leaves the cell in the grid palette's Text colour.
            EXPECT_EQ(CellFore(grid, i, col),
                      style.colour ? VbColour(*style.colour) : grid->palette().color(QPalette::Text));
        }
    }
    // Row i fills 14 - i cells: 13 for Asc down to 2 for row 12, 90 in all.
    EXPECT_EQ(filled, 13 + 12 + 11 + 10 + 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2);

    // Rows striped: odd rows light yellow, even rows light pink.
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(CellBack(grid, r, 5), VbColour(r % 2 ? QString("&H00C0FFFF") : QString("&H00C8D2FF"))) << r;

    EXPECT_EQ(w->explanationLabel()->text(),
              "The Aspects are based on the Western method of Predictions. The longitude difference between "
              "the two planets is measured with a orb.");
    EXPECT_EQ(w->explanationLabel()->palette().color(QPalette::WindowText), VbColour(0x00FF0000u));
    EXPECT_EQ(w->majorMinorLabel()->text(),
              "The Major aspects are Conjunction, Opposition, Trine, Sextile , Square and Semi Square. The "
              "minor aspects are Qunicunx and Sesquiquadrate");
    // The legend texts pad their names with spaces so the "=" signs line up, which only holds in a
    // fixed-pitch font, as the loop below checks.
    const struct {
        const char* text;
        quint32 colour;
    } legend[3] = {{"Trine  = Very Good  \nSextil = Good \nS-Sext = Fair", 0x00FF0000},
                   {"Conjun = Mixed\nOpp    = Very Bad\nSqaure = Bad", 0x000000C0},
                   {"S-Squr = Little Bad\nQuincx = Little Bad\nSesQud = Little Bad", 0x00008000}};
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(w->legendLabel(b)->text(), legend[b].text);
        EXPECT_EQ(w->legendLabel(b)->palette().color(QPalette::WindowText), VbColour(legend[b].colour));
        EXPECT_TRUE(QFontInfo(w->legendLabel(b)->font()).fixedPitch()) << b;
    }
}

// Each instance is named after its language, so the tests end in /english and /hindi.
INSTANTIATE_TEST_SUITE_P(Languages, AspectsWindow, ::testing::Values("english", "hindi"),
                         [](const auto& language) { return std::string(language.param); });

TEST(AspectsWindowCommands, PrintAsksForAPrinterBackShowsTheMainWindow) {
    AcceptedChart f("english");
    // A copy taken before the window opens, compared with the chart after Back.
    const CurrentChart before = f.state.chart;
    auto* w = f.Open<FrmAspects>(window::Aspects);
    ASSERT_NE(w, nullptr);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("aspects.pdf");
    // The queued answer sends the next printer dialog's output to this PDF file; a non-empty file
    // shows the print was written.
    f.dialogs.QueuePrinter(pdf);
    QTest::mouseClick(w->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // The second print is cancelled. Two printer calls and no messages mean that cancelling
    // neither fails nor reports anything.
    f.dialogs.QueuePrinterCancel();
    QTest::mouseClick(w->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
    EXPECT_EQ(f.dialogs.CallsOf(DialogCall::Kind::Printer).size(), 2u);
    EXPECT_TRUE(f.dialogs.Messages().isEmpty());

    QTest::mouseClick(w->findChild<QPushButton*>("cmdBack"), Qt::LeftButton);
    // Deferred deletions are delivered here so a window deleted later by Back is gone before
    // OpenedWindow is asked for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.state.OpenedWindow(window::Aspects), nullptr);
    // Back shows the main window exactly once.
    EXPECT_EQ(f.mainWindowShown, 1);
    // The natal aspects only read the chart.
    EXPECT_EQ(f.state.chart.lon, before.lon);
    EXPECT_EQ(f.state.chart.cusp, before.cusp);
    EXPECT_FALSE(f.state.chartStale);
}

}  // namespace
}  // namespace orvik
