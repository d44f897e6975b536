#pragma once
// The place master: the user's own places (table place) and the shipped
// atlas's (see place_search.h, also for the row ids: an atlas place's is
// negative). Reading one place, the checked add and edit, and the finds by
// the beginning of a place name or a country name.
//
// A find matches the typed text as a prefix of the search keys, without
// regard to letter case and accents: "%", "_", "\" and "'" typed by the user
// are letters like any other. Matches come ordered by country (letter case
// and accents aside: Åland with the A's),
// the user's places before the atlas's, then in stored order; an empty find
// lists every place in stored order, as the whole table does. Rows are read
// from the database as they are asked for, so a find over the whole atlas
// answers as fast as one over a few rows.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "store/columns.h"
#include "store/database.h"
#include "store/offset_meaning.h"

class QAbstractItemModel;
class QSqlQueryModel;

namespace orvik {

// One row of the place master as stored. Degrees and minutes are whole
// numbers; ew is "E" or "W", ns "N" or "S"; gmtOffset is sign, hours, ":" and
// two digits of minutes ("+5:30", "-10:00"); zoneId the IANA time-zone id or
// empty.
struct PlaceRecord {
    QString country;
    QString state;
    QString place;
    QString gmtOffset;
    int longDeg = 0;
    int longMin = 0;
    QString ew;
    int latDeg = 0;
    int latMin = 0;
    QString ns;
    QString zoneId;

    bool operator==(const PlaceRecord&) const = default;
};

// The columns of table `place`, each with its field of the record. Every
// statement on the table names its columns from this map; its order is the
// order of the grid's columns (PlaceRowSet), the zone id last.
const ColumnMap<PlaceRecord>& PlaceRecordColumns();

// The place with that rowid; nullopt when there is none.
std::optional<PlaceRecord> ReadPlace(Database& db, qint64 rowid);

// The texts of the place master's fields as the user typed or chose them.
struct PlaceEntry {
    QString country;
    QString state;
    QString place;
    QString longDeg;
    QString longMin;
    QString ew;  // "E", "W", "East" or "West", any letter case
    QString latDeg;
    QString latMin;
    QString ns;      // "N", "S", "North" or "South", any letter case
    QString sign;    // "+" or "-"
    QString hour;    // 0..14
    QString minute;  // 00..59
    QString zoneId;  // may be empty
};

// Messages of the checks, exactly as the window shows them.
inline constexpr const char* kMsgPlaceNameEmpty = "Type the name of the place.";
// %1: the name, %2: the stored place's state and country.
inline constexpr const char* kMsgPlaceDuplicate =
    "A place named \"%1\" is already stored (%2). Each place needs a name of its own; letter case does "
    "not count.";
inline constexpr const char* kMsgLongDegRange = "Longitude degrees must be a whole number from 0 to 179.";
inline constexpr const char* kMsgLongMinRange = "Longitude minutes must be a whole number from 0 to 59.";
inline constexpr const char* kMsgLatDegRange = "Latitude degrees must be a whole number from 0 to 89.";
inline constexpr const char* kMsgLatMinRange = "Latitude minutes must be a whole number from 0 to 59.";
inline constexpr const char* kMsgEastWest = "Type E or W (East or West) for the longitude.";
inline constexpr const char* kMsgNorthSouth = "Type N or S (North or South) for the latitude.";
inline constexpr const char* kMsgOffsetChoice =
    "Choose the GMT offset: the sign, the hour (0 to 14) and the minutes (none past 14:00).";

// The entry as a row to store, or the message that refuses it. Names are
// stored without leading and trailing blanks. The place name must not be
// empty and must differ, without regard to letter case, from every stored
// place other than `ownRowid` (the row being edited; 0 for a new place).
struct PlaceCheck {
    std::optional<PlaceRecord> record;
    QString message;  // empty when record is set
};
PlaceCheck CheckPlace(Database& db, const PlaceEntry& entry, qint64 ownRowid = 0);

// The stored place whose name equals `place` without regard to letter case
// (ASCII and other scripts alike), other than `exceptRowid`; 0 when none.
qint64 FindPlaceNamed(Database& db, const QString& place, qint64 exceptRowid = 0);

// Stores a checked row with its search keys. AddPlace returns the new rowid
// (0 on a database error); EditPlace rewrites the user's row with that rowid
// and returns it, or, for an atlas place, stores the user's own copy (which
// stands in for it from then on) and returns the copy's rowid; 0 on an error.
qint64 AddPlace(Database& db, const PlaceRecord& record);
qint64 EditPlace(Database& db, qint64 rowid, const PlaceRecord& record);

// An offset text split into what the window's three lists show. nullopt for
// a text not of the stored form or out of the lists' range.
struct OffsetChoice {
    QString sign;  // "+" or "-"
    int hour = 0;
    int minute = 0;
};
std::optional<OffsetChoice> ParseOffset(const QString& gmtOffset);
QString OffsetText(const OffsetChoice& offset);  // {"-", 3, 30} -> "-3:30"

// The longitude of the entry as the checks read it; nullopt while the
// degrees, the minutes or E/W are missing or out of range.
std::optional<PlaceLongitude> EntryLongitude(const PlaceEntry& entry);
// What the offset chosen in the entry means at its longitude (the place
// master holds no "Day Light"); nullopt while the longitude or the offset's
// sign, hour or minutes are missing or out of range.
std::optional<OffsetMeaning> EntryOffsetMeaning(const PlaceEntry& entry);

// The LIKE pattern that matches `typed` literally as a prefix, with "\" as
// the escape character: "50%_" -> "50\%\_%".
QString PrefixPattern(const QString& typed);

enum class PlaceFind { All, ByPlace, ByCountry };

// The grid columns, in their order, with their titles.
inline constexpr int kPlaceGridColumns = 10;
inline constexpr int kPlaceZoneColumn = 10;   // after the grid's columns: the zone id
inline constexpr int kPlaceRowidColumn = 11;  // and the rowid (then the set's ordering columns)
QStringList PlaceGridTitles();                // "Place", "State", "Country", "GMTOffset", "Long Deg", ...

// The rows of one place statement with a current row: every place in stored
// order, or the matches of a find. The model behind it holds the grid's ten
// columns (then the zone id and the rowid, for the window's own use) and
// reads rows from the database as they are asked for.
//
// A row saved while the set is open stays in it even when the statement no
// longer selects it (a new place that does not match the find, a renamed
// one): it follows the statement's rows until the next Open.
class PlaceRowSet {
public:
    explicit PlaceRowSet(Database& db);
    ~PlaceRowSet();
    PlaceRowSet(const PlaceRowSet&) = delete;
    PlaceRowSet& operator=(const PlaceRowSet&) = delete;

