/*
 * Opens the Sun-and-Moon reading. The constructor adds its note, wires the four shared reading
 * commands to OpenReading, finishes the base set-up and then looks up the current chart's
 * sun-and-moon key. OpenReading replaces this window with the planet reading window, passing on
 * the file and, for a planet, its id.
 */
#include "ui/texts/sun_sign_window.h"

#include <QAction>
#include <QLabel>

#include "texts/knowhow.h"
#include "texts/readings.h"
#include "ui/app_state.h"

namespace orvik {

FrmSunSign::FrmSunSign(AppState& state, QWidget* parent)
    : ReadingWindow(state, parent, "frmSunSign", QStringLiteral("Sun & Moon Signs")) {
    lblNote_ = AddNote("lblNote", NoteText(ReadingNote::SunMoon));

    AddReadingCommands([this](const QString& file, int planetId) { OpenReading(file, planetId); });
    FinishSetUp();

    // Without a computed chart there is no sign to read: the lookup finds nothing.
    const bool chart = state_.chart.computed;
    SetHeading(chart ? SunMoonSignLine(state_.tables, state_.chart) : std::string());
    // With no computed chart both the heading and the key are empty, so the lookup reports the
    // reading as not found.
    OpenAndShow(QString::fromLatin1(kSunMoonReadings), chart ? SunMoonKey(state_.tables, state_.chart) : "");
}

void FrmSunSign::OpenReading(const QString& file, int planetId) {
    // The state reference and parent are taken before close(), so the new window gets this
    // window's parent and the call afterwards reads nothing from this object.
    AppState& state = state_;
    QWidget* parent = parentWidget();
    WindowArgs args{{arg::ReadingFile, file}};
    // The planet is passed only when it is nonzero; the ascendant opens without ReadingPlanet, and
    // the receiving window then defaults to 0.
    if (planetId != 0) args[arg::ReadingPlanet] = planetId;
    close();
    state.OpenWindow(window::Reading, parent, args);
}

}  // namespace orvik
