#pragma once
// Users and passwords (table login).
//
// A password is never stored: column password holds its Argon2id hash in the
// libsodium string form ("$argon2id$v=19$m=65536,t=2,p=1$salt$hash", a fresh
// random salt each time, the interactive cost limits). A login is checked by
// verifying the typed password against that hash in the program, never by a
// comparison in SQL. User names are compared exactly (letter case counts).
#include <QString>
#include <QStringList>

#include "store/database.h"

namespace orvik {

// Messages, exactly as the program shows them.
inline constexpr const char* kLoginTitle = "Login";
inline constexpr const char* kMsgInvalidPassword = "Invalid Password, try again!";
inline constexpr const char* kMsgInvalidUser = "Invalid User";
inline constexpr const char* kMsgPasswordChanged = "Password Changed";
inline constexpr const char* kMsgPasswordNotChanged = "Password NOT Changed";
// %1: the database file in use.
inline constexpr const char* kMsgLegacyPassword =
    "The password stored for this user is not in the protected (Argon2id) form, so it cannot be checked "
    "and is not accepted; it has been cleared from the file. To set a new one, remove this user from "
    "table login of the database file %1, for example:\n\n    sqlite3 '%1' \"DELETE FROM login WHERE "
    "username = 'name'\"\n\nWhen no user is left, the login asks for a user name and a new password.";
inline constexpr const char* kMsgFirstUse =
    "No user is set up yet. Type a user name, type a new password in Change-Pwd and again in Confirm-Pwd, "
    "and press Ok.";
inline constexpr const char* kMsgUserNameEmpty = "Type a user name.";
inline constexpr const char* kMsgNewPasswordEmpty = "Type a new password; it must not be empty.";
inline constexpr const char* kMsgPasswordsDiffer =
    "The two passwords differ. Type the new password in Change-Pwd and the same again in Confirm-Pwd.";
inline constexpr const char* kMsgUserCreated =
    "User %1 created. Log in with this name and password from now on.";

// The user names in stored order (the first column of login).
QStringList ListUsers(Database& db);

// The libsodium Argon2id string of a password (interactive limits); empty
// when hashing fails (out of memory).
QString HashPassword(const QString& password);
// True when `stored` is an Argon2id string, the only form a login accepts.
bool IsArgon2idHash(const QString& stored);

enum class LoginResult {
    Accepted,        // `rowid` is the user's row
    Refused,         // no such user, or a wrong password
    LegacyPassword,  // the user's stored password is not an Argon2id hash: kMsgLegacyPassword;
                     // any such text is cleared from the row
    Failed,          // a database error
};
struct LoginCheck {
    LoginResult result = LoginResult::Refused;
    qint64 rowid = 0;
};
LoginCheck CheckLogin(Database& db, const QString& user, const QString& password);

// Replaces the password of the user's row with the hash of `password`.
// False, changing nothing, for an empty password or a database error.
bool SetPassword(Database& db, qint64 rowid, const QString& password);

// The first user of an empty login table, with the new password typed twice.
enum class NewUserResult {
    Created,        // kMsgUserCreated
    NameEmpty,      // kMsgUserNameEmpty
    PasswordEmpty,  // kMsgNewPasswordEmpty
    Mismatch,       // kMsgPasswordsDiffer
    UsersExist,     // a user is stored already; nothing written
    Failed,         // a database or hashing error; nothing written
};
NewUserResult CreateFirstUser(Database& db, const QString& user, const QString& password,
                              const QString& confirmation);

}  // namespace orvik
