/*
 * Checks Database. Open and OpenInMemoryCopy refuse anything that is not the program's database
 * and name the path. The orvik_mkdb tool builds a file from a schema and tab-separated seeds or
 * leaves none, and FillListFromTable takes only table and column names found in the schema. It
 * also checks that Transaction rolls back unless committed, that separate objects use separate
 * connections, and that a file of an older layout is brought up to CurrentLayoutVersion with its
 * rows kept, while a failing or newer layout leaves the file byte for byte. StoreTest supplies db
 * and the path of the shipped file; DatabaseErrorText is checked on hand-built QSqlError values.
 */
#include "store/database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>

#include "store/store_fixture.h"

namespace orvik {
namespace {

using testing::StoreTest;

// Returns count(*) for the table, or -1 when no row comes back. The name is pasted into the SQL,
// and schema-qualified names such as atlas.place work too.
int Count(Database& db, const QString& table) {
    QSqlQuery query(db.connection());
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM ") + table));
    return query.next() ? query.value(0).toInt() : -1;
}

// One bad file: a label, the bytes to write (a null array means no file at all) and a phrase the
// error must hold.
struct BadFile {
    const char* what;
    QByteArray content;  // written to the file; null: no file at all
    const char* expected;
};

TEST(DatabaseOpen, RefusesFilesThatAreNotTheProgramsDatabaseAndNamesThePath) {
    // The empty case uses a non-null empty array, so an empty file is made and must be refused as
    // not an Orvik database.
    const BadFile cases[] = {
        {"missing", QByteArray(), "was not found"},
        {"garbage", QByteArray("this is no database, only some text\n").repeated(200),
         "not an Orvik database"},
        {"empty", QByteArray(""), "not an Orvik database"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("orvikdemo.db"));
        if (!c.content.isNull()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        QString error;
        EXPECT_EQ(Database::Open(path, &error), nullptr);
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.expected))) << error.toStdString();
        // A missing file must not be created, and a refused one must keep its bytes.
        if (c.content.isNull()) {
            EXPECT_FALSE(QFile::exists(path)) << "opening must never create the file";
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.content) << "a refused file is left as it was";
        }
        QString copyError;
        // The in-memory copy refuses the same files and also names the path.
        EXPECT_EQ(Database::OpenInMemoryCopy(path, &copyError), nullptr);
        EXPECT_TRUE(copyError.contains(path)) << copyError.toStdString();
    }
}

// A real SQLite file holding only usersdata is refused because the program's other tables are
// absent.
TEST(DatabaseOpen, RefusesAnSqliteFileWithoutTheProgramsTables) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.db"));
    {
        // A raw Qt connection under its own name; the scope ends the QSqlDatabase before
        // removeDatabase, as Qt needs to drop a connection.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery(other).exec(QStringLiteral("CREATE TABLE usersdata (fname TEXT)"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QString error;
    EXPECT_EQ(Database::Open(path, &error), nullptr);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("not an Orvik database"))) << error.toStdString();

    // The builder refuses a schema that lacks tables, and leaves no file behind.
    const QString built = dir.filePath(QStringLiteral("built.db"));
    // The builder gets a schema lacking tables, returns null and leaves no file.
    EXPECT_EQ(
        Database::CreateFromScript(built, QStringLiteral("CREATE TABLE usersdata (fname TEXT);"), &error),
        nullptr);
    EXPECT_FALSE(QFile::exists(built));
}

// A directory is refused, and its path is named in the error.
TEST(DatabaseOpen, ADirectoryIsNotADatabaseFile) {
    QTemporaryDir dir;
    QString error;
    EXPECT_EQ(Database::Open(dir.path(), &error), nullptr);
    EXPECT_TRUE(error.contains(dir.path()));
}

