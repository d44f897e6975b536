#include "ui/dasha/dasha_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "dasha/running_dasha.h"
#include "ui/accepted_chart_fixture.h"
#include "ui/translation.h"

namespace orvik {
namespace {

using testing::AcceptedChart;

QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

QStringList Shown(const AcceptedChart& f, const std::vector<std::string>& lines) {
    QStringList shown;
    for (const std::string& line : lines) shown << f.Shown(line);
    return shown;
}

class DashaWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(DashaWindow, ListsEveryVidashaAndTheSubPeriodsOfTheChosenLine) {
    AcceptedChart f(GetParam());
    const CurrentChart& chart = f.state.chart;
    auto* w = f.Open<FrmDasha>(window::Dasha);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmDasha");
    EXPECT_EQ(w->windowTitle(), Tr(QStringLiteral("Vimshottari Dasha &  Vidasha ")));
    EXPECT_EQ(w->titleLabel()->text(), Tr(QStringLiteral("Dasha / Period  of Ravi")));

    const std::vector<std::string> lines = VidashaListLines(f.state.tables, chart.lon[2], DashaDateOf(chart));
    ASSERT_GT(lines.size(), 50u);
    EXPECT_EQ(Items(w->list1()), Shown(f, lines));
    EXPECT_FALSE(w->list2()->isVisible());
    // fixedsys in English, the Devanagari font at 14 points, bold, in Hindi.
    const QFont expected = ListFont(f.lang(), 14, true);
    EXPECT_EQ(w->list1()->font().families(), expected.families());
    EXPECT_EQ(w->list1()->font().pointSize(), f.state.IsHindi() ? 14 : expected.pointSize());
    EXPECT_EQ(w->list1()->font().bold(), f.state.IsHindi());

    // The title and the blank line choose nothing.
    w->list1()->setCurrentRow(0);
    w->list1()->setCurrentRow(1);
    EXPECT_FALSE(w->list2()->isVisible());
    EXPECT_EQ(w->list2()->count(), 0);

    // The first line: the vidasha running at birth, with all nine sub-periods,
    // those that ended before birth included.
    QTest::mouseClick(w->list1()->viewport(), Qt::LeftButton, {},
                      w->list1()->visualItemRect(w->list1()->item(2)).center());
    ASSERT_TRUE(w->list2()->isVisible());
    const std::vector<std::string> first =
        SubPeriodListLines(f.state.tables, chart.lon[2], DashaDateOf(chart), lines[2]);
    ASSERT_EQ(first.size(), 11u);
    EXPECT_EQ(Items(w->list2()), Shown(f, first));
    EXPECT_EQ(w->list2()->font(), w->list1()->font());

