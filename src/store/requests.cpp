/*
 * Stores, finds, loads and deletes chart requests in table usersdata, and fills a request's place
 * data from the place tables. Column maps pair each column with a request field or a write/read
 * function, and the generic statement, BindRow and ReadRow helpers follow them, so one map defines
 * both how a row is written and how it is read. Names and the moment fields are scrambled before
 * binding, so every lookup binds scrambled bytes, and text too long to scramble is turned away
 * before any query runs. Offset text is split leniently into display parts, read strictly by
 * ReadOffset and joined back into the stored form. LoadRequest reads a row, then lets LoadPlace
 * overwrite its place data and restores the stored offset afterwards.
 */
#include "store/requests.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "engine/houses.h"
#include "engine/values.h"
#include "store/place_search.h"
#include "store/scramble.h"

namespace orvik {

namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// Pads to at least two digits with zeros: 5 gives "05", 32 gives "32". A wider number such as 123
// stays whole.
QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Keeps the offset text as given and takes the zone from SplitOffset, so "+5:30" gives gmtOffset
// "+5:30" and zone 5.5.
void ApplyOffset(const QString& offset, ChartRequest& request) {
    request.gmtOffset = offset.toStdString();
    request.zone = SplitOffset(offset).zone;
}

// The columns of usersdata that are not a single field of the request.

QVariant WriteAmPm(const ChartRequest& r) { return r.pm ? QStringLiteral("PM") : QStringLiteral("AM"); }
// Only the exact text "AM" sets am. Any other value, including "am" or a null value, sets pm, so
// exactly one of the two flags is true.
void ReadAmPm(ChartRequest& r, const QVariant& value) {
    r.am = value.toString() == QLatin1String("AM");
    r.pm = !r.am;
}

// The chart type is written from the request's options; reading a request
// back leaves the options as they are.
QVariant WriteChartType(const ChartRequest& r) { return ChartTypeCode(ChartTypeOf(r)); }

// The offset in its stored form ("+5:00"); null when the request has none.
QVariant WriteOffset(const ChartRequest& r) {
    // Normalises through SplitOffset and JoinOffset: "5:30" has no sign, so it is written as
    // "+5:30". "-10:00" is written unchanged.
    QString offset;
    if (!FromStd(r.gmtOffset).trimmed().isEmpty()) {
        const OffsetParts parts = SplitOffset(FromStd(r.gmtOffset));
        offset = JoinOffset(parts.signHours, parts.minutes);
    }
    return offset;
}
void ReadOffset(ChartRequest& r, const QVariant& value) { ApplyOffset(value.toString(), r); }

// A new request has no notes; store/notes.h writes and reads them.
QVariant NoNotes(const ChartRequest&) { return QVariant(); }

using RequestColumn = Column<ChartRequest>;

}  // namespace

// Used as it stands for LoadPlace's select and appended to UsersdataColumns, so each column name
// here must exist in both the place tables and usersdata.
const ColumnMap<ChartRequest>& PlaceColumns() {
    static const ColumnMap<ChartRequest> columns = {
        {"country", &ChartRequest::country},
        {"State", &ChartRequest::state},
        {"Place", &ChartRequest::place},
        {"gmtoffset", RequestColumn::Custom{WriteOffset, ReadOffset}},
        {"LongitudeDeg", &ChartRequest::longDeg, Kept::AsNumber},
        {"LongitudeMin", &ChartRequest::longMin, Kept::AsNumber},
        {"longew", &ChartRequest::ew},
        {"latitudedeg", &ChartRequest::latDeg, Kept::AsNumber},
        {"latitudemin", &ChartRequest::latMin, Kept::AsNumber},
        {"latns", &ChartRequest::ns},
    };
    return columns;
}

// The zone is copied alongside the offset text because the offset column's reader sets both
// fields.
void CopyPlaceFields(const ChartRequest& from, ChartRequest& to) {
    // The fields of PlaceColumns.
    to.country = from.country;
    to.state = from.state;
    to.place = from.place;
    to.gmtOffset = from.gmtOffset;
    to.zone = from.zone;
    to.longDeg = from.longDeg;
    to.longMin = from.longMin;
    to.ew = from.ew;
    to.latDeg = from.latDeg;
    to.latMin = from.latMin;
    to.ns = from.ns;
}

