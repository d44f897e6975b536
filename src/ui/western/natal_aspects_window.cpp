#include "ui/western/natal_aspects_window.h"

#include "ui/app_state.h"

namespace orvik {

FrmAspects::FrmAspects(AppState& state, QWidget* parent)
    : AspectGridWindow(state, parent, "frmAspects", kAspectsCaption, "Fgrid", kNatalGridRows,
                       kNatalGridColumns, kAspectsExplanation) {
    std::vector<AspectCell> cells;
    // Before any chart is computed the grid shows its names only.
    if (state_.chart.computed) cells = NatalAspectCells(AspectPointLongitudes(state_.chart));
    ShowGrid(QString::fromStdString(NatalAspectsTitle(state_.CurrentRequest().name)),
             NatalAspectHeaders(state_.tables), cells);
}

}  // namespace orvik