// The builder makes the file from the schema and tab-separated seed files,
// and a bad seed file leaves no file at all.
TEST(DatabaseBuilder, BuildsFromSchemaAndSeedsOrLeavesNothing) {
    // write saves content under dir and returns the file's path. ORVIK_DATA_DIR and ORVIK_BIN_DIR
    // give the schema and the orvik_mkdb tool of the build.
    QTemporaryDir dir;
    const auto write = [&dir](const char* name, const QByteArray& content) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    QFile schemaFile(QStringLiteral(ORVIK_DATA_DIR "/schema.sql"));
    ASSERT_TRUE(schemaFile.open(QIODevice::ReadOnly));
    const QString schema = write("schema.sql", schemaFile.readAll());
    // The header's names differ in case from the schema, and the value O'Hare has a quote that
    // must be stored as it is. The bad seed names a column place lacks.
    const QString good = write("good.tsv", "PLACE\tgmtoffset\tLongitudeDeg\nO'Hare\t+6:00\t87\n");
    const QString bad = write("bad.tsv", "Place\tnosuch\nX\t1\n");
    const QString mkdb = QStringLiteral(ORVIK_BIN_DIR "/orvik_mkdb");

    const QString failed = dir.filePath(QStringLiteral("failed.db"));
    // The failed build exits non-zero and leaves neither the database nor its .part file.
    EXPECT_NE(QProcess::execute(mkdb, {failed, schema, QStringLiteral("place=") + bad}), 0);
    EXPECT_FALSE(QFile::exists(failed));
    EXPECT_FALSE(QFile::exists(failed + QStringLiteral(".part")));

    const QString built = dir.filePath(QStringLiteral("built.db"));
    // An argument of the form place=file names the table a seed file fills.
    ASSERT_EQ(QProcess::execute(mkdb, {built, schema, QStringLiteral("place=") + good}), 0);
    QString error;
    std::unique_ptr<Database> db = Database::Open(built, &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    QStringList places;
    ASSERT_TRUE(db->FillListFromTable(QStringLiteral("place"), QStringLiteral("place"), places));
    EXPECT_EQ(places, QStringList{QStringLiteral("O'Hare")});
}

// The shipped file has every table, an empty user place table, an attached atlas with 139180
// places and 728 aliases, no atlas problem and no stored requests.
TEST_F(StoreTest, BuiltFileHoldsEveryTableWithThePlaceMaster) {
    for (const char* table : {"usersdata", "place", "house", "planet", "psignify", "login", "links1"}) {
        EXPECT_TRUE(db->TableName(QString::fromLatin1(table))) << table;
    }
    // The user's own places start empty; the shipped atlas beside the file has the world's.
    EXPECT_EQ(Count(*db, QStringLiteral("place")), 0);
    EXPECT_EQ(Count(*db, QStringLiteral("atlas.place")), 139180);
    EXPECT_EQ(Count(*db, QStringLiteral("atlas.alias")), 728);
    EXPECT_TRUE(db->atlasProblem().isEmpty()) << db->atlasProblem().toStdString();
    EXPECT_EQ(Count(*db, QStringLiteral("usersdata")), 0);
    // The main window reads the place columns by position; the zone id follows the ten,
    // then the search keys.
    EXPECT_EQ(db->Columns(QStringLiteral("PLACE")),
              QStringList({"country", "State", "Place", "gmtoffset", "LongitudeDeg", "LongitudeMin", "longew",
                           "latitudedeg", "latitudemin", "latns", "zoneid", "placekey", "countrykey"}));
    // ColumnName matches without case and returns the schema's spelling, or nullopt for a column
    // that is not there.
    EXPECT_EQ(db->ColumnName(QStringLiteral("usersdata"), QStringLiteral("LONGITUDEDEG")),
              QStringLiteral("LongitudeDeg"));
    EXPECT_EQ(db->ColumnName(QStringLiteral("usersdata"), QStringLiteral("nosuch")), std::nullopt);
}

// The copy is a separate database. Deleting its links1 rows leaves the file's 1296, and the
// attached atlas refuses writes.
TEST_F(StoreTest, InMemoryCopyHoldsTheRowsAndNeverWritesTheFile) {
    QString error;
    std::unique_ptr<Database> copy = Database::OpenInMemoryCopy(path, &error);
    ASSERT_NE(copy, nullptr) << error.toStdString();
    EXPECT_EQ(Count(*copy, QStringLiteral("links1")), 1296);
    EXPECT_EQ(Count(*copy, QStringLiteral("atlas.place")), 139180);
    QSqlQuery wipe(copy->connection());
    ASSERT_TRUE(wipe.exec(QStringLiteral("DELETE FROM links1")));
    EXPECT_EQ(Count(*copy, QStringLiteral("links1")), 0);
    EXPECT_EQ(Count(*db, QStringLiteral("links1")), 1296);
    // The atlas is never written.
    EXPECT_FALSE(wipe.exec(QStringLiteral("DELETE FROM atlas.place")));
}

// The table is matched without case. Values come back sorted and are appended after what the list
// already held.
TEST_F(StoreTest, FillListFromTableMatchesNamesWithoutCaseSortsAndAppends) {
    QSqlQuery add(db->connection());
    for (const char* place : {"Pune", "Delhi", "Agra"})
        ASSERT_TRUE(
            add.exec(QStringLiteral("INSERT INTO place (Place) VALUES ('%1')").arg(QLatin1String(place))));
    QStringList list{QStringLiteral("kept")};
    ASSERT_TRUE(db->FillListFromTable(QStringLiteral("PLACE"), QStringLiteral("place"), list));
    EXPECT_EQ(list, QStringList({"kept", "Agra", "Delhi", "Pune"}));

    // An empty table leaves the list as it was.
    QStringList users{QStringLiteral("x")};
    EXPECT_TRUE(db->FillListFromTable(QStringLiteral("login"), QStringLiteral("username"), users));
    EXPECT_EQ(users, QStringList{QStringLiteral("x")});
}

// Unknown tables or columns, SQL text pasted into either name, and sqlite_master are all refused.
// The list stays untouched, and links1 keeps its 1296 rows, showing no statement ran.
TEST_F(StoreTest, FillListFromTableRejectsNamesOutsideTheSchema) {
    const std::pair<const char*, const char*> bad[] = {
        {"place", "nosuch"},
        {"nosuch", "place"},
        {"place", "place from place; DROP TABLE place; --"},
        {"place; DROP TABLE place", "place"},
        {"sqlite_master", "name"},
    };
    for (const auto& [table, column] : bad) {
        SCOPED_TRACE(std::string(table) + " / " + column);
        QStringList list{QStringLiteral("kept")};
        EXPECT_FALSE(db->FillListFromTable(QString::fromLatin1(table), QString::fromLatin1(column), list));
        EXPECT_EQ(list, QStringList{QStringLiteral("kept")});
    }
    EXPECT_EQ(Count(*db, QStringLiteral("links1")), 1296);
}

TEST_F(StoreTest, TransactionRollsBackUnlessCommitted) {
    // The value a'b is bound, not pasted, so its quote needs no escaping.
    const auto insert = [this] {
        QSqlQuery query(db->connection());
        query.prepare(QStringLiteral("INSERT INTO login (username, password) VALUES (?, ?)"));
        query.addBindValue(QStringLiteral("a'b"));
        query.addBindValue(QString());
        return query.exec();
    };
    {
        // The first transaction ends without Commit, and its insert is taken back.
        Database::Transaction transaction(*db);
        ASSERT_TRUE(transaction.active());
        ASSERT_TRUE(insert());
    }
    EXPECT_EQ(Count(*db, QStringLiteral("login")), 0);
    {
        Database::Transaction transaction(*db);
        ASSERT_TRUE(insert());
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_EQ(Count(*db, QStringLiteral("login")), 1);
}

// A second Open of the same path gets its own connection name. Closing it leaves the first
// connection working, atlas included.
TEST_F(StoreTest, TwoDatabasesOpenAtOnceUseSeparateConnections) {
    QString error;
    std::unique_ptr<Database> second = Database::Open(path, &error);
    ASSERT_NE(second, nullptr) << error.toStdString();
    EXPECT_NE(second->connection().connectionName(), db->connection().connectionName());
    second.reset();
    EXPECT_EQ(Count(*db, QStringLiteral("links1")), 1296);
    EXPECT_EQ(Count(*db, QStringLiteral("atlas.place")), 139180);
}

// Writes an SQLite file from statements, as an older program left it.
void WriteFile(const QString& path, const QStringList& statements) {
    {
        // Any statement that fails stops the helper; the inner scope ends the connection object
        // before removeDatabase.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(path);
        ASSERT_TRUE(raw.open());
        for (const QString& statement : statements) {
            QSqlQuery query(raw);
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        }
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

// user_version is the layout number the file carries; -1 if no row comes back.
int UserVersion(Database& db) {
    QSqlQuery query(db.connection());
    EXPECT_TRUE(query.exec(QStringLiteral("PRAGMA user_version")));
    return query.next() ? query.value(0).toInt() : -1;
}

// A file from before the layout number: the chart tables without the columns
// added since (a request's notes and eminent flag, the place's zone id), no
// login or match tables, no indexes; two stored requests and a place.
QStringList OlderLayout() {
    // usersdata lacks eminent and notes, and place lacks zoneid and its search keys. The place
    // name with a non-ASCII letter is there to test how search keys are made.
    return {
        "CREATE TABLE usersdata (fname TEXT, lname TEXT, dd TEXT, mm TEXT, yy TEXT, hh TEXT, min TEXT, "
        "ampm TEXT, daylight INTEGER NOT NULL DEFAULT 0, kpnumber INTEGER DEFAULT 0, charttype TEXT, "
        "country TEXT, State TEXT, Place TEXT, gmtoffset TEXT, LongitudeDeg INTEGER, LongitudeMin INTEGER, "
        "longew TEXT, latitudedeg INTEGER, latitudemin INTEGER, latns TEXT)",
        "CREATE TABLE place (country TEXT, State TEXT, Place TEXT, gmtoffset TEXT, LongitudeDeg INTEGER, "
        "LongitudeMin INTEGER, longew TEXT, latitudedeg INTEGER, latitudemin INTEGER, latns TEXT)",
        "CREATE TABLE house (hnumber INTEGER, hsign TEXT, hdeg INTEGER, hmin REAL, hstarname TEXT, "
        "hstarlord TEXT, hsublord TEXT)",
        "CREATE TABLE planet (pname TEXT, pnumber INTEGER, psign TEXT, psymbol TEXT, retro INTEGER NOT NULL "
        "DEFAULT 0, pdeg INTEGER, pmin REAL, starname TEXT, starlord TEXT, sublord TEXT, subsub TEXT, "
        "phouse INTEGER)",
        "CREATE TABLE psignify (planet TEXT, pstarhouse INTEGER NOT NULL DEFAULT 0, planethouse INTEGER NOT "
        "NULL DEFAULT 0, pstarrasi1 INTEGER NOT NULL DEFAULT 0, pstarrasi2 INTEGER NOT NULL DEFAULT 0, "
        "prasi1 "
        "INTEGER NOT NULL DEFAULT 0, prasi2 INTEGER NOT NULL DEFAULT 0, drishti1 INTEGER NOT NULL DEFAULT 0, "
        "drishti2 INTEGER NOT NULL DEFAULT 0)",
        "INSERT INTO usersdata (fname, charttype, Place) VALUES ('Asha', 'B', 'Pune'), ('Ravi', 'H', "
        "'Delhi')",
        "INSERT INTO place (country, Place, gmtoffset) VALUES ('India', 'Rājkot', '+5:30')",
        "INSERT INTO house (hnumber, hsign) VALUES (1, 'Aries')",
    };
}

TEST(DatabaseLayout, AnOlderFileGetsWhatItLacksAndKeepsEveryRow) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.db"));
    WriteFile(path, OlderLayout());
    // The first open upgrades the file, and the second finds the number current; both must see the
    // same tables and rows.
    for (int open = 0; open < 2; ++open) {  // the second open finds it up to date
        SCOPED_TRACE(open);
        QString error;
        std::unique_ptr<Database> db = Database::Open(path, &error);
        ASSERT_NE(db, nullptr) << error.toStdString();
        EXPECT_EQ(UserVersion(*db), CurrentLayoutVersion());
        EXPECT_GE(CurrentLayoutVersion(), 1);
        EXPECT_TRUE(db->ColumnName(QStringLiteral("place"), QStringLiteral("zoneid")));
        EXPECT_TRUE(db->TableName(QStringLiteral("login")));
        EXPECT_TRUE(db->TableName(QStringLiteral("links1")));

        QSqlQuery rows(db->connection());
        ASSERT_TRUE(
            rows.exec(QStringLiteral("SELECT fname, charttype, Place, eminent, notes FROM usersdata "
                                     "ORDER BY fname")));
        std::vector<QString> seen;
        while (rows.next()) {
            seen.push_back(rows.value(0).toString() + rows.value(1).toString() + rows.value(2).toString());
            // eminent is NOT NULL, so adding it needs a default and old rows get 0. notes is
            // nullable and stays null.
            EXPECT_EQ(rows.value(3).toInt(), 0) << "a NOT NULL column comes with its default";
            EXPECT_TRUE(rows.value(4).isNull());
        }
        EXPECT_EQ(seen, (std::vector<QString>{"AshaBPune", "RaviHDelhi"}));
        EXPECT_EQ(Count(*db, QStringLiteral("place")), 1);
        EXPECT_EQ(Count(*db, QStringLiteral("house")), 1);
        ASSERT_TRUE(rows.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'")));
        ASSERT_TRUE(rows.next());
        // Five indexes after the upgrade, where the older file had none.
        EXPECT_EQ(rows.value(0).toInt(), 5);
        // The places already stored get their search keys.
        ASSERT_TRUE(rows.exec(QStringLiteral("SELECT placekey, countrykey FROM place")) && rows.next());
        // The key is lower case and drops the accent: 'Rājkot' becomes 'rajkot'.
        EXPECT_EQ(rows.value(0).toString(), QStringLiteral("rajkot"));
        EXPECT_EQ(rows.value(1).toString(), QStringLiteral("india"));
    }
    // The in-memory copy of an older file is brought up to date alike, the
    // file left as it is.
    const QString untouched = dir.filePath(QStringLiteral("untouched.db"));
    WriteFile(untouched, OlderLayout());
    QString error;
    // The copy is upgraded in memory while the file keeps user_version 0, read here through a raw
    // connection.
    std::unique_ptr<Database> copy = Database::OpenInMemoryCopy(untouched, &error);
    ASSERT_NE(copy, nullptr) << error.toStdString();
    EXPECT_TRUE(copy->ColumnName(QStringLiteral("usersdata"), QStringLiteral("notes")));
    EXPECT_EQ(Count(*copy, QStringLiteral("usersdata")), 2);
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    raw.setDatabaseName(untouched);
    ASSERT_TRUE(raw.open());
    {
        QSqlQuery peek(raw);
        ASSERT_TRUE(peek.exec(QStringLiteral("PRAGMA user_version")) && peek.next());
        EXPECT_EQ(peek.value(0).toInt(), 0);
    }
    raw.close();
    // raw is emptied so no handle remains when removeDatabase drops the connection.
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
}

// A step that fails (a view stands where the new table goes) takes back the
// steps before it; a newer program's file is refused untouched.
TEST(DatabaseLayout, AFailedOrForeignLayoutLeavesTheFileAsItWas) {
    // Each case adds one statement to the older layout. A view named login makes the step that
    // creates login fail; a user_version one above current marks a newer file.
    struct Case {
        const char* what;
        QStringList extra;
        const char* says;
    };
    const Case cases[] = {
        {"a failing step", {"CREATE VIEW login AS SELECT fname AS username FROM usersdata"}, "older version"},
        {"a newer layout",
         {QStringLiteral("PRAGMA user_version = %1").arg(CurrentLayoutVersion() + 1)},
         "newer version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.db"));
        WriteFile(path, OlderLayout() + c.extra);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The bytes are read before Open so the file can be compared whole afterwards. A failed
        // upgrade must take back every earlier step.
        const QByteArray before = file.readAll();
        file.close();

        QString error;
        EXPECT_EQ(Database::Open(path, &error), nullptr);
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.says))) << error.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }
}

