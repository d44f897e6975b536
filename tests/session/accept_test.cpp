/*
 * Checks AcceptChart and ChartSession::Accept. Each turns a ChartRequest into a computed
 * CurrentChart, writes the house, planet and psignify tables, and finds the running Vimshottari
 * dasha at a given date. The Accept fixture supplies db and names and keeps one CurrentChart
 * across the calls in a test, so a refused call can be compared with what the last accepted call
 * left. AcceptFaults builds its own ChartSession on a fresh temporary database. It injects faults
 * through AcceptFault::make, whose returned shared_ptr undoes the fault when released, and shows
 * that a failed write keeps the previous chart, request and tables together.
 */
#include "session/accept.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "chart/chart_fixture.h"
#include "chart/chart_tables.h"
#include "kp/significators.h"
#include "session/chart_session.h"
#include "store/fault_files.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// The tests pass the db and names of testing::DatabaseTest to AcceptChart; chart is the result
// each call fills in, or leaves as it was when the call is refused.
class Accept : public testing::DatabaseTest {
protected:
    // Shared by every call within one test, which is how the refusal test can check that a refused
    // request keeps the longitudes and year of the last accepted chart.
    CurrentChart chart;
};

// One accepted sample request fills all three tables: 12 house rows, 13 planet rows and 9 psignify
// rows running from Sun to Ketu.
TEST_F(Accept, RunsComputeTablesSignificatorsAndDasha) {
    // The last argument is the date at which the running dasha is sought; it does not change the
    // chart.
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
    // A non-zero first Mars marker shows the markers were filled and not left at their defaults.
    EXPECT_NE(r.markers.mars[0], 0);
    EXPECT_TRUE(r.dashaFound);
    // Two running lines, the first of them a heading; the sub-periods list starts with its own
    // heading.
    ASSERT_EQ(r.running.size(), 2u);
    EXPECT_EQ(r.running[0], "Running Vimshottari Dasha ");
    EXPECT_FALSE(r.subPeriods.empty());
    EXPECT_EQ(r.subPeriods[0], "Vidasha");
}

// With a date 115 years after the sample's 1975 birth year, no period is running, yet the chart
// itself is still accepted. running then holds a single line and no sub-periods are listed.
TEST_F(Accept, NoRunningDashaACenturyAfterBirth) {
    const AcceptResult r = AcceptChart(*db, names, testing::SampleRequest(), chart, {1, 1, 2090});
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.dashaFound);
    EXPECT_EQ(r.running, std::vector<std::string>{"No current Dasha"});
    EXPECT_TRUE(r.subPeriods.empty());
}

// A KP horary request with Vedic ticked and KP unticked is still cast by the KP method. Its number
// 23 decides the first cusp, which the test expects at 30.001 degrees.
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

