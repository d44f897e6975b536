#include "store/requests.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cfenv>
#include <cmath>

#include "store/scramble.h"

namespace orvik {

namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// The number at the start of a text, as the window's fields read it: leading
// blanks, an optional sign, digits and a decimal part; 0 when there is none.
double NumberValue(const QString& text) {
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('+') || t[end] == QLatin1Char('-'))) ++end;
    while (end < t.size() && t[end].isDigit()) ++end;
    if (end < t.size() && t[end] == QLatin1Char('.')) {
        ++end;
        while (end < t.size() && t[end].isDigit()) ++end;
    }
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    return ok ? value : 0.0;
}

QString NumberText(const QString& text) { return QString::number(NumberValue(text), 'g', 15); }

// A stored number column as the window shows it ("78", never "78.0").
QString ColumnText(const QVariant& value) {
    if (value.isNull()) return QString();
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok && value.typeId() != QMetaType::QString) return QString::number(number, 'g', 15);
    return value.toString();
}

// The WHERE clause of the request key, its values bound by BindKey.
const char* const kKeyCondition =
    "dd = ? AND mm = ? AND yy = ? AND hh = ? AND min = ? AND Place = ? AND fname = ?";

void BindKey(QSqlQuery& query, const RequestKey& key) {
    query.addBindValue(ScrambledBytes(key.day));
    query.addBindValue(ScrambledBytes(key.month));
    query.addBindValue(ScrambledBytes(key.year));
    query.addBindValue(ScrambledBytes(key.hour));
    query.addBindValue(ScrambledBytes(key.minute));
    query.addBindValue(FromStd(key.place));
    query.addBindValue(ScrambledBytes(key.name));
}

bool KeyFits(const RequestKey& key) {
    for (const std::string* field : {&key.day, &key.month, &key.year, &key.hour, &key.minute, &key.name}) {
        if (!CanScramble(*field)) return false;
    }
    return true;
}

void ApplyOffset(const QString& offset, ChartRequest& request) {
    request.gmtOffset = offset.toStdString();
    request.zone = SplitOffset(offset).zone;
}

}  // namespace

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
    if (text.isEmpty()) return parts;
    QString sign = text.left(1);
    QString rest = text.mid(1);
    if (sign[0].isDigit()) {  // no sign written: east of Greenwich
        sign = QStringLiteral("+");
        rest = text;
    }
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    const QString hoursText = colon < 0 ? rest : rest.left(colon);
    const QString minutesText = colon < 0 ? QString() : rest.mid(colon + 1);
    const double hours = NumberValue(hoursText);
    const double minutes = NumberValue(minutesText);
    parts.signHours = sign + QString::number(hours, 'g', 15);
    parts.minutes = QString::number(minutes, 'g', 15);
    const double zone = hours + minutes / 60.0;
    parts.zone = static_cast<float>(sign == QLatin1String("-") ? -zone : zone);
    return parts;
}

QString JoinOffset(const QString& signHours, const QString& minutes) {
    const int m = static_cast<int>(NumberValue(minutes));
    return signHours + QLatin1Char(':') + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
}

