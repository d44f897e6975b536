// The layout of the program's database: the tables and columns it relies
// on, the current layout read from the schema script, and bringing a file of
// an older layout up to date.
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <utility>
#include <vector>

#include "orvik_schema.h"
#include "store/chart_rows.h"
#include "store/database.h"
#include "store/database_detail.h"
#include "store/place_search.h"
#include "store/places.h"
#include "store/requests.h"

namespace orvik {

using namespace detail;

namespace {

struct RequiredTable {
    const char* name;
    QStringList columns;
};

// The tables and columns the program relies on, from the column maps of the
// tables it reads and writes. A file without them is not one of ours (or
// comes from an older layout) and is refused at open.
const std::vector<RequiredTable>& RequiredTables() {
    static const std::vector<RequiredTable> tables = {
        {"usersdata", ColumnNames(UsersdataColumns())},
        {"place", ColumnNames(PlaceRecordColumns())},
        {"house", ColumnNames(HouseColumns())},
        {"planet", ColumnNames(PlanetColumns())},
        {"psignify", ColumnNames(SignifyColumns())},
        {"login", {"username", "password"}},
        {"links1", {}},
    };
    return tables;
}

// The tables every layout of the program's database had, old or new: a file
// without them is not one of ours, and is never changed.
const QStringList& ChartTables() {
    static const QStringList tables = {"usersdata", "place", "house", "planet", "psignify"};
    return tables;
}

struct LayoutColumn {
    QString name;
    QString type;
    bool notNull = false;
    QString defaultSql;  // the default's SQL text; empty: none
};

struct LayoutTable {
    QString name;
    QString createSql;
    std::vector<LayoutColumn> columns;
};

// The current layout, read from the schema script run into a private
// in-memory database.
struct Layout {
    int version = -1;  // -1: the script failed (a build fault)
    std::vector<LayoutTable> tables;
    std::vector<std::pair<QString, QString>> indexes;  // name and creation text
};

Layout ReadLayout() {
    Layout layout;
    const QString name = NextConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            bool ok = true;
            for (const QString& statement : SplitScript(QString::fromUtf8(kOrvikSchemaScript))) {
                ok = ok && QSqlQuery(db).exec(statement);
            }
            QSqlQuery query(db);
            if (ok && query.exec(QStringLiteral("PRAGMA user_version")) && query.next()) {
                layout.version = query.value(0).toInt();
            }
            query.exec(
                QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                               "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
            while (query.next()) {
                if (query.value(0).toString() == QLatin1String("table")) {
                    layout.tables.push_back({query.value(1).toString(), query.value(2).toString(), {}});
                } else if (query.value(0).toString() == QLatin1String("index")) {
                    layout.indexes.emplace_back(query.value(1).toString(), query.value(2).toString());
                }
            }
            for (LayoutTable& table : layout.tables) {
                QSqlQuery columns(db);
                columns.prepare(QStringLiteral(
                    "SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?) ORDER BY cid"));
                columns.addBindValue(table.name);
                columns.exec();
                while (columns.next()) {
                    table.columns.push_back(
                        {columns.value(0).toString(), columns.value(1).toString(),
                         columns.value(2).toInt() != 0,
                         columns.value(3).isNull() ? QString() : columns.value(3).toString()});
                }
            }
            if (!ok) layout.version = -1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return layout;
}

const Layout& CurrentLayout() {
    static const Layout layout = ReadLayout();
    return layout;
}

}  // namespace

bool Database::CheckTables(QString* error) const {
    const QString notOurs = QStringLiteral("The file \"%1\" is not an Orvik database: %2");
    QSqlQuery probe(db_);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        SetError(error, notOurs.arg(path_, probe.lastError().databaseText()));
        return false;
    }
    for (const RequiredTable& table : RequiredTables()) {
        const QString tableName = QString::fromLatin1(table.name);
        if (!TableName(tableName)) {
            SetError(error, notOurs.arg(path_, QStringLiteral("table %1 is missing.").arg(tableName)));
            return false;
        }
        for (const QString& column : table.columns) {
            if (!ColumnName(tableName, column)) {
                SetError(
                    error,
                    notOurs.arg(path_,
                                QStringLiteral("column %1 of table %2 is missing.").arg(column, tableName)));
                return false;
            }
        }
    }
    return true;
}

int Database::layoutVersion() const {
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return -1;
    return query.value(0).toInt();
}

// An older layout gets the tables, columns and indexes it lacks, all in one
// transaction, and the current layout number; a file without the chart
// tables is left alone for CheckTables to refuse.
bool Database::BringUpToDate(QString* error) {
    const Layout& layout = CurrentLayout();
    const int version = layoutVersion();
    if (layout.version < 0) {
        SetError(error, QStringLiteral("The program's own database layout is faulty; the file \"%1\" was "
                                       "not opened.")
                            .arg(path_));
        return false;
    }
    if (version > layout.version) {
        SetError(error, QStringLiteral("The database file \"%1\" comes from a newer version of Orvik (layout "
                                       "%2; this version knows layouts up to %3). Open it with that version.")
                            .arg(path_)
                            .arg(version)
                            .arg(layout.version));
        return false;
    }
    if (version == layout.version) return true;
    for (const QString& table : ChartTables()) {
        if (!TableName(table)) return true;
    }

    const QString failed = QStringLiteral(
        "The database file \"%1\" comes from an older version of Orvik and could not be brought up to "
        "date; it was left as it was: %2");
    Transaction transaction(*this);
    if (!transaction.active()) {
        SetError(error, failed.arg(path_, transaction.errorText()));
        return false;
    }
    QStringList steps;
    for (const LayoutTable& table : layout.tables) {
        const std::optional<QString> existing = TableName(table.name);
        if (!existing) {
            steps << table.createSql;
            continue;
        }
        for (const LayoutColumn& column : table.columns) {
            if (ColumnName(*existing, column.name)) continue;
            // SQLite adds a NOT NULL column only with a default to fill the
            // rows already there.
            QString step = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                               .arg(QuoteIdentifier(*existing), QuoteIdentifier(column.name), column.type);
            if (column.notNull && !column.defaultSql.isEmpty()) step += QStringLiteral(" NOT NULL");
            if (!column.defaultSql.isEmpty()) step += QStringLiteral(" DEFAULT ") + column.defaultSql;
            steps << step;
        }
    }
    for (const auto& [name, createSql] : layout.indexes) {
        QSqlQuery probe(db_);
        probe.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"));
        probe.addBindValue(name);
        if (probe.exec() && !probe.next()) steps << createSql;
    }
    // A pragma takes no bound value; the number is the program's own.
    steps << QStringLiteral("PRAGMA user_version = %1").arg(layout.version);
    for (const QString& step : steps) {
        QSqlQuery query(db_);
        if (!query.exec(step)) {
            SetError(error, failed.arg(path_, DatabaseErrorText(query.lastError())));
            return false;
        }
    }
    // The places already stored get their search keys.
    QString keysError;
    if (!FillSearchKeys(*this, QStringLiteral("main"), &keysError)) {
        SetError(error, failed.arg(path_, keysError));
        return false;
    }
    if (!transaction.Commit()) {
        SetError(error, failed.arg(path_, transaction.errorText()));
        return false;
    }
    return true;
}

int CurrentLayoutVersion() { return CurrentLayout().version; }

}  // namespace orvik
