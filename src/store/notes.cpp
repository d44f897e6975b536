/*
 * Notes are read and written in column notes of usersdata for the first stored request that
 * matches a RequestKey. FindRow builds its condition from KeyCondition, binds the key's column
 * values, and returns that row's rowid. LoadNotes and SaveNotes tell "no such request" from "the
 * read failed" by whether FindRow set an error text. SaveNotes then updates the notes by rowid.
 */
#include "store/notes.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "store/requests.h"

namespace orvik {

namespace {

// The rowid of the first stored request with the key; an invalid value when
// none, or when the read fails (then `error` says why).
QVariant FindRow(Database& db, const RequestKey& key, QString* notes, QString* error) {
    // A key that KeyFits rejects sets no error, so callers treat it as no stored request.
    if (!KeyFits(key)) return QVariant();
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT rowid, notes FROM usersdata WHERE %1 ORDER BY rowid LIMIT 1")
                      .arg(KeyCondition()));
    BindRow(query, KeyColumns(), key);
    if (!query.exec() || !query.next()) {
        // When no row matches, lastError is invalid and `error` is left untouched; only a failed
        // read fills it.
        if (query.lastError().isValid() && error != nullptr) *error = DatabaseErrorText(query.lastError());
        return QVariant();
    }
    const QVariant stored = query.value(QStringLiteral("notes"));
    // A NULL column reads back as the empty text, so LoadNotes gives "" and not nullopt for a
    // request without notes.
    if (notes != nullptr) *notes = stored.isNull() ? QString() : stored.toString();
    return query.value(QStringLiteral("rowid"));
}

}  // namespace

std::optional<QString> LoadNotes(Database& db, const RequestKey& key, QString* error) {
    QString notes;
    if (!FindRow(db, key, &notes, error).isValid()) return std::nullopt;
    return notes;
}

SaveNotesResult SaveNotes(Database& db, const RequestKey& key, const QString& text, QString* error) {
    // The check uses the trimmed text, but the untrimmed text is what gets stored.
    if (text.trimmed().isEmpty()) return SaveNotesResult::Blank;
    QString findError;
    const QVariant rowid = FindRow(db, key, nullptr, &findError);
    if (!rowid.isValid()) {
        if (findError.isEmpty()) return SaveNotesResult::NoRequest;
        if (error != nullptr) *error = findError;
        return SaveNotesResult::Failed;
    }
    QSqlQuery query(db.connection());
    query.prepare(QStringLiteral("UPDATE usersdata SET notes = :notes WHERE rowid = :rowid"));
    query.bindValue(QStringLiteral(":notes"), text);
    query.bindValue(QStringLiteral(":rowid"), rowid);
    // If the row is deleted between FindRow and the UPDATE, no row is affected and no database
    // error is set, so the fallback reason is used.
    if (query.exec() && query.numRowsAffected() == 1) return SaveNotesResult::Saved;
    if (error != nullptr) {
        *error = query.lastError().isValid() ? DatabaseErrorText(query.lastError())
                                             : QStringLiteral("the stored request was removed meanwhile");
    }
    return SaveNotesResult::Failed;
}

}  // namespace orvik