QStringList ListRequests(Database& db, ChartType type, QString* error) {
    QStringList names;
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT fname FROM usersdata WHERE charttype = ? ORDER BY rowid"));
    query.addBindValue(ChartTypeCode(type));
    if (query.exec()) {
        while (query.next()) names << UnscrambledText(query.value(0).toByteArray());
    }
    // A read that fails part way ends the loop like the last row does: no
    // list rather than a shorter one.
    if (query.lastError().isValid()) {
        if (error != nullptr) *error = DatabaseErrorText(query.lastError());
        return {};
    }
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

bool LoadPlace(Database& db, const QString& place, ChartRequest& request) {
    const QString columns = QStringLiteral(
        "SELECT country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin, longew, latitudedeg, "
        "latitudemin, latns FROM place ");
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(columns + QStringLiteral("WHERE Place = ? COLLATE NOCASE ORDER BY rowid LIMIT 1"));
    query.addBindValue(place);
    bool found = query.exec() && query.next();
    if (!found) {
        // SQLite folds only ASCII letters; names such as "Zürich" are compared here.
        QSqlQuery scan(db.connection());
        scan.setForwardOnly(true);
        if (!scan.exec(QStringLiteral("SELECT rowid, Place FROM place ORDER BY rowid"))) return false;
        QVariant rowid;
        while (scan.next()) {
            if (scan.value(1).toString().compare(place, Qt::CaseInsensitive) == 0) {
                rowid = scan.value(0);
                break;
            }
        }
        if (!rowid.isValid()) return false;
        query.prepare(columns + QStringLiteral("WHERE rowid = ?"));
        query.addBindValue(rowid);
        found = query.exec() && query.next();
        if (!found) return false;
    }
    request.country = query.value(0).toString().toStdString();
    request.state = query.value(1).toString().toStdString();
    request.longDeg = ColumnText(query.value(4)).toStdString();
    request.longMin = ColumnText(query.value(5)).toStdString();
    request.ew = query.value(6).toString().toStdString();
    request.latDeg = ColumnText(query.value(7)).toStdString();
    request.latMin = ColumnText(query.value(8)).toStdString();
    request.ns = query.value(9).toString().toStdString();
    ApplyOffset(query.value(3).toString(), request);
    return true;
}

bool LoadRequest(Database& db, const QString& name, ChartType type, ChartRequest& request) {
    const std::string plainName = name.toStdString();
    if (!CanScramble(plainName)) return false;
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT lname, dd, mm, yy, hh, min, kpnumber, ampm, daylight, Place, country, State, LongitudeDeg, "
        "LongitudeMin, latitudedeg, latitudemin, longew, latns, gmtoffset, eminent FROM usersdata "
        "WHERE fname = ? ORDER BY (charttype = ?) DESC, rowid LIMIT 1"));
    query.addBindValue(ScrambledBytes(plainName));
    query.addBindValue(ChartTypeCode(type));
    if (!query.exec() || !query.next()) return false;

    request.name = plainName;
    request.lastName =
        query.value(0).isNull() ? std::string() : UnscrambledText(query.value(0).toByteArray()).toStdString();
    std::string* moment[] = {&request.day, &request.month, &request.year, &request.hour, &request.minute};
    for (int i = 0; i < 5; ++i) {
        *moment[i] = NumberText(UnscrambledText(query.value(1 + i).toByteArray())).toStdString();
    }
    request.kpNumber = query.value(6).isNull() ? 0 : query.value(6).toInt();
    request.am = query.value(7).toString() == QLatin1String("AM");
    request.pm = !request.am;
    request.daylight = query.value(8).toInt() != 0;
    request.place = query.value(9).toString().toStdString();
    if (!LoadPlace(db, query.value(9).toString(), request)) {
        request.country = query.value(10).toString().toStdString();
        request.state = query.value(11).toString().toStdString();
        request.longDeg = ColumnText(query.value(12)).toStdString();
        request.longMin = ColumnText(query.value(13)).toStdString();
        request.latDeg = ColumnText(query.value(14)).toStdString();
        request.latMin = ColumnText(query.value(15)).toStdString();
        request.ew = query.value(16).toString().toStdString();
        request.ns = query.value(17).toString().toStdString();
        ApplyOffset(query.value(18).toString(), request);
    }
    request.eminent = query.value(19).toInt() != 0;
    return true;
}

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
    if (!KeyFits(key) || !CanScramble(request.lastName)) return StoreResult::TooLong;

    const auto failed = [error](const QSqlError& reason) {
        if (error != nullptr) *error = DatabaseErrorText(reason);
        return StoreResult::Failed;
    };
    Database::Transaction transaction(db);
    if (!transaction.active()) {
        if (error != nullptr) *error = transaction.errorText();
        return StoreResult::Failed;
    }
    QSqlQuery query(db.connection());
    query.prepare(
        QStringLiteral("SELECT 1 FROM usersdata WHERE %1 LIMIT 1").arg(QLatin1String(kKeyCondition)));
    BindKey(query, key);
    if (!query.exec()) return failed(query.lastError());
    if (query.next()) return StoreResult::Duplicate;
    query.finish();

    QString offset;
    if (!QString::fromStdString(request.gmtOffset).trimmed().isEmpty()) {
        const OffsetParts parts = SplitOffset(FromStd(request.gmtOffset));
        offset = JoinOffset(parts.signHours, parts.minutes);
    }
    query.prepare(QStringLiteral(
        "INSERT INTO usersdata (fname, lname, dd, mm, yy, hh, min, kpnumber, ampm, daylight, eminent, "
        "charttype, country, State, Place, gmtoffset, LongitudeDeg, LongitudeMin, latitudedeg, latitudemin, "
        "longew, latns, notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "NULL)"));
    query.addBindValue(ScrambledBytes(request.name));
    query.addBindValue(ScrambledBytes(request.lastName));
    query.addBindValue(ScrambledBytes(request.day));
    query.addBindValue(ScrambledBytes(request.month));
    query.addBindValue(ScrambledBytes(request.year));
    query.addBindValue(ScrambledBytes(request.hour));
    query.addBindValue(ScrambledBytes(request.minute));
    query.addBindValue(request.kpNumber);
    query.addBindValue(request.pm ? QStringLiteral("PM") : QStringLiteral("AM"));
    query.addBindValue(request.daylight ? 1 : 0);
    query.addBindValue(request.eminent ? 1 : 0);
    query.addBindValue(ChartTypeCode(ChartTypeOf(request)));
    query.addBindValue(FromStd(request.country));
    query.addBindValue(FromStd(request.state));
    query.addBindValue(FromStd(request.place));
    query.addBindValue(offset);
    query.addBindValue(NumberValue(FromStd(request.longDeg)));
    query.addBindValue(NumberValue(FromStd(request.longMin)));
    query.addBindValue(NumberValue(FromStd(request.latDeg)));
    query.addBindValue(NumberValue(FromStd(request.latMin)));
    query.addBindValue(FromStd(request.ew));
    query.addBindValue(FromStd(request.ns));
    if (!query.exec()) return failed(query.lastError());
    if (transaction.Commit()) return StoreResult::Stored;
    if (error != nullptr) *error = transaction.errorText();
    return StoreResult::Failed;
}

