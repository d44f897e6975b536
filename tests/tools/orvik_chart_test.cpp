// orvik-chart, run as a separate process the way scripts use it.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <memory>

#include "chart/chart_tables.h"
#include "chart/compute.h"
#include "chart/ephemeris.h"
#include "kp/rectify.h"
#include "kp/ruling_now.h"
#include "kp/significators.h"
#include "session/accept.h"
#include "store/database.h"
#include "store/requests.h"
#include "tools/tool_run.h"
#include "vedic/ashtakavarga.h"
#include "vedic/ashtakoota.h"
#include "vedic/mangal_dosha.h"
#include "vedic/match.h"
#include "vedic/shodasavarga.h"
#include "vedic/vargas.h"
#include "western/aspects.h"
#include "western/directions.h"
#include "zodiac/legacy_to_unicode.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

using testing::Output;
using testing::RunTool;

// Decodes the tool's stdout as one JSON document. A parse error is recorded as a non-fatal failure
// carrying Qt's message, and the function still returns doc.object(). That object is empty when
// the output was not a JSON object, so the caller's field checks fail one by one instead of
// crashing.
QJsonObject Parse(const Output& o) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(o.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
}

// The Western New York request as command-line options. The date is day/month order, 4 July 1990,
// as NewYorkRequest's day "4" and month "7" show. --today 2024-03-01 pins the date that the
// in-process comparisons pass to AcceptChart as {1, 3, 2024}.
const QStringList kNewYork = {"--name",  "Asha",        "--date",   "4/7/1990",   "--time",
                              "9:05",    "--ampm",      "PM",       "--daylight", "--offset",
                              "+5:00",   "--longitude", "73:58W",   "--latitude", "40:45N",
                              "--today", "2024-03-01",  "--method", "western"};

// Built whole rather than assigned field by field: GCC 12 misreads the
// inlined assignment of short literals as an overlapping copy (-Wrestrict).
ChartRequest NewYorkRequest() {
    // The same request as kNewYork, in the field form the in-process pipeline takes. zone 5.0 is
    // the offset as given before daylight saving. am/pm and optKP/optWestern are the paired flags
    // for "PM" and "western". Any change here must be matched in kNewYork, or the exact
    // field-by-field comparisons below fail.
    return ChartRequest{.name = "Asha",
                        .lastName = "",
                        .day = "4",
                        .month = "7",
                        .year = "1990",
                        .hour = "9",
                        .minute = "5",
                        .am = false,
                        .pm = true,
                        .daylight = true,
                        .place = "",
                        .state = "",
                        .country = "",
                        .longDeg = "73",
                        .longMin = "58",
                        .ew = "W",
                        .latDeg = "40",
                        .latMin = "45",
                        .ns = "N",
                        .gmtOffset = "+5:00",
                        .zone = 5.0f,
                        .optKP = false,
                        .optWestern = true};
}

// Runs the tool and then the same request through AcceptChart in this process, and compares the
// two with exact equality, doubles included. The printed JSON numbers therefore have to read back
// to the very same doubles.
TEST(OrvikChart, PrintsThePipelineResultSoItReadsBackExactly) {
    const Output o = RunTool(kNewYork);
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QJsonObject json = Parse(o);

    // The same request through the pipeline in this process.
    QString error;
    // An in-memory copy of the built demo database. The in-process run writes its house, planet
    // and signify tables there, leaving the file on disk as the tool reads it.
    auto db = Database::OpenInMemoryCopy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    NameTables names = MakeNameTables();
    CurrentChart chart;
    // {1, 3, 2024} is the same day as --today 2024-03-01, given in day, month, year order. If they
    // differed, the dasha lists compared at the end could differ.
    const AcceptResult r = AcceptChart(*db, names, NewYorkRequest(), chart, {1, 3, 2024});
    ASSERT_TRUE(r.ok) << r.message;

    const QJsonObject c = json["chart"].toObject();
    EXPECT_EQ(c["zone"].toDouble(), 4.0);  // daylight moved it; the request keeps +5
    // The request echoes the +5 offset as given, while the chart above carries the offset after
    // daylight saving.
    EXPECT_EQ(json["request"].toObject()["zone"].toDouble(), 5.0);
    EXPECT_EQ(c["universalTime"].toDouble(), chart.universalTime);
    EXPECT_EQ(c["centuries"].toDouble(), chart.centuries);
    EXPECT_EQ(c["siderealTime"].toDouble(), chart.siderealTime);
    EXPECT_EQ(c["method"].toString(), "western");
    // lon is printed 0-based with all 29 entries matching chart.lon[0..28] one to one. cusp, retro
    // and houseSign are 1-based in CurrentChart but printed from index 0, hence the i - 1 below.
    const QJsonArray lon = c["lon"].toArray(), cusp = c["cusp"].toArray(), retro = c["retro"].toArray(),
                     houseSign = c["houseSign"].toArray();
    ASSERT_EQ(lon.size(), 29);
    ASSERT_EQ(cusp.size(), 12);
    ASSERT_EQ(retro.size(), 12);
    ASSERT_EQ(houseSign.size(), 12);
    for (int i = 0; i <= 28; ++i) EXPECT_EQ(lon[i].toDouble(), chart.lon[i]) << i;
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(cusp[i - 1].toDouble(), chart.cusp[i]) << i;
        EXPECT_EQ(retro[i - 1].toBool(), chart.retro[i]) << i;
        EXPECT_EQ(houseSign[i - 1].toInt(), chart.houseSign[i]) << i;
    }
    EXPECT_EQ(c["tithiName"].toString().toStdString(), chart.tithiName);
    // 4 July 1990 fell on a Wednesday, which the tool prints as weekday 4 with its English name.
    EXPECT_EQ(c["weekday"].toInt(), 4);
    EXPECT_EQ(c["weekdayName"].toString(), "Wednesday");

    // The tool's house, planet and psignify arrays are checked against the rows AcceptChart wrote
    // into the in-memory tables. Only a few columns of each row are compared; row order must
    // match.
    const QJsonArray house = json["house"].toArray(), planet = json["planet"].toArray(),
                     signify = json["psignify"].toArray();
    // Read back here because AcceptChart stores these rows in the database rather than in its
    // result.
    const auto houses = ReadHouseRows(*db);
    const auto planets = ReadPlanetRows(*db);
    const auto rows = ReadSignifyRows(*db);
    ASSERT_EQ(house.size(), 12);
    ASSERT_EQ(planet.size(), 13);
    ASSERT_EQ(signify.size(), 9);
    for (int i = 0; i < 12; ++i) {
        const QJsonObject h = house[i].toObject();
        EXPECT_EQ(h["hnumber"].toInt(), houses[i].hnumber);
        EXPECT_EQ(h["hsign"].toString().toStdString(), houses[i].hsign);
        EXPECT_EQ(h["hmin"].toDouble(), houses[i].hmin);
        EXPECT_EQ(h["hsublord"].toString().toStdString(), houses[i].hsublord);
    }
    for (int i = 0; i < 13; ++i) {
        const QJsonObject p = planet[i].toObject();
        EXPECT_EQ(p["pname"].toString().toStdString(), planets[i].pname);
        EXPECT_EQ(p["psymbol"].toString().toStdString(), planets[i].psymbol);
        EXPECT_EQ(p["phouse"].toInt(), planets[i].phouse);
        EXPECT_EQ(p["retro"].toBool(), planets[i].retro);
        EXPECT_EQ(p["subsub"].toString().toStdString(), planets[i].subsub);
    }
    for (int i = 0; i < 9; ++i) {
        const QJsonObject s = signify[i].toObject();
        EXPECT_EQ(s["planet"].toString().toStdString(), rows[i].planet);
        EXPECT_EQ(s["planethouse"].toInt(), rows[i].planethouse);
        EXPECT_EQ(s["prasi2"].toInt(), rows[i].prasi2);
        EXPECT_EQ(s["drishti1"].toInt(), rows[i].drishti1);
    }
    // Both dasha lists must match AcceptResult's lists in length and in order, entry by entry.
    const QJsonObject dasha = json["dasha"].toObject();
    QStringList running, sub;
    for (const auto& v : dasha["running"].toArray()) running << v.toString();
    for (const auto& v : dasha["subPeriods"].toArray()) sub << v.toString();
    ASSERT_EQ(running.size(), static_cast<int>(r.running.size()));
    for (int i = 0; i < running.size(); ++i) EXPECT_EQ(running[i].toStdString(), r.running[i]);
    ASSERT_EQ(sub.size(), static_cast<int>(r.subPeriods.size()));
    for (int i = 0; i < sub.size(); ++i) EXPECT_EQ(sub[i].toStdString(), r.subPeriods[i]);
}