    // Runs the statement; the first row (if any) becomes current. False on a
    // database error, leaving the set empty.
    bool Open(PlaceFind find, const QString& typed = {});
    // Runs the same statement again (after a save) and makes `rowid` current.
    bool Refresh(qint64 rowid);

    QAbstractItemModel* model();
    PlaceFind find() const { return find_; }
    const QString& typed() const { return typed_; }

    bool empty();
    // The current row's rowid; 0 when the set is empty.
    qint64 current() const { return current_; }
    int position() const { return position_; }  // -1 when empty
    void MoveFirst();
    void MoveLast();
    void MoveNext();      // stays on the last row at the end
    void MovePrevious();  // stays on the first row at the start
    // Makes row `row` of the set current; false when there is no such row.
    bool MoveTo(int row);
    // The rowid of row `row` of the set, reading rows as needed; 0 past the end.
    qint64 RowidAt(int row);

private:
    bool Whole() const;
    QString Statement(bool oneRow) const;
    bool Run();
    bool Selects(qint64 rowid);
    int FetchedRows() const;
    int IndexOf(qint64 rowid);

    Database& db_;
    std::unique_ptr<QSqlQueryModel> model_;
    PlaceFind find_ = PlaceFind::All;
    QString typed_;
    std::vector<qint64> kept_;  // saved rows the statement no longer selects
    qint64 current_ = 0;
    int position_ = -1;
};

}  // namespace orvik
