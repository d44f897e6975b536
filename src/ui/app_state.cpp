#include "ui/app_state.h"

#include <QCoreApplication>

namespace orvik {

// The windows go before the session they read.
AppState::~AppState() { CloseOpenedWindows(); }

void AppState::EndProgram() const {
    if (endProgram)
        endProgram();
    else
        QCoreApplication::quit();
}

}  // namespace orvik
