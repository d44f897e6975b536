#include "store/places.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVariant>

namespace orvik {

namespace {

// The grid's ten columns, then the zone id and the rowid.
const char* const kRowColumns =
    "Place, State, country, gmtoffset, LongitudeDeg, LongitudeMin, longew, latitudedeg, latitudemin, latns, "
    "zoneid, rowid";

// The condition of a find, its pattern bound as the one parameter.
QString Condition(PlaceFind find) {
    switch (find) {
        case PlaceFind::All:
            return {};
        case PlaceFind::ByPlace:
            return QStringLiteral("Place LIKE ? ESCAPE '\\'");
        case PlaceFind::ByCountry:
            return QStringLiteral("country LIKE ? ESCAPE '\\'");
    }
    return {};
}

// A whole number written with digits only, within [low, high].
std::optional<int> WholeNumber(const QString& text, int low, int high) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 3) return std::nullopt;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    }
    const int value = t.toInt();
    if (value < low || value > high) return std::nullopt;
    return value;
}

// "E"/"East" -> first, "W"/"West" -> second (any letter case); empty otherwise.
QString Letter(const QString& text, const char* first, const char* firstWord, const char* second,
               const char* secondWord) {
    const QString t = text.trimmed();
    auto is = [&t](const char* word) { return t.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    if (is(first) || is(firstWord)) return QString::fromLatin1(first);
    if (is(second) || is(secondWord)) return QString::fromLatin1(second);
    return {};
}

void BindRecord(QSqlQuery& query, const PlaceRecord& r) {
    query.addBindValue(r.country);
    query.addBindValue(r.state);
    query.addBindValue(r.place);
    query.addBindValue(r.gmtOffset);
    query.addBindValue(r.longDeg);
    query.addBindValue(r.longMin);
    query.addBindValue(r.ew);
    query.addBindValue(r.latDeg);
    query.addBindValue(r.latMin);
    query.addBindValue(r.ns);
    query.addBindValue(r.zoneId);
}

}  // namespace

std::optional<PlaceRecord> ReadPlace(Database& db, qint64 rowid) {
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin, longew, "
                       "latitudedeg, latitudemin, latns, zoneid FROM place WHERE rowid = ?"));
    query.addBindValue(rowid);
    if (!query.exec() || !query.next()) return std::nullopt;
    PlaceRecord r;
    r.country = query.value(0).toString();
    r.state = query.value(1).toString();
    r.place = query.value(2).toString();
    r.gmtOffset = query.value(3).toString();
    r.longDeg = query.value(4).toInt();
    r.longMin = query.value(5).toInt();
    r.ew = query.value(6).toString();
    r.latDeg = query.value(7).toInt();
    r.latMin = query.value(8).toInt();
    r.ns = query.value(9).toString();
    r.zoneId = query.value(10).toString();
    return r;
}