bool RemoveRequest(Database& db, const ChartRequest& request, int* removed, QString* error) {
    if (removed != nullptr) *removed = 0;
    const RequestKey key = KeyOf(request);
    if (!KeyFits(key)) return true;  // such a request cannot have been stored
    QSqlQuery query(db.connection());
    query.prepare(QStringLiteral("DELETE FROM usersdata WHERE %1").arg(QLatin1String(kKeyCondition)));
    BindKey(query, key);
    if (!query.exec()) {
        if (error != nullptr) *error = DatabaseErrorText(query.lastError());
        return false;
    }
    if (removed != nullptr) *removed = query.numRowsAffected();
    return true;
}

int StoredKpNumber(Database& db, const QString& name) {
    const std::string plainName = name.toStdString();
    if (!CanScramble(plainName)) return 0;
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT kpnumber FROM usersdata WHERE fname = ? AND charttype = 'KH' ORDER BY rowid LIMIT 1"));
    query.addBindValue(ScrambledBytes(plainName));
    if (!query.exec() || !query.next() || query.value(0).isNull()) return 0;
    return query.value(0).toInt();
}

KpNumberAnswer ParseKpNumberAnswer(const QString& answer) {
    KpNumberAnswer result;
    const QString text = answer.trimmed();
    if (text.isEmpty()) return result;  // Abandon
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 1.0 || value > 249.0) {
        result.kind = KpNumberAnswer::Kind::OutOfRange;
        return result;
    }
    const int savedRounding = std::fegetround();
    std::fesetround(FE_TONEAREST);  // halves go to the even neighbour
    result.number = static_cast<int>(std::nearbyint(value));
    std::fesetround(savedRounding);
    result.kind = KpNumberAnswer::Kind::Accepted;
    return result;
}

bool RequestRowExists(Database& db, const QString& name, const QString& lastName) {
    const std::string plainName = name.toStdString();
    const std::string plainLast = lastName.toStdString();
    if (!CanScramble(plainName) || !CanScramble(plainLast)) return false;
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    if (plainLast.empty()) {
        query.prepare(QStringLiteral(
            "SELECT 1 FROM usersdata WHERE fname = ? AND (lname IS NULL OR length(lname) = 0) LIMIT 1"));
        query.addBindValue(ScrambledBytes(plainName));
    } else {
        query.prepare(QStringLiteral("SELECT 1 FROM usersdata WHERE fname = ? AND lname = ? LIMIT 1"));
        query.addBindValue(ScrambledBytes(plainName));
        query.addBindValue(ScrambledBytes(plainLast));
    }
    return query.exec() && query.next();
}

}  // namespace orvik
