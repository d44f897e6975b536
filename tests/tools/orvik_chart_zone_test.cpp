// orvik-chart with a place of the place master: the offset and daylight flag
// in force at the request's date, unless the options give them, and where
// the JSON request says they came from.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "store/database.h"
#include "tools/tool_run.h"
#include "western/directions.h"

namespace orvik {
namespace {

using testing::Output;
using testing::RunTool;

// Checks the exit status without stopping the test, so a failed run still prints its standard
// error and yields an empty object when the output is not JSON, which then fails the field checks
// that follow.
QJsonObject Parse(const Output& o) {
    EXPECT_EQ(o.status, 0) << o.err.toStdString();
    return QJsonDocument::fromJson(o.out).object();
}

// A missing chart or universalTime key reads as 0.0, so a wrong output shape shows up as a
// mismatch against the expected hours instead of a crash.
double Ut(const QJsonObject& json) { return json["chart"].toObject()["universalTime"].toDouble(); }

// Builds a request by place name with --today pinned, so every run reads the same day; callers
// append further options to the returned list.
QStringList At(const char* place, const char* date, const char* time, const char* ampm) {
    return {"--name", "Zone", "--date",  date,  "--time",  time,
            "--ampm", ampm,   "--place", place, "--today", "2024-01-01"};
}

// Each row's expected universal time is its local time moved by the offset and, when daylight is
// in force, by one more hour: New York at noon with +5:00 and daylight gives 12 + 5 − 1 = 16,
// Hyderabad at 10:30 with +5:30 and daylight gives 10.5 − 5.5 − 1 = 4, Kathmandu at noon without
// daylight gives 12 − 5.75 = 6.25.
TEST(OrvikChartZone, PlaceTakesItsZoneAtTheRequestsDate) {
    const struct {
        const char* place;
        const char* date;
        const char* time;
        const char* ampm;
        const char* offset;
        bool daylight;
        double ut;
    } cases[] = {
        {"New York City", "15/1/1974", "12:00", "PM", "+5:00", true, 16.0},
        {"New York City", "15/1/1975", "12:00", "PM", "+5:00", false, 17.0},
        {"London", "1/1/1970", "12:00", "PM", "-1:00", false, 11.0},
        {"Hyderabad", "15/8/1943", "10:30", "AM", "+5:30", true, 4.0},
        {"Sydney", "15/1/2000", "12:00", "PM", "+10:00", true, 1.0},
        {"Kathmandu", "15/1/2000", "12:00", "PM", "+5:45", false, 6.25},
        {"New York City", "14/3/2021", "2:30", "AM", "+5:00", false, 7.5},  // skipped: standard time
    };
    // The last New York row asks for 2:30 AM, a clock time the zone skips; the expected 7.5 is 2.5
    // + 5 with no daylight hour taken off.
    for (const auto& c : cases) {
        // Labels each failure with its place and date, since every row runs the same checks.
        SCOPED_TRACE(::testing::Message() << c.place << " " << c.date);
        const QJsonObject json = Parse(RunTool(At(c.place, c.date, c.time, c.ampm)));
        const QJsonObject req = json["request"].toObject();
        EXPECT_EQ(req["gmtOffset"].toString(), c.offset);
        EXPECT_EQ(req["daylight"].toBool(), c.daylight);
        // Both sources name the zone database because the request gives neither an offset nor a
        // daylight option.
        EXPECT_EQ(req["offsetSource"].toString(), "zone database");
        EXPECT_EQ(req["daylightSource"].toString(), "zone database");
        EXPECT_NEAR(Ut(json), c.ut, 1e-9);
    }
    // The zone id and zone line are checked once, on the wartime Hyderabad row; the line restates
    // the offset and flag found above.
    const QJsonObject req = Parse(RunTool(At("Hyderabad", "15/8/1943", "10:30", "AM")))["request"].toObject();
    EXPECT_EQ(req["zoneId"].toString(), "Asia/Kolkata");
    EXPECT_EQ(req["zoneLine"].toString(), "Asia/Kolkata, 15-Aug-1943: +5:30, daylight (war time) in force");
}

TEST(OrvikChartZone, OptionsGivenWinAndSayWhereTheValuesCameFrom) {
    // The wartime Hyderabad request, reused below with flags appended.
    const QStringList wartime = At("Hyderabad", "15/8/1943", "10:30", "AM");
    // An explicit flag keeps the place master's offset; the zone line still
    // says what the zone database gives.
    QJsonObject json = Parse(RunTool(wartime + QStringList{QStringLiteral("--no-daylight")}));
    QJsonObject req = json["request"].toObject();
    // With --no-daylight the offset stays +5:30 and no hour is taken off, so 10.5 − 5.5 = 5.0,
    // while the zone line still reports daylight in force.
    EXPECT_FALSE(req["daylight"].toBool());
    EXPECT_EQ(req["offsetSource"].toString(), "place master");
    EXPECT_EQ(req["daylightSource"].toString(), "--no-daylight");
    EXPECT_EQ(req["zoneLine"].toString(), "Asia/Kolkata, 15-Aug-1943: +5:30, daylight (war time) in force");
    EXPECT_NEAR(Ut(json), 5.0, 1e-9);
    // London with --daylight: the offset now comes from the place master as +0:00 rather than the
    // zone database's -1:00, and the flag takes one hour off, 12 − 0 − 1 = 11, the same instant
    // the zone database gave without a flag.
    json =
        Parse(RunTool(At("London", "1/1/1970", "12:00", "PM") + QStringList{QStringLiteral("--daylight")}));
    req = json["request"].toObject();
    EXPECT_EQ(req["gmtOffset"].toString(), "+0:00");
    EXPECT_EQ(req["daylightSource"].toString(), "--daylight");
    EXPECT_NEAR(Ut(json), 11.0, 1e-9);

    // A place given directly: nothing is looked up.
    req = Parse(RunTool({"--name", "Zone", "--date", "15/8/1943", "--time", "10:30", "--offset", "+5:30",
                         "--longitude", "78:29E", "--latitude", "17:23N", "--place", "Hyderabad"}))["request"]
              .toObject();
    // Longitude, latitude and --offset are given, so no zone lookup runs even though --place names
    // a known place: daylight is off with source "not given" and both zone fields are JSON null.
    EXPECT_FALSE(req["daylight"].toBool());
    EXPECT_EQ(req["offsetSource"].toString(), "--offset");
    EXPECT_EQ(req["daylightSource"].toString(), "not given");
    EXPECT_TRUE(req["zoneId"].isNull());
    EXPECT_TRUE(req["zoneLine"].isNull());

    // Both daylight flags together are a usage error with exit status 2; the output is read
    // directly because Parse expects status 0.
    const Output both = RunTool(wartime + QStringList{"--daylight", "--no-daylight"});
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(both.err.contains("exclude each other")) << both.err.toStdString();
}

TEST(OrvikChartZone, PlaceWithoutZoneIdTakesThePlaceMastersOffset) {
    // The demo database is copied into a temporary folder so the inserted row never reaches the
    // shipped file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nozone.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), path));
    // QFile::copy carries the source's permissions over, so owner write is set for the insert
    // below.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        // The connection lives only inside this block and is gone before the tool opens the same
        // file.
        QString error;
        auto db = Database::Open(path, &error);
        ASSERT_NE(db, nullptr) << error.toStdString();
        QSqlQuery q(db->connection());
        // Copies Hyderabad's row from the atlas schema on this connection into table place with
        // zoneid NULL, so the tool finds the place without a zone id.
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO place (country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin, longew, "
            "latitudedeg, latitudemin, latns, zoneid, placekey, countrykey) "
            "SELECT country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin, longew, latitudedeg, "
            "latitudemin, latns, NULL, placekey, countrykey FROM atlas.place WHERE Place = 'Hyderabad'")));
    }
    // --db points the tool at the modified copy.
    const QJsonObject json =
        Parse(RunTool(At("Hyderabad", "15/8/1943", "10:30", "AM") + QStringList{"--db", path}));
    const QJsonObject req = json["request"].toObject();
    // Without a zone id the place master's +5:30 is used and daylight stays off and not given, so
    // 10.5 − 5.5 = 5.0 and no zone id is reported.
    EXPECT_EQ(req["gmtOffset"].toString(), "+5:30");
    EXPECT_FALSE(req["daylight"].toBool());
    EXPECT_EQ(req["offsetSource"].toString(), "place master");
    EXPECT_EQ(req["daylightSource"].toString(), "not given");
    EXPECT_TRUE(req["zoneId"].isNull());
    EXPECT_NEAR(Ut(json), 5.0, 1e-9);
}

