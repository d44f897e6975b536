/*
 * Implements ScriptedDialogs. Each dialog method fills a DialogCall, takes its answer from the
 * front of its own queue, and hands the call to Record, which stores it and then runs the hook.
 * Confirm, Prompt, printer and save-file answers sit in separate queues, so answers meant for one
 * kind are never used by another. An empty queue gives the cancel or No answer and marks the call
 * answered = false. Message has no queue and never changes answered.
 */
#include "ui/scripted_dialogs.h"

#include <QPrinter>

namespace orvik {

void ScriptedDialogs::Record(DialogCall call) {
    calls_.push_back(std::move(call));
    // The hook runs after the push, so Calls() already includes this call. Its reference may be
    // invalidated by a later push_back.
    if (hook_) hook_(calls_.back());
}

void ScriptedDialogs::Message(QWidget*, const QString& text, const QString& title, MessageIcon icon) {
    DialogCall call;
    call.kind = DialogCall::Kind::Message;
    call.text = text;
    call.title = title;
    call.icon = icon;
    Record(std::move(call));
}

bool ScriptedDialogs::Confirm(QWidget*, const QString& text, const QString& title) {
    DialogCall call;
    call.kind = DialogCall::Kind::Confirm;
    call.text = text;
    call.title = title;
    bool yes = false;
    // An empty queue answers No and marks the call unanswered. A queued false also answers No, but
    // stays answered.
    if (confirms_.empty()) {
        call.answered = false;
    } else {
        yes = confirms_.front();
        confirms_.pop_front();
    }
    Record(std::move(call));
    return yes;
}

std::optional<QString> ScriptedDialogs::Prompt(QWidget*, const QString& prompt, const QString& title,
                                               const QString& defaultText) {
    DialogCall call;
    call.kind = DialogCall::Kind::Prompt;
    call.text = prompt;
    call.title = title;
    call.defaultText = defaultText;
    std::optional<QString> answer;
    // A queued nullopt from QueueCancel also cancels, but it counts as an answer. Only an empty
    // queue clears answered.
    if (texts_.empty()) {
        call.answered = false;
    } else {
        answer = texts_.front();
        texts_.pop_front();
    }
    Record(std::move(call));
    return answer;
}

bool ScriptedDialogs::ChoosePrinter(QWidget*, QPrinter& printer) {
    DialogCall call;
    call.kind = DialogCall::Kind::Printer;
    std::optional<QString> pdf;
    if (printers_.empty()) {
        call.answered = false;
    } else {
        pdf = printers_.front();
        printers_.pop_front();
    }
    // Only a queued path touches the printer, setting it to PDF output into that file. A cancel
    // leaves it as it was.
    if (pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*pdf);
    }
    Record(std::move(call));
    return pdf.has_value();
}

std::optional<QString> ScriptedDialogs::ChooseSaveFile(QWidget*, const QString& title,
                                                       const QString& suggestedPath, const QString& filter) {
    DialogCall call;
    call.kind = DialogCall::Kind::SaveFile;
    call.title = title;
    call.defaultText = suggestedPath;
    call.filter = filter;
    std::optional<QString> path;
    if (saveFiles_.empty()) {
        call.answered = false;
    } else {
        path = saveFiles_.front();
        saveFiles_.pop_front();
    }
    Record(std::move(call));
    return path;
}

void ScriptedDialogs::QueueConfirm(bool yes) { confirms_.push_back(yes); }
void ScriptedDialogs::QueueText(const QString& text) { texts_.push_back(text); }
// A cancel goes into the same queue as texts, so it is used up in the order it was queued.
void ScriptedDialogs::QueueCancel() { texts_.push_back(std::nullopt); }
void ScriptedDialogs::QueuePrinter(const QString& pdfPath) { printers_.push_back(pdfPath); }
void ScriptedDialogs::QueuePrinterCancel() { printers_.push_back(std::nullopt); }
void ScriptedDialogs::QueueSaveFile(const QString& path) { saveFiles_.push_back(path); }
void ScriptedDialogs::QueueSaveFileCancel() { saveFiles_.push_back(std::nullopt); }

// Returns copies, in the order the calls were made.
std::vector<DialogCall> ScriptedDialogs::CallsOf(DialogCall::Kind kind) const {
    std::vector<DialogCall> out;
    for (const auto& c : calls_)
        if (c.kind == kind) out.push_back(c);
    return out;
}

QStringList ScriptedDialogs::Messages() const {
    QStringList out;
    for (const auto& c : calls_)
        if (c.kind == DialogCall::Kind::Message) out << c.text;
    return out;
}

}  // namespace orvik
