// Escape in every window that is left by Back does what Back does: the
// window closes, and the main window is shown where Back shows it. A window
// whose Back is hidden (a place being edited) keeps Escape to itself, and the
// knowhow dialog, which has no Back, closes as its close box does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "accepted_chart_fixture.h"
#include "store/requests.h"
#include "ui/window_registry.h"

namespace orvik {
namespace {

using testing::AcceptedChart;
using testing::BirthRequest;

QWidget* OpenActive(AcceptedChart& f, const char* name, const WindowArgs& args = {}) {
    QWidget* w = f.state.OpenWindow(QLatin1String(name), nullptr, args);
    if (w == nullptr) return nullptr;
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << name;
    return w;
}

void PressEscape(QWidget* window) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window;
    QTest::keyClick(target, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WindowEscape, ActsAsBackInEveryWindowLeftByBack) {
    struct Row {
        const char* name;
        WindowArgs args;
        bool showsMain;  // what the window's Back does besides closing
    };
    const WindowArgs jupiter{{arg::ReadingFile, QStringLiteral("Jupiter.txt")}, {arg::ReadingPlanet, 5}};
    const Row rows[] = {
        {window::Chart, {}, true},        {window::Signify, {}, true},   {window::Ruling, {}, true},
        {window::Rectify, {}, true},      {window::Dasha, {}, true},     {window::Ashtaka, {}, true},
        {window::Shodasavarga, {}, true}, {window::Match, {}, true},     {window::Aspects, {}, true},
        {window::Directions, {}, true},   {window::Ephemeris, {}, true}, {window::SunSign, {}, true},
        {window::Reading, jupiter, true}, {window::Place, {}, true},     {window::Notes, {}, false},
        {window::Knowhow, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AcceptedChart f("english");
        ASSERT_EQ(StoreRequest(*f.state.db, BirthRequest("Ravi", 15, 8, 1975)), StoreResult::Stored);
        QWidget* w = OpenActive(f, row.name, row.args);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        PressEscape(w);
        EXPECT_EQ(f.state.OpenedWindow(QLatin1String(row.name)), nullptr);
        EXPECT_EQ(f.mainWindowShown, row.showsMain ? 1 : 0);
        EXPECT_TRUE(f.dialogs.Calls().empty());
    }
}

TEST(WindowEscape, IgnoredWhileBackIsHidden) {
    AcceptedChart f("english");
    QWidget* place = OpenActive(f, window::Place);
    ASSERT_NE(place, nullptr);
    auto* add = place->findChild<QPushButton*>("cmdAdd");
    ASSERT_NE(add, nullptr);
    add->click();
    ASSERT_TRUE(place->findChild<QPushButton*>("cmdBack")->isHidden());
    PressEscape(place);
    EXPECT_EQ(f.state.OpenedWindow(window::Place), place);
    EXPECT_TRUE(place->isVisible());
    EXPECT_EQ(f.mainWindowShown, 0);
}

}  // namespace
}  // namespace orvik
