#pragma once
// Faults made on real SQLite files: another program's connection holding the
// write lock, many stored requests, a damaged page.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <atomic>
#include <string>

#include "store/scramble.h"

namespace orvik::testing {

// A connection of "another program" to a database file.
class OtherConnection {
public:
    explicit OtherConnection(const QString& path) : name_(NextName()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~OtherConnection() {
        Exec(QStringLiteral("ROLLBACK"));
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // Starts a write that is never finished: "IMMEDIATE" keeps every other
    // writer out; "EXCLUSIVE" on a file without a write-ahead log keeps
    // readers out as well.
    bool Hold(const char* kind = "IMMEDIATE") {
        if (!Exec(QStringLiteral("BEGIN %1").arg(QLatin1String(kind)))) return false;
        // A write takes the lock at once, whatever the kind.
        return Exec(QStringLiteral("DELETE FROM login WHERE 0"));
    }
    void Release() { Exec(QStringLiteral("ROLLBACK")); }

    bool Exec(const QString& statement) {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        return q.exec(statement);
    }
    QSqlDatabase connection() const { return QSqlDatabase::database(name_, false); }

private:
    static QString NextName() {
        static std::atomic<int> n{0};
        return QStringLiteral("other-program-%1").arg(++n);
    }
    QString name_;
};

// Appends `count` stored birth requests ("Person 1" ...) in one transaction.
inline void AddRequests(const QString& path, int count) {
    OtherConnection other(path);
    QSqlDatabase db = other.connection();
    ASSERT_TRUE(db.transaction());
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare(QStringLiteral(
        "INSERT INTO usersdata (fname, lname, dd, mm, yy, hh, min, ampm, daylight, kpnumber, charttype, "
        "eminent, country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin, longew, latitudedeg, "
        "latitudemin, latns) VALUES (?, ?, ?, ?, ?, ?, ?, 'AM', 0, 0, 'BC', 0, 'India', 'Telangana', "
        "'Hyderabad', '+5:30', 78, 29, 'E', 17, 23, 'N')")));
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        q.addBindValue(ScrambledBytes("Person " + n));
        q.addBindValue(ScrambledBytes("Surname"));
        q.addBindValue(ScrambledBytes(std::to_string(i % 28 + 1)));
        q.addBindValue(ScrambledBytes(std::to_string(i % 12 + 1)));
        q.addBindValue(ScrambledBytes(std::to_string(1900 + i % 200)));
        q.addBindValue(ScrambledBytes(std::to_string(i % 12 + 1)));
        q.addBindValue(ScrambledBytes(std::to_string(i % 60)));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    ASSERT_TRUE(db.commit());
    // Everything into the file itself, so that damage to the file hits rows.
    other.Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

inline qint64 PragmaNumber(const QString& path, const char* pragma) {
    OtherConnection other(path);
    QSqlQuery q(other.connection());
    if (!q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(pragma))) || !q.next()) return -1;
    return q.value(0).toLongLong();
}

// Overwrites page `page` (counted from 1) of the file with a fixed pattern
// that no page of an SQLite file can hold: 4 kB damaged in place.
inline void DamagePage(const QString& path, qint64 page, qint64 pageSize) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_LT((page - 1) * pageSize, file.size());
    ASSERT_TRUE(file.seek((page - 1) * pageSize));
    QByteArray junk(static_cast<qsizetype>(pageSize), '\0');
    for (qsizetype i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(0xA5 ^ (i * 37 % 251));
    ASSERT_EQ(file.write(junk), pageSize);
}

}  // namespace orvik::testing
