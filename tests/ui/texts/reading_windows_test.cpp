// The character-reading windows frmSunSign and frmVenus over an accepted
// chart, in English and Hindi, with the reading files the build made.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "texts/knowhow.h"
#include "texts/reading_file.h"
#include "texts/readings.h"
#include "ui/accepted_chart_fixture.h"
#include "ui/print_header.h"
#include "ui/texts/sun_sign_window.h"
#include "ui/texts/venus_window.h"
#include "ui/translation.h"
#include "zodiac/lookups.h"

// Readable failure messages for QString values.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace orvik {
namespace {

using testing::AcceptedChart;

// The key worked out from the longitudes by sign number, not by sign name.
std::string Letter(double lon) { return std::string(1, static_cast<char>('A' + SignIndexOf(lon) - 1)); }

// The reading of `key` in the built file, as the box shows it; in Hindi from
// the Hindi file beside it ("Venus-hi.txt"), in UTF-8.
QString Reading(const char* file, const std::string& key, bool hindi = false) {
    // Built reading files live in ORVIK_BIN_DIR. For Hindi the last four characters are swapped,
    // so "Venus.txt" becomes "Venus-hi.txt".
    QString name = QString::fromLatin1(file);
    if (hindi) name = name.chopped(4) + QStringLiteral("-hi.txt");
    const std::optional<std::string> text =
        LookupReading(QFile::encodeName(QDir(ORVIK_BIN_DIR).filePath(name)).toStdString(), key);
    // A missing key fails here with the file and key named; value_or then gives an empty string,
    // so the caller's comparison fails too instead of throwing.
    EXPECT_TRUE(text) << name.toStdString() << " " << key;
    const std::string bytes = text.value_or("");
    // Hindi bytes are decoded as UTF-8 and English bytes as Latin-1, and each CRLF is reduced to
    // LF to match what a text box returns.
    return (hindi ? QString::fromStdString(bytes) : QString::fromLatin1(bytes)).replace("\r\n", "\n");
}

// Finds a menu command by its object name; when no action has that name, it records a failure and
// returns null.
QAction* Command(QWidget* w, const char* name) {
    auto* a = w->findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
}

// Runs queued events, then the deferred deletions that processEvents alone does not deliver, so a
// window closed by a menu command is destroyed before the test asks which window is open.
void Settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ReadingWindows : public ::testing::TestWithParam<const char*> {};

// The key and the texts are derived from the fixture's chart rather than written out, so the test
// follows whatever chart the fixture holds.
TEST_P(ReadingWindows, SunAndMoonReadingOfTheChart) {
    AcceptedChart f(GetParam());
    auto* w = f.Open<FrmSunSign>(window::SunSign);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmSunSign");
    EXPECT_EQ(w->windowTitle(), Tr(QStringLiteral("Sun & Moon Signs")));
    EXPECT_TRUE(f.dialogs.Calls().empty()) << "found, so no message";

    // The key is two letters: the sign of longitude 1, then the sign of longitude 2. For example,
    // signs 5 and 1 give "EA".
    std::string key = Letter(f.state.chart.lon[1]);
    key += Letter(f.state.chart.lon[2]);
    // The production key builder must agree with this letter-by-letter derivation.
    EXPECT_EQ(SunMoonKey(f.state.tables, f.state.chart), key);
    const bool hindi = f.state.IsHindi();
    EXPECT_EQ(w->readingBox()->toPlainText(), Reading("sgntab.txt", key, hindi));
    // The equality above compares the window with the -hi file, so this check also requires that
    // file to hold Devanagari text.
    if (hindi) {
        EXPECT_TRUE(w->readingBox()->toPlainText().contains(QStringLiteral("\u0930\u093e\u0936")))
            << "a Hindi reading (राश...)";
    }
    EXPECT_EQ(w->nameLabel()->text(), "Ravi");
    EXPECT_EQ(w->noteLabel()->text().toStdString(), ReadingNoteText(ReadingNote::SunMoon, hindi));
    EXPECT_TRUE(w->noteLabel()->isVisible());
    EXPECT_EQ(w->noteLabel()->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));

