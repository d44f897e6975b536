// The main window as a user sees it, in each language and chart style, on a
// desktop screen and on a 960x540 one (1920x1080 at twice the scale): the
// window is rendered, the chart picture is drawn (not blank), every dasha
// line is seen whole, and every control can be scrolled into view. With
// ORVIK_SCREENSHOT_DIR set, each rendering is also saved there as a PNG to
// look at.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "store/database.h"
#include "ui/app_state.h"
#include "ui/chart_pictures.h"
#include "ui/main/main_window.h"
#include "ui/scripted_dialogs.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// Number of distinct colours in an image: a drawn chart has many.
int DistinctColours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

TEST(MainWindowScreens, EachStyleAndLanguageDrawsAndFits) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("orvikdemo.db");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    AppState state;
    QString error;
    state.db = Database::Open(path, &error);
    ASSERT_NE(state.db, nullptr) << error.toStdString();
    ScriptedDialogs dialogs;
    state.dialogs = &dialogs;
    state.clock = Clock::Fixed(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    FillSignGlyphs(state.tables);

    FrmDataSheet win(state);
    win.show();
    auto* name = win.findChild<QComboBox*>("cmbFname");
    QTest::keyClicks(name->lineEdit(), "Savitri");
    for (auto [combo, text] : {std::pair{"cmbDay", "14"},
                               {"cmbMon", "8"},
                               {"cmbYear", "1985"},
                               {"cmbHour", "10"},
                               {"cmbMin", "25"}})
        win.findChild<QComboBox*>(combo)->setCurrentText(text);
    win.findChild<QRadioButton*>("optPM")->click();
    ASSERT_TRUE(win.LoadPlaceNamed("Chennai"));
    ASSERT_TRUE(win.Accept()) << dialogs.Messages().join("|").toStdString();

    const QString shots = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR");
    // The window shrinks to a small screen: it asks for no more.
    EXPECT_LE(win.minimumSizeHint().width(), 960);
    EXPECT_LE(win.minimumSizeHint().height(), 540 - 30);  // less a title bar
    auto* scroll = win.findChild<QScrollArea*>("scrollArea");
    ASSERT_NE(scroll, nullptr);
    for (const QSize size : {QSize(1120, 740), QSize(960, 510)})
        for (const char* language : {"english", "hindi"}) {
            win.SetLanguage(language);
            win.resize(size);
            for (auto [style, command] : {std::pair{FrmDataSheet::Style::North, "mnuNorth"},
                                          {FrmDataSheet::Style::South, "mnuSouth"},
                                          {FrmDataSheet::Style::Western, "mnuWest"}}) {
                SCOPED_TRACE(std::string(language) + " " + command + " " + std::to_string(size.width()));
                win.command(command)->trigger();
                QApplication::processEvents();
                ASSERT_EQ(win.size(), size);
                ChartPictureWidget* picture = win.westernPicture();
                if (style == FrmDataSheet::Style::North) picture = win.northPicture();
                if (style == FrmDataSheet::Style::South) picture = win.southPicture();
                ASSERT_TRUE(picture->isVisible());
                EXPECT_GT(std::min(picture->width(), picture->height()), 250);
                EXPECT_GT(DistinctColours(picture->grab().toImage()), 8);
                for (const char* listName : {"List1", "List2"}) {
                    auto* list = win.findChild<QListWidget*>(listName);
                    const QFontMetrics fm(list->font());
                    for (int i = 0; i < list->count(); ++i) {
                        EXPECT_LE(fm.horizontalAdvance(list->item(i)->text()), list->viewport()->width())
                            << listName << " line " << i;
                        const QRect line = list->visualItemRect(list->item(i));
                        EXPECT_TRUE(list->viewport()->rect().contains(line)) << listName << " line " << i;
                    }
                }
                // Accept, the options and the lists can be scrolled into view.
                for (const char* controlName :
                     {"cmdAccept", "cmdSave", "optBirth", "optKPhorary", "optRamana", "List2"}) {
                    auto* control = win.findChild<QWidget*>(controlName);
                    const QPoint centre = control->mapTo(scroll->widget(), control->rect().center());
                    scroll->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 1,
                                          control->height() / 2 + 1);
                    const QRect seen(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
                    EXPECT_TRUE(scroll->viewport()->rect().contains(seen)) << controlName;
                }
                scroll->ensureWidgetVisible(win.findChild<QWidget*>("cmbFname"));
                // On a desktop screen every command is on the menu bar itself, none
                // behind its overflow button.
                QMenuBar* bar = win.menuBar();
                for (QAction* action : bar->actions()) {
                    const QRect r = bar->actionGeometry(action);
                    if (size.width() < 1120) break;
                    EXPECT_TRUE(!r.isEmpty() && r.right() < bar->width())
                        << action->objectName().toStdString() << " ends at " << r.right() << " of "
                        << bar->width();
                }
                if (!shots.isEmpty()) {
                    QDir().mkpath(shots);
                    win.grab().save(QDir(shots).filePath(QStringLiteral("main_%1_%2_%3.png")
                                                             .arg(language, QString(command).mid(3).toLower())
                                                             .arg(size.width())));
                }
            }
        }
    // The place box's offers and the line of Now, as the user sees them: the
    // list wide enough for its longest offer.
    win.SetLanguage("english");
    win.resize(QSize(1120, 740));
    win.findChild<QPushButton*>("cmdNow")->click();
    QApplication::processEvents();
    EXPECT_EQ(win.findChild<QLabel*>("lblNowAt")->text(), "Now at Chennai: 15/6/2024 5:30 PM IST");
    if (!shots.isEmpty()) win.grab().save(QDir(shots).filePath(QStringLiteral("main_now.png")));
    auto* place = win.findChild<QComboBox*>("cmbPlace");
    place->lineEdit()->clear();
    QTest::keyClicks(place->lineEdit(), "Bom");
    QApplication::processEvents();
    QAbstractItemView* offers = place->lineEdit()->completer()->popup();
    ASSERT_TRUE(offers->isVisible());
    const QString first = offers->model()->index(0, 0).data().toString();
    EXPECT_EQ(first, QString::fromUtf8("Bombay \u2192 Mumbai (Maharashtra, India)"));
    EXPECT_GE(offers->viewport()->width(), QFontMetrics(offers->font()).horizontalAdvance(first));
    // The first, best offer is the current one, shown at the top.
    EXPECT_EQ(offers->currentIndex().row(), 0);
    EXPECT_EQ(offers->indexAt(QPoint(2, 2)).row(), 0);
    if (!shots.isEmpty()) offers->grab().save(QDir(shots).filePath(QStringLiteral("place_offers.png")));

    // The zone line under the place takes the lines its text needs, with no
    // empty band under it.
    QTest::keyClick(offers, Qt::Key_Return);
    for (int settle = 0; settle < 4; ++settle) QApplication::processEvents();  // layouts within layouts
    if (!shots.isEmpty()) win.grab().save(QDir(shots).filePath(QStringLiteral("main_zone.png")));
    auto* zone = win.findChild<QLabel*>("lblZoneLine");
    ASSERT_TRUE(zone->isVisible());
    const int needed =
        zone->fontMetrics()
            .boundingRect(QRect(0, 0, zone->contentsRect().width(), 10000), Qt::TextWordWrap, zone->text())
            .height();
    EXPECT_LE(zone->contentsRect().height(), needed + 2) << zone->text().toStdString();
    // The frame ends under the line: no band in it, above or below the line.
    const QWidget* frame = zone->parentWidget();
    EXPECT_LE(frame->height(), frame->sizeHint().height());
    EXPECT_LE(frame->height() - zone->geometry().bottom(), 16) << "the frame ends under the line";
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

}  // namespace
}  // namespace orvik
