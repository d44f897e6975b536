// The match computation: the Moon of a request, its segment, the points read
// from links1.
#include "vedic/match.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "chart/compute.h"
#include "store/database.h"
#include "vedic/ashtakoota.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// The Moon's longitude picks a nakshatra of 40/3 degrees and a rasi of 30 degrees, and the segment
// is their overlap: at 29 degrees 29 / 13.33 falls in the third nakshatra while still in Aries, so
// segment 3, and at 31 degrees the same nakshatra in Taurus gives segment 4.
TEST(MoonStar, SegmentOfTheMoonThroughItsNames) {
    NameTables english = MakeNameTables(kEnglish);
    const struct {
        double moon;
        int nakshatra, rasi, segment;
    } cases[] = {
        {0.0, 1, 1, 1},   // 0 degrees Aries
        {29.0, 3, 1, 3},  // 29 degrees Aries: Krittika, still Aries
        {31.0, 3, 2, 4},  // 1 degree Taurus: Krittika in Taurus
        {359.99, 27, 12, 36},
    };
    for (const auto& c : cases) {
        const MoonStar s = MoonStarOf(english, c.moon);
        EXPECT_EQ(s.nakshatraNumber, c.nakshatra) << c.moon;
        EXPECT_EQ(s.rasiNumber, c.rasi) << c.moon;
        EXPECT_EQ(s.segment, c.segment) << c.moon;
    }
    // The name tables are indexed from 1, so starNames[3] is the third nakshatra and signNames[2]
    // the second rasi.
    EXPECT_EQ(MoonStarOf(english, 29.0).nakshatra, english.starNames[3]);
    EXPECT_EQ(MoonStarOf(english, 31.0).rasi, english.signNames[2]);

    // The middle of every segment's arc, in both languages.
    NameTables hindi = MakeNameTables(kHindi);
    for (int segment = 1; segment <= 36; ++segment) {
        const SegmentParts p = PartsOfSegment(segment);
        // A segment's arc runs from the later of its rasi's and nakshatra's starts to the earlier
        // of their ends; for segment 4 (rasi 2, nakshatra 3) that is max(30, 26.67) = 30 to
        // min(60, 40) = 40, whose midpoint 35 lies well inside both.
        const double from = std::max((p.rasi - 1) * 30.0, (p.nakshatra - 1) * 40.0 / 3.0);
        const double to = std::min(p.rasi * 30.0, p.nakshatra * 40.0 / 3.0);
        for (NameTables* tables : {&english, &hindi}) {
            const MoonStar s = MoonStarOf(*tables, (from + to) / 2.0);
            EXPECT_EQ(s.segment, segment) << tables->uiLanguage;
            EXPECT_EQ(s.rasiNumber, p.rasi);
            EXPECT_EQ(s.nakshatraNumber, p.nakshatra);
        }
    }
    // Taurus (2) holds nakshatras 3 to 5, so nakshatra 3 is its first and gives segment 4,
    // nakshatra 6 lies outside it and gives 0, and 0 for both is outside any segment.
    EXPECT_EQ(starSegment(2, 3), 4);
    EXPECT_EQ(starSegment(2, 6), 0);
    EXPECT_EQ(starSegment(0, 0), 0);
}

// Girl and boy run 1..36; anything outside that, zero included, reads as 0 points whatever the
// table holds, and 18 points is the least that is recommendable.
TEST(MatchPoints, LookupAndVerdict) {
    MatchPointTable table{};
    table[2][1] = 18;
    table[36][36] = 17;
    EXPECT_EQ(matchPoints(table, 2, 1), 18);
    EXPECT_EQ(matchPoints(table, 36, 36), 17);
    const std::pair<int, int> outside[] = {{0, 1}, {1, 0}, {-1, 1}, {37, 1}, {2, 37}};
    for (const auto& [girl, boy] : outside)
        EXPECT_EQ(matchPoints(table, girl, boy), 0) << girl << " x " << boy;
    EXPECT_TRUE(isRecommendable(18));
    EXPECT_TRUE(isRecommendable(36));
    EXPECT_FALSE(isRecommendable(17));
    EXPECT_FALSE(isRecommendable(0));
}

