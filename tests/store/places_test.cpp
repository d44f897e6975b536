/*
 * Tests the user's place table and the row sets that browse it together with the atlas. It covers
 * LIKE prefix patterns and offset texts, finds checked against a reference, navigation and refresh
 * of a row set, writes while a row set is open, and how CheckPlace turns an entry into a record or
 * a refusal message before AddPlace or EditPlace writes it. Reference() rebuilds, from plain reads
 * of main.place and atlas.place, which rows a find must give and in what order. TableDump turns
 * the user's table into one text, so refusals and hostile names can be shown to change nothing.
 */
#include "store/places.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <tuple>
#include <vector>

#include "store/place_search.h"
#include "store/store_fixture.h"

namespace orvik {
namespace {

using testing::StoreTest;

// Every row of the table as one text, to prove that a refused entry changed nothing.
QString TableDump(Database& db) {
    // group_concat joins the rows with newlines, so counting newlines and adding one gives the row
    // count of a non-empty table. An empty table gives NULL, which reads as an empty text. ifnull
    // keeps a row without a zone id from turning the whole row's text NULL.
    QSqlQuery q(db.connection());
    EXPECT_TRUE(
        q.exec("SELECT group_concat(rowid || '|' || country || '|' || State || '|' || Place || '|' || "
               "gmtoffset || '|' || LongitudeDeg || '|' || LongitudeMin || '|' || longew || '|' || "
               "latitudedeg || '|' || latitudemin || '|' || latns || '|' || ifnull(zoneid, ''), '\n') "
               "FROM place"));
    return q.next() ? q.value(0).toString() : QString();
}

// CheckPlace accepts this entry as it stands, so each test case can change a single field and see
// that field's effect. The name parameter lets several rows be added without duplicate refusals.
PlaceEntry ValidEntry(const QString& name = "Nova Vila") {
    return PlaceEntry{.country = "Brazil",
                      .state = "Bahia",
                      .place = name,
                      .longDeg = "38",
                      .longMin = "30",
                      .ew = "W",
                      .latDeg = "12",
                      .latMin = "58",
                      .ns = "South",
                      .sign = "+",
                      .hour = "3",
                      .minute = "00",
                      .zoneId = "America/Bahia"};
}

// The rowids of every place whose column starts with `typed` (ASCII letters
// folded), computed in the program: the reference for the finds.
// SQLite's NOCASE: ASCII letters folded, every other letter as it is.
QString AsciiLower(const QString& text) {
    // Only A to Z are shifted by 32. For example, "ZÜRICH" becomes "zÜrich".
    QString lower = text;
    for (QChar& c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    }
    return lower;
}

// Every row a find can give, read once: the user's places (by rowid) and the
// atlas's (by rowid negated) that no user's place of the same name stands in
// for, with the search keys of their names and countries worked out here.
struct ReferenceRow {
    // The search key of the place's name, matched by ByPlace finds.
    QString placeKey;
    QString countryKey;
    // The same text as countryKey, kept apart as the first sort key.
    QString country;  // the order of the finds: the country's search key
    // 0 for the user's table, 1 for the atlas; the user's rows sort before the atlas's within a
    // country.
    int arm;
    qint64 rowid;
    // The id a find reports: the rowid itself for the user's rows, the negated rowid for the
    // atlas's.
    qint64 id;
};
std::vector<ReferenceRow> ReferenceRows(Database& db) {
    std::vector<ReferenceRow> rows;
    QSet<QString> own;
    // The user's table is read first, so the set of its names is complete before any atlas row is
    // checked against it.
    for (int arm = 0; arm < 2; ++arm) {
        QSqlQuery q(db.connection());
        q.setForwardOnly(true);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT rowid, Place, country FROM %1 ORDER BY rowid")
                               .arg(QLatin1String(arm == 0 ? "main.place" : "atlas.place"))));
        while (q.next()) {
            const QString name = q.value(1).toString();
            if (arm == 0) own.insert(AsciiLower(name));
            // An atlas row whose name equals a user's name, ASCII case aside, is left out, because
            // the user's row stands in for it.
            if (arm == 1 && own.contains(AsciiLower(name))) continue;
            const qint64 rowid = q.value(0).toLongLong();
            const QString countryKey = SearchKey(q.value(2).toString());
            rows.push_back({SearchKey(name), countryKey, countryKey, arm, rowid, arm == 0 ? rowid : -rowid});
        }
    }
    return rows;
}

