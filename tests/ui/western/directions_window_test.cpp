#include "ui/western/directions_window.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimeZone>

#include "ui/accepted_chart_fixture.h"

namespace orvik {
namespace {

using testing::AcceptedChart;
using testing::CellFore;
using testing::CellText;

// The clock at an instant, given as the clocks at the chart's place show it
// (Hyderabad unless another zone is named).
void SetClock(AcceptedChart& f, int year, int month, int day, int hour, int minute, int second = 0,
              const QTimeZone& zone = QTimeZone(5 * 3600 + 1800)) {
    f.state.clock.Set([=] { return QDateTime(QDate(year, month, day), QTime(hour, minute, second), zone); });
}

void CloseAll(AcceptedChart& f) {
    f.state.CloseOpenedWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class DirectionsWindow : public ::testing::TestWithParam<const char*> {};

// The fixture's chart is a KP birth chart of 15 August 1975, 10:30 AM: with
// the clock at that minute, every point meets itself on the diagonal.
TEST_P(DirectionsWindow, ChartOfThisMinuteMeetsItselfOnTheDiagonal) {
    AcceptedChart f(GetParam());
    SetClock(f, 1975, 8, 15, 10, 30, 59);  // seconds play no part
    const CurrentChart before = f.state.chart;
    auto* w = f.Open<FrmAspects2>(window::Directions);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmAspects2");
    EXPECT_EQ(w->windowTitle(),
              "Aspect Analysis : Comparing todays Planetary position with that of original chart");
    EXPECT_EQ(w->titleLabel()->text(), "Planetary Directions : Ravi's Chart");
    EXPECT_EQ(w->explanationLabel()->text(),
              "Directions are based on mutual aspects of planetary positions with original chart and today.");
    EXPECT_EQ(w->explanationLabel()->palette().color(QPalette::WindowText), VbColour(0x00FF0000u));
    EXPECT_EQ(w->legendLabel(1)->text(), "Conjun = Mixed\nOpp    = Very Bad\nSqaure = Bad");
    EXPECT_TRUE(f.dialogs.Calls().empty());

    QTableWidget* grid = w->grid();
    ASSERT_EQ(grid, w->findChild<QTableWidget*>("FgriD"));
    ASSERT_EQ(grid->rowCount(), 15);
    ASSERT_EQ(grid->columnCount(), 15);

    // Natal points down, today's across; Rahu and Ketu both ways.
    const NameTables& names = f.state.tables;
    const QFont languageFont = DisplayFont(FontTarget::GridCell, f.lang());
    EXPECT_EQ(CellText(grid, 0, 1), "Asc");
    EXPECT_EQ(CellText(grid, 0, 2), "MC");
    EXPECT_EQ(CellText(grid, 1, 0), "Asc");
    EXPECT_EQ(CellText(grid, 2, 0), "Mc");
    EXPECT_EQ(CellText(grid, 3, 0), f.Shown(names.planetNames[1]));
    EXPECT_EQ(CellText(grid, 13, 0), f.Shown(names.planetNames[8]));
    EXPECT_EQ(CellText(grid, 0, 14), f.Shown(names.planetNames[9]));
    for (int k = 3; k <= 14; ++k) {
        EXPECT_EQ(CellText(grid, 0, k), CellText(grid, k, 0)) << k;
        EXPECT_EQ(grid->item(0, k)->font().families(), languageFont.families()) << k;
        EXPECT_EQ(grid->item(k, 0)->font().families(), languageFont.families()) << k;
    }

    int filled = 0;
    for (int i = 1; i <= 14; ++i) {
        for (int j = 1; j <= 14; ++j) {
            if (j < i) {
                EXPECT_EQ(CellText(grid, i, j), "") << i << "," << j;
                continue;
            }
            ++filled;
            EXPECT_FALSE(CellText(grid, i, j).isEmpty()) << i << "," << j;
        }
        EXPECT_EQ(CellText(grid, i, i), "0\nConjun") << i;
        EXPECT_TRUE(grid->item(i, i)->font().bold()) << i;
        EXPECT_EQ(CellFore(grid, i, i), VbColour(0x000040C0u)) << i;
    }
    EXPECT_EQ(filled, 105);
    // Natal Rahu with today's Ketu, not natal Ketu with today's Rahu: Rahu
    // and Ketu stand opposite.
    EXPECT_EQ(CellText(grid, 13, 14), "180\nOpp");
    EXPECT_EQ(CellText(grid, 14, 13), "");

    // Today's chart was computed aside: the current chart is untouched.
    EXPECT_EQ(f.state.chart.lon, before.lon);
    EXPECT_EQ(f.state.chart.cusp, before.cusp);
    EXPECT_FALSE(f.state.chartStale);

    // Back shows the main window and leaves its chart alone: nothing is to
    // be recomputed.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdBack"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.state.OpenedWindow(window::Directions), nullptr);
    EXPECT_EQ(f.mainWindowShown, 1);
    EXPECT_FALSE(f.state.chartStale);
}

INSTANTIATE_TEST_SUITE_P(Languages, DirectionsWindow, ::testing::Values("english", "hindi"),
                         [](const auto& language) { return std::string(language.param); });

TEST(DirectionsWindowClock, TodaysChartAtTheClockDaylightOneHourEarlierEveryTime) {
    AcceptedChart f("english");
    const ChartRequest request = f.state.request;
    const AspectPoints natal = AspectPointLongitudes(f.state.chart);
    SetClock(f, 2024, 6, 1, 12, 0);

    // The natal chart against the chart of the clock's minute at the place.
    auto* w = f.Open<FrmAspects2>(window::Directions);
    ASSERT_NE(w, nullptr);
    const ChartForNow noon = computeChartForNow(request, {2024, 6, 1, 12, 0});
    ASSERT_TRUE(noon.ok);
    EXPECT_EQ(w->todayPoints(), AspectPointLongitudes(noon.chart));
    EXPECT_EQ(w->natalPoints(), natal);
    for (const AspectCell& cell : DirectionCells(natal, AspectPointLongitudes(noon.chart)))
        EXPECT_EQ(CellText(w->grid(), cell.row, cell.col), QString::fromStdString(cell.text));
    CloseAll(f);
    EXPECT_FALSE(f.state.chartStale);

    // Hyderabad has a zone id: today's chart takes today's daylight state
    // (none in 2024), not the birth request's flag.
    f.state.request.daylight = true;
    w = f.Open<FrmAspects2>(window::Directions);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->todayChart().universalTime, noon.chart.universalTime);
    CloseAll(f);

    // For a place without a zone id the request's offset and flag say what
    // the clocks there show at the instant (13:00 with the flag): today's
    // chart is still that of the same instant, however often the window
    // opens, and the request keeps its zone.
    ASSERT_TRUE(f.Exec(QStringLiteral("UPDATE place SET zoneid = NULL WHERE Place = 'Hyderabad'")));
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        w = f.Open<FrmAspects2>(window::Directions);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->todayChart().universalTime, noon.chart.universalTime);
        EXPECT_EQ(w->todayPoints(), AspectPointLongitudes(noon.chart));
        EXPECT_EQ(f.state.request.zone, 5.5f);
        CloseAll(f);
    }
}