    // The same longitudes as the key, now turned into sign names for the label above the reading.
    const std::string sun = SignNameOf(f.state.tables, f.state.chart.lon[1]);
    const std::string moon = SignNameOf(f.state.tables, f.state.chart.lon[2]);
    EXPECT_EQ(w->signLabel()->text(),
              f.state.IsHindi()
                  ? f.Shown(" AapakI saUya- raSaI : " + sun + "  |  caMd` raSaI : " + moon)
                  : QString::fromStdString(" your Sun Sign is " + sun + "  and Moon Sign is " + moon));
    // The sign label follows the language's label font, while the reading box keeps a fixed
    // 12-point English font in both languages.
    EXPECT_EQ(w->signLabel()->font().families(), DisplayFont(FontTarget::Label, f.lang()).families());
    EXPECT_EQ(w->readingBox()->font().families(), EnglishFont("Verdana", 12).families());
    EXPECT_EQ(w->readingBox()->font().pointSize(), 12);

    QStringList menus;
    for (QAction* a : w->menuBar()->actions()) menus << a->text();
    // The menu titles in order, each passed through Tr so that the Hindi run compares translated
    // text.
    QStringList expected{"&Venus", "&Jupiter", "&Saturn", "&Ascendent", "&Print", "Print to PDF…"};
    for (QString& text : expected) text = Tr(text);
    EXPECT_EQ(menus, expected);
    // Samples the bar's background three pixels from its right edge, at mid-height.
    const QImage bar = w->menuBar()->grab().toImage();
    EXPECT_EQ(bar.pixelColor(bar.width() - 3, bar.height() / 2), QColor(0xA5, 0xF5, 0x9E));
}

