/*
 * A zone value in the program's convention, together with Day Light and the longitude, is turned
 * into clock offsets in seconds east of Greenwich. These are compared with the longitude's mean
 * solar time and used to build the texts shown beside an offset and in the question asked before
 * it is stored. PlaceLongitude turns degrees, minutes and side into the chart value (west
 * positive), the solar offset (east positive) and its display text. The text functions read only
 * the OffsetMeaning that MeaningOfOffset fills.
 */
#include "store/offset_meaning.h"

#include <QStringList>
#include <QTime>
#include <cmath>
#include <cstdlib>

#include "store/zone_at_date.h"

namespace orvik {

namespace {

constexpr int kDay = 86400;
constexpr int kHalfHour = 1800;
const QChar kMinusSign(0x2212);

// "7 hours", "1 minute": a count with its unit, empty for none.
QString Count(int n, const char* one, const char* many) {
    if (n == 0) return QString();
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

}  // namespace

double PlaceLongitude::Value() const {
    // For example, 105°30′W gives 105.5 and 78°29′E gives about -78.483.
    const double value = degrees + minutes / 60.0;
    return east ? -value : value;
}

int PlaceLongitude::SolarOffset() const {
    // For 105°30′W this is 4 × (60 × 105 + 30) = 25320 seconds, negated to -25320 for west.
    const int seconds = 4 * (60 * degrees + minutes);
    return east ? seconds : -seconds;
}

QString PlaceLongitude::Text() const {
    return QStringLiteral("%1°%2′%3")
        .arg(degrees)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(east ? QLatin1Char('E') : QLatin1Char('W'));
}

OffsetMeaning MeaningOfOffset(float zone, bool daylight, const PlaceLongitude& longitude) {
    OffsetMeaning m;
    m.offsetText = OffsetTextOfSeconds(static_cast<int>(std::lround(static_cast<double>(zone) * 3600.0)));
    m.daylight = daylight;
    m.longitude = longitude;
    m.utcOffset = EffectiveOffset(zone, daylight, longitude.Value());
    m.solarOffset = longitude.SolarOffset();
    // For -25320 seconds: -25320 / 1800 ≈ -14.07, which rounds to -14 half hours, giving -25200
    // (UTC−7:00).
    m.suggestedOffset =
        static_cast<int>(std::lround(m.solarOffset / static_cast<double>(kHalfHour))) * kHalfHour;
    const int apart = std::abs(m.utcOffset - m.solarOffset);
    m.farFromSolarTime = apart > kSolarTimeMargin;
    // Take UTC+13:00 at 171°45′W. The solar offset is -41220 and the clock offset 46800, so apart
    // = 88020, which is far. Then |88020 − 86400| = 1620 ≤ 12600, so the offset is across the date
    // line. A "-7:00" written at 105°30′W gives apart = 50520, which is far but not across the
    // date line.
    m.acrossDateLine = m.farFromSolarTime && std::abs(apart - kDay) <= kSolarTimeMargin;
    return m;
}

QString StandardOffsetText(const QString& zoneId, const QDate& date, bool east) {
    // Noon local time of the date is used. The longitude sign follows Value: negative east,
    // positive west.
    const ZoneAtDateResult zone = ZoneAtDate(zoneId, date, QTime(12, 0), east ? -1.0 : 1.0);
    if (!zone.ok) return QString();
    // West of Greenwich the program's hours count westward, so the standard offset in seconds east
    // is negated; an east place keeps it as it is.
    return OffsetTextOfSeconds(east ? zone.standardOffset : -zone.standardOffset);
}

// ---------------------------------------------------------------------------
// Texts

QString UtcText(int seconds) {
    // Zero takes '+', giving "UTC+0:00".
    const QChar sign = seconds < 0 ? kMinusSign : QLatin1Char('+');
    // The program's form of the size of the offset, without its sign.
    return QStringLiteral("UTC") + sign + OffsetTextOfSeconds(std::abs(seconds)).mid(1);
}

QString ClockWords(int seconds) {
    if (seconds == 0) return QStringLiteral("clocks on Greenwich time");
    const int a = std::abs(seconds);
    QStringList parts;
    // For 19800 seconds the parts are "5 hours" and "30 minutes"; the zero seconds part is empty
    // and dropped.
    for (const QString& part : {Count(a / 3600, "hour", "hours"), Count(a % 3600 / 60, "minute", "minutes"),
                                Count(a % 60, "second", "seconds")}) {
        if (!part.isEmpty()) parts << part;
    }
    return QStringLiteral("clocks %1 %2")
        .arg(parts.join(QLatin1Char(' ')),
             seconds < 0 ? QLatin1String("behind Greenwich") : QLatin1String("ahead of Greenwich"));
}

QString OffsetMeaningLine(const OffsetMeaning& meaning) {
    return QStringLiteral("= %1, %2").arg(UtcText(meaning.utcOffset), ClockWords(meaning.utcOffset));
}

QString OffsetQuestion(const OffsetMeaning& m) {
    // A longitude of 0 counts as west, as in Value; for west, the suggested offset is negated into
    // the program's convention before it is written.
    const bool west = m.longitude.Value() >= 0.0;
    const QString suggested = OffsetTextOfSeconds(west ? -m.suggestedOffset : m.suggestedOffset);
    QString text = QStringLiteral(
                       "The offset %1%2 means %3 (%4), but a place at %5 keeps about %6 (%7 as Orvik "
                       "writes it).")
                       .arg(m.offsetText, m.daylight ? QStringLiteral(" with Day Light") : QString(),
                            UtcText(m.utcOffset), ClockWords(m.utcOffset), m.longitude.Text(),
                            UtcText(m.suggestedOffset), suggested);
    // The date-line sentence is added only when the offset is far from solar time yet about a
    // whole day apart from it.
    if (m.acrossDateLine)
        text += QStringLiteral(" The offset keeps the date of the other side of the date line.");
    return text + QStringLiteral(" Save it as it is?");
}

}  // namespace orvik
