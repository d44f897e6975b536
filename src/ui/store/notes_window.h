#pragma once
// The notes window `frmNotes`: free-text observations kept with a stored
// chart request. The request is the one whose key (moment, place and name)
// the main window holds when the window opens; its notes are shown, and Save
// writes the box back to that request.
#include <QMainWindow>
#include <optional>

#include "store/requests.h"
#include "ui/printing.h"

class QLabel;
class QPushButton;

namespace orvik {

class AppState;
class NotesBox;

class FrmNotes : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmNotes(AppState& state, QWidget* parent = nullptr);
    ~FrmNotes() override;

    // True when a stored request matched the key at opening.
    bool hasRequest() const { return stored_.has_value(); }
    const RequestKey& key() const { return key_; }

    // --- the commands, as the buttons and the menu run them -----------------
    // Writes the box as the request's notes and says "Notes Saved". A box of
    // spaces alone changes nothing and says nothing; with no stored request
    // the user is told to store the chart first and nothing is written.
    void Save();
    bool Print(PrintTarget target = PrintTarget::Printer);
    // Closes the window; closing with unsaved changes asks whether to save them.
    void Back();

    // The box differs from the stored notes and is not blank (a blank box is
    // never saved). Only a stored request has notes to change.
    bool hasUnsavedChanges() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppState& state_;
    RequestKey key_;
    std::optional<QString> stored_;  // the notes at opening; nullopt: no stored request
    QLabel* heading_ = nullptr;
    QLabel* whose_ = nullptr;
    NotesBox* text_ = nullptr;     // Text1
    QPushButton* save_ = nullptr;  // cmdsave
    QPushButton* back_ = nullptr;  // cmdexit
};

}  // namespace orvik
