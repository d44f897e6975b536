#pragma once
// Helpers the database's own files share; nothing outside them uses these.
#include <QString>
#include <QStringList>

namespace orvik::detail {

// A connection name not used before in this process.
QString NextConnectionName();
// An identifier taken from the database's own catalogue, quoted for SQL text.
QString QuoteIdentifier(const QString& name);
void SetError(QString* error, const QString& text);
// Splits a script into statements: "--" comment lines are dropped, and a
// statement ends with a line whose last character is ";".
QStringList SplitScript(const QString& script);

}  // namespace orvik::detail
