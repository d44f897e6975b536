#pragma once
// Reading printed PDF files back with poppler's command-line tools.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace orvik::testing {

// What `program` writes to standard output; empty when it fails.
inline QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int PageCount(const QString& pdf) {
    for (const QString& line : RunTool("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return 0;
}

}  // namespace orvik::testing
