/*
 * Builds and drives the panel where a chart request is entered: name, date and time, time zone,
 * and the place with its coordinates. RequestPanel creates its boxes into b_ through
 * BuildNameBoxes, BuildDateFrame and BuildPlaceFrame, shaped by style_. FillNumberLists and
 * RefillPlaces use boxes and the model those methods create, so they must run after them. Read
 * gathers every box into a ChartRequest, and ShowRequest, ShowPlace, ShowZone and ShowMoment put
 * values back. The place box holds no entries: PlaceMatches, a list model refilled from state_.db
 * at each keystroke, feeds a PlaceCompleter, and choosing an offer or pressing Return on a known
 * name emits placeChosen.
 */
#include "ui/request_panel.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <tuple>

#include "store/database.h"
#include "store/requests.h"
#include "ui/app_state.h"
#include "ui/dialogs.h"

namespace orvik {

namespace {

// Q and S convert between the store's std::string and QString through UTF-8, as
// QString::fromStdString and toStdString do.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Every box made here is editable, so SetComboText can show a value that is not among its entries.
QComboBox* MakeCombo(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    // Typing never adds entries to a list; a typed value is used as it stands.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// The completer of a place box. A completer makes current the first entry
// whose completion text begins with the typed text; every entry's is the
// typed text itself (PlaceMatches::kTypedRole), so the first, best offer is
// current ("Surat" and Return take Sūrat, not Surat Thani). A chosen entry
// puts the place's own name in the box.
class PlaceCompleter : public QCompleter {
public:
    using QCompleter::QCompleter;
    // Returns the EditRole, which PlaceMatches::data answers with the place's own name, so an
    // accepted offer puts the bare name in the box and not the longer shown line.
    QString pathFromIndex(const QModelIndex& index) const override {
        return index.data(Qt::EditRole).toString();
    }
};

QRadioButton* MakeOption(const char* name, const QString& caption, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QLatin1String(name));
    return option;
}

}  // namespace

// ---------------------------------------------------------------------------
// The place finder

PlaceMatches::PlaceMatches(AppState& state, QObject* parent) : QAbstractListModel(parent), state_(state) {}

// Connected to QLineEdit::textEdited, which fires only on the user's typing, so text set by code
// (setEditText, ShowPlace) starts no new lookup.
void PlaceMatches::SetTyped(const QString& typed) {
    typed_ = typed;
    Refresh();
}

// The reset around the swap makes attached views drop their old rows; it also fires modelReset,
// which resizes the popup. Without a database the list is empty, otherwise it holds at most
// kMostMatches places.
void PlaceMatches::Refresh() {
    beginResetModel();
    matches_ = state_.db ? FindPlaces(*state_.db, typed_, kMostMatches) : std::vector<PlaceMatch>();
    endResetModel();
}

int PlaceMatches::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(matches_.size());
}

QVariant PlaceMatches::data(const QModelIndex& index, int role) const {
    // Rows outside the current matches, such as a stale index after a reset, give an empty
    // QVariant.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const PlaceMatch& match = matches_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return match.shown;
    if (role == Qt::EditRole) return match.name;
    if (role == kTypedRole) return typed_;
    return {};
}

// ---------------------------------------------------------------------------
// Combo helpers

