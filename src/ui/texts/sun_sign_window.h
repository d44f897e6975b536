#pragma once
// The Sun-and-Moon reading `frmSunSign`: the reading of the current chart's
// Sun sign together with its Moon sign, from "sgntab.txt". Its menu moves on
// to the Venus, Jupiter, Saturn and ascendant readings (window `frmVenus`).
#include "ui/texts/reading_window.h"
#include "ui/window_registry.h"

namespace orvik {

class FrmSunSign : public ReadingWindow {
    Q_OBJECT
public:
    explicit FrmSunSign(AppState& state, QWidget* parent = nullptr);

    QLabel* noteLabel() const { return lblNote_; }

    // "&Venus", "&Jupiter", "&Saturn", "&Ascendent": closes this window and
    // opens `frmVenus` with the file (and planet; none for the ascendant).
    void OpenReading(const QString& file, int planetId);

private:
    QLabel* lblNote_;
};

}  // namespace orvik