// The place is looked up in the master by name, typed in lower case here. The request is then
// filled from the match: country, east/west letter and offset. --chart kp-horary with --kp-number
// 23 sets the chart's method to "kp" even though --method vedic is given.
TEST(OrvikChart, PlaceFromTheMasterKpHoraryAndHindi) {
    const Output o =
        RunTool({"--name",   "Prashna", "--date",     "1/1/2000", "--time",    "12:00",       "--ampm",
                 "PM",       "--place", "hyderabad",  "--chart",  "kp-horary", "--kp-number", "23",
                 "--method", "vedic",   "--language", "hindi",    "--today",   "2001-01-01"});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QJsonObject json = Parse(o);
    const QJsonObject req = json["request"].toObject();
    // The chart's method is printed as "kp" for a KP horary chart, whatever --method says.
    EXPECT_EQ(req["country"].toString(), "India");  // matched without regard to case
    EXPECT_EQ(req["ew"].toString(), "E");
    EXPECT_EQ(req["gmtOffset"].toString(), "+5:30");
    const QJsonObject c = json["chart"].toObject();
    EXPECT_EQ(c["method"].toString(), "kp");
    EXPECT_EQ(c["chartType"].toString(), "kp-horary");
    EXPECT_EQ(c["kpNumber"].toInt(), 23);
    // Under kp-horary the first cusp is expected near 30.001 degrees.
    EXPECT_NEAR(c["cusp"].toArray()[0].toDouble(), 30.001, 1e-9);
    // With --language hindi, names come in the Hindi tables' stored spelling, unconverted.
    EXPECT_EQ(c["weekdayName"].toString(), "Sainavaar");
    EXPECT_EQ(json["planet"].toArray()[0].toObject()["pname"].toString(), "riva");
    EXPECT_EQ(json["planet"].toArray()[12].toObject()["pname"].toString(), "fxa^ca-unaa");

    // --unicode converts the Hindi names and nothing else.
    QStringList args = {"--name",    "Prashna",    "--date", "1/1/2000",  "--time",  "12:00",     "--place",
                        "Hyderabad", "--language", "hindi",  "--unicode", "--today", "2001-01-01"};
    // This second run omits --chart, --method and --ampm. --unicode maps the stored name through
    // legacyToUnicode, in both the planet and the psignify rows. The planet symbol is checked to
    // be a single character.
    const QJsonObject uni = Parse(RunTool(args));
    const QJsonObject sun = uni["planet"].toArray()[0].toObject();
    EXPECT_EQ(sun["pname"].toString().toStdString(), legacyToUnicode("riva"));
    EXPECT_EQ(sun["psymbol"].toString().size(), 1);
    EXPECT_EQ(uni["psignify"].toArray()[0].toObject()["planet"].toString().toStdString(),
              legacyToUnicode("riva"));
}

// Flattens a JSON array into ints. A non-integer element becomes -1 through toInt's default, so a
// wrong type shows as a mismatch instead of a plausible 0. A value that is not an array gives an
// empty vector.
std::vector<int> Ints(const QJsonValue& array) {
    std::vector<int> out;
    for (const auto& v : array.toArray()) out.push_back(v.toInt(-1));
    return out;
}

// Overload for fixed-size arrays computed in this process, so that they compare with the JSON side
// as vector<int> through EXPECT_EQ.
template <std::size_t N>
std::vector<int> Ints(const std::array<int, N>& values) {
    return {values.begin(), values.end()};
}

