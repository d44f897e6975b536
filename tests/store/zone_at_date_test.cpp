// The zone in force at a place and date, checked by the universal time the
// chart computation makes of it: real cases from the history of the tz
// database, and random places and dates against the tz database's own
// conversion of the local time.
#include "store/zone_at_date.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>
#include <algorithm>
#include <random>

#include "chart/compute.h"
#include "store/requests.h"
#include "store/store_fixture.h"

namespace orvik {
namespace {

using testing::StoreTest;

// A request at a place of the place master, at a date and a clock time on
// the 12-hour clock.
ChartRequest At(Database& db, const char* place, int day, int month, int year, int hour, int minute,
                bool pm) {
    ChartRequest r;
    r.name = "Zone";
    r.place = place;
    EXPECT_TRUE(LoadPlace(db, QString::fromUtf8(place), r)) << place;
    r.day = std::to_string(day);
    r.month = std::to_string(month);
    r.year = std::to_string(year);
    r.hour = std::to_string(hour);
    r.minute = std::to_string(minute);
    r.am = !pm;
    r.pm = pm;
    return r;
}

double UniversalTimeOf(const ChartRequest& r) {
    const ReadRequestResult read = ReadRequest(r);
    EXPECT_TRUE(read.ok) << read.message;
    return read.universalTime;
}

constexpr double kSecond = 1.0 / 3600.0;

TEST_F(StoreTest, RealCasesGiveTheUniversalTimeOfTheirDate) {
    struct Case {
        const char* place;
        int day, month, year, hour, minute;
        bool pm;
        double ut;  // hours from the local date's midnight at Greenwich
        const char* offset;
        bool daylight;
        LocalTimeKind kind;
    };
    const auto N = LocalTimeKind::Normal;
    const Case cases[] = {
        // Year-round daylight time of the 1974 energy crisis; standard time
        // again in January 1975; summer time in July.
        {"New York City", 15, 1, 1974, 12, 0, true, 16.0, "+5:00", true, N},
        {"New York City", 15, 1, 1975, 12, 0, true, 17.0, "+5:00", false, N},
        {"New York City", 4, 7, 1975, 12, 0, true, 16.0, "+5:00", true, N},
        // British Standard Time: +1:00 as standard time all year 1968-1971.
        // London lies west of Greenwich, so one hour ahead reads "-1:00".
        {"London", 1, 1, 1970, 12, 0, true, 11.0, "-1:00", false, N},
        {"London", 1, 1, 1972, 12, 0, true, 12.0, "+0:00", false, N},
        // Double summer time during the war: two hours ahead, held whole.
        {"London", 1, 6, 1943, 12, 0, true, 10.0, "-2:00", false, N},
        // India's war time +6:30 (1942-1945) and its standard +5:30.
        {"Hyderabad", 15, 8, 1943, 12, 0, true, 5.5, "+5:30", true, N},
        {"Hyderabad", 15, 8, 1975, 12, 0, true, 6.5, "+5:30", false, N},
        // Madras time +5:21:10 before 1906: seconds in the offset.
        {"Hyderabad", 1, 1, 1900, 12, 0, true, 12.0 - (5.0 + 21.0 / 60 + 10.0 / 3600), "+5:21:10", false, N},
        // Amsterdam mean time +0:19:32 with its summer hour in 1920.
        {"Amsterdam", 15, 7, 1920, 12, 0, true, 12.0 - (1.0 + 19.0 / 60 + 32.0 / 3600), "+0:19:32", true, N},
        // Southern summer in January; half-hour and quarter-hour zones.
        {"Sydney", 15, 1, 2000, 12, 0, true, 1.0, "+10:00", true, N},
        {"Adelaide", 15, 1, 2000, 12, 0, true, 1.5, "+9:30", true, N},
        {"Adelaide", 15, 7, 2000, 12, 0, true, 2.5, "+9:30", false, N},
        {"Kathmandu", 15, 1, 2000, 12, 0, true, 6.25, "+5:45", false, N},
        {"Kathmandu", 15, 1, 1980, 12, 0, true, 6.5, "+5:30", false, N},
        // West of Greenwich with clocks ahead of it: Madrid in summer.
        {"Madrid", 15, 7, 1990, 12, 0, true, 10.0, "-1:00", true, N},
        // On the meridian (0:00 E counts as west, as in the computation) and
        // just east of it, in British Standard Time and in summer time.
        {"Blackheath", 1, 1, 1970, 12, 0, true, 11.0, "-1:00", false, N},
        {"Chatham", 1, 1, 1970, 12, 0, true, 11.0, "+1:00", false, N},
        {"Chatham", 15, 7, 1990, 12, 0, true, 11.0, "+0:00", true, N},
        // Spring and autumn changes: 2:30 AM did not exist in New York on
        // 14 March 2021 (read on standard time, the moment of 3:30 AM EDT);
        // 1:30 AM came twice on 7 November 2021 (the first, EDT, is taken).
        {"New York City", 14, 3, 2021, 2, 30, false, 7.5, "+5:00", false, LocalTimeKind::Skipped},
        {"New York City", 7, 11, 2021, 1, 30, false, 5.5, "+5:00", true, LocalTimeKind::Repeated},
        {"Paris", 28, 3, 2021, 2, 30, false, 1.5, "+1:00", false, LocalTimeKind::Skipped},
        {"Paris", 31, 10, 2021, 2, 30, false, 0.5, "+1:00", true, LocalTimeKind::Repeated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.place << " " << c.day << "-" << c.month << "-" << c.year);
        ChartRequest r = At(*db, c.place, c.day, c.month, c.year, c.hour, c.minute, c.pm);
        const ZoneAtDateResult z = ZoneOfRequest(*db, r);
        ASSERT_TRUE(z.ok) << z.message.toStdString();
        ApplyZone(z, r);
        EXPECT_EQ(r.gmtOffset, c.offset);
        EXPECT_EQ(r.daylight, c.daylight);
        EXPECT_EQ(z.kind, c.kind);
        EXPECT_NEAR(UniversalTimeOf(r), c.ut, 0.01 * kSecond);
        // Computing again gives the same: the request's zone is not moved.
        EXPECT_EQ(UniversalTimeOf(r), UniversalTimeOf(r));
        // The offset text goes through the time-zone boxes unchanged.
        const OffsetParts parts = SplitOffset(z.gmtOffset);
        EXPECT_EQ(JoinOffset(parts.signHours, parts.minutes), z.gmtOffset);
        EXPECT_NEAR(parts.zone, z.zone, 1e-6);
    }
}

TEST_F(StoreTest, ZoneLineNamesWhatWasTaken) {
    const auto line = [&](const char* place, int d, int m, int y, int h, int min, bool pm) {
        return ZoneLineText(ZoneOfRequest(*db, At(*db, place, d, m, y, h, min, pm))).toStdString();
    };
    EXPECT_EQ(line("Hyderabad", 15, 8, 1943, 10, 30, false),
              "Asia/Kolkata, 15-Aug-1943: +5:30, daylight (war time) in force");
    EXPECT_EQ(line("New York City", 15, 1, 1975, 9, 0, false),
              "America/New_York, 15-Jan-1975: +5:00, standard time (EST)");
    EXPECT_EQ(line("New York City", 15, 1, 1974, 9, 0, false),
              "America/New_York, 15-Jan-1974: +5:00, daylight (EDT) in force");
    EXPECT_EQ(line("London", 1, 6, 1943, 12, 0, true),
              "Europe/London, 1-Jun-1943: -2:00, daylight (double summer time, BDST) of 2:00 in force and "
              "included in the offset");
    EXPECT_EQ(
        line("New York City", 14, 3, 2021, 2, 30, false),
        "America/New_York, 14-Mar-2021: +5:00, standard time (EST); 2:30 AM was skipped when the clocks "
        "went forward: it is read on the clock before the change, the moment the clocks showed as 3:30 "
        "AM");
    EXPECT_EQ(
        line("New York City", 7, 11, 2021, 1, 30, false),
        "America/New_York, 7-Nov-2021: +5:00, daylight (EDT) in force; 1:30 AM came twice when the clocks "
        "went back: the first is taken, clear Day Light for the second");
    // Clearing Day Light on the repeated hour gives the second showing, an hour later.
    ChartRequest second = At(*db, "New York City", 7, 11, 2021, 1, 30, false);
    ApplyZone(ZoneOfRequest(*db, second), second);
    second.daylight = false;
    EXPECT_NEAR(UniversalTimeOf(second), 6.5, 0.01 * kSecond);
}

TEST_F(StoreTest, WithoutAZoneIdOrADateNothingIsLookedUp) {
    // A place whose row has no zone id keeps the place master's offset.
    QSqlQuery clear(db->connection());
    ASSERT_TRUE(clear.exec(QStringLiteral(
        "INSERT INTO place (country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin, longew, "
        "latitudedeg, latitudemin, latns, zoneid, placekey, countrykey) "
        "SELECT country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin, longew, latitudedeg, "
        "latitudemin, latns, NULL, placekey, countrykey FROM atlas.place WHERE Place = 'Chennai'")));
    ChartRequest chennai = At(*db, "Chennai", 15, 8, 1943, 10, 30, false);
    const ChartRequest before = chennai;
    const ZoneAtDateResult none = ZoneOfRequest(*db, chennai);
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.zoneId.isEmpty());
    ApplyZone(none, chennai);
    EXPECT_EQ(chennai.gmtOffset, before.gmtOffset);
    EXPECT_EQ(chennai.zone, before.zone);
    EXPECT_FALSE(chennai.daylight);

