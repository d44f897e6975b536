/*
 * Tests for stored logins, run against the database that StoreTest supplies as db and path. They
 * check that the shipped file holds no user, that password hashes are salted Argon2id with fixed
 * limits, that the first user can be made only once and only with a confirmed password, and that
 * login matches names and passwords exactly. Stored passwords not in Argon2id form are refused and
 * wiped. Two helpers go past the login functions: one reads the password column directly, and one
 * scans the raw file bytes for password text.
 */
#include "store/login.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include "store/store_fixture.h"

namespace orvik {
namespace {

using testing::StoreTest;

// Reads the column without the login functions, so a test sees exactly what was written; gives an
// empty string when there is no such user or the query fails.
QString StoredPassword(Database& db, const QString& user) {
    QSqlQuery q(db.connection());
    q.prepare("SELECT password FROM login WHERE username = ?");
    q.addBindValue(user);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

// Every byte of the database file and its write-ahead log.
QByteArray FileBytes(const QString& path) {
    QByteArray bytes;
    // A file that does not exist at that moment is skipped, so the result is whatever of the three
    // is on disk.
    for (const QString& file : {path, path + "-wal", path + "-journal"}) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) bytes += f.readAll();
    }
    return bytes;
}

// True when the text appears in the bytes in UTF-8 or UTF-16 (either order).
bool Holds(const QByteArray& bytes, const QString& text) {
    // utf16() gives code units in host byte order; the loop below swaps each pair, so both byte
    // orders are searched on any host. For example, "A" is 41 00 on a little-endian host and 00 41
    // after the swap.
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QByteArray utf16be;
    for (qsizetype i = 0; i + 1 < utf16.size(); i += 2) utf16be += utf16.mid(i + 1, 1) + utf16.mid(i, 1);
    return bytes.contains(text.toUtf8()) || bytes.contains(utf16) || bytes.contains(utf16be);
}

class LoginTest : public StoreTest {};

TEST_F(LoginTest, ShippedDatabaseHoldsNoUser) { EXPECT_TRUE(ListUsers(*db).isEmpty()); }

TEST(PasswordHash, IsSaltedArgon2idWithInteractiveLimits) {
    const QString a = HashPassword("correct horse");
    const QString b = HashPassword("correct horse");
    // In this prefix, m=65536 is the memory in KiB (64 MiB), t=2 is the number of passes and p=1
    // is one lane.
    EXPECT_TRUE(a.startsWith("$argon2id$v=19$m=65536,t=2,p=1$")) << a.toStdString();
    EXPECT_NE(a, b) << "a fresh salt each time";
    EXPECT_FALSE(a.contains("correct horse"));
    EXPECT_TRUE(IsArgon2idHash(a));
    // Plain text, an empty string, an argon2i hash and a bcrypt-style hash must all be rejected as
    // Argon2id.
    for (const char* other : {"correct horse", "", "$argon2i$v=19$m=32768,t=4,p=1$c2FsdHNhbHQ$aGFzaA",
                              "$2y$10$abcdefghijklmnopqrstuv"})
        EXPECT_FALSE(IsArgon2idHash(other)) << other;
}

TEST_F(LoginTest, FirstUserIsCreatedOnceWithTheNewPasswordTypedTwice) {
    struct Case {
        const char* user;
        const char* password;
        const char* confirmation;
        NewUserResult result;
    };
    // Names made only of spaces count as empty, and the confirmation is compared with case, so
    // "Pw" does not match "pw".
    const Case refused[] = {
        {"", "pw", "pw", NewUserResult::NameEmpty},     {"   ", "pw", "pw", NewUserResult::NameEmpty},
        {"asha", "", "", NewUserResult::PasswordEmpty}, {"asha", "pw", "Pw", NewUserResult::Mismatch},
        {"asha", "pw", "", NewUserResult::Mismatch},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.user + std::string("/") + c.password + "/" + c.confirmation);
        EXPECT_EQ(CreateFirstUser(*db, c.user, c.password, c.confirmation), c.result);
        EXPECT_TRUE(ListUsers(*db).isEmpty());
    }
    // Spaces around the name are trimmed, so the user list holds "asha".
    EXPECT_EQ(CreateFirstUser(*db, " asha ", "s3cret", "s3cret"), NewUserResult::Created);
    EXPECT_EQ(ListUsers(*db), QStringList{"asha"});
    EXPECT_TRUE(IsArgon2idHash(StoredPassword(*db, "asha")));
    // Once any user exists, creation is refused even when the input is valid.
    EXPECT_EQ(CreateFirstUser(*db, "ravi", "other", "other"), NewUserResult::UsersExist);
    EXPECT_EQ(ListUsers(*db), QStringList{"asha"});
}