    // Another line replaces the list; the blank line afterwards leaves it.
    w->ChooseLine(7);
    const QStringList seventh =
        Shown(f, SubPeriodListLines(f.state.tables, chart.lon[2], DashaDateOf(chart), lines[7]));
    EXPECT_EQ(Items(w->list2()), seventh);
    w->list1()->setCurrentRow(1);
    EXPECT_EQ(Items(w->list2()), seventh);
    EXPECT_TRUE(w->list2()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, DashaWindow, ::testing::Values("english", "hindi"),
                         [](const auto& instance) { return std::string(instance.param); });

TEST(DashaWindowLines, FirstVidashaListsSubPeriodsBeforeBirth) {
    AcceptedChart f("english");
    auto* w = f.Open<FrmDasha>(window::Dasha);
    ASSERT_NE(w, nullptr);
    w->ChooseLine(2);
    ASSERT_EQ(w->list2()->count(), 11);
    EXPECT_EQ(w->list2()->item(0)->text(), "Vidasha");
    EXPECT_EQ(w->list2()->item(1)->text(), "");
    // Birth 15:08:1975: the first sub-periods of the birth vidasha ended
    // before it, the last ends with the vidasha itself.
    const QString firstEnd = w->list2()->item(2)->text().section(QLatin1Char(':'), -3).trimmed();
    const QString vidashaEnd = w->list1()->item(2)->text().section(QLatin1Char(':'), -3).trimmed();
    EXPECT_LT(firstEnd.right(4).toInt() * 100 + firstEnd.mid(3, 2).toInt(), 197508);
    EXPECT_EQ(w->list2()->item(10)->text().section(QLatin1Char(':'), -3).trimmed(), vidashaEnd);
    // Every sub-period of the line belongs to its dasha and vidasha.
    const auto [dasha, vidasha] = DashaNamesOfLine(w->vidashaLines()[2]);
    for (int i = 2; i < 11; ++i) {
        const auto [d, v] = DashaNamesOfLine(w->list2()->item(i)->text().toStdString());
        EXPECT_EQ(d, dasha);
        EXPECT_EQ(v, vidasha);
    }
}

TEST(DashaWindowLines, ChoosesTheFirstLineOfAPlanetsDasha) {
    AcceptedChart f("english");
    auto* w = f.Open<FrmDasha>(window::Dasha);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string>& lines = w->vidashaLines();
    // The dasha of the fourth line's lord: its first line in the list.
    const std::string lord = DashaNamesOfLine(lines.back()).first;
    std::size_t expected = 2;
    while (DashaNamesOfLine(lines[expected]).first != lord) ++expected;
    ASSERT_TRUE(w->ChooseDashaOf(lord));
    EXPECT_EQ(w->list1()->currentRow(), static_cast<int>(expected));
    EXPECT_TRUE(w->list2()->isVisible());
    EXPECT_EQ(w->list2()->item(2)->text().toStdString().rfind(lord + " : ", 0), 0u);
    // A name that is no dasha lord chooses nothing.
    EXPECT_FALSE(w->ChooseDashaOf("Uranus"));
    EXPECT_EQ(w->list1()->currentRow(), static_cast<int>(expected));
}

// Back, and Escape acting as Back, close the window and show the main window
// once; closing the window otherwise shows nothing.
TEST(DashaWindowLines, BackAndEscapeCloseAndShowTheMainWindow) {
    for (const char* way : {"Back", "Escape", "close"}) {
        SCOPED_TRACE(way);
        AcceptedChart f("english");
        auto* w = f.Open<FrmDasha>(window::Dasha);
        ASSERT_NE(w, nullptr);
        auto* back = w->findChild<QPushButton*>("cmdBack");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->text(), "&Back");
        if (std::string(way) == "Back") {
            QTest::mouseClick(back, Qt::LeftButton);
        } else if (std::string(way) == "Escape") {
            QTest::keyClick(w, Qt::Key_Escape);
        } else {
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(f.mainWindowShown, std::string(way) == "close" ? 0 : 1);
        EXPECT_EQ(f.state.OpenedWindow(window::Dasha), nullptr);
    }
}

// The vidasha running on the fixture's today (1 June 2024) is marked bold and
// red; it is the line of the main window's running dasha.
TEST(DashaWindowLines, MarksTheRunningVidasha) {
    AcceptedChart f("english");
    auto* w = f.Open<FrmDasha>(window::Dasha);
    ASSERT_NE(w, nullptr);
    const int running = w->runningLine();
    ASSERT_GE(running, 2);
    const auto names = DashaNamesOfLine(w->vidashaLines()[static_cast<std::size_t>(running)]);
    EXPECT_EQ(DashaNamesOfLine(f.state.runningDasha.at(1)), names);
    for (int i = 2; i < w->list1()->count(); ++i) {
        const QListWidgetItem* item = w->list1()->item(i);
        EXPECT_EQ(item->font().bold(), i == running) << i;
        EXPECT_EQ(item->foreground().color() == VbColour(0x000000FFu), i == running) << i;
    }
    // On opening it is in sight, far as it is from the birth period.
    QApplication::processEvents();
    const QRect line = w->list1()->visualItemRect(w->list1()->item(running));
    EXPECT_GT(running, 20) << "the fixture's running line is below the first screen";
    EXPECT_TRUE(w->list1()->viewport()->rect().contains(line)) << line.y();
}

}  // namespace
}  // namespace orvik
