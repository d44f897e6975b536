// The "Now" command of the ruling planets window: the ruling planets of the
// session clock's moment at the chart's place, beside the chart's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

#include "chart/chart_tables.h"
#include "kp/ruling_now.h"
#include "ui/accepted_chart_fixture.h"
#include "ui/kp/ruling_window.h"
#include "ui/translation.h"

namespace orvik {
namespace {

using testing::AcceptedChart;

// Maps a RulingColour to the expected text colour: the Red and Violet cases give VbColour of fixed
// constants, and any other value keeps the plain colour passed in.
QColor Expected(RulingColour c, const QColor& plain) {
    if (c == RulingColour::Red) return VbColour(0x000000FFu);
    if (c == RulingColour::Violet) return VbColour(0x00FF00FFu);
    return plain;
}

// Every box of the moment shows the row of RulingPlanetsAt for that moment.
void ExpectMoment(AcceptedChart& f, FrmRP* w, const ClockReading& moment) {
    // The reference row comes straight from RulingPlanetsAt for the same moment; each of the five
    // now-boxes must match its texts and colours.
    const RulingPlanetsOfMoment now = RulingPlanetsAt(f.state.tables, f.state.request, moment);
    ASSERT_TRUE(now.ok) << now.message;
    // A fresh QLineEdit's Text colour is the default an unmarked box keeps.
    const QColor plain = QLineEdit().palette().color(QPalette::Text);
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(w->nowBox(r)->isVisible());
        EXPECT_EQ(w->nowBox(r)->text(), f.Shown(now.rows[r].mainText));
        EXPECT_EQ(w->nowNodeBox(r)->text(), f.Shown(now.rows[r].nodeText));
        EXPECT_EQ(w->nowBox(r)->palette().color(QPalette::Text), Expected(now.rows[r].mainColour, plain));
        EXPECT_EQ(w->nowNodeBox(r)->palette().color(QPalette::Text), Expected(now.rows[r].nodeColour, plain));
        EXPECT_TRUE(w->nowBox(r)->isReadOnly());
        EXPECT_TRUE(w->nowBox(r)->font().bold());
        // Only the font families are compared with the language's text-box font; the bold check is
        // separate.
        EXPECT_EQ(w->nowBox(r)->font().families(), DisplayFont(FontTarget::TextBox, f.lang()).families());
    }
    // Of the window's stored moment only the hour and the day are checked here.
    EXPECT_EQ(w->nowMoment().hour, moment.hour);
    EXPECT_EQ(w->nowMoment().day, moment.day);
}

class RulingNowWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(RulingNowWindow, NowShowsTheMomentBesideTheChartAndRefreshReadsTheClockAgain) {
    AcceptedChart f(GetParam());
    // Instants as Hyderabad's clocks show them, whatever this computer's zone.
    const QTimeZone india(5 * 3600 + 1800);
    QDateTime clock(QDate(2024, 3, 7), QTime(21, 5), india);
    // The lambda captures clock by reference, so assigning clock later changes what the next
    // reading returns.
    f.state.clock.Set([&clock] { return clock; });
    auto* w = f.Open<FrmRP>(window::Ruling);
    ASSERT_NE(w, nullptr);
    w->show();
    // Snapshots of the planet table and the current chart, to show that Now leaves both untouched.
    const std::vector<PlanetRow> tablesBefore = ReadPlanetRows(*f.state.db);
    const CurrentChart chartBefore = f.state.chart;
    std::array<QString, 5> chartTexts;
    for (int r = 0; r < 5; ++r) chartTexts[r] = w->mainBox(r)->text();

