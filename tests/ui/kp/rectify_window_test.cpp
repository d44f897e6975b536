/*
 * Checks the rectify window in each language: on opening it scans a span of minutes on both sides
 * of the chart's given moment, at a judgement moment read from its own box, and its result must
 * equal a direct Rectify call. That call gets the ruling set that RulingSetOf builds from
 * JudgementFor's rows. ExpectScanOf re-derives that reference from whatever the window currently
 * shows, so it is only meaningful right after a scan. The take tests route the handed-over minute
 * through the fixture's acceptAt hook and tabulate FrmRectify::MinuteOf on spans given as second
 * offsets.
 */
#include "ui/kp/rectify_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <optional>

#include "session/judgement.h"
#include "session/prepare.h"
#include "ui/accepted_chart_fixture.h"
#include "ui/translation.h"

namespace orvik {
namespace {

using testing::AcceptedChart;
using testing::CellText;

// The scan the window shows is the computation's for the same moment.
void ExpectScanOf(AcceptedChart& f, const FrmRectify* w, int minutes) {
    // The reference moment is read back from the window's judgement box, so the check follows
    // whatever the window last scanned with; ClockReading keeps only whole minutes.
    const QDateTime shown = w->judgementBox()->dateTime();
    JudgementSettings settings;
    settings.moment = ClockReading{shown.date().year(), shown.date().month(), shown.date().day(),
                                   shown.time().hour(), shown.time().minute()};
    // The ruling rows of the judgement moment pass through RulingSetOf into Rectify, giving the
    // expected spans and candidates for the same window width.
    const Judgement j = JudgementFor(f.state.db.get(), f.state.tables, f.state.request, settings);
    ASSERT_TRUE(j.ok) << j.message;
    const RectifyResult r =
        Rectify(f.state.request, f.state.tables, RulingSetOf(f.state.tables, j.ruling.rows), minutes);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(w->result().spans.size(), r.spans.size());
    EXPECT_EQ(w->result().candidates, r.candidates);
    // Offsets are seconds from the given moment: a window of 30 minutes must start at -1800 and
    // end at 1800.
    EXPECT_EQ(w->result().spans.front().first, -minutes * 60);
    EXPECT_EQ(w->result().spans.back().last, minutes * 60);
}

// Parameterised by language name; the generator passed to INSTANTIATE_TEST_SUITE_P turns each name
// into the test's suffix.
class RectifyWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(RectifyWindow, ScansAtOpeningAndAgainWithTheSettings) {
    AcceptedChart f(GetParam());
    auto* w = f.Open<FrmRectify>(window::Rectify);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmRectify");
    EXPECT_EQ(w->windowTitle(), Tr(QStringLiteral("Rectify")));
    // An empty message list shows the opening scan raised no dialog.
    EXPECT_TRUE(f.dialogs.Messages().isEmpty()) << f.dialogs.Messages().join("|").toStdString();

    // The moment of judgement: now at the chart's place.
    const MomentAtPlace now = LocalMomentAt(f.state.db.get(), f.state.request, f.state.Now());
    // Seconds are dropped by rebuilding the time from hour and minute, matching the box's
    // whole-minute reading.
    EXPECT_EQ(w->judgementBox()->dateTime(),
              QDateTime(now.local.date(), QTime(now.local.time().hour(), now.local.time().minute())));
    EXPECT_EQ(w->windowBox()->value(), 30);
    ExpectScanOf(f, w, 30);
    EXPECT_FALSE(w->rulingLabel()->text().isEmpty());

    // The candidates, best first; each row's lords as the span has them.
    const QTableWidget* grid = w->grid();
    // By default only candidate spans get rows; rowSpans maps each grid row to an index into
    // result().spans.
    ASSERT_EQ(grid->rowCount(), static_cast<int>(w->result().candidates.size()));
    const auto name = [&f](int id) {
        return f.Shown(f.state.tables.planetNames[static_cast<std::size_t>(id)]);
    };
    for (int row = 0; row < grid->rowCount(); ++row) {
        const RectifySpan& s =
            w->result().spans[static_cast<std::size_t>(w->rowSpans()[static_cast<std::size_t>(row)])];
        EXPECT_TRUE(s.candidate);
        // Column 5 holds the name of ascendantLords[2] in bold, and column 10 holds the span's
        // score.
        EXPECT_EQ(CellText(grid, row, 5), name(s.ascendantLords[2]));
        EXPECT_TRUE(grid->item(row, 5)->font().bold()) << "the sub lord rules";
        EXPECT_EQ(CellText(grid, row, 10), QString::number(s.score));
    }

    // Every span, in time order.
    w->allSpansBox()->setChecked(true);
    // With every span shown, rowSpans is the identity, so rows follow the spans' own order.
    ASSERT_EQ(grid->rowCount(), static_cast<int>(w->result().spans.size()));
    for (int row = 0; row < grid->rowCount(); ++row)
        EXPECT_EQ(w->rowSpans()[static_cast<std::size_t>(row)], row);

    // Another window and another moment.
    w->windowBox()->setValue(7);
    // The new width and moment take effect through the cmdRectify click; the ends then become -420
    // and 420 seconds.
    w->judgementBox()->setDateTime(QDateTime(QDate(2025, 1, 2), QTime(6, 45)));
    w->findChild<QPushButton*>("cmdRectify")->click();
    ExpectScanOf(f, w, 7);
    // The all-spans box is still checked, so the row count follows the new span count.
    EXPECT_EQ(grid->rowCount(), static_cast<int>(w->result().spans.size()));

