// One Accept without drawing: compute the chart, rewrite `house`, `planet`
// and `psignify` in their transaction, and build the running dasha lists, on
// a database file (a copy of the shipped one in a temporary folder); by the
// built-in engine and by the precise one (goal: 2 ms). And the chart alone,
// by each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "chart/compute.h"
#include "hyderabad_request.h"
#include "session/accept.h"
#include "session/prepare.h"
#include "store/database.h"
#include "zodiac/name_tables.h"

namespace {

// The moment moves with i: day 1+i%28, month and hour 1+i%12, year 1950+i%60, minute i%60, and PM
// for odd i. For example, i=13 gives 14/2/1963 at 2:13 PM, so each round accepts a chart that
// differs from the last.
orvik::ChartRequest Request(int i) {
    return orvik::bench::HyderabadRequest("Bench", std::to_string(1 + i % 28), std::to_string(1 + i % 12),
                                          std::to_string(1950 + i % 60), std::to_string(1 + i % 12),
                                          std::to_string(i % 60), i % 2 == 1);
}

void BM_Accept(benchmark::State& state, orvik::EngineKind engine) {
    // The applicationDirPath call below needs a QCoreApplication. The argc and argv it is given
    // stay alive until this function returns, which covers the app's whole life.
    int argc = 1;
    char arg0[] = "bench_accept";
    char* argv[] = {arg0, nullptr};
    QCoreApplication app(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvikdemo.db"));
    const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/orvikdemo.db");
    // The temporary folder starts empty, so a failed copy means the shipped file was not found.
    if (!QFile::copy(shipped, path)) {
        state.SkipWithError("no orvikdemo.db beside the benchmark: build the orvik_database target");
        return;
    }
    // Gives the owner read and write on the copy, so Accept can write its tables even if the
    // shipped file is read-only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QString error;
    std::unique_ptr<orvik::Database> db = orvik::Database::Open(path, &error);
    if (!db) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    orvik::NameTables names = orvik::MakeNameTables();
    orvik::CurrentChart chart;
    // A fixed today keeps the running dasha lists the same from run to run.
    const orvik::Date today{1, 6, 2024};
    int i = 0;
    orvik::AcceptSettings settings;
    settings.engine.kind = engine;
    orvik::PrepareSettings prepare;
    // The place is not loaded, and the offset and daylight are marked as given, so preparation
    // works from the request's own coordinates and zone.
    prepare.loadPlace = false;
    prepare.offsetGiven = prepare.daylightGiven = true;
    for (auto _ : state) {
        // Preparation is inside the timed loop, so it counts in the figure. The same chart object
        // is reused every round.
        const orvik::PreparedRequest prepared = orvik::PrepareRequest(db.get(), Request(i++), prepare);
        const orvik::AcceptResult r = orvik::AcceptChart(db.get(), names, prepared, chart, today, settings);
        // A refused chart ends the loop and reports the run as an error instead of a timing.
        if (!r.ok) {
            state.SkipWithError(r.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(r.running.data());
    }
}
// The same body runs once per engine, reported in milliseconds.
BENCHMARK_CAPTURE(BM_Accept, builtin, orvik::EngineKind::BuiltIn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Accept, precise, orvik::EngineKind::Precise)->Unit(benchmark::kMillisecond);

// The chart alone has no database and no Qt application, only the name tables and the chosen
// engine. Its timings are in microseconds.
void BM_Chart(benchmark::State& state, orvik::EngineKind engine) {
    const orvik::NameTables names = orvik::MakeNameTables();
    orvik::CurrentChart chart;
    orvik::EngineChoice choice;
    choice.kind = engine;
    int i = 0;
    for (auto _ : state) {
        const orvik::ComputeOutcome outcome = orvik::ComputeChart(Request(i++), names, chart, choice);
        if (!outcome.ok) {
            state.SkipWithError(outcome.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(chart.cusp.data());
    }
}
BENCHMARK_CAPTURE(BM_Chart, builtin, orvik::EngineKind::BuiltIn)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Chart, precise, orvik::EngineKind::Precise)->Unit(benchmark::kMicrosecond);

}  // namespace