// The rows a find must give, worked out row by row: those whose name (or
// country) begins with the typed text without regard to case and accents, by
// country (case and accents aside), the user's first, in stored order.
std::vector<qint64> Reference(const std::vector<ReferenceRow>& all, PlaceFind by, const QString& typed) {
    // The typed text goes through the same SearchKey. So "de" and "De" match alike, "%" matches
    // only keys beginning with a percent sign, and an empty text matches every row.
    const QString key = SearchKey(typed);
    std::vector<const ReferenceRow*> rows;
    for (const ReferenceRow& r : all) {
        if ((by == PlaceFind::ByPlace ? r.placeKey : r.countryKey).startsWith(key)) rows.push_back(&r);
    }
    // The sort is by country key, then the user's rows before the atlas's, then stored order.
    std::stable_sort(rows.begin(), rows.end(), [](const ReferenceRow* a, const ReferenceRow* b) {
        return std::tie(a->country, a->arm, a->rowid) < std::tie(b->country, b->arm, b->rowid);
    });
    std::vector<qint64> ids;
    for (const ReferenceRow* r : rows) ids.push_back(r->id);
    return ids;
}

std::vector<qint64> AllRows(PlaceRowSet& set) {
    std::vector<qint64> ids;
    // The loop stops at the first 0, which the row set gives past its last row.
    for (int row = 0; const qint64 id = set.RowidAt(row); ++row) ids.push_back(id);
    return ids;
}

TEST(PlacePatterns, TypedWildcardsEscapeAndOffsetsRoundTrip) {
    // PrefixPattern escapes %, _ and backslash with a backslash and appends %, so LIKE matches
    // only a literal prefix. For example, "a_b" becomes "a\_b%". Quotes are left unchanged.
    const std::pair<QString, QString> patterns[] = {
        {"De", "De%"},         {"", "%"},
        {"50%", "50\\%%"},     {"a_b", "a\\_b%"},
        {"c:\\x", "c:\\\\x%"}, {"O'Hare", "O'Hare%"},
        {"%_%", "\\%\\_\\%%"},
    };
    for (const auto& [typed, pattern] : patterns)
        EXPECT_EQ(PrefixPattern(typed), pattern) << typed.toStdString();

    struct Offset {
        const char* text;
        std::optional<OffsetChoice> parsed;
    };
    // A sign, an hour up to 14, a colon and two-digit minutes are all needed. A missing sign,
    // one-digit minutes, a dot or hour 15 are refused.
    const Offset offsets[] = {
        {"+5:30", OffsetChoice{"+", 5, 30}},
        {"-10:00", OffsetChoice{"-", 10, 0}},
        {"+13:00", OffsetChoice{"+", 13, 0}},
        {"-3:30", OffsetChoice{"-", 3, 30}},
        {"+14:00", OffsetChoice{"+", 14, 0}},
        {"+15:00", std::nullopt},
        {"5:30", std::nullopt},
        {"+5:3", std::nullopt},
        {"+5.30", std::nullopt},
        {"", std::nullopt},
    };
    for (const Offset& o : offsets) {
        SCOPED_TRACE(o.text);
        const std::optional<OffsetChoice> parsed = ParseOffset(o.text);
        ASSERT_EQ(parsed.has_value(), o.parsed.has_value());
        if (!parsed) continue;
        EXPECT_EQ(parsed->sign, o.parsed->sign);
        EXPECT_EQ(parsed->hour, o.parsed->hour);
        EXPECT_EQ(parsed->minute, o.parsed->minute);
        // The text is rebuilt from the parsed parts and must equal the input, so parsing and
        // formatting round-trip.
        EXPECT_EQ(OffsetText(*parsed), QString::fromLatin1(o.text));
    }
}

class PlacesTest : public StoreTest {};

