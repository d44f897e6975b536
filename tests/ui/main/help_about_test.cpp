/*
 * Checks the help pages compiled into the resources and the small windows around them. Each page
 * listed by HelpWindow::Pages() is read from ":/help/" and must have a title, enough text, links
 * that reach known pages, stylesheets and anchors, and a Hindi twin under "hi/" with the same
 * marks. HelpWindow is driven through its contents list, its Back, Forward and Home actions, and
 * its static Open, which hands back one window until that window is closed and deleted. FrmAbout
 * and FrmDisplay are checked for their texts, buttons and closing. Several tests flush deferred
 * deletes so that a window closed earlier is gone before the next Open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "orvik_version.h"
#include "ui/display_window.h"
#include "ui/main/about_window.h"
#include "ui/main/help_window.h"

namespace orvik {
namespace {

// Returns an empty string when the resource can't be opened, so callers treat empty as a missing
// page; the bytes are decoded as UTF-8, which the Devanagari pages need.
QString ReadPage(const QString& page) {
    QFile f(":/help/" + page);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

TEST(HelpPages, AllPagesShipWithTitlesAndWorkingLinks) {
    HelpWindow window;  // registers the compiled-in pages
    const QStringList pages = HelpWindow::Pages();
    ASSERT_GE(pages.size(), 10);
    EXPECT_EQ(pages.first(), "index.html");
    const QSet<QString> known(pages.begin(), pages.end());
    // Capture 1 is the target up to any '#', and capture 2 is the optional fragment with its '#';
    // href="a.html#b" gives "a.html" and "#b".
    static const QRegularExpression href(R"re(href="([^"#]*)(#[^"]*)?")re");
    static const QRegularExpression anchor(R"re((?:name|id)="([^"]+)")re");
    QSet<QString> linkedTo;
    for (const QString& page : pages) {
        const QString html = ReadPage(page);
        ASSERT_FALSE(html.isEmpty()) << page.toStdString();
        EXPECT_TRUE(html.contains("<title>")) << page.toStdString();
        EXPECT_GT(html.size(), 1500) << page.toStdString() << " is too thin to teach anything";
        for (auto m = href.globalMatch(html); m.hasNext();) {
            const auto match = m.next();
            const QString target = match.captured(1);
            // External links, http and https alike, are not checked.
            if (target.startsWith("http")) continue;
            if (target.endsWith(".css")) {
                EXPECT_TRUE(QFile::exists(":/help/" + target))
                    << page.toStdString() << " uses " << target.toStdString();
                continue;
            }
            // An empty target, as in href="#top", points into the same page, so the page itself is
            // the file checked.
            const QString file = target.isEmpty() ? page : target;
            EXPECT_TRUE(known.contains(file)) << page.toStdString() << " links to " << target.toStdString();
            linkedTo << file;
            // mid(1) drops the '#'. Anchors are only searched in known files, so a link to an
            // unknown file is reported once, by the check above, and not again as a missing
            // anchor.
            if (const QString frag = match.captured(2).mid(1); !frag.isEmpty() && known.contains(file)) {
                bool found = false;
                // Stops at the first name or id equal to the fragment.
                for (auto a = anchor.globalMatch(ReadPage(file)); a.hasNext() && !found;)
                    found = a.next().captured(1) == frag;
                EXPECT_TRUE(found) << page.toStdString() << " links to missing anchor "
                                   << target.toStdString() << "#" << frag.toStdString();
            }
        }
    }
    // Only the contents page may be unreached. Self-links count, so a page linked only by its own
    // "#..." links passes.
    for (const QString& page : pages)
        EXPECT_TRUE(page == "index.html" || linkedTo.contains(page))
            << page.toStdString() << " is never linked";
}

// Every page has its Hindi twin with the same anchors and links, so F1 and
// the links open the same place in either language.
TEST(HelpPages, EveryPageHasAHindiTwinWithTheSameAnchorsAndLinks) {
    HelpWindow window;  // registers the compiled-in pages
    // captured(0) is the whole attribute, so the kind (name, id or href) and the value must both
    // match; the text between them may differ.
    static const QRegularExpression marks(R"re((?:name|id|href)="([^"]+)")re");
    const auto marksOf = [](const QString& html) {
        QStringList found;
        for (auto m = marks.globalMatch(html); m.hasNext();) found << m.next().captured(0);
        return found;
    };
    for (const QString& page : HelpWindow::Pages()) {
        SCOPED_TRACE(page.toStdString());
        const QString hindi = ReadPage("hi/" + page);
        ASSERT_FALSE(hindi.isEmpty());
        // Requires at least one of two Devanagari letters, so a page left untranslated fails.
        EXPECT_TRUE(hindi.contains(QChar(0x0915)) || hindi.contains(QChar(0x0930))) << "in Devanagari";
        // The lists are compared in order, so the twin must also keep the same order of marks.
        EXPECT_EQ(marksOf(hindi), marksOf(ReadPage(page)));
    }
    EXPECT_TRUE(QFile::exists(":/help/hi/help.css"));
}

TEST(HelpWindow, PagesTakeTheSharedStyleSheet) {
    HelpWindow window;
    window.ShowPage("index.html");
    // The first heading is drawn in the stylesheet's dark red.
    for (QTextBlock b = window.browser()->document()->begin(); b.isValid(); b = b.next()) {
        // Only the first level-1 heading is checked; the return ends the test, so the failure
        // below is reached only when no block is a level-1 heading.
        if (b.blockFormat().headingLevel() == 1) {
            EXPECT_EQ(b.charFormat().foreground().color(), QColor("#800000"));
            return;
        }
    }
    ADD_FAILURE() << "no heading on the contents page";
}

TEST(HelpWindow, NavigatesWithContentsBackForwardAndHome) {
    HelpWindow window;
    auto* contents = window.findChild<QListWidget*>("lstContents");
    auto* back = window.findChild<QAction*>("actBack");
    auto* forward = window.findChild<QAction*>("actForward");
    auto* home = window.findChild<QAction*>("actHome");
    // Stops here if any named child is absent, since every later step uses all four.
    ASSERT_TRUE(contents && back && forward && home);
    // A fresh window opens on the contents page with an empty history, so Back starts disabled.
    EXPECT_EQ(window.CurrentPage(), "index.html");
    EXPECT_FALSE(window.browser()->toPlainText().isEmpty());
    EXPECT_FALSE(back->isEnabled());

    window.ShowPage("kp_terms.html");
    EXPECT_TRUE(window.browser()->toPlainText().contains("sub lord", Qt::CaseInsensitive));
    // Showing a page also selects its row in the contents list, whose UserRole data holds the
    // page's file name.
    EXPECT_EQ(contents->currentItem()->data(Qt::UserRole).toString(), "kp_terms.html");
    ASSERT_TRUE(back->isEnabled());

    back->trigger();
    EXPECT_EQ(window.CurrentPage(), "index.html");
    ASSERT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(window.CurrentPage(), "kp_terms.html");

    // The row is taken from Pages(), so the contents list is expected to hold the pages in that
    // same order.
    const int row = int(HelpWindow::Pages().indexOf("data_and_files.html"));
    ASSERT_GE(row, 0);
    emit contents->itemClicked(contents->item(row));
    EXPECT_EQ(window.CurrentPage(), "data_and_files.html");
    EXPECT_TRUE(window.browser()->toPlainText().contains("orvikdemo.db"));

    home->trigger();
    EXPECT_EQ(window.CurrentPage(), "index.html");
}

TEST(HelpWindow, OpenReusesTheOneWindow) {
    // The second call returns the same window and, given no page, shows the contents page, which
    // is why CurrentPage is index.html and not dasha.html.
    HelpWindow* first = HelpWindow::Open(nullptr, "dasha.html");
    HelpWindow* again = HelpWindow::Open(nullptr);
    EXPECT_EQ(first, again);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->CurrentPage(), "index.html");
    first->close();  // deletes itself
    // close() only schedules the deletion; flushing DeferredDelete destroys the window, so the
    // next Open must build a new one, which opens on the page asked for.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HelpWindow* fresh = HelpWindow::Open(nullptr, "dasha.html");
    EXPECT_EQ(fresh->CurrentPage(), "dasha.html");
    fresh->close();
}

// Help opens maximised with the page focused, centred on the main window
// when brought back to its normal size; Escape closes it.
TEST(HelpWindow, OpensMaximisedFocusedOverTheMainWindowAndEscapeCloses) {
    // Flushes deletions left by earlier tests so that Open builds a fresh window over main.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // help windows closed before
    QWidget main;
    main.setGeometry(150, 150, 500, 400);
    main.show();
    // The QPointer turns null once the window is deleted, which the last check uses to see that
    // Escape both closed and destroyed it.
    QPointer<HelpWindow> help = HelpWindow::Open(&main);
    QApplication::processEvents();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isMaximized());
    EXPECT_EQ(help->focusWidget(), help->browser());
    // normalGeometry is the size the window returns to from maximised; its centre must lie within
    // 8 pixels of main's centre, so an offset of (3, -4) gives 7 and passes.
    const QPoint offset = help->normalGeometry().center() - main.geometry().center();
    EXPECT_LE(offset.manhattanLength(), 8) << offset.x() << "," << offset.y();

    QTest::keyClick(help->browser(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(help);
}

TEST(FrmAbout, ShowsTitleVersionDescriptionWarningAndCredit) {
    FrmAbout about;
    EXPECT_EQ(about.objectName(), "frmAbout");
    EXPECT_EQ(about.windowTitle(), "About Orvik");
    auto text = [&](const char* name) {
        auto* l = about.findChild<QLabel*>(name);
        return l ? l->text() : QString("<missing>");
    };
    EXPECT_EQ(text("lblTitle"), "Orvik");
    QStringList v = QString(ORVIK_VERSION).split('.');
    while (v.size() < 3) v << "0";
    EXPECT_EQ(text("lblVersion"), "Version " + v.mid(0, 3).join('.'));
    EXPECT_TRUE(text("lblDescription").startsWith("Orvik computes Charts by Vedic and KP methods"));
    // The double space is part of the expected text and must match exactly.
    EXPECT_TRUE(text("lblDescription").contains("integrated  for quick KP predictions"));
    EXPECT_EQ(
        text("lblDisclaimer"),
        "Warning: :- Orvik is to be used by the user at his own risk.  Author is not responsibe for user "
        "actions based on the software. ");
    EXPECT_EQ(text("lblCredit"),
              "Place data: GeoNames (geonames.org), CC BY 4.0 and CC BY 3.0\n"
              "Orvik is free software under the GNU Affero General Public License 3.0 or later; its precise "
              "engine is Swiss Ephemeris (Astrodienst, AGPL).");
    // With no database or engine text given, those lines stay hidden. isVisibleTo is measured
    // against the dialog, which is not shown yet.
    EXPECT_FALSE(about.findChild<QLabel*>("lblDatabase")->isVisibleTo(&about)) << "no database, no line";
    EXPECT_FALSE(about.findChild<QLabel*>("lblEngine")->isVisibleTo(&about));
    // The third constructor argument fills and shows the engine line.
    FrmAbout withEngine(nullptr, {}, QStringLiteral("Engine: built-in"));
    EXPECT_EQ(withEngine.findChild<QLabel*>("lblEngine")->text(), "Engine: built-in");
    EXPECT_TRUE(withEngine.findChild<QLabel*>("lblEngine")->isVisibleTo(&withEngine));

    about.show();
    auto* ok = about.findChild<QPushButton*>("cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "&OK");
    ok->click();
    // OK only hides the dialog; about lives on the stack, so it is not deleted here.
    EXPECT_FALSE(about.isVisible());
}

TEST(FrmDisplay, ShowsCaptionAndBoldTextModallyAndAcceptCloses) {
    QFont font("DejaVu Sans", 8);
    const QString text = " Sun\r\n\r\nTithi : Pratipada\r\nRasi : Sagittarius";
    // Show returns while the dialog is open and modal, and the test carries on; the guarded
    // pointer lets the end confirm that Accept deleted the dialog.
    QPointer<FrmDisplay> display = FrmDisplay::Show(nullptr, "Wednesday,01-Jan-2003", text, font);
    ASSERT_TRUE(display);
    EXPECT_EQ(display->objectName(), "frmDisplay");
    EXPECT_TRUE(display->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), display.data());
    EXPECT_EQ(display->windowTitle(), "Wednesday,01-Jan-2003");
    // The text, with its \r\n breaks, is set on the label unchanged.
    EXPECT_EQ(display->label()->text(), text);
    // The label keeps the given font family but is made bold.
    EXPECT_TRUE(display->label()->font().bold());
    EXPECT_EQ(display->label()->font().family(), font.family());

    auto* accept = display->findChild<QPushButton*>("cmdAccept");
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->text(), "&Accept");
    accept->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(display.isNull());
}

}  // namespace
}  // namespace orvik