// The shipped file needs no upgrade.
TEST_F(StoreTest, TheShippedFileIsOfTheCurrentLayout) { EXPECT_EQ(UserVersion(*db), CurrentLayoutVersion()); }

}  // namespace
// Failures in words, also those that come with SQLite's text and no code
// (a commit on a full disk).
TEST(DatabaseErrors, AreSaidInWordsWithSqlitesOwnTextKept) {
    // Each error is built from driver text, database text, type and sometimes a native code. As
    // the cases with and without a code show, the words follow SQLite's text. An unknown text gets
    // the general phrase, with the text in brackets.
    const struct {
        QSqlError error;
        const char* says;
    } cases[] = {
        {QSqlError("", "database or disk is full", QSqlError::TransactionError),
         "the disk holding the database is full (database or disk is full)"},
        {QSqlError("", "database or disk is full", QSqlError::StatementError, "13"),
         "the disk holding the database is full"},
        {QSqlError("Unable to commit", "database is locked", QSqlError::TransactionError),
         "the database is in use by another program"},
        {QSqlError("", "disk I/O error", QSqlError::StatementError, "778"),
         "the disk reported an error while reading or writing the database"},
        {QSqlError("", "something new", QSqlError::StatementError),
         "the database reported an error (something new)"},
    };
    // Only the start is compared, so whatever follows the words may vary.
    for (const auto& c : cases)
        EXPECT_TRUE(DatabaseErrorText(c.error).startsWith(QLatin1String(c.says)))
            << DatabaseErrorText(c.error).toStdString();
}

}  // namespace orvik
