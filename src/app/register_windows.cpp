// The windows the menus open by name. A window is registered here once its
// class exists; until then its menu command says it is not available.
#include <QWidget>
#include <type_traits>

#include "app/startup.h"
#include "ui/app_state.h"
#include "ui/chart/chart_window.h"
#include "ui/dasha/dasha_window.h"
#include "ui/kp/ruling_window.h"
#include "ui/kp/significators_window.h"
#include "ui/store/login_window.h"
#include "ui/store/notes_window.h"
#include "ui/store/place_window.h"

namespace orvik {

namespace {
template <typename W>
WindowRegistry::WindowFactory Factory() {
    return [](AppState& state, QWidget* parent, const WindowArgs& args) -> QWidget* {
        W* w = nullptr;
        if constexpr (std::is_constructible_v<W, AppState&, QWidget*, const WindowArgs&>)
            w = new W(state, parent, args);
        else
            w = new W(state, parent);
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    };
}
}  // namespace

void RegisterWindows(AppState& state) {
    state.RegisterWindow(window::Chart, Factory<FrmChart>());
    state.RegisterWindow(window::Notes, Factory<FrmNotes>());
    state.RegisterWindow(window::Signify, Factory<FrmSignify>());
    state.RegisterWindow(window::Ruling, Factory<FrmRP>());
    state.RegisterWindow(window::Dasha, Factory<FrmDasha>());
    state.RegisterWindow(window::Place, Factory<FrmPlace>());
    state.RegisterWindow(window::Login, Factory<FrmLogin>());
}

}  // namespace orvik
