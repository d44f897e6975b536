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
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "session/accept.h"
#include "store/chart_request.h"
#include "store/place_search.h"

class QCheckBox;
class QComboBox;
class QDateTime;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace orvik {

class AppState;

// The list of a place box: the places whose name or alias begins with the
// typed text (without regard to letter case and accents), read from the
// database at each keystroke. An entry shows "Sūrat (Gujarat, India)" or
// "Bombay → Mumbai (Maharashtra, India)"; its edit text is the place's own
// name, which the box takes when the entry is chosen.
class PlaceMatches : public QAbstractListModel {
public:
    PlaceMatches(AppState& state, QObject* parent);
    // Reads the matches of `typed` (none for empty text).
    void SetTyped(const QString& typed);
    // Reads the matches again (after the place master changed).
    void Refresh();
    // The most entries the list holds.
    static constexpr int kMostMatches = 50;
    // The text each entry was offered for (the box's completer matches it).
    static constexpr int kTypedRole = Qt::UserRole + 1;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    AppState& state_;
    QString typed_;
    std::vector<PlaceMatch> matches_;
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
    // Reads the place box's matches again after the place master changed,
    // keeping the place shown.
    void RefillPlaces();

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
    // The place box takes the place's own name of a typed name ("surat" is
    // "Sūrat", "Bombay" is "Mumbai"); false, changing nothing, when no place
    // has that name.
    bool AdoptPlaceName(const QString& typed);

    // The box that holds a field of the request.
    QWidget* BoxOf(RequestField field) const;

signals:
    // An entry of the place box's list was chosen; `place` is its own name.
    void placeChosen(const QString& place);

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
