#include "ui/app_state.h"

namespace orvik {

// The windows go before the session they read.
AppState::~AppState() { CloseOpenedWindows(); }

}  // namespace orvik
