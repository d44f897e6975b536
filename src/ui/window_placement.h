#pragma once
// Where a window opens when the program places it itself.
class QWidget;

namespace orvik {

// Moves `window` so that its centre is the centre of `anchor` (the main
// window), or of the screen when there is no anchor, keeping it on the
// anchor's screen. The window keeps its size.
void CentreOnWindow(QWidget* window, const QWidget* anchor);

}  // namespace orvik
