// The windows the menus open by name. A window is registered here once its
// class exists; until then its menu command opens nothing.
#include <QWidget>

#include "app/app_state.h"
#include "app/startup.h"

#if __has_include("ui/chart_window.h")
#include "ui/chart_window.h"
// Each window is registered only when its header is found at build time; the macro defined here
// gates the matching RegisterWindow call below.
#define ORVIK_HAS_CHART_WINDOW 1
#endif
#if __has_include("ui/notes_window.h")
#include "ui/notes_window.h"
#define ORVIK_HAS_NOTES_WINDOW 1
#endif
#if __has_include("kp/significators_window.h")
#include "kp/significators_window.h"
#define ORVIK_HAS_SIGNIFY_WINDOW 1
#endif
#if __has_include("kp/ruling_window.h")
#include "kp/ruling_window.h"
#define ORVIK_HAS_RULING_WINDOW 1
#endif
#if __has_include("dasha/dasha_window.h")
#include "dasha/dasha_window.h"
#define ORVIK_HAS_DASHA_WINDOW 1
#endif

namespace orvik {

namespace {
template <typename W>
AppState::WindowFactory Factory() {
    // Every window is built from state and parent and deletes itself when closed, as the AppState
    // window convention requires.
    return [](AppState& state, QWidget* parent) -> QWidget* {
        auto* w = new W(state, parent);
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    };
}
}  // namespace

// When no window header is present, every call below is compiled out and nothing is registered, so
// each menu name then opens nothing.
void RegisterWindows(AppState& state) {
#ifdef ORVIK_HAS_CHART_WINDOW
    state.RegisterWindow(window::Chart, Factory<FrmChart>());
#endif
#ifdef ORVIK_HAS_NOTES_WINDOW
    state.RegisterWindow(window::Notes, Factory<FrmNotes>());
#endif
#ifdef ORVIK_HAS_SIGNIFY_WINDOW
    state.RegisterWindow(window::Signify, Factory<FrmSignify>());
#endif
#ifdef ORVIK_HAS_RULING_WINDOW
    state.RegisterWindow(window::Ruling, Factory<FrmRP>());
#endif
#ifdef ORVIK_HAS_DASHA_WINDOW
    state.RegisterWindow(window::Dasha, Factory<FrmDasha>());
#endif
    (void)state;
}

}  // namespace orvik
