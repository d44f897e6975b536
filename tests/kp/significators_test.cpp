/*
 * Checks the KP significator table built from a hand-made chart: nine rows of eight integer
 * columns plus the Mars, Jupiter and Saturn aspect markers, with the same numbers expected in
 * English and Hindi and whatever the order of the input rows. The fixture then runs the database
 * path against a real SQLite file created from the program's schema. Each database test writes the
 * chart's house and planet rows before calling ComputeSignificators, and the stored rows are
 * compared with what BuildSignifyRows gives from the same in-memory rows.
 */
#include "kp/significators.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <fstream>
#include <sstream>

#include "kp/house_significators.h"
#include "kp/kp_fixture.h"
#include "kp/ruling_planets.h"
#include "store/database.h"

namespace orvik {
namespace {

using test::KpChart;
using test::MakeKpChart;

// planet, pstarhouse, planethouse, pstarrasi1, pstarrasi2, prasi1, prasi2, drishti1, drishti2
struct Expected {
    int id;
    // The eight values follow the column list above in the same order as Columns, so a whole row
    // compares as one vector; zeros and negatives are values the builder itself produces, as the
    // notes on each row describe.
    int cols[8];
};
// Listed by planet id 1 to 9, and the tests index this array by position, so the builder's rows
// must come out in planet-number order.
const Expected kExpected[] = {
    {1, {2, -1, -2, -7, -6, 0, 7, 0}},    // weak: its houses negative even if untenanted
    {2, {1, -4, 6, 0, -5, 0, 12, 0}},     // whole-sign house 6 aspects 12; Uranus tenants no house
    {3, {7, 7, -1, 8, -1, 8, 10, 2}},     // only itself in its star: not weak
    {4, {11, -1, 0, 0, -4, 0, 7, 0}},     // Gemini on cusps 3 and 4: house 4; Virgo on none
    {5, {4, -10, -5, 0, -10, 0, 1, 5}},   // Pluto in its star does not weaken it
    {6, {5, -2, 0, 0, -2, -7, 8, 0}},     // star lord Rahu owns no sign
    {7, {2, 3, -2, -7, -11, 12, 5, 12}},  // Fortuna neither weakens it nor tenants house 12
    {8, {10, -5, -10, 0, 0, 0, 11, 0}},   // Sagittarius on 9 (free) and 10 (tenanted): -10
    {9, {1, -11, -4, 0, 0, 0, 5, 0}},
};

// Flattening to a vector lets one EXPECT_EQ report all eight columns at once; the order must match
// kExpected's.
std::vector<int> Columns(const SignifyRow& r) {
    return {r.pstarhouse, r.planethouse, r.pstarrasi1, r.pstarrasi2,
            r.prasi1,     r.prasi2,      r.drishti1,   r.drishti2};
}

TEST(Significators, RowsOfAHandMadeChartInBothLanguages) {
    for (const char* lang : {kEnglish, kHindi}) {
        SCOPED_TRACE(lang);
        // The expected numbers are shared by both languages because every column is numeric and
        // only the planet names change.
        const KpChart k = MakeKpChart(lang);
        const SignificatorTable t = BuildSignifyRows(k.names, k.chart, k.houses, k.planets);
        ASSERT_EQ(t.rows.size(), 9u);
        for (std::size_t i = 0; i < 9; ++i) {
            const Expected& e = kExpected[i];
            SCOPED_TRACE(e.id);
            EXPECT_EQ(t.rows[i].planet, k.names.planetNames[e.id]);
            EXPECT_EQ(Columns(t.rows[i]), std::vector<int>(e.cols, e.cols + 8));
        }
        // The markers repeat the drishti columns of planets 3, 5 and 7 in kExpected: {10, 2}, {1,
        // 5} and {5, 12}.
        EXPECT_EQ(t.markers.mars, (std::array<int, 2>{10, 2}));
        EXPECT_EQ(t.markers.jupiter, (std::array<int, 2>{1, 5}));
        EXPECT_EQ(t.markers.saturn, (std::array<int, 2>{5, 12}));
    }
}

TEST(Significators, RowOrderOfTheInputDoesNotMatter) {
    KpChart k = MakeKpChart(kEnglish);
    const SignificatorTable sorted = BuildSignifyRows(k.names, k.chart, k.houses, k.planets);
    // Reversing both inputs means the builder has to find houses and planets by their numbers, not
    // by their positions.
    std::reverse(k.houses.begin(), k.houses.end());
    std::reverse(k.planets.begin(), k.planets.end());
    const SignificatorTable reversed = BuildSignifyRows(k.names, k.chart, k.houses, k.planets);
    ASSERT_EQ(reversed.rows.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(reversed.rows[i].planet, sorted.rows[i].planet);
        EXPECT_EQ(Columns(reversed.rows[i]), Columns(sorted.rows[i]));
    }
}

// The tables of the program's schema in a real SQLite file.
class SignificatorsDb : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        std::string root = ORVIK_TEST_DATA_DIR;  // <source>/tests/data
        // ORVIK_TEST_DATA_DIR ends in /tests/data, so cutting at that suffix leaves the source
        // root, where data/schema.sql lives.
        root.erase(root.rfind("/tests/data"));
        std::ifstream in(root + "/data/schema.sql");
        ASSERT_TRUE(in) << "schema.sql not found";
        std::stringstream script;
        script << in.rdbuf();
        QString error;
        // Each test gets a fresh database inside its own temporary directory, which QTemporaryDir
        // removes when the fixture is destroyed.
        db_ = Database::CreateFromScript(dir_.filePath("t.db"), QString::fromStdString(script.str()), &error);
        ASSERT_NE(db_, nullptr) << error.toStdString();
    }

