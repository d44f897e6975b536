#pragma once
// The request boxes the main window and the match window share: the name,
// the date and time with AM/PM, the time zone boxes (`Text2` sign and hours,
// `Text3` minutes) with "Day Light", and the place with its state, country
// and coordinates. The panel builds them under the objectNames both windows
// have always used, reads them into a ChartRequest and shows a ChartRequest
// in them, keeps the place list and loads a place of the place master.
//
// Each window lays out its own name frame and adds its own controls (the
// main window's "Now", the match window's Girl and Boy); the panel's Style
// says how the two windows differ in the boxes they share.
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>
#include <optional>

#include "session/accept.h"
#include "store/chart_request.h"

class QCheckBox;
class QComboBox;
class QDateTime;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace orvik {

class AppState;

// The places whose names contain the typed text, best first: the name
// itself, then the names that begin with it, then the others, each group in
// the list's own order ("London" offers London before East London).
class PlaceMatches : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetTyped(const QString& typed);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override;

private:
    int Rank(const QString& name) const;
    QString typed_;
};

// Shows `text` in a combo: its list entry when there is one, else as typed
// text. A list that takes no typing keeps its entry.
void SetComboText(QComboBox* combo, const QString& text);
// Replaces a combo's entries with the numbers from..to and shows the first.
void FillNumbers(QComboBox* combo, int from, int to);

class RequestPanel : public QObject {
    Q_OBJECT
public:
    struct Style {
        // The boxes keep fixed widths, laid out for a dialog of fixed size
        // (the match window); otherwise they take the width the window gives.
        bool fixedWidths = false;
        // The zone boxes only show the zone; nothing is typed into them.
        bool zoneShownOnly = false;
        // The hour list counts a 12-hour clock's hours from 0 (noon is 0 PM)
        // rather than from 1 (noon is 12 PM).
        bool hoursFromZero = false;
    };
    struct Boxes {
        QComboBox* name = nullptr;
        QLineEdit* lastName = nullptr;
        QCheckBox* eminent = nullptr;
        QComboBox* day = nullptr;
        QComboBox* month = nullptr;
        QComboBox* year = nullptr;
        QComboBox* hour = nullptr;
        QComboBox* minute = nullptr;
        QRadioButton* am = nullptr;
        QRadioButton* pm = nullptr;
        QLineEdit* text2 = nullptr;  // sign and hours of the zone
        QLineEdit* text3 = nullptr;  // minutes of the zone
        QCheckBox* daylight = nullptr;
        QComboBox* place = nullptr;
        QLineEdit* state = nullptr;
        QLineEdit* country = nullptr;
        QComboBox* longDeg = nullptr;
        QComboBox* longMin = nullptr;
        QComboBox* ew = nullptr;
        QComboBox* latDeg = nullptr;
        QComboBox* latMin = nullptr;
        QComboBox* ns = nullptr;
    };

    RequestPanel(AppState& state, const Style& style, QObject* parent);

    // The name box, the last name and the Eminent mark, in `frame` (the
    // window lays them out).
    void BuildNameBoxes(QWidget* frame);
    // The frame "Date && Time" (fraDateTime) with a grid layout: day, month,
    // year, hour, minutes, AM/PM, the zone boxes and "Day Light".
    QGroupBox* BuildDateFrame(QWidget* parent);
    // The frame "Place" (fraPlace) with a grid layout: the place list, state,
    // country and the coordinates.
    QGroupBox* BuildPlaceFrame(QWidget* parent);

    const Boxes& boxes() const { return b_; }

    // The number lists (day, month, year, hour, minute, degrees and minutes),
    // each showing its first entry.
    void FillNumberLists();
    // Refills the place list from the place master, keeping the place shown.
    void RefillPlaces(QWidget* window);

    // The request as the boxes hold it. The zone follows the zone boxes; both
    // empty is no zone at all. Chart type, method and KP number are the
    // window's own.
    ChartRequest Read() const;
    // Shows the request's moment, daylight flag, eminent mark and place.
    void ShowRequest(const ChartRequest& request);
    // Shows the offset and the daylight flag of the request.
    void ShowZone(const ChartRequest& request);
    // Shows a date and a time of the clock, with AM or PM.
    void ShowMoment(const QDateTime& moment);
    // Empties the place's data (not the place box itself).
    void ClearPlace();
    // The place of the place master with the request in the boxes, shown in
    // the place boxes; none (nothing changed) when it is not there.
    std::optional<ChartRequest> LoadPlaceNamed(const QString& place);

    // The box that holds a field of the request.
    QWidget* BoxOf(RequestField field) const;

private:
    // Shows the place, its state, country, coordinates and zone.
    void ShowPlace(const ChartRequest& request);
    // A list of numbers or letters; `fixedWidth` with Style::fixedWidths.
    QComboBox* MakeListBox(QWidget* frame, const char* name, int fixedWidth) const;

    AppState& state_;
    Style style_;
    Boxes b_;
    PlaceMatches* placeMatches_ = nullptr;  // the place box's offers, best first
};

}  // namespace orvik
