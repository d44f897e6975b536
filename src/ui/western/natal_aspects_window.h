#pragma once
// The natal aspects window `frmAspects`: the separation and western aspect
// of every pair of the fourteen points of the current chart, above the
// diagonal of the grid `Fgrid`, with the legend of the aspects. It only reads
// the current chart.
#include "ui/western/aspect_grid_window.h"

namespace orvik {

class FrmAspects : public AspectGridWindow {
    Q_OBJECT
public:
    explicit FrmAspects(AppState& state, QWidget* parent = nullptr);
};

}  // namespace orvik