    void WriteChart(const KpChart& k) {
        QSqlQuery q(db_->connection());
        // Clearing both tables first makes a second WriteChart replace the chart rather than add
        // to it.
        ASSERT_TRUE(q.exec("delete from house"));
        ASSERT_TRUE(q.exec("delete from planet"));
        // One prepared statement is reused for every row, and its positional bindings are
        // overwritten each time.
        ASSERT_TRUE(q.prepare("insert into house (hnumber, hsign) values (?, ?)"));
        for (const HouseRow& h : k.houses) {
            q.bindValue(0, h.hnumber);
            q.bindValue(1, QString::fromStdString(h.hsign));
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(
            q.prepare("insert into planet (pname, pnumber, starlord, sublord, retro, phouse) values (?, ?, "
                      "?, ?, ?, ?)"));
        for (const PlanetRow& p : k.planets) {
            q.bindValue(0, QString::fromStdString(p.pname));
            q.bindValue(1, p.pnumber);
            q.bindValue(2, QString::fromStdString(p.starlord));
            q.bindValue(3, QString::fromStdString(p.sublord));
            q.bindValue(4, p.retro);
            q.bindValue(5, p.phouse);
            ASSERT_TRUE(q.exec());
        }
    }

    QTemporaryDir dir_;
    std::unique_ptr<Database> db_;
};

TEST_F(SignificatorsDb, RewritesTheTableForEachChart) {
    // A first chart in English, then a second one in Hindi: only the second
    // chart's nine rows remain.
    const KpChart en = MakeKpChart(kEnglish);
    WriteChart(en);
    auto markers = ComputeSignificators(*db_, en.names, en.chart);
    ASSERT_TRUE(markers.has_value());
    ASSERT_EQ(ReadSignifyRows(*db_).size(), 9u);

    KpChart hi = MakeKpChart(kHindi);
    // This is consistent with counting the 4th and 8th houses from Mars: from house 7 that gives
    // 10 and 14, which wraps to 2; from house 5 it gives 8 and 12.
    hi.chart.lon[3] = 190;  // Mars now in whole-sign house 5
    WriteChart(hi);
    std::string error;
    markers = ComputeSignificators(*db_, hi.names, hi.chart, &error);
    ASSERT_TRUE(markers.has_value()) << error;
    EXPECT_EQ(markers->mars, (std::array<int, 2>{8, 12}));

    // Nine stored rows after two writes show the psignify table was rewritten, not appended to.
    const std::vector<SignifyRow> stored = ReadSignifyRows(*db_);
    const SignificatorTable expected = BuildSignifyRows(hi.names, hi.chart, hi.houses, hi.planets);
    ASSERT_EQ(stored.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(stored[i].planet, hi.names.planetNames[i + 1]);
        EXPECT_EQ(Columns(stored[i]), Columns(expected.rows[i]));
    }
    EXPECT_EQ(ReadSignificatorPlanets(*db_).size(), 9u);
    // The leading space is trimmed before the exact match, as in the in-memory lookups.
    EXPECT_EQ(StarLordOf(*db_, " riva"), "Sauk`");  // the Sun's star lord, Venus
    EXPECT_EQ(RetroMarkOf(*db_, "riva"), "");
    // The database overload has to agree with the overload that works on the in-memory house and
    // planet rows.
    EXPECT_EQ(HouseSignificatorLists(*db_, hi.names),
              HouseSignificatorLists(hi.names, hi.houses, hi.planets));
}

TEST_F(SignificatorsDb, FailingStatementIsReported) {
    const KpChart en = MakeKpChart(kEnglish);
    WriteChart(en);
    QSqlQuery q(db_->connection());
    // With psignify gone, ComputeSignificators' statement fails, and it must return no value and
    // fill the error text.
    ASSERT_TRUE(q.exec("drop table psignify"));
    std::string error;
    EXPECT_FALSE(ComputeSignificators(*db_, en.names, en.chart, &error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace orvik
