/*
 * Tests for the chart-request store: scrambling of stored text, splitting and joining of GMT
 * offset text, place lookups, and storing, loading, listing and removing requests. Each TEST_F
 * gets its own copy of the built database from StoreTest, so rows written in one test never reach
 * another. Request builds a full baseline request that tests change field by field. CountRows
 * reads the usersdata table directly to see what a call really wrote.
 */
#include "store/requests.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <cmath>

#include "store/scramble.h"
#include "store/store_fixture.h"

namespace orvik {
namespace {

using testing::StoreTest;

// A multi-byte UTF-8 name, so byte length and letter count differ and scrambling and round trips
// are checked beyond ASCII.
const std::string kDevanagari =
    "\xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae \xe0\xa4\xb6\xe0\xa4\xb0\xe0\xa5\x8d"
    "\xe0\xa4\xae\xe0\xa4\xbe";  // राम शर्मा

// Counts the rows of usersdata with a raw query, without the store's own functions; it returns -1
// when the query yields no row, so a failed count never passes as zero.
int CountRows(Database& db) {
    QSqlQuery query(db.connection());
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM usersdata")));
    return query.next() ? query.value(0).toInt() : -1;
}

// Baseline request with every field set. Day "05" and minute "09" carry leading zeros so load
// tests can see moment fields come back as plain numbers; the place fields match the Sydney row of
// the place master.
ChartRequest Request(const std::string& name) {
    ChartRequest r;
    r.name = name;
    r.lastName = "Iyer";
    r.day = "05";
    r.month = "8";
    r.year = "1985";
    r.hour = "7";
    r.minute = "09";
    r.am = false;
    r.pm = true;
    r.daylight = true;
    r.eminent = true;
    r.place = "Sydney";
    r.state = "New South Wales";
    r.country = "Australia";
    r.longDeg = "151";
    r.longMin = "12";
    r.ew = "E";
    r.latDeg = "33";
    r.latMin = "52";
    r.ns = "S";
    r.gmtOffset = "+10:00";
    r.zone = 10.0f;
    return r;
}

// The list covers ASCII, an apostrophe, multi-byte text, a string of exactly kMaxScrambleBytes and
// the empty string, the limit cases of each check.
TEST(Scramble, IsItsOwnInverseKeepsLengthAndHidesTheText) {
    for (const std::string& text :
         {std::string("Ramesh"), std::string("D'Souza"), kDevanagari, std::string("\xe6\x9d\xb1\xe4\xba\xac"),
          std::string(kMaxScrambleBytes, 'a'), std::string()}) {
        SCOPED_TRACE(text);
        const std::optional<std::string> once = ScrambleText(text);
        ASSERT_TRUE(once);
        EXPECT_EQ(once->size(), text.size());
        // Only non-empty text must change: scrambling the empty string can only give the empty
        // string back.
        if (!text.empty()) {
            EXPECT_NE(*once, text);
        }
        // Scrambling twice restores the text, and the QByteArray path through ScrambledBytes and
        // UnscrambledText must agree with the std::string path.
        EXPECT_EQ(ScrambleText(*once), text);
        EXPECT_EQ(UnscrambledText(ScrambledBytes(text)), QString::fromStdString(text));
    }
    // Byte i (from 1) XOR (i + 7): "A" (65) at position 1 becomes 65 ^ 8 = 73.
    EXPECT_EQ(ScrambleText("A"), std::string("I"));
    // One byte past the limit gives no result at all rather than a cut-down string.
    EXPECT_EQ(ScrambleText(std::string(kMaxScrambleBytes + 1, 'a')), std::nullopt);
    // Empty input still gives a non-null byte array, so an empty field is told apart from a null
    // one.
    EXPECT_FALSE(ScrambledBytes("").isNull());
}

TEST(Offsets, SplitIntoSignHoursMinutesAndZoneAndJoinBack) {
    struct Case {
        const char* text;
        const char* signHours;
        const char* minutes;
        float zone;
        const char* joined;
    };
    const Case cases[] = {
        {"+5:30", "+5", "30", 5.5f, "+5:30"},     {"+10:00", "+10", "0", 10.0f, "+10:00"},
        {"-3:30", "-3", "30", -3.5f, "-3:30"},    {"-1:00", "-1", "0", -1.0f, "-1:00"},
        {"+0:00", "+0", "0", 0.0f, "+0:00"},      {"+5:45", "+5", "45", 5.75f, "+5:45"},
        {"-10:00", "-10", "0", -10.0f, "-10:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The sign belongs to the whole offset: "-3:30" gives zone -(3 + 30/60) = -3.5, not -3 +
        // 0.5, and "+5:45" gives 5 + 45/60 = 5.75.
        const OffsetParts parts = SplitOffset(QString::fromLatin1(c.text));
        EXPECT_EQ(parts.signHours, QLatin1String(c.signHours));
        // Minutes come back without padding ("00" gives "0"), and JoinOffset pads them again to
        // two digits, as the "-3" and "5" case shows.
        EXPECT_EQ(parts.minutes, QLatin1String(c.minutes));
        EXPECT_FLOAT_EQ(parts.zone, c.zone);
        EXPECT_EQ(JoinOffset(parts.signHours, parts.minutes), QLatin1String(c.joined));
    }
    EXPECT_EQ(JoinOffset(QStringLiteral("-3"), QStringLiteral("5")), QStringLiteral("-3:05"));
    // A local mean time keeps its seconds with the minutes.
    const OffsetParts lmt = SplitOffset(QStringLiteral("-4:56:02"));
    EXPECT_EQ(lmt.signHours, QStringLiteral("-4"));
    EXPECT_EQ(lmt.minutes, QStringLiteral("56:02"));
    // Seconds count as well: -(4 + 56/60 + 2/3600) = -(4 + 0.933333 + 0.000556) = -4.933889.
    EXPECT_FLOAT_EQ(lmt.zone, -4.9338889f);
    EXPECT_EQ(JoinOffset(lmt.signHours, lmt.minutes), QStringLiteral("-4:56:02"));
}

// Universal time as the chart computation takes it: local time minus the zone
// for an east longitude, plus the zone for a west one.
double UniversalTime(const ChartRequest& r, double localHours) {
    // Madrid has zone -1 and W, so 12:00 local gives 12 + (-1) = 11; Sydney has 10 and E, so 12 -
    // 10 = 2.
    return r.ew == "E" ? localHours - r.zone : localHours + r.zone;
}

TEST_F(StoreTest, PlaceMasterGivesCoordinatesOffsetsAndUniversalTime) {
    struct Case {
        const char* place;
        const char* offset;
        const char* longDeg;
        const char* longMin;
        const char* ew;
        const char* latDeg;
        const char* latMin;
        const char* ns;
        double utAtNoon;  // universal time of 12:00 local standard time
    };
    const Case cases[] = {
        {"Hyderabad", "+5:30", "78", "27", "E", "17", "23", "N", 6.5},
        {"Hyderabad (Sindh, Pakistan)", "+5:00", "68", "22", "E", "25", "24", "N", 7.0},
        {"New York City", "+5:00", "74", "0", "W", "40", "43", "N", 17.0},
        {"Madrid", "-1:00", "3", "42", "W", "40", "25", "N", 11.0},
        {"Sydney", "+10:00", "151", "12", "E", "33", "52", "S", 2.0},
        {"Reykjav\xc3\xadk", "+0:00", "21", "54", "W", "64", "8", "N", 12.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        ChartRequest r;
        // LoadPlace fills the coordinates, hemisphere letters and offset text into r from the
        // place master row of that name.
        ASSERT_TRUE(LoadPlace(*db, QString::fromUtf8(c.place), r));
        EXPECT_EQ(r.gmtOffset, c.offset);
        EXPECT_EQ(r.longDeg, c.longDeg);
        EXPECT_EQ(r.longMin, c.longMin);
        EXPECT_EQ(r.ew, c.ew);
        EXPECT_EQ(r.latDeg, c.latDeg);
        EXPECT_EQ(r.latMin, c.latMin);
        EXPECT_EQ(r.ns, c.ns);
        // The offset sign and the east/west letter together must give the right universal time,
        // e.g. Hyderabad with +5:30 and E: 12 - 5.5 = 6.5.
        EXPECT_NEAR(UniversalTime(r, 12.0), c.utAtNoon, 1e-6);
    }
}

TEST_F(StoreTest, PlaceLookupIgnoresCaseAndLeavesTheRequestAloneWhenMissing) {
    ChartRequest r;
    // Lookup matches whatever the case of the letters, including the accented letter below.
    ASSERT_TRUE(LoadPlace(*db, QStringLiteral("hYDERABAD"), r));
    EXPECT_EQ(r.country, "India");
    EXPECT_EQ(r.state, "Telangana");
    ASSERT_TRUE(LoadPlace(*db, QString::fromUtf8("REYKJAV\xc3\x8dK"), r));  // Í folds to í
    EXPECT_EQ(r.country, "Iceland");

    ChartRequest missing = Request("x");
    // A failed lookup must not touch the request: the fields set by Request stay as they were.
    EXPECT_FALSE(LoadPlace(*db, QStringLiteral("No Such Place Anywhere"), missing));
    EXPECT_EQ(missing.country, "Australia");
    EXPECT_EQ(missing.gmtOffset, "+10:00");

    QSqlQuery unique(db->connection());
    // Since lookups ignore case, two place names differing only in case would make a lookup
    // ambiguous; the GROUP BY under NOCASE counts such groups and must find none.
    ASSERT_TRUE(unique.exec(QStringLiteral(
        "SELECT count(*) FROM (SELECT 1 FROM place GROUP BY Place COLLATE NOCASE HAVING count(*) > 1)")));
    ASSERT_TRUE(unique.next());
    EXPECT_EQ(unique.value(0).toInt(), 0) << "place names are the lookup key and must be unique";
}

TEST_F(StoreTest, StoredRequestsLoadBackExactlyInAnyScript) {
    // Names include an apostrophe, a multi-byte name, and text with quotes, a semicolon and a
    // comment marker, each of which must be stored and loaded back byte for byte.
    for (const std::string& name :
         {std::string("D'Souza"), kDevanagari, std::string("Will \"it\" ; DROP --")}) {
        SCOPED_TRACE(name);
        ChartRequest stored = Request(name);
        stored.lastName = name;  // last names too
        // Each name is a fresh key, so every store gives Stored and three rows end up listed for
        // the Birth type.
        ASSERT_EQ(StoreRequest(*db, stored), StoreResult::Stored);

        ChartRequest loaded;
        ASSERT_TRUE(LoadRequest(*db, QString::fromStdString(name), ChartType::Birth, loaded));
        EXPECT_EQ(loaded.name, name);
        EXPECT_EQ(loaded.lastName, name);
        // Moment fields come back as numbers: "05" shows as 5.
        EXPECT_EQ(loaded.day, "5");
        EXPECT_EQ(loaded.month, "8");
        EXPECT_EQ(loaded.year, "1985");
        EXPECT_EQ(loaded.hour, "7");
        EXPECT_EQ(loaded.minute, "9");
        EXPECT_TRUE(loaded.pm);
        EXPECT_FALSE(loaded.am);
        EXPECT_TRUE(loaded.daylight);
        EXPECT_TRUE(loaded.eminent);
        EXPECT_EQ(loaded.place, "Sydney");
        EXPECT_EQ(loaded.gmtOffset, "+10:00");
        EXPECT_FLOAT_EQ(loaded.zone, 10.0f);
        EXPECT_EQ(loaded.longDeg, "151");
        EXPECT_EQ(loaded.ns, "S");
    }
    EXPECT_EQ(ListRequests(*db, ChartType::Birth).size(), 3);

    // Names and moments are never stored in the clear.
    QSqlQuery raw(db->connection());
    // Reads the raw columns: fname and yy must hold scrambled bytes, so neither may equal the
    // plain name or year.
    ASSERT_TRUE(raw.exec(QStringLiteral("SELECT fname, dd, yy FROM usersdata")));
    while (raw.next()) {
        EXPECT_NE(raw.value(0).toByteArray(), QByteArray("D'Souza"));
        EXPECT_NE(raw.value(2).toByteArray(), QByteArray("1985"));
    }
}

TEST_F(StoreTest, SameKeyIsStoredOnceAndOnlyTheKeyCounts) {
    ChartRequest r = Request("Asha");
    ASSERT_EQ(StoreRequest(*db, r), StoreResult::Stored);
    EXPECT_EQ(StoreMessage(StoreResult::Stored), QStringLiteral("New Chart Details Stored"));

    // The key is the name with the moment; last name and the daylight flag are outside it, so
    // changing them gives Duplicate and leaves one row.
    r.lastName = "Someone Else";  // not part of the key
    r.daylight = false;
    EXPECT_EQ(StoreRequest(*db, r), StoreResult::Duplicate);
    EXPECT_EQ(StoreMessage(StoreResult::Duplicate), QStringLiteral("Your Details are already Recorded  "));
    EXPECT_EQ(CountRows(*db), 1);

    r.minute = "10";  // a different moment is a different request
    EXPECT_EQ(StoreRequest(*db, r), StoreResult::Stored);
    EXPECT_EQ(CountRows(*db), 2);
    // Listing gives one entry per row, so the two Asha rows show twice.
    EXPECT_EQ(ListRequests(*db, ChartType::Birth), QStringList({"Asha", "Asha"}));
}

TEST_F(StoreTest, TooLongToScrambleWritesNothing) {
    ChartRequest latin = Request(std::string(kMaxScrambleBytes + 1, 'q'));
    // An over-long field stops the store before any row is written, whether it is in the name or
    // in the last name.
    EXPECT_EQ(StoreRequest(*db, latin), StoreResult::TooLong);
    std::string longHindi;
    for (int i = 0; i < 83; ++i) longHindi += "\xe0\xa4\xb0";  // 83 letters, 249 bytes
    // The limit counts UTF-8 bytes, not letters: 83 three-byte letters are refused.
    EXPECT_EQ(StoreRequest(*db, Request(longHindi)), StoreResult::TooLong);
    ChartRequest longLast = Request("Ok");
    longLast.lastName = longHindi;
    EXPECT_EQ(StoreRequest(*db, longLast), StoreResult::TooLong);
    EXPECT_FALSE(StoreMessage(StoreResult::TooLong).isEmpty());
    // None of the three refused stores left a row behind.
    EXPECT_EQ(CountRows(*db), 0);

    // Exactly kMaxScrambleBytes is still accepted, so the limit is inclusive.
    EXPECT_EQ(StoreRequest(*db, Request(std::string(kMaxScrambleBytes, 'q'))), StoreResult::Stored);
}

TEST_F(StoreTest, RequestWhosePlaceLeftTheMasterLoadsItsOwnPlaceData) {
    // Every place field differs from the others and from the request it is
    // loaded over, so a column read into the wrong field shows.
    ChartRequest r = Request("Ravi");
    r.place = "Old Village";
    r.state = "";
    r.country = "India";
    r.longDeg = "77";
    r.longMin = "5";
    r.ew = "W";
    r.latDeg = "28";
    r.latMin = "40";
    r.ns = "N";
    r.gmtOffset = "+5:30";
    // "Old Village" is not in the place master, so loading must return the place fields kept with
    // the request itself.
    ASSERT_EQ(StoreRequest(*db, r), StoreResult::Stored);

    ChartRequest loaded = Request("other");
    ASSERT_TRUE(LoadRequest(*db, QStringLiteral("Ravi"), ChartType::Birth, loaded));
    EXPECT_EQ(loaded.place, "Old Village");
    EXPECT_EQ(loaded.country, "India");
    EXPECT_EQ(loaded.state, "");
    EXPECT_EQ(loaded.longDeg, "77");
    EXPECT_EQ(loaded.longMin, "5");
    EXPECT_EQ(loaded.ew, "W");
    EXPECT_EQ(loaded.latDeg, "28");
    EXPECT_EQ(loaded.latMin, "40");
    EXPECT_EQ(loaded.ns, "N");
    EXPECT_EQ(loaded.gmtOffset, "+5:30");
    // zone was left at the 10.0 from Request, yet the load gives 5.5, the value of the stored
    // offset "+5:30".
    EXPECT_FLOAT_EQ(loaded.zone, 5.5f);
}

TEST_F(StoreTest, NumbersAreStoredAsTheChartReadsThem) {
    // The chart reads "7.8e1" as 78; the stored request keeps the same number.
    ChartRequest r = Request("Exponent");
    r.place = "Nowhere Yet";
    // Parsing follows the chart's reading: "1e1" is 10, "7.8e1" is 78, and " 4.5x" reads as 4.5
    // with the leading space and trailing letter ignored; the load shows those numbers, not the
    // typed text.
    r.day = "1e1";
    r.longDeg = "7.8e1";
    r.latMin = " 4.5x";
    ASSERT_EQ(StoreRequest(*db, r), StoreResult::Stored);

    ChartRequest loaded;
    ASSERT_TRUE(LoadRequest(*db, QStringLiteral("Exponent"), ChartType::Birth, loaded));
    EXPECT_EQ(loaded.day, "10");
    EXPECT_EQ(loaded.longDeg, "78");
    EXPECT_EQ(loaded.latMin, "4.5");
}

TEST_F(StoreTest, RequestLoadsWithTheOffsetItWasStoredWith) {
    // London on 1 January 1970 kept +1:00 as standard time: stored as "-1:00"
    // (west of Greenwich), while the place master gives today's "+0:00".
    ChartRequest r = Request("Bea");
    // Country and coordinates come from the master row; the offset is then set to the historical
    // value before storing.
    ASSERT_TRUE(LoadPlace(*db, QStringLiteral("London"), r));
    r.place = "London";
    r.gmtOffset = "-1:00";
    r.zone = -1.0f;
    r.daylight = false;
    ASSERT_EQ(StoreRequest(*db, r), StoreResult::Stored);

    ChartRequest loaded = Request("other");
    ASSERT_TRUE(LoadRequest(*db, QStringLiteral("Bea"), ChartType::Birth, loaded));
    EXPECT_EQ(loaded.country, "United Kingdom");  // the place's data from the master
    EXPECT_EQ(loaded.gmtOffset, "-1:00");         // the offset as stored
    EXPECT_FLOAT_EQ(loaded.zone, -1.0f);
    EXPECT_FALSE(loaded.daylight);
}

TEST_F(StoreTest, LoadingClearsFlagsAndPrefersTheListedChartType) {
    ChartRequest birth = Request("Meera");
    // Two rows share the name Meera, one of Birth type and one of Horary type, differing in flags
    // and hour.
    ASSERT_EQ(StoreRequest(*db, birth), StoreResult::Stored);
    ChartRequest horary = Request("Meera");
    horary.optBirth = false;
    horary.optHorary = true;
    horary.daylight = false;
    horary.eminent = false;
    horary.am = true;
    horary.pm = false;
    horary.hour = "11";
    ASSERT_EQ(StoreRequest(*db, horary), StoreResult::Stored);

    ChartRequest loaded;
    // The chart type picks the row: Birth gives the daylight flag of the first store, Horary the
    // cleared flags and hour 11 of the second.
    ASSERT_TRUE(LoadRequest(*db, QStringLiteral("Meera"), ChartType::Birth, loaded));
    EXPECT_TRUE(loaded.daylight);
    ASSERT_TRUE(LoadRequest(*db, QStringLiteral("Meera"), ChartType::Horary, loaded));
    EXPECT_FALSE(loaded.daylight);
    EXPECT_FALSE(loaded.eminent);
    EXPECT_TRUE(loaded.am);
    EXPECT_FALSE(loaded.pm);
    EXPECT_EQ(loaded.hour, "11");
    EXPECT_TRUE(loaded.optBirth) << "loading leaves the chart type options alone";

    // Listing filters by chart type; the KpHorary list is empty because no row of that type
    // exists.
    EXPECT_EQ(ListRequests(*db, ChartType::Horary), QStringList{"Meera"});
    EXPECT_TRUE(ListRequests(*db, ChartType::KpHorary).isEmpty());

    ChartRequest untouched = Request("x");
    // A missing name returns false and leaves the request as built, the leading zero in day
    // included.
    EXPECT_FALSE(LoadRequest(*db, QStringLiteral("Nobody"), ChartType::Birth, untouched));
    EXPECT_EQ(untouched.name, "x");
    EXPECT_EQ(untouched.day, "05");
}

TEST_F(StoreTest, ListIsSortedWithoutRegardToCase) {
    // Names are stored out of order, so the listed order comes from the sort and not from
    // insertion.
    for (const char* name : {"zeta", "Alpha", "beta"})
        ASSERT_EQ(StoreRequest(*db, Request(name)), StoreResult::Stored);
    EXPECT_EQ(ListRequests(*db, ChartType::Birth), QStringList({"Alpha", "beta", "zeta"}));
}

TEST_F(StoreTest, RemoveDeletesEveryRowWithTheKeyOnly) {
    ChartRequest r = Request("O'Brien");
    ASSERT_EQ(StoreRequest(*db, r), StoreResult::Stored);
    ChartRequest other = Request("O'Brien");
    other.year = "1990";
    ASSERT_EQ(StoreRequest(*db, other), StoreResult::Stored);

    // Starting at -1 shows whether RemoveRequest wrote the count at all.
    int removed = -1;
    ChartRequest differentLast = r;
    differentLast.lastName = "Changed";
    // Only the key matters, so a changed last name still removes the 1985 row, while the 1990 row,
    // with another moment, stays.
    ASSERT_TRUE(RemoveRequest(*db, differentLast, &removed));
    EXPECT_EQ(removed, 1);
    ChartRequest loaded;
    ASSERT_TRUE(LoadRequest(*db, QStringLiteral("O'Brien"), ChartType::Birth, loaded));
    EXPECT_EQ(loaded.year, "1990");
    // Removing a key already gone still returns true and reports 0 rows removed.
    ASSERT_TRUE(RemoveRequest(*db, r, &removed));
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(CountRows(*db), 1);
}

TEST_F(StoreTest, KpNumberComesFromTheFirstKpHoraryRequestOfTheName) {
    // With no row for the name the result is 0.
    EXPECT_EQ(StoredKpNumber(*db, QStringLiteral("Will I travel?")), 0);
    ChartRequest kp = Request("Will I travel?");
    kp.optBirth = false;
    kp.optKPhorary = true;
    kp.kpNumber = 108;
    ASSERT_EQ(StoreRequest(*db, kp), StoreResult::Stored);
    ChartRequest birth = Request("Will I travel?");
    birth.year = "2001";
    birth.kpNumber = 7;
    ASSERT_EQ(StoreRequest(*db, birth), StoreResult::Stored);
    // Only the KpHorary row counts: the Birth row of the same name holds 7, yet 108 is returned.
    EXPECT_EQ(StoredKpNumber(*db, QStringLiteral("Will I travel?")), 108);

    ChartRequest loaded;
    ASSERT_TRUE(LoadRequest(*db, QStringLiteral("Will I travel?"), ChartType::KpHorary, loaded));
    EXPECT_EQ(loaded.kpNumber, 108);
}

// Accepted values round half to even and must land in 1 to 249: "2.5" gives 2, "3.5" gives 4, and
// "249.5" rounds to 250 and so is out of range. Blank text abandons, while text that is not a
// number is out of range rather than abandoned.
TEST(KpNumberAnswer, EmptyAbandonsOutOfRangeAsksAgainElseRoundsHalfToEven) {
    using Kind = KpNumberAnswer::Kind;
    const std::tuple<const char*, Kind, int> cases[] = {
        {"", Kind::Abandon, 0},         {"   ", Kind::Abandon, 0},   {"0", Kind::OutOfRange, 0},
        {"250", Kind::OutOfRange, 0},   {"-4", Kind::OutOfRange, 0}, {"abc", Kind::OutOfRange, 0},
        {"249.5", Kind::OutOfRange, 0}, {"1", Kind::Accepted, 1},    {"249", Kind::Accepted, 249},
        {"2.5", Kind::Accepted, 2},     {"3.5", Kind::Accepted, 4},  {" 17 ", Kind::Accepted, 17},
    };
    for (const auto& [text, kind, number] : cases) {
        SCOPED_TRACE(text);
        const KpNumberAnswer answer = ParseKpNumberAnswer(QString::fromLatin1(text));
        EXPECT_EQ(answer.kind, kind);
        // The number is checked only for accepted answers.
        if (kind == Kind::Accepted) {
            EXPECT_EQ(answer.number, number);
        }
    }
}

// The last name is matched exactly: case counts, and an empty last name matches only a row stored
// with an empty last name.
TEST_F(StoreTest, RequestRowExistsMatchesNameAndLastName) {
    ChartRequest r = Request(kDevanagari);
    ASSERT_EQ(StoreRequest(*db, r), StoreResult::Stored);
    ChartRequest noLast = Request("Solo");
    noLast.lastName = "";
    ASSERT_EQ(StoreRequest(*db, noLast), StoreResult::Stored);

    EXPECT_TRUE(RequestRowExists(*db, QString::fromStdString(kDevanagari), QStringLiteral("Iyer")));
    EXPECT_FALSE(RequestRowExists(*db, QString::fromStdString(kDevanagari), QStringLiteral("iyer")));
    EXPECT_FALSE(RequestRowExists(*db, QString::fromStdString(kDevanagari), QString()));
    EXPECT_TRUE(RequestRowExists(*db, QStringLiteral("Solo"), QString()));
    EXPECT_FALSE(RequestRowExists(*db, QStringLiteral("Nobody"), QStringLiteral("Iyer")));
}

}  // namespace
}  // namespace orvik
