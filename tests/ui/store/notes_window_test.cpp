/*
 * Drives the notes window as a user would, against a copy of the shipped database. The fixture
 * stores nothing itself: each test stores the chart request with StoreRequest, opens FrmNotes,
 * edits the NotesBox named "Text1" and clicks Save. It then checks what ScriptedDialogs recorded
 * and what LoadNotes reads back under KeyOf of the request. The tests cover round trips of long
 * and mixed-script text, blank text, a request that was never stored, and the key taken when the
 * window opens. They also cover line wrapping, a megabyte paragraph split into pieces, a locked
 * database, printing, and the question asked when leaving with unsaved notes.
 */
#include "ui/store/notes_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <memory>

#include "store/database.h"
#include "store/fault_files.h"
#include "store/notes.h"
#include "store/requests.h"
#include "ui/app_state.h"
#include "ui/colours.h"
#include "ui/scripted_dialogs.h"
#include "ui/store/notes_box.h"

namespace orvik {
namespace {

// The request every test stores first. It is rebuilt on each call, so KeyOf(Stored()) still finds
// saved notes after a test has changed `fields`.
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
    // Each test works on its own copy of orvikdemo.db, so saves never reach the shipped file and
    // no test sees another's notes. The currentRequest lambda captures `this` and returns `fields`
    // at call time, so changes a test makes to `fields` are what the window sees as the main
    // window's values.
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

    // The window is shown so that visibility, layout and key events behave as for a user. The
    // unique_ptr destroys it when the caller's scope ends, which lets a test reopen it and read
    // from the database again.
    std::unique_ptr<FrmNotes> Open() {
        auto w = std::make_unique<FrmNotes>(state);
        w->show();
        return w;
    }
    static NotesBox* Box(QWidget* w) { return w->findChild<NotesBox*>("Text1"); }
    static void ClickSave(QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>("cmdsave"), Qt::LeftButton);
    }

    // Counts usersdata rows holding nonblank notes, or gives -1 if the count query returns no row;
    // tests compare it before and after a Save.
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
    // Leading spaces, a second script, a 30000-character run and a trailing tab and spaces check
    // that notes are stored whole, neither trimmed nor cut.
    const QString text = QStringLiteral(
                             "  Saturn return: watch the 10th house.\n\u0936\u0928\u093f "
                             "\u0935\u0915\u094d\u0930\u0940 \u0939\u0948\n") +
                         QString(30000, QLatin1Char('x')) + QStringLiteral("\n\ttail  ");
    {
        // Scoped so this window is destroyed before `again` opens, which must then load the saved
        // text rather than keep its own.
        auto w = Open();
        EXPECT_EQ(w->objectName(), "frmNotes");
        EXPECT_EQ(w->windowTitle(), "Notes on Chart");
        EXPECT_TRUE(w->hasRequest());
        for (const char* button : {"cmdsave", "cmdexit"})  // colour buttons, as in every window
            EXPECT_TRUE(
                w->findChild<QPushButton*>(button)->styleSheet().contains(VbColour(kMenuColour).name()))
                << button;
        EXPECT_TRUE(Box(w.get())->notes().isEmpty()) << "notes never saved show an empty box";
        Box(w.get())->setNotes(text);
        ClickSave(w.get());
        EXPECT_EQ(dialogs.Messages(), QStringList{"Notes Saved"});
        EXPECT_TRUE(w->isVisible()) << "the window stays open after Save";
        // A second Save with changed text overwrites the first and adds a second message.
        Box(w.get())->setNotes(text + "!");
        ClickSave(w.get());
        EXPECT_EQ(dialogs.Messages().size(), 2);
    }
    auto again = Open();
    // Both the reopened box and a direct read give the second text, with its spaces and tab
    // intact.
    EXPECT_EQ(Box(again.get())->notes(), text + "!");
    EXPECT_EQ(LoadNotes(*state.db, KeyOf(fields)), text + "!");
}

