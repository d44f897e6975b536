/*
 * Tests the ephemeris window in English and Hindi, checking that it opens on a January range, that
 * its grid matches FillEphemeris, and that a cell shows its detail. It also checks range limits
 * from the two date pickers, Western mode, printing and closing. Each test builds an AcceptedChart
 * fixture, opens the window through it, and compares the widgets with rows computed separately by
 * the fill functions. Messages go through the fixture's dialog recorder, so the tests read its
 * call list instead of real boxes.
 */
#include "ui/chart/ephemeris_window.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ui/accepted_chart_fixture.h"
#include "ui/display_window.h"

namespace orvik {
namespace {

using testing::AcceptedChart;
using testing::CellBack;
using testing::CellFore;
using testing::CellText;

// A birth request with KP off and Western on, so the window's method label and rows follow the
// tropical path.
ChartRequest WesternRequest() {
    ChartRequest r = testing::BirthRequest("Ravi", 15, 8, 1975);
    r.optKP = false;
    r.optWestern = true;
    return r;
}

// Every row of a table as text, to tell whether anything was written.
QStringList TableRows(AcceptedChart& f, const QString& table) {
    // Each row becomes its fields joined by '|', so a whole table can be compared as a string list
    // before and after the window runs.
    QStringList rows;
    QSqlQuery q(f.state.db->connection());
    EXPECT_TRUE(q.exec("select * from " + table));
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < q.record().count(); ++i) fields << q.value(i).toString();
        rows << fields.join('|');
    }
    return rows;
}

// The parameter is the language name handed to AcceptedChart, and the suite is instantiated below
// once for each language.
class EphemerisWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(EphemerisWindow, OpensOnJanuary2003WithColouredRowsAndShowsACellsDetail) {
    AcceptedChart f(GetParam());
    auto* w = f.Open<FrmEphimeris>(window::Ephemeris);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmEphimeris");
    EXPECT_EQ(w->windowTitle(), "Ephimeris");
    EXPECT_EQ(w->methodLabel()->text(), "Nirayana");
    EXPECT_EQ(w->startPicker(), w->findChild<QDateEdit*>("DTPicker1"));
    EXPECT_EQ(w->endPicker(), w->findChild<QDateEdit*>("DTPicker2"));
    EXPECT_EQ(w->startPicker()->text(), "01-Jan-2003");
    EXPECT_EQ(w->endPicker()->text(), "31-Jan-2003");
    EXPECT_TRUE(f.dialogs.Calls().empty());

    QTableWidget* grid = w->grid();
    ASSERT_EQ(grid, w->findChild<QTableWidget*>("fgd1"));
    // Thirteen columns are the date plus twelve planets; thirty-two rows are the header plus the
    // 31 days of January.
    ASSERT_EQ(grid->columnCount(), 13);
    ASSERT_EQ(grid->rowCount(), 32);

    // Header: "Date" and the twelve names, blue, not bold, in the font of
    // the language.
    const QFont languageFont = DisplayFont(FontTarget::GridCell, f.lang());
    EXPECT_EQ(CellText(grid, 0, 0), "Date");
    for (int c = 0; c < 13; ++c) {
        SCOPED_TRACE(c);
        if (c > 0) {
            // planetNames is indexed by the column number, so its entry 0 is never read here.
            EXPECT_EQ(CellText(grid, 0, c), f.Shown(f.state.tables.planetNames[static_cast<std::size_t>(c)]));
        }
        EXPECT_EQ(CellFore(grid, 0, c), VbColour(0x00FF0000u));
        EXPECT_FALSE(grid->item(0, c)->font().bold());
        EXPECT_EQ(grid->item(0, c)->font().families(), languageFont.families());
    }

