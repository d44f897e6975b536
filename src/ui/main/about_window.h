#pragma once
// The About box `frmAbout`: the program's title, its version, what it does,
// the warning to the user, the credit for the place data and the database
// file in use ("Database: <path>"), so a user can find it and back it up.
#include <QDialog>

class QLabel;

namespace orvik {

class Dialogs;

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    // `engine`: which engine computes the charts ("Engine: built-in"); no
    // line when empty.
    explicit FrmAbout(QWidget* parent = nullptr, const QString& databasePath = {},
                      const QString& engine = {});

    // "Version " + major.minor.revision of the build's version.
    static QString VersionText();
    static const QString& DescriptionText();
    static const QString& WarningText();
    static const QString& CreditText();
    // "Database: " + the path; empty for no path.
    static QString DatabaseText(const QString& databasePath);
};

}  // namespace orvik
