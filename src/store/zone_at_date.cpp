/*
 * Finds the UTC offset a tz zone has at a local wall-clock date and time, and turns it into the
 * program's place-side offset text, zone hours and Day Light flag. FindZoneAtDate does the search
 * over any zone type offering DataAt, OffsetAt and Changes. LiveZone forwards those calls to a
 * QTimeZone, while ZoneChanges reads the 1800–2199 transitions once and answers from sorted
 * vectors, asking the QTimeZone outside those years. The request helpers turn a ChartRequest's
 * boxes into a local moment and a longitude and look up the place's zone id; ApplyZone writes an
 * ok result back. The text functions only read the fields of a finished result.
 */
#include "store/zone_at_date.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/values.h"
#include "store/place_search.h"
#include "store/places.h"

namespace orvik {

namespace {

// These are the seconds in a day and the Julian day number of 1970-01-01, so a date difference
// converts to Unix-style seconds.
constexpr qint64 kDay = 86400;
constexpr qint64 kUnixEpochJulianDay = 2440588;

// Seconds from 1970-01-01 00:00 on a clock that shows this local date and time.
qint64 LocalSeconds(const QDate& date, const QTime& time) {
    // Counts the local clock as if it were UTC, dropping milliseconds. For 1970-01-02 01:00 this
    // gives (2440589 − 2440588) × 86400 + 3600 = 90000.
    return (date.toJulianDay() - kUnixEpochJulianDay) * kDay + time.msecsSinceStartOfDay() / 1000;
}

QDateTime Utc(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC); }

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// "0:30", "2:00": a length of time in hours and minutes.
QString HoursMinutes(int seconds) {
    // Works on the magnitude so a negative length gets a single leading minus. For example, -5400
    // gives "1:30" and then "-1:30", and 4772 gives "1:19:32" because its 32 leftover seconds add
    // a third field.
    const int a = std::abs(seconds);
    QString text = QString::number(a / 3600) + QLatin1Char(':') + TwoDigits(a % 3600 / 60);
    if (a % 60 != 0) text += QLatin1Char(':') + TwoDigits(a % 60);
    return seconds < 0 ? QLatin1Char('-') + text : text;
}

// An abbreviation made of letters ("EDT"), not a numeric one ("+0630").
bool LetterAbbreviation(const QString& abbreviation) {
    if (abbreviation.isEmpty()) return false;
    return std::all_of(abbreviation.begin(), abbreviation.end(), [](QChar c) { return c.isLetter(); });
}

// Words for the kind of daylight time: "war time" for the clocks kept ahead
// during the Second World War, "peace time" for the months after it where the
// tz database names them so, "double summer time" for a shift of two hours;
// then the abbreviation when it is made of letters.
QString DaylightLabel(const ZoneAtDateResult& z) {
    QStringList parts;
    // The war span is judged on the local date asked about, not on the instant. A two-hour shift
    // is named double summer time even inside that span.
    const bool war = z.date >= QDate(1939, 9, 1) && z.date <= QDate(1945, 12, 31);
    if (z.DaylightShift() == 7200) {
        parts << QStringLiteral("double summer time");
    } else if (war) {
        // Within the war span, a letter abbreviation ending in "PT" is named peace time. Anything
        // else there, numeric abbreviations included, is war time.
        const bool peace = LetterAbbreviation(z.abbreviation) && z.abbreviation.endsWith(QLatin1String("PT"));
        parts << (peace ? QStringLiteral("peace time") : QStringLiteral("war time"));
    }
    // Numeric abbreviations such as "+0630" are left out, so the label can be empty.
    if (LetterAbbreviation(z.abbreviation)) parts << z.abbreviation;
    return parts.join(QStringLiteral(", "));
}

// A zone asked directly: ZoneAtDate's questions as QTimeZone answers them.
struct LiveZone {
    const QTimeZone& tz;
    // Each method converts Unix seconds to a UTC QDateTime before asking the zone.
    QTimeZone::OffsetData DataAt(qint64 utc) const { return tz.offsetData(Utc(utc)); }
    int OffsetAt(qint64 utc) const { return tz.offsetFromUtc(Utc(utc)); }
    QTimeZone::OffsetDataList Changes(qint64 from, qint64 to) const {
        return tz.transitions(Utc(from), Utc(to));
    }
};

// Fills the database fields of `r` from the zone's data at the instant `utc`.
template <typename Zone>
void TakeData(const Zone& tz, qint64 utc, ZoneAtDateResult& r) {
    const QTimeZone::OffsetData data = tz.DataAt(utc);
    r.utcOffset = data.offsetFromUtc;
    // A negative shift (Irish winter time counted as daylight time below the
    // summer's standard time) reads as the standard time it is in practice.
    r.daylight = data.daylightTimeOffset > 0;
    // With daylight off, the standard offset equals the offset in force, so DaylightShift() is 0.
    // For example, data of -14400 with a 3600 daylight part gives a standard offset of -18000.
    r.standardOffset = r.daylight ? data.offsetFromUtc - data.daylightTimeOffset : data.offsetFromUtc;
    r.abbreviation = data.abbreviation;
}

// ZoneAtDate over a zone that answers DataAt, OffsetAt and Changes (the
// changes at instants from..to, both included).
template <typename Zone>
ZoneAtDateResult FindZoneAtDate(const Zone& tz, bool valid, const QString& zoneId, const QDate& date,
                                const QTime& time, double longitude) {
    // The inputs are copied into the result before any check, so a failed lookup can still be
    // shown by ZoneLineText with its zone id and date.
    ZoneAtDateResult r;
    r.zoneId = zoneId;
    r.date = date;
    r.time = time;
    if (!date.isValid() || !time.isValid()) {
        r.message = QStringLiteral("no calendar date and clock time to look up");
        return r;
    }
    // An empty id is refused here whatever the zone's validity.
    if (zoneId.isEmpty() || !valid) {
        r.message = QStringLiteral("not in this computer's time-zone database");
        return r;
    }

    // Every instant u whose local time is L satisfies u + offset(u) = L, with
    // an offset in force within a day of L: try the offset a day before and
    // each offset a change within the two days brings in.
    const qint64 local = LocalSeconds(date, time);
    // Example: New York local 2021-03-14 02:30 falls in the spring gap. The offset a day earlier
    // is -18000 and the change brings -14400. u = L + 18000 lands after the change, where the
    // offset is -14400, and u = L + 14400 lands before it, where the offset is -18000. Neither
    // checks, so instants stays empty.
    const QTimeZone::OffsetDataList changes = tz.Changes(local - kDay, local + kDay);
    QList<int> offsets{tz.OffsetAt(local - kDay)};
    for (const QTimeZone::OffsetData& change : changes) offsets << change.offsetFromUtc;
    QList<qint64> instants;
    for (int offset : offsets) {
        const qint64 u = local - offset;
        // Only an offset that reproduces itself at its candidate instant is a real reading of L.
        // The contains test keeps each instant once when the same offset appears twice in the
        // list.
        if (tz.OffsetAt(u) == offset && !instants.contains(u)) instants << u;
    }
    // Sorted so the earliest reading comes first. At New York's fall-back, 01:30 gives instants at
    // offsets -14400 and -18000: the kind is Repeated, the data comes from the first instant and
    // otherOffset -18000 from the last.
    std::sort(instants.begin(), instants.end());

    if (!instants.isEmpty()) {
        TakeData(tz, instants.front(), r);
        r.kind = instants.size() > 1 ? LocalTimeKind::Repeated : LocalTimeKind::Normal;
        // L − u recovers the offset of that reading. With one instant it equals utcOffset.
        r.otherOffset = static_cast<int>(local - instants.back());
    } else {
        // The clocks jumped over L: read it on the clock before the change.
        r.kind = LocalTimeKind::Skipped;
        // These defaults hold when no change in the window brackets L: the data from a day before
        // L, and that same offset as the one after.
        qint64 before = local - kDay;
        int after = tz.OffsetAt(before);
        for (const QTimeZone::OffsetData& change : changes) {
            const qint64 at = change.atUtc.toSecsSinceEpoch();
            const int previous = tz.OffsetAt(at - 1);
            // L lies in this change's gap when it is at or past the old clock reading at the
            // change but before the new one. In the New York example, at = 07:00 UTC with -18000
            // before and -14400 after bounds L between 02:00 and 03:00 local.
            if (local >= at + previous && local < at + change.offsetFromUtc) {
                before = at - 1;
                after = change.offsetFromUtc;
                break;
            }
        }
        TakeData(tz, before, r);
        r.otherOffset = after;
    }

    // Any non-negative longitude value counts as west, so a place on the meridian follows the west
    // rule.
    const bool west = longitude >= 0.0;
    const int shift = r.daylight ? r.DaylightShift() : 0;
    r.daylightFlag = r.daylight && shift == 3600;
    r.wholeOffset = r.daylight && shift != 3600;
    // With Day Light set, its hour is taken out of the zone; any other daylight shift stays whole
    // in it. Example: New York in EDT has utcOffset -14400 and shift 3600, so east = -18000, value
    // = 18000, text "+5:00", zone 5.0 and daylightFlag true.
    const int east = r.daylightFlag ? r.utcOffset - 3600 : r.utcOffset;
    const int value = west ? -east : east;
    r.gmtOffset = OffsetTextOfSeconds(value);
    // Offsets with seconds become fractional hours; for example, 4772 gives about 1.3256.
    r.zone = static_cast<float>(value / 3600.0);
    r.ok = true;
    return r;
}

}  // namespace

