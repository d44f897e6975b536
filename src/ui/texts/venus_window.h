#pragma once
// The planet and ascendant readings `frmVenus`: the reading of the sign of
// Venus, Jupiter or Saturn or of the ascendant in the current chart. The
// opening arguments choose the file (arg::ReadingFile, "Venus.txt"...) and
// the planet (arg::ReadingPlanet, a PlanetId; absent for the ascendant).
// Its menu reloads the window for another of the four readings or moves on
// to the Sun-and-Moon reading (`frmSunSign`).
#include "ui/texts/reading_window.h"
#include "ui/window_registry.h"

namespace orvik {

class FrmVenus : public ReadingWindow {
    Q_OBJECT
public:
    explicit FrmVenus(AppState& state, QWidget* parent = nullptr, const WindowArgs& args = {});

    QLabel* ascendantNote() const { return lblAscendent_; }
    const QString& readingFile() const { return file_; }
    int readingPlanet() const { return planetId_; }

    // Shows the reading of `file` for the planet (PlanetId), or for the
    // ascendant when planetId is 0.
    void Load(const QString& file, int planetId);
    // "S&un && Moon": closes this window and opens `frmSunSign`.
    void OpenSunAndMoon();

private:
    QLabel* lblAscendent_;
    QString file_;
    int planetId_ = 0;
};

}  // namespace orvik
