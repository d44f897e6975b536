#pragma once
// The ruling planets window `frmRP`: the five ruling planets of the current
// chart's moment (star and sign lord of the ascendant, star and sign lord of
// the Moon, lord of the weekday), each with its retro mark and the node that
// acts for it, coloured red or violet when its star lord or sub lord is
// retrograde. The rows come from kp/ruling_planets.h; the window only shows
// them.
#include <QMainWindow>
#include <array>

#include "ui/printing.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvik {

class AppState;

class FrmRP : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmRP(AppState& state, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return lblTitle_; }
    // Row r = 0..4: its caption, its main box (`txtRuling1`..`txtRuling5`)
    // and its node box (`txtNode1`..`txtNode5`).
    QLabel* rowLabel(int r) const { return rowLabels_[r]; }
    QLineEdit* mainBox(int r) const { return mainBoxes_[r]; }
    QLineEdit* nodeBox(int r) const { return nodeBoxes_[r]; }

    void Print(PrintTarget target = PrintTarget::Printer);
    // Menu "Back": closes the window. The button "&Back" also shows the main
    // window.
    void Back(bool showMainWindow);

private:
    void ShowRows();

    AppState& state_;
    QLabel* lblTitle_;
    std::array<QLabel*, 5> rowLabels_{};
    std::array<QLineEdit*, 5> mainBoxes_{};
    std::array<QLineEdit*, 5> nodeBoxes_{};
    QPushButton* cmdBack_;
};

}  // namespace orvik