TEST_F(LoginTest, LoginVerifiesTheHashAndComparesUserNamesExactly) {
    ASSERT_EQ(CreateFirstUser(*db, "asha", "s3cret pass", "s3cret pass"), NewUserResult::Created);
    struct Case {
        const char* user;
        const char* password;
        LoginResult result;
    };
    // These cases differ from the stored login only by case, a trailing space, an empty or unknown
    // value, or quote-laden text that would alter a query built by pasting strings together.
    const Case cases[] = {
        {"asha", "s3cret pass", LoginResult::Accepted},
        {"Asha", "s3cret pass", LoginResult::Refused},
        {"asha ", "s3cret pass", LoginResult::Refused},
        {"asha", "S3cret pass", LoginResult::Refused},
        {"asha", "s3cret pass ", LoginResult::Refused},
        {"asha", "", LoginResult::Refused},
        {"nobody", "s3cret pass", LoginResult::Refused},
        {"asha' OR '1'='1", "x' OR '1'='1", LoginResult::Refused},
        {"asha", "' OR password LIKE '%", LoginResult::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user + std::string(" / ") + c.password);
        const LoginCheck check = CheckLogin(*db, c.user, c.password);
        EXPECT_EQ(check.result, c.result);
        // A nonzero rowid comes only with an accepted login.
        EXPECT_EQ(check.rowid != 0, c.result == LoginResult::Accepted);
    }

    // A new password replaces the old one; an empty one is refused.
    const qint64 rowid = CheckLogin(*db, "asha", "s3cret pass").rowid;
    const QString before = StoredPassword(*db, "asha");
    EXPECT_FALSE(SetPassword(*db, rowid, ""));
    EXPECT_EQ(StoredPassword(*db, "asha"), before);
    ASSERT_TRUE(SetPassword(*db, rowid, "n3w pass"));
    EXPECT_EQ(CheckLogin(*db, "asha", "s3cret pass").result, LoginResult::Refused);
    EXPECT_EQ(CheckLogin(*db, "asha", "n3w pass").result, LoginResult::Accepted);
}

TEST_F(LoginTest, PasswordsNotInArgon2idFormAreNeverAccepted) {
    QSqlQuery q(db->connection());
    // Rows are inserted directly, skipping the hash: plain text, an argon2i hash and NULL.
    ASSERT_TRUE(
        q.exec("INSERT INTO login (username, password) VALUES ('old', 'secret'), "
               "('older', '$argon2i$v=19$m=32768,t=4,p=1$c2FsdHNhbHQ$aGFzaA'), ('blank', NULL)"));
    for (const auto& [user, typed] : {std::pair{"old", "secret"}, std::pair{"old", "wrong"},
                                      std::pair{"older", "secret"}, std::pair{"blank", ""}}) {
        SCOPED_TRACE(user);
        // The result is LegacyPassword even when the typed text equals the stored plain text.
        EXPECT_EQ(CheckLogin(*db, user, typed).result, LoginResult::LegacyPassword);
    }
    // The text that was never accepted is not kept either.
    ASSERT_TRUE(q.exec("SELECT count(*) FROM login WHERE password IS NOT NULL"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(ListUsers(*db), (QStringList{"old", "older", "blank"}));
}

TEST_F(LoginTest, DatabaseFileNeverHoldsThePasswordText) {
    const QString first = "Pa55-word-first";
    const QString second = "Zweites-Kennwort-42";
    ASSERT_EQ(CreateFirstUser(*db, "asha", first, first), NewUserResult::Created);
    ASSERT_EQ(CheckLogin(*db, "asha", first).result, LoginResult::Accepted);
    ASSERT_TRUE(SetPassword(*db, CheckLogin(*db, "asha", first).rowid, second));
    // While open (the write-ahead log) and after closing.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "open" : "closed");
        const QByteArray bytes = FileBytes(path);
        // Without this size floor, a failed read would pass the absence checks trivially.
        ASSERT_GT(bytes.size(), 10000);
        EXPECT_TRUE(bytes.contains("asha"));
        EXPECT_FALSE(Holds(bytes, first));
        EXPECT_FALSE(Holds(bytes, second));
        db.reset();
    }
    QString error;
    // Reopening shows that the second password was the one kept.
    db = Database::Open(path, &error);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(CheckLogin(*db, "asha", second).result, LoginResult::Accepted);
}

}  // namespace
}  // namespace orvik
