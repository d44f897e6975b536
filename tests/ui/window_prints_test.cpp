// Every window that prints, printed to a PDF file through its "Print to PDF…"
// command and read back: the texts of its grids, lists and labels are on the
// pages as text, every row of a long list included, the grid text at least
// 8 pt, and no more pages than the content needs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <map>

#include "chart/chart_tables.h"
#include "dasha/running_dasha.h"
#include "ui/accepted_chart_fixture.h"
#include "ui/pdf_tools.h"
#include "ui/print_header.h"
#include "ui/translation.h"

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace orvik {
namespace {

using testing::PageCount;
using testing::RunTool;

using testing::AcceptedChart;

// The largest height of each word on the pages, in points.
std::map<QString, double> WordHeights(const QString& pdf) {
    static const QRegularExpression word(R"re(yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]+)<)re");
    std::map<QString, double> heights;
    auto it = word.globalMatch(RunTool("pdftotext", {"-bbox", pdf, "-"}));
    while (it.hasNext()) {
        const auto m = it.next();
        double& h = heights[m.captured(3)];
        h = std::max(h, m.captured(2).toDouble() - m.captured(1).toDouble());
    }
    return heights;
}

// The texts a window shows: its visible labels and text boxes and every
// non-empty cell of its grids and lists (each line of a cell on its own),
// spaces collapsed.
struct ShownTexts {
    QStringList labels;
    QStringList cells;
};
ShownTexts TextsOf(const QWidget* w) {
    ShownTexts t;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().trimmed().isEmpty()) t.labels << l->text().simplified();
    for (const QTableWidget* g : w->findChildren<QTableWidget*>()) {
        if (!g->isVisible()) continue;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                if (const QTableWidgetItem* item = g->item(r, c))
                    for (const QString& line : item->text().split('\n', Qt::SkipEmptyParts))
                        if (!line.trimmed().isEmpty()) t.cells << line.simplified();
    }
    for (const QLineEdit* box : w->findChildren<QLineEdit*>())
        if (box->isVisible() && !box->text().trimmed().isEmpty()) t.cells << box->text().simplified();
    for (const QListWidget* list : w->findChildren<QListWidget*>()) {
        if (!list->isVisible()) continue;
        for (int r = 0; r < list->count(); ++r)
            if (!list->item(r)->text().trimmed().isEmpty()) t.cells << list->item(r)->text().simplified();
    }
    return t;
}

struct PrintCase {
    const char* window;
    int minPages;
    int maxPages;
};

class WindowPrint : public ::testing::TestWithParam<PrintCase> {};

TEST_P(WindowPrint, PdfHoldsEveryTextOfTheWindow) {
    const PrintCase c = GetParam();
    AcceptedChart f("english");
    QWidget* w = f.state.OpenWindow(QLatin1String(c.window), nullptr, {});
    QApplication::processEvents();
    ASSERT_NE(w, nullptr);
    const QSize size = w->size();

    QTemporaryDir dir;
    const QString pdf = dir.filePath("window.pdf");
    f.dialogs.QueueSaveFile(dir.filePath("window"));  // ".pdf" is added
    if (auto* action = w->findChild<QAction*>("mnuPrintPdf")) {
        EXPECT_EQ(action->text(), QString::fromUtf8("Print to PDF…"));
        action->trigger();
    } else {
        auto* button = w->findChild<QAbstractButton*>("cmdPrintPdf");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8("Print to PDF…"));
        button->click();
    }
    ASSERT_EQ(f.dialogs.CallsOf(DialogCall::Kind::SaveFile).size(), 1u);
    EXPECT_TRUE(f.dialogs.Messages().isEmpty());
    QApplication::processEvents();  // a platform window's new size arrives as an event
    EXPECT_EQ(w->size(), size);

    if (const QString shots = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR"); !shots.isEmpty())
        QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("print_%1.pdf").arg(QLatin1String(c.window))));
    const int pages = PageCount(pdf);
    EXPECT_GE(pages, c.minPages);
    EXPECT_LE(pages, c.maxPages);

    // Ligatures such as "ﬁ" read back as their letters.
    const QString layout =
        RunTool("pdftotext", {"-layout", pdf, "-"}).normalized(QString::NormalizationForm_KC).simplified();
    const QString flowing =
        RunTool("pdftotext", {pdf, "-"}).normalized(QString::NormalizationForm_KC).simplified();
    const ShownTexts shown = TextsOf(w);
    ASSERT_FALSE(shown.cells.isEmpty());
    for (const QString& text : shown.labels + shown.cells)
        EXPECT_TRUE(layout.contains(text) || flowing.contains(text)) << text.toStdString();

    // The header: whose chart, cast how, and when it was printed.
    const QString header =
        ChartHeaderText(f.state.request, {f.state.chart.engine, f.state.chart.trueNode}).simplified();
    EXPECT_TRUE(layout.contains(header) || flowing.contains(header)) << header.toStdString();
    EXPECT_TRUE(flowing.contains("Printed " + f.state.Now().toString("d/M/yyyy h:mm AP")));
    // The window's buttons are not printed.
    const QString everyText = (shown.labels + shown.cells).join('\n');
    for (const QPushButton* button : w->findChildren<QPushButton*>()) {
        const QString caption = QString(button->text()).remove('&').simplified();
        const QRegularExpression word("\\b" + QRegularExpression::escape(caption) + "(?!\\w)");
        if (caption.isEmpty() || everyText.contains(word)) continue;
        EXPECT_FALSE(layout.contains(word) || flowing.contains(word)) << caption.toStdString();
    }

    // Grid and list text keeps at least 8 pt (a word's box is about 1.16
    // times the font size).
    const std::map<QString, double> heights = WordHeights(pdf);
    for (const QString& cell : shown.cells) {
        const QString first = cell.section(' ', 0, 0);
        const auto it = heights.find(first);
        if (it != heights.end()) {
            EXPECT_GE(it->second, 8 * 1.16) << first.toStdString();
        }
    }
}

