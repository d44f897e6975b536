// Start-up: one running copy, the database beside the program, the English
// names and glyphs, the main window; Exit closes the database.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

#include "store/data_location.h"
#include "store/database.h"
#include "store/fault_files.h"
#include "store/ordinary_user.h"
#include "ui/app_state.h"
#include "ui/main/main_window.h"
#include "ui/scripted_dialogs.h"

namespace orvik {
namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        dbPath = dir.filePath("orvikdemo.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), dbPath))
            << "build the orvik_database target first";
        QFile::setPermissions(dbPath, QFile::ReadOwner | QFile::WriteOwner);
        options.databasePath = dbPath;
        options.lockPath = dir.filePath("orvik.lock");
        options.dialogs = &dialogs;
    }

    QTemporaryDir dir;
    QString dbPath;
    ScriptedDialogs dialogs;
    StartupOptions options;
};

TEST_F(StartupTest, StartsWithEnglishNamesGlyphsAndTheMainWindow) {
    StartedProgram program = StartOrvik(options);
    ASSERT_EQ(program.status, StartupStatus::Ready) << program.message.toStdString();
    EXPECT_TRUE(dialogs.Calls().empty());
    ASSERT_NE(program.state, nullptr);
    const AppState& state = *program.state;
    EXPECT_EQ(state.tables.uiLanguage, "english");
    EXPECT_EQ(state.tables.planetNames[1], "Sun");
    EXPECT_EQ(state.tables.signGlyphs[1], "^");
    EXPECT_EQ(state.tables.signGlyphs[12], "i");
    EXPECT_EQ(state.chartStyle, "North");
    ASSERT_NE(state.db, nullptr);
    EXPECT_EQ(state.db->path(), dbPath);
    ASSERT_NE(program.window, nullptr);
    EXPECT_TRUE(program.window->isVisible());
    EXPECT_EQ(program.window->objectName(), "frmDataSheet");

    // Exit: windows closed, database closed.
    program.window->Exit();
    EXPECT_EQ(program.state->db, nullptr);
    EXPECT_FALSE(program.window->isVisible());
}

TEST_F(StartupTest, SecondCopyIsRefusedAndTouchesNothing) {
    StartedProgram first = StartOrvik(options);
    ASSERT_EQ(first.status, StartupStatus::Ready);
    const QDateTime modified = QFileInfo(dbPath).lastModified();

    // The database path of the second copy does not even exist: it must not
    // be looked at.
    StartupOptions second = options;
    second.databasePath = dir.filePath("absent.db");
    StartedProgram copy = StartOrvik(second);
    EXPECT_EQ(copy.status, StartupStatus::AlreadyRunning);
    EXPECT_EQ(dialogs.Messages(), QStringList{"Orvik is already running......."});
    EXPECT_EQ(copy.state, nullptr);
    EXPECT_EQ(copy.window, nullptr);
    EXPECT_FALSE(QFile::exists(second.databasePath));
    // The first copy is untouched and still holds its lock and database.
    EXPECT_NE(first.state->db, nullptr);
    EXPECT_TRUE(first.window->isVisible());
    EXPECT_EQ(QFileInfo(dbPath).lastModified(), modified);
    EXPECT_TRUE(first.lock->isLocked());

    // Once the first copy has ended, a new start succeeds.
    first = StartedProgram();
    StartedProgram again = StartOrvik(options);
    EXPECT_EQ(again.status, StartupStatus::Ready);
}

TEST_F(StartupTest, LockLeftByACrashedCopyIsTakenOver) {
    // A lock file naming a process that no longer exists.
    QProcess gone;
    gone.start("true", QStringList());
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    ASSERT_GT(deadPid, 0);
    QFile lock(options.lockPath);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    StartedProgram program = StartOrvik(options);
    EXPECT_EQ(program.status, StartupStatus::Ready) << program.message.toStdString();
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(StartupTest, MissingOrDamagedDatabaseEndsWithoutAWindow) {
    const QString damaged = dir.filePath("damaged.db");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a database file at all, just some text\n");
    file.close();

    for (const QString& path : {dir.filePath("missing.db"), damaged}) {
        SCOPED_TRACE(path.toStdString());
        dialogs.ClearCalls();
        StartupOptions bad = options;
        bad.databasePath = path;
        StartedProgram program = StartOrvik(bad);
        EXPECT_EQ(program.status, StartupStatus::DatabaseError);
        EXPECT_EQ(program.window, nullptr);
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages()[0].contains(path)) << dialogs.Messages()[0].toStdString();
        // The lock is released, so a start with a good file works next.
        EXPECT_EQ(program.lock, nullptr);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.db")));  // never created
    StartedProgram good = StartOrvik(options);
    EXPECT_EQ(good.status, StartupStatus::Ready);
}

TEST_F(StartupTest, SecondCopyBringsTheFirstCopysWindowToTheFront) {
    StartedProgram first = StartOrvik(options);
    ASSERT_EQ(first.status, StartupStatus::Ready);
    QWidget other;  // another window has the focus now
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&other] { return other.isActiveWindow(); }));
    ASSERT_FALSE(first.window->isActiveWindow());

    StartedProgram copy = StartOrvik(options);
    EXPECT_EQ(copy.status, StartupStatus::AlreadyRunning);
    EXPECT_EQ(dialogs.Messages(), QStringList{"Orvik is already running......."});
    EXPECT_TRUE(QTest::qWaitFor([&first] { return first.window->isActiveWindow(); }));
}

