#pragma once
// The login window `frmLogin`: a user name and password checked against the
// stored users, with a change of password in the same step. A successful
// login shows the main window again; Cancel, closing the window or the third
// failed attempt end the program.
//
// With no user stored the window asks for a user name and a new password
// typed twice, stores them and counts as a successful login.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvik {

class AppState;

class FrmLogin : public QWidget {
    Q_OBJECT
public:
    explicit FrmLogin(AppState& state, QWidget* parent = nullptr);
    ~FrmLogin() override;

    // True when no user was stored at opening: OK creates the first user.
    bool firstUse() const { return firstUse_; }

    // --- the commands, as the buttons run them ------------------------------
    void Ok();
    void Change();
    void Cancel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Succeed();
    void EndProgram();
    void SelectPassword();

    AppState& state_;
    bool firstUse_ = false;
    bool finished_ = false;
    int failures_ = 0;

    QComboBox* cmbUserName_;
    QLineEdit* txtPassword_;
    QLineEdit* text1_;  // Change-Pwd
    QLineEdit* text2_;  // Confirm-Pwd
    QLabel* lblFirstUse_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
    QPushButton* command1_;
};

}  // namespace orvik
