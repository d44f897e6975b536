/*
 * Decides where the database lives and makes the user's copy when one is needed. LocateData
 * prefers a database beside the program. Only when there is none there, the program folder has the
 * install bin name, and the shared data folder exists does it choose the installed layout, with a
 * per-user database seeded from the shared one. PrepareUserDatabase takes that result: it does
 * nothing for any other layout, and otherwise copies the seed once through a temporary file.
 */
#include "store/data_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

#include "store/database.h"

namespace orvik {

DataLocation LocateData(const QString& programFolder, const QString& userDataFolder) {
    const QDir program(programFolder);
    DataLocation where;
    where.database = program.filePath(QLatin1String(kDatabaseFileName));
    where.seed = where.database;
    where.dataFolder = program.path();
    // A database found beside the program wins, and its seed is then that same file.
    if (QFileInfo::exists(where.database)) return where;

    const QString shared = QDir::cleanPath(program.filePath(QStringLiteral(ORVIK_DATA_FROM_BIN)));
    // Otherwise the paths beside the program are returned, even though no database exists there.
    if (program.dirName() != QLatin1String(ORVIK_BIN_NAME) || !QFileInfo(shared).isDir()) return where;
    where.layout = DataLayout::Installed;
    where.database = QDir(userDataFolder).filePath(QLatin1String(kUserDatabaseFileName));
    where.seed = QDir(shared).filePath(QLatin1String(kDatabaseFileName));
    where.dataFolder = shared;
    return where;
}

DataLocation LocateData() {
    return LocateData(QCoreApplication::applicationDirPath(),
                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

namespace {

void SetError(QString* error, const QString& text) {
    if (error != nullptr) *error = text;
}

}  // namespace

bool PrepareUserDatabase(const DataLocation& where, QString* error) {
    if (where.layout != DataLayout::Installed) return true;
    // The user's folder holds their charts: theirs alone, also when an older
    // version made it open to others.
    const auto keepPrivate = [](const QString& folder) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    };
    // An existing user database is never overwritten; only its folder's permissions are reset.
    if (QFileInfo::exists(where.database)) {
        keepPrivate(QFileInfo(where.database).absolutePath());
        return true;
    }
    // One pass of arg(), so that no path is searched for markers.
    const auto fail = [&](const QString& reason) {
        SetError(error,
                 QStringLiteral("Your database \"%1\" cannot be made from the shipped database \"%2\": %3")
                     .arg(where.database, where.seed, reason));
        return false;
    };
    // The temporary name can gain the -wal and -shm siblings that SQLite makes, and removePart
    // clears all three.
    const QString part = where.database + QStringLiteral(".part");
    const auto removePart = [&part] {
        for (const QString& file : {part, part + QStringLiteral("-wal"), part + QStringLiteral("-shm")})
            QFile::remove(file);
    };

    QFile seed(where.seed);
    if (!QFileInfo(where.seed).isFile()) return fail(QStringLiteral("it was not found. Reinstall Orvik."));
    if (!seed.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("it cannot be read (%1).").arg(seed.errorString()));
    const QString folder = QFileInfo(where.database).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("the folder \"%1\" cannot be created.").arg(folder));
    keepPrivate(folder);

    // The copy is made under a temporary name with the owner-only mode from
    // the start, checked, and renamed only when whole, so a failed start
    // leaves nothing that a later start could take for the user's database.
    removePart();
    {
        QFile copy(part);
        // NewOnly makes the open fail if the file still exists, so a leftover part that removePart
        // could not delete is never reused.
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            return fail(
                QStringLiteral("the file \"%1\" cannot be created (%2).").arg(part, copy.errorString()));
        // The whole seed is read into memory at once before it is written.
        const QByteArray bytes = seed.readAll();
        if (seed.error() != QFileDevice::NoError || copy.write(bytes) != bytes.size() || !copy.flush()) {
            const QString why = copy.errorString();
            copy.close();
            removePart();
            return fail(QStringLiteral("copying failed (%1).").arg(why));
        }
    }
    QString why;
    // Opening the copy checks it as a database before it takes the real name; in any message, the
    // temporary path is replaced by the seed's path.
    if (Database::Open(part, &why) == nullptr) {
        removePart();
        why.replace(part, where.seed);
        return fail(why);
    }
    // A failed rename also deletes the copy, so the next start tries again from the seed.
    if (!QFile::rename(part, where.database)) {
        removePart();
        return fail(QStringLiteral("the file \"%1\" cannot be renamed.").arg(part));
    }
    return true;
}

}  // namespace orvik