    // A place that is not in the master at all, an id the tz database does
    // not know, and a date no calendar has.
    EXPECT_TRUE(PlaceZoneId(*db, QStringLiteral("No Such Place")).isEmpty());
    EXPECT_EQ(PlaceZoneId(*db, QStringLiteral("hYDERABAD")), "Asia/Kolkata");
    const ZoneAtDateResult unknown =
        ZoneAtDate(QStringLiteral("Mars/Olympus"), QDate(2000, 1, 1), QTime(12, 0), 0);
    EXPECT_FALSE(unknown.ok);
    EXPECT_EQ(ZoneLineText(unknown).toStdString(),
              "Mars/Olympus, 1-Jan-2000: not in this computer's time-zone database");
    const ZoneAtDateResult feb31 = ZoneOfRequest(*db, At(*db, "Hyderabad", 31, 2, 1990, 10, 0, false));
    EXPECT_FALSE(feb31.ok);
    EXPECT_EQ(feb31.zoneId, "Asia/Kolkata");
}

TEST(ZoneAtDate, OddShiftsAndClockTimesAreHeldExactly) {
    // Lord Howe Island moves its clocks by half an hour: Day Light stays off
    // and the zone holds the whole +11:00.
    const ZoneAtDateResult howe =
        ZoneAtDate(QStringLiteral("Australia/Lord_Howe"), QDate(2000, 1, 15), QTime(12, 0), -159.1);
    ASSERT_TRUE(howe.ok);
    EXPECT_TRUE(howe.daylight);
    EXPECT_EQ(howe.DaylightShift(), 1800);
    EXPECT_FALSE(howe.daylightFlag);
    EXPECT_TRUE(howe.wholeOffset);
    EXPECT_EQ(howe.gmtOffset, "+11:00");
    EXPECT_EQ(EffectiveOffset(howe.zone, howe.daylightFlag, -159.1), 11 * 3600);
    // Irish winter time is daylight time with a negative shift in the tz
    // database; it reads as the standard time it is in practice.
    const ZoneAtDateResult dublin =
        ZoneAtDate(QStringLiteral("Europe/Dublin"), QDate(2000, 1, 15), QTime(12, 0), 6.25);
    ASSERT_TRUE(dublin.ok);
    EXPECT_FALSE(dublin.daylight);
    EXPECT_EQ(dublin.gmtOffset, "+0:00");
    // 12 AM is midnight and 12 PM noon; a clock past midnight moves to the
    // next day, as the computation reads it.
    ChartRequest r;
    r.day = "31";
    r.month = "12";
    r.year = "1999";
    r.hour = "12";
    r.minute = "15";
    EXPECT_EQ(RequestMoment(r).time, QTime(0, 15));
    r.am = false;
    r.pm = true;
    EXPECT_EQ(RequestMoment(r).time, QTime(12, 15));
    r.hour = "13";  // 25:15
    EXPECT_EQ(RequestMoment(r).date, QDate(2000, 1, 1));
    EXPECT_EQ(RequestMoment(r).time, QTime(1, 15));
    EXPECT_EQ(OffsetTextOfSeconds(-4 * 3600 - 56 * 60 - 2), "-4:56:02");
}

// Random places and moments 1900-2030: the chart's universal time equals
// the tz database's own conversion of the local time, to the precision of
// the single-precision zone (well under a second). Skipped and repeated
// times have no single answer there and are left to the table above.
TEST_F(StoreTest, RandomPlacesAndDatesAgreeWithTheZoneDatabase) {
    QSqlQuery rows(db->connection());
    ASSERT_TRUE(rows.exec(QStringLiteral("SELECT Place FROM atlas.place WHERE zoneid <> '' ORDER BY rowid")));
    QStringList places;
    while (rows.next()) places << rows.value(0).toString();
    ASSERT_GT(places.size(), 100000);

    std::mt19937 random(17);
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        const QString place = places[static_cast<int>(random() % static_cast<unsigned>(places.size()))];
        const QDate date = QDate(1900, 1, 1).addDays(static_cast<qint64>(random() % 47847));
        const int minutes = static_cast<int>(random() % 1440);
        const int hour24 = minutes / 60;
        ChartRequest r = At(*db, place.toUtf8().constData(), date.day(), date.month(), date.year(),
                            hour24 % 12 == 0 ? 12 : hour24 % 12, minutes % 60, hour24 >= 12);
        const ZoneAtDateResult z = ZoneOfRequest(*db, r);
        SCOPED_TRACE(ZoneLineText(z).toStdString() + " " + place.toStdString());
        ASSERT_TRUE(z.ok) << z.message.toStdString();
        if (z.kind != LocalTimeKind::Normal) continue;
        ApplyZone(z, r);
        const QDateTime local(date, QTime(hour24, minutes % 60), QTimeZone(z.zoneId.toUtf8()));
        const QDateTime midnight(date, QTime(0, 0), Qt::UTC);
        const double expected = static_cast<double>(midnight.secsTo(local.toUTC())) / 3600.0;
        EXPECT_NEAR(UniversalTimeOf(r), expected, 0.01 * kSecond);
        ++checked;
    }
    EXPECT_GT(checked, 2900);
}