void SetComboText(QComboBox* combo, const QString& text) {
    // MatchFixedString with MatchCaseSensitive is an exact comparison: "05" does not select the
    // entry "5". A non-editable box with no match keeps its current entry.
    const int index = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else if (combo->isEditable()) {
        // Index -1 empties the edit text, so the text must be set after it; otherwise the typed
        // text would sit beside a still-selected entry.
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
}

// Fills from..to inclusive, replacing any old entries, and selects the first: 1..31 shows "1".
// With from above to the list stays empty.
void FillNumbers(QComboBox* combo, int from, int to) {
    QStringList items;
    for (int i = from; i <= to; ++i) items << QString::number(i);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(0);
}

// ---------------------------------------------------------------------------
// Building

RequestPanel::RequestPanel(AppState& state, const Style& style, QObject* parent)
    : QObject(parent), state_(state), style_(style) {}

QComboBox* RequestPanel::MakeListBox(QWidget* frame, const char* name, int fixedWidth) const {
    QComboBox* combo = MakeCombo(frame, name);
    // Only in the fixed-widths style does the box get a pixel width and a 16-row popup; otherwise
    // the layout sizes it.
    if (style_.fixedWidths) {
        combo->setMaxVisibleItems(16);
        combo->setFixedWidth(fixedWidth);
    }
    return combo;
}

// The name boxes are created without a layout here; they are parented to the frame only.
void RequestPanel::BuildNameBoxes(QWidget* frame) {
    b_.name = MakeCombo(frame, "cmbFname");
    b_.name->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    b_.lastName = new QLineEdit(frame);
    b_.lastName->setObjectName("txtLast");
    b_.eminent = new QCheckBox("Eminent", frame);
    b_.eminent->setObjectName("optEminent");
}

QGroupBox* RequestPanel::BuildDateFrame(QWidget* parent) {
    // "&&" shows a single ampersand in the title instead of marking a shortcut letter.
    auto* frame = new QGroupBox("Date && Time", parent);
    frame->setObjectName("fraDateTime");
    auto* grid = new QGridLayout(frame);
    b_.day = MakeListBox(frame, "cmbDay", 58);
    b_.month = MakeListBox(frame, "cmbMon", 58);
    b_.year = MakeListBox(frame, "cmbYear", 74);
    b_.hour = MakeListBox(frame, "cmbHour", 58);
    b_.minute = MakeListBox(frame, "cmbMin", 58);
    b_.am = MakeOption("optAM", "AM", frame);
    b_.pm = MakeOption("optPM", "PM", frame);
    // The group makes AM and PM exclusive: checking one unchecks the other.
    auto* ampm = new QButtonGroup(frame);
    ampm->addButton(b_.am);
    ampm->addButton(b_.pm);
    b_.text2 = new QLineEdit(frame);
    b_.text2->setObjectName("Text2");
    b_.text2->setFixedWidth(48);
    b_.text3 = new QLineEdit(frame);
    b_.text3->setObjectName("Text3");
    // In the zone-shown-only style both zone boxes are read-only displays; otherwise they take a
    // typed offset, at most 4 characters for sign and hours and 2 for minutes.
    if (style_.zoneShownOnly) {
        b_.text3->setFixedWidth(48);  // room for the seconds of a local mean time
        for (QLineEdit* box : {b_.text2, b_.text3}) box->setReadOnly(true);
    } else {
        b_.text2->setMaxLength(4);
        b_.text2->setToolTip("Sign and hours of the time zone, for example +5");
        b_.text3->setMaxLength(2);
        b_.text3->setToolTip("Minutes of the time zone");
        b_.text3->setFixedWidth(36);
    }
    b_.daylight = new QCheckBox("Day Light", frame);
    b_.daylight->setObjectName("chkDaylight");

    // Rows 0 and 1 hold day, month and year; rows 2 and 3 hour and minutes, with AM/PM in columns
    // 2 and 3 of row 3; row 4 holds the zone across all four columns.
    grid->addWidget(new QLabel("Day", frame), 0, 0);
    grid->addWidget(new QLabel("Month", frame), 0, 1);
    grid->addWidget(new QLabel("Year", frame), 0, 2);
    grid->addWidget(b_.day, 1, 0);
    grid->addWidget(b_.month, 1, 1);
    grid->addWidget(b_.year, 1, 2);
    grid->addWidget(new QLabel("Hour", frame), 2, 0);
    grid->addWidget(new QLabel("Minutes", frame), 2, 1);
    grid->addWidget(b_.hour, 3, 0);
    grid->addWidget(b_.minute, 3, 1);
    auto* ampmRow = new QHBoxLayout;
    ampmRow->addWidget(b_.am);
    ampmRow->addWidget(b_.pm);
    if (style_.fixedWidths) ampmRow->addStretch(1);
    grid->addLayout(ampmRow, 3, 2, 1, 2);
    auto* zoneRow = new QHBoxLayout;
    zoneRow->addWidget(new QLabel("Time Zone ", frame));
    zoneRow->addWidget(b_.text2);
    zoneRow->addWidget(new QLabel(":", frame));
    zoneRow->addWidget(b_.text3);
    zoneRow->addSpacing(style_.fixedWidths ? 16 : 12);
    zoneRow->addWidget(b_.daylight);
    zoneRow->addStretch(1);
    grid->addLayout(zoneRow, 4, 0, 1, 4);
    // The empty column 3 takes the spare width, keeping columns 0 to 2 at their boxes' fixed
    // widths.
    if (style_.fixedWidths) grid->setColumnStretch(3, 1);
    return frame;
}

QGroupBox* RequestPanel::BuildPlaceFrame(QWidget* parent) {
    auto* frame = new QGroupBox("Place", parent);
    frame->setObjectName("fraPlace");
    auto* grid = new QGridLayout(frame);
    b_.place = MakeCombo(frame, "cmbPlace");
    b_.place->setToolTip("Select place ");
    b_.place->setMaxVisibleItems(20);
    // A hundred thousand places: size the box by a fixed length, not by its
    // entries, and offer the places that begin with what is typed, read from
    // the database at each keystroke (the box holds no list of its own).
    b_.place->setMinimumContentsLength(style_.fixedWidths ? 18 : 20);
    b_.place->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The model is a child of the place box and is deleted with it; placeMatches_ is set only
    // here, so RefillPlaces needs this frame built first.
    placeMatches_ = new PlaceMatches(state_, b_.place);
    auto* completer = new PlaceCompleter(placeMatches_, b_.place);
    // The popup shows every row as the model gives it; the database lookup has already chosen and
    // ordered the offers.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCompletionRole(PlaceMatches::kTypedRole);
    completer->setMaxVisibleItems(20);
    // On the line edit itself: the box's own handling would look the entry up
    // in the box's (empty) list.
    b_.place->lineEdit()->setCompleter(completer);
    // Each user edit reruns the lookup with the new text, which resets the model and refreshes the
    // popup.
    connect(b_.place->lineEdit(), &QLineEdit::textEdited, placeMatches_, &PlaceMatches::SetTyped);
    // The completer passes the text from pathFromIndex, so placeChosen carries the place's own
    // name.
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& place) { emit placeChosen(place); });
    // The list is as wide as its longest offer ("Bombay → Mumbai (Maharashtra,
    // India)"), within reason, however narrow the box.
    connect(placeMatches_, &QAbstractItemModel::modelReset, this, [this, completer] {
        QAbstractItemView* popup = completer->popup();
        const QFontMetrics metrics(popup->font());
        int widest = 0;
        for (int row = 0; row < placeMatches_->rowCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(placeMatches_->index(row).data().toString()));
        // Room for the popup's frame on both sides, a vertical scroll bar and 12 pixels more; for
        // example, a widest offer of 300 with frame 1 and scroll bar 16 gives 330, and nothing
        // wider than 640 is asked for.
        const int margins =
            2 * popup->frameWidth() + popup->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
        popup->setMinimumWidth(std::min(widest + margins, 640));
        // After a reset, the first and best offer is shown at the top.
        popup->scrollToTop();
    });
    // Return on a typed name chooses the place of that name, letter case,
    // accents and former names aside ("surat", "Bombay").
    connect(b_.place->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        // AdoptPlaceName may have replaced the typed text with the found name, so the signal reads
        // currentText again afterwards; an unknown name emits nothing.
        if (AdoptPlaceName(b_.place->currentText())) emit placeChosen(b_.place->currentText());
    });
    b_.state = new QLineEdit(frame);
    b_.state->setObjectName("txtState");
    b_.country = new QLineEdit(frame);
    b_.country->setObjectName("txtCont");
    b_.longDeg = MakeListBox(frame, "cmbLongDeg", 64);
    b_.longMin = MakeListBox(frame, "cmbLongMin", 58);
    b_.ew = MakeListBox(frame, "cmbEW", 52);
    b_.latDeg = MakeListBox(frame, "cmbLatDeg", 64);
    b_.latMin = MakeListBox(frame, "cmbLatMin", 58);
    b_.ns = MakeListBox(frame, "cmbNS", 52);
    b_.ew->addItems({"E", "W"});
    b_.ns->addItems({"N", "S"});

    // The dialog's columns take their boxes' widths; the window's share its
    // width, with captions over the degrees and minutes.
    const int span = style_.fixedWidths ? 4 : 3;
    grid->addWidget(new QLabel("Select Place", frame), 0, 0);
    grid->addWidget(b_.place, 0, 1, 1, span);
    grid->addWidget(new QLabel("State", frame), 1, 0);
    grid->addWidget(b_.state, 1, 1, 1, span);
    grid->addWidget(new QLabel("Country", frame), 2, 0);
    grid->addWidget(b_.country, 2, 1, 1, span);
    // The Deg/Min caption row exists only in the window style, so longitude lands on row 3 or row
    // 4.
    int row = 3;
    if (!style_.fixedWidths) {
        grid->addWidget(new QLabel("Deg", frame), row, 1);
        grid->addWidget(new QLabel("Min", frame), row, 2);
        ++row;
    }
    grid->addWidget(new QLabel("Longititude", frame), row, 0);
    grid->addWidget(b_.longDeg, row, 1);
    grid->addWidget(b_.longMin, row, 2);
    grid->addWidget(b_.ew, row, 3);
    ++row;
    grid->addWidget(new QLabel("Latitude", frame), row, 0);
    grid->addWidget(b_.latDeg, row, 1);
    grid->addWidget(b_.latMin, row, 2);
    grid->addWidget(b_.ns, row, 3);
    if (style_.fixedWidths) {
        grid->setColumnStretch(4, 1);
    } else {
        for (int column : {1, 2, 3}) grid->setColumnStretch(column, 1);
    }
    return frame;
}

