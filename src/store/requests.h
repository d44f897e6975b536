#pragma once
// Stored chart requests (table usersdata) and the place data of a request
// (table place).
//
// These operations work on a ChartRequest value; the main window copies its
// fields into one, calls them, shows the message they name and copies the
// value back. Names and the moment fields (day, month, year, hour, minute) are
// stored scrambled (store/scramble.h); every lookup compares scrambled bytes.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "engine/chart_state.h"
#include "store/chart_request.h"
#include "store/columns.h"
#include "store/database.h"

namespace orvik {

// Messages, exactly as the program shows them.
inline constexpr const char* kMsgRequestStored = "New Chart Details Stored";
inline constexpr const char* kMsgRequestDuplicate = "Your Details are already Recorded  ";
inline constexpr const char* kMsgRequestTooLong =
    "The name is too long to be stored: a name, last name or question may hold at most 248 bytes of "
    "text (248 Latin letters, about 82 Devanagari letters).";
inline constexpr const char* kMsgConfirmRemoval = "Confirm Removal";
inline constexpr const char* kKpNumberPrompt = "Enter number between 1 to 249";
inline constexpr const char* kKpNumberTitle = "KP Number";
inline constexpr const char* kMsgKpNumberRange = "Enter KP No. within 249 ";

// "BC", "HC", "KH".
QString ChartTypeCode(ChartType type);
// The chart type selected by the request's options (optKPhorary, optHorary, else birth).
ChartType ChartTypeOf(const ChartRequest& request);

// The seven fields that identify a stored request: day, month, year, hour,
// minute, place and name, as the window shows them. The last name is not part
// of it.
struct RequestKey {
    std::string day;
    std::string month;
    std::string year;
    std::string hour;
    std::string minute;
    std::string place;
    std::string name;
};
RequestKey KeyOf(const ChartRequest& request);

// The columns of table `place` and the request fields they fill (the place
// data of a request).
const ColumnMap<ChartRequest>& PlaceColumns();
// The columns of table `usersdata`: the request's own, its place data as in
// PlaceColumns, and the notes (store/notes.h), which a new request stores
// empty.
const ColumnMap<ChartRequest>& UsersdataColumns();
// The columns of `usersdata` that hold the key, and the condition that finds
// the rows of a key: "dd = :dd AND ... AND fname = :fname", its values bound
// with BindRow(query, KeyColumns(), key).
const ColumnMap<RequestKey>& KeyColumns();
QString KeyCondition();
// False when a field of the key is too long to be scrambled: no stored
// request can have that key.
bool KeyFits(const RequestKey& key);

// A time-zone offset text of the place master ("+5:30", "-10:00") split into
// what the main window shows: sign and hours ("+5"), minutes ("30"), and the
// zone in hours (5.5; negative when the sign is "-"). An offset with seconds
// ("+0:19:32") keeps them with the minutes ("19:32").
struct OffsetParts {
    QString signHours;
    QString minutes;
    float zone = 0.0f;
};
OffsetParts SplitOffset(const QString& offset);

// An offset text of the stored form, read exactly: an optional sign (none
// written: east), one or two digits of hours, ":" and two digits of minutes
// (00..59), and for an old local mean time ":" and two digits of seconds,
// blanks around it allowed. nullopt for any other text. Every reader of an
// offset (Accept's check, orvik-chart's --offset, the place master's lists)
// starts here and adds its own range.
struct OffsetValue {
    bool signWritten = false;
    bool negative = false;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool secondsWritten = false;
    // Hours, minutes and seconds in minutes, the sign aside.
    int TotalMinutes() const { return hours * 60 + minutes; }
    // The zones of the world run from -12:00 to +14:00; an offset is taken
    // up to 14 hours either way and no further (14:01 is refused).
    bool InRange() const { return TotalMinutes() <= kLargestOffsetMinutes; }
    static constexpr int kLargestOffsetMinutes = 14 * 60;
    // The zone in hours, as SplitOffset gives it (negative for "-").
    float Zone() const;
};
std::optional<OffsetValue> ReadOffset(std::string_view text);
// Sign and hours plus minutes back into the stored form: ("+5", "0") -> "+5:00",
// ("+0", "19:32") -> "+0:19:32".
QString JoinOffset(const QString& signHours, const QString& minutes);

// The names stored with the given chart type, unscrambled and sorted
// alphabetically (without regard to case); a name stored twice is listed twice.
// A read that fails, also part way through, gives no names and, when `error`
// is given, the reason.
QStringList ListRequests(Database& db, ChartType type, QString* error = nullptr);

// Loads the stored request of that name into `request`: last name, the moment
// fields (as numbers written back as text: "05" shows as "5"), KP number,
// AM/PM, daylight, eminent, place, and the place data through LoadPlace; when
// the place is no longer in the place master, the request's own place columns.
// The time-zone offset is always the one stored with the request (the place's
// offset only when the row has none), so a request loads with exactly the
// offset and daylight flag it was stored with.
// Prefers a row of chart type `type`, else takes the first row with that name;
// the chart type options of `request` are left as they were. Returns false,
// changing nothing, when no row has that name.
bool LoadRequest(Database& db, const QString& name, ChartType type, ChartRequest& request);

// Fills country, state, coordinates, offset text and zone of `request` from the
// place master row whose name equals `place` without regard to case. Returns
// false (the place is missing), changing nothing, when there is no such row.
bool LoadPlace(Database& db, const QString& place, ChartRequest& request);
// The fields LoadPlace fills, copied from one request to another.
void CopyPlaceFields(const ChartRequest& from, ChartRequest& to);

enum class StoreResult {
    Stored,     // kMsgRequestStored
    Duplicate,  // kMsgRequestDuplicate; nothing written
    TooLong,    // kMsgRequestTooLong; nothing written
    Failed,     // a database error; nothing written
};
// The message to show for a result (empty for Failed).
QString StoreMessage(StoreResult result);

// Stores the request once. A request with the same key already stored gives
// Duplicate and changes nothing. On Failed, `error` (when given) receives the
// failing statement's reason.
StoreResult StoreRequest(Database& db, const ChartRequest& request, QString* error = nullptr);

// Deletes every stored request with the request's key (the caller has asked
// kMsgConfirmRemoval). Returns false on a database error, with its reason in
// `error` when given; `removed`, when given, receives the number of rows
// deleted.
bool RemoveRequest(Database& db, const ChartRequest& request, int* removed = nullptr,
                   QString* error = nullptr);

// The KP number stored with the first KP horary request of that name, or 0.
int StoredKpNumber(Database& db, const QString& name);

// The answer to the KP number prompt.
struct KpNumberAnswer {
    enum class Kind {
        Abandon,     // empty answer or Cancel: the Accept stops
        OutOfRange,  // show kMsgKpNumberRange and ask again (also for a text that is no number)
        Accepted,    // `number` is the KP number
    };
    Kind kind = Kind::Abandon;
    int number = 0;
};
KpNumberAnswer ParseKpNumberAnswer(const QString& answer);

// Whether any stored request has this name and last name. An empty last name
// also matches a request stored without one.
bool RequestRowExists(Database& db, const QString& name, const QString& lastName);

}  // namespace orvik