// The database is an in-memory copy, so Store may delete and rewrite links1 without touching the
// built file; shipped keeps the 1296 (36 x 36) original values for tests to alter.
class PointTable : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        db = Database::OpenInMemoryCopy(QStringLiteral(ORVIK_BIN_DIR "/orvikdemo.db"), &error);
        ASSERT_NE(db, nullptr) << error.toStdString();
        QSqlQuery rows(db->connection());
        ASSERT_TRUE(rows.exec(QStringLiteral("SELECT points FROM links1")));
        while (rows.next()) shipped.push_back(rows.value(0));
        ASSERT_EQ(shipped.size(), 1296u) << "the database is built with the match points";
    }

    // Replaces the rows of links1.
    void Store(const std::vector<QVariant>& values) {
        QSqlQuery q(db->connection());
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM links1")));
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO links1 (points) VALUES (?)")));
        for (const QVariant& v : values) {
            q.bindValue(0, v);
            ASSERT_TRUE(q.exec());
        }
    }

    std::unique_ptr<Database> db;
    std::vector<QVariant> shipped;
};

TEST_F(PointTable, ShippedTableHoldsTheKootaTotals) {
    MatchPointTable table;
    const MatchTableLoad load = loadMatchPointTable(*db, table);
    EXPECT_TRUE(load.ok) << load.message;
    EXPECT_EQ(load.message, "");
    EXPECT_EQ(load.rowsRead, 1296);
    // Row and column 0 are included: the loader leaves them 0 and ScoreKootas also scores 0 for
    // segment 0.
    for (int girl = 0; girl <= 36; ++girl)
        for (int boy = 0; boy <= 36; ++boy)
            ASSERT_EQ(matchPoints(table, girl, boy), ScoreKootas(girl, boy).TablePoints())
                << girl << " x " << boy;
    // Row 37 is the first row of girl 2, boy 1, the Bharani x Ashwini pair worked by hand to 34.
    EXPECT_EQ(matchPoints(table, 2, 1), 34);  // row 37
}

TEST_F(PointTable, RowKIsGirlKDiv36WithBoyKMod36) {
    std::vector<QVariant> values;
    // Storing k % 37 makes neighbouring rows differ and shows the wrap: row index 36 holds 36,
    // index 37 holds 0.
    for (int k = 0; k < 1296; ++k) values.emplace_back(k % 37);
    Store(values);
    MatchPointTable table;
    ASSERT_TRUE(loadMatchPointTable(*db, table).ok);
    EXPECT_EQ(table[1][1], 0);
    EXPECT_EQ(table[1][36], 35);
    EXPECT_EQ(table[2][1], 36);  // row 37, counted from 1
    EXPECT_EQ(table[2][2], 0);
    for (int girl = 1; girl <= 36; ++girl)
        for (int boy = 1; boy <= 36; ++boy) ASSERT_EQ(table[girl][boy], ((girl - 1) * 36 + boy - 1) % 37);
    // Values are never negative, so a zero sum means both the zero row and the zero column stay 0.
    for (int i = 0; i <= 36; ++i) EXPECT_EQ(table[0][i] + table[i][0], 0);
}

TEST_F(PointTable, BadValueNamesItsRowAndCountsAsZero) {
    // Text, a value above 36, a negative, a fraction and an empty value are each rejected.
    const QVariant bad[] = {QStringLiteral("abc"), 37, -1, 17.5, QVariant()};
    for (const QVariant& value : bad) {
        std::vector<QVariant> values = shipped;
        // Index 36 is the 37th row, girl 36 / 36 + 1 = 2, boy 36 % 36 + 1 = 1, as the message must
        // say.
        values[36] = value;
        Store(values);
        MatchPointTable table;
        const MatchTableLoad load = loadMatchPointTable(*db, table);
        const std::string shown = value.isNull() ? "empty" : value.toString().toStdString();
        EXPECT_FALSE(load.ok) << shown;
        EXPECT_NE(load.message.find("links1 row 37 (girl segment 2, boy segment 1)"), std::string::npos)
            << load.message;
        EXPECT_NE(load.message.find(shown), std::string::npos) << load.message;
        EXPECT_EQ(table[2][1], 0);
        // One bad row does not stop the load: same-segment pairs keep their 28 points while the
        // bad cell alone is 0.
        EXPECT_EQ(table[1][1], 28);  // the rest is read
        EXPECT_EQ(table[36][36], 28);
    }

    std::vector<QVariant> values = shipped;
    // With three bad rows the message names only the first and counts the other two.
    values[0] = values[5] = values[9] = QStringLiteral("x");
    Store(values);
    MatchPointTable table;
    const MatchTableLoad load = loadMatchPointTable(*db, table);
    EXPECT_NE(load.message.find("row 1 (girl segment 1, boy segment 1)"), std::string::npos) << load.message;
    EXPECT_NE(load.message.find("2 more rows"), std::string::npos) << load.message;
}