TEST(OrvikChartZone, DirectionsAndMatchTakeTheZoneOfTheirOwnMoments) {
    // A winter birth in New York; the chart of 1 June 2024 at noon is in EDT.
    const QJsonObject json = Parse(
        RunTool(At("New York City", "15/1/1975", "12:00", "PM") + QStringList{"--now", "2024-06-01 12:00"}));
    // Builds by hand the chart the tool should use for the --now moment: New York's coordinates
    // with offset 5 and daylight on, since that moment is in daylight time even though the birth
    // date is in winter.
    ChartRequest today;
    today.name = "Zone";
    today.longDeg = "74";
    today.longMin = "0";
    today.ew = "W";
    today.latDeg = "40";
    today.latMin = "43";
    today.ns = "N";
    today.zone = 5.0f;
    today.daylight = true;
    const ChartForNow expected = computeChartForNow(today, {2024, 6, 1, 12, 0});
    ASSERT_TRUE(expected.ok);
    const AspectPoints points = AspectPointLongitudes(expected.chart);
    const QJsonArray printed = json["directions"]["points"].toArray();
    // The printed array is zero-based while AspectPoints is read from index 1 to kAspectPoints,
    // hence printed[i − 1] against points[i]; EXPECT_EQ on doubles demands the values match
    // exactly.
    ASSERT_EQ(printed.size(), kAspectPoints);
    for (int i = 1; i <= kAspectPoints; ++i)
        EXPECT_EQ(printed[i - 1].toDouble(), points[static_cast<std::size_t>(i)]) << i;

    // Each side of a match takes the zone of its own date: the girl's wartime date gets daylight
    // from the zone database, the boy's later date none.
    const QJsonObject match = Parse(
        RunTool({"match", "--girl-date", "15/8/1943", "--girl-time", "10:30", "--girl-place", "Hyderabad",
                 "--boy-date", "15/8/1975", "--boy-time", "10:30", "--boy-place", "Hyderabad"}));
    EXPECT_TRUE(match["girl"]["daylight"].toBool());
    EXPECT_EQ(match["girl"]["offsetSource"].toString(), "zone database");
    EXPECT_FALSE(match["boy"]["daylight"].toBool());
    // --girl-no-daylight changes the daylight source of the girl's side only.
    const Output flagged = RunTool({"match", "--girl-date", "15/8/1943", "--girl-time", "10:30",
                                    "--girl-place", "Hyderabad", "--girl-no-daylight", "--boy-date",
                                    "15/8/1975", "--boy-time", "10:30", "--boy-place", "Hyderabad"});
    EXPECT_EQ(Parse(flagged)["girl"].toObject()["daylightSource"].toString(), "--no-daylight");
}

