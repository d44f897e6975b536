#include "session/accept.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "chart/chart_fixture.h"
#include "chart/chart_tables.h"
#include "kp/significators.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

class Accept : public testing::DatabaseTest {
protected:
    CurrentChart chart;
};

TEST_F(Accept, RunsComputeTablesSignificatorsAndDasha) {
    const AcceptResult r = AcceptChart(*db, names, testing::SampleRequest(), chart, {1, 6, 2024});
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(chart.computed);
    EXPECT_EQ(Count("house"), 12);
    EXPECT_EQ(Count("planet"), 13);
    EXPECT_EQ(Count("psignify"), 9);
    const std::vector<SignifyRow> signify = ReadSignifyRows(*db);
    ASSERT_EQ(signify.size(), 9u);
    EXPECT_EQ(signify.front().planet, "Sun");
    EXPECT_EQ(signify.back().planet, "Ketu");
    // The significators are those of the rows just written.
    const SignificatorTable expected =
        BuildSignifyRows(names, chart, ReadHouseRows(*db), ReadPlanetRows(*db));
    EXPECT_EQ(r.markers, expected.markers);
    EXPECT_NE(r.markers.mars[0], 0);
    EXPECT_TRUE(r.dashaFound);
    ASSERT_EQ(r.running.size(), 2u);
    EXPECT_EQ(r.running[0], "Running Vimshottari Dasha ");
    EXPECT_FALSE(r.subPeriods.empty());
    EXPECT_EQ(r.subPeriods[0], "Vidasha");
}

TEST_F(Accept, NoRunningDashaACenturyAfterBirth) {
    const AcceptResult r = AcceptChart(*db, names, testing::SampleRequest(), chart, {1, 1, 2090});
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.dashaFound);
    EXPECT_EQ(r.running, std::vector<std::string>{"No current Dasha"});
    EXPECT_TRUE(r.subPeriods.empty());
}

TEST_F(Accept, KpHoraryIsComputedWithTheKpMethod) {
    ChartRequest req = testing::SampleRequest();
    req.optBirth = false;
    req.optKPhorary = true;
    req.optKP = false;
    req.optVedic = true;
    req.kpNumber = 23;
    ASSERT_TRUE(AcceptChart(*db, names, req, chart, {1, 1, 2024}).ok);
    EXPECT_EQ(chart.method, Method::KP);
    EXPECT_EQ(chart.chartType, ChartType::KpHorary);
    EXPECT_NEAR(chart.cusp[1], 30.001, 1e-9);
}

TEST_F(Accept, RefusalChangesNothing) {
    ASSERT_TRUE(AcceptChart(*db, names, testing::SampleRequest(), chart, {1, 1, 2024}).ok);
    const CurrentChart before = chart;
    const auto planets = ReadPlanetRows(*db);
    for (const char* name : {"", "Name / Question", "Name/Question"}) {
        ChartRequest req = testing::SampleRequest();
        req.name = name;
        req.year = "1990";
        const AcceptResult r = AcceptChart(*db, names, req, chart, {1, 1, 2024});
        EXPECT_FALSE(r.ok) << name;
        EXPECT_TRUE(r.refused) << name;
        EXPECT_EQ(r.message, " Enter Name Or Question !") << name;
        EXPECT_EQ(chart.lon, before.lon) << name;
        EXPECT_EQ(ReadPlanetRows(*db).front().psign, planets.front().psign);
    }
    ChartRequest noMethod = testing::SampleRequest();
    noMethod.optKP = false;
    EXPECT_TRUE(AcceptChart(*db, names, noMethod, chart, {1, 1, 2024}).refused);
    EXPECT_EQ(chart.year, 1975);
}

TEST_F(Accept, FailingSignificatorsLeaveThePreviousChartWhole) {
    ASSERT_TRUE(AcceptChart(*db, names, testing::SampleRequest(), chart, {1, 1, 2024}).ok);
    const auto houses = ReadHouseRows(*db);
    const auto planets = ReadPlanetRows(*db);
    const auto signify = ReadSignifyRows(*db);
    {
        QSqlQuery q(db->connection());
        ASSERT_TRUE(
            q.exec(QStringLiteral("create trigger nosig before insert on psignify "
                                  "begin select raise(abort, 'psignify is read-only'); end")));
    }
    ChartRequest other = testing::SampleRequest();
    other.year = "2001";
    const AcceptResult r = AcceptChart(*db, names, other, chart, {1, 1, 2024});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.refused);
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(chart.year, 2001);  // the new chart is in memory ...
    const auto housesAfter = ReadHouseRows(*db);
    const auto planetsAfter = ReadPlanetRows(*db);
    ASSERT_EQ(housesAfter.size(), houses.size());
    ASSERT_EQ(planetsAfter.size(), planets.size());
    for (std::size_t i = 0; i < houses.size(); ++i) EXPECT_EQ(housesAfter[i].hmin, houses[i].hmin);
    for (std::size_t i = 0; i < planets.size(); ++i) {  // ... the tables still hold the first one
        EXPECT_EQ(planetsAfter[i].pmin, planets[i].pmin);
        EXPECT_EQ(planetsAfter[i].phouse, planets[i].phouse);
    }
    EXPECT_EQ(ReadSignifyRows(*db).size(), signify.size());
}

}  // namespace
}  // namespace orvik
