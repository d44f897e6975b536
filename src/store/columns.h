#pragma once
// Column maps: for each stored table, one list of its columns, each with the
// field of the row type it holds and how the field is kept there. The list
// drives everything that touches the table: the schema check at open, the
// INSERT and UPDATE (values bound by column name), the SELECT (columns named,
// values read back by name) and the tools that print rows.
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>
#include <variant>
#include <vector>

#include "store/database.h"

namespace orvik {

// How a text field is kept in its column. Number, int and flag fields are
// kept as they are (a flag as 0 or 1).
enum class Kept {
    AsText,           // the text itself
    AsGlyph,          // the text itself; a symbol-font character, never a name to convert
    Scrambled,        // its scrambled bytes (store/scramble.h)
    ScrambledNumber,  // its scrambled bytes; read back as its number ("05" comes back "5")
    AsNumber,         // its number value; read back as that number's text ("78", never "78.0")
};

template <typename Row>
struct Column {
    // A column that is not one field of the row: the value an INSERT binds,
    // and what reading it back does to the row (null: it is not read back).
    struct Custom {
        QVariant (*write)(const Row&);
        void (*read)(Row&, const QVariant&);
    };
    using Field = std::variant<std::string Row::*, int Row::*, double Row::*, bool Row::*, Custom>;

    const char* name;
    Field field;
    Kept kept = Kept::AsText;
};

template <typename Row>
using ColumnMap = std::vector<Column<Row>>;

// The text forms of Kept, for one value.
QVariant WriteText(const std::string& text, Kept kept);
std::string ReadText(const QVariant& value, Kept kept);

// The value the column holds for `row`.
template <typename Row>
QVariant ColumnValue(const Column<Row>& column, const Row& row) {
    return std::visit(
        [&](const auto& field) -> QVariant {
            using F = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<F, std::string Row::*>) {
                return WriteText(row.*field, column.kept);
            } else if constexpr (std::is_same_v<F, bool Row::*>) {
                return row.*field ? 1 : 0;
            } else if constexpr (std::is_same_v<F, typename Column<Row>::Custom>) {
                return field.write(row);
            } else {
                return row.*field;
            }
        },
        column.field);
}

// Puts a value read from the column into `row`.
template <typename Row>
void ReadColumn(const Column<Row>& column, const QVariant& value, Row& row) {
    std::visit(
        [&](const auto& field) {
            using F = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<F, std::string Row::*>) {
                row.*field = ReadText(value, column.kept);
            } else if constexpr (std::is_same_v<F, int Row::*>) {
                row.*field = value.toInt();
            } else if constexpr (std::is_same_v<F, double Row::*>) {
                row.*field = value.toDouble();
            } else if constexpr (std::is_same_v<F, bool Row::*>) {
                row.*field = value.toBool();
            } else {
                if (field.read != nullptr) field.read(row, value);
            }
        },
        column.field);
}

template <typename Row>
QStringList ColumnNames(const ColumnMap<Row>& columns) {
    QStringList names;
    for (const Column<Row>& column : columns) names << QString::fromLatin1(column.name);
    return names;
}

// "SELECT a, b, ... <rest>", e.g. rest "FROM house ORDER BY hnumber".
template <typename Row>
QString SelectStatement(const ColumnMap<Row>& columns, const char* rest) {
    return QStringLiteral("SELECT %1 %2")
        .arg(ColumnNames(columns).join(QStringLiteral(", ")), QLatin1String(rest));
}

// "INSERT INTO table (a, b, ...) VALUES (:a, :b, ...)".
template <typename Row>
QString InsertStatement(const char* table, const ColumnMap<Row>& columns) {
    const QStringList names = ColumnNames(columns);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
        .arg(QLatin1String(table), names.join(QStringLiteral(", ")), names.join(QStringLiteral(", :")));
}

// "UPDATE table SET a = :a, b = :b, ... WHERE <condition>"; the condition's
// own placeholders are bound by the caller.
template <typename Row>
QString UpdateStatement(const char* table, const ColumnMap<Row>& columns, const char* condition) {
    QStringList terms;
    for (const QString& name : ColumnNames(columns)) terms << QStringLiteral("%1 = :%1").arg(name);
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(QLatin1String(table), terms.join(QStringLiteral(", ")), QLatin1String(condition));
}

// Binds the values of `row` to the placeholders of InsertStatement or
// UpdateStatement, by name.
template <typename Row>
void BindRow(QSqlQuery& query, const ColumnMap<Row>& columns, const Row& row) {
    for (const Column<Row>& column : columns)
        query.bindValue(QLatin1Char(':') + QLatin1String(column.name), ColumnValue(column, row));
}

// Reads the current row of a query made by SelectStatement into `row`, each
// column by its name.
template <typename Row>
void ReadRow(const QSqlQuery& query, const ColumnMap<Row>& columns, Row& row) {
    for (const Column<Row>& column : columns)
        ReadColumn(column, query.value(QLatin1String(column.name)), row);
}

// Appends the rows of `SELECT <columns> <rest>` to `rows`. False, with the
// database's message in `error` when given, when the statement fails.
template <typename Row>
bool SelectRows(Database& db, const ColumnMap<Row>& columns, const char* rest, std::vector<Row>& rows,
                QString* error = nullptr) {
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    if (!query.exec(SelectStatement(columns, rest))) {
        if (error != nullptr) *error = DatabaseErrorText(query.lastError());
        return false;
    }
    while (query.next()) {
        Row row;
        ReadRow(query, columns, row);
        rows.push_back(std::move(row));
    }
    // A step that failed ends the loop like the last row does: report it
    // rather than hand back a shorter list.
    if (query.lastError().isValid()) {
        if (error != nullptr) *error = DatabaseErrorText(query.lastError());
        return false;
    }
    return true;
}

// Deletes every row of `table` and inserts `rows`. Opens no transaction.
// False, with the database's message in `error` when given, on a failure.
template <typename Row>
bool ReplaceRows(Database& db, const char* table, const ColumnMap<Row>& columns, const std::vector<Row>& rows,
                 QString* error = nullptr) {
    QSqlQuery query(db.connection());
    const auto fail = [&] {
        if (error != nullptr) *error = DatabaseErrorText(query.lastError());
        return false;
    };
    if (!query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)))) return fail();
    if (!query.prepare(InsertStatement(table, columns))) return fail();
    for (const Row& row : rows) {
        BindRow(query, columns, row);
        if (!query.exec()) return fail();
    }
    return true;
}

}  // namespace orvik