ZoneAtDateResult ZoneAtDate(const QString& zoneId, const QDate& date, const QTime& time, double longitude) {
    // LiveZone holds a reference, so tz must outlive the search, which this local does.
    const QTimeZone tz = zoneId.isEmpty() ? QTimeZone() : QTimeZone(zoneId.toUtf8());
    return FindZoneAtDate(LiveZone{tz}, tz.isValid(), zoneId, date, time, longitude);
}

// ---- a zone's changes read once ------------------------------------------------

namespace {

// The years whose changes ZoneChanges keeps; outside them the zone is asked.
constexpr int kFirstYearKept = 1800;
constexpr int kLastYearKept = 2199;

qint64 StartOfYear(int year) { return LocalSeconds(QDate(year, 1, 1), QTime(0, 0)); }

// Local seconds at midnight equal UTC seconds here, so the kept window runs from 1800-01-01 00:00
// UTC through the last second of 2199.
const qint64 kKeptFrom = StartOfYear(kFirstYearKept);
const qint64 kKeptTo = StartOfYear(kLastYearKept + 1) - 1;

}  // namespace

ZoneChanges::ZoneChanges(const QTimeZone& tz) : tz_(tz) {
    if (!tz_.isValid()) return;
    // The data at the window's first second already reflects any change at that very second.
    before_ = tz_.offsetData(Utc(kKeptFrom));
    // Asked a year at a time: over a span that runs past the last change the
    // zone's file lists, Qt leaves out the changes its rule makes after it.
    for (int year = kFirstYearKept; year <= kLastYearKept; ++year) {
        // The first year starts one second later so a change at kKeptFrom, already in before_, is
        // not listed again. The year windows meet without overlap, so at_ and changes_ grow in
        // step and in time order, as the binary searches below require.
        const qint64 from = year == kFirstYearKept ? kKeptFrom + 1 : StartOfYear(year);
        for (const QTimeZone::OffsetData& change :
             tz_.transitions(Utc(from), Utc(StartOfYear(year + 1) - 1))) {
            at_.push_back(change.atUtc.toSecsSinceEpoch());
            changes_.push_back(change);
        }
    }
}

