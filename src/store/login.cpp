/*
 * Passwords in table login are kept as libsodium Argon2id strings, and every typed password is
 * checked against them. SodiumReady runs sodium_init once, and HashPassword and CheckLogin give
 * their failure value when it did not succeed. PasswordBytes holds the UTF-8 copy that libsodium
 * hashes or verifies, and wipes it when the calling function returns. CheckLogin reads all rows
 * for the name before it verifies any or writes to the table. CreateFirstUser counts the rows and
 * inserts the first user inside one transaction.
 */
#include "store/login.h"

#include <sodium.h>

#include <QByteArray>
#include <QSqlQuery>
#include <QVariant>
#include <vector>

namespace orvik {

namespace {

bool SodiumReady() {
    // The result is kept in a function-local static, so sodium_init runs on the first call only; a
    // value of 0 or more means libsodium is ready.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The UTF-8 bytes of a password, wiped when this goes out of scope.
class PasswordBytes {
public:
    explicit PasswordBytes(const QString& password) : bytes_(password.toUtf8()) {}
    ~PasswordBytes() {
        // An empty array has nothing to wipe.
        if (!bytes_.isEmpty()) sodium_memzero(bytes_.data(), static_cast<size_t>(bytes_.size()));
    }
    PasswordBytes(const PasswordBytes&) = delete;
    PasswordBytes& operator=(const PasswordBytes&) = delete;
    const char* data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    QByteArray bytes_;
};

}  // namespace

QStringList ListUsers(Database& db) {
    QStringList users;
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT username FROM login ORDER BY rowid"))) return users;
    while (query.next()) users << query.value(0).toString();
    return users;
}

QString HashPassword(const QString& password) {
    if (!SodiumReady()) return {};
    const PasswordBytes bytes(password);
    // crypto_pwhash_STRBYTES leaves room for the zero terminator, and fromLatin1 reads up to that
    // terminator.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return {};
    }
    return QString::fromLatin1(hash);
}

bool IsArgon2idHash(const QString& stored) {
    // The length bound matches the buffer HashPassword writes into; a longer text with the right
    // prefix is treated as not a hash.
    return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)) &&
           stored.size() < static_cast<qsizetype>(crypto_pwhash_STRBYTES);
}

LoginCheck CheckLogin(Database& db, const QString& user, const QString& password) {
    if (!SodiumReady()) return {LoginResult::Failed, 0};
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    // Exact comparison: the column has the binary collation.
    query.prepare(QStringLiteral("SELECT rowid, password FROM login WHERE username = ? ORDER BY rowid"));
    query.addBindValue(user);
    if (!query.exec()) return {LoginResult::Failed, 0};
    std::vector<std::pair<qint64, QByteArray>> rows;
    while (query.next()) rows.emplace_back(query.value(0).toLongLong(), query.value(1).toString().toLatin1());
    // Releases the read before the UPDATE statements below run on the same connection.
    query.finish();

    bool legacy = false;
    std::vector<qint64> plain;  // rows that hold a password in another form
    const PasswordBytes bytes(password);
    // Rows are in rowid order and the first hash that verifies wins, so for a duplicated name the
    // earliest matching row is the one logged in.
    for (const auto& [rowid, stored] : rows) {
        if (!IsArgon2idHash(QString::fromLatin1(stored))) {
            legacy = true;
            if (!stored.isEmpty()) plain.push_back(rowid);
            continue;
        }
        if (crypto_pwhash_str_verify(stored.constData(), bytes.data(), bytes.size()) == 0) {
            return {LoginResult::Accepted, rowid};
        }
    }
    // A password that is never accepted is not kept in the file either: it
    // may be the text itself. (The row stays, so the user is told what to do.)
    for (const qint64 rowid : plain) {
        QSqlQuery clear(db.connection());
        clear.prepare(QStringLiteral("UPDATE login SET password = NULL WHERE rowid = ?"));
        clear.addBindValue(rowid);
        clear.exec();
    }
    // With no rows for the name, the result is Refused. If any row is legacy and none verifies,
    // the result is LegacyPassword, even when another row held a proper hash.
    return {legacy ? LoginResult::LegacyPassword : LoginResult::Refused, 0};
}

bool SetPassword(Database& db, qint64 rowid, const QString& password) {
    if (password.isEmpty()) return false;
    const QString hash = HashPassword(password);
    if (hash.isEmpty()) return false;
    QSqlQuery query(db.connection());
    query.prepare(QStringLiteral("UPDATE login SET password = ? WHERE rowid = ?"));
    query.addBindValue(hash);
    query.addBindValue(rowid);
    // A rowid with no row changes nothing and gives false.
    return query.exec() && query.numRowsAffected() == 1;
}

NewUserResult CreateFirstUser(Database& db, const QString& user, const QString& password,
                              const QString& confirmation) {
    // The name is trimmed before it is stored, but the password is hashed exactly as typed.
    const QString name = user.trimmed();
    if (name.isEmpty()) return NewUserResult::NameEmpty;
    if (password.isEmpty()) return NewUserResult::PasswordEmpty;
    if (password != confirmation) return NewUserResult::Mismatch;
    const QString hash = HashPassword(password);
    if (hash.isEmpty()) return NewUserResult::Failed;

    Database::Transaction transaction(db);
    if (!transaction.active()) return NewUserResult::Failed;
    QSqlQuery query(db.connection());
    // The count is read inside the transaction, so the empty-table check and the insert are made
    // together; every early return leaves before Commit.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM login")) || !query.next())
        return NewUserResult::Failed;
    if (query.value(0).toLongLong() != 0) return NewUserResult::UsersExist;
    query.finish();
    query.prepare(QStringLiteral("INSERT INTO login (username, password) VALUES (?, ?)"));
    query.addBindValue(name);
    query.addBindValue(hash);
    if (!query.exec()) return NewUserResult::Failed;
    return transaction.Commit() ? NewUserResult::Created : NewUserResult::Failed;
}

}  // namespace orvik
