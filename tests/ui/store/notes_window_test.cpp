#include "ui/store/notes_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "store/database.h"
#include "store/fault_files.h"
#include "store/notes.h"
#include "store/requests.h"
#include "ui/app_state.h"
#include "ui/scripted_dialogs.h"

namespace orvik {
namespace {

ChartRequest Stored() {
    ChartRequest r;
    r.name = "Kiran";
    r.lastName = "Rao";
    r.day = "1";
    r.month = "2";
    r.year = "1970";
    r.hour = "3";
    r.minute = "4";
    r.place = "Hyderabad";
    r.gmtOffset = "+5:30";
    r.zone = 5.5f;
    return r;
}

// The shipped database in a temporary folder and an AppState whose main
// window fields are `fields`.
class NotesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("orvikdemo.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), path));
        QString error;
        state.db = Database::Open(path, &error);
        ASSERT_NE(state.db, nullptr) << error.toStdString();
        state.dialogs = &dialogs;
        state.currentRequest = [this] { return fields; };
    }

    std::unique_ptr<FrmNotes> Open() {
        auto w = std::make_unique<FrmNotes>(state);
        w->show();
        return w;
    }
    static QPlainTextEdit* Box(QWidget* w) { return w->findChild<QPlainTextEdit*>("Text1"); }
    static void ClickSave(QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>("cmdsave"), Qt::LeftButton);
    }

    int NotesRowsWritten() {
        QSqlQuery q(state.db->connection());
        q.exec("select count(*) from usersdata where notes is not null and notes <> ''");
        return q.next() ? q.value(0).toInt() : -1;
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    AppState state;
    ChartRequest fields = Stored();
};

TEST_F(NotesWindowTest, NotesOfAnyLengthAndScriptSurviveARoundTrip) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    const QString text = QStringLiteral(
                             "  Saturn return: watch the 10th house.\n\u0936\u0928\u093f "
                             "\u0935\u0915\u094d\u0930\u0940 \u0939\u0948\n") +
                         QString(30000, QLatin1Char('x')) + QStringLiteral("\n\ttail  ");
    {
        auto w = Open();
        EXPECT_EQ(w->objectName(), "frmNotes");
        EXPECT_EQ(w->windowTitle(), "Notes on Chart");
        EXPECT_TRUE(w->hasRequest());
        EXPECT_TRUE(Box(w.get())->toPlainText().isEmpty()) << "notes never saved show an empty box";
        Box(w.get())->setPlainText(text);
        ClickSave(w.get());
        EXPECT_EQ(dialogs.Messages(), QStringList{"Notes Saved"});
        EXPECT_TRUE(w->isVisible()) << "the window stays open after Save";
        Box(w.get())->setPlainText(text + "!");
        ClickSave(w.get());
        EXPECT_EQ(dialogs.Messages().size(), 2);
    }
    auto again = Open();
    EXPECT_EQ(Box(again.get())->toPlainText(), text + "!");
    EXPECT_EQ(LoadNotes(*state.db, KeyOf(fields)), text + "!");
}

TEST_F(NotesWindowTest, SpacesAloneChangeNothing) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    ASSERT_EQ(SaveNotes(*state.db, KeyOf(fields), "kept"), SaveNotesResult::Saved);
    auto w = Open();
    EXPECT_EQ(Box(w.get())->toPlainText(), "kept");
    Box(w.get())->setPlainText("     ");
    ClickSave(w.get());
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_EQ(LoadNotes(*state.db, KeyOf(fields)), QString("kept"));
}

TEST_F(NotesWindowTest, WithoutAStoredRequestNothingIsWritten) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    fields.minute = "5";  // the moment changed since the request was stored
    const int before = NotesRowsWritten();
    auto w = Open();
    EXPECT_FALSE(w->hasRequest());
    EXPECT_TRUE(Box(w.get())->toPlainText().isEmpty());
    Box(w.get())->setPlainText("a note with nowhere to go");
    ClickSave(w.get());
    EXPECT_EQ(dialogs.Messages(), QStringList{QString::fromLatin1(kMsgNotesNoRequest)});
    EXPECT_EQ(NotesRowsWritten(), before);
}