// ---------------------------------------------------------------------------
// Lists

void RequestPanel::FillNumberLists() {
    // Each list is filled with its inclusive range and starts at its first value; the boxes must
    // already exist.
    for (auto [combo, from, to] :
         {std::tuple{b_.day, 1, 31}, std::tuple{b_.month, 1, 12}, std::tuple{b_.year, 1900, 2100},
          std::tuple{b_.longDeg, 0, 179}, std::tuple{b_.latDeg, 0, 79}, std::tuple{b_.longMin, 0, 59},
          std::tuple{b_.latMin, 0, 59}, std::tuple{b_.hour, 1, 12}, std::tuple{b_.minute, 0, 59}})
        FillNumbers(combo, from, to);
}

// Reruns the lookup with the text last typed, leaving the box's text as it is.
void RequestPanel::RefillPlaces() { placeMatches_->Refresh(); }

bool RequestPanel::AdoptPlaceName(const QString& typed) {
    // False with no database or no place of that name, and then the box is left untouched.
    if (!state_.db) return false;
    const std::optional<FoundPlace> found = FindPlaceByName(*state_.db, typed);
    if (!found) return false;
    // setEditText does not fire textEdited, so adopting the name starts no new lookup; it is
    // skipped when the text already matches.
    if (b_.place->currentText() != found->name) b_.place->setEditText(found->name);
    return true;
}

