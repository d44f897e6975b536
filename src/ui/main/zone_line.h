#pragma once
// The time zone of the main window's request, taken from the place's zone at
// the request's own date, and the line under the place that says what was
// used (`lblZoneLine`).
//
// When the user picks a place that has a zone id, or changes the date or the
// time while such a place is chosen, the time-zone boxes and "Day Light" are
// filled from ZoneAtDate and the line names the zone, the date and what it
// gives ("Asia/Kolkata, 15-Aug-1943: +5:30, daylight (war time) in force"),
// with a note for a skipped or repeated local time. Typing in the zone boxes
// or clicking "Day Light" keeps the typed values; the line then says they
// were set by hand. A stored request keeps the offset and flag it was stored
// with; the line says whether the zone database agrees. A place without a
// zone id hides the line and leaves the boxes to the place master.
//
// Only the user's own actions refill the boxes (a choice from a list, typing,
// a click); the window's loading steps and its request loads do not.
#include <QObject>
#include <QString>
#include <functional>

#include "store/chart_request.h"
#include "store/zone_at_date.h"
#include "ui/request_panel.h"
#include "ui/window_kit.h"

class QLabel;

namespace orvik {

class AppState;

class ZoneLine : public QObject {
    Q_OBJECT
public:
    // Where the values in the zone boxes came from.
    enum class Source { None, ZoneDatabase, ByHand, Stored };

    // Creates the line at the foot of the place's frame and follows the
    // panel's boxes, showing the zone database's values through the panel.
    // `request` gives the request as the window's controls hold it.
    ZoneLine(AppState& state, RequestPanel& panel, std::function<ChartRequest()> request, QObject* parent);

    // A stored request has just been loaded into the controls.
    void RequestLoaded();
    // The user picked a place of the list (its data are in the controls).
    void PlacePicked();
    // The user typed a place name of no place: the line goes until a place
    // is picked.
    void PlaceTyped();
    // The user set the date and time (the "Now" command).
    void MomentSetByUser() { MomentChanged(); }

    QLabel* label() const { return label_; }
    Source source() const { return source_; }
    // Whether the zone boxes and "Day Light" still hold what the zone
    // database gave them: a value set in the boxes by other means than
    // typing (a script, a test) is the user's own as well.
    bool BoxesHoldZoneDatabase() const;
    const QString& zoneId() const { return zoneId_; }

private:
    void MomentChanged();
    void ChangedByHand();
    void FillFromZoneDatabase();
    void Show(const QString& text, bool warning);
    void Hide();

    AppState& state_;
    RequestPanel& panel_;
    RequestPanel::Boxes c_;
    std::function<ChartRequest()> request_;
    WrappedLabel* label_;
    QString zoneId_;  // of the place last picked or loaded; empty when it has none
    Source source_ = Source::None;
    // What FillFromZoneDatabase last put in the boxes.
    QString filledHours_;
    QString filledMinutes_;
    bool filledDaylight_ = false;
};

}  // namespace orvik
