#include "ui/western/directions_window.h"

#include <QCloseEvent>
#include <QDateTime>

#include "session/prepare.h"
#include "ui/app_state.h"
#include "ui/dialogs.h"

namespace orvik {

FrmAspects2::FrmAspects2(AppState& state, QWidget* parent)
    : AspectGridWindow(state, parent, "frmAspects2", kDirectionsCaption, "FgriD", kDirectionsGridRows,
                       kDirectionsGridColumns, kDirectionsExplanation) {
    // Natal points first, then today's chart at the place of the request.
    ChartRequest request = state_.CurrentRequest();
    // Today's chart in the method the natal chart was cast with, whatever the
    // method box holds now: tropical and sidereal points never meet.
    if (state_.chart.computed) {
        request.optVedic = state_.chart.method == Method::Vedic;
        request.optKP = state_.chart.method == Method::KP;
        request.optWestern = state_.chart.method == Method::Western;
        request.optRamana = state_.chart.method == Method::Ramana;
    }
    natal_ = AspectPointLongitudes(state_.chart);
    // The present instant as the clocks show it at the chart's place.
    moment_ = LocalMomentAt(state_.db.get(), request, state_.Now()).reading;
    const ChartForNow now = computeChartForNow(ZoneInForce(state_.db.get(), request, moment_), moment_);

    std::vector<AspectCell> cells;
    if (now.ok) {
        today_ = now.chart;
        todayPoints_ = AspectPointLongitudes(today_);
        if (state_.chart.computed) cells = DirectionCells(natal_, todayPoints_);
    }
    ShowGrid(QString::fromStdString(DirectionsTitle(request.name)), DirectionHeaders(state_.tables), cells);
    if (!now.ok && state_.dialogs) state_.Ask().Message(this, QString::fromStdString(now.message));
}

void FrmAspects2::closeEvent(QCloseEvent* event) {
    state_.chartStale = true;
    AspectGridWindow::closeEvent(event);
}

}  // namespace orvik