TEST_F(PlacesTest, FindsMatchTheTypedPrefixLiterallyOrderedByCountry) {
    // Names whose first letters are LIKE wildcards, quotes or SQL.
    for (const char* name : {"%Percent", "50% Off", "500 Town", "a_b", "axb", "x'); DROP TABLE place; --",
                             "back\\slash", "backxslash"}) {
        // Each country starts with the same hostile text followed by the name's first two letters.
        // That lets a ByCountry find pick out all eight rows, or only the two names beginning with
        // "50".
        PlaceEntry e = ValidEntry(name);
        e.country = QStringLiteral("Zz'; DELETE FROM place; -- %") + QString::fromUtf8(name).left(2);
        const PlaceCheck check = CheckPlace(*db, e);
        ASSERT_TRUE(check.record) << name << check.message.toStdString();
        ASSERT_NE(AddPlace(*db, *check.record), 0) << name;
    }
    struct Case {
        PlaceFind by;
        const char* typed;
        int atLeast;  // matches expected, as a sanity floor
    };
    const Case cases[] = {
        {PlaceFind::ByPlace, "De", 150},
        {PlaceFind::ByPlace, "de", 150},
        {PlaceFind::ByPlace, "%", 1},
        {PlaceFind::ByPlace, "_", 0},
        {PlaceFind::ByPlace, "50%", 1},
        {PlaceFind::ByPlace, "a_", 1},
        {PlaceFind::ByPlace, "'", 3},
        {PlaceFind::ByPlace, "x');", 1},
        {PlaceFind::ByPlace, "back\\", 1},
        {PlaceFind::ByPlace, "Qqqq", 0},
        {PlaceFind::ByCountry, "In", 2000},
        {PlaceFind::ByCountry, "Zz'; DELETE", 8},
        {PlaceFind::ByCountry, "Zz'; DELETE FROM place; -- %5", 2},
    };
    PlaceRowSet set(*db);
    const std::vector<ReferenceRow> all = ReferenceRows(*db);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // One row set is reopened for every find; each Open replaces the rows of the one before.
        ASSERT_TRUE(set.Open(c.by, QString::fromUtf8(c.typed)));
        const std::vector<qint64> expected = Reference(all, c.by, QString::fromUtf8(c.typed));
        EXPECT_EQ(AllRows(set), expected);
        EXPECT_GE(static_cast<int>(expected.size()), c.atLeast);
        // Opening a find makes its first row current, or 0 when nothing matched.
        EXPECT_EQ(set.current(), expected.empty() ? 0 : expected.front());
    }
    // The wildcard letters matched themselves only.
    ASSERT_TRUE(set.Open(PlaceFind::ByPlace, "50%"));
    EXPECT_EQ(ReadPlace(*db, set.current())->place, "50% Off");
    EXPECT_EQ(set.RowidAt(1), 0);
    // "a_" finds "a_b" but not "axb".
    ASSERT_TRUE(set.Open(PlaceFind::ByPlace, "a_"));
    EXPECT_EQ(ReadPlace(*db, set.current())->place, "a_b");
    EXPECT_EQ(set.RowidAt(1), 0);
    // "back\" finds "back\slash" but not "backxslash".
    ASSERT_TRUE(set.Open(PlaceFind::ByPlace, "back\\"));
    EXPECT_EQ(ReadPlace(*db, set.current())->place, "back\\slash");
    EXPECT_EQ(set.RowidAt(1), 0);
    // Eight names were added and eight rows remain, so none of the SQL inside the names was run.
    EXPECT_EQ(TableDump(*db).count('\n') + 1, 8) << "the SQL in the names never ran";
}