TEST_F(PointTable, MissingOrExtraRowsAndMissingTable) {
    // Only 1200 rows: the last, index 1199, is girl 1199 / 36 + 1 = 34, boy 1199 % 36 + 1 = 12, so
    // row 1201 (girl 34, boy 13) is the first missing one and every later cell stays 0.
    Store(std::vector<QVariant>(shipped.begin(), shipped.begin() + 1200));
    MatchPointTable table;
    MatchTableLoad load = loadMatchPointTable(*db, table);
    EXPECT_FALSE(load.ok);
    EXPECT_EQ(load.rowsRead, 1200);
    EXPECT_NE(load.message.find("1200 rows instead of 1296"), std::string::npos) << load.message;
    EXPECT_NE(load.message.find("row 1201 (girl segment 34, boy segment 13)"), std::string::npos)
        << load.message;
    EXPECT_EQ(table[34][12], ScoreKootas(34, 12).TablePoints());
    EXPECT_EQ(table[34][13], 0);
    EXPECT_EQ(table[36][36], 0);

    std::vector<QVariant> more = shipped;
    // Extra rows fail the load, yet the first 1296 are still read, so table[36][36] keeps its 28.
    more.insert(more.end(), 4, QVariant(1));
    Store(more);
    load = loadMatchPointTable(*db, table);
    EXPECT_FALSE(load.ok);
    EXPECT_NE(load.message.find("1300 rows"), std::string::npos) << load.message;
    EXPECT_EQ(table[36][36], 28);

    QSqlQuery drop(db->connection());
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE links1")));
    // The table is filled with 5 first so the test can see that a failed load with no links1
    // clears every cell to 0 rather than leaving old values.
    for (auto& row : table) row.fill(5);
    load = loadMatchPointTable(*db, table);
    EXPECT_FALSE(load.ok);
    EXPECT_EQ(load.rowsRead, 0);
    EXPECT_NE(load.message.find("links1"), std::string::npos);
    for (const auto& row : table)
        for (const auto points : row) ASSERT_EQ(points, 0);
}

// Built whole rather than assigned field by field: GCC 12 misreads the
// inlined assignment of short literals as an overlapping copy (-Wrestrict).
ChartRequest Hyderabad() {
    return ChartRequest{.name = "Lakshmi",
                        .lastName = "",
                        .day = "15",
                        .month = "8",
                        .year = "1987",
                        .hour = "10",
                        .minute = "30",
                        .am = false,
                        .pm = true,
                        .daylight = false,
                        .place = "",
                        .state = "",
                        .country = "",
                        .longDeg = "78",
                        .longMin = "29",
                        .ew = "E",
                        .latDeg = "17",
                        .latMin = "23",
                        .ns = "N",
                        .gmtOffset = "+5:30",
                        .zone = 5.5f};
}

// The request is taken by copy, so the caller's flags are untouched; Vedic and KP are set as
// exclusive choices and lon[2] is the position compared with computeMoonOfRequest's Moon.
double ChartMoon(ChartRequest r, bool vedic) {
    r.optVedic = vedic;
    r.optKP = !vedic;
    CurrentChart chart;
    EXPECT_TRUE(ComputeChart(r, MakeNameTables(), chart).ok);
    return chart.lon[2];
}

