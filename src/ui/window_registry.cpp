/*
 * Keeps a factory per window name and a guarded pointer to the one open window of each name.
 * OpenWindow brings up the open window when no arguments are given, or replaces it when there are
 * some, and otherwise builds the window from the factory. Stored names travel in the arguments as
 * raw bytes through StoredTextArg and StoredTextOf.
 */
#include "ui/window_registry.h"

#include <QWidget>

namespace orvik {

QVariant StoredTextArg(const std::string& text) {
    return QVariant(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

std::string StoredTextOf(const WindowArgs& args, const char* key) {
    // A missing key gives an empty byte array, so the result is an empty string.
    const QByteArray bytes = args.value(QString::fromLatin1(key)).toByteArray();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

WindowRegistry::~WindowRegistry() { CloseOpenedWindows(); }

void WindowRegistry::RegisterWindow(const QString& name, WindowFactory factory) {
    factories_[name] = std::move(factory);
}

bool WindowRegistry::HasWindow(const QString& name) const {
    auto it = factories_.find(name);
    // A name registered with an empty function counts as having no window.
    return it != factories_.end() && it->second;
}

QWidget* WindowRegistry::OpenedWindow(const QString& name) const {
    auto it = opened_.find(name);
    // The guarded pointer becomes null once the window is destroyed, so a window that deleted
    // itself on close reads as not open.
    return it == opened_.end() ? nullptr : it->second.data();
}

QWidget* WindowRegistry::OpenWindow(const QString& name, QWidget* parent, const WindowArgs& args) {
    if (QWidget* open = OpenedWindow(name)) {
        if (args.isEmpty()) {
            open->show();
            open->raise();
            open->activateWindow();
            return open;
        }
        open->close();
        // The pointer tells whether the window still exists after close; if it does, it is deleted
        // at once so that the old and new windows never coexist under one name.
        if (QPointer<QWidget> still = open; still) delete still.data();
    }
    if (!HasWindow(name)) return nullptr;
    QWidget* w = factories_[name](owner_, parent, args);
    if (!w) return nullptr;
    if (parent) w->setWindowFlag(Qt::Window, true);  // its own window, not a child control
    // This replaces any earlier entry, so only the newest window of a name is tracked.
    opened_[name] = w;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void WindowRegistry::CloseOpenedWindows() {
    // The map is moved out before the loop, so a window that opens or closes others while closing
    // cannot change the map being walked.
    auto opened = std::move(opened_);
    opened_.clear();
    for (auto& [name, w] : opened) {
        if (!w) continue;
        w->close();
        // The pointer is checked again because close may already have destroyed the window; a
        // window set to delete itself on close is left to do so.
        if (w && !w->testAttribute(Qt::WA_DeleteOnClose)) delete w.data();
    }
}

}  // namespace orvik
