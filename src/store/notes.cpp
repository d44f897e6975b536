#include "store/notes.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "store/scramble.h"

namespace orvik {

namespace {

// The rowid of the first stored request with the key; an invalid value when
// none, or when the read fails (then `error` says why).
QVariant FindRow(Database& db, const RequestKey& key, QString* notes, QString* error) {
    for (const std::string* field : {&key.day, &key.month, &key.year, &key.hour, &key.minute, &key.name}) {
        if (!CanScramble(*field)) return QVariant();
    }
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT rowid, notes FROM usersdata WHERE dd = ? AND mm = ? AND yy = ? AND hh = ? AND min = ? "
        "AND Place = ? AND fname = ? ORDER BY rowid LIMIT 1"));
    query.addBindValue(ScrambledBytes(key.day));
    query.addBindValue(ScrambledBytes(key.month));
    query.addBindValue(ScrambledBytes(key.year));
    query.addBindValue(ScrambledBytes(key.hour));
    query.addBindValue(ScrambledBytes(key.minute));
    query.addBindValue(QString::fromStdString(key.place));
    query.addBindValue(ScrambledBytes(key.name));
    if (!query.exec() || !query.next()) {
        if (query.lastError().isValid() && error != nullptr) *error = DatabaseErrorText(query.lastError());
        return QVariant();
    }
    if (notes != nullptr) *notes = query.value(1).isNull() ? QString() : query.value(1).toString();
    return query.value(0);
}

}  // namespace

std::optional<QString> LoadNotes(Database& db, const RequestKey& key, QString* error) {
    QString notes;
    if (!FindRow(db, key, &notes, error).isValid()) return std::nullopt;
    return notes;
}

SaveNotesResult SaveNotes(Database& db, const RequestKey& key, const QString& text, QString* error) {
    if (text.trimmed().isEmpty()) return SaveNotesResult::Blank;
    QString findError;
    const QVariant rowid = FindRow(db, key, nullptr, &findError);
    if (!rowid.isValid()) {
        if (findError.isEmpty()) return SaveNotesResult::NoRequest;
        if (error != nullptr) *error = findError;
        return SaveNotesResult::Failed;
    }
    QSqlQuery query(db.connection());
    query.prepare(QStringLiteral("UPDATE usersdata SET notes = ? WHERE rowid = ?"));
    query.addBindValue(text);
    query.addBindValue(rowid);
    if (query.exec() && query.numRowsAffected() == 1) return SaveNotesResult::Saved;
    if (error != nullptr) {
        *error = query.lastError().isValid() ? DatabaseErrorText(query.lastError())
                                             : QStringLiteral("the stored request was removed meanwhile");
    }
    return SaveNotesResult::Failed;
}

}  // namespace orvik
