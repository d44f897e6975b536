/*
 * Builds the place master window and runs its browse and edit modes over a `PlaceRowSet`. The
 * constructor lays out the frame of fields, the record buttons, two find boxes and the grid, fills
 * the combo lists, then opens every place and shows the first one. Browsing (the move buttons,
 * grid clicks and finds) changes the row set's current rowid, and `ShowCurrent` reads that row
 * from the database into the fields. Add and Edit switch to edit mode, in which Save checks the
 * `Entry()` built from the fields, writes it, and refreshes the set at the saved rowid.
 * `editing_`, `adding_` and `editRowid_` are the shared state: the move commands, finds and grid
 * clicks all return early while `editing_` is set, and the record and browse commands do nothing
 * when `rows_` is null because there is no database.
 */
#include "ui/store/place_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimeZone>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/app_state.h"
#include "ui/back_key.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/window_kit.h"

namespace orvik {

namespace {

const char* const kTitle = "Place Master Entry";

// `NoInsert` keeps typed text out of an editable combo's list, so each list stays as `FillNumbers`
// filled it.
QComboBox* MakeCombo(QWidget* parent, const char* name, bool editable) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(15);
    return combo;
}

// With `twoDigits`, 5 becomes "05". The offset minutes use this form, and `ShowOffset` formats
// them the same way so that `SetComboText` can find them.
void FillNumbers(QComboBox* combo, int from, int to, bool twoDigits = false) {
    QStringList items;
    for (int n = from; n <= to; ++n) {
        items << (twoDigits ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n));
    }
    combo->addItems(items);
}

// Shows `text` in a combo: its list entry when there is one, else as typed
// text (an editable combo) or no selection (a choose-only one).
void SetComboText(QComboBox* combo, const QString& text) {
    // The match is exact and case-sensitive. For example, "200" has no entry in the 0 to 179
    // degree list, so the index becomes -1 and the editable combo shows "200" as typed; in the
    // choose-only hour list, "15" leaves no selection.
    const int index = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index);
    if (index < 0 && combo->isEditable()) combo->setEditText(text);
}

// The record buttons: narrower than the other windows' buttons, ten of them
// in a row.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    return MakeColourButton(caption, QLatin1String(name), parent,
                            {.padding = 4, .sidePadding = 10, .minWidth = 52});
}

QLabel* Caption(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    // Captions always use the English label font, whatever the interface language is.
    label->setFont(DisplayFont(FontTarget::Label, DisplayLanguage::English()));
    return label;
}

}  // namespace

