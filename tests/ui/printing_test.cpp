/*
 * Tests the printing functions by sending each print to a PDF file through a ScriptedDialogs queue
 * and reading the file back with poppler's pdfinfo, pdftotext and pdftoppm. WrapTextLines is
 * checked directly, with a width function that gives each character one unit. PrintText and
 * PrintWindowImage are checked end to end. Each PrintToPdf test gets a fresh temporary directory
 * and a fresh dialog queue, so a QueuePrinter call must come before every print that is meant to
 * write a file. Printed lines are compared after trimming, so layout spacing does not affect the
 * results.
 */
#include "ui/printing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/pdf_tools.h"
#include "ui/scripted_dialogs.h"

// Readable failure messages for QString values.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace orvik {
namespace {

using testing::PageCount;
using testing::RunTool;

// The text of one page (or all pages when page is 0), one printed line each.
QStringList PdfLines(const QString& pdf, int page = 0) {
    // With -layout each printed line comes out as one text line, so a wrapped line is not joined
    // to the next one.
    QStringList args{"-layout"};
    // Giving -f and -l the same number limits extraction to that one page. Page 0 leaves both off,
    // so all pages are read.
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    // The output name "-" makes pdftotext write to standard output, which RunTool captures. If the
    // tool fails, the result is an empty list.
    args << pdf << "-";
    QStringList lines;
    // pdftotext ends each page with a form feed. Lines that are blank or only a form feed are
    // dropped, and a form feed stuck to a text line is removed.
    for (const QString& l : RunTool("pdftotext", args).split('\n', Qt::SkipEmptyParts))
        if (!l.trimmed().isEmpty() && l != "\f") lines << l.trimmed().remove('\f');
    return lines;
}

// A fixed-pitch font gives every character the same width, so line lengths in the print are
// predictable.
QFont MonoFont(int points) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(points);
    return f;
}

// One character, one unit: makes the line breaking easy to read.
double Chars(const QString& s) { return double(s.size()); }

TEST(WrapTextLines, BreaksAtSpacesAndTabsCutsLongWordsAndKeepsEmptyLines) {
    struct Case {
        const char* name;
        QString text;
        double width;
        QStringList lines;
    };
    // Example: "one two three" at width 8 gives "one two " (8 units, space kept) and then "three".
    // "abcdefghij" at width 4 is cut into "abcd" and "efgh", and "ij " carries on to the break.
    // Even at width 0.5, each line still takes one character.
    const Case cases[] = {
        {"fits", "one two", 10, {"one two"}},
        {"wraps with the break kept", "one two three", 8, {"one two ", "three"}},
        {"spaces after the break go", "one   two", 4, {"one  ", "two"}},
        {"tab is a break", "ab\tcd ef", 5, {"ab\tcd ", "ef"}},
        {"word wider than the line is cut", "abcdefghij xy", 4, {"abcd", "efgh", "ij ", "xy"}},
        {"at least one character a line", "abc", 0.5, {"a", "b", "c"}},
        {"only spaces print one empty-looking line", "    ", 10, {"    "}},
        {"empty paragraphs", "a\r\n\r\nb", 10, {"a", "", "b"}},
        {"lone line feeds too", "a\nb", 10, {"a", "b"}},
        {"empty text", "", 10, {""}},
    };
    // The case name is added to each failure message so the failing case can be identified.
    for (const auto& c : cases) EXPECT_EQ(WrapTextLines(c.text, c.width, Chars), c.lines) << c.name;
}

class PrintToPdf : public ::testing::Test {
protected:
    // Files live in the fixture's temporary directory, which is removed with the fixture.
    QString Pdf(const QString& name = "out.pdf") const { return dir.filePath(name); }
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
};

