// orvik-chart --batch, one line after another as the tool makes them: the
// line read, the chart made, the chosen members written on one line. Beside
// it the engine alone (ascendant, cusps, both planet passes and the Moon) for
// the same moments, and the chart computation without output.
//
// Figures are charts per second on one core (items_per_second); the Run
// rows are whole runs on one thread and on two.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "batch.h"
#include "chart/compute.h"
#include "engine/chart_state.h"
#include "engine/houses.h"
#include "engine/orbits.h"
#include "engine/time_angles.h"
#include "zodiac/name_tables.h"

namespace {

using orvik::chart_tool::Batch;
using orvik::chart_tool::BatchSettings;
using orvik::chart_tool::MemberSet;

constexpr int kLines = 4096;
const char* const kMethods[] = {"kp", "vedic", "western", "ramana"};

// Request i: a day and minute of its own, at Hyderabad by coordinates or by
// name. `methods` of kMethods take turns (1: KP only).
std::string RequestLine(int i, int methods, bool placeByName, bool precise) {
    const bool pm = i % 2 == 1;
    std::string line = "{\"id\": " + std::to_string(i) + ", \"name\": \"Scan\", \"date\": \"" +
                       std::to_string(1 + i % 28) + "/" + std::to_string(1 + i / 28 % 12) + "/" +
                       std::to_string(1950 + i % 60) + "\", \"time\": \"" + std::to_string(1 + i % 12) + ":" +
                       (i % 60 < 10 ? "0" : "") + std::to_string(i % 60) + "\", \"ampm\": \"" +
                       (pm ? "PM" : "AM") + "\", \"method\": \"" + kMethods[i % methods] + "\", ";
    if (precise) line += "\"engine\": \"precise\", ";
    line += placeByName ? "\"place\": \"Hyderabad\"}"
                        : "\"offset\": \"+5:30\", \"longitude\": \"78:29E\", \"latitude\": \"17:23N\"}";
    return line;
}

std::vector<std::string> RequestLines(int methods, bool placeByName, bool precise) {
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i) lines.push_back(RequestLine(i, methods, placeByName, precise));
    return lines;
}

void RunLines(benchmark::State& state, const std::string& fields, int methods, bool placeByName,
              bool precise = false) {
    BatchSettings settings;
    settings.members = MemberSet::Parse(fields);
    settings.today = {1, 6, 2024};
    Batch batch(settings);
    const std::vector<std::string> lines = RequestLines(methods, placeByName, precise);
    // The first line opens the database when the members need it; that is
    // paid once per batch and kept out of the figure.
    bool failed = false;
    benchmark::DoNotOptimize(batch.Line(lines[0], 1, failed));
    if (failed) {
        state.SkipWithError("the request line was refused");
        return;
    }
    std::size_t i = 0, bytes = 0;
    for (auto _ : state) {
        const std::string out = batch.Line(lines[i], static_cast<long>(i + 1), failed);
        bytes += out.size() + 1;
        if (++i == lines.size()) i = 0;
        benchmark::DoNotOptimize(out.data());
    }
    if (failed) state.SkipWithError("a request line was refused");
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes_per_line"] =
        benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(state.iterations()));
    state.counters["database"] = batch.DatabaseOpened() ? 1 : 0;
}

// --fields chart: positions, cusps, the chart's own values.
void BatchChart(benchmark::State& state) { RunLines(state, "chart", 1, false); }
void BatchChartAllMethods(benchmark::State& state) { RunLines(state, "chart", 4, false); }
void BatchChartPlaceByName(benchmark::State& state) { RunLines(state, "chart", 1, true); }
// The same lines with "engine": "precise": Swiss Ephemeris computes them.
void BatchChartPrecise(benchmark::State& state) { RunLines(state, "chart", 1, false, true); }
void BatchTablesPrecise(benchmark::State& state) {
    RunLines(state, "chart,house,planet,psignify,markers,dasha", 1, false, true);
}
// The chart with the lords of every cusp and planet: Accept writes the
// tables into the in-memory copy, then significators and dasha.
void BatchTables(benchmark::State& state) {
    RunLines(state, "chart,house,planet,psignify,markers,dasha", 1, false);
}
// Every member of a single run.
void BatchEverything(benchmark::State& state) {
    RunLines(state, "request,chart,house,planet,psignify,markers,dasha,saptavarga,ashtakavarga,match,aspects",
             1, false);
}

BENCHMARK(BatchChart);
BENCHMARK(BatchChartAllMethods);

