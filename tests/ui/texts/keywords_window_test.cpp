// The knowhow window Keywords: the topic grid and the topic boxes.
#include "ui/texts/keywords_window.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "texts/knowhow.h"
#include "ui/accepted_chart_fixture.h"
#include "ui/translation.h"

// Readable failure messages for QString values.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace orvik {
namespace {

using testing::AcceptedChart;
using testing::CellBack;
using testing::CellText;

// Clicks the centre of the cell's rectangle on the grid's viewport, where Qt item views take their
// mouse input, so the window reacts through its own click handling, as it would for a user.
void Click(QTableWidget* grid, int row, int column) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, column)).center());
}

class KnowhowWindow : public ::testing::TestWithParam<const char*> {};

// Runs once per language: opening the window must raise no dialog, and every cell's text, colour
// and size is checked against the fixed 12 by 4 layout.
TEST_P(KnowhowWindow, TopicGridWithoutHeaderStripedBelowTheFirstRow) {
    AcceptedChart f(GetParam());
    auto* w = f.Open<FrmKeywords>(window::Knowhow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "Keywords");
    EXPECT_EQ(w->windowTitle(), Tr(QStringLiteral("Orvik-Knowhow")));
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w->findChild<QLabel*>("lblColumns")->text(),
              Tr(QStringLiteral("    Planet          Sign             House         Quality")));
    EXPECT_EQ(w->findChild<QLabel*>("lblNote")->text(),
              Tr(QStringLiteral("NOTE: Click on a topic for information")));

    QTableWidget* grid = w->findChild<QTableWidget*>("grdOutput");
    ASSERT_EQ(grid, w->grid());
    // Asserted rather than expected, because the loops below index rows 0 to 11 and columns 0 to 3
    // and would otherwise read missing items.
    ASSERT_EQ(grid->rowCount(), 12);
    ASSERT_EQ(grid->columnCount(), 4);
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
    // Rows after the first alternate: an odd row such as 1 or 11 takes `odd`, and an even row such
    // as 2 or 10 takes `even`.
    const QColor odd = VbColour(0x00B6F5BCu), even = VbColour(0x00C0FFFFu);
    for (int r = 0; r < 12; ++r) {
        if (r > 0) {
            // Integer division makes 250 / 15 equal to 16 pixels; the height of row 0 is not
            // checked.
            EXPECT_EQ(grid->rowHeight(r), 250 / 15) << r;
        }
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(CellText(grid, r, c).toStdString(), KnowhowCell(r, c)) << r << "," << c;
            if (r == 0) {  // the top row keeps the grid's own background
                EXPECT_EQ(grid->item(r, c)->background().style(), Qt::NoBrush) << c;
            } else {
                EXPECT_EQ(CellBack(grid, r, c), r % 2 ? odd : even) << r << "," << c;
            }
        }
    }
    // Each of the four columns is 1200 / 15, which is 80 pixels wide.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(grid->columnWidth(c), 1200 / 15);
    // Checks on two opposite corners show that the grid is not transposed.
    EXPECT_EQ(CellText(grid, 0, 0), "Sun");
    EXPECT_EQ(CellText(grid, 11, 3), "General 3");
    // The whole grid shows: no cell is scrolled away or clipped by the frame.
    EXPECT_GE(grid->viewport()->height(), grid->rowViewportPosition(11) + grid->rowHeight(11));
    EXPECT_GE(grid->viewport()->width(), grid->columnViewportPosition(3) + grid->columnWidth(3));
    // Opening the window alone must not pop up any box; boxes come only from clicks.
    EXPECT_TRUE(f.dialogs.Calls().empty());
}

// The parameter string becomes the test name suffix, so a failure reads as .../english or
// .../hindi.
INSTANTIATE_TEST_SUITE_P(Languages, KnowhowWindow, ::testing::Values("english", "hindi"),
                         [](const auto& param) { return std::string(param.param); });

TEST(KnowhowWindowClicks, TopicOpensItsTextEmptyCellNothing) {
    AcceptedChart f("english");
    auto* w = f.Open<FrmKeywords>(window::Knowhow);
    ASSERT_NE(w, nullptr);
    const struct {
        int row, column;
        const char* title;  // nullptr: no box
        const char* start;
    } cases[] = {
        {0, 0, "Sun", "The Sun is "},  // the top row is a topic, not a header
        {9, 1, "Capricorn", "In the house where Capricorn rules the cusp is where:"},
        {0, 2, "1st house", "Self-awareness, physical body, personality"},
        {10, 0, "Aspects", "Conjunction    =  Prominence      Semi-sextile =  Growth\nSextile"},
        {11, 3, "General 3", ""},
        {4, 3, nullptr, ""},  // the two empty cells
        {8, 3, nullptr, ""},
    };
    for (const auto& c : cases) {
        // Cleared before each click, so the count below covers that click only.
        f.dialogs.ClearCalls();
        Click(w->grid(), c.row, c.column);
        // A cell with no topic must produce no box at all.
        if (!c.title) {
            EXPECT_TRUE(f.dialogs.Calls().empty()) << c.row << "," << c.column;
            continue;
        }
        // Asserted, since the element at index 0 is read next.
        ASSERT_EQ(f.dialogs.Calls().size(), 1u) << c.title;
        const DialogCall& box = f.dialogs.Calls()[0];
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.icon, MessageIcon::Information);
        // The prefix check gives a short, readable failure; an empty `start`, as for General 3,
        // always passes and leaves the full check to the next line.
        EXPECT_TRUE(box.text.startsWith(c.start)) << box.text.toStdString();
        // The box text must equal the topic's text read as Latin-1, with each CRLF pair turned
        // into a single newline.
        EXPECT_EQ(box.text, QString::fromLatin1(*KnowhowText(c.title)).replace("\r\n", "\n"));
    }
    // The Sun's box ends with its quality lines.
    f.dialogs.ClearCalls();
    // A fresh click on the first cell, after clearing, so the end of the Sun text can be checked
    // on its own.
    Click(w->grid(), 0, 0);
    ASSERT_EQ(f.dialogs.Calls().size(), 1u);
    EXPECT_TRUE(f.dialogs.Calls()[0].text.endsWith(
        "\n\nBest quality: Rulership\nWorst quality: Dictativeness\nThought series: Power"));
}

}  // namespace
}  // namespace orvik
