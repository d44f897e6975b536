#pragma once
// Chart computation: turns the request of the main window into the current
// chart. Reading the request, the engine run in its fixed order, Fortuna,
// tithi and yoga, the weekday and the signs of the houses.
//
// The hand-on to the tables, significators and running dasha is the Accept
// pipeline's (session/accept.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "chart/current_chart.h"
#include "engine/chart_state.h"
#include "engine/values.h"  // NumberValue, RoundHalfEven: how the request's texts are read
#include "store/chart_request.h"
#include "zodiac/name_tables.h"

namespace orvik {

// Shown when the name box is empty or holds the placeholder.
inline constexpr const char* kEnterNameMessage = " Enter Name Or Question !";
// The name box's placeholder texts: the first is refused by the computation,
// the second (without spaces) by the chart tables.
inline constexpr const char* kNamePlaceholder = "Name / Question";
inline constexpr const char* kNamePlaceholderTight = "Name/Question";
// Refusals for requests the window never produces.
inline constexpr const char* kNoMethodMessage = "Select a method of prediction.";
inline constexpr const char* kNoChartTypeMessage = "Select a type of chart.";
inline constexpr const char* kKpNumberMessage = "Enter KP No. within 249 ";
inline constexpr const char* kDateRangeMessage = "The date is out of range.";

// Fortuna: ascendant - Moon + Sun, brought into 0..360 by one turn at most.
double FortunaOf(double ascendant, double moon, double sun);

// The request as the computation reads it.
struct ReadRequestResult {
    bool ok = false;
    std::string message;  // why it cannot be computed, when !ok
    std::int16_t day = 0;
    std::int16_t month = 0;
    std::int32_t year = 0;
    double hour = 0.0;  // after the AM/PM rules, 0..23
    double minute = 0.0;
    double localTime = 0.0;
    float zone = 0.0f;  // after the daylight step; the request's zone is untouched
    double universalTime = 0.0;
    double longitude = 0.0;  // degrees, west positive
    double latitude = 0.0;   // degrees, north positive
    Method method = Method::None;
    ChartType chartType = ChartType::Birth;
    std::int16_t kpNumber = 0;
};

// Reads the request: name check (empty or "Name / Question" is refused with
// kEnterNameMessage), coordinates, daylight, date, time, chart type and method.
// A request with no method or no chart type, or a KP horary request without a
// KP number 1..249, is refused too.
ReadRequestResult ReadRequest(const ChartRequest& request);

struct ComputeOutcome {
    bool ok = false;
    std::string message;  // for a message box, when !ok
};

// Which engine computes, and (precise) which node stands for Rahu.
struct EngineChoice {
    EngineKind kind = EngineKind::BuiltIn;
    bool trueNode = false;
};
inline constexpr const char* kPreciseFailedMessage = "The precise engine could not compute this moment.";

// Computes the chart of `request` into `chart`. On failure `chart` is left
// exactly as it was. Names (tithi, yoga) are taken from `tables`.
ComputeOutcome ComputeChart(const ChartRequest& request, const NameTables& tables, CurrentChart& chart,
                            const EngineChoice& engine = {});

}  // namespace orvik
