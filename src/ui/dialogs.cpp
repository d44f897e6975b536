/*
 * QtDialogs shows Qt message boxes, Yes/No questions, text prompts, and print and save-file
 * dialogs. It relabels standard buttons through Tr and uses the application's display name for a
 * blank title. It also remembers the last chosen printer and save folder for later calls.
 * TranslatedDialogs wraps another dialogs object: it passes each call on after translating the
 * user-visible texts, while defaults, paths and printers pass through unchanged.
 */
#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/translation.h"

namespace orvik {

QString DefaultDialogTitle() {
    const QString name = QApplication::applicationDisplayName();
    // Used when the application has no display name set.
    return name.isEmpty() ? QStringLiteral("Orvik") : name;
}

namespace {

QString TitleOrDefault(const QString& title) { return title.isEmpty() ? DefaultDialogTitle() : title; }

QMessageBox::Icon ToBoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    // MessageIcon::None, and any value the switch does not list, give a box without an icon.
    return QMessageBox::NoIcon;
}

}  // namespace

void QtDialogs::Message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) {
    QMessageBox box(ToBoxIcon(icon), TitleOrDefault(title), text, QMessageBox::Ok, parent);
    // The standard button text is replaced so the label follows the current translation.
    box.button(QMessageBox::Ok)->setText(Tr(QStringLiteral("OK")));
    box.exec();
}

bool QtDialogs::Confirm(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, TitleOrDefault(title), text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    // Enter answers Yes. Any other result, such as closing the box, makes Confirm return false.
    box.setDefaultButton(QMessageBox::Yes);
    box.button(QMessageBox::Yes)->setText(Tr(QStringLiteral("&Yes")));
    box.button(QMessageBox::No)->setText(Tr(QStringLiteral("&No")));
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::Prompt(QWidget* parent, const QString& prompt, const QString& title,
                                         const QString& defaultText) {
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(TitleOrDefault(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // Cancelling gives nullopt, which callers can tell apart from accepted empty text.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

bool QtDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    // The remembered name is applied only to native printers, so PDF output is left as the caller
    // set it. On first use nothing is remembered.
    if (!lastPrinter_.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        printer.setPrinterName(lastPrinter_);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Only an accepted native printer is remembered.
    if (printer.outputFormat() == QPrinter::NativeFormat) lastPrinter_ = printer.printerName();
    return true;
}

std::optional<QString> QtDialogs::ChooseSaveFile(QWidget* parent, const QString& title,
                                                 const QString& suggestedPath, const QString& filter) {
    QString start = suggestedPath;
    if (!lastSaveFolder_.isEmpty())
        start = QDir(lastSaveFolder_).filePath(QFileInfo(suggestedPath).fileName());
    const QString path = QFileDialog::getSaveFileName(parent, TitleOrDefault(title), start, filter);
    // A cancelled dialog returns an empty path, and the remembered folder stays as it was.
    if (path.isEmpty()) return std::nullopt;
    lastSaveFolder_ = QFileInfo(path).absolutePath();
    return path;
}

}  // namespace orvik

namespace orvik {

void TranslatedDialogs::Message(QWidget* parent, const QString& text, const QString& title,
                                MessageIcon icon) {
    inner_->Message(parent, Tr(text), Tr(title), icon);
}

bool TranslatedDialogs::Confirm(QWidget* parent, const QString& text, const QString& title) {
    return inner_->Confirm(parent, Tr(text), Tr(title));
}

std::optional<QString> TranslatedDialogs::Prompt(QWidget* parent, const QString& prompt, const QString& title,
                                                 const QString& defaultText) {
    // The default text is passed on untranslated, since it is the user's value and not a label.
    return inner_->Prompt(parent, Tr(prompt), Tr(title), defaultText);
}

bool TranslatedDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    // Nothing here has text to translate, so the call is passed on unchanged.
    return inner_->ChoosePrinter(parent, printer);
}

std::optional<QString> TranslatedDialogs::ChooseSaveFile(QWidget* parent, const QString& title,
                                                         const QString& suggestedPath,
                                                         const QString& filter) {
    // The suggested path stays untranslated, while the filter description is translated for
    // display.
    return inner_->ChooseSaveFile(parent, Tr(title), suggestedPath, Tr(filter));
}

}  // namespace orvik
