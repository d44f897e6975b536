/*
 * A fixed-size login window with a grid of user name, password and the two change-password boxes,
 * a first-use notice and OK, Change and Cancel buttons. The constructor picks the mode from the
 * stored users: with some, the change boxes stay disabled until Change; with none, the window asks
 * for a new user instead. Ok either creates that first user or checks the login, optionally
 * replacing the password, and then Succeed shows the main window. The `finished_` flag, set by
 * Succeed and EndProgram, makes Ok, Cancel and closeEvent do nothing further.
 */
#include "ui/store/login_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "store/login.h"
#include "ui/app_state.h"
#include "ui/colours.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "ui/window_kit.h"

namespace orvik {

namespace {

// Greyed when disabled, so the Change button shows that it is off in first use.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    return MakeColourButton(caption, QLatin1String(name), parent,
                            {.padding = 4, .sidePadding = 10, .minWidth = 70, .greyWhenDisabled = true});
}

QLineEdit* MakePasswordBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setEchoMode(QLineEdit::Password);
    // Each typed character shows as "+".
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 43; }"));
    box->setFont(DisplayFont(FontTarget::TextBox, DisplayLanguage::English()));
    box->setMaxLength(256);
    return box;
}

}  // namespace

FrmLogin::FrmLogin(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Orvik-Login"));
    setWindowFlag(Qt::Window, true);
    ApplyWindowBackground(this);

    auto* frame = new QGroupBox(QStringLiteral("Login"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    cmbUserName_ = new QComboBox(frame);
    cmbUserName_->setObjectName(QStringLiteral("cmbUserName"));
    cmbUserName_->setEditable(true);
    // Typed names are never added to the list; Ok reads the typed text through currentText.
    cmbUserName_->setInsertPolicy(QComboBox::NoInsert);
    cmbUserName_->setFont(DisplayFont(FontTarget::TextBox, DisplayLanguage::English()));
    txtPassword_ = MakePasswordBox(frame, "txtPassword");
    // The change boxes hide their text like the password box.
    text1_ = MakePasswordBox(frame, "Text1");
    text2_ = MakePasswordBox(frame, "Text2");
    const char* captions[] = {"User ID", "Password", "Change-Pwd", "Confirm-Pwd"};
    QWidget* boxes[] = {cmbUserName_, txtPassword_, text1_, text2_};
    for (int r = 0; r < 4; ++r) {
        auto* label = new QLabel(QString::fromLatin1(captions[r]), frame);
        label->setFont(DisplayFont(FontTarget::Label, DisplayLanguage::English()));
        grid->addWidget(label, r, 0);
        grid->addWidget(boxes[r], r, 1);
        boxes[r]->setMinimumWidth(200);
    }

    lblFirstUse_ = new QLabel(QString::fromLatin1(kMsgFirstUse), this);
    lblFirstUse_->setObjectName(QStringLiteral("lblFirstUse"));
    lblFirstUse_->setWordWrap(true);
    lblFirstUse_->hide();

    cmdOK_ = MakeButton(this, "cmdOK", QStringLiteral("&Ok"));
    command1_ = MakeButton(this, "command1", QStringLiteral("&Change"));
    cmdCancel_ = MakeButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {cmdOK_, command1_, cmdCancel_}) buttons->addWidget(b);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(frame);
    layout->addWidget(lblFirstUse_);
    layout->addLayout(buttons);

    connect(cmdOK_, &QPushButton::clicked, this, [this] { Ok(); });
    connect(command1_, &QPushButton::clicked, this, [this] { Change(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(txtPassword_, &QLineEdit::returnPressed, this, [this] { Ok(); });
    // Enter in Confirm-Pwd submits only in first use; otherwise a change is submitted from the
    // password box or OK.
    connect(text2_, &QLineEdit::returnPressed, this, [this] {
        if (firstUse_) Ok();
    });

    // Loading: the users in stored order, the change boxes disabled, the
    // first user chosen.
    cmbUserName_->setEditText(QStringLiteral(" "));
    // Without a database the list is empty, so the window opens in first-use mode.
    const QStringList users = state_.db ? ListUsers(*state_.db) : QStringList();
    cmbUserName_->addItems(users);
    if (!users.isEmpty()) {
        cmbUserName_->setCurrentIndex(0);
        text1_->setEnabled(false);
        text2_->setEnabled(false);
        txtPassword_->setFocus();
    } else {
        // First use: a user name and a new password typed twice.
        firstUse_ = true;
        // Clears the single-space edit text set above, so the new user's name starts empty.
        cmbUserName_->setEditText(QString());
        txtPassword_->setEnabled(false);
        command1_->setEnabled(false);
        lblFirstUse_->show();
        cmbUserName_->setFocus();
    }

    // The layout's own size, widened to at least 380 pixels, becomes the fixed size; it is then
    // centred on the primary screen's available area.
    adjustSize();
    resize(std::max(width(), 380), height());
    setFixedSize(size());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(), size());
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
}

FrmLogin::~FrmLogin() = default;

void FrmLogin::Change() {
    // In first use the change boxes are already enabled and hold the new password.
    if (firstUse_) return;
    text1_->setEnabled(true);
    text2_->setEnabled(true);
    text1_->setFocus();
}

void FrmLogin::SelectPassword() {
    txtPassword_->setFocus();
    txtPassword_->selectAll();
}

void FrmLogin::Ok() {
    // Once the window has succeeded or ended the program, a late click or Enter neither creates
    // nor checks a user again.
    if (finished_ || !state_.db) return;
    const QString title = QString::fromLatin1(kLoginTitle);
    if (firstUse_) {
        const QString user = cmbUserName_->currentText();
        // The disabled password box plays no part here; the new password comes from Change-Pwd and
        // Confirm-Pwd.
        switch (CreateFirstUser(*state_.db, user, text1_->text(), text2_->text())) {
            case NewUserResult::Created:
                state_.Ask().Message(this, QString::fromLatin1(kMsgUserCreated).arg(user.trimmed()), title);
                Succeed();
                return;
            case NewUserResult::NameEmpty:
                state_.Ask().Message(this, QString::fromLatin1(kMsgUserNameEmpty), title);
                cmbUserName_->setFocus();
                return;
            case NewUserResult::PasswordEmpty:
                state_.Ask().Message(this, QString::fromLatin1(kMsgNewPasswordEmpty), title);
                text1_->setFocus();
                return;
            case NewUserResult::Mismatch:
                state_.Ask().Message(this, QString::fromLatin1(kMsgPasswordsDiffer), title);
                text1_->clear();
                text2_->clear();
                text1_->setFocus();
                return;
            // Both outcomes show the database's last error as a warning, and the window stays
            // open.
            case NewUserResult::UsersExist:
            case NewUserResult::Failed:
                state_.Ask().Message(
                    this, QStringLiteral("The user could not be stored: ") + state_.db->lastError(), title,
                    MessageIcon::Warning);
                return;
        }
        return;
    }

    const LoginCheck check = CheckLogin(*state_.db, cmbUserName_->currentText(), txtPassword_->text());
    switch (check.result) {
        case LoginResult::Accepted:
            break;
        // A stored password of the older kind is not accepted: the message names the database
        // file, and the password is selected for retyping.
        case LoginResult::LegacyPassword:
            state_.Ask().Message(
                this,
                QString::fromLatin1(kMsgLegacyPassword).arg(QDir::toNativeSeparators(state_.db->path())),
                title, MessageIcon::Warning);
            SelectPassword();
            return;
        case LoginResult::Failed:
            state_.Ask().Message(this,
                                 QStringLiteral("The login could not be checked: ") + state_.db->lastError(),
                                 title, MessageIcon::Warning);
            return;
        case LoginResult::Refused: {
            state_.Ask().Message(this, QString::fromLatin1(kMsgInvalidPassword), title);
            SelectPassword();
            // `failures_` counts refusals: the first sees 0, the second 1, and the third sees 2
            // and ends the program.
            const int before = failures_++;
            if (before == 2) {
                state_.Ask().Message(this, QString::fromLatin1(kMsgInvalidUser));
                EndProgram();
            }
            return;
        }
    }

    // Logged in; a new password typed twice replaces the stored one.
    if (!text1_->text().isEmpty()) {
        const bool changed =
            text1_->text() == text2_->text() && SetPassword(*state_.db, check.rowid, text1_->text());
        state_.Ask().Message(this,
                             QString::fromLatin1(changed ? kMsgPasswordChanged : kMsgPasswordNotChanged));
    }
    Succeed();
}

// `finished_` is set before close(), so closeEvent does not take the close for a Cancel. The
// password boxes are emptied first, so typed passwords do not stay in them.
void FrmLogin::Succeed() {
    finished_ = true;
    txtPassword_->clear();
    text1_->clear();
    text2_->clear();
    close();
    state_.ShowMainWindow();
}

void FrmLogin::EndProgram() {
    // Set before hiding, so the close event that may follow does not end the program a second
    // time.
    finished_ = true;
    hide();
    state_.EndProgram();
}

// After a success or an end, Cancel does nothing.
void FrmLogin::Cancel() {
    if (finished_) return;
    EndProgram();
}

void FrmLogin::closeEvent(QCloseEvent* event) {
    // Closing the window by its title-bar box is a Cancel.
    if (!finished_) EndProgram();
    event->accept();
}

}  // namespace orvik
