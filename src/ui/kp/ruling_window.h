#pragma once
// The ruling planets window `frmRP`: the five ruling planets of the current
// chart's moment (star and sign lord of the ascendant, star and sign lord of
// the Moon, lord of the weekday), each with its retro mark and the node that
// acts for it, coloured red or violet when its star lord or sub lord is
// retrograde. The rows come from kp/ruling_planets.h; the window only shows
// them. The command "Now" shows beside them the ruling planets of the present
// moment (the session's clock) at the chart's place, from kp/ruling_now.h,
// with the moment; "&Refresh" reads the clock again.
#include <QColor>
#include <QMainWindow>
#include <array>
#include <string>

#include "chart/clock.h"
#include "kp/ruling_planets.h"
#include "ui/printing.h"

class QAction;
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
    // The ruling planets of the present moment, shown by ShowNow: the boxes
    // `txtNow1`..`txtNow5` and `txtNowNode1`..`txtNowNode5`, the moment in
    // `lblNow`.
    QLineEdit* nowBox(int r) const { return nowBoxes_[r]; }
    QLineEdit* nowNodeBox(int r) const { return nowNodeBoxes_[r]; }
    QLabel* nowLabel() const { return lblNow_; }
    const ClockReading& nowMoment() const { return moment_; }

    // Menu "Now" and the button "&Refresh": reads the clock (state.now, else
    // the system clock) and shows the ruling planets of that moment at the
    // place of the chart's request, with the zone and daylight flag in force
    // then where the place has a zone id, else the request's own.
    void ShowNow();

    void Print(PrintTarget target = PrintTarget::Printer);
    // Menu "Back": closes the window. The button "&Back" also shows the main
    // window.
    void Back(bool showMainWindow);

private:
    void ShowRows();
    void ShowBox(QLineEdit* box, const std::string& text, RulingColour colour);

    AppState& state_;
    QLabel* lblTitle_;
    std::array<QLabel*, 5> rowLabels_{};
    std::array<QLineEdit*, 5> mainBoxes_{};
    std::array<QLineEdit*, 5> nodeBoxes_{};
    QColor plainText_;  // the boxes' own text colour
    QLabel* lblChartColumn_;
    QLabel* lblNow_;
    QPushButton* cmdRefresh_;
    std::array<QLineEdit*, 5> nowBoxes_{};
    std::array<QLineEdit*, 5> nowNodeBoxes_{};
    ClockReading moment_;
    QAction* mnuNow_;
    QPushButton* cmdBack_;
};

}  // namespace orvik
