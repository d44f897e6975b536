#include "app/startup.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "store/database.h"
#include "ui/app_state.h"
#include "ui/dialogs.h"
#include "ui/main/main_window.h"
#include "zodiac/name_tables.h"

namespace orvik {

StartedProgram::StartedProgram() = default;
StartedProgram::StartedProgram(StartedProgram&&) noexcept = default;

StartedProgram& StartedProgram::operator=(StartedProgram&& other) noexcept {
    // Member-wise assignment would replace the state before the window whose
    // destructor still writes into it.
    if (this != &other) {
        Release();
        status = other.status;
        message = std::move(other.message);
        lock = std::move(other.lock);
        ownDialogs = std::move(other.ownDialogs);
        state = std::move(other.state);
        window = std::move(other.window);
        raiser = std::move(other.raiser);
    }
    return *this;
}

StartedProgram::~StartedProgram() { Release(); }

void StartedProgram::Release() noexcept {
    // The window goes before the state it refers to, the lock last.
    raiser.reset();
    window.reset();
    state.reset();
    ownDialogs.reset();
    lock.reset();
}

QString DefaultLockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME", "user"));
    return QDir(dir).filePath(QStringLiteral("orvik-%1.lock").arg(user));
}

namespace {

// The local socket on which the running copy listens for a second one; one
// name per lock file, so copies with different locks never meet.
QString RaiserName(const QString& lockPath) {
    const QByteArray hash =
        QCryptographicHash::hash(QFileInfo(lockPath).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("orvik-") + QString::fromLatin1(hash.toHex().left(16));
}

// The window a second copy brings to the front: the main window, or the one
// standing in for it (the login window while the main window is hidden).
void BringToFront(QWidget* main) {
    QWidget* target = main != nullptr && main->isVisible() ? main : nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.begin(); target == nullptr && it != windows.end(); ++it) {
        const Qt::WindowType type = (*it)->windowType();
        if ((*it)->isVisible() && type != Qt::Popup && type != Qt::ToolTip) target = *it;
    }
    if (target == nullptr) return;
    if (target->isMinimized()) target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
    target->raise();
    target->activateWindow();
}

std::unique_ptr<QLocalServer> ListenForSecondCopy(const QString& lockPath, QWidget* main) {
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = RaiserName(lockPath);
    QLocalServer::removeServer(name);           // left by a copy that died; the lock is ours now
    if (!server->listen(name)) return nullptr;  // no raising, nothing else lost
    QLocalServer* raw = server.get();
    QObject::connect(raw, &QLocalServer::newConnection, raw, [raw, main] {
        while (QLocalSocket* socket = raw->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            BringToFront(main);
        }
    });
    return server;
}

// Asks the running copy to bring its window to the front.
void AskFirstCopyToRaise(const QString& lockPath) {
    QLocalSocket socket;
    socket.connectToServer(RaiserName(lockPath));
    if (socket.waitForConnected(500)) socket.disconnectFromServer();
}

}  // namespace

StartedProgram StartOrvik(const StartupOptions& options) {
    StartedProgram program;
    Dialogs* dialogs = options.dialogs;
    if (!dialogs) {
        program.ownDialogs = std::make_unique<QtDialogs>();
        dialogs = program.ownDialogs.get();
    }

    // 1. One running copy.
    const QString lockPath = options.lockPath.isEmpty() ? DefaultLockPath() : options.lockPath;
    program.lock = std::make_unique<QLockFile>(lockPath);
    program.lock->setStaleLockTime(0);  // only a living holder counts
    if (!program.lock->tryLock(0)) {
        program.lock.reset();
        AskFirstCopyToRaise(lockPath);
        program.status = StartupStatus::AlreadyRunning;
        program.message = QString::fromLatin1(kAlreadyRunningMessage);
        dialogs->Message(nullptr, program.message);
        return program;
    }
    QFile::setPermissions(lockPath,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // 2. The database: the one named, else the one the layout decides, made
    // from the shipped database when it does not exist yet.
    QString dbPath = options.databasePath;
    QString error;
    if (dbPath.isEmpty()) {
        const DataLocation where = options.location ? *options.location : LocateData();
        dbPath = where.database;
        if (!PrepareUserDatabase(where, &error)) {
            program.status = StartupStatus::DatabaseError;
            program.message = error;
            dialogs->Message(nullptr, program.message, {}, MessageIcon::Critical);
            program.lock.reset();
            return program;
        }
    }
    std::unique_ptr<Database> db = Database::Open(dbPath, &error, Database::FileLock::Hold);
    if (!db) {
        program.status = StartupStatus::DatabaseError;
        program.message =
            error.isEmpty() ? QStringLiteral("The database %1 cannot be opened.").arg(dbPath) : error;
        dialogs->Message(nullptr, program.message, {}, MessageIcon::Critical);
        program.lock.reset();
        return program;
    }

    // Without the shipped atlas the program still runs, with the user's own places.
    if (!db->atlasProblem().isEmpty())
        dialogs->Message(nullptr, db->atlasProblem(), {}, MessageIcon::Warning);

    // 3. The shared state: English names and the zodiac glyphs.
    program.state = std::make_unique<AppState>();
    AppState& state = *program.state;
    state.db = std::move(db);
    state.dialogs = dialogs;
    LoadNameTables(state.tables, kEnglish);
    FillSignGlyphs(state.tables);
    RegisterWindows(state);
    // The engine the user chose last time.
    state.engine = FrmDataSheet::SavedEngine();

    // 4. The main window.
    program.window = std::make_unique<FrmDataSheet>(state);
    program.window->show();
    program.raiser = ListenForSecondCopy(lockPath, program.window.get());
    program.status = StartupStatus::Ready;
    return program;
}

namespace {

// Start-up messages where no one can answer a box (the offscreen platform):
// they go to the error output, and every question is answered No.
class HeadlessDialogs : public Dialogs {
public:
    void Message(QWidget*, const QString& text, const QString&, MessageIcon) override {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
    bool Confirm(QWidget*, const QString& text, const QString&) override {
        Message(nullptr, text, {}, MessageIcon::None);
        return false;
    }
    std::optional<QString> Prompt(QWidget*, const QString& prompt, const QString&, const QString&) override {
        Message(nullptr, prompt, {}, MessageIcon::None);
        return std::nullopt;
    }
    bool ChoosePrinter(QWidget*, QPrinter&) override { return false; }
    std::optional<QString> ChooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

}  // namespace

int RunOrvik(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvik");
    QGuiApplication::setDesktopFileName(QStringLiteral("orvik"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("orvik")));
    QApplication::setQuitOnLastWindowClosed(false);  // the main window's Exit ends the program
    StartupOptions options;
    std::unique_ptr<Dialogs> headless;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        headless = std::make_unique<HeadlessDialogs>();
        options.dialogs = headless.get();
    }
    StartedProgram program = StartOrvik(options);
    if (program.status != StartupStatus::Ready) {
        if (!headless) std::fprintf(stderr, "%s\n", program.message.toLocal8Bit().constData());
        return 1;
    }
    // For the start-up benchmark: end once the main window has been shown
    // (the shown window's first events are handled before the timer fires).
    if (qEnvironmentVariableIsSet("ORVIK_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int status = QApplication::exec();
    return status;
}

}  // namespace orvik
