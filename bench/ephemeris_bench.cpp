// The ephemeris: a month of rows as the window fills them (computation only),
// and a year of rows as orvik-chart's ephemeris mode writes them.
#include <benchmark/benchmark.h>

#include <string>

#include "chart/ephemeris.h"

namespace {

using orvik::CivilDate;
using orvik::Method;

// 31 days, the window's longest range: 32 rows with their cell texts.
void EphemerisMonthFill(benchmark::State& state, Method method) {
    const orvik::PlanetState chart = orvik::EphemerisSeed(method, {1975, 8, 15});
    const CivilDate start{2003, 3, 1};
    const CivilDate end{2003, 4, 1};
    for (auto _ : state) {
        orvik::EphemerisFill fill = orvik::FillEphemeris(chart, method, start, end);
        benchmark::DoNotOptimize(fill);
    }
}
BENCHMARK_CAPTURE(EphemerisMonthFill, KP, Method::KP)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EphemerisMonthFill, Western, Method::Western)->Unit(benchmark::kMicrosecond);

// One year of daily rows through the tool's path: the seed of the first day,
// each row computed and turned into its JSON line, the line handed to a sink.
void EphemerisYearOfJsonLines(benchmark::State& state) {
    const CivilDate start{2003, 1, 1};
    const CivilDate end{2003, 12, 31};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const orvik::PlanetState seed = orvik::EphemerisSeed(Method::KP, start);
        std::size_t written = 0;
        orvik::ForEachEphemerisRow(seed, Method::KP, start, end, [&written](const orvik::EphemerisRow& row) {
            const std::string line = orvik::EphemerisJsonLine(row);
            benchmark::DoNotOptimize(line.data());
            written += line.size() + 1;
        });
        bytes = written;
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(EphemerisYearOfJsonLines)->Unit(benchmark::kMillisecond);

}  // namespace
