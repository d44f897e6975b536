// One full engine computation for a chart: ayanamsa, obliquity, sidereal
// time, ascendant, twelve cusps, both planet passes and the Moon.
#include <benchmark/benchmark.h>

#include "engine/chart_state.h"
#include "engine/houses.h"
#include "engine/orbits.h"
#include "engine/time_angles.h"

namespace {

void EngineChart(benchmark::State& state, orvik::Method method, orvik::ChartType type) {
    orvik::ChartState chart;
    chart.day = 15;
    chart.month = 8;
    chart.year = 1975;
    chart.latitude = 28.6;
    chart.longitude = -77.2;
    chart.method = method;
    chart.chartType = type;
    chart.kpNumber = 137;
    chart.dayNumber = orvik::RoundToInt32(orvik::DayNumber(chart.day, chart.month, chart.year));
    double ut = 0.0;
    for (auto _ : state) {
        // Move the moment each round so nothing is computed from a repeated input.
        ut += 0.013;
        if (ut > 24.0) ut -= 24.0;
        chart.universalTime = ut;
        chart.centuries = orvik::TimeArgument(chart.dayNumber, ut);
        orvik::ComputeHouses(chart);
        orvik::PlanetPositions(chart);
        benchmark::DoNotOptimize(chart);
    }
}

BENCHMARK_CAPTURE(EngineChart, Vedic, orvik::Method::Vedic, orvik::ChartType::Birth);
BENCHMARK_CAPTURE(EngineChart, KP, orvik::Method::KP, orvik::ChartType::Birth);
BENCHMARK_CAPTURE(EngineChart, Western, orvik::Method::Western, orvik::ChartType::Birth);
BENCHMARK_CAPTURE(EngineChart, Ramana, orvik::Method::Ramana, orvik::ChartType::Birth);
BENCHMARK_CAPTURE(EngineChart, KPHorary, orvik::Method::KP, orvik::ChartType::KpHorary);

}  // namespace
