// The windows the menus open by name. A window is registered here once its
// class exists; until then its menu command says it is not available.
#include <QWidget>
#include <type_traits>

#include "app/startup.h"
#include "ui/app_state.h"
#include "ui/chart/chart_window.h"
#include "ui/chart/ephemeris_window.h"
#include "ui/dasha/dasha_window.h"
#include "ui/kp/rectify_window.h"
#include "ui/kp/ruling_window.h"
#include "ui/kp/significators_window.h"
#include "ui/store/login_window.h"
#include "ui/store/notes_window.h"
#include "ui/store/place_window.h"
#include "ui/texts/keywords_window.h"
#include "ui/texts/sun_sign_window.h"
#include "ui/texts/venus_window.h"
#include "ui/vedic/ashtaka_window.h"
#include "ui/vedic/match_window.h"
#include "ui/vedic/shodasavarga_window.h"
#include "ui/western/directions_window.h"
#include "ui/western/natal_aspects_window.h"

namespace orvik {

namespace {
// Builds the factory the registry stores for window class W; each call of the factory creates a
// new window that is not yet shown.
template <typename W>
WindowRegistry::WindowFactory Factory() {
    return [](AppState& state, QWidget* parent, const WindowArgs& args) -> QWidget* {
        W* w = nullptr;
        // Chosen at compile time: a window class with a constructor taking WindowArgs receives the
        // arguments, and any other class is built with state and parent only, so both kinds
        // register through this one template.
        if constexpr (std::is_constructible_v<W, AppState&, QWidget*, const WindowArgs&>)
            w = new W(state, parent, args);
        else
            w = new W(state, parent);
        // Closing the window deletes it, so whoever opened it never frees the returned pointer.
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    };
}
}  // namespace

// Start-up calls this before the main window is created, so every name paired here can be opened
// by name from then on; OpenWindow returns null for a name left out.
void RegisterWindows(AppState& state) {
    state.RegisterWindow(window::Chart, Factory<FrmChart>());
    state.RegisterWindow(window::Notes, Factory<FrmNotes>());
    state.RegisterWindow(window::Signify, Factory<FrmSignify>());
    state.RegisterWindow(window::Ruling, Factory<FrmRP>());
    state.RegisterWindow(window::Rectify, Factory<FrmRectify>());
    state.RegisterWindow(window::Dasha, Factory<FrmDasha>());
    state.RegisterWindow(window::Ashtaka, Factory<FrmAshtaka>());
    state.RegisterWindow(window::Shodasavarga, Factory<FrmShodasavarga>());
    state.RegisterWindow(window::Match, Factory<FrmMarriageMatchPoints>());
    state.RegisterWindow(window::Aspects, Factory<FrmAspects>());
    // The Directions name opens FrmAspects2 while Aspects opens FrmAspects, so the menu name and
    // the class name do not match.
    state.RegisterWindow(window::Directions, Factory<FrmAspects2>());
    state.RegisterWindow(window::Ephemeris, Factory<FrmEphimeris>());
    state.RegisterWindow(window::SunSign, Factory<FrmSunSign>());
    state.RegisterWindow(window::Reading, Factory<FrmVenus>());
    state.RegisterWindow(window::Knowhow, Factory<FrmKeywords>());
    state.RegisterWindow(window::Place, Factory<FrmPlace>());
    // Login is registered like the rest, so it too is opened by name and deletes itself when
    // closed.
    state.RegisterWindow(window::Login, Factory<FrmLogin>());
}

}  // namespace orvik
