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

QJsonObject Chart(const QStringList& args) {
    const Output o = RunTool(args);
    EXPECT_EQ(o.status, 0) << o.err.toStdString();
    return QJsonDocument::fromJson(o.out).object()["chart"].toObject();
}

double Apart(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d < 0.0) d += 360.0;
    return std::min(d, 360.0 - d);
}

const QStringList kChennai = {"--name",  "Asha",       "--date",      "14/8/1985", "--time",
                              "10:25",   "--ampm",     "PM",          "--place",   "Chennai",
                              "--today", "2024-03-01", "--kp-number", "23"};

TEST(OrvikChartPrecise, EveryMethodAndChartTypeSaysWhichEngineAndStaysInItsZodiac) {
    const QJsonObject western = Chart(kChennai + QStringList{"--engine", "precise", "--method", "western"});
    for (const char* method : {"vedic", "kp", "western", "ramana"}) {
        for (const char* chart : {"birth", "horary", "kp-horary"}) {
            SCOPED_TRACE(std::string(method) + " " + chart);
            const QJsonObject c =
                Chart(kChennai + QStringList{"--engine", "precise", "--method", method, "--chart", chart});
            EXPECT_EQ(c["engine"].toString(), "precise");
            EXPECT_EQ(c["ephemeris"].toString(), "files");
            EXPECT_EQ(c["node"].toString(), "mean");
            if (QLatin1String(chart) == QLatin1String("kp-horary")) continue;
            // A sidereal body is the tropical one less the chart's ayanamsa.
            const double ayanamsa =
                QLatin1String(method) == QLatin1String("western") ? 0.0 : c["ayanamsa"].toDouble();
            const QJsonArray lon = c["lon"].toArray();
            const QJsonArray tropical = western["lon"].toArray();
            for (int id = 1; id <= 12; ++id)
                EXPECT_NEAR(Apart(lon[id].toDouble() + ayanamsa, tropical[id].toDouble()), 0.0, 1e-6) << id;
        }
    }
    // The built-in engine's chart reads as it always has.
    const QJsonObject builtIn = Chart(kChennai);
    EXPECT_FALSE(builtIn.contains("engine"));
    EXPECT_FALSE(builtIn.contains("ephemeris"));
}

TEST(OrvikChartPrecise, AKpHoraryChartRisesTheStartOfItsSubAsTheBuiltInEngineDoes) {
    for (const char* number : {"1", "23", "249"}) {
        SCOPED_TRACE(number);
        QStringList args = kChennai + QStringList{"--chart", "kp-horary"};
        args[args.indexOf("23")] = QString::fromLatin1(number);
        const QJsonObject builtIn = Chart(args);
        const QJsonObject precise = Chart(args + QStringList{"--engine", "precise"});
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
    const double rahuMean = mean["lon"].toArray()[8].toDouble();
    const double rahuTrue = truth["lon"].toArray()[8].toDouble();
    EXPECT_GT(Apart(rahuMean, rahuTrue), 0.001);
    EXPECT_LT(Apart(rahuMean, rahuTrue), 2.5);
    EXPECT_NEAR(Apart(truth["lon"].toArray()[9].toDouble(), rahuTrue), 180.0, 1e-9);
    EXPECT_EQ(mean["lon"].toArray()[1], truth["lon"].toArray()[1]) << "the Sun is the same";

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

}  // namespace
}  // namespace orvik
