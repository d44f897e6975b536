/*
 * Tests the notes kept beside a stored chart request. Notes are looked up by the request's key, so
 * they can only be saved once that request is stored. They come back exactly as given, blank text
 * is refused without touching what is kept, and a request whose moment changes no longer finds
 * them.
 */
#include "store/notes.h"

#include <gtest/gtest.h>

#include "store/store_fixture.h"

namespace orvik {
namespace {

using testing::StoreTest;

// Each call builds an equal request, and the tests rely on equal requests giving equal keys
// through KeyOf.
ChartRequest Stored() {
    using namespace std::string_literals;
    ChartRequest r;
    r.name = "Kiran"s;
    r.lastName = "Rao"s;
    r.day = "1"s;
    r.month = "2"s;
    r.year = "1970"s;
    r.hour = "3"s;
    r.minute = "4"s;
    r.place = "Hyderabad"s;
    r.gmtOffset = "+5:30"s;
    return r;
}

TEST_F(StoreTest, NotesNeedAStoredRequest) {
    const RequestKey key = KeyOf(Stored());
    EXPECT_EQ(LoadNotes(*db, key), std::nullopt);
    // The request is not stored yet, so the save is refused with NoRequest and nothing is written.
    EXPECT_EQ(SaveNotes(*db, key, QStringLiteral("text")), SaveNotesResult::NoRequest);
    ASSERT_EQ(StoreRequest(*db, Stored()), StoreResult::Stored);
    // The two empty results differ: nullopt means no such request, while an empty QString means a
    // stored request that has no notes.
    EXPECT_EQ(LoadNotes(*db, key), QString()) << "a request without notes shows an empty box";
}

TEST_F(StoreTest, NotesOfAnyLengthAndScriptRoundTripUntrimmed) {
    ASSERT_EQ(StoreRequest(*db, Stored()), StoreResult::Stored);
    const RequestKey key = KeyOf(Stored());
    // Leading blanks, a trailing tab and newline, non-Latin script and 20000 characters must all
    // come back unchanged.
    const QString text =
        QStringLiteral("  First line, it's fine.\n\u0936\u0928\u093f \u0935\u0915\u094d\u0930\u0940\n") +
        QString(20000, QLatin1Char('x')) + QStringLiteral("\t\n");
    EXPECT_EQ(SaveNotes(*db, key, text), SaveNotesResult::Saved);
    EXPECT_EQ(LoadNotes(*db, key), text);

    // A second save replaces the first text rather than adding to it.
    EXPECT_EQ(SaveNotes(*db, key, QStringLiteral("second")), SaveNotesResult::Saved);
    EXPECT_EQ(LoadNotes(*db, key), QStringLiteral("second"));
}

TEST_F(StoreTest, BlankNotesChangeNothing) {
    ASSERT_EQ(StoreRequest(*db, Stored()), StoreResult::Stored);
    const RequestKey key = KeyOf(Stored());
    ASSERT_EQ(SaveNotes(*db, key, QStringLiteral("kept")), SaveNotesResult::Saved);
    // A null string, spaces only, and mixed spaces, newlines and tabs all count as blank.
    for (const QString& blank : {QString(), QStringLiteral("    "), QStringLiteral(" \n \t ")}) {
        EXPECT_EQ(SaveNotes(*db, key, blank), SaveNotesResult::Blank);
    }
    EXPECT_EQ(LoadNotes(*db, key), QStringLiteral("kept"));
}

TEST_F(StoreTest, ChangedMomentNoLongerFindsTheNotes) {
    ASSERT_EQ(StoreRequest(*db, Stored()), StoreResult::Stored);
    ASSERT_EQ(SaveNotes(*db, KeyOf(Stored()), QStringLiteral("note")), SaveNotesResult::Saved);
    ChartRequest moved = Stored();
    // Only the minute changes, but the key changes with it, so the saved note is not found under
    // the new key.
    moved.minute = std::string("5");
    EXPECT_EQ(LoadNotes(*db, KeyOf(moved)), std::nullopt);
}

}  // namespace
}  // namespace orvik