// There are three kinds of refusal: a missing or placeholder name, a bad field and no method
// ticked. Each leaves the chart in memory and the planet table as the last accepted call left
// them.
TEST_F(Accept, RefusalChangesNothing) {
    ASSERT_TRUE(AcceptChart(*db, names, testing::SampleRequest(), chart, {1, 1, 2024}).ok);
    const CurrentChart before = chart;
    const auto planets = ReadPlanetRows(*db);
    // The empty name and two spellings of the name box's placeholder all get the same message. The
    // year is changed to 1990 so that an accepted call would show up as a different chart.
    for (const char* name : {"", "Name / Question", "Name/Question"}) {
        ChartRequest req = testing::SampleRequest();
        req.name = name;
        req.year = "1990";
        const AcceptResult r = AcceptChart(*db, names, req, chart, {1, 1, 2024});
        EXPECT_FALSE(r.ok) << name;
        EXPECT_TRUE(r.refused) << name;
        EXPECT_EQ(r.message, " Enter Name Or Question !") << name;
        EXPECT_EQ(chart.lon, before.lon) << name;
        // Comparing the first planet's sign shows the planet table was not rewritten.
        EXPECT_EQ(ReadPlanetRows(*db).front().psign, planets.front().psign);
    }
    // The field check runs inside the pipeline too (orvik-chart has no window).
    struct Bad {
        std::function<void(ChartRequest&)> change;
        const char* messageStart;
    };
    // The cases are a date that does not exist, an hour out of range, an unreadable time zone, and
    // a place not in the list with its latitude missing.
    const Bad bad[] = {
        {[](ChartRequest& r) { r.day = "31", r.month = "2"; }, "Date: 31/2/1975 does not exist"},
        {[](ChartRequest& r) { r.hour = "13"; }, "Hour:"},
        {[](ChartRequest& r) { r.gmtOffset = "+x:00"; }, "Time Zone: \"+x:00\""},
        {[](ChartRequest& r) { r.place = "Mytown", r.latDeg = ""; }, "Place: \"Mytown\""},
    };
    for (const Bad& b : bad) {
        ChartRequest req = testing::SampleRequest();
        b.change(req);
        const AcceptResult r = AcceptChart(*db, names, req, chart, {1, 1, 2024});
        EXPECT_TRUE(r.refused) << b.messageStart;
        // rfind from position 0 returns 0 only when the message begins with messageStart, so this
        // checks a prefix.
        EXPECT_EQ(r.message.rfind(b.messageStart, 0), 0u) << r.message;
        EXPECT_EQ(chart.lon, before.lon);
        EXPECT_EQ(ReadPlanetRows(*db).front().psign, planets.front().psign);
    }
    // A place of no list with all its own data is computed with them.
    ChartRequest own = testing::SampleRequest();
    // A place outside the list is accepted when all its data are given. The expected latitude, 40
    // + 23/60, shows that the sample's latitude minutes are kept beside the new degrees.
    own.place = "Mytown";
    own.latDeg = "40";
    ASSERT_TRUE(AcceptChart(*db, names, own, chart, {1, 1, 2024}).ok);
    EXPECT_NEAR(chart.latitude, 40.0 + 23.0 / 60.0, 1e-9);

    // With KP unticked the sample has no method left and is refused. chart.year stays 1975, the
    // year of the own-place chart just accepted.
    ChartRequest noMethod = testing::SampleRequest();
    noMethod.optKP = false;
    EXPECT_TRUE(AcceptChart(*db, names, noMethod, chart, {1, 1, 2024}).refused);
    EXPECT_EQ(chart.year, 1975);
}

// What the tables and the session hold of one chart.
struct Snapshot {
    std::vector<HouseRow> houses;
    std::vector<PlanetRow> planets;
    std::vector<SignifyRow> signify;
    CurrentChart chart;
    ChartRequest request;

    // Reads the three tables from db and copies the session's chart and request, so one Accept's
    // before and after can be compared.
    static Snapshot Of(Database& db, const ChartSession& session) {
        return {ReadHouseRows(db), ReadPlanetRows(db), ReadSignifyRows(db), session.chart,
                session.CurrentRequest()};
    }
};

// Compares the fields that differ between charts of different births: house signs and minutes,
// planet minutes and houses, significator star houses, the chart's year, longitudes and cusps, and
// the request's name and year. The sizes are asserted first, so the loops never index past either
// vector.
void ExpectSameChart(const Snapshot& a, const Snapshot& b) {
    ASSERT_EQ(a.houses.size(), b.houses.size());
    ASSERT_EQ(a.planets.size(), b.planets.size());
    ASSERT_EQ(a.signify.size(), b.signify.size());
    for (std::size_t i = 0; i < a.houses.size(); ++i) {
        EXPECT_EQ(a.houses[i].hsign, b.houses[i].hsign);
        EXPECT_EQ(a.houses[i].hmin, b.houses[i].hmin);
    }
    for (std::size_t i = 0; i < a.planets.size(); ++i) {
        EXPECT_EQ(a.planets[i].pmin, b.planets[i].pmin);
        EXPECT_EQ(a.planets[i].phouse, b.planets[i].phouse);
    }
    for (std::size_t i = 0; i < a.signify.size(); ++i)
        EXPECT_EQ(a.signify[i].pstarhouse, b.signify[i].pstarhouse);
    EXPECT_EQ(a.chart.year, b.chart.year);
    EXPECT_EQ(a.chart.lon, b.chart.lon);
    EXPECT_EQ(a.chart.cusp, b.chart.cusp);
    EXPECT_EQ(a.request.name, b.request.name);
    EXPECT_EQ(a.request.year, b.request.year);
}

