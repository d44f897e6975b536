#pragma once
// Finding places as people spell them.
//
// The places come from two files: the user's own places (table place of the
// user's database) and the shipped atlas (a read-only database attached as
// "atlas", with its aliases: former, English and Devanagari names). A user's
// place shadows an atlas place of the same name.
//
// Every find compares search keys: the text without accents and letter case,
// blanks collapsed ("Sūrat", "SURAT" and " surat " are all "surat"). The keys
// are stored and indexed beside the names, never computed per row at find
// time; typed "%", "_" and "\" are letters like any other.
//
// Row ids: a user's place is known by its rowid (positive), an atlas place by
// its rowid negated.
#include <QString>
#include <optional>
#include <vector>

#include "store/database.h"

namespace orvik {

// The condition on an atlas place row named "a" that a user's place of the
// same name stands in for it (the finds leave such a row out).
extern const char* const kAtlasPlaceShadowed;

// The search key of a name.
QString SearchKey(const QString& text);

// The half-open range of keys that begin with `key`: [low, high).
struct KeyRange {
    QString low;
    QString high;
};
KeyRange KeysBeginningWith(const QString& key);

// Fills the empty search keys of the places of `schema` ("main" or "atlas")
// and, where the schema has them, of its aliases. False, with the reason in
// `error`, on a database error.
bool FillSearchKeys(Database& db, const QString& schema, QString* error = nullptr);

// The place a typed name stands for, in this order: a user's place of that
// name (letter case aside), an atlas place of that name, a user's place with
// the same search key, the most populous atlas place with that key, the
// atlas place of an alias with that key. nullopt when none.
struct FoundPlace {
    qint64 id = 0;       // see "Row ids" above
    QString name;        // the place's own name
    bool exact = false;  // found by its own name, letter case aside
};
std::optional<FoundPlace> FindPlaceByName(Database& db, const QString& typed);

// One entry of a place box's list: the place's own name and what the list
// shows, "Sūrat (Gujarat, India)" or "Bombay → Mumbai (Maharashtra, India)".
struct PlaceMatch {
    QString name;
    QString shown;
};
// The places whose name or alias begins with `typed` (search keys), at most
// `limit`: the exact key first, the user's own places next, then the most
// populous. A place comes once, under its own name when that matches, else
// under its first matching alias. Empty for empty text or on a database error.
std::vector<PlaceMatch> FindPlaces(Database& db, const QString& typed, int limit = 50);

// "Name (State, Country)", the parts present; a name that already carries
// its state and country in brackets is shown as it is.
QString PlaceShown(const QString& name, const QString& state, const QString& country);

}  // namespace orvik
