#pragma once
// The place master window `frmPlace`: browse the places one at a time, find
// them by the beginning of their name or country as the user types, add a
// place and edit the current one. The results grid reads its rows as they are
// scrolled to. After a save, and again when the window closes, the main
// window's place list is refilled.
//
// Entries are checked before anything is written (an empty or duplicate name,
// degrees or minutes out of range, an E/W or N/S text other than those
// letters, no offset chosen): the message says what is wrong, nothing is
// stored and the fields stay as typed for correction.
//
// The offset is written in the program's convention (see
// store/offset_meaning.h); the line beside it says what it means in the
// usual notation as the lists and E/W change. Choosing a zone id fills the
// lists with the zone's standard offset of today. A place without a zone id
// whose offset puts its clock more than 3½ hours from its solar time is
// stored only when the user confirms it.
#include <QWidget>
#include <memory>

#include "store/places.h"
#include "ui/window_registry.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orvik {

class AppState;

class FrmPlace : public QWidget {
    Q_OBJECT
public:
    explicit FrmPlace(AppState& state, QWidget* parent = nullptr);
    ~FrmPlace() override;

    bool editing() const { return editing_; }
    bool placesChanged() const { return placesChanged_; }
    PlaceRowSet& rows() { return *rows_; }

    // --- the commands, as the buttons run them ------------------------------
    void Add();
    void Edit();
    // Checks and stores the fields; false (the message shown, nothing
    // written, still editing) when the check refuses them.
    bool Save();
    void Cancel();
    void MoveFirst();
    void MovePrevious();
    void MoveNext();
    void MoveLast();
    void Exit();
    void Back();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Find(PlaceFind by, const QString& text);
    void ShowCurrent();
    void ShowOffset(const OffsetChoice& offset);
    void ClearFields();
    void SetEditMode(bool editing);
    void SetFieldsEnabled(bool on);
    void SetZone(const QString& zoneId);
    void ShowOffsetMeaning();
    void FillOffsetFromZone(const QString& zoneId);
    bool ConfirmOffset(const PlaceRecord& record);
    PlaceEntry Entry() const;

    AppState& state_;
    // The place row set: every place at first, then the last find, whose
    // rows the grid shows.
    std::unique_ptr<PlaceRowSet> rows_;
    bool editing_ = false;
    bool adding_ = false;
    qint64 editRowid_ = 0;
    bool placesChanged_ = false;
    bool unloaded_ = false;

    QGroupBox* frame_;
    QLineEdit* txtCountry_;
    QLineEdit* txtState_;
    QLineEdit* txtPlace_;
    QComboBox* cmbLongDeg_;
    QComboBox* cmbLongMin_;
    QComboBox* cmbEW_;
    QComboBox* cmbLatDeg_;
    QComboBox* cmbLatMin_;
    QComboBox* cmbNS_;
    QComboBox* cmbplusminus_;
    QComboBox* cmbHour_;
    QComboBox* cmbMin_;
    QComboBox* cmbZoneId_;
    QLabel* lblOffsetMeaning_;
    QLineEdit* txtFind_;
    QLineEdit* txtFind2_;
    QTableView* dataGrid1_;
    QPushButton* cmdAdd_;
    QPushButton* cmdEdit_;
    QPushButton* cmdSave_;
    QPushButton* cmdCancel_;
    QPushButton* cmdExit_;
    QPushButton* cmdBack_;
    QPushButton* cmdFirst_;
    QPushButton* cmdPrevious_;
    QPushButton* cmdNext_;
    QPushButton* cmdLast_;
};

}  // namespace orvik
