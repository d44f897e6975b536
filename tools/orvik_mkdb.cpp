// Builds the shipped database file from the schema and the seed files.
//
//   orvik_mkdb OUTPUT.db SCHEMA.sql [TABLE=SEED.tsv ...]
//
// SCHEMA.sql is the program's database (data/schema.sql) or the atlas of
// places (data/atlas.sql).
//
// Each seed file is UTF-8, tab-separated, with a header line naming the
// table's columns. Empty fields are stored as empty text. The search keys of
// places and aliases are filled from their names once the rows are in. The file is built
// under a temporary name and moved into place only when complete, so a failed
// build never leaves a half-filled database behind.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <memory>

#include "store/database.h"
#include "store/place_search.h"

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "orvik_mkdb: %s\n", qPrintable(message));
    return 1;
}

bool LoadSeed(orvik::Database& db, const QString& table, const QString& file, QString* error) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(file);
        return false;
    }
    QTextStream stream(&in);
    stream.setEncoding(QStringConverter::Utf8);
    const std::optional<QString> tableName = db.TableName(table);
    if (!tableName) {
        *error = QStringLiteral("%1: no table %2 in the schema").arg(file, table);
        return false;
    }
    const QStringList header = stream.readLine().split(QLatin1Char('\t'));
    QStringList columns;
    QStringList marks;
    for (const QString& name : header) {
        const std::optional<QString> column = db.ColumnName(*tableName, name);
        if (!column) {
            *error = QStringLiteral("%1: no column %2 in table %3").arg(file, name, table);
            return false;
        }
        columns << QLatin1Char('"') + *column + QLatin1Char('"');
        marks << QStringLiteral("?");
    }
    QSqlQuery insert(db.connection());
    if (!insert.prepare(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                            .arg(*tableName, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))))) {
        *error = insert.lastError().text();
        return false;
    }
    int lineNumber = 1;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        ++lineNumber;
        if (line.isEmpty()) continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != columns.size()) {
            *error = QStringLiteral("%1:%2: %3 fields, expected %4")
                         .arg(file)
                         .arg(lineNumber)
                         .arg(fields.size())
                         .arg(columns.size());
            return false;
        }
        for (int i = 0; i < fields.size(); ++i) insert.bindValue(i, fields[i]);
        if (!insert.exec()) {
            *error = QStringLiteral("%1:%2: %3").arg(file).arg(lineNumber).arg(insert.lastError().text());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2)
        return Fail(QStringLiteral("usage: orvik_mkdb OUTPUT.db SCHEMA.sql [TABLE=SEED.tsv ...]"));
    const QString output = args[0];
    const QString temporary = output + QStringLiteral(".part");

    QFile schemaFile(args[1]);
    if (!schemaFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return Fail(QStringLiteral("cannot read %1").arg(args[1]));
    }
    const QString schema = QString::fromUtf8(schemaFile.readAll());

    QFile::remove(temporary);
    QString error;
    bool ok = true;
    {
        // The atlas's script makes no chart tables.
        const auto kind = schema.contains(QStringLiteral("CREATE TABLE usersdata"))
                              ? orvik::Database::Kind::Program
                              : orvik::Database::Kind::Atlas;
        std::unique_ptr<orvik::Database> db =
            orvik::Database::CreateFromScript(temporary, schema, &error, kind);
        if (db == nullptr) return Fail(error);
        orvik::Database::Transaction seed(*db);
        for (const QString& arg : args.mid(2)) {
            const qsizetype eq = arg.indexOf(QLatin1Char('='));
            if (eq <= 0) {
                error = QStringLiteral("bad seed argument %1 (expected TABLE=FILE)").arg(arg);
                ok = false;
                break;
            }
            if (!LoadSeed(*db, arg.left(eq), arg.mid(eq + 1), &error)) {
                ok = false;
                break;
            }
        }
        if (ok && !orvik::FillSearchKeys(*db, QStringLiteral("main"), &error)) ok = false;
        if (ok && !seed.Commit()) {
            error = db->lastError();
            ok = false;
        }
        if (ok) {
            QSqlQuery vacuum(db->connection());
            vacuum.exec(QStringLiteral("VACUUM"));
        }
    }
    if (!ok) {
        QFile::remove(temporary);
        return Fail(error);
    }
    QFile::remove(output);
    if (!QFile::rename(temporary, output)) {
        QFile::remove(temporary);
        return Fail(QStringLiteral("cannot write %1").arg(output));
    }
    return 0;
}
