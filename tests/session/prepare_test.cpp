/*
 * Checks PrepareRequest, which turns a ChartRequest into a PreparedRequest. It fills a place named
 * only by name from the place list, takes the offset and daylight flag in force at the chart's
 * date from the zone database when the place has a zone id, borrows a stored KP number, or refuses
 * with a Refusal and the RequestField at fault. PrepareSettings tells it which of the offset, the
 * daylight flag and the KP number the caller set, so those are kept. ZoneInForce and LocalMomentAt
 * read another moment or a UTC instant on the place's clocks. The last test shows that AcceptChart
 * on a PreparedRequest gives the same results with its tables in memory as when written to the
 * database.
 */
#include "session/prepare.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include "chart/chart_fixture.h"
#include "chart/chart_tables.h"
#include "kp/significators.h"
#include "session/accept.h"
#include "store/chart_rows.h"
#include "store/places.h"
#include "store/requests.h"

namespace orvik {
namespace {

// Stores two places, one with a zone id and one without, so both ways of finding the zone can be
// tried.
class Prepare : public testing::DatabaseTest {
protected:
    void SetUp() override {
        // The base SetUp runs first so db exists before AddPlace; a non-zero result is taken as a
        // stored place.
        DatabaseTest::SetUp();
        // London with its zone id; Ward Ranch, typed by a user, without one.
        ASSERT_NE(AddPlace(*db, {"United Kingdom", "England", "London", "+0:00", 0, 7, "W", 51, 30, "N",
                                 "Europe/London"}),
                  0);
        ASSERT_NE(AddPlace(*db, {"USA", "Colorado", "Ward Ranch", "+7:00", 105, 30, "W", 40, 0, "N", ""}), 0);
    }

    // A request that names its place only, as orvik-chart's --place gives it.
    static ChartRequest ByName(const char* place, const char* day, const char* month, const char* year) {
        // Starts from the sample request and clears every field PrepareRequest could fill from the
        // place list, and the zone too. This way the test sees only what PrepareRequest supplies,
        // while the name and time stay.
        ChartRequest r = testing::SampleRequest();
        r.place = place;
        // The chained assignment sets all nine fields to the empty string.
        r.state = r.country = r.longDeg = r.longMin = r.ew = r.latDeg = r.latMin = r.ns = r.gmtOffset = "";
        r.zone = 0.0f;
        r.day = day;
        r.month = month;
        r.year = year;
        return r;
    }
};

TEST_F(Prepare, APlaceByNameTakesItsDataAndTheZoneInForceAtTheDate) {
    struct Case {
        const char* month;
        bool daylight;
    };
    // London on 15 January and 15 July 2000: the same place gets daylight off in winter and on in
    // summer, taken from the zone database rather than from the request.
    for (const Case c : {Case{"1", false}, Case{"7", true}}) {
        SCOPED_TRACE(c.month);
        const PreparedRequest p = PrepareRequest(db.get(), ByName("london", "15", c.month, "2000"), {});
        ASSERT_TRUE(p.ok()) << p.problem.message;
        // The place keeps the lower-case spelling it was asked by, while the coordinates come from
        // the stored row: longitude 0 and latitude 51.
        EXPECT_EQ(p.request.place, "london");  // the name it was asked by
        EXPECT_EQ(p.request.longDeg, "0");
        EXPECT_EQ(p.request.latDeg, "51");
        EXPECT_TRUE(p.zone.fromZoneDatabase);
        EXPECT_EQ(p.zone.zoneId, QStringLiteral("Europe/London"));
        // The zone line starts with the zone id and then the chart's day.
        EXPECT_TRUE(p.zone.zoneLine().startsWith(QStringLiteral("Europe/London, 15-")))
            << p.zone.zoneLine().toStdString();
        EXPECT_EQ(p.request.daylight, c.daylight);
    }

    // A place without a zone id keeps the place master's offset.
    const PreparedRequest ward = PrepareRequest(db.get(), ByName("Ward Ranch", "1", "7", "2000"), {});
    ASSERT_TRUE(ward.ok());
    // Without a zone id, the offset stored with the place is used as it is, and nothing is marked
    // as coming from the zone database.
    EXPECT_EQ(ward.request.gmtOffset, "+7:00");
    EXPECT_FALSE(ward.zone.fromZoneDatabase);
    EXPECT_TRUE(ward.zone.zoneId.isEmpty());
}

// Settings mark which values the caller set, and those win over the zone database.
TEST_F(Prepare, AGivenOffsetOrDaylightFlagIsKept) {
    ChartRequest r = ByName("London", "15", "7", "2000");
    // LoadPlace fills in the place fields first, so only the offset differs from the by-name
    // request.
    ASSERT_TRUE(LoadPlace(*db, QStringLiteral("London"), r));
    r.gmtOffset = "+1:00";
    r.zone = 1.0f;
    // With offsetGiven, +1:00 is kept and daylight is not switched on, even though the zone
    // database gives London daylight in July.
    PrepareSettings given;
    given.offsetGiven = true;
    const PreparedRequest p = PrepareRequest(db.get(), r, given);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.request.gmtOffset, "+1:00");
    EXPECT_FALSE(p.request.daylight);
    EXPECT_FALSE(p.zone.fromZoneDatabase);

