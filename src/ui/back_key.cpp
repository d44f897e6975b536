/*
 * Makes Escape run a window's Back command. Both overloads create the same window-wide shortcut;
 * one clicks a button and the other triggers an action.
 */
#include "ui/back_key.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace orvik {

namespace {

// The shortcut is parented to the window, so it lasts as long as the window. WindowShortcut makes
// it fire wherever focus is inside that window.
QShortcut* EscapeShortcut(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName(QStringLiteral("escapeActsAsBack"));
    escape->setContext(Qt::WindowShortcut);
    return escape;
}

}  // namespace

void EscapeActsAsBack(QWidget* window, QAbstractButton* back) {
    // Passing `back` as the context object disconnects the handler once the button is destroyed.
    QObject::connect(EscapeShortcut(window), &QShortcut::activated, back, [back] {
        if (back->isVisible() && back->isEnabled()) back->click();
    });
}

void EscapeActsAsBack(QWidget* window, QAction* back) {
    QObject::connect(EscapeShortcut(window), &QShortcut::activated, back, [back] {
        if (back->isVisible() && back->isEnabled()) back->trigger();
    });
}

}  // namespace orvik
