// The database under faults, each on a real SQLite file in a temporary
// folder: what the user is told, and that nothing stored is lost or shown cut
// short.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "store/database.h"
#include "store/fault_files.h"
#include "store/notes.h"
#include "store/ordinary_user.h"
#include "store/requests.h"
#include "store/store_fixture.h"

namespace orvik {
namespace {

using testing::AsOrdinaryUser;
using testing::BuiltDatabasePath;
using testing::OtherConnection;
using testing::StoreTest;

QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct OpenFault {
    const char* what;
    // Makes the fault on the file in `dir`; what it returns must live while
    // the file is opened (a lock, a connection).
    std::function<std::shared_ptr<void>(const QString& path, const QString& dir)> make;
    std::vector<const char*> says;
    bool copyRefused;  // a private copy of the file cannot be made either
};

TEST(DatabaseFaults, OpenNamesEachFaultAndLeavesTheFileAsItWas) {
    const OpenFault faults[] = {
        {"read-only file",
         [](const QString& path, const QString&) {
             QFile::setPermissions(path, QFile::ReadOwner);
             return nullptr;
         },
         {"is read-only", "needs to write to it"},
         false},
        {"read-only folder",
         [](const QString&, const QString& dir) {
             QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
             return nullptr;
         },
         {"folder", "is read-only", "write-ahead log"},
         false},
        {"the lock beside the file is held",
         [](const QString& path, const QString&) {
             auto lock = std::make_shared<QLockFile>(path + ".lock");
             EXPECT_TRUE(lock->tryLock(0));
             return lock;
         },
         {"is in use by another program"},
         false},
        {"another connection keeps readers out",
         [](const QString& path, const QString&) {
             auto other = std::make_shared<OtherConnection>(path);
             EXPECT_TRUE(other->Hold("EXCLUSIVE"));
             return other;
         },
         {"is in use by another program", "database is locked"},
         true},
        {"a damaged page",
         [](const QString& path, const QString&) {
             testing::DamagePage(path, testing::PragmaNumber(path, "page_count") / 2,
                                 testing::PragmaNumber(path, "page_size"));
             return nullptr;
         },
         {"is damaged", "may be lost", ".dump | sed", "Details: "},
         true},
    };
    for (const OpenFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("orvikdemo.db"));
        ASSERT_TRUE(QFile::copy(BuiltDatabasePath(), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // The copy starts without a write-ahead log, as the shipped file does;
        // the file in the build folder has one once the program has run there.
        ASSERT_TRUE(testing::OtherConnection(path).Exec(QStringLiteral("PRAGMA journal_mode=DELETE")));
        AsOrdinaryUser user(dir.path());
        ASSERT_TRUE(user.enforced());
        {
            std::shared_ptr<void> hold = fault.make(path, dir.path());
            const QByteArray before = Content(path);
            QString error;
            EXPECT_EQ(Database::Open(path, &error, Database::FileLock::Hold), nullptr);
            EXPECT_TRUE(error.contains(path)) << error.toStdString();
            for (const char* words : fault.says)
                EXPECT_TRUE(error.contains(QLatin1String(words))) << error.toStdString();
            QString copyError;
            const bool copied = Database::OpenInMemoryCopy(path, &copyError) != nullptr;
            EXPECT_EQ(copied, !fault.copyRefused) << copyError.toStdString();
            if (fault.copyRefused) {
                for (const char* words : fault.says)
                    EXPECT_TRUE(copyError.contains(QLatin1String(words))) << copyError.toStdString();
            }
            EXPECT_EQ(Content(path), before);
        }
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The advice for a damaged file works with this system's sqlite3: the
// command it gives makes a file Orvik opens, with the requests that could be
// read, and nothing is promised for the rest.
TEST(DatabaseFaults, TheRepairAdviceForADamagedFileWorks) {
    if (QStandardPaths::findExecutable("sqlite3").isEmpty()) GTEST_SKIP() << "no sqlite3 here";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvik.db"));
    ASSERT_TRUE(QFile::copy(BuiltDatabasePath(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    testing::AddRequests(path, 2000);
    testing::DamagePage(path, testing::PragmaNumber(path, "page_count") / 2,
                        testing::PragmaNumber(path, "page_size"));
    QString error;
    ASSERT_EQ(Database::Open(path, &error), nullptr);
    // The command as the message gives it, run by a shell.
    const QString command = error.section('\n', 4, 4).trimmed();
    ASSERT_TRUE(command.startsWith("sqlite3 \"" + path + "\" .dump | sed")) << error.toStdString();
    QProcess shell;
    shell.start("bash", {"-c", command});
    ASSERT_TRUE(shell.waitForFinished(60000));
    const QString repaired = path + ".repaired";
    std::unique_ptr<Database> db = Database::Open(repaired, &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    const int read = static_cast<int>(ListRequests(*db, ChartType::Birth).size());
    EXPECT_GT(read, 1000) << "most requests come back";
    EXPECT_LE(read, 2000);
}

TEST(DatabaseFaults, TheLockBesideTheFileIsHeldWhileTheDatabaseIsOpen) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvikdemo.db"));
    ASSERT_TRUE(QFile::copy(BuiltDatabasePath(), path));
    QString error;
    std::unique_ptr<Database> first = Database::Open(path, &error, Database::FileLock::Hold);
    ASSERT_NE(first, nullptr) << error.toStdString();
    EXPECT_TRUE(QFile::exists(path + ".lock"));
    EXPECT_EQ(Database::Open(path, &error, Database::FileLock::Hold), nullptr);
    EXPECT_TRUE(error.contains(QLatin1String("in use by another program"))) << error.toStdString();
    first.reset();
    EXPECT_FALSE(QFile::exists(path + ".lock"));
    EXPECT_NE(Database::Open(path, &error, Database::FileLock::Hold), nullptr) << error.toStdString();
}

// Save, remove and notes while another program holds the write lock: each
// fails with the statement's own reason, and nothing stored is lost.
TEST_F(StoreTest, WritesWhileAnotherProgramHoldsTheFileSayWhyAndLoseNothing) {
    ChartRequest stored;
    stored.name = "Kiran";
    stored.day = "1";
    stored.month = "2";
    stored.year = "1970";
    stored.hour = "3";
    stored.minute = "4";
    stored.place = "Hyderabad";
    stored.gmtOffset = "+5:30";
    ASSERT_EQ(StoreRequest(*db, stored), StoreResult::Stored);
    ASSERT_EQ(SaveNotes(*db, KeyOf(stored), QStringLiteral("first notes")), SaveNotesResult::Saved);
    ChartRequest other = stored;
    other.name = "Meena";

    OtherConnection blocker(path);
    ASSERT_TRUE(blocker.Hold());
    const auto inUse = [](const QString& error) {
        return error.contains(QLatin1String("in use by another program")) &&
               error.contains(QLatin1String("database is locked"));
    };
    QString error;
    EXPECT_EQ(StoreRequest(*db, other, &error), StoreResult::Failed);
    EXPECT_TRUE(inUse(error)) << error.toStdString();
    error.clear();
    EXPECT_EQ(SaveNotes(*db, KeyOf(stored), QStringLiteral("second notes"), &error), SaveNotesResult::Failed);
    EXPECT_TRUE(inUse(error)) << error.toStdString();
    error.clear();
    EXPECT_FALSE(RemoveRequest(*db, stored, nullptr, &error));
    EXPECT_TRUE(inUse(error)) << error.toStdString();
    // Reading goes on meanwhile (write-ahead log).
    EXPECT_EQ(ListRequests(*db, ChartType::Birth, &error), QStringList{"Kiran"});
    EXPECT_EQ(LoadNotes(*db, KeyOf(stored)), QStringLiteral("first notes"));

    blocker.Release();
    EXPECT_EQ(StoreRequest(*db, other), StoreResult::Stored);
    EXPECT_EQ(ListRequests(*db, ChartType::Birth), (QStringList{"Kiran", "Meena"}));
}

// A page damaged after start-up: the lists report the read error instead of
// showing the names before the damage.
TEST(DatabaseFaults, ListsReportAReadThatFailsPartWayInsteadOfShowingFewerNames) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvikdemo.db"));
    ASSERT_TRUE(QFile::copy(BuiltDatabasePath(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const qint64 pagesBefore = testing::PragmaNumber(path, "page_count");
    testing::AddRequests(path, 9673);
    const qint64 pagesAfter = testing::PragmaNumber(path, "page_count");
    ASSERT_GT(pagesAfter - pagesBefore, 100);

    QString error;
    std::unique_ptr<Database> db = Database::Open(path, &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    QStringList names = ListRequests(*db, ChartType::Birth, &error);
    ASSERT_EQ(names.size(), 9673) << error.toStdString();
    // Pages are read from the file again from now on, not from the cache.
    QSqlQuery(db->connection()).exec(QStringLiteral("PRAGMA cache_size = 0"));
    // The new rows fill the pages added at the end; damage one in their middle.
    testing::DamagePage(path, (pagesBefore + pagesAfter) / 2, testing::PragmaNumber(path, "page_size"));

    names = ListRequests(*db, ChartType::Birth, &error);
    EXPECT_TRUE(names.isEmpty()) << names.size() << " names";
    EXPECT_TRUE(error.contains(QLatin1String("damaged"))) << error.toStdString();
    QStringList list{QStringLiteral("kept")};
    error.clear();
    EXPECT_FALSE(db->FillListFromTable(QStringLiteral("usersdata"), QStringLiteral("lname"), list, &error));
    EXPECT_EQ(list, QStringList{QStringLiteral("kept")});
    EXPECT_TRUE(error.contains(QLatin1String("damaged"))) << error.toStdString();
}

TEST(DatabaseFaults, ANewDatabaseFileIsReadableByItsOwnerOnly) {
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.db"));
    QFile schema(QStringLiteral(ORVIK_DATA_DIR "/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    QString error;
    std::unique_ptr<Database> db =
        Database::CreateFromScript(path, QString::fromUtf8(schema.readAll()), &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFile::Permissions());
    // The file the build ships, made the same way.
    EXPECT_EQ(QFileInfo(BuiltDatabasePath()).permissions() & others, QFile::Permissions());
}

}  // namespace
}  // namespace orvik