// --now-utc is the same instant as --now at the place's clock: by the zone
// id (New York in December, EST), else by the offset and flag given.
TEST(OrvikChartZone, NowInUniversalTimeIsReadOnTheClocksOfThePlace) {
    struct Case {
        QStringList place;
        const char* local;
    };
    // Each case pairs a set of place options with the local reading of universal 18:10: New York
    // by zone id in winter is 18:10 − 5 = 13:10; +5:00 at a western longitude with --daylight is
    // 14:10, the flag applying whatever the date; +5:30 at an eastern longitude is 18:10 + 5:30 =
    // 23:40.
    const Case cases[] = {
        {{"--place", "New York City"}, "2026-12-13 13:10"},
        {{"--offset", "+5:00", "--longitude", "74:00W", "--latitude", "40:43N", "--daylight"},
         "2026-12-13 14:10"},
        {{"--offset", "+5:30", "--longitude", "78:29E", "--latitude", "17:23N"}, "2026-12-13 23:40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local);
        const QStringList request =
            QStringList{"--name", "Now", "--date", "15/8/1975", "--time", "10:30", "--today", "2026-12-13"} +
            c.place;
        // The same request runs twice, with --now-utc and with --now at the case's local time; the
        // universal run must report that local reading, and the directions and rulingNow blocks of
        // both runs must be equal JSON.
        const QJsonObject utc = Parse(RunTool(request + QStringList{"--now-utc", "2026-12-13 18:10"}));
        const QJsonObject local = Parse(RunTool(request + QStringList{"--now", c.local}));
        EXPECT_EQ(utc["rulingNow"].toObject()["now"].toString(), c.local);
        EXPECT_EQ(utc["directions"], local["directions"]);
        EXPECT_EQ(utc["rulingNow"], local["rulingNow"]);
    }
    // Both now options together are a usage error with exit status 2.
    const Output both = RunTool(At("London", "1/1/2000", "10:00", "AM") +
                                QStringList{"--now", "2026-12-13 18:10", "--now-utc", "2026-12-13 18:10"});
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(both.err.contains("--now and --now-utc exclude each other")) << both.err.toStdString();
}

}  // namespace
}  // namespace orvik
