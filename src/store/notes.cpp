#include "store/notes.h"

#include <QSqlQuery>
#include <QVariant>

#include "store/requests.h"

namespace orvik {

namespace {

// The rowid of the first stored request with the key; an invalid value when none.
QVariant FindRow(Database& db, const RequestKey& key, QString* notes) {
    if (!KeyFits(key)) return QVariant();
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT rowid, notes FROM usersdata WHERE %1 ORDER BY rowid LIMIT 1")
                      .arg(KeyCondition()));
    BindRow(query, KeyColumns(), key);
    if (!query.exec() || !query.next()) return QVariant();
    const QVariant stored = query.value(QStringLiteral("notes"));
    if (notes != nullptr) *notes = stored.isNull() ? QString() : stored.toString();
    return query.value(QStringLiteral("rowid"));
}

}  // namespace

std::optional<QString> LoadNotes(Database& db, const RequestKey& key) {
    QString notes;
    if (!FindRow(db, key, &notes).isValid()) return std::nullopt;
    return notes;
}

SaveNotesResult SaveNotes(Database& db, const RequestKey& key, const QString& text) {
    if (text.trimmed().isEmpty()) return SaveNotesResult::Blank;
    const QVariant rowid = FindRow(db, key, nullptr);
    if (!rowid.isValid()) return SaveNotesResult::NoRequest;
    QSqlQuery query(db.connection());
    query.prepare(QStringLiteral("UPDATE usersdata SET notes = :notes WHERE rowid = :rowid"));
    query.bindValue(QStringLiteral(":notes"), text);
    query.bindValue(QStringLiteral(":rowid"), rowid);
    return query.exec() && query.numRowsAffected() == 1 ? SaveNotesResult::Saved : SaveNotesResult::Failed;
}

}  // namespace orvik