qint64 FindPlaceNamed(Database& db, const QString& place, qint64 exceptRowid) {
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT rowid FROM place WHERE Place = ? COLLATE NOCASE AND rowid <> ? LIMIT 1"));
    query.addBindValue(place);
    query.addBindValue(exceptRowid);
    if (query.exec() && query.next()) return query.value(0).toLongLong();
    // SQLite folds ASCII letters only; the lookups of the main window fold
    // every script, so "ZÜRICH" must find "Zürich" here too.
    query.prepare(QStringLiteral("SELECT rowid, Place FROM place WHERE rowid <> ?"));
    query.addBindValue(exceptRowid);
    if (!query.exec()) return 0;
    while (query.next()) {
        if (query.value(1).toString().compare(place, Qt::CaseInsensitive) == 0)
            return query.value(0).toLongLong();
    }
    return 0;
}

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
    if (!hour || !minute || (entry.sign != QLatin1String("+") && entry.sign != QLatin1String("-")))
        return refuse(kMsgOffsetChoice);
    r.gmtOffset = OffsetText(OffsetChoice{entry.sign, *hour, *minute});
    r.zoneId = entry.zoneId.trimmed();

    if (const qint64 other = FindPlaceNamed(db, r.place, ownRowid); other != 0) {
        QString where;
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
    QSqlQuery query(db.connection());
    query.prepare(
        QStringLiteral("INSERT INTO place (country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin, "
                       "longew, latitudedeg, "
                       "latitudemin, latns, zoneid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    BindRecord(query, record);
    if (!query.exec()) return 0;
    return query.lastInsertId().toLongLong();
}

bool EditPlace(Database& db, qint64 rowid, const PlaceRecord& record) {
    QSqlQuery query(db.connection());
    query.prepare(QStringLiteral(
        "UPDATE place SET country = ?, State = ?, Place = ?, gmtoffset = ?, LongitudeDeg = ?, LongitudeMin = "
        "?, "
        "longew = ?, latitudedeg = ?, latitudemin = ?, latns = ?, zoneid = ? WHERE rowid = ?"));
    BindRecord(query, record);
    query.addBindValue(rowid);
    return query.exec() && query.numRowsAffected() == 1;
}

std::optional<OffsetChoice> ParseOffset(const QString& gmtOffset) {
    const QString t = gmtOffset.trimmed();
    // Sign, one or two hour digits, ":" and two minute digits.
    if (t.size() < 5 || t.size() > 6) return std::nullopt;
    if (t[0] != QLatin1Char('+') && t[0] != QLatin1Char('-')) return std::nullopt;
    if (t[t.size() - 3] != QLatin1Char(':')) return std::nullopt;
    const std::optional<int> hour = WholeNumber(t.mid(1, t.size() - 4), 0, 14);
    const QString minuteText = t.right(2);
    const std::optional<int> minute = WholeNumber(minuteText, 0, 59);
    if (!hour || !minute) return std::nullopt;
    return OffsetChoice{t.left(1), *hour, *minute};
}

QString OffsetText(const OffsetChoice& offset) {
    return QStringLiteral("%1%2:%3")
        .arg(offset.sign)
        .arg(offset.hour)
        .arg(offset.minute, 2, 10, QLatin1Char('0'));
}

QString PrefixPattern(const QString& typed) {
    QString pattern;
    pattern.reserve(typed.size() + 2);
    for (const QChar c : typed) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    pattern += QLatin1Char('%');
    return pattern;
}

QStringList PlaceGridTitles() {
    return {QStringLiteral("Place"),     QStringLiteral("State"),    QStringLiteral("Country"),
            QStringLiteral("GMTOffset"), QStringLiteral("Long Deg"), QStringLiteral("Long Min"),
            QStringLiteral("LongEW"),    QStringLiteral("Lat Deg"),  QStringLiteral("Lat Min"),
            QStringLiteral("LatNS")};
}

// ---------------------------------------------------------------------------
// PlaceRowSet

PlaceRowSet::PlaceRowSet(Database& db) : db_(db), model_(std::make_unique<QSqlQueryModel>()) {}

PlaceRowSet::~PlaceRowSet() = default;

QAbstractItemModel* PlaceRowSet::model() { return model_.get(); }

bool PlaceRowSet::Run() {
    const QString condition = Condition(find_);
    // Stored order for the whole table; a find by country (case folded), ties
    // in stored order. Both orders follow an index, so the first rows come
    // without sorting the table.
    QString statement = QStringLiteral("SELECT %1 FROM place").arg(QLatin1String(kRowColumns));
    if (condition.isEmpty()) {
        statement += QStringLiteral(" ORDER BY rowid");
    } else {
        statement +=
            QStringLiteral(" WHERE ") + condition + QStringLiteral(" ORDER BY country COLLATE NOCASE, rowid");
    }
    QSqlQuery query(db_.connection());
    query.prepare(statement);
    if (!condition.isEmpty()) query.addBindValue(PrefixPattern(typed_));
    const bool ok = query.exec();
    model_->setQuery(std::move(query));
    const QStringList titles = PlaceGridTitles();
    for (int c = 0; c < titles.size(); ++c) model_->setHeaderData(c, Qt::Horizontal, titles[c]);
    if (!ok) model_->clear();
    return ok;
}

bool PlaceRowSet::Open(PlaceFind find, const QString& typed) {
    find_ = find;
    typed_ = find == PlaceFind::All ? QString() : typed;
    kept_.clear();
    current_ = 0;
    position_ = -1;
    const bool ok = Run();
    MoveFirst();
    return ok;
}

bool PlaceRowSet::Selects(qint64 rowid) {
    const QString condition = Condition(find_);
    QSqlQuery query(db_.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT 1 FROM place WHERE rowid = ?") +
                  (condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition));
    query.addBindValue(rowid);
    if (!condition.isEmpty()) query.addBindValue(PrefixPattern(typed_));
    return query.exec() && query.next();
}

bool PlaceRowSet::Refresh(qint64 rowid) {
    std::vector<qint64> kept;
    for (const qint64 k : kept_) {
        if (k != rowid && !Selects(k) && ReadPlace(db_, k)) kept.push_back(k);
    }
    if (rowid != 0 && !Selects(rowid) && ReadPlace(db_, rowid)) kept.push_back(rowid);
    kept_ = std::move(kept);
    const bool ok = Run();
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
    for (int row = 0;; ++row) {
        const qint64 at = RowidAt(row);
        if (at == 0) return -1;
        if (at == rowid) return row;
    }
}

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
    if (position_ < 0) return;
    MoveTo(position_ + 1);
}

void PlaceRowSet::MovePrevious() {
    if (position_ <= 0) return;
    MoveTo(position_ - 1);
}

}  // namespace orvik
