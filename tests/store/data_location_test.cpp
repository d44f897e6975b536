// Where the data live: beside the program, or installed with each user's
// own database made from the shipped one.
#include "store/data_location.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "store/database.h"
#include "store/store_fixture.h"

namespace orvik {
namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to an empty one.
QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folders on the path first, then writes. ASSERT in a void helper returns only from the
// helper, not from the calling test.
void Put(const QString& path, const QByteArray& content) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Each case lays out files under a temporary root and checks the layout, database, seed and data
// folder that LocateData picks. A database beside the program is always used there. A program in
// bin with share/orvik beside it is Installed even when the shipped file is missing, and its
// database goes under home. A program folder of another name stays BesideProgram.
TEST(LocateData, DecidesBetweenBesideTheProgramAndInstalled) {
    struct Case {
        const char* what;
        QStringList files;  // made under the scratch root
        const char* program;
        DataLayout layout;
        const char* database;  // relative to the scratch root
        const char* seed;
        const char* data;
    };
    const Case cases[] = {
        {"build folder",
         {"build/bin/orvikdemo.db"},
         "build/bin",
         DataLayout::BesideProgram,
         "build/bin/orvikdemo.db",
         "build/bin/orvikdemo.db",
         "build/bin"},
        {"installed",
         {"usr/share/orvik/orvikdemo.db", "usr/share/orvik/Venus.txt"},
         "usr/bin",
         DataLayout::Installed,
         "home/orvik.db",
         "usr/share/orvik/orvikdemo.db",
         "usr/share/orvik"},
        {"a database beside an installed program wins",
         {"usr/bin/orvikdemo.db", "usr/share/orvik/orvikdemo.db"},
         "usr/bin",
         DataLayout::BesideProgram,
         "usr/bin/orvikdemo.db",
         "usr/bin/orvikdemo.db",
         "usr/bin"},
        {"installed, the shipped database missing",
         {"usr/share/orvik/Venus.txt"},
         "usr/bin",
         DataLayout::Installed,
         "home/orvik.db",
         "usr/share/orvik/orvikdemo.db",
         "usr/share/orvik"},
        {"a folder not named like bin",
         {"usr/share/orvik/orvikdemo.db"},
         "usr/tools",
         DataLayout::BesideProgram,
         "usr/tools/orvikdemo.db",
         "usr/tools/orvikdemo.db",
         "usr/tools"},
        {"nothing anywhere",
         {},
         "usr/bin",
         DataLayout::BesideProgram,
         "usr/bin/orvikdemo.db",
         "usr/bin/orvikdemo.db",
         "usr/bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        const QDir r(root.path());
        // The program folder must exist even in the case where no files are made.
        ASSERT_TRUE(r.mkpath(QString::fromLatin1(c.program)));
        for (const QString& file : c.files) Put(r.filePath(file), "x");
        // The second argument is the folder under which an installed layout puts the user's
        // database, as home/orvik.db in the cases shows.
        const DataLocation where = LocateData(r.filePath(c.program), r.filePath("home"));
        EXPECT_EQ(where.layout, c.layout);
        EXPECT_EQ(where.database, r.filePath(c.database));
        EXPECT_EQ(where.seed, r.filePath(c.seed));
        EXPECT_EQ(where.dataFolder, r.filePath(c.data));
    }
}

class UserDatabase : public ::testing::Test {
protected:
    // Sets an Installed location under the temporary root, with the seed under usr/share/orvik and
    // the user's database under home/data/Orvik. Nothing is written to disk here; each test makes
    // what it needs.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        where.layout = DataLayout::Installed;
        where.seed = root.filePath("usr/share/orvik/orvikdemo.db");
        where.database = root.filePath("home/data/Orvik/orvik.db");
        where.dataFolder = root.filePath("usr/share/orvik");
    }
    QTemporaryDir root;
    DataLocation where;
};

TEST_F(UserDatabase, FirstStartCopiesTheShippedFileForItsOwnerOnly) {
    // The seed is a copy of the built database, made read-only for everyone, so the copy must get
    // owner read and write on its own rather than inherit the seed's bits.
    Put(where.seed, Content(testing::BuiltDatabasePath()));
    QFile::setPermissions(where.seed, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QByteArray seed = Content(where.seed);

    QString error;
    ASSERT_TRUE(PrepareUserDatabase(where, &error)) << error.toStdString();
    // ReadUser, WriteUser and ExeUser describe the current user and are masked out. What remains
    // must be owner read and write, with nothing for group or others.
    const QFile::Permissions forAnyone =
        QFile::permissions(where.database) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    EXPECT_EQ(forAnyone, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(Content(where.seed), seed);
    // Only orvik.db is left in the folder, with no temporary or partial file beside it.
    EXPECT_EQ(QDir(QFileInfo(where.database).absolutePath()).entryList(QDir::Files), QStringList{"orvik.db"});
    std::unique_ptr<Database> db = Database::Open(where.database, &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    QStringList points;
    ASSERT_TRUE(db->FillListFromTable("links1", "points", points));
    // 1296 rows in links1 show the copy is the whole built database.
    EXPECT_EQ(points.size(), 1296);
    db.reset();

    // The folder is the owner's alone, also one an older version left open,
    // and so is the lock file of a database held open.
    const QString folder = QFileInfo(where.database).absolutePath();
    const auto forOthers = [](const QString& path) {
        return QFile::permissions(path) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    };
    EXPECT_EQ(forOthers(folder), QFile::Permissions());
    // The folder is opened to others and prepared again; the second call must close it again.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
    ASSERT_TRUE(PrepareUserDatabase(where, &error));
    EXPECT_EQ(forOthers(folder), QFile::Permissions());
    // Opening with FileLock::Hold makes a lock file beside the database, and that file must be
    // closed to others too.
    db = Database::Open(where.database, &error, Database::FileLock::Hold);
    ASSERT_NE(db, nullptr) << error.toStdString();
    EXPECT_EQ(forOthers(where.database + ".lock"), QFile::Permissions());
}

// The shipped file missing or damaged: a message naming both paths, and an
// existing user database untouched; no user database made from a bad one.
TEST_F(UserDatabase, AMissingOrDamagedShippedFileIsNamedAndTouchesNothing) {
    // Each case sets up a shipped file that is missing, damaged or plain text, and sometimes an
    // existing user file. With a user file present, PrepareUserDatabase succeeds and leaves it as
    // it is. Otherwise it fails with a message holding both paths and the case's phrase, and
    // leaves no file in the user's folder.
    struct Case {
        const char* what;
        QByteArray seed;  // null: no shipped file
        bool userFileExists;
        const char* says;
    };
    const Case cases[] = {
        {"missing", QByteArray(), false, "was not found"},
        {"damaged", QByteArray("SQLite format 3").append(4000, '\x7f'), false, "orvikdemo.db"},
        {"not a database", QByteArray("some text\n").repeated(100), false, "not an Orvik database"},
        {"missing, user file there", QByteArray(), true, nullptr},
        {"damaged, user file there", QByteArray("garbage").repeated(100), true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The root is wiped and remade so each case starts with no files from the one before.
        QDir(root.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(root.path()));
        if (!c.seed.isNull()) Put(where.seed, c.seed);
        const QByteArray mine("the user's charts");
        if (c.userFileExists) Put(where.database, mine);

        QString error;
        const bool made = PrepareUserDatabase(where, &error);
        if (c.userFileExists) {
            EXPECT_TRUE(made);
            EXPECT_EQ(Content(where.database), mine);
            // The failure checks below apply only when no user file was there.
            continue;
        }
        EXPECT_FALSE(made);
        EXPECT_TRUE(error.contains(where.database)) << error.toStdString();
        EXPECT_TRUE(error.contains(where.seed)) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.says))) << error.toStdString();
        const QDir folder(QFileInfo(where.database).absolutePath());
        EXPECT_TRUE(folder.entryList(QDir::Files).isEmpty())
            << folder.entryList(QDir::Files).join(' ').toStdString();
    }
}

}  // namespace
}  // namespace orvik