// Built once, in order: the request's own columns, then the place columns, then notes last.
// InsertStatement and BindRow follow this order.
const ColumnMap<ChartRequest>& UsersdataColumns() {
    static const ColumnMap<ChartRequest> columns = [] {
        ColumnMap<ChartRequest> all = {
            {"fname", &ChartRequest::name, Kept::Scrambled},
            {"lname", &ChartRequest::lastName, Kept::Scrambled},
            {"dd", &ChartRequest::day, Kept::ScrambledNumber},
            {"mm", &ChartRequest::month, Kept::ScrambledNumber},
            {"yy", &ChartRequest::year, Kept::ScrambledNumber},
            {"hh", &ChartRequest::hour, Kept::ScrambledNumber},
            {"min", &ChartRequest::minute, Kept::ScrambledNumber},
            {"ampm", RequestColumn::Custom{WriteAmPm, ReadAmPm}},
            {"daylight", &ChartRequest::daylight},
            {"kpnumber", &ChartRequest::kpNumber},
            {"charttype", RequestColumn::Custom{WriteChartType, nullptr}},
            {"eminent", &ChartRequest::eminent},
        };
        // PlaceColumns returns the same static map on each call, so both iterators belong to one
        // container.
        all.insert(all.end(), PlaceColumns().begin(), PlaceColumns().end());
        all.push_back({"notes", RequestColumn::Custom{NoNotes, nullptr}});
        return all;
    }();
    return columns;
}

// The place column is plain text; every other key column is compared as scrambled text.
const ColumnMap<RequestKey>& KeyColumns() {
    static const ColumnMap<RequestKey> columns = {
        {"dd", &RequestKey::day, Kept::Scrambled},     {"mm", &RequestKey::month, Kept::Scrambled},
        {"yy", &RequestKey::year, Kept::Scrambled},    {"hh", &RequestKey::hour, Kept::Scrambled},
        {"min", &RequestKey::minute, Kept::Scrambled}, {"Place", &RequestKey::place},
        {"fname", &RequestKey::name, Kept::Scrambled},
    };
    return columns;
}

// For KeyColumns this gives "dd = :dd AND mm = :mm AND yy = :yy AND hh = :hh AND min = :min AND
// Place = :Place AND fname = :fname". Each placeholder is named after its column.
QString KeyCondition() {
    QStringList terms;
    for (const QString& name : ColumnNames(KeyColumns())) terms << QStringLiteral("%1 = :%1").arg(name);
    return terms.join(QStringLiteral(" AND "));
}

// Only string fields marked Kept::Scrambled are checked, so the place never makes a key too long.
// A single field that fails gives false.
bool KeyFits(const RequestKey& key) {
    for (const Column<RequestKey>& column : KeyColumns()) {
        const auto* field = std::get_if<std::string RequestKey::*>(&column.field);
        if (field != nullptr && column.kept == Kept::Scrambled && !CanScramble(key.*(*field))) return false;
    }
    return true;
}

// The switch covers all three enumerators. The return after it is reached only for a value outside
// the enum.
QString ChartTypeCode(ChartType type) {
    switch (type) {
        case ChartType::Birth:
            return QStringLiteral("BC");
        case ChartType::Horary:
            return QStringLiteral("HC");
        case ChartType::KpHorary:
            return QStringLiteral("KH");
    }
    return QStringLiteral("BC");
}

// When both options are set, KP horary wins over horary.
ChartType ChartTypeOf(const ChartRequest& request) {
    if (request.optKPhorary) return ChartType::KpHorary;
    if (request.optHorary) return ChartType::Horary;
    return ChartType::Birth;
}

RequestKey KeyOf(const ChartRequest& request) {
    return RequestKey{request.day,    request.month, request.year, request.hour,
                      request.minute, request.place, request.name};
}

