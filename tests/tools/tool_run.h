#pragma once
// Runs the built orvik-chart and collects what it wrote.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace orvik::testing {

struct Output {
    int status = -1;  // -1 when it did not finish or crashed
    QByteArray out, err;
};

inline const QString kChartTool = QStringLiteral(ORVIK_BIN_DIR "/orvik-chart");

// Reads what a finished run wrote; a run that did not finish or crashed
// keeps status -1.
inline Output OutputOf(QProcess& p) {
    Output o;
    if (!p.waitForFinished(120000)) return o;
    o.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.out = p.readAllStandardOutput();
    o.err = p.readAllStandardError();
    return o;
}

// orvik-chart with `args`, `input` on its standard input.
inline Output RunTool(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(kChartTool, args);
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    return OutputOf(p);
}

}  // namespace orvik::testing