TEST_F(PlacesTest, RowSetReadsRowsAsAskedAndNavigatesWithinItsRows) {
    PlaceRowSet set(*db);
    // The user has no places yet: the atlas's, by rowid negated.
    ASSERT_TRUE(set.Open(PlaceFind::All));
    // With no user places, the first row is the atlas rowid 1, reported as -1.
    EXPECT_EQ(set.current(), -1);
    EXPECT_LT(set.model()->rowCount(), 1000) << "rows are read as they are asked for, not all up front";
    // The grid's columns plus at least two more that are not shown.
    EXPECT_GE(set.model()->columnCount(), kPlaceGridColumns + 2);
    EXPECT_EQ(set.model()->headerData(3, Qt::Horizontal).toString(), "GMTOffset");
    set.MovePrevious();
    EXPECT_EQ(set.position(), 0) << "<< stays on the first row";
    set.MoveNext();
    EXPECT_EQ(set.current(), -2);
    set.MoveLast();
    // Positions start at 0. Here each position pairs with its negated id one higher: position 0
    // with -1, position 139179 with -139180.
    EXPECT_EQ(set.position(), 139179);
    EXPECT_EQ(set.current(), -139180);
    set.MoveNext();
    EXPECT_EQ(set.current(), -139180) << ">> stays on the last row";
    set.MoveFirst();
    EXPECT_EQ(set.current(), -1);

    // A find without matches: no current row, moves do nothing.
    ASSERT_TRUE(set.Open(PlaceFind::ByPlace, "Qqqq"));
    // With no rows, every move leaves current at 0 and position at -1.
    EXPECT_TRUE(set.empty());
    for (auto move : {&PlaceRowSet::MoveFirst, &PlaceRowSet::MoveNext, &PlaceRowSet::MoveLast,
                      &PlaceRowSet::MovePrevious}) {
        (set.*move)();
        EXPECT_EQ(set.current(), 0);
        EXPECT_EQ(set.position(), -1);
    }

    // A row saved that the find does not select stays after its rows; one
    // that it selects takes its place in the order.
    ASSERT_TRUE(set.Open(PlaceFind::ByPlace, "Hyderabad"));
    const std::vector<qint64> found = AllRows(set);
    ASSERT_GE(found.size(), 2u);
    const qint64 added = AddPlace(*db, *CheckPlace(*db, ValidEntry("Elsewhere")).record);
    // Refresh reopens the find and makes the given row current. "Elsewhere" does not begin with
    // "Hyderabad", yet it stays shown after the found rows.
    ASSERT_TRUE(set.Refresh(added));
    EXPECT_EQ(set.current(), added);
    EXPECT_EQ(set.position(), static_cast<int>(found.size()));
    std::vector<qint64> withAdded = found;
    withAdded.push_back(added);
    EXPECT_EQ(AllRows(set), withAdded);
    // "Hyderabad Nagar" matches the find, so it joins the sorted rows rather than the end. Its
    // country, Brazil, sorts before India, so it comes first, while "Elsewhere" stays last.
    const qint64 matching = AddPlace(*db, *CheckPlace(*db, ValidEntry("Hyderabad Nagar")).record);
    ASSERT_TRUE(set.Refresh(matching));
    EXPECT_EQ(set.current(), matching);
    EXPECT_EQ(AllRows(set).size(), found.size() + 2);
    EXPECT_EQ(AllRows(set).back(), added);
    EXPECT_EQ(AllRows(set)[static_cast<std::size_t>(set.position())], matching);
    // Brazil sorts before India.
    EXPECT_EQ(set.position(), 0);
    // The grid's first column is the name; the zone id is the hidden one.
    const QAbstractItemModel* m = set.model();
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), "Hyderabad Nagar");
    // ValidEntry's zone id comes back through the hidden column.
    EXPECT_EQ(m->data(m->index(0, kPlaceZoneColumn)).toString(), "America/Bahia");
}

TEST_F(PlacesTest, OpenRowSetDoesNotBlockOtherWrites) {
    // The row set stays open over all the user's places while another table is written in a
    // transaction and a place is added.
    PlaceRowSet set(*db);
    ASSERT_TRUE(set.Open(PlaceFind::ByPlace, QString()));
    Database::Transaction t(*db);
    ASSERT_TRUE(t.active());
    QSqlQuery q(db->connection());
    ASSERT_TRUE(q.exec("DELETE FROM house"));
    EXPECT_TRUE(t.Commit());
    EXPECT_NE(AddPlace(*db, *CheckPlace(*db, ValidEntry()).record), 0);
}

