#pragma once
// The planetary directions window `frmAspects2`: today's chart, computed at
// opening for the place and settings of the main window's request, compared
// point by point with the natal chart in the grid `FgriD` (natal points as
// rows, today's as columns, on and above the diagonal).
//
// Today's chart is computed on a copy; the current chart is not touched, and
// closing the window leaves it as it is.
#include "engine/chart_state.h"
#include "ui/western/aspect_grid_window.h"
#include "western/directions.h"

class QDateTimeEdit;
class QLabel;

namespace orvik {

class FrmAspects2 : public AspectGridWindow {
    Q_OBJECT
public:
    explicit FrmAspects2(AppState& state, QWidget* parent = nullptr);

    // The moment read from the clock at opening, and the chart of it.
    const ClockReading& moment() const { return moment_; }
    const ChartState& todayChart() const { return today_; }
    const AspectPoints& natalPoints() const { return natal_; }
    const AspectPoints& todayPoints() const { return todayPoints_; }

    // The line that says which moment today's chart is of (`lblMoment`), the
    // moment to compare with (`dtpMoment`, local time at the place; now at
    // opening) and `cmdCompare`, which compares with it.
    QLabel* momentLabel() const { return lblMoment_; }
    QDateTimeEdit* momentEdit() const { return dtpMoment_; }
    // Today's chart of `moment` (local time at the place), compared with the
    // natal chart.
    void CompareWith(const ClockReading& moment);

protected:
    QString PrintMoment() const override;

private:
    ChartRequest request_;
    QLabel* lblMoment_ = nullptr;
    QDateTimeEdit* dtpMoment_ = nullptr;
    ClockReading moment_;
    ChartState today_;
    AspectPoints natal_{};
    AspectPoints todayPoints_{};
};

}  // namespace orvik