// Divisional charts and points from the chart's own longitudes: tropical for
// a Western chart, the ayanamsa never applied again.
TEST(OrvikChart, SaptavargaAndAshtakavargaOfTheComputedChart) {
    // The Western request, so these divisional signs must come from the chart's tropical
    // longitudes as printed.
    const Output o = RunTool(kNewYork);
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QJsonObject json = Parse(o);

    QString error;
    auto db = Database::OpenInMemoryCopy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    NameTables names = MakeNameTables();
    CurrentChart chart;
    ASSERT_TRUE(AcceptChart(*db, names, NewYorkRequest(), chart, {1, 3, 2024}).ok);

    // 13 saptavarga rows: rows 1..12 use chart.lon[1..12] and row 13 uses the ascendant, cusp[1].
    // Each row's first entry is the rasi sign, lon / 30 + 1. For example, 95.5 degrees gives 3 + 1
    // = sign 4, and 359.9 gives sign 12.
    const QJsonArray saptavarga = json["saptavarga"].toArray();
    ASSERT_EQ(saptavarga.size(), 13);
    for (int row = 1; row <= 13; ++row) {
        const double lon = row == 13 ? chart.cusp[1] : chart.lon[row];
        EXPECT_EQ(Ints(saptavarga[row - 1]), Ints(vargaSigns(lon))) << "row " << row;
        EXPECT_EQ(saptavarga[row - 1].toArray()[0].toInt(), static_cast<int>(lon / 30.0) + 1);
    }

    // The sixteen: D1 .. D60 for Sun .. Ketu and the ascendant.
    const QJsonObject shodasa = json["shodasavarga"].toObject();
    // One key per division, "D1", "D9" and so on, built from kShodasavargaDivisions. Point p is
    // chart.lon[p + 1], except at index kShodasavargaAscendant, which takes the ascendant cusp[1].
    ASSERT_EQ(shodasa.size(), kShodasavargaCount);
    for (const int division : kShodasavargaDivisions) {
        const QJsonArray signs = shodasa[QStringLiteral("D%1").arg(division)].toArray();
        ASSERT_EQ(signs.size(), kShodasavargaPoints) << "D" << division;
        for (int p = 0; p < kShodasavargaPoints; ++p) {
            const double lon = p == kShodasavargaAscendant ? chart.cusp[1] : chart.lon[p + 1];
            EXPECT_EQ(signs[p].toInt(), DivisionalSign(lon, division)) << "D" << division << " point " << p;
        }
    }
    // Sun's D9 from DivisionalSign and vargaSigns entry 3 of the Sun are two routes to one sign,
    // so they must agree.
    EXPECT_EQ(shodasa["D9"].toArray()[0].toInt(), vargaSigns(chart.lon[1])[3]) << "the same navamsa";

    const QJsonObject ashtaka = json["ashtakavarga"].toObject();
    // Eight reference signs, each a 1-based sign of lon / 30 + 1. Slots 0..6 come from
    // chart.lon[1..7] and slot 7 from the ascendant. ashtakavargaPoints is fed these same signs,
    // so the comparison below checks the tool's table against the in-process one.
    ReferenceSigns signs{};
    for (int r = 1; r <= 8; ++r)
        signs[r - 1] = static_cast<int>((r == 8 ? chart.cusp[1] : chart.lon[r]) / 30.0) + 1;
    EXPECT_EQ(Ints(ashtaka["referenceSigns"]), Ints(signs));
    const AshtakavargaPoints points = ashtakavargaPoints(signs);
    const QJsonArray rows = ashtaka["rows"].toArray();
    ASSERT_EQ(rows.size(), 7);
    for (int p = 0; p < 7; ++p) EXPECT_EQ(Ints(rows[p]), Ints(points.rows[p])) << "planet " << p + 1;
    EXPECT_EQ(Ints(ashtaka["totals"]), Ints(points.totals));
    const QJsonArray houseRow = ashtaka["houseRow"].toArray();
    ASSERT_EQ(houseRow.size(), 12);
    // houseRow is indexed by sign, and the houses are counted from the ascendant's sign. That sign
    // holds "Lagna", and the next sign holds "2". signs[7] % 12 turns the next 1-based sign into a
    // 0-based index and wraps it. Example: a lagna in sign 12 puts "Lagna" at index 11 and "2" at
    // index 0.
    EXPECT_EQ(houseRow[signs[7] - 1].toString(), "Lagna");
    EXPECT_EQ(houseRow[signs[7] % 12].toString(), "2");

    // Hindi: the House row's Lagna in the stored code, or converted.
    const QStringList hindi = {"--name",     "A",       "--date",    "1/1/2000",  "--time",
                               "1:00",       "--place", "Hyderabad", "--method",  "vedic",
                               "--language", "hindi",   "--today",   "2001-01-01"};
    // The same Hindi request run twice, with and without --unicode. Both charts are equal, so the
    // lagna sign read from the first run indexes the house row of both.
    const QJsonObject stored = Parse(RunTool(hindi))["ashtakavarga"].toObject();
    const QJsonObject converted = Parse(RunTool(hindi + QStringList{"--unicode"}))["ashtakavarga"].toObject();
    const int lagna = stored["referenceSigns"].toArray()[7].toInt();
    ASSERT_TRUE(lagna >= 1 && lagna <= 12);
    // In Hindi the label is the stored lower-case code rather than the English "Lagna".
    EXPECT_EQ(stored["houseRow"].toArray()[lagna - 1].toString(), "lagna");
    EXPECT_EQ(converted["houseRow"].toArray()[lagna - 1].toString().toStdString(), legacyToUnicode("lagna"));
}

