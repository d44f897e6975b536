/*
 * Holds the open database, the name tables, the accepted chart and the program's named windows.
 * Accept runs AcceptChart and, only on success, keeps its request, markers and dasha lists.
 * Windows are built by factories registered under a name, and an open window is raised instead of
 * being built again. Today's date, the current request and showing the main window go through
 * optional callbacks, with fallbacks when they are empty. The destructor closes every opened
 * window.
 */
#include "app/app_state.h"

#include <QWidget>

namespace orvik {

AppState::AppState() : tables(MakeNameTables(kEnglish)), today([] { return QDate::currentDate(); }) {}

AppState::~AppState() { CloseOpenedWindows(); }

Date AppState::TodayDate() const {
    const QDate d = today ? today() : QDate::currentDate();
    return Date{d.day(), d.month(), d.year()};
}

AcceptResult AppState::Accept(const ChartRequest& r) {
    // Without a database, the result is refused with a message and the kept state is left as it
    // was.
    if (!db) {
        AcceptResult none;
        none.message = "No database is open.";
        none.refused = true;
        return none;
    }
    AcceptResult result = AcceptChart(*db, tables, r, chart, TodayDate());
    // A failed accept leaves the previous request, markers and dasha lists in place.
    if (result.ok) {
        request = r;
        requestAccepted = true;
        markers = result.markers;
        runningDasha = result.running;
        subPeriods = result.subPeriods;
    }
    return result;
}

void AppState::ShowMainWindow() const {
    if (showMainWindow) showMainWindow();
}

// Uses the callback when one is set, and the last accepted request otherwise.
ChartRequest AppState::CurrentRequest() const { return currentRequest ? currentRequest() : request; }

void AppState::RegisterWindow(const QString& name, WindowFactory factory) {
    factories_[name] = std::move(factory);
}

bool AppState::HasWindow(const QString& name) const {
    auto it = factories_.find(name);
    // A name registered with an empty factory counts as absent.
    return it != factories_.end() && it->second;
}

QWidget* AppState::OpenedWindow(const QString& name) const {
    auto it = opened_.find(name);
    return it == opened_.end() ? nullptr : it->second.data();
}

QWidget* AppState::OpenWindow(const QString& name, QWidget* parent) {
    if (QWidget* open = OpenedWindow(name)) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    if (!HasWindow(name)) return nullptr;
    QWidget* w = factories_[name](*this, parent);
    if (!w) return nullptr;
    // The parent is kept, but the flag makes the widget a top-level window.
    if (parent) w->setWindowFlag(Qt::Window, true);  // its own window, not a child control
    opened_[name] = w;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void AppState::CloseOpenedWindows() {
    // Moves the map out first, so the loop walks its own copy while close() runs.
    auto opened = std::move(opened_);
    opened_.clear();
    for (auto& [name, w] : opened) {
        if (!w) continue;
        w->close();
        // w is checked again because closing can delete it. Windows that delete themselves on
        // close are not deleted a second time here.
        if (w && !w->testAttribute(Qt::WA_DeleteOnClose)) delete w.data();
    }
}

}  // namespace orvik
