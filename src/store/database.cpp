#include "store/database.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include "store/database_detail.h"

namespace orvik {

namespace {

// How long a statement waits for another connection to finish writing
// before it fails as "in use by another program".
constexpr int kBusyTimeoutMs = 2000;

// SQLite's primary result codes that the messages tell apart.
enum SqliteCode {
    kPerm = 3,
    kAbort = 4,
    kBusy = 5,
    kLocked = 6,
    kNoMem = 7,
    kReadOnly = 8,
    kIoErr = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kConstraint = 19,
    kNotADb = 26,
};

int PrimaryCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    if (ok) return code & 0xff;
    // Some failures (a commit, a transaction) come without SQLite's code,
    // only its text.
    static const std::pair<const char*, int> kTexts[] = {
        {"database or disk is full", kFull},
        {"database is locked", kBusy},
        {"database table is locked", kLocked},
        {"attempt to write a readonly database", kReadOnly},
        {"disk I/O error", kIoErr},
        {"database disk image is malformed", kCorrupt},
        {"file is not a database", kNotADb},
        {"out of memory", kNoMem},
    };
    const QString text = error.databaseText() + QLatin1Char(' ') + error.driverText();
    for (const auto& [words, primary] : kTexts)
        if (text.contains(QLatin1String(words), Qt::CaseInsensitive)) return primary;
    return -1;
}

QString InUseMessage(const QString& path, const QString& holder) {
    return QStringLiteral(
               "The database file \"%1\" is in use by another program%2. Close that program "
               "and start again.")
        .arg(path, holder);
}

QString DamagedMessage(const QString& path, const QString& reason) {
    // Advice that works with the sqlite3 of the systems Orvik runs on (whose
    // ".recover" is not built in): ".dump" writes every row it can read and
    // ends a dump that met damage with ROLLBACK, which sed turns into COMMIT
    // so the rows read are kept. SQLite's own words go last, as details.
    return QStringLiteral(
               "The database file \"%1\" is damaged: part of it cannot be read, and Orvik will not "
               "use it until it is repaired. Some of the charts stored in it may be lost.\n\n"
               "Keep a copy of the file, then copy what can still be read into a new file:\n\n"
               "    sqlite3 \"%1\" .dump | sed 's/^ROLLBACK; -- due to errors$/COMMIT;/' | sqlite3 "
               "\"%1.repaired\"\n\n"
               "and put the new file in the place of the damaged one.\n\nDetails: %2")
        .arg(path, reason);
}

// Why a file could not be read as a database: another program holds it, it
// is damaged, it is no database at all, or the disk failed.
QString ReadFailure(const QString& path, const QSqlError& failure) {
    switch (PrimaryCode(failure)) {
        case kBusy:
        case kLocked:
            return InUseMessage(path, QStringLiteral(" (%1)").arg(failure.databaseText()));
        case kCorrupt:
            return DamagedMessage(path, failure.databaseText());
        case kNotADb:
            return QStringLiteral("The file \"%1\" is not an Orvik database: %2")
                .arg(path, failure.databaseText());
        default:
            return QStringLiteral("The database file \"%1\" cannot be read: %2")
                .arg(path, DatabaseErrorText(failure));
    }
}

}  // namespace

namespace detail {

QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("orvik-db-%1").arg(++counter);
}

// An identifier taken from the database's own catalogue, quoted for SQL text.
QString QuoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void SetError(QString* error, const QString& text) {
    if (error != nullptr) *error = text;
}

// Splits a script into statements: "--" comment lines are dropped, and a
// statement ends with a line whose last character is ";".
QStringList SplitScript(const QString& script) {
    QStringList statements;
    QString current;
    for (const QString& rawLine : script.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--"))) continue;
        current += rawLine + QLatin1Char('\n');
        if (line.endsWith(QLatin1Char(';'))) {
            statements << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty()) statements << current.trimmed();
    return statements;
}

}  // namespace detail

using namespace detail;

Database::Database(QSqlDatabase db, QString path) : db_(std::move(db)), path_(std::move(path)) {}

