/*
 * Moves a window so its centre is on the anchor window's centre, or on the primary screen's when
 * there is no anchor, then clamps it to the available area of that screen so it stays on it; the
 * window's size is not changed.
 */
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orvik {

void CentreOnWindow(QWidget* window, const QWidget* anchor) {
    if (!window) return;
    const QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QPoint centre = anchor ? anchor->frameGeometry().center() : available.center();
    QRect frame = window->frameGeometry();
    frame.moveCenter(centre);
    if (!available.isEmpty()) {
        // On the screen where it fits; its top-left corner on it where not.
        frame.moveLeft(
            std::max(available.left(), std::min(frame.left(), available.right() - frame.width() + 1)));
        frame.moveTop(
            std::max(available.top(), std::min(frame.top(), available.bottom() - frame.height() + 1)));
    }
    window->move(frame.topLeft());
}

}  // namespace orvik
