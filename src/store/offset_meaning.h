#pragma once
// What an offset written in the program's convention (see zone_at_date.h: the
// hours are counted towards the place's own side of Greenwich) means on the
// clock, in the usual notation and in words, and how far it puts the clock
// from the mean solar time of the place's longitude.
//
// The convention is easy to get backwards: a place at 105°30′W that writes
// "-7:00", the usual way to write seven hours behind Greenwich, keeps
// UTC+7:00, fourteen hours from its solar time. The clocks of inhabited
// places keep within a few hours of their longitude's mean solar time
// (longitude / 15 hours), so an offset more than 3½ hours from it is worth a
// question before it is stored.
#include <QDate>
#include <QString>

namespace orvik {

// A longitude as the place master holds it: whole degrees and minutes and
// the side of Greenwich.
struct PlaceLongitude {
    int degrees = 0;
    int minutes = 0;
    bool east = false;

    // The value the chart computation reads: west positive. 0°00′E reads as
    // 0, a place on the meridian, counted as west.
    double Value() const;
    // Mean solar time at the longitude, in seconds east of Greenwich (four
    // seconds of time to a minute of arc): 105°30′W -> -25320.
    int SolarOffset() const;
    // "105°30′W", "0°07′W", "78°29′E".
    QString Text() const;
};

// How far the clock may be from mean solar time without a question: 3½ hours.
inline constexpr int kSolarTimeMargin = 12600;

struct OffsetMeaning {
    QString offsetText;  // the offset as the program writes it: "-7:00"
    bool daylight = false;
    PlaceLongitude longitude;
    int utcOffset = 0;        // seconds east of Greenwich the clocks keep, Day Light included
    int solarOffset = 0;      // the longitude's mean solar time, seconds east of Greenwich
    int suggestedOffset = 0;  // solarOffset rounded to the half hour
    // The clock is more than kSolarTimeMargin from mean solar time.
    bool farFromSolarTime = false;
    // Far, yet within the margin of solar time a whole day apart: the clock
    // keeps the hours of the longitude with the date of the other side of
    // the date line (Samoa's UTC+13:00 at 171°45′W).
    bool acrossDateLine = false;
};

// The meaning of the zone value `zone` (hours, in the program's convention)
// with "Day Light" `daylight` at `longitude`.
OffsetMeaning MeaningOfOffset(float zone, bool daylight, const PlaceLongitude& longitude);

// The zone's standard offset at `date`, written in the program's convention
// for a place on that side of Greenwich: America/New_York, west, "+5:00";
// Europe/Madrid, west, "-1:00"; Asia/Kolkata, east, "+5:30". Empty for a zone
// the tz database does not know.
QString StandardOffsetText(const QString& zoneId, const QDate& date, bool east);

// --- texts -----------------------------------------------------------------

// Seconds east of Greenwich in the usual notation, with a real minus sign
// (U+2212) behind Greenwich: "UTC−7:00", "UTC+5:30", "UTC+0:00".
QString UtcText(int seconds);
// "clocks 7 hours behind Greenwich", "clocks 5 hours 30 minutes ahead of
// Greenwich", "clocks on Greenwich time".
QString ClockWords(int seconds);
// The line beside the offset: "= UTC−7:00, clocks 7 hours behind Greenwich".
QString OffsetMeaningLine(const OffsetMeaning& meaning);
// The question asked before an offset far from solar time is stored: what
// the offset means, what the longitude suggests, and whether to keep it.
QString OffsetQuestion(const OffsetMeaning& meaning);

}  // namespace orvik