TEST(MoonOfRequest, TheChartsMoonUnderVedicOrKp) {
    ChartRequest r = Hyderabad();
    r.optVedic = true;
    r.optKP = false;
    const MoonOfRequest vedic = computeMoonOfRequest(r);
    ASSERT_TRUE(vedic.ok) << vedic.message;
    EXPECT_EQ(vedic.moon, ChartMoon(Hyderabad(), true));

    r.optVedic = false;
    r.optKP = true;
    const MoonOfRequest kp = computeMoonOfRequest(r);
    ASSERT_TRUE(kp.ok);
    EXPECT_EQ(kp.moon, ChartMoon(Hyderabad(), false));
    // std::remainder brings the difference into -180..180, so the 0.1 degree gap between the KP
    // and Vedic Moons holds even if one of them wraps past 360.
    EXPECT_NEAR(std::remainder(kp.moon - vedic.moon, 360.0), 0.1, 1e-9);

    // What the match window never sets is not looked at: any name, another
    // chart type, a method other than Vedic (taken as KP, never tropical).
    for (const char* name : {"", "Name / Question", "Enter First Name"}) {
        ChartRequest odd = Hyderabad();
        odd.name = name;
        odd.optKP = false;
        odd.optWestern = true;
        odd.optBirth = false;
        odd.optKPhorary = true;
        odd.kpNumber = 400;
        const MoonOfRequest m = computeMoonOfRequest(odd);
        ASSERT_TRUE(m.ok) << name << ": " << m.message;
        EXPECT_EQ(m.moon, kp.moon) << name;
    }

    ChartRequest far = Hyderabad();
    // A year the chart code cannot take is refused with a message rather than yielding a Moon.
    far.year = "99999999999";
    const MoonOfRequest refused = computeMoonOfRequest(far);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.message.empty());
}

// The precise engine's Moon, when it is chosen: close to the built-in one,
// not the same.
TEST(MoonOfRequest, TheChosenEngineComputesTheMoon) {
    // The precise engine gives a Moon within 0.05 degrees of the built-in one but never identical,
    // under both Vedic and KP.
    EngineChoice precise;
    precise.kind = EngineKind::Precise;
    for (const bool vedic : {true, false}) {
        ChartRequest r = Hyderabad();
        r.optVedic = vedic;
        const MoonOfRequest builtIn = computeMoonOfRequest(r);
        const MoonOfRequest exact = computeMoonOfRequest(r, precise);
        ASSERT_TRUE(builtIn.ok && exact.ok);
        EXPECT_NE(exact.moon, builtIn.moon);
        EXPECT_NEAR(exact.moon, builtIn.moon, 0.05);
    }
}

TEST(MoonOfRequest, DaylightMovesTheZoneForThisComputationOnly) {
    // East of Greenwich the daylight hour is added to the zone, west of it taken off.
    ChartRequest east = Hyderabad();
    east.daylight = true;
    const double first = computeMoonOfRequest(east).moon;
    // A second call gives the same Moon, so the daylight hour is not added twice or kept in any
    // state between calls.
    EXPECT_EQ(computeMoonOfRequest(east).moon, first);
    ChartRequest shifted = Hyderabad();
    shifted.zone = 6.5f;
    // Daylight east of Greenwich on zone 5.5 matches zone 6.5 without daylight; the plain request
    // differs.
    EXPECT_EQ(computeMoonOfRequest(shifted).moon, first);
    EXPECT_NE(computeMoonOfRequest(Hyderabad()).moon, first);

    ChartRequest west = Hyderabad();
    west.longDeg = "73";
    west.longMin = "58";
    west.ew = "W";
    west.zone = 5.0f;
    west.daylight = true;
    ChartRequest westShifted = west;
    westShifted.daylight = false;
    westShifted.zone = 4.0f;
    // West of Greenwich daylight on zone 5 equals zone 4 without it: the hour is taken off.
    EXPECT_EQ(computeMoonOfRequest(west).moon, computeMoonOfRequest(westShifted).moon);
    EXPECT_EQ(computeMoonOfRequest(west).moon, computeMoonOfRequest(west).moon);
}

}  // namespace
}  // namespace orvik
