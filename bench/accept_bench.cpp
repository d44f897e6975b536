// One Accept without drawing: compute the chart, rewrite `house`, `planet`
// and `psignify` in their transaction, and build the running dasha lists, on
// a database file (a copy of the shipped one in a temporary folder).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "chart/compute.h"
#include "session/accept.h"
#include "store/database.h"
#include "zodiac/name_tables.h"

namespace {

orvik::ChartRequest Request(int i) {
    const bool pm = i % 2 == 1;
    return orvik::ChartRequest{.name = "Bench",
                               .lastName = "",
                               .day = std::to_string(1 + i % 28),
                               .month = std::to_string(1 + i % 12),
                               .year = std::to_string(1950 + i % 60),
                               .hour = std::to_string(1 + i % 12),
                               .minute = std::to_string(i % 60),
                               .am = !pm,
                               .pm = pm,
                               .daylight = false,
                               .place = "Hyderabad",
                               .state = "Telangana",
                               .country = "India",
                               .longDeg = "78",
                               .longMin = "29",
                               .ew = "E",
                               .latDeg = "17",
                               .latMin = "23",
                               .ns = "N",
                               .gmtOffset = "+5:30",
                               .zone = 5.5f};
}

void BM_Accept(benchmark::State& state) {
    int argc = 1;
    char arg0[] = "bench_accept";
    char* argv[] = {arg0, nullptr};
    QCoreApplication app(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvikdemo.db"));
    const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/orvikdemo.db");
    if (!QFile::copy(shipped, path)) {
        state.SkipWithError("no orvikdemo.db beside the benchmark: build the orvik_database target");
        return;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QString error;
    std::unique_ptr<orvik::Database> db = orvik::Database::Open(path, &error);
    if (!db) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    orvik::NameTables names = orvik::MakeNameTables();
    orvik::CurrentChart chart;
    const orvik::Date today{1, 6, 2024};
    int i = 0;
    for (auto _ : state) {
        const orvik::AcceptResult r = orvik::AcceptChart(*db, names, Request(i++), chart, today);
        if (!r.ok) {
            state.SkipWithError(r.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(r.running.data());
    }
}
BENCHMARK(BM_Accept)->Unit(benchmark::kMillisecond);

}  // namespace