    // The visibility checks need the earlier show(); until Now is used, the now-boxes and their
    // label stay hidden.
    EXPECT_FALSE(w->nowBox(0)->isVisible());
    EXPECT_FALSE(w->nowLabel()->isVisible());
    auto* now = w->findChild<QAction*>("mnuNow");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->text(), Tr(QStringLiteral("Now")));
    EXPECT_TRUE(now->isEnabled());
    now->trigger();
    ExpectMoment(f, w, {2024, 3, 7, 21, 5});
    EXPECT_TRUE(w->nowLabel()->isVisible());
    // The label gives the date as day/month/year and the time as hour:minute, separated by two
    // spaces.
    EXPECT_EQ(w->nowLabel()->text(), Tr(QStringLiteral("Now : 07/03/2024  21:05  at Hyderabad")));
    // A Thursday evening: Jupiter rules the day.
    EXPECT_TRUE(w->nowBox(4)->text().startsWith(f.Shown(f.state.tables.planetNames[5])));

    // The chart's own rows, the current chart and its tables stay as they were.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(w->mainBox(r)->text(), chartTexts[r]);
    // Only longitudes and cusps of the chart and each planet row's pname and pmin are compared.
    EXPECT_EQ(f.state.chart.lon, chartBefore.lon);
    EXPECT_EQ(f.state.chart.cusp, chartBefore.cusp);
    const std::vector<PlanetRow> tablesAfter = ReadPlanetRows(*f.state.db);
    ASSERT_EQ(tablesAfter.size(), tablesBefore.size());
    for (std::size_t i = 0; i < tablesAfter.size(); ++i) {
        EXPECT_EQ(tablesAfter[i].pname, tablesBefore[i].pname);
        EXPECT_EQ(tablesAfter[i].pmin, tablesBefore[i].pmin);
    }

    // The clock moves forward; clicking cmdRefresh must read it again and redraw all five rows for
    // 03:45.
    clock = QDateTime(QDate(2024, 3, 8), QTime(3, 45), india);
    auto* refresh = w->findChild<QPushButton*>("cmdRefresh");
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->isVisible());
    QTest::mouseClick(refresh, Qt::LeftButton);
    ExpectMoment(f, w, {2024, 3, 8, 3, 45});
    EXPECT_EQ(w->nowLabel()->text(), "Now : 08/03/2024  03:45  at Hyderabad");
    EXPECT_TRUE(w->nowBox(4)->text().startsWith(f.Shown(f.state.tables.planetNames[6])));  // Friday
}

// A computer that keeps UTC: Now is the present instant at Hyderabad, five
// and a half hours ahead, not the computer's clock reading.
TEST(RulingNowWindowClock, NowIsThePresentInstantAtTheChartsPlace) {
    AcceptedChart f("english");
    // The clock keeps UTC: 18:09 plus 5 h 30 min is 23:39 on the same day at the chart's place.
    f.state.clock.Set([] { return QDateTime(QDate(2026, 12, 13), QTime(18, 9), QTimeZone::utc()); });
    auto* w = f.Open<FrmRP>(window::Ruling);
    ASSERT_NE(w, nullptr);
    w->findChild<QAction*>("mnuNow")->trigger();
    EXPECT_EQ(w->nowLabel()->text(), "Now : 13/12/2026  23:39  at Hyderabad");
    EXPECT_EQ(w->nowMoment().hour, 23);
    EXPECT_EQ(w->nowMoment().minute, 39);
}

INSTANTIATE_TEST_SUITE_P(Languages, RulingNowWindow, ::testing::Values("english", "hindi"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

TEST(RulingNowWindowWithoutChart, NowIsOffUntilAChartIsAccepted) {
    AcceptedChart f("english");
    // With no accepted request, mnuNow is disabled, and calling ShowNow directly still leaves the
    // boxes hidden and empty.
    f.state.requestAccepted = false;
    auto* w = f.Open<FrmRP>(window::Ruling);
    ASSERT_NE(w, nullptr);
    auto* now = w->findChild<QAction*>("mnuNow");
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(now->isEnabled());
    w->ShowNow();
    EXPECT_TRUE(w->nowBox(0)->isHidden());
    EXPECT_TRUE(w->nowBox(0)->text().isEmpty());
}

}  // namespace
}  // namespace orvik
