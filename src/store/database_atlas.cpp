// The shipped atlas of places, attached beside the user's database.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include "orvik_atlas_schema.h"
#include "store/data_location.h"
#include "store/database.h"
#include "store/database_detail.h"

namespace orvik {

using namespace detail;

namespace {

// An empty atlas in memory, of the shipped file's layout, so that every
// statement on the atlas runs and finds nothing.
bool AttachEmptyAtlas(QSqlDatabase& db) {
    // Fills an in-memory database attached as "atlas" from the atlas script, so the program's
    // statements on atlas tables still prepare and run, finding nothing.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("ATTACH DATABASE ':memory:' AS atlas"))) return false;
    for (QString statement : SplitScript(QString::fromUtf8(kOrvikAtlasScript))) {
        // Puts each table and index into the attached schema rather than the user's file, e.g.
        // "CREATE TABLE place" becomes "CREATE TABLE atlas.place".
        statement.replace(QStringLiteral("CREATE TABLE "), QStringLiteral("CREATE TABLE atlas."));
        statement.replace(QStringLiteral("CREATE INDEX "), QStringLiteral("CREATE INDEX atlas."));
        if (statement.startsWith(QStringLiteral("PRAGMA "))) continue;
        if (!query.exec(statement)) return false;
    }
    return true;
}

// What an attached file lacks to be an atlas; empty when it is one.
QString AtlasFault(QSqlDatabase& db) {
    QSqlQuery probe(db);
    // Asks for every column the program reads, one row at most: a missing table or column fails,
    // and SQLite's text becomes the fault. An empty but complete atlas passes.
    for (const char* statement :
         {"SELECT Place, State, country, gmtoffset, LongitudeDeg, LongitudeMin, longew, latitudedeg, "
          "latitudemin, latns, zoneid, population, placekey, countrykey FROM atlas.place LIMIT 1",
          "SELECT alias, Place, aliaskey FROM atlas.alias LIMIT 1"}) {
        if (!probe.exec(QString::fromLatin1(statement))) return probe.lastError().databaseText();
    }
    return {};
}

}  // namespace

QString Database::AtlasFor(const QString& databasePath) {
    const QString beside =
        QFileInfo(databasePath).absoluteDir().filePath(QString::fromLatin1(kAtlasFileName));
    // Without an application object the running program's folders are unknown, so the path beside
    // is returned even when absent; AttachAtlas then reports it missing.
    if (QFileInfo(beside).isFile() || QCoreApplication::instance() == nullptr) return beside;
    return QDir(LocateData().dataFolder).filePath(QString::fromLatin1(kAtlasFileName));
}

void Database::AttachAtlas(const QString& file) {
    QSqlQuery query(db_);
    // Replaces whatever atlas, shipped or empty, is attached; the failure when none is attached is
    // ignored.
    query.exec(QStringLiteral("DETACH DATABASE atlas"));
    atlasProblem_.clear();
    const QFileInfo info(file);
    if (!info.isFile()) {
        atlasProblem_ =
            QStringLiteral("The place atlas \"%1\" was not found; only your own places can be found.")
                .arg(QDir::toNativeSeparators(file));
    } else {
        // Read-only and unchanging: never locked, never written.
        QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        // Needs the URI option set in Connect; immutable lets SQLite read without taking locks.
        url.setQuery(QStringLiteral("mode=ro&immutable=1"));
        query.prepare(QStringLiteral("ATTACH DATABASE ? AS atlas"));
        query.addBindValue(url.toString(QUrl::FullyEncoded));
        QString fault;
        if (!query.exec()) {
            fault = query.lastError().databaseText();
        } else {
            fault = AtlasFault(db_);
            if (!fault.isEmpty()) query.exec(QStringLiteral("DETACH DATABASE atlas"));
        }
        if (fault.isEmpty()) return;
        atlasProblem_ =
            QStringLiteral("The place atlas \"%1\" cannot be read (%2); only your own places can be found.")
                .arg(QDir::toNativeSeparators(file), fault);
    }
    // Its result is ignored; atlasProblem_ carries the reason instead.
    AttachEmptyAtlas(db_);
}

}  // namespace orvik