OffsetParts SplitOffset(const QString& offset) {
    OffsetParts parts;
    const QString text = offset.trimmed();
    // A blank offset gives empty sign-hours and minutes texts and zone 0.
    if (text.isEmpty()) return parts;
    QString sign = text.left(1);
    QString rest = text.mid(1);
    // Any leading non-digit is taken as the sign and dropped, but only "-" makes the zone
    // negative.
    if (sign[0].isDigit()) {  // no sign written: east of Greenwich
        sign = QStringLiteral("+");
        rest = text;
    }
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    const QString hoursText = colon < 0 ? rest : rest.left(colon);
    const QString minutesText = colon < 0 ? QString() : rest.mid(colon + 1);
    // Trace: "-10:00" gives sign "-", hours 10, minutes 0 and zone -10. "5:30" gives "+", 5, 30
    // and zone 5.5.
    const double hours = NumberValue(hoursText.toStdString());
    const double minutes = NumberValue(minutesText.toStdString());
    // Seconds after a second ":" ("+0:19:32", a local mean time) stay with the minutes.
    const qsizetype secondsColon = minutesText.indexOf(QLatin1Char(':'));
    const double seconds =
        secondsColon < 0 ? 0.0 : NumberValue(minutesText.mid(secondsColon + 1).toStdString());
    // Format 'g' with 15 digits drops trailing zeros: hours 5 shows as "+5" and minutes 0 as "0".
    parts.signHours = sign + QString::number(hours, 'g', 15);
    parts.minutes = QString::number(minutes, 'g', 15);
    // Seconds are truncated to whole numbers and written as two digits; zero seconds add nothing.
    if (seconds != 0.0) parts.minutes += QLatin1Char(':') + TwoDigits(static_cast<int>(seconds));
    const double zone = hours + minutes / 60.0 + seconds / 3600.0;
    parts.zone = static_cast<float>(sign == QLatin1String("-") ? -zone : zone);
    return parts;
}

// Trace: " -5:30 " is trimmed, read as a sign, hours 5 and ":30", and gives negative, 5 h 30 min.
// "+5" fails because minutes are required. "123:00" fails because a third hour digit is not ":".
// "+14:01" is accepted here; InRange refuses it later.
std::optional<OffsetValue> ReadOffset(std::string_view text) {
    const std::string_view t = TrimBlanks(text);
    std::size_t i = 0;
    OffsetValue v;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        v.signWritten = true;
        v.negative = t[i] == '-';
        ++i;
    }
    const auto digit = [&t](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    const auto two = [&t](std::size_t k) { return (t[k] - '0') * 10 + (t[k + 1] - '0'); };
    if (!digit(i)) return std::nullopt;
    v.hours = t[i++] - '0';
    if (digit(i)) v.hours = v.hours * 10 + (t[i++] - '0');
    // Minutes (and seconds): ":" and two digits, the first of them 0..5.
    const auto sixty = [&](std::size_t k) {
        // k + 2 < size keeps both digits in bounds. The first digit being at most '5' limits the
        // value to 00..59.
        return k + 2 < t.size() && t[k] == ':' && digit(k + 1) && digit(k + 2) && t[k + 1] <= '5';
    };
    if (!sixty(i)) return std::nullopt;
    v.minutes = two(i + 1);
    i += 3;
    // Anything after the minutes must be exactly one more ":" group (seconds).
    if (i < t.size()) {
        if (!sixty(i)) return std::nullopt;
        v.seconds = two(i + 1);
        v.secondsWritten = true;
        i += 3;
    }
    // Text left over after the seconds makes the whole offset invalid.
    if (i != t.size()) return std::nullopt;
    return v;
}

// "-5:30" gives -5.5. "+0:19:32" gives 19/60 + 32/3600, about 0.3256.
float OffsetValue::Zone() const {
    const double zone = hours + minutes / 60.0 + seconds / 3600.0;
    return static_cast<float>(negative ? -zone : zone);
}

QString JoinOffset(const QString& signHours, const QString& minutes) {
    const int m = static_cast<int>(NumberValue(minutes.toStdString()));
    // Minutes are truncated to an integer and padded, so "5" becomes "05".
    QString text = signHours + QLatin1Char(':') + TwoDigits(m);
    const qsizetype colon = minutes.indexOf(QLatin1Char(':'));
    const int s = colon < 0 ? 0 : static_cast<int>(NumberValue(minutes.mid(colon + 1).toStdString()));
    // Zero seconds are dropped, so a written ":00" seconds group does not survive the round trip.
    if (s != 0) text += QLatin1Char(':') + TwoDigits(s);
    return text;
}