TEST_F(PrintToPdf, EmptyTextPrintsNothingAndAsksForNoPrinter) {
    dialogs.QueuePrinter(Pdf());
    // Empty text returns false before any dialog is asked for, so the queued printer answer is
    // left unused and no file appears.
    EXPECT_FALSE(PrintText(QString(), MonoFont(10), dialogs));
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintToPdf, CancelledPrinterDialogPrintsNothing) {
    dialogs.QueuePrinterCancel();
    // Both print paths return false on a cancelled printer dialog. Two calls are recorded and the
    // directory stays empty.
    EXPECT_FALSE(PrintText("Some text", MonoFont(10), dialogs));
    QWidget w;
    w.resize(100, 50);
    dialogs.QueuePrinterCancel();
    EXPECT_FALSE(PrintWindowImage(&w, dialogs));
    EXPECT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(PrintToPdf, LongTextContinuesOnNewPagesWithoutLosingLines) {
    QStringList numbered;
    // Zero-padded numbers 001 to 150 make a lost, doubled or reordered line show up in the
    // comparison.
    for (int i = 1; i <= 150; ++i) numbered << QString("Line %1 end").arg(i, 3, 10, QChar('0'));
    dialogs.QueuePrinter(Pdf());
    // Joining with "\r\n" also checks that CRLF separates paragraphs.
    ASSERT_TRUE(PrintText(numbered.join("\r\n"), MonoFont(12), dialogs));

    const int pages = PageCount(Pdf());
    ASSERT_GE(pages, 2);
    QStringList printed;
    for (int p = 1; p <= pages; ++p) {
        const QStringList onPage = PdfLines(Pdf(), p);
        // Every page must carry text, so an empty extra page fails the test.
        ASSERT_FALSE(onPage.isEmpty()) << "page " << p;
        printed << onPage;
    }
    // The page-by-page lines together must equal the input exactly, across every page break.
    EXPECT_EQ(printed, numbered);
}

TEST_F(PrintToPdf, ParagraphsWrapToTheLineWidthInPrint) {
    // A paragraph far wider than the page, and one word wider than a line.
    QStringList words;
    // Sixty words of five or six characters each join to about 400 characters, far wider than one
    // line at 14 pt.
    for (int i = 0; i < 60; ++i) words << QString("word%1").arg(i);
    const QString longWord(300, 'x');
    dialogs.QueuePrinter(Pdf());
    ASSERT_TRUE(PrintText(words.join(' ') + "\r\n" + longWord, MonoFont(14), dialogs));

    const QStringList lines = PdfLines(Pdf());
    ASSERT_GT(lines.size(), 3);
    // Words are never split, and all arrive in order.
    QStringList printedWords;
    QString cut;
    for (const QString& l : lines) {
        // Only the cut pieces of the long word start with 'x', because every other word starts
        // with "word".
        if (l.startsWith('x'))
            cut += l;
        else
            printedWords << l.split(' ', Qt::SkipEmptyParts);
    }
    // A word split over two lines would appear as two entries here, and the comparison would fail.
    EXPECT_EQ(printedWords, words);
    EXPECT_EQ(cut, longWord);
    // The last line is a piece of the cut word, so it must be shorter than the whole word.
    EXPECT_LT(lines.last().size(), 300);
}

TEST_F(PrintToPdf, TextBoxPrintsItsSelectionWhenAsked) {
    QTextEdit box;
    box.setPlainText("alpha paragraph\nsecond paragraph\nthird");
    QTextCursor cursor(box.document());
    cursor.setPosition(6);
    // "alpha " is 6 characters, "paragraph" ends at 15, the paragraph break is at 15, and "second"
    // runs from 16 to 22.
    cursor.setPosition(22, QTextCursor::KeepAnchor);  // "paragraph\nsecond"
    box.setTextCursor(cursor);

    dialogs.QueuePrinter(Pdf("sel.pdf"));
    // True asks for the selection only. The second print, without it, prints the whole box.
    ASSERT_TRUE(PrintText(&box, dialogs, true));
    EXPECT_EQ(PdfLines(Pdf("sel.pdf")), (QStringList{"paragraph", "second"}));

    dialogs.QueuePrinter(Pdf("all.pdf"));
    ASSERT_TRUE(PrintText(&box, dialogs));
    EXPECT_EQ(PdfLines(Pdf("all.pdf")), (QStringList{"alpha paragraph", "second paragraph", "third"}));
}

TEST_F(PrintToPdf, WindowImageFillsThePageWidthKeepingItsShape) {
    QWidget window;
    // 400 by 200 gives a width-to-height ratio of 2, which is checked below.
    window.setFixedSize(400, 200);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::red);
    window.setPalette(pal);
    // Without autofill, the red palette colour would not be painted as the background.
    window.setAutoFillBackground(true);

    dialogs.QueuePrinter(Pdf());
    ASSERT_TRUE(PrintWindowImage(&window, dialogs));
    EXPECT_EQ(PageCount(Pdf()), 1);

    // Render the page and measure the red area.
    RunTool("pdftoppm", {"-r", "40", "-png", "-singlefile", Pdf(), dir.filePath("page")});
    QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    // The bounds start past the opposite edges, so the first red pixel sets all four of them.
    // Right stays -1 if no red pixel is found.
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The loose thresholds accept the slightly changed reds that PDF rendering produces at
            // the edges.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    ASSERT_GE(right, 0) << "no image on the page";
    const double w = right - left + 1, h = bottom - top + 1;
    // The shape is kept: 400/200 = 2, within 0.1.
    EXPECT_NEAR(w / h, 2.0, 0.1);
    EXPECT_GT(w, page.width() * 0.8);  // scaled up to the printable width
}

