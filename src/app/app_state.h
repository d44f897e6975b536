#pragma once
// The shared state of the running program. One instance is created at
// start-up and handed to every window; nothing here is a global.
#include <QString>

namespace orvik {

class AppState {
public:
    AppState() = default;
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    QString uiLanguage = QStringLiteral("english");
    QString chartStyle = QStringLiteral("North");  // "North", "South" or "Western"
    bool chartStale = false;
};

}  // namespace orvik
