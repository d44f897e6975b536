// The login window: the three-attempt rule, the change of password, first
// use with no user stored, old plain-text passwords, and the program ended by
// Cancel. Passwords never reach the database file.
#include "ui/store/login_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/startup.h"
#include "store/database.h"
#include "store/login.h"
#include "ui/app_state.h"
#include "ui/main/main_window.h"
#include "ui/scripted_dialogs.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// The mixed case in the password lets the "case counts" case fail on an all-lowercase variant.
const QString kUser = "asha";
const QString kPassword = "Op3n-Sesame";

class LoginWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("orvikdemo.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), path));
        // Owner read and write are set so the copied file can be written, whatever permissions the
        // copy came with.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        state = std::make_unique<AppState>();
        QString error;
        state->db = Database::Open(path, &error);
        ASSERT_NE(state->db, nullptr) << error.toStdString();
        state->dialogs = &dialogs;
        // The main window and the program's end are replaced by counters, so tests can see how
        // often each was asked for.
        state->showMainWindow = [this] { ++shown; };
        state->endProgram = [this] { ++ended; };
        RegisterWindows(*state);
    }
    void TearDown() override {
        // Windows are closed, and their deferred deletes run, while the AppState they were opened
        // from still exists.
        CloseAll();
        state.reset();
    }
    void CloseAll() {
        state->CloseOpenedWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void AddUser(const QString& user, const QString& password) {
        QSqlQuery q(state->db->connection());
        q.prepare("INSERT INTO login (username, password) VALUES (?, ?)");
        q.addBindValue(user);
        // Values starting with "$", and empty ones, are stored as given. Any other value is stored
        // as HashPassword's result.
        q.addBindValue(password.startsWith("$") || password.isEmpty() ? password : HashPassword(password));
        ASSERT_TRUE(q.exec());
    }
    FrmLogin* Open() {
        CloseAll();
        // Counters and recorded calls are reset, so each case sees only its own.
        shown = ended = 0;
        dialogs.ClearCalls();
        w = qobject_cast<FrmLogin*>(state->OpenWindow(window::Login));
        EXPECT_NE(w, nullptr);
        return w;
    }
    template <typename T>
    T* Child(const char* name) {
        T* child = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QLineEdit* Box(const char* name) { return Child<QLineEdit>(name); }
    void Click(const char* name) { QTest::mouseClick(Child<QPushButton>(name), Qt::LeftButton); }
    void TypeUser(const QString& user) { Child<QComboBox>("cmbUserName")->setEditText(user); }
    // Clearing and then typing key by key makes the box receive real key events.
    void Type(const char* box, const QString& text) {
        Box(box)->clear();
        QTest::keyClicks(Box(box), text);
    }
    QString StoredHash(const QString& user) {
        QSqlQuery q(state->db->connection());
        q.prepare("SELECT password FROM login WHERE username = ?");
        q.addBindValue(user);
        return q.exec() && q.next() ? q.value(0).toString() : QString();
    }
    QByteArray FileBytes() {
        QByteArray bytes;
        // The WAL and rollback journal files are read as well, because recent writes may still be
        // in them.
        for (const QString& file : {path, path + "-wal", path + "-journal"}) {
            QFile f(file);
            if (f.open(QIODevice::ReadOnly)) bytes += f.readAll();
        }
        return bytes;
    }
    // The text in the file's bytes as UTF-8 or UTF-16.
    bool FileHolds(const QString& text) {
        const QByteArray bytes = FileBytes();
        // The raw UTF-16 code units, in the machine's byte order.
        const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return bytes.contains(text.toUtf8()) || bytes.contains(utf16);
    }

    QTemporaryDir dir;
    QString path;
    ScriptedDialogs dialogs;
    std::unique_ptr<AppState> state;
    FrmLogin* w = nullptr;
    int shown = 0;
    int ended = 0;
};

TEST_F(LoginWindowTest, OpensWithTheUsersAndTheChangeBoxesDisabled) {
    AddUser(kUser, kPassword);
    AddUser("Ravi", "other");
    Open();
    EXPECT_EQ(w->objectName(), "frmLogin");
    EXPECT_EQ(w->windowTitle(), "Orvik-Login");
    EXPECT_FALSE(w->firstUse());
    auto* users = Child<QComboBox>("cmbUserName");
    ASSERT_EQ(users->count(), 2);
    EXPECT_EQ(users->itemText(0), kUser);
    EXPECT_EQ(users->itemText(1), "Ravi");
    EXPECT_EQ(users->currentText(), kUser) << "the first user is chosen";
    for (const char* box : {"txtPassword", "Text1", "Text2"})
        EXPECT_EQ(Box(box)->echoMode(), QLineEdit::Password) << box;
    EXPECT_TRUE(Box("txtPassword")->isEnabled());
    EXPECT_FALSE(Box("Text1")->isEnabled());
    EXPECT_FALSE(Box("Text2")->isEnabled());
    EXPECT_FALSE(Child<QLabel>("lblFirstUse")->isVisible());
    EXPECT_EQ(Child<QPushButton>("cmdOK")->text(), "&Ok");
    EXPECT_EQ(Child<QPushButton>("cmdCancel")->text(), "&Cancel");
    EXPECT_EQ(Child<QPushButton>("command1")->text(), "&Change");
    Click("command1");
    EXPECT_TRUE(Box("Text1")->isEnabled());
    EXPECT_TRUE(Box("Text2")->isEnabled());
}

TEST_F(LoginWindowTest, AttemptsChangesAndTheThreeFailureRule) {
    AddUser(kUser, kPassword);
    struct Case {
        const char* what;
        QStringList passwords;  // typed in order, each confirmed with OK
        const char* newPassword;
        const char* confirmation;
        QStringList messages;
        bool loggedIn;
        QString passwordAfter;  // the password that works afterwards
    };
    // In the last case, three wrong passwords give three invalid messages and then
    // kMsgInvalidUser, and the program is ended instead of logging in.
    const QString invalid = kMsgInvalidPassword;
    const Case cases[] = {
        {"correct, no change", {kPassword}, nullptr, nullptr, {}, true, kPassword},
        {"change typed twice", {kPassword}, "N3w-pass", "N3w-pass", {kMsgPasswordChanged}, true, "N3w-pass"},
        {"change typed differently",
         {kPassword},
         "N3w-pass",
         "n3w-pass",
         {kMsgPasswordNotChanged},
         true,
         kPassword},
        {"two failures then success",
         {"wrong", "", kPassword},
         nullptr,
         nullptr,
         {invalid, invalid},
         true,
         kPassword},
        {"case counts", {"op3n-sesame", kPassword}, nullptr, nullptr, {invalid}, true, kPassword},
        {"three failures",
         {"wrong", "Wrong", "' OR '1'='1"},
         nullptr,
         nullptr,
         {invalid, invalid, invalid, kMsgInvalidUser},
         false,
         kPassword},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        // Change enables the new-password boxes, and they are filled before OK.
        if (c.newPassword) {
            Click("command1");
            Type("Text1", c.newPassword);
            Type("Text2", c.confirmation);
        }
        for (const QString& password : c.passwords) {
            Type("txtPassword", password);
            Click("cmdOK");
            // Stops once the window has either shown the main window or ended the program.
            if (shown || ended) break;
            // After a failure the password is selected, so typing replaces it.
            EXPECT_EQ(Box("txtPassword")->selectedText(), password);
        }
        EXPECT_EQ(dialogs.Messages(), c.messages);
        for (const DialogCall& call : dialogs.Calls())
            EXPECT_EQ(call.title, call.text == invalid ? QString(kLoginTitle) : QString());
        EXPECT_EQ(shown, c.loggedIn ? 1 : 0);
        EXPECT_EQ(ended, c.loggedIn ? 0 : 1);
        // Checks the stored result directly. If a case changed the password, it is set back
        // through the row id, so the next case starts from kPassword.
        const LoginCheck after = CheckLogin(*state->db, kUser, c.passwordAfter);
        EXPECT_EQ(after.result, LoginResult::Accepted);
        if (c.passwordAfter != kPassword) {
            EXPECT_EQ(CheckLogin(*state->db, kUser, kPassword).result, LoginResult::Refused);
            ASSERT_TRUE(SetPassword(*state->db, after.rowid, kPassword));
        }
    }
    // After all cases, neither the new password nor the old one appears in the file bytes as UTF-8
    // or UTF-16.
    EXPECT_FALSE(FileHolds("N3w-pass"));
    EXPECT_FALSE(FileHolds(kPassword));
}

TEST_F(LoginWindowTest, EnterInThePasswordBoxIsOkAndUserNamesAreExact) {
    AddUser(kUser, kPassword);
    Open();
    // "Asha" differs from the stored "asha" only in case and is refused, so user names must match
    // exactly.
    TypeUser("Asha");
    Type("txtPassword", kPassword);
    QTest::keyClick(Box("txtPassword"), Qt::Key_Return);
    EXPECT_EQ(dialogs.Messages(), QStringList{kMsgInvalidPassword});
    TypeUser(kUser);
    Type("txtPassword", kPassword);
    QTest::keyClick(Box("txtPassword"), Qt::Key_Return);
    EXPECT_EQ(shown, 1);
    // Runs the deferred delete, so the login window no longer counts as opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(state->OpenedWindow(window::Login), nullptr) << "closed after the login";
}

TEST_F(LoginWindowTest, CancelOrTheTitleBarBoxEndsTheProgram) {
    AddUser(kUser, kPassword);
    Open();
    Click("cmdCancel");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(shown, 0);
    // Open sets ended back to 0, so the second 1 comes from closing the window through its
    // title-bar box.
    Open();
    w->close();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(shown, 0);
}

TEST_F(LoginWindowTest, FirstUseStoresTheUserWithAHashOnly) {
    Open();
    // With no user stored, the window starts in first use: the password box is disabled and the
    // new-password boxes are enabled.
    ASSERT_TRUE(w->firstUse());
    EXPECT_TRUE(Child<QLabel>("lblFirstUse")->isVisible());
    EXPECT_FALSE(Box("txtPassword")->isEnabled());
    EXPECT_TRUE(Box("Text1")->isEnabled());
    EXPECT_TRUE(Box("Text2")->isEnabled());
    EXPECT_EQ(Child<QComboBox>("cmbUserName")->count(), 0);

    struct Case {
        const char* user;
        const char* password;
        const char* confirmation;
        const char* message;
    };
    // Example: an empty user name, an empty new password, and a confirmation that differs only in
    // case. Each one gives its single message and stores nothing.
    const Case refused[] = {
        {"", "Fir5t-Secret", "Fir5t-Secret", kMsgUserNameEmpty},
        {"Meera", "", "", kMsgNewPasswordEmpty},
        {"Meera", "Fir5t-Secret", "Fir5t-secret", kMsgPasswordsDiffer},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.message);
        dialogs.ClearCalls();
        TypeUser(c.user);
        Type("Text1", c.password);
        Type("Text2", c.confirmation);
        Click("cmdOK");
        EXPECT_EQ(dialogs.Messages(), QStringList{c.message});
        EXPECT_TRUE(ListUsers(*state->db).isEmpty());
        EXPECT_EQ(shown + ended, 0);
    }
    dialogs.ClearCalls();
    TypeUser("Meera");
    Type("Text1", "Fir5t-Secret");
    Type("Text2", "Fir5t-Secret");
    // Return in the confirmation box acts as OK.
    QTest::keyClick(Box("Text2"), Qt::Key_Return);
    EXPECT_EQ(dialogs.Messages(), QStringList{QString(kMsgUserCreated).arg("Meera")});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ListUsers(*state->db), QStringList{"Meera"});
    EXPECT_TRUE(IsArgon2idHash(StoredHash("Meera")));
    EXPECT_FALSE(FileHolds("Fir5t-Secret"));

    // From then on the window works as a login.
    Open();
    EXPECT_FALSE(w->firstUse());
    Click("command1");
    Type("Text1", "Sec0nd-Secret");
    Type("Text2", "Sec0nd-Secret");
    Type("txtPassword", "Fir5t-Secret");
    Click("cmdOK");
    EXPECT_EQ(dialogs.Messages(), QStringList{kMsgPasswordChanged});
    EXPECT_EQ(shown, 1);
    CloseAll();
    // Releasing the database ends the connection, so the check sees the bytes left on disk.
    state->db.reset();  // the file as it is left on disk
    const QByteArray bytes = FileBytes();
    EXPECT_TRUE(bytes.contains("Meera"));
    for (const QString& password : {QString("Fir5t-Secret"), QString("Sec0nd-Secret")})
        EXPECT_FALSE(FileHolds(password)) << password.toStdString();
}