FrmPlace::FrmPlace(AppState& state, QWidget* parent)
    : QWidget(parent), state_(state), rows_(state.db ? std::make_unique<PlaceRowSet>(*state.db) : nullptr) {
    setObjectName(QStringLiteral("frmPlace"));
    setWindowTitle(QString::fromLatin1(kTitle));
    setWindowFlag(Qt::Window, true);
    ApplyWindowBackground(this);
    const QFont boxFont = DisplayFont(FontTarget::TextBox, DisplayLanguage::English());

    // The fields, inside one frame.
    frame_ = new QGroupBox(this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    auto* fields = new QGridLayout(frame_);
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(7);
    // The edits are children of `frame_`, so `SetFieldsEnabled` enables or disables them together
    // with the frame.
    auto lineEdit = [this, &boxFont](const char* name) {
        auto* edit = new QLineEdit(frame_);
        edit->setObjectName(QLatin1String(name));
        edit->setFont(boxFont);
        return edit;
    };
    txtCountry_ = lineEdit("txtCountry");
    txtState_ = lineEdit("txtState");
    txtPlace_ = lineEdit("txtPlace");
    for (QLineEdit* e : {txtCountry_, txtState_, txtPlace_}) e->setMaxLength(120);
    fields->addWidget(Caption("Name of the Country", frame_), 0, 0);
    fields->addWidget(txtCountry_, 0, 1, 1, 6);
    fields->addWidget(Caption("Name the State", frame_), 1, 0);
    fields->addWidget(txtState_, 1, 1, 1, 6);
    fields->addWidget(Caption("Name of the Place", frame_), 2, 0);
    fields->addWidget(txtPlace_, 2, 1, 1, 6);

    cmbLongDeg_ = MakeCombo(frame_, "cmbLongDeg", true);
    cmbLongMin_ = MakeCombo(frame_, "cmbLongMin", true);
    // `cmbEW_` and `cmbNS_` are editable but never get list items, so they work as free text boxes
    // whose text the place check judges.
    cmbEW_ = MakeCombo(frame_, "cmbEW", true);
    cmbLatDeg_ = MakeCombo(frame_, "cmbLatDeg", true);
    cmbLatMin_ = MakeCombo(frame_, "cmbLatMin", true);
    cmbNS_ = MakeCombo(frame_, "cmbNS", true);
    // The offset and zone combos are choose-only, so `Entry()` reads only list values, or empty
    // text, from them.
    cmbplusminus_ = MakeCombo(frame_, "cmbplusminus", false);
    cmbHour_ = MakeCombo(frame_, "cmbHour", false);
    cmbMin_ = MakeCombo(frame_, "cmbMin", false);
    cmbZoneId_ = MakeCombo(frame_, "cmbZoneId", false);
    cmbZoneId_->setToolTip(QStringLiteral("Time zone of the place (IANA id); may be left empty"));
    for (QComboBox* c : {cmbLongDeg_, cmbLongMin_, cmbLatDeg_, cmbLatMin_, cmbplusminus_, cmbHour_, cmbMin_})
        c->setMinimumWidth(64);
    cmbEW_->setMinimumWidth(80);
    cmbNS_->setMinimumWidth(80);
    cmbZoneId_->setMinimumWidth(230);

    fields->addWidget(Caption("Longititude", frame_), 3, 0);
    fields->addWidget(cmbLongDeg_, 3, 1);
    fields->addWidget(Caption("Min", frame_), 3, 2, Qt::AlignRight);
    fields->addWidget(cmbLongMin_, 3, 3);
    fields->addWidget(cmbEW_, 3, 4);
    fields->addWidget(Caption("Latitude", frame_), 4, 0);
    fields->addWidget(cmbLatDeg_, 4, 1);
    fields->addWidget(Caption("Min", frame_), 4, 2, Qt::AlignRight);
    fields->addWidget(cmbLatMin_, 4, 3);
    fields->addWidget(cmbNS_, 4, 4);
    fields->addWidget(Caption("GMT Offset", frame_), 5, 0);
    auto* offset = new QHBoxLayout;
    offset->setSpacing(8);
    offset->addWidget(cmbplusminus_);
    offset->addWidget(Caption("Hour", frame_));
    offset->addWidget(cmbHour_);
    offset->addWidget(Caption("Min", frame_));
    offset->addWidget(cmbMin_);
    // What the offset means, wide enough for the longest line.
    lblOffsetMeaning_ = Caption("", frame_);
    lblOffsetMeaning_->setObjectName(QStringLiteral("lblOffsetMeaning"));
    // The width is measured once from a sample line, so later, shorter texts do not make the
    // offset row reflow.
    lblOffsetMeaning_->setMinimumWidth(lblOffsetMeaning_->fontMetrics().horizontalAdvance(
        OffsetMeaningLine(MeaningOfOffset(-10.5f, false, PlaceLongitude{})) + QStringLiteral("  ")));
    offset->addWidget(lblOffsetMeaning_);
    offset->addSpacing(16);
    offset->addWidget(Caption("Time Zone", frame_));
    offset->addWidget(cmbZoneId_, 1);
    fields->addLayout(offset, 5, 1, 1, 6);
    // Column 5 is empty in the position rows and takes the spare width, so the degree and minute
    // combos keep their size while the name edits, which span columns 1 to 6, fill the frame.
    fields->setColumnStretch(5, 1);

    // Finding, and the results grid.
    txtFind_ = new QLineEdit(this);
    txtFind_->setObjectName(QStringLiteral("txtFind"));
    txtFind2_ = new QLineEdit(this);
    txtFind2_->setObjectName(QStringLiteral("txtFind2"));
    for (QLineEdit* e : {txtFind_, txtFind2_}) {
        e->setFont(boxFont);
        e->setMaxLength(120);
    }
    auto* finds = new QHBoxLayout;
    finds->setSpacing(8);
    finds->addWidget(Caption("Find by Place Name", this));
    finds->addWidget(txtFind_, 1);
    finds->addSpacing(20);
    finds->addWidget(Caption("Find by Country", this));
    finds->addWidget(txtFind2_, 1);

    dataGrid1_ = new QTableView(this);
    dataGrid1_->setObjectName(QStringLiteral("DataGrid1"));
    dataGrid1_->setFont(DisplayFont(FontTarget::GridCell, DisplayLanguage::English()));
    dataGrid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    dataGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    dataGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataGrid1_->setAlternatingRowColors(true);
    dataGrid1_->setWordWrap(false);
    // Rows have a fixed height of the grid font's line height plus 6 pixels.
    dataGrid1_->verticalHeader()->setDefaultSectionSize(dataGrid1_->fontMetrics().height() + 6);
    dataGrid1_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    dataGrid1_->verticalHeader()->hide();
    dataGrid1_->horizontalHeader()->setStretchLastSection(true);
    {
        // Empty until the first find, with the columns' titles.
        auto* empty = new QStandardItemModel(0, kPlaceGridColumns, dataGrid1_);
        empty->setHorizontalHeaderLabels(PlaceGridTitles());
        dataGrid1_->setModel(empty);
    }
    const int widths[kPlaceGridColumns] = {220, 150, 130, 72, 62, 62, 56, 56, 56, 50};
    for (int c = 0; c < kPlaceGridColumns; ++c) dataGrid1_->setColumnWidth(c, widths[c]);

    // Buttons.
    cmdFirst_ = MakeButton(this, "cmdFirst", QStringLiteral("|<"));
    cmdPrevious_ = MakeButton(this, "cmdPrevious", QStringLiteral("<<"));
    cmdNext_ = MakeButton(this, "cmdNext", QStringLiteral(">>"));
    cmdLast_ = MakeButton(this, "cmdLast", QStringLiteral(">|"));
    cmdAdd_ = MakeButton(this, "cmdAdd", QStringLiteral("&Add"));
    cmdEdit_ = MakeButton(this, "cmdEdit", QStringLiteral("&Edit"));
    cmdSave_ = MakeButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel_ = MakeButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdExit_ = MakeButton(this, "cmdExit", QStringLiteral("E&xit"));
    cmdBack_ = MakeButton(this, "cmdBack", QStringLiteral("&Back"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    for (QPushButton* b : {cmdFirst_, cmdPrevious_, cmdNext_, cmdLast_}) buttons->addWidget(b);
    buttons->addStretch(1);
    // These buttons get a wider minimum than the four move buttons, whose minimum `MakeButton`
    // sets to 52.
    for (QPushButton* b : {cmdAdd_, cmdEdit_, cmdSave_, cmdCancel_, cmdExit_, cmdBack_}) {
        b->setMinimumWidth(78);
        buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    layout->addWidget(frame_);
    layout->addLayout(buttons);
    layout->addLayout(finds);
    // Stretch factor 1 lets the grid take all the spare height below the fixed rows.
    layout->addWidget(dataGrid1_, 1);

    connect(cmdAdd_, &QPushButton::clicked, this, [this] { Add(); });
    connect(cmdEdit_, &QPushButton::clicked, this, [this] { Edit(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { Save(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { Exit(); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { Back(); });
    EscapeActsAsBack(this, cmdBack_);
    connect(cmdFirst_, &QPushButton::clicked, this, [this] { MoveFirst(); });
    connect(cmdPrevious_, &QPushButton::clicked, this, [this] { MovePrevious(); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { MoveNext(); });
    connect(cmdLast_, &QPushButton::clicked, this, [this] { MoveLast(); });
    // A find runs at every keystroke, so the grid follows the typing.
    connect(txtFind_, &QLineEdit::textChanged, this,
            [this](const QString& text) { Find(PlaceFind::ByPlace, text); });
    connect(txtFind2_, &QLineEdit::textChanged, this,
            [this](const QString& text) { Find(PlaceFind::ByCountry, text); });
    // The meaning of the offset follows the lists and the longitude.
    for (QComboBox* c : {cmbplusminus_, cmbHour_, cmbMin_, cmbLongDeg_, cmbLongMin_, cmbEW_})
        connect(c, &QComboBox::currentTextChanged, this, [this] { ShowOffsetMeaning(); });
    // A zone id the user chooses gives the offset; one shown with a stored
    // row leaves the row's offset as it is.
    connect(cmbZoneId_, &QComboBox::activated, this,
            [this] { FillOffsetFromZone(cmbZoneId_->currentText()); });
    // A row picked in the grid becomes the current row.
    connect(dataGrid1_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // Clicks are ignored while editing, without a database, and while the grid still shows the
        // placeholder model, that is, before the first find, even though the constructor has
        // already opened every place.
        if (editing_ || !rows_ || dataGrid1_->model() != rows_->model()) return;
        if (rows_->MoveTo(index.row())) ShowCurrent();
    });

    // Loading: 1. the lists.
    FillNumbers(cmbLongDeg_, 0, 179);
    FillNumbers(cmbLongMin_, 0, 59);
    FillNumbers(cmbLatDeg_, 0, 89);
    FillNumbers(cmbLatMin_, 0, 59);
    cmbplusminus_->addItems({QStringLiteral("+"), QStringLiteral("-")});
    // Up to 14: the table holds places at +13:00 (Samoa, Tonga) and +14:00
    // exists (Line Islands).
    FillNumbers(cmbHour_, 0, 14);
    FillNumbers(cmbMin_, 0, 59, true);
    {
        QStringList zones;
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) zones << QString::fromLatin1(id);
        std::sort(zones.begin(), zones.end());
        // The blank first entry at index 0 stands for "no zone"; `ClearFields` and `Add` select
        // it.
        cmbZoneId_->addItem(QString());
        cmbZoneId_->addItems(zones);
    }
    // Every list starts with no choice, so `Entry()` reads empty text until a row is shown or the
    // user chooses.
    for (QComboBox* c :
         {cmbLongDeg_, cmbLongMin_, cmbLatDeg_, cmbLatMin_, cmbplusminus_, cmbHour_, cmbMin_, cmbZoneId_}) {
        c->setCurrentIndex(-1);
        if (c->isEditable()) c->setEditText(QString());
    }
    // These two defaults are typed text, since `cmbEW_` and `cmbNS_` have no items.
    cmbEW_->setEditText(QStringLiteral("E"));
    cmbNS_->setEditText(QStringLiteral("North"));
    // 2. Every place in stored order; the first one shown.
    if (rows_) {
        rows_->Open(PlaceFind::All);
        // The fields show the first place, while the grid stays empty until the first find.
        if (!rows_->empty()) ShowCurrent();
    }
    // 4. Save and Cancel hidden; the fields stay enabled until the first mode change or find.
    cmdSave_->hide();
    cmdCancel_->hide();

    adjustSize();
    // The window is at least 1000 pixels wide and 640 high, and then fixed at that size.
    resize(std::max(width(), 1000), 640);
    setFixedSize(size());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

FrmPlace::~FrmPlace() = default;

void FrmPlace::SetFieldsEnabled(bool on) { frame_->setEnabled(on); }

// While editing, only Save and Cancel are visible, so these two are the only ways out of edit mode
// besides closing the window.
void FrmPlace::SetEditMode(bool editing) {
    editing_ = editing;
    for (QPushButton* b :
         {cmdAdd_, cmdEdit_, cmdExit_, cmdFirst_, cmdPrevious_, cmdNext_, cmdLast_, cmdBack_})
        b->setVisible(!editing);
    cmdSave_->setVisible(editing);
    cmdCancel_->setVisible(editing);
    SetFieldsEnabled(editing);
    // A find would replace the rows under the entry being made.
    txtFind_->setEnabled(!editing);
    txtFind2_->setEnabled(!editing);
}

void FrmPlace::SetZone(const QString& zoneId) {
    // An empty `zoneId` matches the blank entry at index 0.
    int index = cmbZoneId_->findText(zoneId, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
        // A zone this system does not know is still the row's own: keep it.
        cmbZoneId_->addItem(zoneId);
        // The appended id stays in the list for the life of the window, so showing the same row
        // again finds it and does not add it twice.
        index = cmbZoneId_->count() - 1;
    }
    cmbZoneId_->setCurrentIndex(index);
}

void FrmPlace::ShowOffset(const OffsetChoice& offset) {
    // The texts match the list formats: hour 5 with minute 30 gives "5" and "30", and minute 0
    // gives "00". An hour outside 0 to 14 finds no entry, so that choose-only combo is left with
    // no selection.
    SetComboText(cmbplusminus_, offset.sign);
    SetComboText(cmbHour_, QString::number(offset.hour));
    SetComboText(cmbMin_, QStringLiteral("%1").arg(offset.minute, 2, 10, QLatin1Char('0')));
}

void FrmPlace::ShowCurrent() {
    // A current rowid of 0 means the set has no row. If the read fails, the fields keep whatever
    // they showed before.
    if (!rows_ || rows_->current() == 0) return;
    const std::optional<PlaceRecord> r = ReadPlace(*state_.db, rows_->current());
    if (!r) return;
    txtCountry_->setText(r->country);
    txtState_->setText(r->state);
    txtPlace_->setText(r->place);
    SetComboText(cmbLongDeg_, QString::number(r->longDeg));
    SetComboText(cmbLatDeg_, QString::number(r->latDeg));
    SetComboText(cmbLongMin_, QString::number(r->longMin));
    SetComboText(cmbLatMin_, QString::number(r->latMin));
    cmbEW_->setEditText(r->ew);
    cmbNS_->setEditText(r->ns);
    if (const std::optional<OffsetChoice> offset = ParseOffset(r->gmtOffset)) {
        ShowOffset(*offset);
    } else {
        // An offset that cannot be parsed empties the three lists, so the previous row's offset
        // does not stay on screen.
        for (QComboBox* c : {cmbplusminus_, cmbHour_, cmbMin_}) c->setCurrentIndex(-1);
    }
    SetZone(r->zoneId);
}

// Editable combos also get empty edit text, choose-only ones only lose their selection, and the
// zone goes back to the blank entry.
void FrmPlace::ClearFields() {
    for (QLineEdit* e : {txtCountry_, txtState_, txtPlace_}) e->clear();
    for (QComboBox* c : {cmbLongDeg_, cmbLongMin_, cmbLatDeg_, cmbLatMin_, cmbEW_, cmbNS_}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    for (QComboBox* c : {cmbplusminus_, cmbHour_, cmbMin_}) c->setCurrentIndex(-1);
    cmbZoneId_->setCurrentIndex(0);
}

void FrmPlace::ShowOffsetMeaning() {
    // The meaning is worked out from the current field texts; when there is none, for example with
    // no offset chosen, the label is emptied.
    const std::optional<OffsetMeaning> meaning = EntryOffsetMeaning(Entry());
    lblOffsetMeaning_->setText(meaning ? OffsetMeaningLine(*meaning) : QString());
}

void FrmPlace::FillOffsetFromZone(const QString& zoneId) {
    // The convention depends on the place's side of Greenwich: without a
    // longitude the lists are left as they are.
    const std::optional<PlaceLongitude> longitude = EntryLongitude(Entry());
    if (!longitude || zoneId.isEmpty()) return;
    const std::optional<OffsetChoice> offset =
        ParseOffset(StandardOffsetText(zoneId, state_.clock.TodayQDate(), longitude->Value() < 0.0));
    if (!offset) return;
    ShowOffset(*offset);
}

// Three outcomes: a known zone id passes without a question; an offset with no meaning, or one not
// far from solar time, passes; otherwise the user decides. A refusal moves the focus to the sign
// list, and Save returns false while still editing.
bool FrmPlace::ConfirmOffset(const PlaceRecord& record) {
    // A zone id the tz database knows gives the offset at each chart's date.
    if (!record.zoneId.isEmpty() && QTimeZone(record.zoneId.toUtf8()).isValid()) return true;
    const std::optional<OffsetMeaning> meaning = EntryOffsetMeaning(Entry());
    if (!meaning || !meaning->farFromSolarTime) return true;
    if (state_.Ask().Confirm(this, OffsetQuestion(*meaning), QString::fromLatin1(kTitle))) return true;
    cmbplusminus_->setFocus();
    return false;
}

// Gathers the raw texts, unchecked. The `currentText` of an editable combo is its edit text, so
// typed values such as "200" are passed on as they are.
PlaceEntry FrmPlace::Entry() const {
    PlaceEntry e;
    e.country = txtCountry_->text();
    e.state = txtState_->text();
    e.place = txtPlace_->text();
    e.longDeg = cmbLongDeg_->currentText();
    e.longMin = cmbLongMin_->currentText();
    e.ew = cmbEW_->currentText();
    e.latDeg = cmbLatDeg_->currentText();
    e.latMin = cmbLatMin_->currentText();
    e.ns = cmbNS_->currentText();
    e.sign = cmbplusminus_->currentText();
    e.hour = cmbHour_->currentText();
    e.minute = cmbMin_->currentText();
    e.zoneId = cmbZoneId_->currentText();
    return e;
}

void FrmPlace::Find(PlaceFind by, const QString& text) {
    if (!rows_ || editing_) return;
    // The grid shows one find at a time: the other box is emptied.
    QLineEdit* other = by == PlaceFind::ByPlace ? txtFind2_ : txtFind_;
    if (!other->text().isEmpty()) {
        // The blocker stops the clearing from emitting `textChanged`, which would otherwise run
        // `Find` again with empty text under the other criterion.
        const QSignalBlocker quiet(other);
        other->clear();
    }
    rows_->Open(by, text);
    // The model is swapped only while the grid still has a different one, normally just the
    // placeholder, on the first find.
    if (dataGrid1_->model() != rows_->model()) {
        QAbstractItemModel* empty = dataGrid1_->model();
        dataGrid1_->setModel(rows_->model());
        if (empty != nullptr) empty->deleteLater();
        // The zone id, the rowid and the set's ordering columns are for the window's own use.
        for (int column = kPlaceZoneColumn; column < rows_->model()->columnCount(); ++column)
            dataGrid1_->setColumnHidden(column, true);
    }
    // An empty result clears the fields and disables them, so there is nothing shown to edit.
    if (rows_->empty()) {
        ClearFields();
        SetFieldsEnabled(false);
        return;
    }
    ShowCurrent();
}

// Only the names and the zone are cleared; the position and offset lists keep the shown row's
// values as a starting point. `editRowid_` 0 marks a new place.
void FrmPlace::Add() {
    if (!rows_) return;
    adding_ = true;
    editRowid_ = 0;
    for (QLineEdit* e : {txtCountry_, txtState_, txtPlace_}) e->clear();
    // The zone id belongs to the row shown before; a new place starts without one.
    cmbZoneId_->setCurrentIndex(0);
    SetEditMode(true);
    txtCountry_->setFocus();
}

void FrmPlace::Edit() {
    // Needs a current row; its rowid is captured so Save knows which row to replace.
    if (!rows_ || rows_->current() == 0) return;
    adding_ = false;
    editRowid_ = rows_->current();
    SetEditMode(true);
}

bool FrmPlace::Save() {
    if (!editing_ || !rows_ || !state_.db) return false;
    // The check gets the rowid being edited, or 0 for a new place. Each refusal below returns
    // false while still in edit mode, with the fields as typed.
    const PlaceCheck check = CheckPlace(*state_.db, Entry(), adding_ ? 0 : editRowid_);
    if (!check.record) {
        state_.Ask().Message(this, check.message, QString::fromLatin1(kTitle), MessageIcon::Warning);
        return false;
    }
    if (!ConfirmOffset(*check.record)) return false;
    // An atlas place edited becomes the user's own, with a rowid of its own.
    const qint64 rowid =
        adding_ ? AddPlace(*state_.db, *check.record) : EditPlace(*state_.db, editRowid_, *check.record);
    // A rowid of 0 from either write means it failed; the database's last error is shown.
    if (rowid == 0) {
        state_.Ask().Message(this, QStringLiteral("The place could not be saved: ") + state_.db->lastError(),
                             QString::fromLatin1(kTitle), MessageIcon::Warning);
        return false;
    }
    adding_ = false;
    editRowid_ = 0;
    // Refreshing at the returned rowid makes the saved row the current one, and that rowid can
    // differ from `editRowid_`.
    rows_->Refresh(rowid);
    SetEditMode(false);
    ShowCurrent();
    // Setting the flag makes `closeEvent` refill the main window's list once more.
    placesChanged_ = true;
    state_.PlacesChanged();
    return true;
}

// Typed text is dropped: the current row is shown again, or the fields are cleared when there is
// none.
void FrmPlace::Cancel() {
    if (!editing_) return;
    adding_ = false;
    editRowid_ = 0;
    SetEditMode(false);
    if (rows_ && rows_->current() != 0)
        ShowCurrent();
    else
        ClearFields();
}

// Each move changes the row set's current row and shows it; the grid's selection is not moved.
void FrmPlace::MoveFirst() {
    if (editing_ || !rows_) return;
    rows_->MoveFirst();
    ShowCurrent();
}

void FrmPlace::MovePrevious() {
    if (editing_ || !rows_) return;
    rows_->MovePrevious();
    ShowCurrent();
}

void FrmPlace::MoveNext() {
    if (editing_ || !rows_) return;
    rows_->MoveNext();
    ShowCurrent();
}

void FrmPlace::MoveLast() {
    if (editing_ || !rows_) return;
    rows_->MoveLast();
    ShowCurrent();
}

void FrmPlace::Exit() { close(); }

// Unlike Exit, Back also brings the main window forward after closing.
void FrmPlace::Back() {
    close();
    state_.ShowMainWindow();
}

void FrmPlace::closeEvent(QCloseEvent* event) {
    // Unloading: the main window's place list once more after a save. An
    // entry not saved is dropped.
    if (!unloaded_) {
        // `unloaded_` keeps a second close event from refilling the main list again. The event is
        // always accepted, even while editing.
        unloaded_ = true;
        if (placesChanged_) state_.PlacesChanged();
    }
    event->accept();
}

}  // namespace orvik
