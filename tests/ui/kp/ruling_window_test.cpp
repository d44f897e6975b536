/*
 * Checks the ruling planets window: its five rows of label, main box and node box must show
 * ComputeRulingPlanets for the fixture's chart, in each language, with the marked colours and bold
 * read-only boxes. Retrograde flags are changed in table planet between openings, so CloseAll must
 * destroy each window before the next Open reads the table again. The command tests cover centring
 * over a parent window and the two Back commands, which differ only in whether the main window is
 * shown again.
 */
#include "ui/kp/ruling_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "chart/chart_tables.h"
#include "kp/ruling_planets.h"
#include "ui/accepted_chart_fixture.h"
#include "ui/translation.h"

namespace orvik {
namespace {

using testing::AcceptedChart;

// The colour that a box's palette gives its text, where the window sets marked colours.
QColor TextColour(const QLineEdit* box) { return box->palette().color(QPalette::Text); }

// Red and Violet map to VbColour of two fixed constants, and every other value to the plain colour
// passed in.
QColor Expected(RulingColour c, const QColor& plain) {
    if (c == RulingColour::Red) return VbColour(0x000000FFu);
    if (c == RulingColour::Violet) return VbColour(0x00FF00FFu);
    return plain;
}

// CloseOpenedWindows alone may leave windows scheduled for deletion; delivering the DeferredDelete
// events destroys them before the next Open.
void CloseAll(AcceptedChart& f) {
    f.state.CloseOpenedWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class RulingWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(RulingWindow, ShowsTheFiveRulingPlanetsOfTheChart) {
    AcceptedChart f(GetParam());
    auto* w = f.Open<FrmRP>(window::Ruling);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmRP");
    EXPECT_EQ(w->windowTitle(), Tr(QStringLiteral("Ruling Planets")));
    EXPECT_EQ(w->titleLabel()->text(), Tr(QStringLiteral("Ruling Planets of Ravi 's Chart")));

    // Reference rows computed from the same database, tables and chart the window uses.
    const auto rows = ComputeRulingPlanets(*f.state.db, f.state.tables, f.state.chart);
    const bool hindi = f.state.IsHindi();
    // A fresh QLineEdit's Text colour is what an unmarked box must keep.
    const QColor plain = QLineEdit().palette().color(QPalette::Text);
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(w->rowLabel(r)->text(), f.Shown(rows[r].label));
        EXPECT_EQ(w->mainBox(r)->text(), f.Shown(rows[r].mainText));
        EXPECT_EQ(w->nodeBox(r)->text(), f.Shown(rows[r].nodeText));
        EXPECT_EQ(TextColour(w->mainBox(r)), Expected(rows[r].mainColour, plain));
        EXPECT_EQ(TextColour(w->nodeBox(r)), Expected(rows[r].nodeColour, plain));
        for (QLineEdit* box : {w->mainBox(r), w->nodeBox(r)}) {
            EXPECT_TRUE(box->isReadOnly());
            EXPECT_TRUE(box->font().bold());
            EXPECT_EQ(box->font().families(), DisplayFont(FontTarget::TextBox, f.lang()).families());
        }
        // Row labels are checked for bold and the label font only in Hindi.
        if (hindi) {
            EXPECT_TRUE(w->rowLabel(r)->font().bold());
            EXPECT_EQ(w->rowLabel(r)->font().families(), DisplayFont(FontTarget::Label, f.lang()).families());
        }
    }
    // 15 August 1975 was a Friday: Venus rules the day.
    EXPECT_TRUE(w->mainBox(4)->text().startsWith(f.Shown(f.state.tables.planetNames[6])));
    // Row 0's label is a stored Hindi string passed through Shown in Hindi, and the plain English
    // caption with its trailing colon and space otherwise.
    EXPECT_EQ(w->rowLabel(0)->text(),
              hindi ? f.Shown("lagnanaXa~asvaamaI") : QString("Lagna (Ascendant) Star Lord : "));
}

INSTANTIATE_TEST_SUITE_P(Languages, RulingWindow, ::testing::Values("english", "hindi"),
                         [](const auto& instance) { return std::string(instance.param); });

// Retrograde flags set in table `planet` decide the marks and colours: a
// retrograde star lord of the named planet makes its box red, a retrograde
// sub lord violet (violet wins); a box with a retro mark names no planet.
TEST(RulingWindowColours, RetroStarLordRedSubLordVioletMarkedPlanetPlain) {
    AcceptedChart f("english");
    // Every retrograde flag is cleared first, so row 3 (index 2) starts with no mark and the plain
    // colour.
    ASSERT_TRUE(f.Exec("update planet set retro = 0"));
    auto* w = f.Open<FrmRP>(window::Ruling);
    ASSERT_NE(w, nullptr);
    const QColor plain = TextColour(w->mainBox(2));
    const std::string moonStarLord = w->mainBox(2)->text().toStdString();  // row 3
    CloseAll(f);

    const std::vector<PlanetRow> planets = ReadPlanetRows(*f.state.db);
    // Star and sub lord of the planet that row 3 names, looked up in the planet rows.
    const std::string star = StarLordOf(planets, moonStarLord);
    const std::string sub = SubLordOf(planets, moonStarLord);
    ASSERT_FALSE(star.empty());
    auto setRetro = [&](const std::string& name) {
        ASSERT_TRUE(f.Exec(QStringLiteral("update planet set retro = 1 where pname = '%1'")
                               .arg(QString::fromStdString(name))));
    };

    // Skipped when the planet is its own star lord, since flagging it would add the Retro mark
    // instead; when the sub lord is the same planet, the one flag already gives the violet
    // constant.
    if (star != moonStarLord) {
        setRetro(star);
        w = f.Open<FrmRP>(window::Ruling);
        EXPECT_EQ(w->mainBox(2)->text().toStdString(), moonStarLord);
        EXPECT_EQ(TextColour(w->mainBox(2)), VbColour(sub == star ? 0x00FF00FFu : 0x000000FFu));
        CloseAll(f);
    }
    // The star lord may still be flagged from the step before, and the sub lord's violet must win
    // over it.
    if (sub != moonStarLord) {
        setRetro(sub);
        w = f.Open<FrmRP>(window::Ruling);
        EXPECT_EQ(TextColour(w->mainBox(2)), VbColour(0x00FF00FFu));
        CloseAll(f);
    }
    // The planet itself retrograde: "(Retro)" appended, and the box keeps the
    // default colour whatever its lords.
    setRetro(moonStarLord);
    // With the planet itself flagged, the text gains "(Retro)" and the colour falls back to plain,
    // even though its lords may still be flagged.
    w = f.Open<FrmRP>(window::Ruling);
    EXPECT_EQ(w->mainBox(2)->text(), QString::fromStdString(moonStarLord) + "(Retro)");
    EXPECT_EQ(TextColour(w->mainBox(2)), plain);
    // The day lord's mark begins with a space.
    CloseAll(f);
    // planetNames[6] is the day lord of row 5 (index 4); its mark is appended after a space,
    // unlike the mark in row 3.
    setRetro(f.state.tables.planetNames[6]);
    w = f.Open<FrmRP>(window::Ruling);
    EXPECT_EQ(w->mainBox(4)->text(), "Ven (Retro)");
}

// Opened from the main window, the window stands centred on it.
TEST(RulingWindowCommands, OpensCentredOnTheMainWindow) {
    AcceptedChart f("english");
    QWidget main;
    // The parent is placed away from the screen's corner, so centring can be told apart from a
    // default position.
    main.setGeometry(60, 40, 700, 600);
    main.show();
    auto* w = qobject_cast<FrmRP*>(f.state.OpenWindow(window::Ruling, &main));
    ASSERT_NE(w, nullptr);
    // Processing events lets the new window be placed and framed before its geometry is read.
    QApplication::processEvents();
    const QPoint offset = w->frameGeometry().center() - main.frameGeometry().center();
    // Centres may differ by a few pixels of frame rounding; a Manhattan distance of up to 4
    // passes.
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
    w->close();
}

TEST(RulingWindowCommands, BackButtonShowsTheMainWindowTheMenuOnlyCloses) {
    AcceptedChart f("english");
    auto* w = f.Open<FrmRP>(window::Ruling);
    ASSERT_NE(w, nullptr);
    auto* menuBack = w->findChild<QAction*>("mnuBack");
    ASSERT_NE(menuBack, nullptr);
    EXPECT_EQ(menuBack->text(), "Back");
    // The menu's Back only closes the window, so the main-window count stays 0; the cmdBack button
    // closes it and shows the main window, raising the count to 1.
    menuBack->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.state.OpenedWindow(window::Ruling), nullptr);
    EXPECT_EQ(f.mainWindowShown, 0);

    w = f.Open<FrmRP>(window::Ruling);
    auto* back = w->findChild<QPushButton*>("cmdBack");
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.state.OpenedWindow(window::Ruling), nullptr);
    EXPECT_EQ(f.mainWindowShown, 1);
}

}  // namespace
}  // namespace orvik
