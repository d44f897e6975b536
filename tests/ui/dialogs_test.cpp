/*
 * Tests QtDialogs, which shows real Qt dialogs. Each such call blocks in a modal loop, so
 * WhenModal is armed first and a timer finds the modal widget and answers it. It also tests
 * ScriptedDialogs, which answers from queued replies in the order they were queued and records
 * every call with whether it was answered.
 */
#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "ui/scripted_dialogs.h"

namespace orvik {
namespace {

// Runs `answer` on the modal box once it is up; a box the answer left open
// is closed so a failing test cannot hang.
void WhenModal(std::function<void(QWidget*)> answer) {
    // The timer is parented to the application, so it outlives the blocking call that set it up.
    // It deletes itself once it has found a modal widget.
    auto* poll = new QTimer(QApplication::instance());  // goes once it has answered
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        QWidget* w = QApplication::activeModalWidget();
        // Until the modal dialog is up, each tick does nothing.
        if (w == nullptr) return;
        poll->stop();
        poll->deleteLater();
        answer(w);
        // If the answer left the dialog visible it is rejected, so the blocked dialog call
        // returns.
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    });
    poll->start();
}

TEST(QtDialogs, MessageShowsTextAndTitleWithOneOkButton) {
    QtDialogs dialogs;
    QString text, title;
    int buttons = 0;
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        buttons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.Message(nullptr, " Enter Name Or Question !", "Login");
    EXPECT_EQ(text, " Enter Name Or Question !");
    EXPECT_EQ(title, "Login");
    EXPECT_EQ(buttons, 1);

    // No title of its own: the program's title.
    WhenModal([&](QWidget* w) {
        title = w->windowTitle();
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    dialogs.Message(nullptr, "x");
    EXPECT_EQ(title, DefaultDialogTitle());
    EXPECT_FALSE(title.isEmpty());
}

TEST(QtDialogs, ConfirmReturnsTheButtonPressed) {
    QtDialogs dialogs;
    for (auto [button, expected] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
        // The button is copied into the lambda because the timer runs after this loop step's
        // binding would be gone.
        WhenModal([button = button](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(button)->click(); });
        EXPECT_EQ(dialogs.Confirm(nullptr, "Confirm Removal"), expected);
    }
}

TEST(QtDialogs, PromptGivesTextOnOkAndNothingOnCancel) {
    QtDialogs dialogs;
    QString label, preset;
    WhenModal([&](QWidget* w) {
        auto* input = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(input, nullptr);
        label = input->labelText();
        preset = input->textValue();
        input->setTextValue("42");
        input->accept();
    });
    EXPECT_EQ(dialogs.Prompt(nullptr, "Enter number between 1 to 249", "KP Number", "7"), QString("42"));
    EXPECT_EQ(label, "Enter number between 1 to 249");
    EXPECT_EQ(preset, "7");

    WhenModal([](QWidget* w) {
        auto* input = qobject_cast<QInputDialog*>(w);
        input->setTextValue("");
        input->accept();
    });
    const auto empty = dialogs.Prompt(nullptr, "p");
    // An accepted dialog gives an empty string; only reject gives no value.
    ASSERT_TRUE(empty.has_value());  // OK with nothing typed is not Cancel
    EXPECT_TRUE(empty->isEmpty());

    WhenModal([](QWidget* w) { qobject_cast<QInputDialog*>(w)->reject(); });
    EXPECT_FALSE(dialogs.Prompt(nullptr, "p", "t", "5").has_value());
}

TEST(QtDialogs, CancelledPrinterDialogMeansNoPrint) {
    QtDialogs dialogs;
    QPrinter printer;
    bool wasPrintDialog = false;
    WhenModal([&](QWidget* w) {
        wasPrintDialog = qobject_cast<QPrintDialog*>(w) != nullptr;
        qobject_cast<QDialog*>(w)->reject();
    });
    EXPECT_FALSE(dialogs.ChoosePrinter(nullptr, printer));
    EXPECT_TRUE(wasPrintDialog);
}

TEST(ScriptedDialogs, AnswersFromItsQueuesAndRecordsEveryCall) {
    ScriptedDialogs dialogs;
    dialogs.QueueConfirm(true);
    dialogs.QueueText("17");
    dialogs.QueueCancel();
    std::vector<DialogCall::Kind> seenByHook;
    dialogs.SetHook([&](const DialogCall& c) { seenByHook.push_back(c.kind); });

    dialogs.Message(nullptr, "Invalid Password, try again!", "Login", MessageIcon::Information);
    EXPECT_TRUE(dialogs.Confirm(nullptr, "Confirm Removal"));
    EXPECT_EQ(dialogs.Prompt(nullptr, "Enter number between 1 to 249", "KP Number"), QString("17"));
    // Queued answers are used in order: true for Confirm, "17" for the first Prompt, and the
    // cancel for the second.
    EXPECT_FALSE(dialogs.Prompt(nullptr, "again", "KP Number", "3").has_value());
    EXPECT_EQ(dialogs.PendingAnswers(), 0u);

    // Queues used up: safe fallbacks, marked as unanswered.
    EXPECT_FALSE(dialogs.Confirm(nullptr, "q"));
    EXPECT_FALSE(dialogs.Prompt(nullptr, "p").has_value());
    QPrinter printer;
    EXPECT_FALSE(dialogs.ChoosePrinter(nullptr, printer));

    const auto& calls = dialogs.Calls();
    // There are seven calls: Message, Confirm, two Prompts, then the Confirm, Prompt and
    // ChoosePrinter made after the queues ran out. The first four are answered (Message included)
    // and the last three are not. The hook sees every call.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].kind, DialogCall::Kind::Message);
    EXPECT_EQ(calls[0].title, "Login");
    EXPECT_EQ(calls[0].icon, MessageIcon::Information);
    EXPECT_EQ(calls[1].kind, DialogCall::Kind::Confirm);
    EXPECT_TRUE(calls[1].title.isEmpty());
    EXPECT_EQ(calls[3].defaultText, "3");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(calls[i].answered) << i;
    for (int i = 4; i < 7; ++i) EXPECT_FALSE(calls[i].answered) << i;
    EXPECT_EQ(dialogs.Messages(), QStringList{"Invalid Password, try again!"});
    EXPECT_EQ(dialogs.CallsOf(DialogCall::Kind::Prompt).size(), 3u);
    EXPECT_EQ(seenByHook.size(), 7u);
}

TEST(ScriptedDialogs, PrinterAnswerSendsOutputToThePdfFile) {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    // Queued printer answers are used in order: the cancel first, then the PDF path, which sets
    // the printer's output format and file name.
    dialogs.QueuePrinterCancel();
    dialogs.QueuePrinter(dir.filePath("out.pdf"));
    QPrinter printer;
    EXPECT_FALSE(dialogs.ChoosePrinter(nullptr, printer));
    EXPECT_TRUE(dialogs.ChoosePrinter(nullptr, printer));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), dir.filePath("out.pdf"));
}

}  // namespace
}  // namespace orvik
