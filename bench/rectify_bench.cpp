// Rectification over the widest window, +-240 minutes at one-second steps
// (28,801 moments), with the built-in engine: the time the rectify window
// waits for its spans.
#include <benchmark/benchmark.h>

#include "hyderabad_request.h"
#include "kp/rectify.h"
#include "zodiac/name_tables.h"

namespace {

void RectifyWidestWindow(benchmark::State& state, bool vedic) {
    orvik::ChartRequest request =
        orvik::bench::HyderabadRequest("Ravi", "15", "8", "1975", "10", "30", false);
    request.optVedic = vedic;
    const orvik::NameTables names = orvik::MakeNameTables();
    // The empty braces start every planet as not ruling. Only the four planets listed below are
    // then marked by id.
    orvik::RulingSet ruling{};
    for (const int id :
         {orvik::planet::Moon, orvik::planet::Jupiter, orvik::planet::Saturn, orvik::planet::Rahu})
        ruling[id] = true;
    // Holds the span count of the last round, which is reported as a counter.
    std::size_t spans = 0;
    for (auto _ : state) {
        const orvik::RectifyResult result = orvik::Rectify(request, names, ruling, orvik::kRectifyMaxMinutes);
        // A refused rectification marks the run as an error and gives its message.
        if (!result.ok) state.SkipWithError(result.message.c_str());
        spans = result.spans.size();
        benchmark::DoNotOptimize(result.candidates.data());
    }
    state.counters["spans"] = static_cast<double>(spans);
    // Counts both ends and the centre: for 240 minutes, 2·240·60+1 = 28,801 moments.
    state.counters["moments"] = 2.0 * orvik::kRectifyMaxMinutes * 60 + 1;
}
BENCHMARK_CAPTURE(RectifyWidestWindow, KP, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RectifyWidestWindow, Vedic, true)->Unit(benchmark::kMillisecond);

}  // namespace
