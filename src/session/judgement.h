#pragma once
// The moment of judgement of a KP question or a rectification: a local date
// and time at the astrologer's place (by default the chart's own, and the
// present moment there), and the ruling planets of that moment. The Rectify
// window and orvik-chart rectify both take it from here.
#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

#include "chart/clock.h"
#include "chart/compute.h"
#include "kp/ruling_now.h"
#include "store/chart_request.h"

namespace orvik {

class Database;
struct NameTables;

struct JudgementSettings {
    // A place of the place master; empty: the place of the birth request.
    QString place;
    // The local clock time at that place; none: the present moment there.
    std::optional<ClockReading> moment;
    // The present instant, read where a moment is not given.
    QDateTime now;
    EngineChoice engine;
};

struct Judgement {
    bool ok = false;
    std::string message;   // why not, when !ok
    ChartRequest request;  // the judgement's place, with the zone in force at the moment
    ClockReading moment;   // local time at that place
    RulingPlanetsOfMoment ruling;
};

// "No place "NAME" in the place master."
inline constexpr const char* kMsgNoJudgementPlace = "No place \"%1\" in the place master.";

// The moment of judgement for `birth` (an accepted request: its place data and
// zone are its own) and its ruling planets.
Judgement JudgementFor(Database* db, NameTables& names, const ChartRequest& birth,
                       const JudgementSettings& settings);

}  // namespace orvik