// Orvik holds the lock beside its database: orvik-chart cannot rewrite the
// chart tables under its windows, and can once it has ended.
TEST_F(StartupTest, TheDatabaseIsHeldAgainstOtherProgramsWhileOrvikRuns) {
    const QStringList args = {"--name", "A",       "--date",    "1/1/2000", "--time",
                              "1:00",   "--place", "Hyderabad", "--db",     dbPath};
    StartedProgram program = StartOrvik(options);
    ASSERT_EQ(program.status, StartupStatus::Ready);
    QProcess tool;
    tool.start(QStringLiteral(ORVIK_BIN_DIR "/orvik-chart"), args);
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_TRUE(tool.readAllStandardError().contains("is in use by another program"));

    program.window->Exit();
    tool.start(QStringLiteral(ORVIK_BIN_DIR "/orvik-chart"), args);
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

struct StartFault {
    const char* what;
    std::function<void(const QString& dbPath)> make;
    std::vector<const char*> says;
};

// Each fault of the database file ends the start with one message naming the
// file and the fault, before any window; the file is left as it was.
TEST(StartupFaults, EachFaultOfTheDatabaseIsNamed) {
    const StartFault faults[] = {
        {"a page damaged in a database with many requests",
         [](const QString& path) {
             testing::AddRequests(path, 9673);
             testing::DamagePage(path, testing::PragmaNumber(path, "page_count") / 2,
                                 testing::PragmaNumber(path, "page_size"));
         },
         {"is damaged", "may be lost", ".dump | sed", "Details: "}},
        {"read-only file",
         [](const QString& path) { QFile::setPermissions(path, QFile::ReadOwner); },
         {"is read-only"}},
        {"read-only folder",
         [](const QString& path) {
             QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::ExeOwner);
         },
         {"folder", "is read-only", "write-ahead log"}},
    };
    for (const StartFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("data"));
        const QString dbPath = dir.filePath("data/orvikdemo.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), dbPath));
        QFile::setPermissions(dbPath, QFile::ReadOwner | QFile::WriteOwner);
        testing::AsOrdinaryUser user(dir.path());
        fault.make(dbPath);
        QFile file(dbPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        ScriptedDialogs dialogs;
        StartupOptions options;
        options.databasePath = dbPath;
        options.lockPath = dir.filePath("orvik.lock");
        options.dialogs = &dialogs;
        StartedProgram program = StartOrvik(options);
        EXPECT_EQ(program.status, StartupStatus::DatabaseError);
        EXPECT_EQ(program.window, nullptr);
        ASSERT_EQ(dialogs.Messages().size(), 1);
        const QString message = dialogs.Messages()[0];
        EXPECT_TRUE(message.contains(dbPath)) << message.toStdString();
        for (const char* words : fault.says)
            EXPECT_TRUE(message.contains(QLatin1String(words))) << message.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        QFile::setPermissions(QFileInfo(dbPath).absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// Installed: the first start makes the user's database from the shipped one,
// a later start finds what was stored in it; the shipped file is only read.
// Without the shipped file and without a user database, the start ends with
// a message naming both.
TEST(StartupInstalled, FirstStartMakesTheUserDatabaseALaterStartFindsIt) {
    QTemporaryDir root;
    const QDir r(root.path());
    ASSERT_TRUE(r.mkpath("usr/bin") && r.mkpath("usr/share/orvik"));
    const QString seed = r.filePath("usr/share/orvik/orvikdemo.db");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), seed));
    QFile::setPermissions(seed, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const DataLocation where = LocateData(r.filePath("usr/bin"), r.filePath("home/Orvik"));
    ASSERT_EQ(where.layout, DataLayout::Installed);

    ScriptedDialogs dialogs;
    StartupOptions options;
    options.location = where;
    options.lockPath = r.filePath("orvik.lock");
    options.dialogs = &dialogs;
    {
        StartedProgram first = StartOrvik(options);
        ASSERT_EQ(first.status, StartupStatus::Ready) << first.message.toStdString();
        EXPECT_EQ(first.state->db->path(), r.filePath("home/Orvik/orvik.db"));
        QSqlQuery store(first.state->db->connection());
        ASSERT_TRUE(store.exec("INSERT INTO usersdata (fname) VALUES ('stored at the first start')"));
        first.window->Exit();
    }
    {
        StartedProgram second = StartOrvik(options);
        ASSERT_EQ(second.status, StartupStatus::Ready) << second.message.toStdString();
        QSqlQuery read(second.state->db->connection());
        ASSERT_TRUE(read.exec("SELECT count(*) FROM usersdata") && read.next());
        EXPECT_EQ(read.value(0).toInt(), 1);
        second.window->Exit();
    }
    QFile shipped(seed), built(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly) && built.open(QIODevice::ReadOnly));
    EXPECT_EQ(shipped.readAll(), built.readAll());

    ASSERT_TRUE(QFile::remove(seed));
    options.location->database = r.filePath("home2/Orvik/orvik.db");
    StartedProgram missing = StartOrvik(options);
    EXPECT_EQ(missing.status, StartupStatus::DatabaseError);
    EXPECT_EQ(missing.window, nullptr);
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains(seed)) << dialogs.Messages()[0].toStdString();
    EXPECT_TRUE(dialogs.Messages()[0].contains(options.location->database));
}

TEST(StartupProgram, MissingDatabaseGivesNonZeroExit) {
    // The real program in a folder without its database: it reports and ends
    // with a failure status, showing no window. Without a screen to show a
    // box on (offscreen), the message goes to the error output.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath("orvik");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvik"), program));
    QFile::setPermissions(program, QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", folder.path());  // its own lock, whatever else runs
    run.setProcessEnvironment(env);
    run.start(program, {});
    ASSERT_TRUE(run.waitForStarted());
    ASSERT_TRUE(run.waitForFinished(20000));
    EXPECT_NE(run.exitCode(), 0);
    EXPECT_TRUE(run.readAllStandardError().contains("orvikdemo.db"));
}

}  // namespace
}  // namespace orvik