// ---------------------------------------------------------------------------
// Reading and showing a request

ChartRequest RequestPanel::Read() const {
    // Box texts are copied as they stand, unchecked; am and pm can both be false when neither
    // option is checked.
    ChartRequest r;
    r.name = S(b_.name->currentText());
    r.lastName = S(b_.lastName->text());
    r.day = S(b_.day->currentText());
    r.month = S(b_.month->currentText());
    r.year = S(b_.year->currentText());
    r.hour = S(b_.hour->currentText());
    r.minute = S(b_.minute->currentText());
    r.am = b_.am->isChecked();
    r.pm = b_.pm->isChecked();
    r.daylight = b_.daylight->isChecked();
    r.place = S(b_.place->currentText());
    r.state = S(b_.state->text());
    r.country = S(b_.country->text());
    r.longDeg = S(b_.longDeg->currentText());
    r.longMin = S(b_.longMin->currentText());
    r.ew = S(b_.ew->currentText());
    r.latDeg = S(b_.latDeg->currentText());
    r.latMin = S(b_.latMin->currentText());
    r.ns = S(b_.ns->currentText());
    const QString signHours = b_.text2->text().trimmed();
    const QString minutes = b_.text3->text().trimmed();
    // Two blank zone boxes give an empty offset rather than a joined one, and r.zone is split back
    // out of that same offset.
    const QString offset =
        signHours.isEmpty() && minutes.isEmpty() ? QString() : JoinOffset(signHours, minutes);
    r.gmtOffset = S(offset);
    r.zone = SplitOffset(offset).zone;
    r.eminent = b_.eminent->isChecked();
    return r;
}

