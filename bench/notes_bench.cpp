// Typing into the notes box: one key typed deep inside a paragraph of a
// megabyte, laid out and drawn, beside the same key in a paragraph of a line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QTextCursor>

#include "ui/store/notes_box.h"

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char arg0[] = "bench_notes";
    static char* argv[] = {arg0, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

// A key and then Backspace, so the text stays the same length; each is laid
// out and the box drawn before the next.
void BM_KeyInParagraph(benchmark::State& state) {
    EnsureApplication();
    const qsizetype repeats = state.range(0);
    const QString paragraph = QStringLiteral("Jupiter transits the tenth house. ").repeated(repeats);
    orvik::NotesBox box;
    box.resize(560, 420);
    box.setNotes(paragraph);
    box.show();
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(box.document()->characterCount() / 2);
    box.setTextCursor(cursor);
    box.ensureCursorVisible();
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(&box, typed ? Qt::Key_Backspace : Qt::Key_A);
        typed = !typed;
        QApplication::processEvents();
        box.viewport()->repaint();
    }
    state.counters["paragraph_chars"] = static_cast<double>(paragraph.size());
}
BENCHMARK(BM_KeyInParagraph)->Arg(1)->Arg(31000)->Unit(benchmark::kMillisecond);

// The window opening on a megabyte of notes: the box filled and drawn.
void BM_LoadMegabyte(benchmark::State& state) {
    EnsureApplication();
    const QString paragraph = QStringLiteral("Jupiter transits the tenth house. ").repeated(31000);
    orvik::NotesBox box;
    box.resize(560, 420);
    box.show();
    for (auto _ : state) {
        box.setNotes(paragraph);
        QApplication::processEvents();
        box.viewport()->repaint();
    }
}
BENCHMARK(BM_LoadMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