    // A place that is not in the place master is refused; the scan stays.
    const std::size_t spans = w->result().spans.size();
    // Scan() refuses a place name missing from the place master: it returns false, raises exactly
    // one message and leaves the previous result's span count unchanged.
    w->placeBox()->setText("Nowhere Town");
    EXPECT_FALSE(w->Scan());
    ASSERT_EQ(f.dialogs.Messages().size(), 1);
    EXPECT_EQ(f.dialogs.Messages().first(),
              Tr(QStringLiteral("No place \"%1\" in the place master.")).arg("Nowhere Town"));
    EXPECT_EQ(w->result().spans.size(), spans);
}

INSTANTIATE_TEST_SUITE_P(Languages, RectifyWindow, ::testing::Values("english", "hindi"),
                         [](const ::testing::TestParamInfo<const char*>& instance) {
                             return std::string(instance.param);
                         });

// A double-click hands the minute nearest the span's middle to the main
// window, and says so when the span is shorter than a minute.
TEST(RectifyWindowTake, TheMinuteNearestTheMiddleGoesToTheMainWindow) {
    AcceptedChart f("english");
    std::optional<QDateTime> taken;
    // The hook records the handed-over time and reports success, so the test can read what the
    // window sent.
    f.state.acceptAt = [&taken](const QDateTime& t) {
        taken = t;
        return true;
    };
    auto* w = f.Open<FrmRectify>(window::Rectify);
    ASSERT_NE(w, nullptr);
    w->allSpansBox()->setChecked(true);
    // The +1 counts first..last inclusively: -30..29 is 60 seconds and counts as long, -59..-1 is
    // 59 and counts as short.
    int longRow = -1, shortRow = -1;
    for (int row = 0; row < static_cast<int>(w->rowSpans().size()); ++row) {
        const RectifySpan& s =
            w->result().spans[static_cast<std::size_t>(w->rowSpans()[static_cast<std::size_t>(row)])];
        if (s.last - s.first + 1 >= 60 && longRow < 0) longRow = row;
        if (s.last - s.first + 1 < 60 && shortRow < 0) shortRow = row;
    }
    ASSERT_GE(longRow, 0);
    ASSERT_GE(shortRow, 0) << "a window of an hour has sub-sub spans shorter than a minute";

    // Scrolling first keeps the cell inside the viewport, so its rectangle's centre is a point the
    // mouse events can reach.
    w->grid()->scrollToItem(w->grid()->item(longRow, 0));
    // The rectangle's centre is where a single click and then the double-click are delivered on
    // the viewport, the order in which the platform delivers a double-click.
    const QRect cell = w->grid()->visualItemRect(w->grid()->item(longRow, 0));
    // A double-click as the platform delivers it: a click, then the double-click.
    QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(w->grid()->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(taken.has_value());
    const RectifySpan& s =
        w->result().spans[static_cast<std::size_t>(w->rowSpans()[static_cast<std::size_t>(longRow)])];
    // The expected minute comes from the same static MinuteOf and is compared as a QDateTime
    // without seconds.
    const RectifyClock m = FrmRectify::MinuteOf(w->result(), s);
    EXPECT_EQ(*taken, QDateTime(QDate(m.year, m.month, m.day), QTime(m.hour, m.minute)));
    EXPECT_TRUE(f.dialogs.Messages().isEmpty());

    taken.reset();
    // TakeSpan on the short row still hands over a minute, and also adds one message saying the
    // span is under a minute.
    EXPECT_TRUE(w->TakeSpan(shortRow));
    EXPECT_TRUE(taken.has_value());
    ASSERT_EQ(f.dialogs.Messages().size(), 1);
    EXPECT_TRUE(f.dialogs.Messages().first().contains("less than a minute"))
        << f.dialogs.Messages().first().toStdString();
}

TEST(RectifyWindowTake, MinuteOfASpan) {
    RectifyResult r;
    // The given moment ends at whole minute 10:30 with zero seconds; each case's first and last
    // are seconds from it.
    r.given = {1975, 8, 15, 10, 30, 0};
    // For -37890..-37830 the middle is -37860 s, 10 h 31 min before 10:30, which falls back across
    // midnight to 23:59 of the previous day.
    const struct {
        int first, last;
        RectifyClock minute;
    } cases[] = {
        {-100, 50, {1975, 8, 15, 10, 30, 0}},        // middle 10:29:35, the next minute is nearer
        {5, 40, {1975, 8, 15, 10, 30, 0}},           // no whole minute inside: the nearest
        {61, 119, {1975, 8, 15, 10, 31, 0}},         // none inside, equally near: the earlier
        {10, 69, {1975, 8, 15, 10, 31, 0}},          // the nearer is inside
        {-30, 29, {1975, 8, 15, 10, 30, 0}},         // the middle's own minute
        {-59, 0, {1975, 8, 15, 10, 30, 0}},          // 10:29:31 .. 10:30:00: the later is inside
        {-37890, -37830, {1975, 8, 14, 23, 59, 0}},  // the day before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        // Only first and last are set; MinuteOf needs nothing else of the span here, and
        // SCOPED_TRACE names the failing range.
        RectifySpan s;
        s.first = c.first;
        s.last = c.last;
        EXPECT_EQ(FrmRectify::MinuteOf(r, s), c.minute);
    }
}

}  // namespace
}  // namespace orvik