// The name box is left as it is. A request without am checks PM, even when pm is also false.
void RequestPanel::ShowRequest(const ChartRequest& r) {
    b_.lastName->setText(Q(r.lastName));
    SetComboText(b_.day, Q(r.day));
    SetComboText(b_.month, Q(r.month));
    SetComboText(b_.year, Q(r.year));
    SetComboText(b_.hour, Q(r.hour));
    SetComboText(b_.minute, Q(r.minute));
    if (r.am)
        b_.am->setChecked(true);
    else
        b_.pm->setChecked(true);
    b_.daylight->setChecked(r.daylight);
    b_.eminent->setChecked(r.eminent);
    // Place, coordinates and zone boxes come from ShowPlace, the same path LoadPlaceNamed uses.
    ShowPlace(r);
}

void RequestPanel::ShowPlace(const ChartRequest& r) {
    // The place box has no entries, so the name always goes into its edit text, without a lookup.
    SetComboText(b_.place, Q(r.place));
    b_.state->setText(Q(r.state));
    b_.country->setText(Q(r.country));
    SetComboText(b_.longDeg, Q(r.longDeg));
    SetComboText(b_.longMin, Q(r.longMin));
    SetComboText(b_.ew, Q(r.ew));
    SetComboText(b_.latDeg, Q(r.latDeg));
    SetComboText(b_.latMin, Q(r.latMin));
    SetComboText(b_.ns, Q(r.ns));
    const OffsetParts parts = SplitOffset(Q(r.gmtOffset));
    b_.text2->setText(parts.signHours);
    b_.text3->setText(parts.minutes);
}

// Only the zone and daylight change; the place and its coordinates stay as shown.
void RequestPanel::ShowZone(const ChartRequest& r) {
    const OffsetParts parts = SplitOffset(Q(r.gmtOffset));
    b_.text2->setText(parts.signHours);
    b_.text3->setText(parts.minutes);
    b_.daylight->setChecked(r.daylight);
}

void RequestPanel::ShowMoment(const QDateTime& moment) {
    const QDate date = moment.date();
    const int hour = moment.time().hour();
    SetComboText(b_.day, QString::number(date.day()));
    SetComboText(b_.month, QString::number(date.month()));
    SetComboText(b_.year, QString::number(date.year()));
    // A 12-hour clock: 0:xx is 12 AM and 12:xx is 12 PM, or 0 AM and 0 PM
    // when the hours count from 0.
    const int hour12 = hour % 12 == 0 && !style_.hoursFromZero ? 12 : hour % 12;
    SetComboText(b_.hour, QString::number(hour12));
    SetComboText(b_.minute, QString::number(moment.time().minute()));
    if (hour < 12)
        b_.am->setChecked(true);
    else
        b_.pm->setChecked(true);
}

// The place name itself stays. The coordinate boxes get index -1 and an empty text, so Read
// returns empty strings for them.
void RequestPanel::ClearPlace() {
    b_.state->clear();
    b_.country->clear();
    for (QComboBox* box : {b_.longDeg, b_.longMin, b_.ew, b_.latDeg, b_.latMin, b_.ns}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    b_.text2->clear();
    b_.text3->clear();
    b_.daylight->setChecked(false);
}

std::optional<ChartRequest> RequestPanel::LoadPlaceNamed(const QString& place) {
    // Starts from the panel's current request, so date, time and name survive; on a failed lookup
    // nothing is shown and nullopt returns.
    if (!state_.db) return std::nullopt;
    ChartRequest r = Read();
    r.place = S(place);
    // Found by another spelling or a former name, the place shows its own.
    if (!LoadPlace(*state_.db, place, r)) return std::nullopt;
    ShowPlace(r);
    return r;
}

// Zone maps to the sign-and-hours box, and Longitude and Latitude to their degree boxes; None, or
// any value not listed, gives nullptr.
QWidget* RequestPanel::BoxOf(RequestField field) const {
    switch (field) {
        case RequestField::Name:
            return b_.name;
        case RequestField::Day:
            return b_.day;
        case RequestField::Month:
            return b_.month;
        case RequestField::Year:
            return b_.year;
        case RequestField::Hour:
            return b_.hour;
        case RequestField::Minute:
            return b_.minute;
        case RequestField::Place:
            return b_.place;
        case RequestField::Zone:
            return b_.text2;
        case RequestField::Longitude:
            return b_.longDeg;
        case RequestField::Latitude:
            return b_.latDeg;
        case RequestField::None:
            break;
    }
    return nullptr;
}

}  // namespace orvik