// A zone's changes read once answer as the zone itself: every field of
// ZoneAtDate, for every zone of the atlas, at clock times on both sides of
// its changes (where skipped and repeated times are) and outside the years
// kept.
TEST_F(StoreTest, ZoneChangesReadOnceAnswerAsTheZone) {
    QSqlQuery rows(db->connection());
    ASSERT_TRUE(rows.exec(QStringLiteral("SELECT DISTINCT zoneid FROM atlas.place WHERE zoneid <> ''")));
    QStringList ids;
    while (rows.next()) ids << rows.value(0).toString();
    ASSERT_GT(ids.size(), 300);
    const auto fields = [](const ZoneAtDateResult& z) {
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
            .arg(ZoneLineText(z))
            .arg(z.utcOffset)
            .arg(z.standardOffset)
            .arg(z.otherOffset)
            .arg(static_cast<int>(z.kind))
            .arg(z.gmtOffset)
            .arg(static_cast<double>(z.zone), 0, 'g', 9)
            .arg(z.daylightFlag)
            .arg(z.wholeOffset);
    };
    std::mt19937 random(29);
    int compared = 0;
    for (const QString& id : ids) {
        const QTimeZone tz(id.toUtf8());
        const ZoneChanges changes(tz);
        QList<QDateTime> locals{QDateTime(QDate(1700, 6, 1), QTime(12, 0)),
                                QDateTime(QDate(1800, 1, 1), QTime(0, 30)),
                                QDateTime(QDate(2300, 6, 1), QTime(12, 0))};
        // Every tenth year's changes (those of the zone's rule after the
        // last one its file lists among them), and random days between.
        for (int year = 1850; year < 2150; year += 10) {
            const QDateTime start(QDate(year, 1, 1), QTime(0, 0), QTimeZone::utc());
            for (const QTimeZone::OffsetData& change : tz.transitions(start, start.addYears(1).addSecs(-1))) {
                const QDateTime wall = change.atUtc.addSecs(tz.offsetFromUtc(change.atUtc.addSecs(-1)));
                for (const int s : {-86400, -3600, -1, 0, 1, 1800, 3599, 3600, 86400})
                    locals << QDateTime(wall.date(), wall.time()).addSecs(s);
            }
            locals << QDateTime(QDate(year + 3, 1, 1).addDays(random() % 365), QTime(12, 0));
        }
        for (const QDateTime& local : locals) {
            const QTime minute(local.time().hour(), local.time().minute(), local.time().second());
            for (const double longitude : {-78.5, 74.0}) {
                EXPECT_EQ(fields(ZoneAtDate(changes, id, local.date(), minute, longitude)),
                          fields(ZoneAtDate(id, local.date(), minute, longitude)))
                    << id.toStdString() << " " << local.toString(Qt::ISODate).toStdString();
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 100000);
}

}  // namespace
}  // namespace orvik