TEST_F(NotesWindowTest, SpacesAloneChangeNothing) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    ASSERT_EQ(SaveNotes(*state.db, KeyOf(fields), "kept"), SaveNotesResult::Saved);
    auto w = Open();
    EXPECT_EQ(Box(w.get())->notes(), "kept");
    // Text of spaces alone is neither saved nor reported: no dialog appears and "kept" stays
    // stored.
    Box(w.get())->setNotes("     ");
    ClickSave(w.get());
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_EQ(LoadNotes(*state.db, KeyOf(fields)), QString("kept"));
}

TEST_F(NotesWindowTest, WithoutAStoredRequestNothingIsWritten) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    fields.minute = "5";  // the moment changed since the request was stored
    // Taken before the window opens, so an equal count afterwards shows the Save wrote notes to no
    // row.
    const int before = NotesRowsWritten();
    auto w = Open();
    // With the minute changed, no stored request matches `fields`, so the window opens without one
    // and Save only reports kMsgNotesNoRequest.
    EXPECT_FALSE(w->hasRequest());
    EXPECT_TRUE(Box(w.get())->notes().isEmpty());
    Box(w.get())->setNotes("a note with nowhere to go");
    ClickSave(w.get());
    EXPECT_EQ(dialogs.Messages(), QStringList{QString::fromLatin1(kMsgNotesNoRequest)});
    EXPECT_EQ(NotesRowsWritten(), before);
}

TEST_F(NotesWindowTest, KeyIsTakenWhenTheWindowOpens) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    auto w = Open();
    fields.name = "Someone else";  // the main window moved on while the notes were open
    Box(w.get())->setNotes("first note");
    ClickSave(w.get());
    EXPECT_EQ(dialogs.Messages(), QStringList{"Notes Saved"});
    // The notes land under the key of the original request, not the renamed `fields`, so the key
    // was read once, when the window opened.
    EXPECT_EQ(LoadNotes(*state.db, KeyOf(Stored())), QString("first note"));
}

// The words of a paragraph are broken at their boundaries, a word longer
// than the line anywhere.
TEST_F(NotesWindowTest, LinesBreakAfterWords) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    auto w = Open();
    NotesBox* box = Box(w.get());
    // Returns the text of each laid-out line of a block, cut from the block text by each
    // QTextLine's start and length; a block without a layout gives an empty list.
    const auto lines = [box](int blockNumber) {
        QStringList shown;
        const QTextBlock block = box->document()->findBlockByNumber(blockNumber);
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i)
            shown << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        return shown;
    };
    // Block 0 is prose of twelve sentences. Block 1 is a 600-character run with no space, which
    // can only be cut inside the word.
    box->setNotes(QStringLiteral("Saturn aspects the seventh house; %1\n%2")
                      .arg(QStringLiteral("Jupiter transits the tenth house. ").repeated(12),
                           QString(600, QLatin1Char('w'))));
    // Lets the box lay out the new text before the lines are read.
    QApplication::processEvents();
    const QStringList prose = lines(0);
    ASSERT_GT(prose.size(), 1);
    // Every line but the last ends in a space; the last holds the paragraph's tail and may end
    // anywhere.
    for (const QString& line : prose.mid(0, prose.size() - 1))
        EXPECT_TRUE(line.endsWith(QLatin1Char(' '))) << line.toStdString();  // broken after a word
    EXPECT_GT(lines(1).size(), 1);
}