// A window with a list far longer than its visible part and a grid below it:
// the print holds every row once, in order, over several pages, each row
// whole on one page, the grid text at least 8 pt; afterwards the window is as
// it was.
TEST_F(PrintToPdf, WindowPrintsEveryRowOfItsListsOverPagesAndIsPutBack) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Heading above the list"));
    auto* list = new QListWidget;
    QStringList rows;
    for (int i = 1; i <= 120; ++i) rows << QString("Period %1 ends").arg(i, 3, 10, QChar('0'));
    list->addItems(rows);
    // At a fixed height of 200, only part of the 120 rows is visible, so the print must reach rows
    // beyond the visible part.
    list->setFixedHeight(200);
    layout->addWidget(list);
    auto* grid = new QTableWidget(3, 2);
    QFont cellFont("DejaVu Sans");
    cellFont.setPointSize(8);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(QString("Cell%1%2").arg(r).arg(c));
            item->setFont(cellFont);
            grid->setItem(r, c, item);
        }
    layout->addWidget(grid);
    window.resize(420, 500);
    window.show();
    // The list is scrolled to 30, so the print must not start at the scrolled row, and the value
    // must come back afterwards.
    list->verticalScrollBar()->setValue(30);
    const QSize size = window.size();
    const QSize listSize = list->size();

    dialogs.QueuePrinter(Pdf());
    ASSERT_TRUE(PrintWindowImage(&window, dialogs));
    // The window size, list size, scroll position and the list's fixed maximum height must all be
    // as they were before printing.
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(list->size(), listSize);
    EXPECT_EQ(list->verticalScrollBar()->value(), 30);
    EXPECT_EQ(list->maximumHeight(), 200);

    const int pages = PageCount(Pdf());
    EXPECT_GE(pages, 2);
    EXPECT_LE(pages, 4);
    QStringList printed;
    for (int p = 1; p <= pages; ++p)
        for (const QString& line : PdfLines(Pdf(), p))
            if (line.startsWith("Period")) printed << line;
    // Each row is matched as a whole line within one page, so a row split over two pages or
    // printed twice would fail here.
    EXPECT_EQ(printed, rows);
    EXPECT_TRUE(PdfLines(Pdf(), 1).contains("Heading above the list"));

    // Word heights of the 8 pt grid text: at least its size on screen.
    const QString boxes = RunTool("pdftotext", {"-bbox", Pdf(), "-"});
    // Picks the bounding box of the word Cell00 from the -bbox output. yMax minus yMin is the
    // word's height in points.
    static const QRegularExpression word(R"re(yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">Cell00<)re");
    const auto m = word.match(boxes);
    ASSERT_TRUE(m.hasMatch());
    // At least 8 points, the cell font size, so the image was not shrunk below its size on screen.
    EXPECT_GE(m.captured(2).toDouble() - m.captured(1).toDouble(), 8.0);
}

}  // namespace
}  // namespace orvik
