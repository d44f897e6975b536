// Finding places as people spell them: the search keys, the place a typed
// name stands for, the offers of a place box, and a missing or damaged atlas.
#include "store/place_search.h"

#include <gtest/gtest.h>

#include <QFile>

#include "store/places.h"
#include "store/requests.h"
#include "store/store_fixture.h"

namespace orvik {
namespace {

using testing::StoreTest;

TEST(SearchKeys, FoldCaseAccentsAndBlanksButNotOtherScripts) {
    // SearchKey lowercases, strips accents from Latin letters, spells ß as ss, trims and collapses
    // blanks, and keeps digits, percent signs and underscores. Text in other scripts stays as it
    // is.
    const std::pair<const char*, const char*> keys[] = {
        {"Sūrat", "surat"}, {"SURAT", "surat"}, {"  Dehra   Dūn ", "dehra dun"}, {"Straße", "strasse"},
        {"Łódź", "lodz"},   {"Ḏânan", "danan"}, {"50% Off", "50% off"},          {"a_b", "a_b"},
        {"बम्बई", "बम्बई"},  // the vowel signs and the virama stay
        {"", ""},
    };
    for (const auto& [text, key] : keys)
        EXPECT_EQ(SearchKey(QString::fromUtf8(text)), QString::fromUtf8(key)) << text;
    // The range is half-open, [low, high). It holds every key beginning with the prefix, including
    // one followed by a character far past ASCII, but not a shorter key or a neighbouring one.
    const KeyRange range = KeysBeginningWith(QStringLiteral("sur"));
    for (const char* inside : {"sur", "surat", "surat thani", "surꙮ"})
        EXPECT_TRUE(QString::fromUtf8(inside) >= range.low && QString::fromUtf8(inside) < range.high)
            << inside;
    for (const char* outside : {"su", "sus", "sv"})
        EXPECT_FALSE(QString::fromUtf8(outside) >= range.low && QString::fromUtf8(outside) < range.high)
            << outside;
}

class PlaceSearchTest : public StoreTest {};

TEST_F(PlaceSearchTest, ATypedNameStandsForThePlaceOfThatNameSpellingOrFormerName) {
    struct Case {
        const char* typed;
        const char* place;  // the place's own name; empty: none
        bool exact;
    };
    // The parenthesised form picks out one place of a shared name. exact holds only when the typed
    // text differs from the place's own name in ASCII case at most; an accent, a non-ASCII case or
    // a former name makes it inexact.
    const Case cases[] = {
        {"Hyderabad", "Hyderabad", true},
        {"hyderabad (sindh, pakistan)", "Hyderabad (Sindh, Pakistan)", true},
        {"Surat", "Sūrat", false},
        {"SŪRAT", "Sūrat", false},
        {"Sūrat", "Sūrat", true},
        {"allahabad", "Allahābād", false},
        {"Bombay", "Mumbai", false},
        {"madras", "Chennai", false},
        {"बम्बई", "Mumbai", false},
        {"Calcutta", "Kolkata", false},
        {"Calcutta (Ohio, United States)", "Calcutta (Ohio, United States)", true},
        {"Su%", "", false},
        {"_", "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<FoundPlace> found = FindPlaceByName(*db, QString::fromUtf8(c.typed));
        // An empty expected name means nothing should be found.
        if (*c.place == 0) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->name, QString::fromUtf8(c.place));
        EXPECT_EQ(found->exact, c.exact);
        // Atlas places carry negative ids; the user's own places carry positive rowids.
        EXPECT_LT(found->id, 0) << "an atlas place";
    }
    // A request takes the place's own name when found by another spelling.
    ChartRequest r;
    r.place = "surat";
    // LoadPlace fills the request from the place found by the typed name, including its state and
    // offset.
    ASSERT_TRUE(LoadPlace(*db, "surat", r));
    EXPECT_EQ(r.place, "Sūrat");
    EXPECT_EQ(r.state, "Gujarat");
    EXPECT_EQ(r.gmtOffset, "+5:30");
}

TEST_F(PlaceSearchTest, TheUsersOwnPlaceStandsInForTheAtlasPlaceOfItsName) {
    // The user's row is a copy of the atlas's Pune with another state, so the two can be told
    // apart in the offers.
    PlaceRecord mine = *ReadPlace(*db, FindPlaceByName(*db, "Pune")->id);
    mine.state = "My state";
    const qint64 rowid = AddPlace(*db, mine);
    ASSERT_GT(rowid, 0);
    const std::optional<FoundPlace> found = FindPlaceByName(*db, "PUNE");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, rowid);
    // Found by a former name of the atlas's place, it is still the user's row.
    EXPECT_EQ(FindPlaceByName(*db, "Poona")->id, rowid);
    const std::vector<PlaceMatch> offers = FindPlaces(*db, "pune");
    ASSERT_FALSE(offers.empty());
    // The user's row comes first and is shown with its state and country.
    EXPECT_EQ(offers.front().shown, "Pune (My state, India)");
    int pune = 0;
    for (const PlaceMatch& m : offers) pune += m.name == "Pune" ? 1 : 0;
    EXPECT_EQ(pune, 1) << "the atlas's Pune is not offered beside the user's";
}

TEST_F(PlaceSearchTest, WithoutTheAtlasOnlyTheUsersPlacesAreFound) {
    // An 8 KB file of letters is not a database, so attaching it is expected to fail like a
    // missing file.
    const QString garbage = dir.filePath("garbage.db");
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
    }
    PlaceRecord mine{"India", "Goa", "Mytown", "+5:30", 73, 50, "E", 15, 30, "N", ""};
    ASSERT_GT(AddPlace(*db, mine), 0);
    for (const QString& atlas : {dir.filePath("missing.db"), garbage}) {
        SCOPED_TRACE(atlas.toStdString());
        // A failed attach is reported through atlasProblem, naming the path, and the user's own
        // places stay searchable.
        db->AttachAtlas(atlas);
        EXPECT_TRUE(db->atlasProblem().contains(atlas)) << db->atlasProblem().toStdString();
        EXPECT_TRUE(db->atlasProblem().endsWith("only your own places can be found."));
        EXPECT_FALSE(FindPlaceByName(*db, "Hyderabad"));
        EXPECT_TRUE(FindPlaces(*db, "Hy").empty());
        ASSERT_EQ(FindPlaces(*db, "myt").size(), 1u);
        PlaceRowSet set(*db);
        ASSERT_TRUE(set.Open(PlaceFind::All));
        // The one current row is the user's positive rowid. RowidAt gives 0 at position 1, so
        // there is no second row.
        EXPECT_GT(set.current(), 0);
        EXPECT_EQ(set.RowidAt(1), 0);
    }
    // Attaching the built atlas again clears the problem and makes atlas places findable.
    db->AttachAtlas(QStringLiteral(ORVIK_BIN_DIR "/orvikatlas.db"));
    EXPECT_TRUE(db->atlasProblem().isEmpty());
    EXPECT_TRUE(FindPlaceByName(*db, "Hyderabad"));
}

}  // namespace
}  // namespace orvik