// The whole run as orvik-chart --batch makes it: the input read, the lines
// made on `jobs` threads (one: in turn), the output written in order (to
// /dev/null). Lines per second of wall-clock time.
void WholeRun(benchmark::State& state, const std::string& fields, bool placeByName) {
    using orvik::chart_tool::RunBatch;
    BatchSettings settings;
    settings.members = MemberSet::Parse(fields);
    settings.today = {1, 6, 2024};
    settings.jobs = static_cast<int>(state.range(0));
    std::string input;
    for (int round = 0; round < 16; ++round)
        for (const std::string& line : RequestLines(1, placeByName, false)) input += line + '\n';
    long lines = 0;
    for (auto _ : state) {
        std::FILE* in = ::fmemopen(input.data(), input.size(), "r");
        std::FILE* out = std::fopen("/dev/null", "w");
        const orvik::chart_tool::BatchCounts counts = RunBatch(in, out, settings);
        std::fclose(in);
        std::fclose(out);
        if (counts.failed != 0) state.SkipWithError("a request line was refused");
        lines += counts.lines;
    }
    state.SetItemsProcessed(lines);
}
void RunChart(benchmark::State& state) { WholeRun(state, "chart", false); }
void RunChartPlaceByName(benchmark::State& state) { WholeRun(state, "chart", true); }
void RunEverything(benchmark::State& state) {
    WholeRun(state, "request,chart,house,planet,psignify,markers,dasha,saptavarga,ashtakavarga,match,aspects",
             false);
}
BENCHMARK(RunChart)->ArgName("jobs")->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RunChartPlaceByName)->ArgName("jobs")->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RunEverything)->ArgName("jobs")->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BatchChartPlaceByName);
BENCHMARK(BatchChartPrecise);
BENCHMARK(BatchTablesPrecise);
BENCHMARK(BatchTables);
BENCHMARK(BatchEverything);

// The engine alone, as bench_engine runs it, for the moments of the lines.
void EngineAlone(benchmark::State& state, int methods) {
    const orvik::Method kinds[] = {orvik::Method::KP, orvik::Method::Vedic, orvik::Method::Western,
                                   orvik::Method::Ramana};
    orvik::ChartState chart;
    chart.latitude = 17.383;
    chart.longitude = -78.483;
    chart.chartType = orvik::ChartType::Birth;
    int i = 0;
    for (auto _ : state) {
        chart.day = static_cast<std::int16_t>(1 + i % 28);
        chart.month = static_cast<std::int16_t>(1 + i / 28 % 12);
        chart.year = 1950 + i % 60;
        chart.method = kinds[i % methods];
        chart.dayNumber = orvik::RoundToInt32(orvik::DayNumber(chart.day, chart.month, chart.year));
        chart.universalTime = (i % 24) + (i % 60) / 60.0;
        chart.centuries = orvik::TimeArgument(chart.dayNumber, chart.universalTime);
        orvik::ComputeHouses(chart);
        orvik::PlanetPositions(chart);
        benchmark::DoNotOptimize(chart);
        if (++i == kLines) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
void Engine(benchmark::State& state) { EngineAlone(state, 1); }
void EngineAllMethods(benchmark::State& state) { EngineAlone(state, 4); }
BENCHMARK(Engine);
BENCHMARK(EngineAllMethods);

// The chart computation of the request (the engine with tithi, yoga,
// weekday, Fortuna and the house signs), without reading or writing.
void ComputeChartOnly(benchmark::State& state) {
    const orvik::NameTables names = orvik::MakeNameTables();
    orvik::ChartRequest request{.name = "Scan",
                                .lastName = "",
                                .day = "1",
                                .month = "1",
                                .year = "2000",
                                .hour = "1",
                                .minute = "0",
                                .am = true,
                                .pm = false,
                                .daylight = false,
                                .place = "",
                                .state = "",
                                .country = "",
                                .longDeg = "78",
                                .longMin = "29",
                                .ew = "E",
                                .latDeg = "17",
                                .latMin = "23",
                                .ns = "N",
                                .gmtOffset = "+5:30",
                                .zone = 5.5f,
                                .optBirth = true,
                                .optHorary = false,
                                .optKPhorary = false,
                                .optVedic = false,
                                .optKP = true,
                                .optWestern = false,
                                .optRamana = false,
                                .eminent = false,
                                .kpNumber = 0};
    orvik::CurrentChart chart;
    int i = 0;
    for (auto _ : state) {
        request.day = std::to_string(1 + i % 28);
        request.month = std::to_string(1 + i / 28 % 12);
        request.year = std::to_string(1950 + i % 60);
        request.hour = std::to_string(1 + i % 12);
        request.minute = std::to_string(i % 60);
        if (!orvik::ComputeChart(request, names, chart).ok) state.SkipWithError("refused");
        benchmark::DoNotOptimize(chart);
        if (++i == kLines) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ComputeChartOnly);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
