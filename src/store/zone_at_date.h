#pragma once
// The time zone in force at a place at a local date and time, from the
// system's time-zone database (the tz files under /usr/share/zoneinfo, read
// through QTimeZone), and its form in the program's own convention.
//
// The program's convention for an offset: the hours are counted towards the
// place's own side of Greenwich, as the place master writes them. A place
// west of Greenwich (a longitude value of 0 or more as the chart computation
// reads it, so a place on the meridian counts as west) writes the time its
// clocks are behind Greenwich as positive: New York "+5:00", Madrid "-1:00".
// An east place writes the time its clocks are ahead: Hyderabad "+5:30".
// "Day Light" puts the clocks one hour ahead of that: the computation takes
// one hour off a west zone and adds one to an east zone.
//
// The offset in force is always given exactly: zone + Day Light equals the
// tz database's offset to the second. Day Light is set only for a daylight
// shift of exactly one hour; any other shift (30 minutes at Lord Howe, the
// two hours of double summer time) leaves Day Light off and puts the whole
// offset in the zone. Offsets with seconds (the local mean times before
// standard time, such as +0:19:32 in Amsterdam until 1937) keep them: the
// text reads "+0:19:32" and the zone holds the seconds as a fraction of an
// hour.
#include <QDate>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <vector>

#include "store/chart_request.h"
#include "store/database.h"

namespace orvik {

enum class LocalTimeKind {
    Normal,    // the clocks showed this time once
    Skipped,   // the clocks jumped over it (a spring change): read on the clock before the change
    Repeated,  // the clocks showed it twice (an autumn change): the first of the two is taken
};

struct ZoneAtDateResult {
    bool ok = false;
    QString message;  // when !ok: why there is no answer
    QString zoneId;
    QDate date;  // the local date and time asked about
    QTime time;

    // As the tz database has it, in seconds east of Greenwich.
    int utcOffset = 0;       // in force: the standard offset plus any daylight shift
    int standardOffset = 0;  // the standard offset in force
    bool daylight = false;   // daylight time in force (clocks ahead of standard time)
    QString abbreviation;    // "EDT", "IST", "+0630"
    LocalTimeKind kind = LocalTimeKind::Normal;
    // Skipped: the offset after the change; Repeated: the offset of the second
    // showing of the time. Equal to utcOffset for a normal time.
    int otherOffset = 0;

    // In the program's convention for the place's side of Greenwich: what
    // the time-zone boxes, the request's zone and "Day Light" hold.
    QString gmtOffset;          // "+5:30", "-1:00", "+0:19:32"
    float zone = 0.0f;          // gmtOffset in hours
    bool daylightFlag = false;  // "Day Light": daylight time with a shift of exactly one hour
    bool wholeOffset = false;   // daylight time of another shift, held whole in the zone

    int DaylightShift() const { return utcOffset - standardOffset; }
};

// The zone `zoneId` (an IANA id such as "Asia/Kolkata") at the local date and
// time, for a place with the longitude value `longitude` (west positive, as
// the chart computation reads it). Not ok for an id the tz database does not
// know or an invalid date or time.
ZoneAtDateResult ZoneAtDate(const QString& zoneId, const QDate& date, const QTime& time, double longitude);

// A zone's changes from 1800 to 2200 read once, for a run that asks about
// many dates in the same zone: ZoneAtDate over it answers as over the zone
// itself (outside those years the zone itself is asked).
class ZoneChanges {
public:
    explicit ZoneChanges(const QTimeZone& tz);
    const QTimeZone& zone() const { return tz_; }

    // As QTimeZone's offsetData, offsetFromUtc and transitions (from and to
    // included), for instants in seconds since 1970 UTC.
    QTimeZone::OffsetData DataAt(qint64 utc) const;
    int OffsetAt(qint64 utc) const;
    QTimeZone::OffsetDataList Changes(qint64 from, qint64 to) const;

private:
    bool Kept(qint64 utc) const;
    QTimeZone tz_;
    QTimeZone::OffsetData before_;  // in force before the first change kept
    std::vector<qint64> at_;        // the instants of the changes, in order
    std::vector<QTimeZone::OffsetData> changes_;
};
ZoneAtDateResult ZoneAtDate(const ZoneChanges& zone, const QString& zoneId, const QDate& date,
                            const QTime& time, double longitude);

// The seconds east of Greenwich that a zone value and "Day Light" stand for,
// for a place with that longitude value: what the computation makes of them.
int EffectiveOffset(float zone, bool daylight, double longitude);

// An offset in the place master's form: sign, hours, ":" and two digits of
// minutes, then ":" and two digits of seconds when there are any
// (-3600 -> "-1:00", 4772 -> "+1:19:32").
QString OffsetTextOfSeconds(int seconds);

// The longitude value of a request as the chart computation reads it.
double RequestLongitude(const ChartRequest& request);

// The local date and time of a request's moment boxes as the chart
// computation reads them (AM/PM, 12 AM is midnight; a clock time past 24
// hours moves to the next day). The date is invalid when the boxes hold no
// calendar date.
struct LocalMoment {
    QDate date;
    QTime time;
};
LocalMoment RequestMoment(const ChartRequest& request);

// The zone id of the place-master row that LoadPlace takes for `place`
// (the name compared without regard to letter case); empty when the place is
// not there or has no zone id.
QString PlaceZoneId(Database& db, const QString& place);

// ZoneAtDate for the request's place, at its own date and time. Not ok, with
// an empty zoneId, when the place has no zone id.
ZoneAtDateResult ZoneOfRequest(Database& db, const ChartRequest& request);
// The same place at another local moment (today's chart).
ZoneAtDateResult ZoneOfRequestAt(Database& db, const ChartRequest& request, const QDate& date,
                                 const QTime& time);

// Writes an ok result into the request: offset text, zone and daylight flag.
void ApplyZone(const ZoneAtDateResult& zone, ChartRequest& request);

// --- texts -----------------------------------------------------------------

// "15-Aug-1943".
QString ShortDate(const QDate& date);
// "2:30 AM", "12:05 PM".
QString ClockText(const QTime& time);
// What the zone database gives, in words: "+5:30, daylight (war time) in
// force", "+5:00, standard time (EST)", "+11:00, daylight of 0:30 in force and
// included in the offset".
QString ZoneSummary(const ZoneAtDateResult& zone);
// For a skipped or repeated local time, what was taken; empty otherwise.
QString LocalTimeNote(const ZoneAtDateResult& zone);
// The line shown under the place: "Asia/Kolkata, 15-Aug-1943: +5:30, daylight
// (war time) in force", with the note on a skipped or repeated time; for a
// result that is not ok, the zone id and the reason.
QString ZoneLineText(const ZoneAtDateResult& zone);

}  // namespace orvik
