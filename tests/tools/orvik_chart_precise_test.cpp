// The precise engine through orvik-chart: every method and chart type, the
// sidereal chart against the tropical one of the same moment, a KP horary
// ascendant at its sub's start, the node choice and the refusals.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "tools/tool_run.h"

namespace orvik {
namespace {

using testing::Output;
using testing::RunTool;

// Runs the tool, expects status 0 (printing standard error otherwise) and returns the "chart"
// object of its output; unparsable output gives an empty object, so later field checks fail rather
// than crash.
QJsonObject Chart(const QStringList& args) {
    const Output o = RunTool(args);
    EXPECT_EQ(o.status, 0) << o.err.toStdString();
    return QJsonDocument::fromJson(o.out).object()["chart"].toObject();
}

// Angular distance between two longitudes in degrees, in [0, 180], so values either side of 0
// compare as near: a = 359.5 and b = 0.5 give fmod -359, then 1, then min(1, 359) = 1.
double Apart(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    // fmod keeps the sign of a - b, so a negative remainder is moved into [0, 360).
    if (d < 0.0) d += 360.0;
    return std::min(d, 360.0 - d);
}

// The birth request shared by the tests; --today fixes the date used, and the horary test finds
// the --kp-number value by searching for "23", which is the only token equal to it.
const QStringList kChennai = {"--name",  "Asha",       "--date",      "14/8/1985", "--time",
                              "10:25",   "--ampm",     "PM",          "--place",   "Chennai",
                              "--today", "2024-03-01", "--kp-number", "23"};

TEST(OrvikChartPrecise, EveryMethodAndChartTypeSaysWhichEngineAndStaysInItsZodiac) {
    // The tropical reference: the western method of the same moment on the precise engine.
    const QJsonObject western = Chart(kChennai + QStringList{"--engine", "precise", "--method", "western"});
    // Four methods times three chart types make twelve runs, each checked for the engine fields.
    for (const char* method : {"vedic", "kp", "western", "ramana"}) {
        for (const char* chart : {"birth", "horary", "kp-horary"}) {
            SCOPED_TRACE(std::string(method) + " " + chart);
            const QJsonObject c =
                Chart(kChennai + QStringList{"--engine", "precise", "--method", method, "--chart", chart});
            EXPECT_EQ(c["engine"].toString(), "precise");
            EXPECT_EQ(c["ephemeris"].toString(), "files");
            EXPECT_EQ(c["node"].toString(), "mean");
            // The kp-horary ascendant comes from the KP number rather than the birth moment, so it
            // is left out of the zodiac comparison.
            if (QLatin1String(chart) == QLatin1String("kp-horary")) continue;
            // A sidereal body is the tropical one less the chart's ayanamsa.
            const double ayanamsa =
                QLatin1String(method) == QLatin1String("western") ? 0.0 : c["ayanamsa"].toDouble();
            const QJsonArray lon = c["lon"].toArray();
            const QJsonArray tropical = western["lon"].toArray();
            // lon is indexed by body id from 1, so slot 0 is not compared.
            for (int id = 1; id <= 12; ++id)
                EXPECT_NEAR(Apart(lon[id].toDouble() + ayanamsa, tropical[id].toDouble()), 0.0, 1e-6) << id;
            // Cusp 1 is the ascendant under every method (Ramana's too).
            EXPECT_NEAR(
                Apart(c["cusp"].toArray()[0].toDouble() + ayanamsa, western["cusp"].toArray()[0].toDouble()),
                0.0, 1e-6);
        }
    }
    // The built-in engine's chart reads as it always has.
    const QJsonObject builtIn = Chart(kChennai);
    // The built-in engine's chart carries neither the engine nor the ephemeris key.
    EXPECT_FALSE(builtIn.contains("engine"));
    EXPECT_FALSE(builtIn.contains("ephemeris"));
}

TEST(OrvikChartPrecise, AKpHoraryChartRisesTheStartOfItsSubAsTheBuiltInEngineDoes) {
    for (const char* number : {"1", "23", "249"}) {
        SCOPED_TRACE(number);
        QStringList args = kChennai + QStringList{"--chart", "kp-horary"};
        // Replaces the --kp-number value with this case's number.
        args[args.indexOf("23")] = QString::fromLatin1(number);
        const QJsonObject builtIn = Chart(args);
        const QJsonObject precise = Chart(args + QStringList{"--engine", "precise"});
        // Both engines must put cusp 1 at the same longitude, within a millionth of a degree.
        EXPECT_NEAR(precise["cusp"].toArray()[0].toDouble(), builtIn["cusp"].toArray()[0].toDouble(), 1e-6);
        // The cusps follow from the sidereal time that rises it.
        EXPECT_NEAR(Apart(precise["cusp"].toArray()[6].toDouble(), precise["cusp"].toArray()[0].toDouble()),
                    180.0, 1e-6);
    }
}

TEST(OrvikChartPrecise, TheTrueNodeMovesRahuAndKetuTogether) {
    const QJsonObject mean = Chart(kChennai + QStringList{"--engine", "precise"});
    const QJsonObject truth = Chart(kChennai + QStringList{"--engine", "precise", "--node", "true"});
    EXPECT_EQ(truth["node"].toString(), "true");
    // Slot 8 holds Rahu, 9 Ketu and 1 the Sun, as the checks and messages below read them.
    const double rahuMean = mean["lon"].toArray()[8].toDouble();
    const double rahuTrue = truth["lon"].toArray()[8].toDouble();
    // The true node must differ from the mean one by more than 0.001 and less than 2.5 degrees.
    EXPECT_GT(Apart(rahuMean, rahuTrue), 0.001);
    EXPECT_LT(Apart(rahuMean, rahuTrue), 2.5);
    // Ketu is expected exactly opposite the true Rahu.
    EXPECT_NEAR(Apart(truth["lon"].toArray()[9].toDouble(), rahuTrue), 180.0, 1e-9);
    EXPECT_EQ(mean["lon"].toArray()[1], truth["lon"].toArray()[1]) << "the Sun is the same";

    // Each refusal must exit with status 2, and standard error must contain the given text; --node
    // true without the precise engine is refused by naming --engine precise.
    const struct {
        QStringList args;
        const char* says;
    } refused[] = {
        {kChennai + QStringList{"--engine", "jpl"}, "--engine must be builtin or precise"},
        {kChennai + QStringList{"--engine", "precise", "--node", "osculating"},
         "--node must be mean or true"},
        {kChennai + QStringList{"--node", "true"}, "--engine precise"},
    };
    for (const auto& r : refused) {
        const Output o = RunTool(r.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_TRUE(o.err.contains(r.says)) << o.err.toStdString();
    }
}

// The ephemeris rows, the directions' chart of the moment and the match Moons
// are computed by the engine chosen, as the chart itself.
TEST(OrvikChartPrecise, EphemerisDirectionsAndMatchComputeWithTheChosenEngine) {
    // An ephemeris row is the chart of 0h universal time of its day.
    for (const char* method : {"vedic", "kp", "western"}) {
        SCOPED_TRACE(method);
        const Output rows = RunTool({"ephemeris", "--from", "1985-08-14", "--to", "1985-08-15", "--method",
                                     method, "--engine", "precise", "--node", "true"});
        ASSERT_EQ(rows.status, 0) << rows.err.toStdString();
        // value(1) takes the second line of output, which this test matches against the chart of
        // 0h on 15 August; a missing line gives an empty array and fails the size check.
        const QJsonArray row =
            QJsonDocument::fromJson(rows.out.split('\n').value(1)).object()["lon"].toArray();
        // Midnight at offset +0:00 on longitude and latitude zero is the chart of 0h universal
        // time the row should equal.
        const QJsonObject chart =
            Chart({"--name",   "X",        "--date",   "15/8/1985",   "--time", "12:00",      "--ampm",
                   "AM",       "--offset", "+0:00",    "--longitude", "0:00E",  "--latitude", "0:00N",
                   "--method", method,     "--engine", "precise",     "--node", "true"});
        // A row holds the twelve longitudes with no slot 0, so row[id - 1] pairs with the chart's
        // lon[id].
        ASSERT_EQ(row.size(), 12);
        for (int id = 1; id <= 12; ++id)
            EXPECT_NEAR(Apart(row[id - 1].toDouble(), chart["lon"].toArray()[id].toDouble()), 0.0, 1e-9)
                << id;
    }

    // Directions: today's ascendant is that of a precise chart of the moment.
    const Output directions =
        RunTool(kChennai + QStringList{"--engine", "precise", "--now", "2024-03-01 10:00"});
    ASSERT_EQ(directions.status, 0) << directions.err.toStdString();
    // The first of the directions' points is taken as today's ascendant.
    const double ascendantNow = QJsonDocument::fromJson(directions.out)
                                    .object()["directions"]
                                    .toObject()["points"]
                                    .toArray()[0]
                                    .toDouble();
    // The test expects --now to be read as the same clock time in Chennai, the birth place.
    const QJsonObject now = Chart({"--name", "X", "--date", "1/3/2024", "--time", "10:00", "--ampm", "AM",
                                   "--place", "Chennai", "--engine", "precise"});
    EXPECT_NEAR(Apart(ascendantNow, now["cusp"].toArray()[0].toDouble()), 0.0, 1e-9);

    // The match: each Moon is the precise chart's, and the object says so.
    const Output match =
        RunTool({"match", "--girl-date", "14/8/1985", "--girl-time", "10:25", "--girl-ampm", "PM",
                 "--girl-place", "Chennai", "--boy-date", "1/3/1984", "--boy-time", "10:00", "--boy-place",
                 "Chennai", "--method", "vedic", "--engine", "precise"});
    ASSERT_EQ(match.status, 0) << match.err.toStdString();
    const QJsonObject scored = QJsonDocument::fromJson(match.out).object();
    EXPECT_EQ(scored["engine"].toString(), "precise");
    // Without --node the match reports the mean node.
    EXPECT_EQ(scored["node"].toString(), "mean");
    // The girl's data equal kChennai's, so her Moon, lon slot 2, must match this chart's.
    const QJsonObject girl = Chart(kChennai + QStringList{"--engine", "precise", "--method", "vedic"});
    EXPECT_NEAR(Apart(scored["girl"].toObject()["moon"].toDouble(), girl["lon"].toArray()[2].toDouble()), 0.0,
                1e-9);
    // A match on the built-in engine carries no engine key.
    EXPECT_FALSE(
        QJsonDocument::fromJson(RunTool({"match", "--girl-date", "14/8/1985", "--boy-date", "1/3/1984",
                                         "--girl-place", "Chennai", "--boy-place", "Chennai"})
                                    .out)
            .object()
            .contains("engine"));
}

}  // namespace
}  // namespace orvik