// Each case opens the reading window for one file; the argument map holds the file and, except for
// the ascendant, the planet number.
TEST_P(ReadingWindows, PlanetAndAscendantReadingsOfTheChart) {
    AcceptedChart f(GetParam());
    const bool hindi = f.state.IsHindi();
    const struct {
        const char* file;
        int planetId;  // 0: the ascendant, no planet argument
    } cases[] = {{"Venus.txt", 6}, {"Jupiter.txt", 5}, {"Saturn.txt", 7}, {"Ascendent.txt", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WindowArgs args{{arg::ReadingFile, QString(c.file)}};
        // For the ascendant the ReadingPlanet entry is left out entirely, rather than set to 0.
        if (c.planetId) args[arg::ReadingPlanet] = c.planetId;
        auto* w = f.Open<FrmVenus>(window::Reading, args);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), "frmVenus");
        EXPECT_EQ(w->windowTitle(), Tr(QStringLiteral(" Venus , Jupiter , Saturn & Ascendent ")));
        // The ascendant reads cusp[1]; a planet reads its own longitude, so planet 6 reads lon[6].
        const double lon =
            c.planetId ? f.state.chart.lon[static_cast<std::size_t>(c.planetId)] : f.state.chart.cusp[1];
        // The box shows the file's record with three spaces in front of it.
        EXPECT_EQ(w->readingBox()->toPlainText(), "   " + Reading(c.file, Letter(lon), hindi));
        const std::string sign = SignNameOf(f.state.tables, lon);
        const std::string planet =
            c.planetId ? f.state.tables.planetNames[static_cast<std::size_t>(c.planetId)] : "";
        QString line;
        // The expected sentence depends on the case and the language; the ascendant sentence names
        // no planet.
        if (c.planetId == 0)
            line = hindi ? f.Shown(" AapakI janmaraSaI : " + sign)
                         : QString::fromStdString(" Your Ascendent is in  " + sign);
        else
            line = hindi ? f.Shown(" Aapaka " + planet + " " + sign + "  mao hO ")
                         : QString::fromStdString(" your " + planet + " is in  " + sign);
        EXPECT_EQ(w->signLabel()->text(), line);
        EXPECT_EQ(w->nameLabel()->text(), "Ravi");
        // The ascendant note is shown only when planet is 0, yet its text is checked in every
        // case.
        EXPECT_EQ(w->ascendantNote()->isVisible(), c.planetId == 0);
        EXPECT_EQ(w->ascendantNote()->text().toStdString(), ReadingNoteText(ReadingNote::Ascendant, hindi));
        EXPECT_TRUE(f.dialogs.Calls().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadingWindows, ::testing::Values("english", "hindi"),
                         [](const auto& param) { return std::string(param.param); });

// Commands inside frmVenus reload that same window, while a switch to or from frmSunSign closes
// one window and opens the other.
TEST(ReadingWindowMenus, MoveBetweenTheReadings) {
    AcceptedChart f("english");
    // A file with no planet gives the ascendant reading, with its note shown.
    auto* venus = f.Open<FrmVenus>(window::Reading, {{arg::ReadingFile, QString("Ascendent.txt")}});
    ASSERT_NE(venus, nullptr);
    EXPECT_TRUE(venus->ascendantNote()->isVisible());

    // The four entries reload the same window.
    Command(venus, "mnuSaturn")->trigger();
    Settle();
    // The same window object stays registered after the reload.
    EXPECT_EQ(f.state.OpenedWindow(window::Reading), venus);
    EXPECT_FALSE(venus->ascendantNote()->isVisible());
    EXPECT_EQ(venus->readingFile(), "Saturn.txt");
    EXPECT_EQ(venus->readingPlanet(), 7);
    EXPECT_EQ(venus->readingBox()->toPlainText(),
              "   " + Reading("Saturn.txt", Letter(f.state.chart.lon[7])));
    // The planet name in the sign line comes from the tables, which give "Sat" for planet 7 in
    // English.
    EXPECT_TRUE(venus->signLabel()->text().startsWith(" your Sat is in  "));
    Command(venus, "mnuAscendent")->trigger();
    EXPECT_TRUE(venus->ascendantNote()->isVisible());
    EXPECT_EQ(venus->readingBox()->toPlainText(),
              "   " + Reading("Ascendent.txt", Letter(f.state.chart.cusp[1])));
    QStringList menus;
    for (QAction* a : venus->menuBar()->actions()) menus << a->text();
    // frmVenus has a Sun and Moon entry that frmSunSign lacks; in Qt menu text "&&" shows a
    // literal ampersand and a single "&" marks the shortcut letter.
    EXPECT_EQ(menus, (QStringList{"&Venus", "&Jupiter", "&Saturn", "&Ascendent", "S&un && Moon", "&Print",
                                  "Print to PDF…"}));

    // "S&un && Moon" closes it and opens frmSunSign.
    Command(venus, "mnuSunMoon")->trigger();
    Settle();
    EXPECT_EQ(f.state.OpenedWindow(window::Reading), nullptr);
    auto* sun = qobject_cast<FrmSunSign*>(f.state.OpenedWindow(window::SunSign));
    ASSERT_NE(sun, nullptr);
    EXPECT_TRUE(sun->isVisible());

    // And its entries close it and open frmVenus for the chosen file.
    Command(sun, "mnuJupiter")->trigger();
    Settle();
    EXPECT_EQ(f.state.OpenedWindow(window::SunSign), nullptr);
    // A new window was opened, so the pointer is fetched again instead of reusing the deleted one.
    venus = qobject_cast<FrmVenus*>(f.state.OpenedWindow(window::Reading));
    ASSERT_NE(venus, nullptr);
    EXPECT_EQ(venus->readingFile(), "Jupiter.txt");
    EXPECT_EQ(venus->readingPlanet(), 5);
    EXPECT_EQ(venus->readingBox()->toPlainText(),
              "   " + Reading("Jupiter.txt", Letter(f.state.chart.lon[5])));
    EXPECT_TRUE(f.dialogs.Calls().empty());
}

// Each failure shows exactly one message box with no icon, leaves the reading box empty and the
// window open, and printing then does nothing.
TEST(ReadingWindowFailures, MissingFileOrKeySaysSoAndStaysOpen) {
    AcceptedChart f("english");
    const struct {
        WindowArgs args;
        QString says;
    } cases[] = {
        {{{arg::ReadingFile, QString("NoSuchReadings.txt")}, {arg::ReadingPlanet, 6}},
         "The reading file \"" + QDir(ORVIK_BIN_DIR).filePath("NoSuchReadings.txt") +
             "\" is missing. Reinstall Orvik to restore it."},
        {{{arg::ReadingFile, QString("Venus.txt")}, {arg::ReadingPlanet, 42}}, "Not found "},  // no key
        {{}, "Not found "},
    };
    for (const auto& c : cases) {
        const WindowArgs& args = c.args;
        f.dialogs.ClearCalls();
        // An empty map is replaced by one holding only an unrelated key, so the window gets
        // neither a file nor a planet and reports "Not found ".
        auto* w = f.Open<FrmVenus>(window::Reading, args.isEmpty() ? WindowArgs{{"other", 1}} : args);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(f.dialogs.Calls().size(), 1u);
        EXPECT_EQ(f.dialogs.Calls()[0].text, c.says);
        EXPECT_EQ(f.dialogs.Calls()[0].icon, MessageIcon::None);
        EXPECT_TRUE(w->readingBox()->toPlainText().isEmpty());
        EXPECT_TRUE(w->isVisible());
        // Nothing to print: no printer is asked for.
        f.dialogs.ClearCalls();
        // Print returns false and asks for no printer when there is no reading to print.
        EXPECT_FALSE(w->Print());
        EXPECT_TRUE(f.dialogs.Calls().empty());
    }
}

// A reading file that is not as the build made it says so and names the
// file, at once, whatever is wrong with it; a flipped bit is found by the
// checksum list beside the files.
TEST(ReadingWindowFailures, ADamagedFileIsNamed) {
    AcceptedChart f("english");
    // The intact built file is the source for the damaged copies made below.
    QFile source(QDir(ORVIK_BIN_DIR).filePath("Jupiter.txt"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray good = source.readAll();
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
        const char* says;
    } cases[] = {
        {"empty", [](const QString& p) { QFile(p).open(QIODevice::WriteOnly); }, "is damaged"},
        {"cut short",
         [&good](const QString& p) {
             QFile out(p);
             out.open(QIODevice::WriteOnly);
             // Only the first 1000 bytes are kept.
             out.write(good.left(1000));
         },
         "is damaged"},
        {"all zero bytes",
         [&good](const QString& p) {
             QFile out(p);
             out.open(QIODevice::WriteOnly);
             // The file keeps the good file's length, so only the content differs.
             out.write(QByteArray(good.size(), '\0'));
         },
         "is damaged"},
        {"one bit flipped",
         [&good](const QString& p) {
             QByteArray bytes = good;
             // The XOR with 0x04 inverts one bit of byte 5000 and leaves the file length
             // unchanged.
             bytes[5000] = static_cast<char>(bytes[5000] ^ 0x04);
             QFile out(p);
             out.open(QIODevice::WriteOnly);
             out.write(bytes);
         },
         "is damaged"},
        {"4 GB",
         [](const QString& p) {
             QFile out(p);
             out.open(QIODevice::WriteOnly);
             // 4LL << 30 is 4,294,967,296 bytes, one more than a 32-bit unsigned size can hold.
             out.resize(4LL << 30);  // sparse: no disk is filled
         },
         "is damaged"},
        {"a folder", [](const QString& p) { QDir().mkpath(p); }, "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // The checksum list is copied into the temporary folder, beside the damaged copy.
        ASSERT_TRUE(
            QFile::copy(QDir(ORVIK_BIN_DIR).filePath("readings.sha256"), dir.filePath("readings.sha256")));
        const QString path = dir.filePath("Jupiter.txt");
        // Each case leaves its own kind of damage at the path; the folder case puts a directory
        // there instead of a file.
        c.make(path);
        f.dialogs.ClearCalls();
        // The full path is passed as the file argument, so the window reads the temporary copy and
        // not the built file.
        auto* w = f.Open<FrmVenus>(window::Reading, {{arg::ReadingFile, path}, {arg::ReadingPlanet, 5}});
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(f.dialogs.Calls().size(), 1u);
        // The prefix is the 18 characters of `The reading file "`, then the path, then one closing
        // quote, hence path.size() + 19.
        EXPECT_EQ(f.dialogs.Calls()[0].text.left(path.size() + 19), "The reading file \"" + path + "\"");
        EXPECT_TRUE(f.dialogs.Calls()[0].text.contains(QLatin1String(c.says)))
            << f.dialogs.Calls()[0].text.toStdString();
        EXPECT_TRUE(w->readingBox()->toPlainText().isEmpty());
        // Closed so the next case opens a fresh window; the temporary folder is removed at the end
        // of each pass.
        w->close();
    }
}

// A file whose record for the chart is damaged says so and names the file,
// not "Not found ".
TEST(ReadingWindowFailures, ADamagedRecordNamesTheFile) {
    AcceptedChart f("english");
    QTemporaryDir dir;
    const QString damaged = dir.filePath("Venus.txt");
    QFile source(QDir(ORVIK_BIN_DIR).filePath("Venus.txt"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    // Writes 0x05 at offset 25 of every full 4520-byte stride, so each stride is changed and any
    // short tail is left alone.
    for (qsizetype record = 0; record + 4520 <= bytes.size(); record += 4520) bytes[record + 20 + 5] = '\x05';
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    auto* w = f.Open<FrmVenus>(window::Reading, {{arg::ReadingFile, damaged}, {arg::ReadingPlanet, 6}});
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(f.dialogs.Calls().size(), 1u);
    // The message must name the file and report damage, instead of the "Not found " given for a
    // missing key.
    EXPECT_TRUE(f.dialogs.Calls()[0].text.startsWith("The reading file \"" + damaged + "\" is damaged"))
        << f.dialogs.Calls()[0].text.toStdString();
    EXPECT_TRUE(w->readingBox()->toPlainText().isEmpty());
}

TEST(ReadingWindowCommands, PrintsTheReadingAndBackShowsTheMainWindow) {
    AcceptedChart f("english");
    auto* w = f.Open<FrmVenus>(window::Reading,
                               {{arg::ReadingFile, QString("Jupiter.txt")}, {arg::ReadingPlanet, 5}});
    ASSERT_NE(w, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("reading.pdf");
    // Queues the answer to the next printer request, which is to print into this PDF file.
    f.dialogs.QueuePrinter(pdf);
    Command(w, "mnuPrint")->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    // Nothing left pending shows that the print command used the queued answer.
    EXPECT_EQ(f.dialogs.PendingAnswers(), 0u);
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The text checks run only where pdftotext is installed; the check that the PDF exists runs
    // everywhere.
    if (!pdftotext.isEmpty()) {
        QProcess p;
        // The "-" argument makes pdftotext write its text to standard output.
        p.start(pdftotext, {pdf, "-"});
        ASSERT_TRUE(p.waitForFinished());
        // The printed words in order, whatever the line breaks (and with the
        // font's "fi" ligatures spelled out).
        const QString printed = QString::fromUtf8(p.readAllStandardOutput())
                                    .normalized(QString::NormalizationForm_KC)
                                    .simplified();
        // The header first: whose chart, when it was printed, then whose
        // reading and the sign it reads.
        const QString header =
            ChartHeaderText(f.state.request, {}) + " Printed 1/6/2024 12:00 PM Ravi: your Jup is in Aries ";
        EXPECT_TRUE(printed.startsWith(header)) << printed.left(200).toStdString();
        const QString reading = Reading("Jupiter.txt", Letter(f.state.chart.lon[5])).simplified();
        // Everything after the header must be the reading itself, collapsed the same way; the
        // box's three leading spaces vanish under simplification.
        EXPECT_EQ(printed.mid(header.size()), reading);
    }

    // The back button must close the reading window and show the main window exactly once.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdBack"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(f.state.OpenedWindow(window::Reading), nullptr);
    EXPECT_EQ(f.mainWindowShown, 1);
}

}  // namespace
}  // namespace orvik