bool ZoneChanges::Kept(qint64 utc) const { return utc >= kKeptFrom && utc <= kKeptTo; }

QTimeZone::OffsetData ZoneChanges::DataAt(qint64 utc) const {
    if (!Kept(utc)) return tz_.offsetData(Utc(utc));
    // upper_bound finds the first change after utc, and the one before it is in force, so a change
    // at exactly utc already applies. Before the first kept change, before_ answers.
    const auto after = std::upper_bound(at_.begin(), at_.end(), utc);
    return after == at_.begin() ? before_ : changes_[static_cast<std::size_t>(after - at_.begin() - 1)];
}

int ZoneChanges::OffsetAt(qint64 utc) const { return DataAt(utc).offsetFromUtc; }

QTimeZone::OffsetDataList ZoneChanges::Changes(qint64 from, qint64 to) const {
    // A range that crosses the window edge goes wholly to the zone, so one answer never mixes the
    // two sources.
    if (!Kept(from) || !Kept(to)) return tz_.transitions(Utc(from), Utc(to));
    QTimeZone::OffsetDataList list;
    // lower_bound and the <= test include changes at exactly from and to, matching the inclusive
    // ends FindZoneAtDate expects.
    for (auto i = std::lower_bound(at_.begin(), at_.end(), from); i != at_.end() && *i <= to; ++i)
        list << changes_[static_cast<std::size_t>(i - at_.begin())];
    return list;
}

