/*
 * Reads, checks, stores and lists places of the user's table beside the read-only atlas.
 * PlaceRecordColumns maps each column to a record field and supplies the column list for every
 * generated SELECT, INSERT and UPDATE. AddPlace and EditPlace write a row and then its search keys
 * in one transaction, so that the prefix finds, which compare placekey and countrykey, can see it.
 * CheckPlace turns typed text into a PlaceRecord or a refusal message, and the offset helpers
 * convert between stored offset text and its three parts. PlaceRowSet runs a union of both tables
 * into a lazily fetching QSqlQueryModel, appends saved rows the statement no longer selects, and
 * tracks a current row by rowid and position.
 */
#include "store/places.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVariant>

#include "engine/values.h"
#include "store/place_search.h"
#include "store/requests.h"

namespace orvik {

namespace {

using PlaceColumn = Column<PlaceRecord>;

// A text field of the record, kept as its text.
template <QString PlaceRecord::*field>
QVariant WriteTextField(const PlaceRecord& record) {
    return record.*field;
}
template <QString PlaceRecord::*field>
void ReadTextField(PlaceRecord& record, const QVariant& value) {
    record.*field = value.toString();
}
// Text<&field>() pairs the two accessors into the custom form the column map takes for QString
// fields. Int fields are given to the map directly as member pointers.
template <QString PlaceRecord::*field>
PlaceColumn::Custom Text() {
    return {WriteTextField<field>, ReadTextField<field>};
}

// The condition of a find on the search keys, its range bound as :low and
// :high.
QString Condition(PlaceFind find) {
    // All yields no condition. PlaceRowSet takes its whole-table path for All anyway, so this
    // empty string is never spliced into a WHERE.
    switch (find) {
        case PlaceFind::All:
            return {};
        case PlaceFind::ByPlace:
            return QStringLiteral("placekey >= :low AND placekey < :high");
        case PlaceFind::ByCountry:
            return QStringLiteral("countrykey >= :low AND countrykey < :high");
    }
    // Reached only for a value outside the enumerators; the find then selects every row.
    return {};
}

void BindRange(QSqlQuery& query, const QString& typed) {
    // The typed text is keyed the same way as the stored rows, so " Zürich" is looked up as
    // "zurich".
    const KeyRange range = KeysBeginningWith(SearchKey(typed));
    query.bindValue(QStringLiteral(":low"), range.low);
    query.bindValue(QStringLiteral(":high"), range.high);
}

// Writes the search keys of a stored row.
bool StoreKeys(Database& db, qint64 rowid, const PlaceRecord& record) {
    QSqlQuery query(db.connection());
    query.prepare(QStringLiteral("UPDATE main.place SET placekey = ?, countrykey = ? WHERE rowid = ?"));
    query.addBindValue(SearchKey(record.place));
    query.addBindValue(SearchKey(record.country));
    query.addBindValue(rowid);
    // Exactly one row must change. Zero means the rowid is gone, and the caller then returns 0
    // without committing.
    return query.exec() && query.numRowsAffected() == 1;
}

// A whole number of at most three digits, within [low, high].
std::optional<int> WholeNumber(const QString& text, int low, int high) {
    return ReadWholeNumber(text.toStdString(), low, high, 3);
}

// "E"/"East" -> first, "W"/"West" -> second (any letter case); empty otherwise.
QString Letter(const QString& text, const char* first, const char* firstWord, const char* second,
               const char* secondWord) {
    // The text is trimmed and compared without regard to letter case, so " west " gives "W". The
    // result is always the one-letter form that is stored.
    const QString t = text.trimmed();
    auto is = [&t](const char* word) { return t.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    if (is(first) || is(firstWord)) return QString::fromLatin1(first);
    if (is(second) || is(secondWord)) return QString::fromLatin1(second);
    return {};
}

}  // namespace

const ColumnMap<PlaceRecord>& PlaceRecordColumns() {
    // Built once, so every statement and ReadRow share one column order. The map's ten grid
    // columns come first and zoneid is eleventh, which puts it at kPlaceZoneColumn (10) and the
    // rowid selected after it at kPlaceRowidColumn (11).
    static const ColumnMap<PlaceRecord> columns = {
        {"Place", Text<&PlaceRecord::place>()},     {"State", Text<&PlaceRecord::state>()},
        {"country", Text<&PlaceRecord::country>()}, {"gmtoffset", Text<&PlaceRecord::gmtOffset>()},
        {"LongitudeDeg", &PlaceRecord::longDeg},    {"LongitudeMin", &PlaceRecord::longMin},
        {"longew", Text<&PlaceRecord::ew>()},       {"latitudedeg", &PlaceRecord::latDeg},
        {"latitudemin", &PlaceRecord::latMin},      {"latns", Text<&PlaceRecord::ns>()},
        {"zoneid", Text<&PlaceRecord::zoneId>()},
    };
    return columns;
}

std::optional<PlaceRecord> ReadPlace(Database& db, qint64 rowid) {
    // 0 means no place and is refused before any query. Otherwise the sign picks the table and is
    // dropped for binding: -17 reads atlas rowid 17.
    if (rowid == 0) return std::nullopt;
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(SelectStatement(PlaceRecordColumns(), rowid > 0 ? "FROM main.place WHERE rowid = :rowid"
                                                                  : "FROM atlas.place WHERE rowid = :rowid"));
    query.bindValue(QStringLiteral(":rowid"), rowid > 0 ? rowid : -rowid);
    if (!query.exec() || !query.next()) return std::nullopt;
    PlaceRecord r;
    ReadRow(query, PlaceRecordColumns(), r);
    return r;
}

qint64 FindPlaceNamed(Database& db, const QString& place, qint64 exceptRowid) {
    // The candidates share the name's search key; letter case is then set
    // aside in every script ("ZÜRICH" is "Zürich", "Surat" is not "Sūrat").
    const QString name = place.trimmed();
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    // User rowids come positive and atlas rowids negated. Atlas rows that a user's place shadows
    // are left out, so the user's row answers for that name.
    query.prepare(QStringLiteral("SELECT rowid, Place FROM main.place WHERE placekey = :key UNION ALL "
                                 "SELECT -rowid, Place FROM atlas.place a WHERE placekey = :key AND NOT ") +
                  QLatin1String(kAtlasPlaceShadowed));
    query.bindValue(QStringLiteral(":key"), SearchKey(name));
    // A failing query answers 0, as if the name were free.
    if (!query.exec()) return 0;
    while (query.next()) {
        const qint64 rowid = query.value(0).toLongLong();
        // exceptRowid uses the same signed numbering, so an atlas place being edited (a negative
        // id) is skipped too.
        if (rowid == exceptRowid) continue;
        if (query.value(1).toString().compare(name, Qt::CaseInsensitive) == 0) return rowid;
    }
    return 0;
}

// The checks run field by field, and the first failure returns its message. The numbers reach the
// record only after every range check has passed.
PlaceCheck CheckPlace(Database& db, const PlaceEntry& entry, qint64 ownRowid) {
    auto refuse = [](const char* message) { return PlaceCheck{std::nullopt, QString::fromUtf8(message)}; };
    PlaceRecord r;
    r.country = entry.country.trimmed();
    r.state = entry.state.trimmed();
    r.place = entry.place.trimmed();
    if (r.place.isEmpty()) return refuse(kMsgPlaceNameEmpty);

    const std::optional<int> longDeg = WholeNumber(entry.longDeg, 0, 179);
    if (!longDeg) return refuse(kMsgLongDegRange);
    const std::optional<int> longMin = WholeNumber(entry.longMin, 0, 59);
    if (!longMin) return refuse(kMsgLongMinRange);
    r.ew = Letter(entry.ew, "E", "East", "W", "West");
    if (r.ew.isEmpty()) return refuse(kMsgEastWest);
    const std::optional<int> latDeg = WholeNumber(entry.latDeg, 0, 89);
    if (!latDeg) return refuse(kMsgLatDegRange);
    const std::optional<int> latMin = WholeNumber(entry.latMin, 0, 59);
    if (!latMin) return refuse(kMsgLatMinRange);
    r.ns = Letter(entry.ns, "N", "North", "S", "South");
    if (r.ns.isEmpty()) return refuse(kMsgNorthSouth);
    r.longDeg = *longDeg;
    r.longMin = *longMin;
    r.latDeg = *latDeg;
    r.latMin = *latMin;

    const std::optional<int> hour = WholeNumber(entry.hour, 0, 14);
    const std::optional<int> minute = WholeNumber(entry.minute, 0, 59);
    // Hour and minute are each range-checked, then OffsetValue::InRange limits the pair, as
    // kMsgOffsetChoice tells the user.
    if (!hour || !minute || (entry.sign != QLatin1String("+") && entry.sign != QLatin1String("-")) ||
        !OffsetValue{.hours = *hour, .minutes = *minute}.InRange())
        return refuse(kMsgOffsetChoice);
    // Stored in the form ParseOffset reads back: {"+", 5, 30} gives "+5:30".
    r.gmtOffset = OffsetText(OffsetChoice{entry.sign, *hour, *minute});
    r.zoneId = entry.zoneId.trimmed();

    // The duplicate test runs only once every field is valid. ownRowid keeps the row being edited
    // from clashing with itself.
    if (const qint64 other = FindPlaceNamed(db, r.place, ownRowid); other != 0) {
        QString where;
        // where lists the stored place's non-empty state and country. If that row cannot be read,
        // where stays empty and the message shows "()".
        if (const std::optional<PlaceRecord> stored = ReadPlace(db, other)) {
            QStringList parts;
            for (const QString& part : {stored->state, stored->country}) {
                if (!part.isEmpty()) parts << part;
            }
            where = parts.join(QStringLiteral(", "));
        }
        return PlaceCheck{std::nullopt, QString::fromUtf8(kMsgPlaceDuplicate).arg(r.place, where)};
    }
    return PlaceCheck{r, QString()};
}

qint64 AddPlace(Database& db, const PlaceRecord& record) {
    // The insert and the key update share one transaction; a failure at either returns 0 before
    // Commit.
    Database::Transaction transaction(db);
    if (!transaction.active()) return 0;
    QSqlQuery query(db.connection());
    query.prepare(InsertStatement("place", PlaceRecordColumns()));
    BindRow(query, PlaceRecordColumns(), record);
    if (!query.exec()) return 0;
    // SQLite's last insert id is the new row's rowid, and the keys are written to that row.
    const qint64 rowid = query.lastInsertId().toLongLong();
    if (!StoreKeys(db, rowid, record) || !transaction.Commit()) return 0;
    return rowid;
}

qint64 EditPlace(Database& db, qint64 rowid, const PlaceRecord& record) {
    // The atlas is never written: an atlas place edited is stored as the
    // user's own, which stands in for it from then on.
    if (rowid < 0) return AddPlace(db, record);
    Database::Transaction transaction(db);
    if (!transaction.active()) return 0;
    QSqlQuery query(db.connection());
    query.prepare(UpdateStatement("place", PlaceRecordColumns(), "rowid = :rowid"));
    BindRow(query, PlaceRecordColumns(), record);
    query.bindValue(QStringLiteral(":rowid"), rowid);
    // numRowsAffected must be 1: a rowid that no longer exists gives 0, and the edit reports
    // failure.
    if (!query.exec() || query.numRowsAffected() != 1) return 0;
    if (!StoreKeys(db, rowid, record) || !transaction.Commit()) return 0;
    return rowid;
}

std::optional<OffsetChoice> ParseOffset(const QString& gmtOffset) {
    const QString t = gmtOffset.trimmed();
    // Sign, one or two hour digits, ":" and two minute digits.
    if (t.size() < 5 || t.size() > 6) return std::nullopt;
    if (t[0] != QLatin1Char('+') && t[0] != QLatin1Char('-')) return std::nullopt;
    if (t[t.size() - 3] != QLatin1Char(':')) return std::nullopt;
    // The hour is whatever lies between the sign and the colon. "+5:30" gives hour "5" and minute
    // "30", "-10:00" gives "10" and "00", and "+5:3" is already refused for its length.
    const std::optional<int> hour = WholeNumber(t.mid(1, t.size() - 4), 0, 14);
    const QString minuteText = t.right(2);
    const std::optional<int> minute = WholeNumber(minuteText, 0, 59);
    if (!hour || !minute) return std::nullopt;
    return OffsetChoice{t.left(1), *hour, *minute};
}

QString OffsetText(const OffsetChoice& offset) {
    // The hour is not padded and the minute always has two digits: {"-", 3, 5} gives "-3:05".
    return QStringLiteral("%1%2:%3")
        .arg(offset.sign)
        .arg(offset.hour)
        .arg(offset.minute, 2, 10, QLatin1Char('0'));
}

std::optional<PlaceLongitude> EntryLongitude(const PlaceEntry& entry) {
    const std::optional<int> degrees = WholeNumber(entry.longDeg, 0, 179);
    const std::optional<int> minutes = WholeNumber(entry.longMin, 0, 59);
    const QString ew = Letter(entry.ew, "E", "East", "W", "West");
    if (!degrees || !minutes || ew.isEmpty()) return std::nullopt;
    // The flag is true only for "E", because Letter returns just "E" or "W".
    return PlaceLongitude{*degrees, *minutes, ew == QLatin1String("E")};
}

std::optional<OffsetMeaning> EntryOffsetMeaning(const PlaceEntry& entry) {
    const std::optional<PlaceLongitude> longitude = EntryLongitude(entry);
    const std::optional<int> hour = WholeNumber(entry.hour, 0, 14);
    const std::optional<int> minute = WholeNumber(entry.minute, 0, 59);
    const bool minus = entry.sign == QLatin1String("-");
    if (!longitude || !hour || !minute || (!minus && entry.sign != QLatin1String("+"))) return std::nullopt;
    // Hours and minutes become decimal hours: 5 and 30 give 5.5, which is negated for "-".
    const float hours = static_cast<float>(*hour + *minute / 60.0);
    return MeaningOfOffset(minus ? -hours : hours, false, *longitude);
}

QString PrefixPattern(const QString& typed) {
    QString pattern;
    pattern.reserve(typed.size() + 2);
    for (const QChar c : typed) {
        // Each LIKE metacharacter gets a backslash, and the final "%" makes a prefix. The
        // statement must declare ESCAPE '\' for the escapes to hold.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    pattern += QLatin1Char('%');
    return pattern;
}

QStringList PlaceGridTitles() {
    // These ten titles label the model's first ten columns, in the map's order; zoneid and the
    // rowid get no title.
    return {QStringLiteral("Place"),     QStringLiteral("State"),    QStringLiteral("Country"),
            QStringLiteral("GMTOffset"), QStringLiteral("Long Deg"), QStringLiteral("Long Min"),
            QStringLiteral("LongEW"),    QStringLiteral("Lat Deg"),  QStringLiteral("Lat Min"),
            QStringLiteral("LatNS")};
}

// ---------------------------------------------------------------------------
// PlaceRowSet

PlaceRowSet::PlaceRowSet(Database& db) : db_(db), model_(std::make_unique<QSqlQueryModel>()) {}

// Defaulted here, where QSqlQueryModel is a complete type, which unique_ptr's deleter needs.
PlaceRowSet::~PlaceRowSet() = default;

QAbstractItemModel* PlaceRowSet::model() { return model_.get(); }

// The statement of a find: the user's places (by rowid), then the atlas's
// that none of theirs stands in for (by rowid negated); the grid's columns
// in the map's order, then the row id. The whole table comes in stored order,
// a find by country (letter case and accents aside); a find's arms read
// their rows from indexes.
// A find of nothing (an emptied find box) lists every place, as the whole
// table does.
bool PlaceRowSet::Whole() const { return find_ == PlaceFind::All || SearchKey(typed_).isEmpty(); }

QString PlaceRowSet::Statement(bool oneRow) const {
    const QString columns = ColumnNames(PlaceRecordColumns()).join(QStringLiteral(", "));
    // For a one-row statement, "rowid = :rowid" joins both arms. Selects then tests one id, and
    // the signed id column decides which arm it matches.
    QString condition = Whole() ? QString() : Condition(find_);
    if (oneRow)
        condition += QString(condition.isEmpty() ? QString() : QStringLiteral(" AND ")) +
                     QStringLiteral("rowid = :rowid");
    // Ends with " AND " so that the shadow test can follow it in the atlas arm's WHERE; the user
    // arm gets the condition alone.
    const QString where = condition.isEmpty() ? QString() : condition + QStringLiteral(" AND ");
    QString statement =
        QStringLiteral(
            "SELECT %1, rowid AS id, 0 AS arm, rowid AS ord, countrykey AS ck FROM main.place%2 UNION ALL "
            "SELECT %1, -rowid, 1, rowid, countrykey FROM atlas.place a WHERE %3NOT %4")
            .arg(columns, condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition, where,
                 QLatin1String(kAtlasPlaceShadowed));
    // A one-row statement needs no ordering, since Selects only tests whether a row exists.
    if (oneRow) return statement;
    // This form selects no ck column; the rowid stays at kPlaceRowidColumn because it follows the
    // mapped columns in both forms.
    if (Whole()) {
        // Each arm in rowid order, the user's first: the rows come as the
        // tables are scanned, without sorting the whole atlas first.
        return QStringLiteral(
                   "SELECT * FROM (SELECT %1, rowid AS id, 0 AS arm, rowid AS ord FROM main.place ORDER BY "
                   "rowid) "
                   "UNION ALL SELECT * FROM (SELECT %1, -rowid, 1, rowid FROM atlas.place a WHERE NOT %2 "
                   "ORDER "
                   "BY rowid)")
            .arg(columns, QLatin1String(kAtlasPlaceShadowed));
    }
    // By the country's search key: each arm comes in that order from its
    // index, so only the rows of one country are sorted.
    return statement + QStringLiteral(" ORDER BY ck, arm, ord");
}

bool PlaceRowSet::Run() {
    QSqlQuery query(db_.connection());
    query.prepare(Statement(false));
    // Only a find's statement names :low and :high, so only a find binds them.
    if (!Whole()) BindRange(query, typed_);
    const bool ok = query.exec();
    // The model takes the executed query and fetches its rows in batches as the view or RowidAt
    // asks for them. On failure the model is cleared, leaving the set empty.
    model_->setQuery(std::move(query));
    const QStringList titles = PlaceGridTitles();
    for (int c = 0; c < titles.size(); ++c) model_->setHeaderData(c, Qt::Horizontal, titles[c]);
    if (!ok) model_->clear();
    return ok;
}

bool PlaceRowSet::Open(PlaceFind find, const QString& typed) {
    find_ = find;
    // typed is dropped for All, so that Whole() holds. Kept rows from an earlier find are
    // discarded, and current_ and position_ stay 0 and -1 when MoveFirst finds no row.
    typed_ = find == PlaceFind::All ? QString() : typed;
    kept_.clear();
    current_ = 0;
    position_ = -1;
    const bool ok = Run();
    MoveFirst();
    return ok;
}

bool PlaceRowSet::Selects(qint64 rowid) {
    // The statement's rows with that rowid: the user's place, or the atlas's.
    QSqlQuery query(db_.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id FROM (%1) WHERE id = :id").arg(Statement(true)));
    if (!Whole()) BindRange(query, typed_);
    // :rowid is the table rowid bound to both arms, and :id is the signed one. For example, -17
    // matches only the atlas arm's row 17, because the user's rowid 17 comes out as id 17.
    query.bindValue(QStringLiteral(":rowid"), rowid > 0 ? rowid : -rowid);
    query.bindValue(QStringLiteral(":id"), rowid);
    return query.exec() && query.next();
}

bool PlaceRowSet::Refresh(qint64 rowid) {
    std::vector<qint64> kept;
    for (const qint64 k : kept_) {
        // A kept row stays only while the statement still misses it and the row still exists; a
        // row the statement now selects would otherwise appear twice.
        if (k != rowid && !Selects(k) && ReadPlace(db_, k)) kept.push_back(k);
    }
    // The saved row is appended last when the statement does not select it: in a find by country
    // "In", a new place in "France" follows the matches.
    if (rowid != 0 && !Selects(rowid) && ReadPlace(db_, rowid)) kept.push_back(rowid);
    kept_ = std::move(kept);
    const bool ok = Run();
    // If the saved row cannot be found, the set falls back to its first row.
    const int index = rowid != 0 ? IndexOf(rowid) : -1;
    if (index >= 0) {
        MoveTo(index);
    } else {
        current_ = 0;
        position_ = -1;
        MoveFirst();
    }
    return ok;
}

int PlaceRowSet::FetchedRows() const { return model_->rowCount(); }

qint64 PlaceRowSet::RowidAt(int row) {
    if (row < 0) return 0;
    while (row >= FetchedRows() && model_->canFetchMore()) model_->fetchMore();
    if (row < FetchedRows()) return model_->data(model_->index(row, kPlaceRowidColumn)).toLongLong();
    const auto k = static_cast<std::size_t>(row - FetchedRows());
    return k < kept_.size() ? kept_[k] : 0;
}

int PlaceRowSet::IndexOf(qint64 rowid) {
    // A linear scan that may fetch the whole result; it stops at the first 0 from RowidAt.
    for (int row = 0;; ++row) {
        const qint64 at = RowidAt(row);
        if (at == 0) return -1;
        if (at == rowid) return row;
    }
}

// This may fetch the first batch of rows.
bool PlaceRowSet::empty() { return RowidAt(0) == 0; }

bool PlaceRowSet::MoveTo(int row) {
    const qint64 rowid = RowidAt(row);
    if (rowid == 0) return false;
    current_ = rowid;
    position_ = row;
    return true;
}

void PlaceRowSet::MoveFirst() { MoveTo(0); }

void PlaceRowSet::MoveLast() {
    while (model_->canFetchMore()) model_->fetchMore();
    MoveTo(FetchedRows() + static_cast<int>(kept_.size()) - 1);
}

void PlaceRowSet::MoveNext() {
    // -1 means no current row. At the end, MoveTo fails and the position stays where it is.
    if (position_ < 0) return;
    MoveTo(position_ + 1);
}

void PlaceRowSet::MovePrevious() {
    if (position_ <= 0) return;
    MoveTo(position_ - 1);
}

}  // namespace orvik
