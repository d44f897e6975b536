#pragma once
// The program's database: one SQLite file, "orvikdemo.db", shipped beside the
// executable. A Database owns one Qt SQL connection to it; every statement of
// the program goes through that connection and binds its values as parameters.
//
// The file is never created here: Open refuses a missing, unreadable or
// read-only file, a file in a read-only folder (the write-ahead log lives
// beside it), a damaged file, a file another program holds, a file that is
// not an SQLite database holding the program's tables, and a file of a newer
// program's layout, with a message naming the path.
//
// Layout versions: the schema script sets PRAGMA user_version. A file of an
// older layout (a lower number, and the chart tables present) is brought up
// to date when it is opened: the tables, columns and indexes it lacks are
// added in one transaction, and no row is lost.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QLockFile;
class QSqlError;

namespace orvik {

class Database {
public:
    // Whether Open takes the lock beside the file ("<path>.lock"). The program
    // and orvik-chart hold it for as long as they use the file, so no second
    // program rewrites the chart tables under an open window; the Database
    // releases it when it closes.
    enum class FileLock { None, Hold };

    // Opens an existing database file for reading and writing, after a quick
    // check of its pages. On failure returns null and, when `error` is given,
    // a message naming the path.
    // With FileLock::Hold, a file another program holds is waited for up to
    // `waitMs` milliseconds before it is refused as in use.
    static std::unique_ptr<Database> Open(const QString& path, QString* error, FileLock lock = FileLock::None,
                                          int waitMs = 0);

    // Opens a private in-memory database holding a copy of every table and row
    // of the file at `path` (the file itself is only read). Changes never reach
    // the file. For headless tools and tests.
    static std::unique_ptr<Database> OpenInMemoryCopy(const QString& path, QString* error);

    // Creates a new database file at `path` from an SQL script (statements
    // ending with ";" at the end of a line, "--" comments). Fails when the
    // file already exists. Used by the database builder.
    // The new file is readable by its owner only: names and notes are personal.
    // A Program file must hold the program's tables; an Atlas file is the
    // shipped atlas of places (see AttachAtlas).
    enum class Kind { Program, Atlas };
    static std::unique_ptr<Database> CreateFromScript(const QString& path, const QString& script,
                                                      QString* error, Kind kind = Kind::Program);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The shipped atlas of places, attached read-only as "atlas" by Open and
    // OpenInMemoryCopy: the file `file`, or, when it is missing or not an
    // atlas, an empty one in its stead (every statement on it still runs,
    // finding nothing) with atlasProblem() saying why. A file already
    // attached is replaced.
    void AttachAtlas(const QString& file);
    // Empty while the atlas is the shipped file.
    const QString& atlasProblem() const { return atlasProblem_; }
    // The atlas for the database at `databasePath`: the file beside it when
    // there is one, else the one in the program's data folder.
    static QString AtlasFor(const QString& databasePath);

    QSqlDatabase& connection() { return db_; }
    const QString& path() const { return path_; }  // ":memory:" for an in-memory copy

    // The canonical spelling of a table or column of this database, matched
    // without regard to case; nullopt when there is no such table or column.
    std::optional<QString> TableName(const QString& table) const;
    std::optional<QString> ColumnName(const QString& table, const QString& column) const;
    // Column names of a table in their stored order (empty for an unknown table).
    QStringList Columns(const QString& table) const;

    // Appends to `list` the text of `column` of every row of `table`, sorted by
    // that column. Does not clear the list. Returns false, leaving the list as
    // it was, when the table or column is unknown or the statement fails (also
    // part way through the rows); `error` then says why.
    bool FillListFromTable(const QString& table, const QString& column, QStringList& list,
                           QString* error = nullptr);

    // Runs an SQL script (see CreateFromScript) statement by statement.
    bool ExecuteScript(const QString& script, QString* error);

    // The last error text of this connection's statements (for diagnostics).
    QString lastError() const;

    // The layout number stored in the file (PRAGMA user_version).
    int layoutVersion() const;

    // A transaction on this database: begun on construction, rolled back on
    // destruction unless Commit() succeeded. Transactions do not nest. It
    // takes the write lock at once (waiting a moment for another writer), so
    // a transaction that reads before it writes cannot fail half way for a
    // writer that came in between.
    class Transaction {
    public:
        explicit Transaction(Database& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool active() const { return active_; }  // false when the begin failed
        bool Commit();
        void Rollback();
        // Why the begin or the commit failed.
        QString errorText() const;

    private:
        QSqlDatabase& db_;
        bool active_ = false;
        QString errorText_;
    };

private:
    Database(QSqlDatabase db, QString path);
    static std::unique_ptr<Database> Connect(const QString& file, const QString& path, QString* error);
    bool CheckTables(QString* error) const;
    bool CheckPages(QString* error) const;
    bool BringUpToDate(QString* error);

    QSqlDatabase db_;
    QString path_;
    QString atlasProblem_;
    std::unique_ptr<QLockFile> fileLock_;  // held until the connection is closed
};

// A database failure in plain words followed by SQLite's own reason in
// brackets, for the messages of the windows: "the database is in use by
// another program (database is locked)".
QString DatabaseErrorText(const QSqlError& error);

// The layout number of this program's schema.
int CurrentLayoutVersion();

// The file name of the shipped database.
inline constexpr const char* kDatabaseFileName = "orvikdemo.db";

}  // namespace orvik