ZoneAtDateResult ZoneAtDate(const ZoneChanges& zone, const QString& zoneId, const QDate& date,
                            const QTime& time, double longitude) {
    return FindZoneAtDate(zone, zone.zone().isValid(), zoneId, date, time, longitude);
}

int EffectiveOffset(float zone, bool daylight, double longitude) {
    // Inverts the west/east convention. A west zone of 5.0 gives -18000 seconds, and Day Light
    // adds 3600 for -14400; an east zone of 5.5 gives 19800. lround keeps fractional-hour zones to
    // the nearest second.
    const double east = longitude >= 0.0 ? -static_cast<double>(zone) : static_cast<double>(zone);
    return static_cast<int>(std::lround(east * 3600.0)) + (daylight ? 3600 : 0);
}

QString OffsetTextOfSeconds(int seconds) {
    // The sign is chosen here and HoursMinutes gets the magnitude, so zero reads "+0:00".
    const QChar sign = seconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    return sign + HoursMinutes(std::abs(seconds));
}

double RequestLongitude(const ChartRequest& request) {
    // Minutes are added as a fraction of a degree. Only an "E" box makes the value negative, so
    // anything else counts as west.
    double longitude = NumberValue(request.longDeg) + NumberValue(request.longMin) / 60.0;
    if (request.ew == "E") longitude = -longitude;
    return longitude;
}

LocalMoment RequestMoment(const ChartRequest& request) {
    LocalMoment m;
    // Day, month and year are rounded to whole numbers, but the hour is not, so a fractional hour
    // carries into the clock.
    const double day = std::nearbyint(NumberValue(request.day));
    const double month = std::nearbyint(NumberValue(request.month));
    const double year = std::nearbyint(NumberValue(request.year));
    double hour = NumberValue(request.hour);
    // 12 PM stays 12, 3 PM becomes 15, and 12 AM becomes 0.
    if (request.pm && hour != 12.0) hour = hour + 12.0;
    if (request.am && hour == 12.0) hour = 0.0;
    const double clock = hour + NumberValue(request.minute) / 60.0;
    // Huge values return an empty moment before the casts to int below could go out of range.
    if (std::fabs(year) > 1.0e6 || std::fabs(month) > 1.0e6 || std::fabs(day) > 1.0e6 ||
        std::fabs(clock) > 1.0e6)
        return m;
    QDate date(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    if (!date.isValid()) return m;
    // floor splits the clock into whole days and a remainder in [0, 24) hours. A clock of 25.5
    // gives 1 day and 5400 seconds; -1 gives -1 day and 82800 seconds.
    const double days = std::floor(clock / 24.0);
    qint64 seconds = std::llround((clock - 24.0 * days) * 3600.0);
    // Rounding can give a full 86400 seconds. Dividing by kDay moves that into the date, and the
    // modulo leaves 0.
    date = date.addDays(static_cast<qint64>(days) + seconds / kDay);
    seconds %= kDay;
    m.date = date;
    m.time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds * 1000));
    return m;
}

QString PlaceZoneId(Database& db, const QString& place) {
    const std::optional<FoundPlace> found = FindPlaceByName(db, place);
    // A name found whose row cannot be read gives an empty id, the same as a name not found.
    const std::optional<PlaceRecord> record = found ? ReadPlace(db, found->id) : std::nullopt;
    return record ? record->zoneId.trimmed() : QString();
}