    // The flag given (off in July): the zone line is still told, nothing applied.
    PrepareSettings flag;
    // With only daylightGiven, the sample's flag, which is off, is kept for July. The zone line is
    // still built, but fromZoneDatabase stays false.
    flag.daylightGiven = true;
    const PreparedRequest q = PrepareRequest(db.get(), ByName("London", "15", "7", "2000"), flag);
    ASSERT_TRUE(q.ok());
    EXPECT_FALSE(q.zone.fromZoneDatabase);
    EXPECT_FALSE(q.zone.zoneLine().isEmpty());
    EXPECT_FALSE(q.request.daylight);
}

TEST_F(Prepare, RefusalsNameWhatIsMissing) {
    using Refusal = PreparedRequest::Refusal;
    // This request also has an unknown place, to show that the missing name is reported before it.
    ChartRequest noName = ByName("Atlantis", "1", "1", "2000");
    noName.name = "";
    ChartRequest badDate = ByName("London", "31", "2", "2000");
    ChartRequest horary = ByName("London", "1", "1", "2000");
    horary.optBirth = false;
    horary.optKPhorary = true;
    struct Case {
        const char* what;
        ChartRequest request;
        Database* db;
        Refusal refusal;
        RequestField field;
    };
    // Each case names the Refusal and the RequestField expected. 14 October 1582, the day before
    // the Gregorian calendar's first day, is a Day refusal. A place given by name with no database
    // is NoDatabase, not a field problem.
    const Case cases[] = {
        {"unknown place", ByName("Atlantis", "1", "1", "2000"), db.get(), Refusal::PlaceNotInMaster,
         RequestField::Place},
        // The name box comes before the place, as in the window.
        {"no name, unknown place", noName, db.get(), Refusal::Field, RequestField::Name},
        {"no such date", badDate, db.get(), Refusal::Field, RequestField::Day},
        {"before the Gregorian calendar", ByName("London", "14", "10", "1582"), db.get(), Refusal::Field,
         RequestField::Day},
        {"KP horary without a number", horary, db.get(), Refusal::NoKpNumber, RequestField::None},
        {"a place by name without a database", ByName("London", "1", "1", "2000"), nullptr,
         Refusal::NoDatabase, RequestField::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PreparedRequest p = PrepareRequest(c.db, c.request, {});
        EXPECT_EQ(p.refusal, c.refusal);
        EXPECT_EQ(p.problem.field, c.field);
        // Only the refusals tied to a field are required to carry a message here.
        if (c.field != RequestField::None) {
            EXPECT_FALSE(p.problem.message.empty());
        }
    }
    // The full texts of two refusals: each quotes what was given and says what would be accepted.
    EXPECT_EQ(
        PrepareRequest(db.get(), ByName("London", "14", "10", "1582"), {}).problem.message,
        "Date: 14/10/1582 is before 15 October 1582. Orvik reads dates on the Gregorian calendar, which "
        "began that day; give a date from 15/10/1582 on.");
    // 15 October 1582, the first Gregorian day, is accepted.
    EXPECT_TRUE(PrepareRequest(db.get(), ByName("London", "15", "10", "1582"), {}).ok());
    EXPECT_EQ(PrepareRequest(db.get(), ByName("Atlantis", "1", "1", "2000"), {}).problem.message,
              "Place: \"Atlantis\" is not in the list of places. Choose a place from the list, or type its "
              "longitude, latitude and time zone.");
}

// A KP horary request with kpNumber 0 takes 77 from the stored request. A number set by the
// caller, or a birth chart, keeps its own number unless storedKpNumberForEveryChart is on.
TEST_F(Prepare, AKpHoraryRequestBorrowsTheStoredNumber) {
    ChartRequest stored = testing::SampleRequest();
    stored.optBirth = false;
    stored.optKPhorary = true;
    stored.kpNumber = 77;
    // The request must report Stored for the lookups below to find 77.
    ASSERT_EQ(StoreRequest(*db, stored), StoreResult::Stored);

    ChartRequest again = stored;
    again.kpNumber = 0;
    const PreparedRequest p = PrepareRequest(db.get(), again, {});
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.request.kpNumber, 77);
    EXPECT_TRUE(p.request.optKP);  // KP horary is cast by the KP method

    // Given, the number stays; a birth chart looks one up only when asked to.
    PrepareSettings given;
    given.kpNumberGiven = true;
    again.kpNumber = 5;
    EXPECT_EQ(PrepareRequest(db.get(), again, given).request.kpNumber, 5);
    ChartRequest birth = testing::SampleRequest();
    // A birth chart's 0 stays 0 without the setting.
    EXPECT_EQ(PrepareRequest(db.get(), birth, {}).request.kpNumber, 0);
    PrepareSettings every;
    every.storedKpNumberForEveryChart = true;
    // With the setting on, the birth chart takes the stored 77 as well.
    EXPECT_EQ(PrepareRequest(db.get(), birth, every).request.kpNumber, 77);
}

// ZoneInForce gives the flag at another moment for the same request. A January chart, daylight
// off, still gets daylight on for 1 July 2024 and off for 1 December 2024 through London's zone
// id.
TEST_F(Prepare, TheZoneInForceAtAMomentIsThatOfTheMoment) {
    const PreparedRequest winter = PrepareRequest(db.get(), ByName("London", "15", "1", "2000"), {});
    ASSERT_TRUE(winter.ok());
    ASSERT_FALSE(winter.request.daylight);
    EXPECT_TRUE(ZoneInForce(db.get(), winter.request, ClockReading{2024, 7, 1, 12, 0}).daylight);
    EXPECT_FALSE(ZoneInForce(db.get(), winter.request, ClockReading{2024, 12, 1, 12, 0}).daylight);
    // Without a database, or for a place without a zone id, the request's own.
    EXPECT_FALSE(ZoneInForce(nullptr, winter.request, ClockReading{2024, 7, 1, 12, 0}).daylight);
    // This place has no zone id, so the request's offset comes back unchanged in July.
    const ChartRequest ward = PrepareRequest(db.get(), ByName("Ward Ranch", "1", "1", "2000"), {}).request;
    EXPECT_EQ(ZoneInForce(db.get(), ward, ClockReading{2024, 7, 1, 12, 0}).gmtOffset, "+7:00");
}

// One UTC instant, 18:10 on 13 December 2026, read at three places. London's zone gives 18:10 GMT.
// The stored +7:00 is read as UTC-7:00, giving 11:10. With the daylight flag on, one hour is added
// back, giving 12:10 at UTC-6:00.
TEST_F(Prepare, AnInstantIsReadOnTheClocksOfThePlace) {
    const QDateTime instant(QDate(2026, 12, 13), QTime(18, 10), QTimeZone::utc());
    struct Case {
        const char* what;
        ChartRequest request;
        int hour, minute;
        const char* zone;
    };
    ChartRequest ward = PrepareRequest(db.get(), ByName("Ward Ranch", "1", "1", "2000"), {}).request;
    ChartRequest wardSummer = ward;
    wardSummer.daylight = true;
    const Case cases[] = {
        {"by the zone id", PrepareRequest(db.get(), ByName("London", "1", "1", "2000"), {}).request, 18, 10,
         "GMT"},
        {"by the request's offset", ward, 11, 10, "UTC-7:00"},
        {"and its daylight flag", wardSummer, 12, 10, "UTC-6:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MomentAtPlace m = LocalMomentAt(db.get(), c.request, instant);
        EXPECT_EQ(m.reading.day, 13);
        EXPECT_EQ(m.reading.hour, c.hour);
        EXPECT_EQ(m.reading.minute, c.minute);
        EXPECT_EQ(m.zone, QString::fromLatin1(c.zone));
        // Whatever the zone, the local time converted back to UTC is the same instant.
        EXPECT_EQ(m.local.toUTC(), instant);
    }
}

// Accept in memory builds exactly what Accept writes.
TEST_F(Prepare, AcceptInMemoryGivesTheRowsAcceptWrites) {
    // One prepared request is accepted twice, once writing to db and once with
    // ChartTables::InMemory and no database. Both must give the same markers, dasha lines, row
    // counts, planet rows and longitudes.
    const PreparedRequest p = PrepareRequest(db.get(), ByName("London", "15", "7", "2000"), {});
    ASSERT_TRUE(p.ok());
    CurrentChart written, inMemory;
    const AcceptResult w = AcceptChart(db.get(), names, p, written, {1, 6, 2024});
    ASSERT_TRUE(w.ok) << w.message;
    AcceptSettings memory;
    memory.tables = ChartTables::InMemory;
    // With the tables in memory, nullptr is passed for the database.
    const AcceptResult m = AcceptChart(nullptr, names, p, inMemory, {1, 6, 2024}, memory);
    ASSERT_TRUE(m.ok) << m.message;
    EXPECT_EQ(m.markers, w.markers);
    EXPECT_EQ(m.running, w.running);
    EXPECT_EQ(m.subPeriods, w.subPeriods);
    EXPECT_EQ(m.tableRows.houses.size(), ReadHouseRows(*db).size());
    EXPECT_EQ(m.signifyRows.size(), ReadSignifyRows(*db).size());
    ASSERT_EQ(m.tableRows.planets.size(), w.tableRows.planets.size());
    // Compared row by row: planet name, sub lord and minutes.
    for (std::size_t i = 0; i < m.tableRows.planets.size(); ++i) {
        EXPECT_EQ(m.tableRows.planets[i].pname, w.tableRows.planets[i].pname);
        EXPECT_EQ(m.tableRows.planets[i].sublord, w.tableRows.planets[i].sublord);
        EXPECT_EQ(m.tableRows.planets[i].pmin, w.tableRows.planets[i].pmin);
    }
    EXPECT_EQ(inMemory.lon, written.lon);
    EXPECT_EQ(inMemory.cusp, written.cusp);

    // A refused request is refused in memory too, with its message.
    const PreparedRequest refused = PrepareRequest(db.get(), ByName("Atlantis", "1", "1", "2000"), {});
    // The refusal held in the PreparedRequest is passed through as it is, and its message becomes
    // the result's.
    const AcceptResult r = AcceptChart(nullptr, names, refused, inMemory, {1, 6, 2024}, memory);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.message, refused.problem.message);
}

}  // namespace
}  // namespace orvik