    // The rows of the chart's planet state with the main window's method.
    const EphemerisFill fill = FillEphemeris(f.state.chart, Method::KP, {2003, 1, 1}, {2003, 1, 31});
    ASSERT_TRUE(fill.ok);
    ASSERT_EQ(w->rows().size(), 31u);
    for (int r = 1; r <= 31; ++r) {
        SCOPED_TRACE(r);
        const EphemerisRow& row = fill.rows[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(CellText(grid, r, 0), QString::fromStdString(EphemerisDateText(row.date)));
        for (int c = 1; c <= 12; ++c) {
            EXPECT_EQ(CellText(grid, r, c), QString::fromLatin1(row.cell[static_cast<std::size_t>(c)]));
            // Planet columns alternate colours: odd columns such as 1 (the Sun) take 0x00FF00FF,
            // and even columns such as 2 take 0x00FF0000.
            EXPECT_EQ(CellFore(grid, r, c), VbColour(c % 2 ? 0x00FF00FFu : 0x00FF0000u));
        }
        // Only column 7's background is checked, and it alternates by row parity, so row 1 takes
        // the first value and row 2 the second.
        EXPECT_EQ(CellBack(grid, r, 7), VbColour(r % 2 ? QString("&H00B6F5BC") : QString("&H00C0FFFF")));
    }
    EXPECT_EQ(CellText(grid, 1, 0), "01-Jan-2003");
    EXPECT_EQ(CellText(grid, 31, 0), "31-Jan-2003");
    // The sidereal Sun stands near 256 degrees on this date, against about 280 in the Western
    // test, a gap of about 24 degrees.
    EXPECT_TRUE(CellText(grid, 1, 1).startsWith(QString::fromUtf8("256\u00b0")))
        << CellText(grid, 1, 1).toStdString();

    // A click on the Sun of the first row: the tithi of the row, the Sun's
    // sign and lords, under the row's date.
    FrmDisplay* detail = w->ShowDetail(1, 1);
    // ShowDetail(row, column) returns the detail window, or nullptr for the header row and the
    // date column, as the checks at the end show.
    ASSERT_NE(detail, nullptr);
    const std::optional<EphemerisDetail> expected = EphemerisCellDetail(f.state.tables, fill.rows[0], 1);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(detail->objectName(), "frmDisplay");
    // The title is the weekday, a comma, then the row's date text.
    EXPECT_EQ(detail->windowTitle(), "Wednesday,01-Jan-2003");
    EXPECT_TRUE(detail->isModal());
    const QString label = detail->label()->text();
    // The expected label comes with CRLF breaks, and the shown label must hold LF only.
    EXPECT_EQ(label, f.Shown(expected->label).replace("\r\n", "\n"));
    EXPECT_FALSE(label.contains('\r'));
    const QStringList lines = label.split('\n');
    // Seven lines: the planet name, a blank line, then tithi and rasi, with the sub sub lord last.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[1], "");
    if (f.state.IsHindi()) {
        // Hindi puts two spaces before the planet name, where English puts one.
        EXPECT_EQ(lines[0], "  " + f.Shown(f.state.tables.planetNames[1]));
    } else {
        EXPECT_EQ(lines[0], " Sun");
        EXPECT_TRUE(lines[2].startsWith("Tithi : "));
        EXPECT_EQ(lines[3], "Rasi : Sagittarius");
        EXPECT_TRUE(lines[6].startsWith("Sub Sub Lord : "));
    }
    EXPECT_TRUE(detail->label()->font().bold());
    EXPECT_EQ(detail->label()->font().families(), DisplayFont(FontTarget::Label, f.lang()).families());
    detail->close();

    // The header and the date column have no detail.
    EXPECT_EQ(w->ShowDetail(0, 3), nullptr);
    EXPECT_EQ(w->ShowDetail(5, 0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, EphemerisWindow, ::testing::Values("english", "hindi"),
                         [](const auto& language) { return std::string(language.param); });

// A date typed into a picker and finished with Enter.
void TypeDate(QDateEdit* picker, const QDate& date) {
    // setDate alone only changes the value; the Enter key finishes the edit, and that is what
    // makes the window check the range.
    picker->setDate(date);
    QTest::keyClick(picker, Qt::Key_Return);
}

TEST(EphemerisWindowRange, StartMovesTheEndOneMonthAtMostEndNotBeforeStart) {
    AcceptedChart f("english");
    auto* w = f.Open<FrmEphimeris>(window::Ephemeris);
    ASSERT_NE(w, nullptr);
    QTableWidget* grid = w->grid();

    // The cases run in order and each one starts from the picker dates that the previous case
    // left.
    const struct {
        const char* what;
        QDate start;  // null: the start stays
        QDate end;    // null: the end as the start change set it
        QDate shownEnd;
        int gridRows;  // with the header
        const char* message;
    } cases[] = {
        {"a new start moves the end 5 days on", {2003, 3, 1}, {}, {2003, 3, 6}, 7, nullptr},
        {"31 days", {}, {2003, 4, 1}, {2003, 4, 1}, 33, nullptr},
        {"32 days", {}, {2003, 4, 2}, {2003, 4, 2}, 1, "Only One Month at a time"},
        {"start equal to end", {}, {2003, 3, 1}, {2003, 3, 1}, 2, nullptr},
        {"end before start", {}, {2003, 2, 28}, {2003, 2, 28}, 1, "End date can't precede Start date"},
        {"a start change mends a bad range", {2004, 2, 27}, {}, {2004, 3, 3}, 7, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f.dialogs.ClearCalls();
        if (c.start.isValid()) TypeDate(w->startPicker(), c.start);
        if (c.end.isValid()) TypeDate(w->endPicker(), c.end);
        EXPECT_EQ(w->endPicker()->date(), c.shownEnd);
        EXPECT_EQ(grid->rowCount(), c.gridRows);
        EXPECT_EQ(static_cast<int>(w->rows().size()), c.gridRows - 1);
        // The header row stays even when every day row has been cleared.
        EXPECT_EQ(CellText(grid, 0, 1), "Sun");
        if (c.message) {
            ASSERT_EQ(f.dialogs.Calls().size(), 1u);
            EXPECT_EQ(f.dialogs.Calls()[0].text, c.message);
            // Each message is raised with an empty title.
            EXPECT_EQ(f.dialogs.Calls()[0].title, "");
        } else {
            EXPECT_TRUE(f.dialogs.Calls().empty());
            EXPECT_EQ(CellText(grid, 1, 0), w->startPicker()->text());
            EXPECT_EQ(CellText(grid, c.gridRows - 1, 0), w->endPicker()->text());
        }
        EXPECT_TRUE(grid->selectedItems().isEmpty()) << "no cell stays highlighted";
    }

    // Keys that step a date change nothing until the date is finished: the
    // grid stays, no message interrupts, and Enter checks the range once.
    TypeDate(w->startPicker(), {2003, 3, 1});
    f.dialogs.ClearCalls();
    QDateEdit* end = w->endPicker();
    end->setFocus();
    end->setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(end, Qt::Key_Up);
    QTest::keyClick(end, Qt::Key_Up);
    EXPECT_EQ(end->date(), QDate(2003, 5, 6));
    EXPECT_TRUE(f.dialogs.Calls().empty());
    EXPECT_EQ(grid->rowCount(), 7);
    QTest::keyClick(end, Qt::Key_Down);
    QTest::keyClick(end, Qt::Key_Return);
    ASSERT_EQ(f.dialogs.Calls().size(), 1u);
    EXPECT_EQ(f.dialogs.Calls()[0].text, "Only One Month at a time");
    // A second Enter with an unchanged date raises no second message.
    QTest::keyClick(end, Qt::Key_Return);  // nothing new to check
    EXPECT_EQ(f.dialogs.Calls().size(), 1u);

    // Today: the start is today, the end five days on.
    f.dialogs.ClearCalls();
    // Today moves the start and sets the end five days on, as any start change does; the expected
    // dates match the day the fixture reports as today.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdToday"), Qt::LeftButton);
    EXPECT_EQ(w->startPicker()->date(), QDate(2024, 6, 1));
    EXPECT_EQ(end->date(), QDate(2024, 6, 6));
    EXPECT_EQ(grid->rowCount(), 7);
    EXPECT_TRUE(f.dialogs.Calls().empty());
}

TEST(EphemerisWindowChart, WesternIsTropicalAndTheMainChartStaysAsItWas) {
    AcceptedChart f("english", WesternRequest());
    // The chart and three tables are copied before the window opens, to show that the window and
    // its print and close steps leave them unchanged.
    const CurrentChart before = f.state.chart;
    const QStringList tables[3] = {TableRows(f, "house"), TableRows(f, "planet"), TableRows(f, "psignify")};

    auto* w = f.Open<FrmEphimeris>(window::Ephemeris);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->methodLabel()->text(), "Western");
    // The Sun on 1 January at 0h UT stands at 280 degrees in the tropical
    // zodiac (Capricorn 10).
    ASSERT_FALSE(w->rows().empty());
    // The tropical Sun, against the sidereal value near 256 checked elsewhere.
    EXPECT_NEAR(w->rows()[0].lon[1], 280.0, 0.5);
    const EphemerisFill western = FillEphemeris(before, Method::Western, {2003, 1, 1}, {2003, 1, 31});
    for (int c = 1; c <= 12; ++c)
        EXPECT_EQ(CellText(w->grid(), 1, c),
                  QString::fromLatin1(western.rows[0].cell[static_cast<std::size_t>(c)]));

    TypeDate(w->endPicker(), {2003, 1, 3});
    TypeDate(w->startPicker(), {2003, 2, 1});
    // A detail is opened and deleted at once, to run the detail path in Western mode.
    delete w->ShowDetail(1, 2);
    QTemporaryDir dir;
    // The queued printer path makes Print write a PDF into the temporary directory, whose size
    // proves that something was written.
    f.dialogs.QueuePrinter(dir.filePath("ephemeris.pdf"));
    QTest::mouseClick(w->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
    EXPECT_GT(QFileInfo(dir.filePath("ephemeris.pdf")).size(), 0);
    QTest::mouseClick(w->findChild<QPushButton*>("cmdBack"), Qt::LeftButton);
    // Processing deferred deletions lets the closed window actually be destroyed before the
    // fixture is asked whether it is still open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.state.OpenedWindow(window::Ephemeris), nullptr);
    // Back shows the main window exactly once.
    EXPECT_EQ(f.mainWindowShown, 1);

    const CurrentChart& after = f.state.chart;
    EXPECT_EQ(after.lon, before.lon);
    EXPECT_EQ(after.retro, before.retro);
    EXPECT_EQ(after.cusp, before.cusp);
    EXPECT_EQ(after.ayanamsa, before.ayanamsa);
    EXPECT_EQ(after.centuries, before.centuries);
    EXPECT_EQ(after.sunX, before.sunX);
    EXPECT_EQ(after.sunY, before.sunY);
    EXPECT_EQ(after.jupiterPert, before.jupiterPert);
    EXPECT_EQ(after.saturnPert, before.saturnPert);
    EXPECT_EQ(after.method, before.method);
    EXPECT_EQ(after.tithiName, before.tithiName);
    EXPECT_EQ(TableRows(f, "house"), tables[0]);
    EXPECT_EQ(TableRows(f, "planet"), tables[1]);
    EXPECT_EQ(TableRows(f, "psignify"), tables[2]);
    // The window must not mark the main chart as stale.
    EXPECT_FALSE(f.state.chartStale);
}

// Before the first Accept there is no chart to copy: the rows are those of a
// chart of the start date, so a Nirayana table is sidereal from the start.
TEST(EphemerisWindowChart, WithoutAChartTheStartDateStandsInForIt) {
    AcceptedChart f("english");
    // A default-constructed chart stands for the state before any Accept.
    f.state.chart = CurrentChart{};
    auto* w = f.Open<FrmEphimeris>(window::Ephemeris);
    ASSERT_NE(w, nullptr);
    // EphemerisSeed builds a KP chart for the start date, which the window is expected to use as
    // its seed.
    const EphemerisFill fill =
        FillEphemeris(EphemerisSeed(Method::KP, {2003, 1, 1}), Method::KP, {2003, 1, 1}, {2003, 1, 31});
    ASSERT_EQ(w->rows().size(), fill.rows.size());
    for (std::size_t r = 0; r < fill.rows.size(); ++r) EXPECT_EQ(w->rows()[r].cell, fill.rows[r].cell) << r;
    // About 256 degrees sidereal, not the tropical 280, shows that the seed used the sidereal
    // method.
    EXPECT_NEAR(w->rows()[0].lon[1], 256.3, 0.5);  // the Sun, sidereal
}

}  // namespace
}  // namespace orvik
