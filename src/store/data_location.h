#pragma once
// Where the program finds its files. There are two ways to run Orvik:
//
//  - Beside the program: the database "orvikdemo.db" and the reading files
//    sit in the executable's folder (the build folder, or a copy of it), and
//    the program reads and writes that database, as it always has.
//  - Installed: the executables in <prefix>/bin, the shipped data in
//    <prefix>/share/orvik/ (read-only, shared by every user of the machine),
//    and each user's own database "orvik.db" in their data folder
//    (QStandardPaths::AppDataLocation), made from the shipped database at the
//    first start. The shipped file is only ever copied, never opened for
//    writing.
//
// The installed way is taken when the executable's folder is named like the
// install's bin folder, the shipped data folder exists where the install puts
// it, and there is no database beside the executable.
#include <QString>

namespace orvik {

enum class DataLayout { BesideProgram, Installed };

struct DataLocation {
    DataLayout layout = DataLayout::BesideProgram;
    QString database;    // the file the program opens for reading and writing
    QString seed;        // the shipped database (the same file beside the program)
    QString dataFolder;  // the reading files (read-only when installed)
};

// The decision, for an executable in `programFolder` and a user whose data
// folder is `userDataFolder`.
DataLocation LocateData(const QString& programFolder, const QString& userDataFolder);

// The decision for the running program: its executable's folder and
// QStandardPaths::AppDataLocation (which depends on the application name).
DataLocation LocateData();

// The file name of the shipped atlas of places, beside the shipped database.
inline constexpr const char* kAtlasFileName = "orvikatlas.db";

// The file name of the user's own database in the installed way.
inline constexpr const char* kUserDatabaseFileName = "orvik.db";

// In the installed way, makes the user's database when it does not exist
// yet: a copy of the shipped database, readable by its owner only, checked
// and brought up to the current layout before it takes its name. An existing
// user database is never touched. Does nothing beside the program. On
// failure (the shipped file missing or damaged, the folder not writable)
// returns false with a message naming the paths, and leaves no file behind.
bool PrepareUserDatabase(const DataLocation& where, QString* error);

}  // namespace orvik