// A birth in New York's winter, stored without daylight: today's chart in
// June takes the daylight time in force today (EDT), and one in January
// standard time, whatever the birth request's flag.
TEST(DirectionsWindowClock, TodaysChartTakesTodaysDaylightAtThePlace) {
    ChartRequest birth = testing::BirthRequest("Ravi", 15, 1, 1975);
    birth.place = "New York City";
    birth.longDeg = "74";
    birth.longMin = "0";
    birth.ew = "W";
    birth.latDeg = "40";
    birth.latMin = "43";
    birth.gmtOffset = "+5:00";
    birth.zone = 5.0f;
    AcceptedChart f("english", birth);
    for (const auto& [month, ut] : {std::pair{6, 16.0}, std::pair{1, 17.0}}) {
        for (const bool flag : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "month " << month << (flag ? ", flag set" : ""));
            f.state.request.daylight = flag;
            SetClock(f, 2024, month, 1, 12, 0, 0, QTimeZone("America/New_York"));
            auto* w = f.Open<FrmAspects2>(window::Directions);
            ASSERT_NE(w, nullptr);
            EXPECT_DOUBLE_EQ(w->todayChart().universalTime, ut);
            CloseAll(f);
        }
    }
}

// The method box switched after Accept: today's chart is still cast in the
// natal chart's method, so at the birth minute every point meets itself.
TEST(DirectionsWindowClock, TodaysChartTakesTheNatalChartsMethod) {
    AcceptedChart f("english");
    SetClock(f, 1975, 8, 15, 10, 30);
    for (const Method shown : {Method::Western, Method::Vedic}) {
        f.state.currentRequest = [&f, shown] {
            ChartRequest r = f.state.request;
            r.optKP = false;
            r.optWestern = shown == Method::Western;
            r.optVedic = shown == Method::Vedic;
            return r;
        };
        auto* w = f.Open<FrmAspects2>(window::Directions);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->todayChart().method, Method::KP);
        for (int i = 1; i <= 14; ++i) EXPECT_EQ(CellText(w->grid(), i, i), "0\nConjun") << i;
        CloseAll(f);
    }
}

// The window says which moment it compares with (now at the place when it
// opens) and compares with another one the user chooses.
TEST(DirectionsWindowClock, ComparesWithAMomentTheUserChooses) {
    AcceptedChart f("english");
    SetClock(f, 2024, 6, 1, 12, 0);
    auto* w = f.Open<FrmAspects2>(window::Directions);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->momentLabel()->text(),
              "Compared with the chart of 01/06/2024 12:00 PM (UTC+5:30) at Hyderabad");
    EXPECT_EQ(w->momentEdit()->dateTime(), QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    EXPECT_NE(CellText(w->grid(), 1, 1), "0\nConjun");

    // The birth moment itself: every point meets itself.
    w->momentEdit()->setDateTime(QDateTime(QDate(1975, 8, 15), QTime(10, 30)));
    QTest::mouseClick(w->findChild<QPushButton*>("cmdCompare"), Qt::LeftButton);
    EXPECT_EQ(w->momentLabel()->text(),
              "Compared with the chart of 15/08/1975 10:30 AM (UTC+5:30) at Hyderabad");
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(CellText(w->grid(), i, i), "0\nConjun") << i;
    EXPECT_EQ(w->moment().year, 1975);
    CloseAll(f);
}

TEST(DirectionsWindowClock, RequestTheChartRefusesGivesItsMessageAndNoCells) {
    AcceptedChart f("english");
    SetClock(f, 2024, 6, 1, 12, 0);
    f.state.request.name.clear();
    auto* w = f.Open<FrmAspects2>(window::Directions);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(f.dialogs.Messages(), QStringList{" Enter Name Or Question !"});
    for (int i = 1; i <= 14; ++i)
        for (int j = 1; j <= 14; ++j) EXPECT_EQ(CellText(w->grid(), i, j), "") << i << "," << j;
    EXPECT_EQ(CellText(w->grid(), 1, 0), "Asc");
}

}  // namespace
}  // namespace orvik