// CheckPlace trims blanks, turns E/W and N/S words of any case into one letter, and builds the
// offset text from sign, hour and minute. Names with quotes or SQL stay plain text. Each record
// must survive AddPlace and ReadPlace unchanged.
TEST_F(PlacesTest, CheckedEntriesAreStoredInTheTableForm) {
    struct Case {
        const char* what;
        void (*change)(PlaceEntry&);
        PlaceRecord expected;
    };
    // ValidEntry's "South" is stored as "S"; its sign "+", hour "3" and minutes "00" are stored as
    // "+3:00".
    const PlaceRecord base{"Brazil", "Bahia", "Nova Vila", "+3:00",        38, 30, "W",
                           12,       58,      "S",         "America/Bahia"};
    // Copies the base record and applies one change, so each case states only its difference.
    auto with = [&base](auto f) {
        PlaceRecord r = base;
        f(r);
        return r;
    };
    const Case cases[] = {
        {"as typed", [](PlaceEntry&) {}, base},
        {"offset -3:30",
         [](PlaceEntry& e) {
             e.sign = "-";
             e.minute = "30";
         },
         with([](PlaceRecord& r) { r.gmtOffset = "-3:30"; })},
        {"offset +13:00 (Samoa, Tonga)", [](PlaceEntry& e) { e.hour = "13"; },
         with([](PlaceRecord& r) { r.gmtOffset = "+13:00"; })},
        {"words and case for E/W and N/S",
         [](PlaceEntry& e) {
             e.ew = " east ";
             e.ns = "north";
         },
         with([](PlaceRecord& r) {
             r.ew = "E";
             r.ns = "N";
         })},
        {"letters", [](PlaceEntry& e) { e.ns = "s"; }, base},
        {"blanks around names and numbers",
         [](PlaceEntry& e) {
             e.place = "  Nova Vila ";
             e.longDeg = " 38";
         },
         base},
        {"no zone id", [](PlaceEntry& e) { e.zoneId.clear(); },
         with([](PlaceRecord& r) { r.zoneId.clear(); })},
        {"range ends",
         [](PlaceEntry& e) {
             // 179°59′ and 89° are the largest values accepted; 180 and 90 are refused in the next
             // test.
             e.longDeg = "179";
             e.longMin = "59";
             e.latDeg = "89";
             e.latMin = "0";
         },
         with([](PlaceRecord& r) {
             r.longDeg = 179;
             r.longMin = 59;
             r.latDeg = 89;
             r.latMin = 0;
         })},
        {"quotes and SQL stay text",
         [](PlaceEntry& e) {
             e.country = "Côte d'Ivoire";
             e.state = "'; DROP TABLE place; --";
         },
         with([](PlaceRecord& r) {
             r.country = "Côte d'Ivoire";
             r.state = "'; DROP TABLE place; --";
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceEntry entry = ValidEntry();
        c.change(entry);
        const PlaceCheck check = CheckPlace(*db, entry);
        ASSERT_TRUE(check.record) << check.message.toStdString();
        EXPECT_EQ(*check.record, c.expected);
        const qint64 rowid = AddPlace(*db, *check.record);
        ASSERT_NE(rowid, 0);
        EXPECT_EQ(ReadPlace(*db, rowid), c.expected);
        QSqlQuery q(*&db->connection());
        // Deleting the row lets the next case add the same name without a duplicate refusal.
        q.prepare("DELETE FROM place WHERE rowid = ?");
        q.addBindValue(rowid);
        ASSERT_TRUE(q.exec());
    }
}

// Each refusal gives no record and exactly the expected message. Duplicate names are refused
// whatever their case, ASCII or not. The message names the typed name and the state and country of
// the place it clashes with.
TEST_F(PlacesTest, RefusedEntriesNameTheFaultAndChangeNothing) {
    const QString before = TableDump(*db);
    struct Case {
        const char* what;
        void (*change)(PlaceEntry&);
        QString message;
    };
    const Case cases[] = {
        {"no name", [](PlaceEntry& e) { e.place.clear(); }, kMsgPlaceNameEmpty},
        {"blank name", [](PlaceEntry& e) { e.place = "   "; }, kMsgPlaceNameEmpty},
        {"same name in other case", [](PlaceEntry& e) { e.place = "hyderabad"; },
         QString::fromUtf8(kMsgPlaceDuplicate).arg("hyderabad", "Telangana, India")},
        {"same name, other script case", [](PlaceEntry& e) { e.place = "ZÜRICH"; },
         QString::fromUtf8(kMsgPlaceDuplicate).arg("ZÜRICH", "Zurich, Switzerland")},
        {"longitude 180", [](PlaceEntry& e) { e.longDeg = "180"; }, kMsgLongDegRange},
        {"longitude not a number", [](PlaceEntry& e) { e.longDeg = "7a"; }, kMsgLongDegRange},
        {"longitude empty", [](PlaceEntry& e) { e.longDeg.clear(); }, kMsgLongDegRange},
        {"longitude minutes 60", [](PlaceEntry& e) { e.longMin = "60"; }, kMsgLongMinRange},
        {"latitude 90", [](PlaceEntry& e) { e.latDeg = "90"; }, kMsgLatDegRange},
        {"latitude negative", [](PlaceEntry& e) { e.latDeg = "-5"; }, kMsgLatDegRange},
        {"latitude minutes 75", [](PlaceEntry& e) { e.latMin = "75"; }, kMsgLatMinRange},
        {"E/W other text", [](PlaceEntry& e) { e.ew = "X"; }, kMsgEastWest},
        {"E/W empty", [](PlaceEntry& e) { e.ew.clear(); }, kMsgEastWest},
        {"N/S other word", [](PlaceEntry& e) { e.ns = "Nowhere"; }, kMsgNorthSouth},
        {"no offset sign", [](PlaceEntry& e) { e.sign.clear(); }, kMsgOffsetChoice},
        {"offset hour 15", [](PlaceEntry& e) { e.hour = "15"; }, kMsgOffsetChoice},
        {"offset past 14:00, which Accept would refuse",
         [](PlaceEntry& e) {
             e.hour = "14";
             e.minute = "30";
         },
         kMsgOffsetChoice},
        {"no offset minutes", [](PlaceEntry& e) { e.minute.clear(); }, kMsgOffsetChoice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceEntry entry = ValidEntry();
        c.change(entry);
        const PlaceCheck check = CheckPlace(*db, entry);
        EXPECT_FALSE(check.record);
        EXPECT_EQ(check.message, c.message);
    }
    // After all the refusals, the user's table is exactly as before.
    EXPECT_EQ(TableDump(*db), before);

    // A row may keep its own name (in any case) when it is edited. The atlas
    // is never written: its place edited becomes the user's own, which
    // stands in for it from then on; that one is rewritten in place.
    const qint64 atlasHyderabad = FindPlaceNamed(*db, "Hyderabad");
    // A negative id means the name is the atlas's place.
    ASSERT_LT(atlasHyderabad, 0);
    const std::optional<PlaceRecord> shipped = ReadPlace(*db, atlasHyderabad);
    PlaceEntry own = ValidEntry("HYDERABAD");
    // Passing the row's own id lets the entry keep that row's name; "hyderabad" was refused as a
    // duplicate above without it.
    PlaceCheck check = CheckPlace(*db, own, atlasHyderabad);
    ASSERT_TRUE(check.record) << check.message.toStdString();
    // Editing an atlas id writes a new user row and returns its positive rowid, while the atlas
    // row still reads as shipped.
    const qint64 hyderabad = EditPlace(*db, atlasHyderabad, *check.record);
    ASSERT_GT(hyderabad, 0);
    EXPECT_EQ(ReadPlace(*db, hyderabad), check.record) << "every field written";
    EXPECT_EQ(ReadPlace(*db, atlasHyderabad), shipped);
    // From now on, the name finds the user's row instead of the atlas's.
    EXPECT_EQ(FindPlaceNamed(*db, "hyderabad"), hyderabad);
    EXPECT_EQ(TableDump(*db).count('\n') + 1, 1);
    own.state = "Goa";
    check = CheckPlace(*db, own, hyderabad);
    ASSERT_TRUE(check.record) << check.message.toStdString();
    // Editing the user's row rewrites it and returns the same rowid, so the table still holds one
    // row.
    EXPECT_EQ(EditPlace(*db, hyderabad, *check.record), hyderabad);
    EXPECT_EQ(ReadPlace(*db, hyderabad)->state, "Goa");
    EXPECT_EQ(TableDump(*db).count('\n') + 1, 1);
    EXPECT_EQ(EditPlace(*db, 999999, *check.record), 0) << "no such row";
}

}  // namespace
}  // namespace orvik