// Where notes offset `offset` is in the box: soft breaks take no offset, a
// paragraph break one. At a soft break, the end of the piece before it.
int PositionOf(const NotesBox* box, int offset) {
    // `seen` is the notes offset where block b's text starts. A later block that does not start
    // soft stands for a '\n' and takes one offset; a soft one takes none. Example: blocks "ab" and
    // soft "cd" give notes "abcd". Offset 2 satisfies 2 <= 0+2 in the first block and returns
    // position 2. Offset 3 reaches the second block, at position 3, with seen 2 and returns 3+3-2
    // = 4. Past the end the result is -1.
    int seen = 0;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        if (b != box->document()->begin() && !NotesBox::StartsSoft(b)) {
            if (seen == offset) return b.position() - 1;
            ++seen;
        }
        // QTextBlock::length counts the block separator, so one is taken off to count the
        // characters alone.
        const int length = b.length() - 1;
        if (offset <= seen + length) return b.position() + offset - seen;
        seen += length;
    }
    return -1;
}

// The longest block's text length, separator excluded; it is checked against the piece limits
// after loading and after each edit.
int LongestBlock(const NotesBox* box) {
    int longest = 0;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        longest = std::max(longest, b.length() - 1);
    return longest;
}

// A paragraph of a megabyte is shown in pieces, so a key typed into it lays
// out one piece, not the megabyte (the speed is in bench_notes). The pieces
// are invisible to the notes: every edit, the clipboard and undo give the
// text they would give in one paragraph.
TEST_F(NotesWindowTest, AMegabyteParagraphIsEditedAsOne) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    // Each sentence is 34 characters, so 31000 of them make 1054000 characters, the megabyte
    // paragraph.
    const QString words = QStringLiteral("Jupiter transits the tenth house. ").repeated(31000);
    const QString syllables =  // Devanagari without a space: never cut inside a syllable
        QStringLiteral("\u0936\u0928\u093f\u0915\u094d\u0937").repeated(3000);
    const QString run(5000, QLatin1Char('x'));
    const QString text =
        QStringLiteral("Notes:\n") + words + QStringLiteral("\n") + syllables + QStringLiteral("\n") + run;
    ASSERT_EQ(SaveNotes(*state.db, KeyOf(fields), text), SaveNotesResult::Saved);
    auto w = Open();
    NotesBox* box = Box(w.get());
    ASSERT_EQ(box->notes(), text);
    // More than 500 blocks shows the loaded text was split. No loaded piece exceeds kPieceLength;
    // the checks after edits use kLongestPiece.
    EXPECT_GT(box->document()->blockCount(), 500);
    EXPECT_LE(LongestBlock(box), NotesBox::kPieceLength);
    // At every soft break, the piece before it must end where the text allows a cut. Among the
    // words that is after a space; among the syllables it is after the last code unit of the
    // repeated group.
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        if (!NotesBox::StartsSoft(b)) continue;
        const QString before = b.previous().text();
        if (before.startsWith(QStringLiteral("Jupiter"))) {
            EXPECT_TRUE(before.endsWith(QLatin1Char(' '))) << "a piece of words ends after a word";
        }
        if (b.text().startsWith(QChar(0x0936))) {
            EXPECT_TRUE(before.endsWith(QChar(0x0937))) << "a piece of syllables ends after a syllable";
        }
    }
    // Loading the notes and splitting them into pieces does not count as a change.
    EXPECT_FALSE(w->hasUnsavedChanges());

    // Each edit at a notes offset, and the notes it must give.
    struct Edit {
        const char* name;
        int offset;
        bool atPieceStart;  // the cursor after the soft break there, not before it
        std::function<void()> act;
        QString expected;
    };
    // The length of "Notes:\n", the first paragraph and its break.
    const int wordsAt = 7;  // where the long paragraph begins
    // The first soft break inside the words, and the offset it stands at.
    QTextBlock soft = box->document()->findBlockByNumber(2);
    ASSERT_TRUE(NotesBox::StartsSoft(soft));
    // soft.position() - 1 is the end of block 1, the first piece of the words, so the difference
    // is that piece's length and softAt is the notes offset of the break.
    const int softAt = wordsAt + (soft.position() - 1 - box->document()->findBlockByNumber(1).position());
    // key and paste build closures, so each Edit holds its action and runs it only after the
    // cursor has been placed.
    const auto key = [box](Qt::Key k) { return [box, k] { QTest::keyClick(box, k); }; };
    const auto paste = [box](const QString& s) {
        return [box, s] {
            QApplication::clipboard()->setText(s);
            box->paste();
        };
    };
    // The expected notes are built from the plain text. Enter on either side of the soft break
    // inserts '\n' at the same offset, Backspace removes the character before it and Delete the
    // one after. The pasted "\r\n" is expected as a single '\n'.
    QString typed = text, enter = text, back = text, del = text, pasted = text;
    typed.insert(wordsAt + 500000, QLatin1Char('a'));
    enter.insert(softAt, QLatin1Char('\n'));
    back.remove(softAt - 1, 1);
    del.remove(softAt, 1);
    pasted.insert(softAt, QStringLiteral("one\ntwo ") + run);
    const Edit edits[] = {
        {"a key deep in the paragraph", wordsAt + 500000, false, key(Qt::Key_A), typed},
        {"Enter before a soft break", softAt, false, key(Qt::Key_Return), enter},
        {"Enter after a soft break", softAt, true, key(Qt::Key_Return), enter},
        {"Backspace after a soft break", softAt, true, key(Qt::Key_Backspace), back},
        {"Delete before a soft break", softAt, false, key(Qt::Key_Delete), del},
        {"a paste with line ends", softAt, true, paste(QStringLiteral("one\r\ntwo ") + run), pasted},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        QTextCursor cursor = box->textCursor();
        // PositionOf places an offset at a soft break at the end of the earlier piece.
        // atPieceStart takes the start of the block after the break instead, the same notes offset
        // reached from the other side.
        cursor.setPosition(e.atPieceStart ? soft.position() : PositionOf(box, e.offset));
        box->setTextCursor(cursor);
        e.act();
        QApplication::processEvents();
        EXPECT_EQ(box->notes(), e.expected);
        EXPECT_LE(LongestBlock(box), NotesBox::kLongestPiece);
        EXPECT_TRUE(w->hasUnsavedChanges());
        // A single undo must take back the whole edit, including any re-splitting the box did
        // after it.
        box->undo();
        QApplication::processEvents();
        EXPECT_EQ(box->notes(), text) << "one undo takes the edit back";
        // The edit and its undo may rebuild blocks, so the block after the first soft break is
        // looked up again for the next edit.
        soft = box->document()->findBlockByNumber(2);
    }

    // Copying across soft breaks and a paragraph break gives the notes' text.
    QTextCursor selection = box->textCursor();
    // The selection runs from offset 2 across the paragraph break after "Notes:" and the soft
    // breaks in the first 10000 characters of the words. The clipboard must match the notes text,
    // so no soft break appears in it.
    selection.setPosition(PositionOf(box, 2));
    selection.setPosition(PositionOf(box, wordsAt + 10000), QTextCursor::KeepAnchor);
    box->setTextCursor(selection);
    box->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), text.mid(2, wordsAt + 10000 - 2));

    // A piece that grows past its length (typed, or given by an input
    // method) is cut again; Save stores the notes whole.
    QTextCursor end = box->textCursor();
    end.movePosition(QTextCursor::End);
    // Adding kLongestPiece characters at the end makes the last piece too long, until the box cuts
    // it while events are processed.
    end.insertText(QString(NotesBox::kLongestPiece, QLatin1Char('y')));
    QApplication::processEvents();
    EXPECT_LE(LongestBlock(box), NotesBox::kLongestPiece);
    ClickSave(w.get());
    // The stored notes are the original text plus the y's, with no trace of the pieces.
    EXPECT_EQ(LoadNotes(*state.db, KeyOf(fields)), text + QString(NotesBox::kLongestPiece, QLatin1Char('y')));
}

