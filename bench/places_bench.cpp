// Finding places as the user types, over the whole atlas (139,180 places and
// their aliases) on a copy of the shipped database file. Goal: 20 ms or less
// per keystroke.
//
// BM_FindFirstScreen reads the place master's grid cells (the first screen,
// 25 rows of its ten columns) from the model; BM_WindowKeystroke types into
// the real window's find box and paints the grid offscreen.
// BM_PlaceBoxKeystroke types one letter into a place box of the request
// windows (then takes it back), which reads its offers from the database and
// shows them in its list, painted offscreen.
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "store/database.h"
#include "store/places.h"
#include "ui/app_state.h"
#include "ui/request_panel.h"
#include "ui/scripted_dialogs.h"
#include "ui/store/place_window.h"

namespace {

constexpr int kScreenRows = 25;

// The application and a private copy of the shipped database, made once.
struct Setup {
    QTemporaryDir dir;
    std::unique_ptr<orvik::Database> db;

    Setup() {
        const QString path = dir.filePath("orvikdemo.db");
        QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QString error;
        db = orvik::Database::Open(path, &error);
        if (!db) qFatal("%s", qPrintable(error));
    }
};

Setup& Shared() {
    static int argc = 1;
    static char arg0[] = "bench_places";
    static char* argv[] = {arg0, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    static Setup setup;
    return setup;
}

void BM_FindFirstScreen(benchmark::State& state, orvik::PlaceFind by, const char* typed) {
    Setup& s = Shared();
    orvik::PlaceRowSet rows(*s.db);
    int shown = 0;
    for (auto _ : state) {
        rows.Open(by, QString::fromUtf8(typed));
        QAbstractItemModel* model = rows.model();
        shown = std::min(kScreenRows, model->rowCount());
        for (int r = 0; r < shown; ++r) {
            for (int c = 0; c < orvik::kPlaceGridColumns; ++c)
                benchmark::DoNotOptimize(model->data(model->index(r, c)));
        }
    }
    state.counters["rows_shown"] = shown;
}
BENCHMARK_CAPTURE(BM_FindFirstScreen, every_place, orvik::PlaceFind::ByPlace, "")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindFirstScreen, place_S, orvik::PlaceFind::ByPlace, "S")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindFirstScreen, place_De, orvik::PlaceFind::ByPlace, "De")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindFirstScreen, place_none, orvik::PlaceFind::ByPlace, "Qqq")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindFirstScreen, country_In, orvik::PlaceFind::ByCountry, "In")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindFirstScreen, country_United, orvik::PlaceFind::ByCountry, "United")
    ->Unit(benchmark::kMillisecond);

// Alternates between two texts so every keystroke changes the find.
void BM_WindowKeystroke(benchmark::State& state, const char* box, const char* first, const char* second) {
    Setup& s = Shared();
    orvik::ScriptedDialogs dialogs;
    orvik::AppState app;
    app.db = std::move(s.db);
    app.dialogs = &dialogs;
    {
        orvik::FrmPlace window(app);
        window.show();
        QApplication::processEvents();
        auto* find = window.findChild<QLineEdit*>(QLatin1String(box));
        auto* grid = window.findChild<QTableView*>("DataGrid1");
        bool flip = false;
        for (auto _ : state) {
            find->setText(QString::fromUtf8(flip ? second : first));
            flip = !flip;
            benchmark::DoNotOptimize(grid->viewport()->grab());
        }
        state.counters["rows_shown"] = grid->model()->rowCount();
    }
    s.db = std::move(app.db);
}
BENCHMARK_CAPTURE(BM_WindowKeystroke, place_D_De, "txtFind", "D", "De")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowKeystroke, place_all_S, "txtFind", "", "S")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowKeystroke, country_I_In, "txtFind2", "I", "In")->Unit(benchmark::kMillisecond);

void BM_PlaceBoxKeystroke(benchmark::State& state, const char* typed, char letter) {
    Setup& s = Shared();
    orvik::ScriptedDialogs dialogs;
    orvik::AppState app;
    app.db = std::move(s.db);
    app.dialogs = &dialogs;
    {
        QWidget window;
        orvik::RequestPanel panel(app, {}, &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(panel.BuildPlaceFrame(&window));
        window.show();
        QApplication::processEvents();
        QLineEdit* box = panel.boxes().place->lineEdit();
        QCompleter* completer = box->completer();
        QTest::keyClicks(box, QString::fromUtf8(typed));
        bool added = false;
        for (auto _ : state) {
            if (added) {
                QTest::keyClick(box, Qt::Key_Backspace);
            } else {
                QTest::keyClick(box, letter);
            }
            added = !added;
            if (completer->popup()->isVisible())
                benchmark::DoNotOptimize(completer->popup()->viewport()->grab());
        }
        state.counters["offers"] = completer->completionModel()->rowCount();
    }
    s.db = std::move(app.db);
}
BENCHMARK_CAPTURE(BM_PlaceBoxKeystroke, first_letter_s, "", 's')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaceBoxKeystroke, m_to_ma, "m", 'a')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaceBoxKeystroke, Sura_to_Surat, "Sura", 't')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaceBoxKeystroke, Bomba_to_Bombay, "Bomba", 'y')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlaceBoxKeystroke, no_match, "Qq", 'q')->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