TEST_F(LoginWindowTest, PlainTextPasswordFromAnOldFileIsRefused) {
    AddUser("old", "");
    QSqlQuery q(state->db->connection());
    // The update writes a plain-text password straight into the table, without hashing.
    ASSERT_TRUE(q.exec("UPDATE login SET password = 'secret' WHERE username = 'old'"));
    Open();
    for (int attempt = 0; attempt < 3; ++attempt) {
        Type("txtPassword", "secret");
        Click("cmdOK");
    }
    // Each of the three attempts gives the legacy message, which names the database file in use.
    // Unlike three invalid passwords, the program is not ended.
    ASSERT_EQ(dialogs.Calls().size(), 3u);
    EXPECT_EQ(dialogs.Calls()[0].text, QString(kMsgLegacyPassword).arg(state->db->path()));
    EXPECT_TRUE(dialogs.Calls()[0].text.contains("orvik")) << "the file in use is named";
    EXPECT_EQ(dialogs.Calls()[0].title, kLoginTitle);
    EXPECT_EQ(shown, 0) << "never accepted as plain text";
    EXPECT_EQ(ended, 0) << "not a failed attempt: the user is told how to set a new one";
}

TEST_F(LoginWindowTest, PassWordCommandHidesTheMainWindowUntilTheLogin) {
    AddUser(kUser, kPassword);
    FillSignGlyphs(state->tables);
    // Sign glyphs and a fixed clock are set before the main window is built.
    state->clock = Clock::Fixed(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    auto main = std::make_unique<FrmDataSheet>(*state);
    main->show();
    // The password command hides the main window and opens the login window.
    main->command("mnuPassword")->trigger();
    EXPECT_FALSE(main->isVisible());
    w = qobject_cast<FrmLogin*>(state->OpenedWindow(window::Login));
    ASSERT_NE(w, nullptr);
    Type("txtPassword", kPassword);
    Click("cmdOK");
    EXPECT_TRUE(main->isVisible()) << "shown anew after the login";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    main->command("mnuPassword")->trigger();
    w = qobject_cast<FrmLogin*>(state->OpenedWindow(window::Login));
    ASSERT_NE(w, nullptr);
    Click("cmdCancel");
    // Cancel from this login is expected to release the database and leave the main window hidden.
    EXPECT_EQ(state->db, nullptr) << "Cancel ends the program as Exit does";
    EXPECT_FALSE(main->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The main window is destroyed here, after the deferred deletes and before the fixture's
    // TearDown.
    main.reset();
}

}  // namespace
}  // namespace orvik
