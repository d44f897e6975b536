/*
 * Builds the main window, keeping the shared state and setting its name, title and size.
 */
#include "ui/main_window.h"

#include "app/app_state.h"

namespace orvik {

FrmDataSheet::FrmDataSheet(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName("frmDataSheet");
    setWindowTitle("ORVIK");
    resize(1000, 700);
}

}  // namespace orvik