ZoneAtDateResult ZoneOfRequestAt(Database& db, const ChartRequest& request, const QDate& date,
                                 const QTime& time) {
    const QString zoneId = PlaceZoneId(db, QString::fromStdString(request.place));
    if (zoneId.isEmpty()) {
        ZoneAtDateResult none;
        none.date = date;
        none.time = time;
        none.message = QStringLiteral("the place has no time-zone id");
        return none;
    }
    return ZoneAtDate(zoneId, date, time, RequestLongitude(request));
}

ZoneAtDateResult ZoneOfRequest(Database& db, const ChartRequest& request) {
    const LocalMoment m = RequestMoment(request);
    return ZoneOfRequestAt(db, request, m.date, m.time);
}

void ApplyZone(const ZoneAtDateResult& zone, ChartRequest& request) {
    // A failed result leaves the request unchanged.
    if (!zone.ok) return;
    request.gmtOffset = zone.gmtOffset.toStdString();
    request.zone = zone.zone;
    request.daylight = zone.daylightFlag;
}

// ---------------------------------------------------------------------------
// Texts

QString ShortDate(const QDate& date) {
    // Indexed by month − 1, so a valid date's months 1..12 map to Jan..Dec.
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!date.isValid()) return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(date.day())
        .arg(QLatin1String(kMonths[date.month() - 1]))
        .arg(date.year());
}

QString ClockText(const QTime& time) {
    if (!time.isValid()) return QString();
    // Hours 0 and 12 both read 12, with AM for hours below 12: 00:05 gives "12:05 AM" and 13:30
    // gives "1:30 PM".
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour)
        .arg(TwoDigits(time.minute()))
        .arg(time.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM"));
}

QString ZoneSummary(const ZoneAtDateResult& z) {
    if (!z.ok) return QString();
    // Standard time never gets the daylight label; only a letter abbreviation is added in
    // brackets.
    if (!z.daylight) {
        QString text = z.gmtOffset + QStringLiteral(", standard time");
        if (LetterAbbreviation(z.abbreviation)) text += QStringLiteral(" (%1)").arg(z.abbreviation);
        return text;
    }
    const QString label = DaylightLabel(z);
    QString text = z.gmtOffset + QStringLiteral(", daylight");
    if (!label.isEmpty()) text += QStringLiteral(" (%1)").arg(label);
    // Only a daylight shift held whole in the zone gets its size spelled out, as in "of 0:30".
    if (z.wholeOffset)
        return text + QStringLiteral(" of %1 in force and included in the offset")
                          .arg(HoursMinutes(z.DaylightShift()));
    return text + QStringLiteral(" in force");
}

QString LocalTimeNote(const ZoneAtDateResult& z) {
    if (!z.ok) return QString();
    switch (z.kind) {
        case LocalTimeKind::Normal:
            break;
        case LocalTimeKind::Skipped: {
            // Shifting the asked time by the after-change offset minus the before-change offset
            // gives the same instant on the new clock. For example, 02:30 with -18000 before and
            // -14400 after reads as 3:30 AM.
            const QTime same = z.time.addSecs(z.otherOffset - z.utcOffset);
            return QStringLiteral(
                       "%1 was skipped when the clocks went forward: it is read on the clock before the "
                       "change, the moment the clocks showed as %2")
                .arg(ClockText(z.time), ClockText(same));
        }
        case LocalTimeKind::Repeated: {
            QString text = QStringLiteral("%1 came twice when the clocks went back: the first is taken")
                               .arg(ClockText(z.time));
            // The hint is added only when the first reading carries Day Light and the second is
            // exactly one hour behind it.
            if (z.daylightFlag && z.utcOffset - z.otherOffset == 3600)
                text += QStringLiteral(", clear Day Light for the second");
            return text;
        }
    }
    return QString();
}

QString ZoneLineText(const ZoneAtDateResult& z) {
    // Without a valid date, only the zone id heads the line.
    const QString where =
        z.date.isValid() ? QStringLiteral("%1, %2").arg(z.zoneId, ShortDate(z.date)) : z.zoneId;
    if (!z.ok) return QStringLiteral("%1: %2").arg(where, z.message);
    QString text = QStringLiteral("%1: %2").arg(where, ZoneSummary(z));
    const QString note = LocalTimeNote(z);
    if (!note.isEmpty()) text += QStringLiteral("; ") + note;
    return text;
}

}  // namespace orvik