QStringList ListRequests(Database& db, ChartType type, QString* error) {
    QStringList names;
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    // The charttype column holds the code ("BC", "HC", "KH"). fname holds scrambled bytes,
    // unscrambled row by row.
    query.prepare(QStringLiteral("SELECT fname FROM usersdata WHERE charttype = :charttype ORDER BY rowid"));
    query.bindValue(QStringLiteral(":charttype"), ChartTypeCode(type));
    if (query.exec()) {
        while (query.next()) names << UnscrambledText(query.value(QStringLiteral("fname")).toByteArray());
    }
    // A read that fails part way ends the loop like the last row does: no
    // list rather than a shorter one.
    if (query.lastError().isValid()) {
        if (error != nullptr) *error = DatabaseErrorText(query.lastError());
        return {};
    }
    // The sort ignores case first, then breaks ties by case: "Asha" comes before "asha" because
    // 'A' sorts before 'a'. Names equal in every character keep their rowid order because the sort
    // is stable.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

bool LoadPlace(Database& db, const QString& place, ChartRequest& request) {
    const std::optional<FoundPlace> found = FindPlaceByName(db, place);
    if (!found) return false;
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    // A positive id names a row of main.place. Any other id reads atlas.place at the negated id.
    query.prepare(SelectStatement(PlaceColumns(), found->id > 0 ? "FROM main.place WHERE rowid = :rowid"
                                                                : "FROM atlas.place WHERE rowid = :rowid"));
    query.bindValue(QStringLiteral(":rowid"), found->id > 0 ? found->id : -found->id);
    if (!query.exec() || !query.next()) return false;
    // The place keeps the name it was asked by when that is its own name
    // (letter case aside); found by another spelling or an alias, it takes
    // its own.
    ChartRequest filled = request;
    ReadRow(query, PlaceColumns(), filled);
    filled.place = found->exact ? request.place : found->name.toStdString();
    request = filled;
    return true;
}

bool LoadRequest(Database& db, const QString& name, ChartType type, ChartRequest& request) {
    const std::string plainName = name.toStdString();
    // A name that cannot be scrambled cannot have been stored, so no query is run.
    if (!CanScramble(plainName)) return false;
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(SelectStatement(
        UsersdataColumns(),
        "FROM usersdata WHERE fname = :fname ORDER BY (charttype = :charttype) DESC, rowid LIMIT 1"));
    query.bindValue(QStringLiteral(":fname"), ScrambledBytes(plainName));
    query.bindValue(QStringLiteral(":charttype"), ChartTypeCode(type));
    if (!query.exec() || !query.next()) return false;

    // The chart type options are not read back; the place data of the place
    // master, while the place is still in it, replaces the stored columns --
    // all but the offset and zone the request was stored with: a chart made
    // with the zone in force at its date loads with it.
    ChartRequest loaded = request;
    ReadRow(query, UsersdataColumns(), loaded);
    // Saved before LoadPlace overwrites them. When LoadPlace fails, the row's own place columns
    // stay in place, offset included.
    const std::string storedOffset = loaded.gmtOffset;
    const float storedZone = loaded.zone;
    if (LoadPlace(db, QString::fromStdString(loaded.place), loaded) &&
        !FromStd(storedOffset).trimmed().isEmpty()) {
        loaded.gmtOffset = storedOffset;
        loaded.zone = storedZone;
    }
    request = loaded;
    return true;
}

// Failed gives an empty text, so the caller shows the database reason instead.
QString StoreMessage(StoreResult result) {
    switch (result) {
        case StoreResult::Stored:
            return QString::fromLatin1(kMsgRequestStored);
        case StoreResult::Duplicate:
            return QString::fromLatin1(kMsgRequestDuplicate);
        case StoreResult::TooLong:
            return QString::fromLatin1(kMsgRequestTooLong);
        case StoreResult::Failed:
            break;
    }
    return QString();
}

StoreResult StoreRequest(Database& db, const ChartRequest& request, QString* error) {
    const RequestKey key = KeyOf(request);
    // The last name is not part of the key but is stored scrambled, so it is checked here too,
    // before any transaction begins.
    if (!KeyFits(key) || !CanScramble(request.lastName)) return StoreResult::TooLong;

    const auto failed = [error](const QSqlError& reason) {
        if (error != nullptr) *error = DatabaseErrorText(reason);
        return StoreResult::Failed;
    };
    // The duplicate check and the insert run inside one transaction, which is committed only after
    // the insert succeeds.
    Database::Transaction transaction(db);
    if (!transaction.active()) {
        if (error != nullptr) *error = transaction.errorText();
        return StoreResult::Failed;
    }
    QSqlQuery query(db.connection());
    query.prepare(QStringLiteral("SELECT 1 FROM usersdata WHERE %1 LIMIT 1").arg(KeyCondition()));
    BindRow(query, KeyColumns(), key);
    if (!query.exec()) return failed(query.lastError());
    if (query.next()) return StoreResult::Duplicate;
    // Releases the select's results before the same query object is prepared again for the insert.
    query.finish();

    query.prepare(InsertStatement("usersdata", UsersdataColumns()));
    BindRow(query, UsersdataColumns(), request);
    if (!query.exec()) return failed(query.lastError());
    if (transaction.Commit()) return StoreResult::Stored;
    if (error != nullptr) *error = transaction.errorText();
    return StoreResult::Failed;
}

bool RemoveRequest(Database& db, const ChartRequest& request, int* removed, QString* error) {
    if (removed != nullptr) *removed = 0;
    const RequestKey key = KeyOf(request);
    // Returns success with zero rows removed, since no query is needed.
    if (!KeyFits(key)) return true;  // such a request cannot have been stored
    QSqlQuery query(db.connection());
    query.prepare(QStringLiteral("DELETE FROM usersdata WHERE %1").arg(KeyCondition()));
    BindRow(query, KeyColumns(), key);
    if (!query.exec()) {
        if (error != nullptr) *error = DatabaseErrorText(query.lastError());
        return false;
    }
    // Qt gives -1 here when the driver cannot tell how many rows were affected.
    if (removed != nullptr) *removed = query.numRowsAffected();
    return true;
}

// Only KH rows are read, earliest rowid first. An unscramblable name, a missing row and a null
// value all give 0.
int StoredKpNumber(Database& db, const QString& name) {
    const std::string plainName = name.toStdString();
    if (!CanScramble(plainName)) return 0;
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT kpnumber FROM usersdata WHERE fname = :fname AND charttype = 'KH' ORDER BY rowid LIMIT 1"));
    query.bindValue(QStringLiteral(":fname"), ScrambledBytes(plainName));
    if (!query.exec() || !query.next()) return 0;
    return query.value(QStringLiteral("kpnumber")).toInt();
}

KpNumberAnswer ParseKpNumberAnswer(const QString& answer) {
    KpNumberAnswer result;
    const QString text = answer.trimmed();
    if (text.isEmpty()) return result;  // Abandon
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 1.0 || value > kHighestKpNumber) {
        result.kind = KpNumberAnswer::Kind::OutOfRange;
        return result;
    }
    // The range check has already bounded the value from 1 to kHighestKpNumber, so the cast to int
    // cannot overflow.
    result.number = static_cast<int>(RoundHalfEven(value));  // halves go to the even neighbour
    result.kind = KpNumberAnswer::Kind::Accepted;
    return result;
}

// A failed query and a missing row both give false.
bool RequestRowExists(Database& db, const QString& name, const QString& lastName) {
    const std::string plainName = name.toStdString();
    const std::string plainLast = lastName.toStdString();
    if (!CanScramble(plainName) || !CanScramble(plainLast)) return false;
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    // An empty last name matches rows stored with NULL or a zero-length lname; a scrambled empty
    // name is not compared.
    if (plainLast.empty()) {
        query.prepare(QStringLiteral(
            "SELECT 1 FROM usersdata WHERE fname = :fname AND (lname IS NULL OR length(lname) = 0) LIMIT 1"));
        query.bindValue(QStringLiteral(":fname"), ScrambledBytes(plainName));
    } else {
        query.prepare(
            QStringLiteral("SELECT 1 FROM usersdata WHERE fname = :fname AND lname = :lname LIMIT 1"));
        query.bindValue(QStringLiteral(":fname"), ScrambledBytes(plainName));
        query.bindValue(QStringLiteral(":lname"), ScrambledBytes(plainLast));
    }
    return query.exec() && query.next();
}

}  // namespace orvik
