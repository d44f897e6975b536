#pragma once
// Display preferences shared by every window for the whole run.
#include <QString>

namespace orvik {

struct DisplayPrefs {
    // "North" or "South": the chart style last chosen in any window
    // (`ChartStyle`); every window that draws a chart in both styles reads it.
    QString chartStyle = QStringLiteral("North");
};

}  // namespace orvik
