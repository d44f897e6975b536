#pragma once
// Escape in a window that is left by Back does what its Back does.
class QAbstractButton;
class QAction;
class QWidget;

namespace orvik {

// While `back` is shown and enabled, Escape anywhere in `window` runs it;
// otherwise (a place being edited hides its Back) Escape does nothing.
void EscapeActsAsBack(QWidget* window, QAbstractButton* back);
void EscapeActsAsBack(QWidget* window, QAction* back);

}  // namespace orvik
