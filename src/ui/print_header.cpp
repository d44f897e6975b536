/*
 * Builds the header lines that start each print. ChartHeaderText joins the trimmed name, date and
 * time, place, chart type, method and engine with middle dots. PrintHeader adds that line only
 * once the session's request is accepted, then always adds PrintedLine, which puts the given
 * moment before the session clock's print time.
 */
#include "ui/print_header.h"

#include <QDateTime>

#include "session/chart_session.h"
#include "store/chart_request.h"
#include "ui/translation.h"

namespace orvik {

namespace {

// In the interface language.
QString Tr(const char* text) { return ::orvik::Tr(QString::fromLatin1(text)); }

QString Trimmed(const std::string& s) { return QString::fromStdString(s).trimmed(); }

// KP horary wins over plain horary when both flags are set; with neither set the chart is a birth
// chart.
QString ChartTypeText(const ChartRequest& r) {
    if (r.optKPhorary) return Tr("KP horary %1").arg(r.kpNumber);
    if (r.optHorary) return Tr("Horary");
    return Tr("Birth chart");
}

// The first flag set wins, in the order Vedic, Western, Ramana; with none set the method is KP.
QString MethodText(const ChartRequest& r) {
    if (r.optVedic) return Tr("Vedic");
    if (r.optWestern) return Tr("Western");
    if (r.optRamana) return Tr("Ramana");
    return Tr("KP");
}

}  // namespace

QString EngineText(const EngineChoice& engine) {
    if (engine.kind == EngineKind::BuiltIn) return Tr("Engine: built-in");
    return engine.trueNode ? Tr("Engine: precise (Swiss Ephemeris), Rahu at the true node")
                           : Tr("Engine: precise (Swiss Ephemeris), Rahu at the mean node");
}

QString ChartHeaderText(const ChartRequest& r, const EngineChoice& engine) {
    // Trimming the joined pair drops the space when either part is empty, so a last name alone,
    // "Rao", gives "Rao".
    const QString name = (Trimmed(r.name) + QLatin1Char(' ') + Trimmed(r.lastName)).trimmed();
    // Pads a one-digit minute, so "5" becomes "05"; longer values are left as they are.
    const QString minute = Trimmed(r.minute).rightJustified(2, QLatin1Char('0'));
    const QString when = QStringLiteral("%1/%2/%3 %4:%5 %6")
                             .arg(Trimmed(r.day), Trimmed(r.month), Trimmed(r.year), Trimmed(r.hour), minute,
                                  r.pm ? QStringLiteral("PM") : QStringLiteral("AM"));
    const QString dot = QStringLiteral(" \u00B7 ");
    return QStringList{name, when, Trimmed(r.place), ChartTypeText(r), MethodText(r), EngineText(engine)}
        .join(dot);
}

QString PrintedLine(const ChartSession& session, const QString& moment) {
    QString line = moment;
    // Three spaces separate the moment from the print time; an empty moment leaves the line
    // starting with "Printed".
    if (!line.isEmpty()) line += QStringLiteral("   ");
    return line + Tr("Printed %1").arg(session.Now().toString(QStringLiteral("d/M/yyyy h:mm AP")));
}

QStringList PrintHeader(const ChartSession& session, const QString& moment) {
    QStringList lines;
    if (session.requestAccepted)
        lines << ChartHeaderText(session.request, {session.chart.engine, session.chart.trueNode});
    lines << PrintedLine(session, moment);
    return lines;
}

}  // namespace orvik
