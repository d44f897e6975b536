// Every window of an accepted chart as the user sees it, in English and in
// Hindi: opened, laid out and drawn. With ORVIK_SCREENSHOT_DIR set, each is
// saved there as <window>_<language>.png to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTableWidget>
#include <QWidget>

#include "session/accept.h"
#include "ui/accepted_chart_fixture.h"
#include "ui/main/help_window.h"
#include "ui/translation.h"

namespace orvik {
namespace {

using testing::AcceptedChart;

// The parameter is the language given to the fixture and the suffix of each saved screenshot name.
class WindowScreens : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowScreens, EveryWindowOpensAndDraws) {
    AcceptedChart f(GetParam());
    const QString shots = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    // All fifteen windows share one fixture; each is opened, drawn and closed before the next is
    // opened.
    for (const char* name :
         {window::Chart, window::Signify, window::Ruling, window::Rectify, window::Dasha, window::Ashtaka,
          window::Shodasavarga, window::Match, window::Aspects, window::Directions, window::Ephemeris,
          window::Notes, window::Place, window::Knowhow, window::SunSign}) {
        SCOPED_TRACE(name);
        QWidget* w = f.state.OpenWindow(QLatin1String(name), nullptr, {});
        ASSERT_NE(w, nullptr);
        // Handling events can post more events, so several rounds let layout and resizing finish
        // before the window is grabbed.
        for (int settle = 0; settle < 4; ++settle) QApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
        // A null image from grab means the window produced no picture.
        const QImage image = w->grab().toImage();
        EXPECT_FALSE(image.isNull());
        if (!shots.isEmpty())
            image.save(
                QDir(shots).filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(name), GetParam())));
        w->close();
        QApplication::processEvents();
    }
}

// The windows that need no chart, and a refusal as its box shows it.
TEST_P(WindowScreens, LoginHelpAndARefusalOpenAndDraw) {
    AcceptedChart f(GetParam());
    const QString shots = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    // Shared by the login window, the help window and the message box; it captures the screenshot
    // directory by reference.
    const auto save = [&shots](QWidget* w, const char* name) {
        for (int settle = 0; settle < 4; ++settle) QApplication::processEvents();
        const QImage image = w->grab().toImage();
        EXPECT_FALSE(image.isNull()) << name;
        if (!shots.isEmpty())
            image.save(
                QDir(shots).filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(name), GetParam())));
    };
    QWidget* login = f.state.OpenWindow(QLatin1String(window::Login), nullptr, {});
    ASSERT_NE(login, nullptr);
    save(login, "frmLogin");
    login->close();
    // The help window is opened on a named page with no parent, apart from the fixture's window
    // registry.
    HelpWindow* help = HelpWindow::Open(nullptr, QStringLiteral("dasha.html"));
    ASSERT_NE(help, nullptr);
    save(help, "frmHelp");
    help->close();
    // The message box is only shown, not run with exec, so the test is not blocked waiting for Ok.
    // Its title and text go through Tr like the other windows' texts.
    QMessageBox box(QMessageBox::NoIcon, Tr(QStringLiteral("Orvik")), Tr(QString::fromLatin1(kMsgPlaceEmpty)),
                    QMessageBox::Ok);
    box.show();
    save(&box, "refusal");
}

// Names the instances by language, as in the aspects test, giving EveryWindowOpensAndDraws/english
// and /hindi.
INSTANTIATE_TEST_SUITE_P(Languages, WindowScreens, ::testing::Values("english", "hindi"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace orvik
