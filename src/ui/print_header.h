#pragma once
// The lines every print starts with: whose chart the window shows, when and
// where it was cast, the chart type, method and engine, the moment a window
// computes for itself (if any), and when it was printed.
#include <QString>
#include <QStringList>

#include "chart/compute.h"

namespace orvik {

class ChartSession;
struct ChartRequest;

// "Engine: built-in", or "Engine: precise (Swiss Ephemeris), Rahu at the mean
// node" (true node).
QString EngineText(const EngineChoice& engine);

// "Asha Rao · 14/8/1985 10:25 PM · Chennai · Birth chart · KP · Engine:
// built-in": the request of a chart and the engine that computed it.
QString ChartHeaderText(const ChartRequest& request, const EngineChoice& engine);

// The header of a print from `session`: the accepted chart's line (none
// before the first Accept), then `moment` when given and "Printed
// 14/12/2026 1:40 AM" by the session's clock, on one line.
QStringList PrintHeader(const ChartSession& session, const QString& moment = {});
// The last line of it alone: the moment when given, and "Printed …".
QString PrintedLine(const ChartSession& session, const QString& moment = {});

}  // namespace orvik