TEST_F(NotesWindowTest, KeyIsTakenWhenTheWindowOpens) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    auto w = Open();
    fields.name = "Someone else";  // the main window moved on while the notes were open
    Box(w.get())->setPlainText("first note");
    ClickSave(w.get());
    EXPECT_EQ(dialogs.Messages(), QStringList{"Notes Saved"});
    EXPECT_EQ(LoadNotes(*state.db, KeyOf(Stored())), QString("first note"));
}

// A word longer than the line is broken anywhere, other words at their
// boundaries; an unbroken megabyte (as one line it froze the window for a
// minute) is laid out in moments.
TEST_F(NotesWindowTest, AWordLongerThanTheLineIsBrokenAnywhere) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    auto w = Open();
    QPlainTextEdit* box = Box(w.get());
    const auto lines = [box](int blockNumber) {
        QStringList shown;
        const QTextBlock block = box->document()->findBlockByNumber(blockNumber);
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i)
            shown << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        return shown;
    };

    box->setPlainText(QStringLiteral("Saturn aspects the seventh house; %1\n%2")
                          .arg(QStringLiteral("Jupiter transits the tenth house. ").repeated(12),
                               QString(600, QLatin1Char('w'))));
    QApplication::processEvents();
    const QStringList prose = lines(0);
    ASSERT_GT(prose.size(), 1);
    for (const QString& line : prose.mid(0, prose.size() - 1))
        EXPECT_TRUE(line.endsWith(QLatin1Char(' '))) << line.toStdString();  // broken after a word
    EXPECT_GT(lines(1).size(), 1);

    QElapsedTimer clock;
    clock.start();
    box->setPlainText(QString(1 << 20, QLatin1Char('x')));
    QApplication::processEvents();
    box->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_GT(lines(0).size(), 100);
}

// Save while another program holds the database: nothing is written and the
// message gives the reason.
TEST_F(NotesWindowTest, SaveSaysWhyTheDatabaseRefused) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    auto w = Open();
    Box(w.get())->setPlainText("a note while the file is busy");
    {
        testing::OtherConnection other(state.db->path());
        ASSERT_TRUE(other.Hold());
        ClickSave(w.get());
    }
    EXPECT_EQ(dialogs.Messages(),
              QStringList{"The notes could not be saved: the database is in use by another program (database "
                          "is locked)."});
    EXPECT_EQ(LoadNotes(*state.db, KeyOf(fields)), QString());
    ClickSave(w.get());
    EXPECT_EQ(LoadNotes(*state.db, KeyOf(fields)), QString("a note while the file is busy"));
}

TEST_F(NotesWindowTest, PrintAndBack) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    auto w = Open();
    Box(w.get())->setPlainText("Jupiter transits the seventh house in spring.");
    const QString pdf = dir.filePath("notes.pdf");
    dialogs.QueuePrinter(pdf);
    w->findChild<QAction*>("mnuPrint")->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (!pdftotext.isEmpty()) {
        QProcess p;
        p.start(pdftotext, {pdf, "-"});
        ASSERT_TRUE(p.waitForFinished());
        EXPECT_TRUE(
            QString::fromUtf8(p.readAllStandardOutput()).contains("Jupiter transits the seventh house"));
    }
    QTest::mouseClick(w->findChild<QPushButton*>("cmdexit"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(LoadNotes(*state.db, KeyOf(fields)), QString()) << "Back saves nothing";

    if (const QByteArray shots = qgetenv("ORVIK_SHOTS_DIR"); !shots.isEmpty()) {
        auto shown = Open();
        Box(shown.get())
            ->setPlainText(QStringLiteral("Saturn return: watch the 10th house.\n"
                                          "\u0936\u0928\u093f \u0935\u0915\u094d\u0930\u0940 \u0939\u0948"));
        shown->grab().save(QString::fromLocal8Bit(shots) + "/frmNotes.png");
    }
}

}  // namespace
}  // namespace orvik
