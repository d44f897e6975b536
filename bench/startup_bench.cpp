// Start-up: from starting the program to its main window shown (offscreen),
// beside a bare Qt window started the same way. The program runs on a copy
// of the shipped database and ends once its window is shown
// (ORVIK_EXIT_WHEN_SHOWN).
//
//   bench_startup [--benchmark_...]          the program beside this file
//   ORVIK_PROGRAM=/other/bin/orvik bench_startup   another build of it
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QCoreApplication& App() {
    static int argc = 1;
    static char arg0[] = "bench_startup";
    static char* argv[] = {arg0, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs `program` to its end, offscreen; false when it failed.
bool RunOnce(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QProcessEnvironment Offscreen() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVIK_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    return environment;
}

void BM_ProgramToMainWindow(benchmark::State& state) {
    App();
    // The program, with its shipped files copied beside it, in a folder of
    // its own: each start opens that copy of the database.
    const QString source = qEnvironmentVariable("ORVIK_PROGRAM", QStringLiteral(ORVIK_BIN_DIR "/orvik"));
    const QDir from = QFileInfo(source).dir();
    QTemporaryDir dir;
    for (const QString& file : from.entryList({"orvik", "orvik*.db", "*.txt"}, QDir::Files))
        QFile::copy(from.filePath(file), dir.filePath(file));
    QFile::setPermissions(dir.filePath("orvikdemo.db"), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(dir.filePath("orvik"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QProcessEnvironment environment = Offscreen();
    for (auto _ : state) {
        if (!RunOnce(dir.filePath("orvik"), {}, environment)) state.SkipWithError("the program failed");
    }
}
BENCHMARK(BM_ProgramToMainWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void BM_BareQtWindow(benchmark::State& state) {
    App();
    const QProcessEnvironment environment = Offscreen();
    for (auto _ : state) {
        if (!RunOnce(QStringLiteral(ORVIK_BIN_DIR "/bench_bare_window"), {}, environment))
            state.SkipWithError("the bare window failed");
    }
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
