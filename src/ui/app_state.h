#pragma once
// What every window is handed: the chart session, the display preferences,
// the window registry and the dialogs. One instance is created at start-up;
// nothing here is a global.
#include <QDateTime>
#include <functional>

#include "session/chart_session.h"
#include "ui/dialogs.h"
#include "ui/display_prefs.h"
#include "ui/window_registry.h"

namespace orvik {

class AppState : public ChartSession, public DisplayPrefs, public WindowRegistry {
public:
    AppState() : WindowRegistry(*this) {}
    ~AppState();

    // Every message box, question, prompt and printer dialog goes through here.
    Dialogs* dialogs = nullptr;
    // The dialogs, in the language in use.
    Dialogs& Ask() const { return translated_; }

    // Installed by the main window: shows, raises and activates it (the Back
    // commands of other windows).
    std::function<void()> showMainWindow;
    void ShowMainWindow() const {
        if (showMainWindow) showMainWindow();
    }

    // Installed by the main window: refills its place list after the place
    // master changed.
    std::function<void()> placesChanged;
    void PlacesChanged() const {
        if (placesChanged) placesChanged();
    }

    // Installed by the main window: shows a local date and time in its boxes
    // and accepts the chart (a time chosen by rectification). True when a
    // chart was drawn.
    std::function<bool(const QDateTime&)> acceptAt;
    bool AcceptAt(const QDateTime& local) const { return acceptAt && acceptAt(local); }

    // Installed by the main window: ends the program as its Exit command does
    // (the login window's Cancel). Without one the event loop is asked to quit.
    std::function<void()> endProgram;
    void EndProgram() const;

private:
    mutable TranslatedDialogs translated_{dialogs};
};

}  // namespace orvik
