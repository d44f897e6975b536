/*
 * Shows the reading for Venus, Jupiter, Saturn or the ascendant. The constructor adds the
 * ascendant note, wires the four shared commands to Load so the same window reloads, and adds a
 * command that moves to the Sun-and-Moon window. Load records the file and planet, shows the
 * ascendant note only for planet 0, sets the heading and looks up the key, with three spaces
 * placed in front of the reading. The window's arguments choose the first reading.
 */
#include "ui/texts/venus_window.h"

#include <QAction>
#include <QLabel>

#include "texts/knowhow.h"
#include "texts/readings.h"
#include "ui/app_state.h"

namespace orvik {

FrmVenus::FrmVenus(AppState& state, QWidget* parent, const WindowArgs& args)
    : ReadingWindow(state, parent, "frmVenus", QStringLiteral(" Venus , Jupiter , Saturn & Ascendent ")) {
    lblAscendent_ = AddNote("lblAscendent", NoteText(ReadingNote::Ascendant));

    AddReadingCommands([this](const QString& file, int planetId) { Load(file, planetId); });
    connect(AddMenuCommand("mnuSunMoon", QStringLiteral("S&un && Moon")), &QAction::triggered, this,
            &FrmVenus::OpenSunAndMoon);
    FinishSetUp();

    // With no arguments the file is empty and the planet is 0, which is the ascendant.
    Load(args.value(QLatin1String(arg::ReadingFile)).toString(),
         args.value(QLatin1String(arg::ReadingPlanet), 0).toInt());
}

void FrmVenus::Load(const QString& file, int planetId) {
    file_ = file;
    planetId_ = planetId;
    // Planet 0 stands for the ascendant, so the ascendant note is shown only for that case.
    lblAscendent_->setVisible(planetId == 0);
    const bool chart = state_.chart.computed;  // no chart, no sign: nothing is found
    SetHeading(chart ? PointSignLine(state_.tables, state_.chart, planetId) : std::string());
    OpenAndShow(file, chart ? PointReadingKey(state_.tables, state_.chart, planetId) : "",
                QStringLiteral("   "));
}

void FrmVenus::OpenSunAndMoon() {
    // Taken before close() so the new window is opened with this window's parent without reading
    // members after the close.
    AppState& state = state_;
    QWidget* parent = parentWidget();
    close();
    state.OpenWindow(window::SunSign, parent);
}

}  // namespace orvik
