#include "app/startup.h"

#include <QApplication>

#include "app/app_state.h"
#include "ui/main_window.h"

namespace orvik {

int RunOrvik(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvik");
    AppState state;
    FrmDataSheet window(state);
    window.show();
    return QApplication::exec();
}

}  // namespace orvik
