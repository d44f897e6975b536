#pragma once
// The one door through which windows talk to the user in modal boxes:
// messages, Yes/No questions, the text prompt, the printer dialog and the
// save-file dialog.
// Windows receive a Dialogs& so tests can answer these boxes and read back
// what was asked (see ScriptedDialogs in tests/ui/scripted_dialogs.h).
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace orvik {

enum class MessageIcon { None, Information, Warning, Critical };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Message box with one OK button. An empty title means the program's
    // default title (the application name).
    virtual void Message(QWidget* parent, const QString& text, const QString& title = {},
                         MessageIcon icon = MessageIcon::None) = 0;

    // Question with Yes and No buttons; true for Yes.
    virtual bool Confirm(QWidget* parent, const QString& text, const QString& title = {}) = 0;

    // Input box: a prompt, a title and a default text. Returns the text
    // entered (possibly empty) on OK, std::nullopt on Cancel.
    virtual std::optional<QString> Prompt(QWidget* parent, const QString& prompt, const QString& title = {},
                                          const QString& defaultText = {}) = 0;

    // The printer dialog. Returns true when the user chose to print; the
    // printer is then set up for the chosen device. The chosen printer is
    // remembered and offered first the next time.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;

    // A save-file dialog: a title, a suggested file path and a filter such as
    // "PDF files (*.pdf)". Returns the path chosen, std::nullopt on Cancel.
    virtual std::optional<QString> ChooseSaveFile(QWidget* parent, const QString& title,
                                                  const QString& suggestedPath, const QString& filter) = 0;
};

// The real boxes: QMessageBox, QInputDialog, QPrintDialog, QFileDialog.
class QtDialogs : public Dialogs {
public:
    void Message(QWidget* parent, const QString& text, const QString& title = {},
                 MessageIcon icon = MessageIcon::None) override;
    bool Confirm(QWidget* parent, const QString& text, const QString& title = {}) override;
    std::optional<QString> Prompt(QWidget* parent, const QString& prompt, const QString& title = {},
                                  const QString& defaultText = {}) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<QString> ChooseSaveFile(QWidget* parent, const QString& title, const QString& suggestedPath,
                                          const QString& filter) override;

private:
    QString lastPrinter_;
    QString lastSaveFolder_;  // the folder of the last file chosen, offered first next time
};

// The dialogs of another Dialogs with every text put into the language in
// use (Tr): what AppState::Ask() hands the windows. It follows the pointer it
// is given, so the dialogs behind it can be replaced.
class TranslatedDialogs : public Dialogs {
public:
    explicit TranslatedDialogs(Dialogs* const& inner) : inner_(inner) {}
    void Message(QWidget* parent, const QString& text, const QString& title = {},
                 MessageIcon icon = MessageIcon::None) override;
    bool Confirm(QWidget* parent, const QString& text, const QString& title = {}) override;
    std::optional<QString> Prompt(QWidget* parent, const QString& prompt, const QString& title = {},
                                  const QString& defaultText = {}) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<QString> ChooseSaveFile(QWidget* parent, const QString& title, const QString& suggestedPath,
                                          const QString& filter) override;

private:
    Dialogs* const& inner_;
};

// The title a box shows when the caller gives none.
QString DefaultDialogTitle();

}  // namespace orvik