// With --db, the tool writes its tables into the named file. The file should then hold 12 house,
// 13 planet and 9 signify rows, the same counts the tool prints.
TEST(OrvikChart, WritesTheTablesOfAGivenDatabaseFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("charts.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), path));
    // Owner read-write is set explicitly so that the tool can write the copy, whatever mode the
    // built file had.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QStringList args = kNewYork;
    args << "--db" << path;
    ASSERT_EQ(RunTool(args).status, 0);
    QString error;
    auto db = Database::Open(path, &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    EXPECT_EQ(ReadHouseRows(*db).size(), 12u);
    EXPECT_EQ(ReadPlanetRows(*db).size(), 13u);
    EXPECT_EQ(ReadSignifyRows(*db).size(), 9u);
}

// The whole file as bytes, or an empty array when the file cannot be opened. It is used to check
// that a refused run left the file byte for byte as it was.
QByteArray FileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A --db file another program holds (its lock beside the file) is refused
// untouched with exit status 1; free again, it is written. The extreme
// offsets are accepted.
TEST(OrvikChart, RefusesADatabaseFileInUse) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("charts.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), path));
    const QStringList args = {"--name", "A",           "--date",  "1/1/2000",   "--time", "1:00", "--offset",
                              "-14:00", "--longitude", "160:00W", "--latitude", "10:00N", "--db", path};
    {
        // The lock is taken here under the name path + ".lock", the lock file the tool is expected
        // to check. tryLock(0) does not wait, so a stale lock fails the test at once.
        QLockFile lock(path + ".lock");
        ASSERT_TRUE(lock.tryLock(0));
        // Snapshot of the file taken before the refused run, so that any write by that run would
        // show.
        const QByteArray before = FileContent(path);
        const Output o = RunTool(args);
        EXPECT_EQ(o.status, 1);
        EXPECT_TRUE(o.out.isEmpty());
        EXPECT_TRUE(o.err.contains("is in use by another program")) << o.err.toStdString();
        EXPECT_TRUE(o.err.contains(path.toUtf8())) << o.err.toStdString();
        EXPECT_EQ(FileContent(path), before);
    }
    // With --wait the run waits for the file and goes on once it is free.
    {
        // Held through a unique_ptr so that the lock can be released in the middle of the block by
        // destroying the QLockFile, while the child keeps running.
        auto lock = std::make_unique<QLockFile>(path + ".lock");
        ASSERT_TRUE(lock->tryLock(0));
        QProcess waiting;
        // Started with QProcess rather than RunTool, because RunTool blocks until the tool exits
        // and the lock could not be released in between.
        waiting.start(QStringLiteral(ORVIK_BIN_DIR "/orvik-chart"), args + QStringList{"--wait", "20"});
        ASSERT_TRUE(waiting.waitForStarted());
        // Still running after 0.7 s shows the tool is waiting on the held lock, neither failing
        // nor writing.
        EXPECT_FALSE(waiting.waitForFinished(700)) << "it waits while the file is held";
        lock.reset();
        ASSERT_TRUE(waiting.waitForFinished(30000));
        EXPECT_EQ(waiting.exitCode(), 0) << waiting.readAllStandardError().toStdString();
        // A --wait value that is not a number is a usage error, status 2, kept apart from status 1
        // for a file in use.
        EXPECT_EQ(RunTool(args + QStringList{"--wait", "soon"}).status, 2);
    }
    const Output o = RunTool(args);
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    // An offset of -14:00 sits at the lower end of the accepted range and is printed unchanged as
    // the zone, since no daylight saving is given. After the run no lock file remains beside the
    // database.
    EXPECT_EQ(Parse(o)["chart"].toObject()["zone"].toDouble(), -14.0);
    EXPECT_FALSE(QFile::exists(path + ".lock"));
    QStringList east = args;
    // The same request at the upper end, +14:00. Only the offset changes; the longitude stays
    // west.
    east[east.indexOf("-14:00")] = "+14:00";
    EXPECT_EQ(RunTool(east).status, 0);
}

// Two runs at once on one --db file: each prints the rows of its own request
// (those of the same request on a private copy), or is refused as the file
// is in use (with --wait, it waits its turn); never a mix.
TEST(OrvikChart, TwoRunsOnOneFileEachPrintTheirOwnRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("charts.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), path));
    const QStringList requests[2] = {
        {"--name", "First", "--date", "1/1/1950", "--time", "6:15", "--place", "Hyderabad", "--today",
         "2024-01-01"},
        {"--name", "Second", "--date", "9/9/1999", "--time", "11:45", "--ampm", "PM", "--place", "Chennai",
         "--today", "2024-01-01"},
    };
    // Reference output of each request, run alone without --db, so that no other run can touch its
    // rows.
    QJsonObject expected[2];
    for (int k = 0; k < 2; ++k) {
        const Output o = RunTool(requests[k]);
        ASSERT_EQ(o.status, 0) << o.err.toStdString();
        expected[k] = Parse(o);
    }
    int printed = 0;
    // Six rounds of two runs started together on the same file. Even rounds have no --wait, so one
    // run may be refused with status 1. Odd rounds add --wait 30, so both runs must finish with
    // status 0.
    for (int round = 0; round < 6; ++round) {
        QProcess runs[2];
        for (int k = 0; k < 2; ++k)
            runs[k].start(QStringLiteral(ORVIK_BIN_DIR "/orvik-chart"),
                          requests[k] + QStringList{"--db", path} +
                              (round % 2 == 1 ? QStringList{"--wait", "30"} : QStringList{}));
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            ASSERT_TRUE(runs[k].waitForFinished(30000));
            const Output o{runs[k].exitCode(), runs[k].readAllStandardOutput(),
                           runs[k].readAllStandardError()};
            // Status 1 is tolerated only in rounds without --wait. In a --wait round it fails the
            // ASSERT_EQ below.
            if (o.status == 1 && round % 2 == 0) {
                EXPECT_TRUE(o.err.contains("is in use by another program")) << o.err.toStdString();
                continue;
            }
            ASSERT_EQ(o.status, 0) << o.err.toStdString();
            const QJsonObject json = Parse(o);
            // Each table printed under contention must equal that request's solo output exactly. A
            // run that printed rows the other run had written would fail here.
            for (const char* table : {"house", "planet", "psignify"})
                EXPECT_EQ(json[table], expected[k][table]) << table;
            ++printed;
        }
    }
    // Guards against every run in every round having been refused.
    EXPECT_GT(printed, 0);
    // The file holds whole rows of one of the two requests.
    QString error;
    auto db = Database::Open(path, &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    const std::vector<PlanetRow> planets = ReadPlanetRows(*db);
    ASSERT_EQ(planets.size(), 13u);
    const QJsonArray first = expected[0]["planet"].toArray(), second = expected[1]["planet"].toArray();
    // True only when all 13 stored planet rows agree with one request's printed rows on pmin and
    // psign. A table mixing rows of both requests matches neither list.
    const auto matches = [&planets](const QJsonArray& rows) {
        for (std::size_t i = 0; i < planets.size(); ++i)
            if (rows[static_cast<int>(i)].toObject()["pmin"].toDouble() != planets[i].pmin ||
                rows[static_cast<int>(i)].toObject()["psign"].toString().toStdString() != planets[i].psign)
                return false;
        return true;
    };
    EXPECT_TRUE(matches(first) || matches(second));
}

// The help text names options as well as JSON keys, such as saptavarga and houseRow.
TEST(OrvikChart, HelpAndBadOptions) {
    const Output help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("--kp-number"));
    EXPECT_TRUE(help.out.contains("--today"));
    EXPECT_TRUE(help.out.contains("saptavarga"));
    EXPECT_TRUE(help.out.contains("houseRow"));

    const QStringList base = {"--name", "A", "--date", "1/1/2000", "--time", "1:00", "--place", "Hyderabad"};
    // Each case pairs bad arguments with a piece of text the error must contain. Each case must
    // exit with status 2 and print nothing on stdout.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--date", "1/1/2000", "--time", "1:00", "--place", "Hyderabad"}, "--name"},
        {base.mid(0, 6), "place"},
        {base + QStringList{"--time", "2:00"}, "twice"},
        {{"--name", "A", "--date", "1/1/2000", "--time", "13:00", "--place", "Hyderabad"}, "hour"},
        {{"--name", "A", "--date", "31/13/2000", "--time", "1:00", "--place", "Hyderabad"}, "month"},
        {base + QStringList{"--method", "tropical"}, "--method"},
        {base + QStringList{"--chart", "kp-horary"}, "--kp-number"},
        {base + QStringList{"--kp-number", "250"}, "KP number"},
        {base + QStringList{"--today", "2024-13-01"}, "--today"},
        {base + QStringList{"--language", "french"}, "--language"},
        {base + QStringList{"--offset", "+5:30"}, "together"},
        {{"--name", "A", "--date", "1/1/2000", "--time", "1:00", "--offset", "5:30", "--longitude", "78:29E",
          "--latitude", "17:23N"},
         "--offset"},
        {{"--name", "A", "--date", "1/1/2000", "--time", "1:00", "--offset", "+5:30", "--longitude", "78:29N",
          "--latitude", "17:23N"},
         "longitude"},
        {{"--name", "A", "--date", "1/1/2000", "--time", "1:00", "--offset", "+14:01", "--longitude",
          "78:29E", "--latitude", "17:23N"},
         "within -14:00 .. +14:00"},
        {{"--name", "A", "--date", "1/1/2000", "--time", "1:00", "--offset", "-99:59", "--longitude",
          "78:29W", "--latitude", "17:23N"},
         "within -14:00 .. +14:00"},
        {{"--name", "A", "--date", "1/1/2000", "--time", "1:00", "--place", "Zzyzx Nowhere"},
         "Zzyzx Nowhere"},
        {{"--name", "Name / Question", "--date", "1/1/2000", "--time", "1:00", "--place", "Hyderabad"},
         "Enter Name Or Question"},
        {base + QStringList{"--frobnicate"}, "--frobnicate"},
        {base + QStringList{"stray"}, "stray"},
    };
    for (const auto& c : cases) {
        const Output o = RunTool(c.args);
        EXPECT_EQ(o.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(o.out.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(o.err.contains(c.says)) << o.err.toStdString();
    }
}

// Each printed aspect cell against the same cell computed in this process.
void ExpectCells(const QJsonArray& printed, const std::vector<AspectCell>& cells) {
    ASSERT_EQ(printed.size(), static_cast<int>(cells.size()));
    for (int i = 0; i < printed.size(); ++i) {
        const QJsonObject p = printed[i].toObject();
        const AspectCell& c = cells[static_cast<std::size_t>(i)];
        EXPECT_EQ(p["row"].toInt(), c.row);
        EXPECT_EQ(p["col"].toInt(), c.col);
        EXPECT_EQ(p["separation"].toInt(), c.separation);
        EXPECT_EQ(p["label"].isNull(), c.kind == AspectKind::None);
        if (c.kind != AspectKind::None) {
            EXPECT_EQ(p["label"].toString().toStdString(), AspectStyleOf(c.kind).label);
        }
        EXPECT_EQ(p["colour"].isNull(), !c.colour.has_value());
        if (c.colour) {
            EXPECT_EQ(p["colour"].toString().toStdString(), ColourText(*c.colour));
        }
        EXPECT_EQ(p["bold"].toBool(), c.bold);
        EXPECT_EQ(p["text"].toString().toStdString(), c.text);
    }
}

TEST(OrvikChart, AspectsAndDirectionsAtAGivenMoment) {
    // The chart's own minute (9:05 PM) and a later one.
    QStringList args = kNewYork;
    // 1990-07-04 21:05 is the birth moment of kNewYork, 9:05 PM on 4/7/1990, written in --now's
    // year-first form.
    args << "--now"
         << "1990-07-04 21:05";
    const Output same = RunTool(args);
    ASSERT_EQ(same.status, 0) << same.err.toStdString();
    const QJsonObject json = Parse(same);

    const ChartRequest request = NewYorkRequest();
    CurrentChart chart;
    // ComputeChart needs no database; the natal aspects depend only on the chart.
    ASSERT_TRUE(ComputeChart(request, MakeNameTables(), chart).ok);
    const AspectPoints natal = AspectPointLongitudes(chart);
    ExpectCells(json["aspects"].toArray(), NatalAspectCells(natal));

    const QJsonObject directions = json["directions"].toObject();
    EXPECT_EQ(directions["now"].toString(), "1990-07-04 21:05");
    // With now equal to birth, each of the 14 direction points coincides with its natal point.
    // Every diagonal cell therefore reads zero separation and a conjunction, and exactly 14 such
    // cells must be found.
    ASSERT_EQ(directions["points"].toArray().size(), 14);
    int diagonal = 0;
    for (const auto& v : directions["cells"].toArray()) {
        const QJsonObject c = v.toObject();
        if (c["row"].toInt() != c["col"].toInt()) continue;
        ++diagonal;
        EXPECT_EQ(c["text"].toString(), "0\nConjun");
    }
    EXPECT_EQ(diagonal, 14);

    args = kNewYork;
    // The --now=value form is accepted as well as a separate value.
    args << "--now=2024-03-01 06:40";
    const QJsonObject later = Parse(RunTool(args))["directions"].toObject();
    // ClockReading is year-first here, unlike the day-first date given to AcceptChart.
    const ChartForNow today = computeChartForNow(request, {2024, 3, 1, 6, 40});
    ASSERT_TRUE(today.ok);
    const AspectPoints points = AspectPointLongitudes(today.chart);
    // AspectPoints is 1-based up to kAspectPoints, while the printed array starts at 0.
    for (int i = 1; i <= kAspectPoints; ++i)
        EXPECT_EQ(later["points"].toArray()[i - 1].toDouble(), points[static_cast<std::size_t>(i)]) << i;
    ExpectCells(later["cells"].toArray(), DirectionCells(natal, points));

    // Without --now the output has no directions key at all.
    EXPECT_FALSE(Parse(RunTool(kNewYork)).contains("directions"));
    // An impossible day, hour 24, a date without a time, and a word are each rejected with status
    // 2 and a message naming --now.
    for (const char* bad : {"2024-02-30 10:00", "2024-03-01 24:00", "2024-03-01", "now"}) {
        args = kNewYork;
        args << "--now" << bad;
        const Output o = RunTool(args);
        EXPECT_EQ(o.status, 2) << bad;
        EXPECT_TRUE(o.err.contains("--now")) << o.err.toStdString();
    }
}

TEST(OrvikChart, EphemerisPrintsOneObjectPerDay) {
    // From 1 to 1 April inclusive: 31 days of March plus one gives 32 lines, one JSON object each.
    const Output o =
        RunTool({"ephemeris", "--from", "2003-03-01", "--to", "2003-04-01", "--method", "western"});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    QList<QByteArray> lines = o.out.split('\n');
    // Output ending with a line break leaves an empty last element after split. Taking it off
    // checks the final newline and leaves only the day lines.
    ASSERT_EQ(lines.takeLast(), QByteArray());  // every line ends with a line break
    ASSERT_EQ(lines.size(), 32);

    std::vector<EphemerisRow> rows;
    // The same range computed in this process, seeded from the first day under the Western method.
    // The tool's rows must match these one to one.
    ForEachEphemerisRow(EphemerisSeed(Method::Western, {2003, 3, 1}), Method::Western, {2003, 3, 1},
                        {2003, 4, 1}, [&rows](const EphemerisRow& r) { rows.push_back(r); });
    ASSERT_EQ(rows.size(), 32u);
    for (int i = 0; i < lines.size(); ++i) {
        QJsonParseError error;
        const QJsonObject day = QJsonDocument::fromJson(lines[i], &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i].toStdString();
        const EphemerisRow& row = rows[static_cast<std::size_t>(i)];
        // Line i is the date i days after the start; the tool prints it both as ISO text and as
        // the ephemeris's own date text.
        const CivilDate date = AddDays({2003, 3, 1}, i);
        EXPECT_EQ(day["date"].toString(), QDate(date.year, date.month, date.day).toString(Qt::ISODate));
        EXPECT_EQ(day["dateText"].toString().toStdString(), EphemerisDateText(date));
        const QJsonArray lon = day["lon"].toArray(), retro = day["retro"].toArray(),
                         cells = day["cells"].toArray();
        ASSERT_EQ(lon.size(), 12);
        for (int k = 1; k <= 12; ++k) {
            const auto K = static_cast<std::size_t>(k);
            // Row arrays are 1-based in EphemerisRow for k = 1..12 and printed from index 0.
            EXPECT_EQ(lon[k - 1].toDouble(), row.lon[K]) << i << " " << k;
            EXPECT_EQ(retro[k - 1].toBool(), row.retro[K]);
            EXPECT_EQ(cells[k - 1].toString(), QString::fromLatin1(row.cell[K].c_str()));
        }
    }
    // One degree sign per cell over 12 cells. This is counted after UTF-8 decoding, so a Latin-1
    // byte left in the output would not count.
    EXPECT_EQ(QString::fromUtf8(lines[0]).count(QChar(0xB0)), 12);  // the degree sign in UTF-8

    // A one-day range prints exactly one line.
    const Output one = RunTool({"ephemeris", "--from=2003-03-01", "--to=2003-03-01"});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out.count('\n'), 1);

    // Given a request, the rows run on its chart, as the window's rows run on
    // the chart in hand: they equal rows seeded with that chart's ayanamsa,
    // and differ from the rows of a chart of the first day.
    const QStringList request = {"--name",      "A",      "--date",     "4/7/1970", "--time",
                                 "9:05",        "--ampm", "PM",         "--offset", "+5:30",
                                 "--longitude", "78:29E", "--latitude", "17:23N"};
    // A chart of the same request, with no --method given, supplies the ayanamsa and lon[0] for a
    // KP seed. Rows computed in this process from that seed must equal the tool's rows when the
    // request options follow the ephemeris range.
    const QJsonObject seedChart = Parse(RunTool(request))["chart"].toObject();
    PlanetState seed;
    seed.method = Method::KP;
    seed.ayanamsa = seedChart["ayanamsa"].toDouble();
    seed.lon[0] = seedChart["lon"].toArray()[0].toDouble();
    std::vector<std::string> expected;
    ForEachEphemerisRow(seed, Method::KP, {2003, 1, 1}, {2003, 12, 31}, [&expected](const EphemerisRow& r) {
        for (std::size_t k = 1; k <= 12; ++k) expected.push_back(r.cell[k]);
    });
    // All cells of all lines in order, as Latin-1 strings, matching EphemerisRow::cell.
    const auto cellsOf = [](const QByteArray& out) {
        std::vector<std::string> cells;
        for (const QByteArray& line : out.trimmed().split('\n'))
            for (const auto& cell : QJsonDocument::fromJson(line).object()["cells"].toArray())
                cells.push_back(cell.toString().toLatin1().toStdString());
        return cells;
    };
    const QStringList year = {"ephemeris", "--from", "2003-01-01", "--to", "2003-12-31"};
    const Output seeded = RunTool(year + request);
    ASSERT_EQ(seeded.status, 0) << seeded.err.toStdString();
    EXPECT_EQ(cellsOf(seeded.out), expected);
    // The same year without a request is seeded differently, and its cells must differ.
    EXPECT_NE(cellsOf(RunTool(year).out), expected);

    // A tropical row is that of a Western chart of its own moment, whatever
    // day the range starts on.
    const auto lastRow = [](const char* from) {
        const Output out =
            RunTool({"ephemeris", "--from", from, "--to", "2000-01-01", "--method", "western"});
        const QList<QByteArray> rowLines = out.out.trimmed().split('\n');
        return QJsonDocument::fromJson(rowLines.last()).object()["lon"].toArray();
    };
    const QJsonArray fromThatDay = lastRow("2000-01-01");
    EXPECT_EQ(lastRow("1900-01-01"), fromThatDay);
    const QJsonObject chart = Parse(RunTool({"--name", "X", "--date", "1/1/2000", "--time", "12:00", "--ampm",
                                             "AM", "--offset", "+0:00", "--longitude", "0:00E", "--latitude",
                                             "0:00N", "--method", "western"}))["chart"]
                                  .toObject();
    // The ephemeris row matches a Western chart at midnight UT at 0 degrees longitude and
    // latitude. Row entry k - 1 pairs with chart lon index k, to 1e-9.
    for (int k = 1; k <= 12; ++k)
        EXPECT_NEAR(fromThatDay[k - 1].toDouble(), chart["lon"].toArray()[k].toDouble(), 1e-9) << k;

    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"ephemeris", "--from", "2003-03-02", "--to", "2003-03-01"}, "reversed"},
        {{"ephemeris", "--from", "2003-03-02", "--to", "2203-03-03"}, "200 years"},
        {{"ephemeris", "--from", "2000-02-29", "--to", "2200-03-01"}, "2200-02-28"},
        {{"ephemeris", "--from", "2003-02-30", "--to", "2003-03-03"}, "--from"},
        {{"ephemeris", "--from", "2003-03-01"}, "--to"},
        {{"ephemeris", "--from", "2003-03-01", "--to", "2003-03-02", "--method", "sidereal"}, "--method"},
        {{"ephemeris", "--from", "2003-03-01", "--to", "2003-03-02", "--name", "A"}, "--date is required"},
        {{"ephemeris", "--from", "2003-03-01", "--to"}, "needs a value"},
    };
    for (const auto& c : cases) {
        const Output bad = RunTool(c.args);
        EXPECT_EQ(bad.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(bad.out.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(bad.err.contains(c.says)) << bad.err.toStdString();
    }
}

// ---- marriage match ----------------------------------------------------------

TEST(OrvikChartMatch, ChartOutputHoldsTheMoonUnderBothMethods) {
    // East of Greenwich with daylight saving, charted as Vedic.
    const Output o = RunTool({"--name", "Ravi", "--date", "15/8/1987", "--time", "10:30", "--ampm", "PM",
                              "--daylight", "--offset", "+5:30", "--longitude", "78:29E", "--latitude",
                              "17:23N", "--method", "vedic", "--today", "2024-03-01"});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QJsonObject json = Parse(o);
    const QJsonObject match = json["match"].toObject();
    // The Vedic chart's Moon is the match Moon of the same request; KP adds 0.1.
    const double vedic = match["vedic"]["moon"].toDouble();
    // The match's Vedic Moon is the chart's lon[2] exactly, since the chart is Vedic.
    // std::remainder gives the KP difference in (-180, 180]. So a KP Moon at 0.05 against a Vedic
    // 359.95 still reads 0.1 rather than -359.9.
    EXPECT_EQ(vedic, json["chart"]["lon"][2].toDouble());
    EXPECT_NEAR(std::remainder(match["kp"]["moon"].toDouble() - vedic, 360.0), 0.1, 1e-9);
    NameTables names = MakeNameTables();
    for (const char* method : {"vedic", "kp"}) {
        const QJsonObject m = match[method].toObject();
        // Star, rasi and segment are recomputed from the printed Moon, once for each method.
        // Segment must be at least 1.
        const MoonStar star = MoonStarOf(names, m["moon"].toDouble());
        EXPECT_EQ(m["nakshatra"].toString().toStdString(), star.nakshatra) << method;
        EXPECT_EQ(m["rasi"].toString().toStdString(), star.rasi) << method;
        EXPECT_EQ(m["rasiNumber"].toInt(), star.rasiNumber) << method;
        EXPECT_EQ(m["nakshatraNumber"].toInt(), star.nakshatraNumber) << method;
        EXPECT_EQ(m["segment"].toInt(), star.segment) << method;
        EXPECT_GE(star.segment, 1) << method;
    }
}

// Girl and boy births by place lookup. The girl has no --girl-ampm, so her 6:40 is read as AM.
const QStringList kPair = {"match",        "--girl-date", "12/3/1992",  "--girl-time", "6:40",
                           "--girl-place", "Hyderabad",   "--boy-date", "2/11/1989",   "--boy-time",
                           "11:15",        "--boy-ampm",  "PM",         "--boy-place", "Chennai"};

// Writes `points(k)` into row k of links1 of a copy of the built database.
QString DatabaseWithPoints(const QTemporaryDir& dir, const std::function<int(int)>& points) {
    const QString path = dir.filePath(QStringLiteral("points.db"));
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QString error;
    auto db = Database::Open(path, &error);
    EXPECT_NE(db, nullptr) << error.toStdString();
    QSqlQuery q(db->connection());
    EXPECT_TRUE(q.exec(QStringLiteral("DELETE FROM links1")));
    q.prepare(QStringLiteral("INSERT INTO links1 (points) VALUES (?)"));
    for (int k = 0; k < 1296; ++k) {
        q.bindValue(0, points(k));
        EXPECT_TRUE(q.exec());
    }
    return path;
}

TEST(OrvikChartMatch, ScoresAPairFromTheTableWithTheKootaBreakdown) {
    const Output o = RunTool(kPair + QStringList{"--method", "vedic"});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QJsonObject json = Parse(o);
    EXPECT_EQ(json["method"].toString(), "vedic");
    const QJsonObject girl = json["girl"].toObject(), boy = json["boy"].toObject();
    // Default name "Girl " with a trailing space, and time "6:40  AM" with two spaces, as the tool
    // prints them.
    EXPECT_EQ(girl["name"].toString(), "Girl ");
    EXPECT_EQ(girl["time"].toString(), "6:40  AM");
    EXPECT_EQ(boy["place"].toString(), "Chennai");
    const int g = girl["segment"].toInt(), b = boy["segment"].toInt();
    ASSERT_GE(g, 1);
    ASSERT_GE(b, 1);
    // The segment must be the one starSegment gives for the printed rasi and nakshatra numbers.
    EXPECT_EQ(g, starSegment(girl["rasiNumber"].toInt(), girl["nakshatraNumber"].toInt()));

    const KootaScores scores = ScoreKootas(g, b);
    const QJsonObject kootas = json["kootas"].toObject();
    for (int k = 0; k < kKootaCount; ++k)
        EXPECT_EQ(kootas[KootaKey(static_cast<Koota>(k))].toDouble(),
                  scores.points[static_cast<std::size_t>(k)]);
    EXPECT_EQ(kootas["total"].toDouble(), scores.Total());
    EXPECT_EQ(json["points"].toInt(), scores.TablePoints());
    // Recommendable from 18 points up. The cases below probe both sides of that line, 17 and 18.
    EXPECT_EQ(json["recommendable"].toBool(), scores.TablePoints() >= 18);

    // The points and the verdict come from links1: 17 and 18 either side of
    // the line, then the row order (row k holds k mod 37: row 37 is girl 2, boy 1).
    QTemporaryDir dir;
    const struct {
        std::function<int(int)> points;
        int expected;
        const char* verdict;
    } cases[] = {
        {[](int) { return 17; }, 17, "Marriage Match is not recommandable"},
        {[](int) { return 18; }, 18, "Marriage Match is recommandable"},
        {[](int k) { return k % 37; }, ((g - 1) * 36 + b - 1) % 37, nullptr},
    };
    for (const auto& c : cases) {
        const Output run =
            RunTool(kPair + QStringList{"--method", "vedic", "--db", DatabaseWithPoints(dir, c.points)});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject j = Parse(run);
        EXPECT_EQ(j["points"].toInt(), c.expected);
        // Replacing links1 changes only the points. The girl's segment stays what the demo
        // database gave.
        EXPECT_EQ(j["girl"]["segment"].toInt(), g);
        if (c.verdict) {
            EXPECT_EQ(j["verdict"].toString(), c.verdict);
        }
    }
}

// Each person's Mangal dosha from the whole chart of their birth: the same
// Mars, Moon, Venus and ascendant a single run of that birth prints.
TEST(OrvikChartMatch, MangalDoshaOfEachPersonFromTheirWholeChart) {
    const Output o = RunTool(kPair + QStringList{"--method", "vedic"});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QJsonObject dosha = Parse(o)["mangalDosha"].toObject();
    const QStringList births[] = {
        {"--date", "12/3/1992", "--time", "6:40", "--place", "Hyderabad"},
        {"--date", "2/11/1989", "--time", "11:15", "--ampm", "PM", "--place", "Chennai"}};
    std::array<MangalDosha, 2> expected{};
    for (std::size_t k = 0; k < 2; ++k) {
        const Output single = RunTool(QStringList{"--name", "A", "--method", "vedic"} + births[k]);
        ASSERT_EQ(single.status, 0) << single.err.toStdString();
        const QJsonObject chart = Parse(single)["chart"].toObject();
        const QJsonArray lon = chart["lon"].toArray();
        expected[k] = MangalDoshaOf(lon[3].toDouble(), chart["cusp"].toArray()[0].toDouble(),
                                    lon[2].toDouble(), lon[6].toDouble());
    }
    for (std::size_t k = 0; k < 2; ++k) {
        const QJsonObject person = dosha[k == 0 ? "girl" : "boy"].toObject();
        SCOPED_TRACE(k == 0 ? "girl" : "boy");
        const MangalDosha& e = expected[k];
        EXPECT_EQ(person["marsSign"].toInt(), e.marsSign);
        EXPECT_EQ(person["fromAscendant"].toInt(), e.fromAscendant);
        EXPECT_EQ(person["fromMoon"].toInt(), e.fromMoon);
        EXPECT_EQ(person["fromVenus"].toInt(), e.fromVenus);
        EXPECT_EQ(person["present"].toBool(), e.Present());
        // Cancellation and the text also depend on the other person's dosha, so expected[1 - k] is
        // passed in.
        EXPECT_EQ(person["cancelled"].toBool(), MangalDoshaCancelled(e, expected[1 - k]));
        EXPECT_EQ(person["text"].toString().toStdString(), MangalDoshaText(e, expected[1 - k]));
    }
}

TEST(OrvikChartMatch, HelpAndBadOptions) {
    const Output help = RunTool({"match", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("--girl-date"));
    EXPECT_TRUE(RunTool({"--help"}).out.contains("orvik-chart match"));

    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {kPair.mid(0, 12), "--boy-ampm needs a value"},
        {kPair.mid(0, 7) + kPair.mid(9), "--boy-date is required"},
        {kPair + QStringList{"--method", "western"}, "--method"},
        {kPair + QStringList{"--girl-offset", "+5:30"},
         "--girl-offset, --girl-longitude and --girl-latitude"},
        {kPair + QStringList{"--boy-chart", "horary"}, "--boy-chart"},
        {kPair + QStringList{"--date", "1/1/2000"}, "--date"},
        {QStringList{"match", "--girl-date", "1/1/2000", "--girl-time", "1:00", "--girl-place",
                     "Zzyzx Nowhere", "--boy-date", "1/1/2000", "--boy-time", "1:00", "--boy-place",
                     "Chennai"},
         "Zzyzx Nowhere"},
    };
    for (const auto& c : cases) {
        const Output o = RunTool(c.args);
        EXPECT_EQ(o.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(o.out.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(o.err.contains(c.says)) << o.err.toStdString();
    }
}

}  // namespace
}  // namespace orvik

namespace orvik {
namespace {

// orvik-chart rectify gives the spans the rectification computes for the
// same request and moment of judgement, every one of them, with the settings.
TEST(OrvikChartRectify, SpansAndCandidatesOfTheComputation) {
    // A KP rectification over ±12 minutes around 10:30, judged at 2024-06-01 17:30. The test
    // checks the settings, the ruling set, every span and the candidates against Rectify run in
    // this process.
    const QStringList args = {"rectify",  "--name",     "Ravi",        "--date",          "15/8/1975",
                              "--time",   "10:30",      "--offset",    "+5:30",           "--longitude",
                              "78:28E",   "--latitude", "17:23N",      "--method",        "kp",
                              "--window", "12",         "--judgement", "2024-06-01 17:30"};
    const Output o = RunTool(args);
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QJsonObject top = Parse(o);
    const QJsonObject settings = top["settings"].toObject();
    EXPECT_EQ(settings["window"].toInt(), 12);
    EXPECT_EQ(settings["judgement"].toString(), "2024-06-01 17:30");
    EXPECT_EQ(settings["engine"].toString(), "builtin");
    // The given time is echoed year-first with seconds.
    EXPECT_EQ(top["request"].toObject()["given"].toString(), "1975-08-15 10:30:00");

    const ChartRequest request{.name = "Ravi",
                               .lastName = "",
                               .day = "15",
                               .month = "8",
                               .year = "1975",
                               .hour = "10",
                               .minute = "30",
                               .place = "",
                               .state = "",
                               .country = "",
                               .longDeg = "78",
                               .longMin = "28",
                               .ew = "E",
                               .latDeg = "17",
                               .latMin = "23",
                               .ns = "N",
                               .gmtOffset = "+5:30",
                               .zone = 5.5f};
    NameTables names = MakeNameTables(kEnglish);
    // The ruling planets at the judgement moment, for the request's own place, feed Rectify with
    // the same window of 12 minutes.
    const RulingPlanetsOfMoment moment = RulingPlanetsAt(names, request, ClockReading{2024, 6, 1, 17, 30});
    ASSERT_TRUE(moment.ok);
    const RulingSet ruling = RulingSetOf(names, moment.rows);
    const RectifyResult expected = Rectify(request, names, ruling, 12);
    ASSERT_TRUE(expected.ok);

    // The printed ruling set is the names of the planets 1..9 flagged in ruling, in id order.
    QStringList rulingNames;
    for (int p = 1; p <= 9; ++p)
        if (ruling[static_cast<std::size_t>(p)])
            rulingNames << QString::fromStdString(names.planetNames[static_cast<std::size_t>(p)]);
    QStringList written;
    for (const QJsonValue v : top["rulingSet"].toArray()) written << v.toString();
    EXPECT_EQ(written, rulingNames);

    const QJsonArray spans = top["spans"].toArray();
    ASSERT_EQ(spans.size(), static_cast<qsizetype>(expected.spans.size()));
    // More than three spans are required, so the comparison covers real changes of lords across
    // the window.
    ASSERT_GT(spans.size(), 3);
    const auto name = [&names](int id) {
        return QString::fromStdString(names.planetNames[static_cast<std::size_t>(id)]);
    };
    for (qsizetype i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject s = spans[i].toObject();
        const RectifySpan& e = expected.spans[static_cast<std::size_t>(i)];
        EXPECT_EQ(s["first"].toInt(), e.first);
        EXPECT_EQ(s["last"].toInt(), e.last);
        // first and last are inclusive seconds, so a span from -720 to -700 lasts 21 seconds.
        EXPECT_EQ(s["seconds"].toInt(), e.last - e.first + 1);
        const QJsonObject asc = s["ascendant"].toObject();
        const char* keys[] = {"sign", "star", "sub", "subSub"};
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(asc[keys[k]].toObject()["planet"].toString(), name(e.ascendantLords[k]));
            EXPECT_EQ(asc[keys[k]].toObject()["ruling"].toBool(), e.ascendantRuling[k]);
        }
        EXPECT_EQ(s["moon"].toObject()["sub"].toObject()["planet"].toString(), name(e.moonLords[2]));
        EXPECT_EQ(s["score"].toInt(), e.score);
        // A span is a candidate exactly when its ascendant sub lord is among the ruling planets.
        EXPECT_EQ(s["candidate"].toBool(), asc["sub"].toObject()["ruling"].toBool());
    }
    // Spans cover the whole window in seconds from the given time, -720 to +720 for 12 minutes.
    // The first span's start text is 10:30 minus 12 minutes, 10:18:00.
    EXPECT_EQ(spans.first().toObject()["first"].toInt(), -12 * 60);
    EXPECT_EQ(spans.last().toObject()["last"].toInt(), 12 * 60);
    EXPECT_EQ(spans.first().toObject()["from"].toString(), "1975-08-15 10:18:00");
    QJsonArray candidates;
    for (const int c : expected.candidates) candidates.append(c);
    EXPECT_EQ(top["candidates"].toArray(), candidates);
}

// rectify's help names --judgement-place, and the main help names the subcommand. Each bad option
// below exits 2 with the quoted message and prints nothing on stdout.
TEST(OrvikChartRectify, HelpAndBadOptions) {
    EXPECT_TRUE(RunTool({"rectify", "--help"}).out.contains("--judgement-place"));
    EXPECT_TRUE(RunTool({"--help"}).out.contains("orvik-chart rectify"));
    const QStringList ravi = {"rectify", "--name", "Ravi",    "--date",   "15/8/1975",
                              "--time",  "10:30",  "--place", "Hyderabad"};
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {ravi + QStringList{"--window", "0"}, "--window must be a whole number of minutes from 1 to 240"},
        {ravi + QStringList{"--window", "241"}, "--window must be"},
        {ravi + QStringList{"--judgement", "2024-13-01 10:00"}, "--judgement must read"},
        {ravi + QStringList{"--judgement-place", "Nowhere Town"},
         "No place \"Nowhere Town\" in the place master."},
        {ravi + QStringList{"--fields", "chart"},
         "rectify takes the request options, --window, --judgement and --judgement-place, not --fields"},
        {{"rectify", "--date", "15/8/1975", "--time", "10:30", "--place", "Hyderabad"}, "--name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Output o = RunTool(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_TRUE(o.err.contains(c.says)) << o.err.toStdString();
        EXPECT_TRUE(o.out.isEmpty());
    }
    // Another judgement place: the moment is local there.
    const Output delhi =
        RunTool(ravi + QStringList{"--judgement-place", "Delhi", "--judgement", "2024-06-01 09:15"});
    ASSERT_EQ(delhi.status, 0) << delhi.err.toStdString();
    const QJsonObject settings = Parse(delhi)["settings"].toObject();
    EXPECT_EQ(settings["judgementPlace"].toString(), "Delhi");
    EXPECT_EQ(settings["judgement"].toString(), "2024-06-01 09:15");
}

}  // namespace
}  // namespace orvik
