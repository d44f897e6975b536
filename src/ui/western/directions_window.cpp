#include "ui/western/directions_window.h"

#include <QCloseEvent>
#include <QDateTime>

#include "store/zone_at_date.h"
#include "ui/app_state.h"
#include "ui/dialogs.h"

namespace orvik {

namespace {

ClockReading ReadClock(const AppState& state) {
    if (!state.now) return SystemClockNow();
    const QDateTime t = state.now();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

// The request with the zone and daylight flag in force at the clock's moment
// when its place has a zone id: today's chart takes today's daylight state,
// not the birth's.
ChartRequest WithTodaysZone(const AppState& state, ChartRequest request, const ClockReading& now) {
    if (!state.db) return request;
    ApplyZone(
        ZoneOfRequestAt(*state.db, request, QDate(now.year, now.month, now.day), QTime(now.hour, now.minute)),
        request);
    return request;
}

}  // namespace

FrmAspects2::FrmAspects2(AppState& state, QWidget* parent)
    : AspectWindow(state, parent, "frmAspects2", kDirectionsCaption, "FgriD", kDirectionsGridRows,
                   kDirectionsGridColumns, kDirectionsExplanation) {
    // Natal points first, then today's chart at the place of the request.
    const ChartRequest request = state_.CurrentRequest();
    natal_ = AspectPointLongitudes(state_.chart);
    moment_ = ReadClock(state_);
    const ChartForNow now = computeChartForNow(WithTodaysZone(state_, request, moment_), moment_);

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
    AspectWindow::closeEvent(event);
}

}  // namespace orvik