Database::~Database() {
    const QString name = db_.connectionName();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

std::unique_ptr<Database> Database::Connect(const QString& file, const QString& path, QString* error) {
    const QString name = NextConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        if (!db.isValid()) {
            SetError(error, QStringLiteral("The SQLite driver of Qt (QSQLITE) is not available."));
        } else {
            db.setDatabaseName(file);
            // URIs let the atlas be attached read-only.
            db.setConnectOptions(
                QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_URI").arg(kBusyTimeoutMs));
            if (db.open()) {
                std::unique_ptr<Database> result(new Database(db, path));
                QSqlQuery pragma(result->db_);
                pragma.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
                return result;
            }
            SetError(error, QStringLiteral("The database file \"%1\" cannot be opened: %2")
                                .arg(path, db.lastError().text()));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return nullptr;
}

// A quick check of every page: a damaged file is refused before any list
// could come out short or any write could spread the damage.
bool Database::CheckPages(QString* error) const {
    QSqlQuery check(db_);
    check.setForwardOnly(true);
    QString first;
    if (check.exec(QStringLiteral("PRAGMA quick_check(1)"))) {
        if (check.next()) first = check.value(0).toString();
    }
    if (check.lastError().isValid()) {
        SetError(error, ReadFailure(path_, check.lastError()));
        return false;
    }
    if (first == QLatin1String("ok")) return true;
    SetError(error,
             DamagedMessage(path_, first.isEmpty() ? QStringLiteral("no answer to the check") : first));
    return false;
}

std::unique_ptr<Database> Database::Open(const QString& path, QString* error, FileLock lock, int waitMs) {
    const QFileInfo info(path);
    if (!info.exists()) {
        SetError(error, QStringLiteral("The database file \"%1\" was not found.").arg(path));
        return nullptr;
    }
    if (!info.isFile()) {
        SetError(error, QStringLiteral("The database path \"%1\" is not a file.").arg(path));
        return nullptr;
    }
    QFile probe(path);
    if (!info.isReadable() || !probe.open(QIODevice::ReadOnly)) {
        SetError(error, QStringLiteral("The database file \"%1\" cannot be read.").arg(path));
        return nullptr;
    }
    probe.close();
    if (!info.isWritable()) {
        SetError(error,
                 QStringLiteral("The database file \"%1\" is read-only; the program needs to write to it.")
                     .arg(path));
        return nullptr;
    }
    // The write-ahead log and its index are files beside the database.
    if (!QFileInfo(info.absolutePath()).isWritable()) {
        SetError(error, QStringLiteral("The folder \"%1\" of the database file \"%2\" is read-only; the "
                                       "program needs to write beside the file (its write-ahead log).")
                            .arg(info.absolutePath(), path));
        return nullptr;
    }
    std::unique_ptr<QLockFile> fileLock;
    if (lock == FileLock::Hold) {
        fileLock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        fileLock->setStaleLockTime(0);  // only a living holder counts
        if (!fileLock->tryLock(std::max(waitMs, 0))) {
            QString holder;
            qint64 pid = 0;
            QString host, application;
            if (fileLock->error() == QLockFile::LockFailedError &&
                fileLock->getLockInfo(&pid, &host, &application)) {
                holder = QStringLiteral(" (%1, process %2 on %3)")
                             .arg(application.isEmpty() ? QStringLiteral("a program") : application)
                             .arg(pid)
                             .arg(host);
            }
            if (fileLock->error() == QLockFile::LockFailedError) {
                SetError(error, InUseMessage(path, holder));
            } else {
                SetError(error, QStringLiteral("The lock file \"%1.lock\" beside the database cannot be "
                                               "written.")
                                    .arg(path));
            }
            return nullptr;
        }
        // Written by its holder alone, as the database is.
        QFile::setPermissions(path + QStringLiteral(".lock"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
    std::unique_ptr<Database> db = Connect(path, path, error);
    if (db == nullptr || !db->CheckPages(error) || !db->BringUpToDate(error) || !db->CheckTables(error))
        return nullptr;
    db->fileLock_ = std::move(fileLock);
    // Attached after the check of the pages: the check reads only the user's file.
    db->AttachAtlas(AtlasFor(path));
    // A write-ahead log with normal syncing: every Accept rewrites the chart
    // tables, and a full sync of the rollback journal on each commit costs
    // tens of milliseconds. Committed charts survive a crash of the program;
    // only a power cut can take back the last commits.
    // Another program writing at this moment keeps the file in its old
    // mode: the session then runs without the log, says so, and the next
    // start asks again.
    QSqlQuery pragma(db->db_);
    const bool wal = pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && pragma.next() &&
                     pragma.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    if (!wal)
        qWarning(
            "orvik: the database \"%s\" runs without its write-ahead log this session (%s); the next "
            "start tries again",
            qPrintable(path),
            qPrintable(pragma.lastError().isValid() ? DatabaseErrorText(pragma.lastError())
                                                    : QStringLiteral("the file kept its journal mode")));
    pragma.finish();
    pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    return db;
}

std::unique_ptr<Database> Database::OpenInMemoryCopy(const QString& path, QString* error) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        SetError(error, QStringLiteral("The database file \"%1\" was not found.").arg(path));
        return nullptr;
    }
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        SetError(error, QStringLiteral("The database file \"%1\" cannot be read.").arg(path));
        return nullptr;
    }
    probe.close();

    std::unique_ptr<Database> db = Connect(QStringLiteral(":memory:"), QStringLiteral(":memory:"), error);
    if (db == nullptr) return nullptr;
    QSqlQuery query(db->db_);
    query.prepare(QStringLiteral("ATTACH DATABASE ? AS source"));
    query.addBindValue(path);
    if (!query.exec()) {
        SetError(error, ReadFailure(path, query.lastError()));
        return nullptr;
    }
    bool ok = query.exec(QStringLiteral(
        "SELECT type, name, sql FROM source.sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
        "ORDER BY CASE type WHEN 'table' THEN 0 ELSE 1 END"));
    if (!ok) {
        SetError(error, ReadFailure(path, query.lastError()));
        return nullptr;
    }
    std::vector<std::pair<QString, QString>> objects;  // (type, name) and creation text
    QStringList creations;
    while (query.next()) {
        objects.emplace_back(query.value(0).toString(), query.value(1).toString());
        creations << query.value(2).toString();
    }
    if (query.lastError().isValid()) {
        SetError(error, ReadFailure(path, query.lastError()));
        return nullptr;
    }
    query.finish();
    {
        // A deferred transaction: the source file is only read, never locked
        // for writing.
        QSqlQuery(db->db_).exec(QStringLiteral("BEGIN DEFERRED"));
        for (std::size_t i = 0; i < objects.size() && ok; ++i) {
            QSqlQuery step(db->db_);
            ok = step.exec(creations[static_cast<int>(i)]);
            if (ok && objects[i].first == QLatin1String("table")) {
                const QString table = QuoteIdentifier(objects[i].second);
                ok = step.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM source.%1").arg(table));
            }
            if (!ok) SetError(error, ReadFailure(path, step.lastError()));
        }
        QSqlQuery end(db->db_);
        if (ok) ok = end.exec(QStringLiteral("COMMIT"));
        if (!ok) end.exec(QStringLiteral("ROLLBACK"));
    }
    query.exec(QStringLiteral("DETACH DATABASE source"));
    if (!ok) return nullptr;
    if (!db->BringUpToDate(error) || !db->CheckTables(error)) {
        if (error != nullptr) error->replace(QStringLiteral(":memory:"), path);
        return nullptr;
    }
    db->AttachAtlas(AtlasFor(path));
    return db;
}

std::unique_ptr<Database> Database::CreateFromScript(const QString& path, const QString& script,
                                                     QString* error, Kind kind) {
    if (QFileInfo::exists(path)) {
        SetError(error, QStringLiteral("The file \"%1\" already exists.").arg(path));
        return nullptr;
    }
    {
        // An empty file is an empty SQLite database; creating it here gives it
        // the owner-only mode before any row is written (SQLite gives its
        // journal and log files the mode of the database).
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
            SetError(error,
                     QStringLiteral("The file \"%1\" cannot be created: %2").arg(path, file.errorString()));
            return nullptr;
        }
    }
    std::unique_ptr<Database> db = Connect(path, path, error);
    if (db == nullptr) return nullptr;
    if (!db->ExecuteScript(script, error) || (kind == Kind::Program && !db->CheckTables(error))) {
        db.reset();
        QFile::remove(path);
        return nullptr;
    }
    return db;
}

bool Database::ExecuteScript(const QString& script, QString* error) {
    for (const QString& statement : SplitScript(script)) {
        QSqlQuery query(db_);
        if (!query.exec(statement)) {
            SetError(error,
                     QStringLiteral("Statement failed: %1\n%2").arg(query.lastError().text(), statement));
            return false;
        }
    }
    return true;
}

std::optional<QString> Database::TableName(const QString& table) const {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE LIMIT 1"));
    query.addBindValue(table);
    if (!query.exec() || !query.next()) return std::nullopt;
    return query.value(0).toString();
}

QStringList Database::Columns(const QString& table) const {
    QStringList columns;
    const std::optional<QString> name = TableName(table);
    if (!name) return columns;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
    query.addBindValue(*name);
    if (!query.exec()) return columns;
    while (query.next()) columns << query.value(0).toString();
    return columns;
}

std::optional<QString> Database::ColumnName(const QString& table, const QString& column) const {
    for (const QString& name : Columns(table)) {
        if (name.compare(column, Qt::CaseInsensitive) == 0) return name;
    }
    return std::nullopt;
}

bool Database::FillListFromTable(const QString& table, const QString& column, QStringList& list,
                                 QString* error) {
    const std::optional<QString> tableName = TableName(table);
    const std::optional<QString> columnName = tableName ? ColumnName(*tableName, column) : std::nullopt;
    if (!columnName) {
        SetError(error, QStringLiteral("there is no column %1 in table %2").arg(column, table));
        return false;
    }
    // Both names come from the database's own catalogue, never from the caller.
    const QString col = QuoteIdentifier(*columnName);
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(col, QuoteIdentifier(*tableName)))) {
        SetError(error, DatabaseErrorText(query.lastError()));
        return false;
    }
    QStringList rows;
    while (query.next()) rows << query.value(0).toString();
    // A read that fails part way ends the loop like the last row does.
    if (query.lastError().isValid()) {
        SetError(error, DatabaseErrorText(query.lastError()));
        return false;
    }
    list << rows;
    return true;
}

