#pragma once
// Start-up and exit of the program.
//
//  1. One running copy: a second copy brings the first copy's window to the
//     front, shows "Orvik is already running......." and ends at once,
//     touching nothing. The lock is a QLockFile, which a later start takes
//     over when the copy that held it has died.
//  2. The database: beside the executable when run from the build folder,
//     the user's own file (made from the shipped one at the first start) when
//     installed; see store/data_location.h. It is held with the lock beside
//     the file (so a copy of another user, or orvik-chart, cannot write it
//     meanwhile); a missing, damaged, read-only or busy file, or a shipped
//     database that cannot be copied, is reported with the paths and the
//     program ends without a window.
//  3. "english" name tables with the zodiac glyphs.
//  4. The main window. Its Exit command closes the database and ends.
#include <QString>
#include <memory>
#include <optional>

#include "store/data_location.h"

class QLocalServer;
class QLockFile;

namespace orvik {

class AppState;
class Dialogs;
class FrmDataSheet;

inline constexpr const char* kAlreadyRunningMessage = "Orvik is already running.......";

struct StartupOptions {
    QString databasePath;                  // empty: the one `location` names
    std::optional<DataLocation> location;  // empty: LocateData()
    QString lockPath;                      // empty: DefaultLockPath()
    Dialogs* dialogs = nullptr;            // empty: the real message boxes
};

enum class StartupStatus { Ready, AlreadyRunning, DatabaseError };

// What a start produced. When Ready, the main window has been created and
// shown; the lock is held for as long as this value lives.
struct StartedProgram {
    StartupStatus status = StartupStatus::DatabaseError;
    QString message;  // what the user was told when not Ready
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<Dialogs> ownDialogs;
    std::unique_ptr<AppState> state;
    std::unique_ptr<FrmDataSheet> window;
    std::unique_ptr<QLocalServer> raiser;  // a second copy asks here for the window

    StartedProgram();
    StartedProgram(StartedProgram&&) noexcept;
    StartedProgram& operator=(StartedProgram&&) noexcept;
    ~StartedProgram();

private:
    // Ends this program's parts in the order they depend on one another.
    void Release() noexcept;
};

// The lock file that marks a running copy: one per user, in the runtime
// (else the temporary) folder.
QString DefaultLockPath();

// Registers with `state` the windows the menus open by name.
void RegisterWindows(AppState& state);

// The start-up steps; needs a QApplication. Does not run the event loop.
StartedProgram StartOrvik(const StartupOptions& options = {});

// Runs the program: start-up, the event loop, exit. Returns the process exit
// status (0 after Exit, 1 when another copy runs or the database cannot be
// opened).
int RunOrvik(int argc, char** argv);

}  // namespace orvik
