#pragma once
// A Dialogs that answers from a queue instead of showing boxes, and records
// every box it was asked to show. Used by the tests of every window.
//
//   ScriptedDialogs dialogs;
//   dialogs.QueueText("17");                 // next Prompt answers "17"
//   dialogs.QueueConfirm(false);             // next Confirm answers No
//   dialogs.QueuePrinter(dir.filePath("out.pdf"));  // next printer dialog: PDF file
//   dialogs.QueueSaveFile(dir.filePath("w.pdf"));   // next save-file dialog: this path
//   ... drive the window ...
//   ASSERT_EQ(dialogs.Calls().size(), 1u);
//   EXPECT_EQ(dialogs.Calls()[0].text, "Enter number between 1 to 249");
//
// With an empty queue a Confirm answers No, a Prompt answers Cancel and the
// printer and save-file dialogs are cancelled; such calls are marked answered = false so a
// test can tell an expected answer from a fallback.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/dialogs.h"

namespace orvik {

struct DialogCall {
    enum class Kind { Message, Confirm, Prompt, Printer, SaveFile };
    Kind kind = Kind::Message;
    QString text;  // message, question or prompt text (empty for Printer and SaveFile)
    QString title;
    QString defaultText;  // Prompt: the default text; SaveFile: the suggested path
    QString filter;       // SaveFile only
    MessageIcon icon = MessageIcon::None;
    bool answered = true;  // false when the queue had no answer for it
};

class ScriptedDialogs : public Dialogs {
public:
    void Message(QWidget* parent, const QString& text, const QString& title = {},
                 MessageIcon icon = MessageIcon::None) override;
    bool Confirm(QWidget* parent, const QString& text, const QString& title = {}) override;
    std::optional<QString> Prompt(QWidget* parent, const QString& prompt, const QString& title = {},
                                  const QString& defaultText = {}) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<QString> ChooseSaveFile(QWidget* parent, const QString& title, const QString& suggestedPath,
                                          const QString& filter) override;

    void QueueConfirm(bool yes);
    void QueueText(const QString& text);        // OK with this text
    void QueueCancel();                         // Cancel on the next Prompt
    void QueuePrinter(const QString& pdfPath);  // print to this PDF file
    void QueuePrinterCancel();
    void QueueSaveFile(const QString& path);  // the next save-file dialog chooses this path
    void QueueSaveFileCancel();

    // Called after every box is recorded (and answered), e.g. to inspect the
    // window's state while a message would be on screen.
    void SetHook(std::function<void(const DialogCall&)> hook) { hook_ = std::move(hook); }

    const std::vector<DialogCall>& Calls() const { return calls_; }
    std::vector<DialogCall> CallsOf(DialogCall::Kind kind) const;
    // Texts of the Message calls, in order.
    QStringList Messages() const;
    void ClearCalls() { calls_.clear(); }
    // Answers still queued (a test can expect all of them to be used).
    std::size_t PendingAnswers() const {
        return confirms_.size() + texts_.size() + printers_.size() + saveFiles_.size();
    }

private:
    void Record(DialogCall call);

    std::vector<DialogCall> calls_;
    std::deque<bool> confirms_;
    std::deque<std::optional<QString>> texts_;
    std::deque<std::optional<QString>> printers_;   // nullopt = cancel
    std::deque<std::optional<QString>> saveFiles_;  // nullopt = cancel
    std::function<void(const DialogCall&)> hook_;
};

}  // namespace orvik