// A window printed in Hindi: its texts and the header come out in Hindi and
// read back as Devanagari.
TEST(WindowPrintHindi, TheDashaWindowPrintsInHindi) {
    AcceptedChart f("hindi");
    QWidget* w = f.state.OpenWindow(QLatin1String(window::Dasha), nullptr, {});
    QApplication::processEvents();
    ASSERT_NE(w, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("window.pdf");
    f.dialogs.QueueSaveFile(dir.filePath("window"));
    auto* button = w->findChild<QAbstractButton*>("cmdPrintPdf");
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_TRUE(QFile::exists(pdf));
    if (const QString shots = qEnvironmentVariable("ORVIK_SCREENSHOT_DIR"); !shots.isEmpty())
        QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("print_frmDasha_hindi.pdf")));
    // pdftotext gives the letters of a conjunct apart, so words without one
    // are looked for: the first of the engine line and of the title.
    const QString text = RunTool("pdftotext", {pdf, "-"}).normalized(QString::NormalizationForm_C);
    for (const char* english : {"Engine: built-in", "Dasha / Period  of "}) {
        const QString first = Tr(QString::fromLatin1(english)).section(QLatin1Char(' '), 0, 0);
        EXPECT_NE(first, QString::fromLatin1(english).section(QLatin1Char(' '), 0, 0)) << "translated";
        EXPECT_TRUE(text.contains(first)) << first.toStdString() << "\n" << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowPrint,
    ::testing::Values(PrintCase{window::Chart, 1, 1}, PrintCase{window::Signify, 1, 1},
                      PrintCase{window::Ruling, 1, 1}, PrintCase{window::Rectify, 1, 4},
                      PrintCase{window::Dasha, 2, 3}, PrintCase{window::Ashtaka, 1, 1},
                      PrintCase{window::Shodasavarga, 1, 1}, PrintCase{window::Aspects, 1, 1},
                      PrintCase{window::Directions, 1, 2}, PrintCase{window::Ephemeris, 1, 1}),
    [](const ::testing::TestParamInfo<PrintCase>& instance) { return std::string(instance.param.window); });

}  // namespace
}  // namespace orvik
