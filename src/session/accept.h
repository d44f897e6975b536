#pragma once
// The Accept pipeline: everything the Accept button does to a request except
// drawing. The main window and orvik-chart run exactly this.
//
//  1. compute the chart (refused: empty or placeholder name, no method, no
//     chart type, a KP horary chart without a KP number 1..249);
//  2. one transaction around the chart tables (`house`, `planet`) and the
//     significators (`psignify`): a failure rolls all three back, so the
//     tables always hold one whole chart;
//  3. only after the commit the new chart becomes the current one, so the
//     chart in memory and the tables always belong to the same request;
//  4. the running dasha lists for today's date.
#include <string>
#include <vector>

#include "chart/chart_tables.h"
#include "chart/current_chart.h"
#include "engine/date.h"
#include "kp/significators.h"
#include "store/chart_request.h"

namespace orvik {

class Database;
struct NameTables;

// Today's date from the system clock (local time).
Date Today();

struct AcceptResult {
    bool ok = false;
    // For a message box when !ok: the computation's refusal or the database
    // error that rolled the tables back.
    std::string message;
    // The request was refused before anything changed (chart and tables
    // untouched); otherwise a failure came from the database.
    bool refused = false;
    AspectMarkers markers;                // aspect markers to light
    std::vector<std::string> running;     // upper dasha list (List1)
    std::vector<std::string> subPeriods;  // lower dasha list (List2)
    bool dashaFound = false;              // false: running holds "No current Dasha"
    bool dashaBold = false;               // the lists are bold (Hindi)
    // The rows committed to `house`, `planet` and `psignify`: what was
    // written, whatever another program may write to the file afterwards.
    ChartTableRows tableRows;
    std::vector<SignifyRow> signifyRows;
};

// The start of the message when the database refuses the new chart; the
// reason and kChartKept follow.
inline constexpr const char* kChartNotMade = "The new chart was not made: ";
inline constexpr const char* kChartKept = " The previous chart is kept.";

// Runs the pipeline for `request`. A KP horary request is computed with the
// KP method, as the Accept button selects it. `chart` is replaced only when
// the tables were committed: on a refusal or a database failure `chart` and
// the tables keep the previous chart, whole and together, and the message
// says why the new one was not made.
AcceptResult AcceptChart(Database& db, NameTables& tables, const ChartRequest& request, CurrentChart& chart,
                         const Date& today);

}  // namespace orvik