QString Database::lastError() const { return db_.lastError().text(); }

Database::Transaction::Transaction(Database& db) : db_(db.db_) {
    QSqlQuery begin(db_);
    active_ = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!active_) errorText_ = DatabaseErrorText(begin.lastError());
}

Database::Transaction::~Transaction() { Rollback(); }

bool Database::Transaction::Commit() {
    if (!active_) return false;
    if (!db_.commit()) {
        errorText_ = DatabaseErrorText(db_.lastError());
        Rollback();
        return false;
    }
    active_ = false;
    return true;
}

QString Database::Transaction::errorText() const { return errorText_; }

void Database::Transaction::Rollback() {
    if (active_) db_.rollback();
    active_ = false;
}

QString DatabaseErrorText(const QSqlError& error) {
    QString plain;
    switch (PrimaryCode(error)) {
        case kBusy:
        case kLocked:
            plain = QStringLiteral("the database is in use by another program");
            break;
        case kReadOnly:
        case kPerm:
            plain = QStringLiteral("the database file or its folder is read-only");
            break;
        case kCantOpen:
            plain = QStringLiteral("a file beside the database cannot be created or opened");
            break;
        case kCorrupt:
        case kNotADb:
            plain = QStringLiteral("the database file is damaged");
            break;
        case kFull:
            plain = QStringLiteral("the disk holding the database is full");
            break;
        case kIoErr:
            plain = QStringLiteral("the disk reported an error while reading or writing the database");
            break;
        case kNoMem:
            plain = QStringLiteral("the computer ran out of memory");
            break;
        case kConstraint:
        case kAbort:
            plain = QStringLiteral("the database refused the change");
            break;
        default:
            plain = QStringLiteral("the database reported an error");
            break;
    }
    QString reason = error.databaseText().trimmed();
    if (reason.isEmpty()) reason = error.driverText().trimmed();
    return reason.isEmpty() ? plain : plain + QStringLiteral(" (") + reason + QLatin1Char(')');
}

}  // namespace orvik