// Save while another program holds the database: nothing is written and the
// message gives the reason.
TEST_F(NotesWindowTest, SaveSaysWhyTheDatabaseRefused) {
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    auto w = Open();
    Box(w.get())->setNotes("a note while the file is busy");
    {
        // OtherConnection holds the database only inside this scope. The first Save meets the lock
        // and writes nothing; the second Save, after the scope, stores the same text still in the
        // box.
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
    Box(w.get())->setNotes("Jupiter transits the seventh house in spring.");
    const QString pdf = dir.filePath("notes.pdf");
    // The scripted print dialog answers with a PDF path, so printing writes a file the test can
    // read back.
    dialogs.QueuePrinter(pdf);
    w->findChild<QAction*>("mnuPrint")->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The text check runs only where pdftotext is installed; elsewhere the file's existence is the
    // whole check.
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

    // A screenshot is saved only when ORVIK_SHOTS_DIR is set; nothing in it is checked.
    if (const QByteArray shots = qgetenv("ORVIK_SHOTS_DIR"); !shots.isEmpty()) {
        auto shown = Open();
        Box(shown.get())
            ->setNotes(QStringLiteral("Saturn return: watch the 10th house.\n"
                                      "\u0936\u0928\u093f \u0935\u0915\u094d\u0930\u0940 \u0939\u0948"));
        shown->grab().save(QString::fromLocal8Bit(shots) + "/frmNotes.png");
    }
}

// Leaving the window, by Back or by closing it, asks to save notes that
// differ from the stored ones; Yes saves them, No leaves the stored notes.
TEST_F(NotesWindowTest, LeavingWithUnsavedChangesAsksToSaveThem) {
    // answer is the reply queued for the confirm question, and asked says whether that question
    // must appear.
    struct Case {
        const char* name;
        const char* text;  // typed into the box; nullptr: left as loaded
        bool saveFirst;    // Save before leaving
        bool byClose;      // closed instead of Back
        bool answer;
        bool asked;
        const char* stored;  // the notes afterwards
    };
    const Case cases[] = {
        {"unchanged", nullptr, false, false, true, false, "old"},
        {"changed, Yes", "new", false, false, true, true, "new"},
        {"changed, No", "new", false, false, false, true, "old"},
        {"changed, closed, Yes", "new", false, true, true, true, "new"},
        {"changed, closed, No", "new", false, true, false, true, "old"},
        {"blank is never saved", "   ", false, false, true, false, "old"},
        {"saved already", "new", true, false, true, false, "new"},
    };
    ASSERT_EQ(StoreRequest(*state.db, fields), StoreResult::Stored);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from notes "old" stored under the key, so `stored` is checked against a
        // known start.
        ASSERT_EQ(SaveNotes(*state.db, KeyOf(fields), "old"), SaveNotesResult::Saved);
        dialogs.ClearCalls();
        auto w = Open();
        if (c.text) Box(w.get())->setNotes(c.text);
        if (c.saveFirst) ClickSave(w.get());
        // Cleared after any Save, so its "Notes Saved" message is not counted with the leaving
        // question.
        dialogs.ClearCalls();
        // An answer is queued in every case; where no question is asked, it is left unused.
        dialogs.QueueConfirm(c.answer);
        if (c.byClose) {
            w->close();
        } else {
            QTest::mouseClick(w->findChild<QPushButton*>("cmdexit"), Qt::LeftButton);
        }
        EXPECT_FALSE(w->isVisible());
        const auto asked = dialogs.CallsOf(DialogCall::Kind::Confirm);
        ASSERT_EQ(asked.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(asked[0].text, "The notes have changed. Save them?");
        }
        EXPECT_EQ(LoadNotes(*state.db, KeyOf(fields)), QString(c.stored));
        // A fresh ScriptedDialogs drops any queued answer the case did not use, so it cannot
        // answer the next case's question.
        dialogs = ScriptedDialogs();
    }
}

}  // namespace
}  // namespace orvik