// One injected fault: a label for the trace, a maker and the reason the failure message must
// carry.
struct AcceptFault {
    const char* what;
    // Makes the fault on the open database file; undone when the value goes.
    std::function<std::shared_ptr<void>(Database& db, const QString& path)> make;
    const char* reason;  // the plain words of the message
};

// An Accept the database refuses leaves the previous chart current, whole
// and together: the chart in memory, its request and the three tables. The
// message says the new chart was not made and why.
TEST(AcceptFaults, ARefusedWriteKeepsThePreviousChartTogether) {
    // The first fault holds the write lock from a second connection. The second adds a trigger
    // that aborts every insert into psignify, so even a failure at that table must leave the house
    // and planet rows as they were before.
    const AcceptFault faults[] = {
        {"another program holds the write lock",
         [](Database&, const QString& path) {
             // OtherConnection opens the same file separately; Hold must succeed, and the returned
             // shared_ptr keeps the hold until it is released.
             auto other = std::make_shared<testing::OtherConnection>(path);
             EXPECT_TRUE(other->Hold());
             return other;
         },
         "the database is in use by another program (database is locked)"},
        {"the significators cannot be written",
         [](Database& db, const QString&) {
             QSqlQuery q(db.connection());
             EXPECT_TRUE(
                 q.exec(QStringLiteral("create trigger nosig before insert on psignify "
                                       "begin select raise(abort, 'psignify is read-only'); end")));
             // A null pointer with a deleter owns nothing, but when the last copy goes the deleter
             // runs and drops the trigger. db is captured by reference and outlives the block that
             // holds the pointer.
             return std::shared_ptr<void>(nullptr, [&db](void*) {
                 QSqlQuery(db.connection()).exec(QStringLiteral("drop trigger nosig"));
             });
         },
         "the database refused the change (psignify is read-only)"},
    };
    for (const AcceptFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // Each fault gets a fresh directory and database, so the previous case's chart cannot
        // carry over.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("orvikdemo.db"));
        // The fixture's return value is reset at once, keeping only the file; the session then
        // opens its own connection to it.
        testing::MakeDatabase(dir).reset();
        ChartSession session;
        QString error;
        session.db = Database::Open(path, &error);
        ASSERT_NE(session.db, nullptr) << error.toStdString();
        // A fixed clock makes the session read the same moment on every run.
        session.clock = Clock::Fixed(QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
        ChartRequest controls = testing::SampleRequest();  // the main window's controls
        // currentRequest returns whatever controls holds when it is called. The test puts the new
        // request there before the failing Accept to show that the session keeps the request it
        // accepted and not the controls' contents.
        session.currentRequest = [&controls] { return controls; };

        // The baseline chart that every later check compares with.
        ASSERT_TRUE(session.Accept(controls).ok);
        const Snapshot before = Snapshot::Of(*session.db, session);
        ChartRequest next = testing::SampleRequest();
        next.name = "Meena";
        next.year = "2001";
        controls = next;
        {
            // The fault lasts until hold goes at the end of this block.
            std::shared_ptr<void> hold = fault.make(*session.db, path);
            const AcceptResult r = session.Accept(next);
            EXPECT_FALSE(r.ok);
            // refused is false because the request itself was good; only the write failed.
            EXPECT_FALSE(r.refused);
            EXPECT_EQ(r.message, std::string("The new chart was not made: ") + fault.reason +
                                     ". The previous chart is kept.");
            // No table rows are returned for a chart that was not made.
            EXPECT_TRUE(r.tableRows.planets.empty());
            const Snapshot after = Snapshot::Of(*session.db, session);
            ExpectSameChart(after, before);
            EXPECT_EQ(after.request.name, "Ravi");  // not the name in the controls
        }
        // Once the fault is gone the same request goes through, whole.
        const AcceptResult r = session.Accept(next);
        ASSERT_TRUE(r.ok) << r.message;
        const Snapshot now = Snapshot::Of(*session.db, session);
        EXPECT_EQ(now.chart.year, 2001);
        EXPECT_EQ(now.request.name, "Meena");
        ASSERT_EQ(now.planets.size(), r.tableRows.planets.size());
        for (std::size_t i = 0; i < now.planets.size(); ++i)
            EXPECT_EQ(now.planets[i].pmin, r.tableRows.planets[i].pmin);
        EXPECT_EQ(now.signify.size(), r.signifyRows.size());
    }
}

}  // namespace
}  // namespace orvik
