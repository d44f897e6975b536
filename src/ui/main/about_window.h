#pragma once
// The About box `frmAbout`: the program's title, its version, what it does,
// the warning to the user and the credit for the place data.
#include <QDialog>

class QLabel;

namespace orvik {

class Dialogs;

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* parent = nullptr);

    // "Version " + major.minor.revision of the build's version.
    static QString VersionText();
    static const QString& DescriptionText();
    static const QString& WarningText();
    static const QString& CreditText();
};

}  // namespace orvik
