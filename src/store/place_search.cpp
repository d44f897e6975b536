/*
 * Turns place names into search keys and answers finds over the user's place table and the atlas
 * attached as "atlas". SearchKey decomposes, case-folds, drops marks, spells out a few letters and
 * collapses blanks; KeysBeginningWith turns a key into a prefix range that the statements compare
 * against the stored key columns. Those columns must first be filled by FillSearchKeys, because a
 * row with a NULL key never falls inside a range. FindPlaceByName tries a fixed series of one-row
 * lookups, while FindPlaces merges three prefix arms in one statement. Atlas rows come back with
 * negated rowids, and kAtlasPlaceShadowed is the shared test for an atlas row that a user's place
 * replaces.
 */
#include "store/place_search.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace orvik {

namespace {

// After the KD normalization in SearchKey, an accented letter is its base letter followed by code
// points in these ranges, so skipping them leaves "u" for "ū".
bool IsAccentMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Letters that carry their mark inside them (no decomposition) and the
// ligatures, as plain letters.
QString PlainLetter(char32_t c) {
    // Only lower-case forms are listed because SearchKey case-folds before calling this. An empty
    // result means the code point has no spelled-out form and is copied as it is. Since "ß" gives
    // two letters, a key can be longer than its text.
    switch (c) {
        case U'ß':
            return QStringLiteral("ss");
        case U'æ':
            return QStringLiteral("ae");
        case U'œ':
            return QStringLiteral("oe");
        case U'ø':
            return QStringLiteral("o");
        case U'đ':
        case U'ð':
            return QStringLiteral("d");
        case U'ł':
            return QStringLiteral("l");
        case U'ı':
            return QStringLiteral("i");
        case U'þ':
            return QStringLiteral("th");
        default:
            return {};
    }
}

// error may be null; the message is then dropped and only the false return reports the failure.
void SetError(QString* error, const QSqlQuery& query) {
    if (error != nullptr) *error = query.lastError().text();
}

}  // namespace

// Spliced into statements whose atlas row is aliased "a". Both the key and the name must agree,
// the name up to SQLite's NOCASE folding, so a user's "Surat" does not hide the atlas's "Sūrat"
// although their keys are equal.
const char* const kAtlasPlaceShadowed =
    "EXISTS (SELECT 1 FROM main.place m WHERE m.placekey = a.placekey AND m.Place = a.Place COLLATE NOCASE)";

QString SearchKey(const QString& text) {
    // Case folding runs after decomposition, so the loop sees folded base letters and separate
    // marks.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString key;
    key.reserve(decomposed.size());
    // blank records whitespace seen after some kept character, and becomes one space only when
    // another kept character follows. Leading and trailing blanks therefore vanish and runs
    // collapse: "  New   York " gives "new york".
    bool blank = false;
    for (const char32_t c : decomposed.toUcs4()) {
        if (IsAccentMark(c)) continue;
        if (QChar::isSpace(c)) {
            blank = !key.isEmpty();
            continue;
        }
        if (blank) key += QLatin1Char(' ');
        blank = false;
        const QString plain = PlainLetter(c);
        if (!plain.isEmpty()) {
            key += plain;
        } else {
            // Code points outside the BMP are appended whole through a one-element UCS-4 array.
            const char32_t one[1] = {c};
            key += QString::fromUcs4(one, 1);
        }
    }
    return key;
}

KeyRange KeysBeginningWith(const QString& key) {
    // Keys compare as UTF-8 bytes; every key beginning with `key` sorts
    // before `key` followed by the highest code point.
    const char32_t highest[1] = {0x10FFFF};
    // An empty key would give a range holding almost every key. FindPlaces returns before this on
    // an empty key.
    return {key, key + QString::fromUcs4(highest, 1)};
}

// A name ending in ")" is taken to carry its region already and is returned untouched. State and
// country are trimmed and skipped when blank: ("Surat", "Gujarat", " ") gives "Surat (Gujarat)",
// and with both blank the bare name.
QString PlaceShown(const QString& name, const QString& state, const QString& country) {
    if (name.endsWith(QLatin1Char(')'))) return name;
    QStringList parts;
    for (const QString& part : {state, country}) {
        if (!part.trimmed().isEmpty()) parts << part.trimmed();
    }
    if (parts.isEmpty()) return name;
    return QStringLiteral("%1 (%2)").arg(name, parts.join(QStringLiteral(", ")));
}

bool FillSearchKeys(Database& db, const QString& schema, QString* error) {
    struct Keyed {
        const char* table;
        const char* source;
        const char* key;
    };
    for (const Keyed k : {Keyed{"place", "Place", "placekey"}, Keyed{"place", "country", "countrykey"},
                          Keyed{"alias", "alias", "aliaskey"}}) {
        QSqlQuery probe(db.connection());
        probe.prepare(QStringLiteral("SELECT 1 FROM pragma_table_info(?, ?) WHERE name = ?"));
        probe.addBindValue(QString::fromLatin1(k.table));
        probe.addBindValue(schema);
        probe.addBindValue(QString::fromLatin1(k.key));
        if (!probe.exec()) {
            SetError(error, probe);
            return false;
        }
        if (!probe.next()) continue;
        QSqlQuery rows(db.connection());
        rows.setForwardOnly(true);
        // The schema and names are the program's own, never typed text.
        if (!rows.exec(
                QStringLiteral("SELECT rowid, %1 FROM %2.%3 WHERE %4 IS NULL")
                    .arg(QLatin1String(k.source), schema, QLatin1String(k.table), QLatin1String(k.key)))) {
            SetError(error, rows);
            return false;
        }
        // All keys are read and the cursor finished before any UPDATE runs, so the table is not
        // written while the SELECT on it is still stepping.
        std::vector<std::pair<qint64, QString>> keys;
        while (rows.next())
            keys.emplace_back(rows.value(0).toLongLong(), SearchKey(rows.value(1).toString()));
        rows.finish();
        QSqlQuery update(db.connection());
        update.prepare(QStringLiteral("UPDATE %1.%2 SET %3 = ? WHERE rowid = ?")
                           .arg(schema, QLatin1String(k.table), QLatin1String(k.key)));
        // A failing row stops the loop at once; rows keyed before it keep their keys.
        for (const auto& [rowid, key] : keys) {
            update.bindValue(0, key);
            update.bindValue(1, rowid);
            if (!update.exec()) {
                SetError(error, update);
                return false;
            }
        }
    }
    return true;
}

std::optional<FoundPlace> FindPlaceByName(Database& db, const QString& typed) {
    const QString name = typed.trimmed();
    if (name.isEmpty()) return std::nullopt;
    const QString key = SearchKey(name);
    struct Step {
        const char* sql;
        bool byName;
        bool negate;
    };
    // byName steps bind the trimmed typed text and compare names with NOCASE; the others bind the
    // search key. negate marks the atlas steps, whose rowid is negated unless a user's place
    // replaces it.
    static const Step steps[] = {
        {"SELECT rowid, Place FROM main.place WHERE Place = :v COLLATE NOCASE ORDER BY rowid LIMIT 1", true,
         false},
        {"SELECT rowid, Place FROM atlas.place WHERE Place = :v COLLATE NOCASE ORDER BY rowid LIMIT 1", true,
         true},
        {"SELECT rowid, Place FROM main.place WHERE placekey = :v ORDER BY rowid LIMIT 1", false, false},
        {"SELECT rowid, Place FROM atlas.place WHERE placekey = :v ORDER BY population DESC, rowid LIMIT 1",
         false, true},
        {"SELECT p.rowid, p.Place FROM atlas.alias a JOIN atlas.place p ON p.Place = a.Place COLLATE NOCASE "
         "WHERE a.aliaskey = :v ORDER BY p.population DESC, p.rowid LIMIT 1",
         false, true},
    };
    for (const Step& step : steps) {
        QSqlQuery query(db.connection());
        query.setForwardOnly(true);
        query.prepare(QString::fromLatin1(step.sql));
        query.bindValue(QStringLiteral(":v"), step.byName ? name : key);
        // A step whose query fails counts as finding nothing, and the search moves on to the next
        // step.
        if (!query.exec() || !query.next()) continue;
        FoundPlace found;
        found.id = query.value(0).toLongLong();
        found.name = query.value(1).toString();
        // Only the first two steps give exact; a match by key, even for a name differing only in
        // accents, does not.
        found.exact = step.byName;
        if (step.negate) {
            // A user's place of the same name stands in for the atlas's.
            QSqlQuery own(db.connection());
            own.setForwardOnly(true);
            own.prepare(
                QStringLiteral("SELECT rowid FROM main.place WHERE placekey = ? AND Place = ? COLLATE "
                               "NOCASE ORDER BY rowid LIMIT 1"));
            // This is the same key-plus-name test as kAtlasPlaceShadowed. For example, atlas rowid
            // 42 with no such user place gives id -42.
            own.addBindValue(SearchKey(found.name));
            own.addBindValue(found.name);
            if (own.exec() && own.next()) {
                found.id = own.value(0).toLongLong();
            } else {
                found.id = -found.id;
            }
        }
        return found;
    }
    return std::nullopt;
}

std::vector<PlaceMatch> FindPlaces(Database& db, const QString& typed, int limit) {
    std::vector<PlaceMatch> matches;
    const QString key = SearchKey(typed);
    // Text whose key is empty, such as blanks or lone marks, and a limit of zero or less return no
    // rows without touching the database.
    if (key.isEmpty() || limit <= 0) return matches;
    const KeyRange range = KeysBeginningWith(key);
    // Each arm reads its candidates from an index; the aliases come one per
    // place (the exact one when there is one: SQLite's bare column beside
    // max()). A place may still come twice (by its name and by an alias), so
    // a few more rows are read than kept.
    const QString statement =
        QStringLiteral(
            "SELECT * FROM ("
            " SELECT Place, State, country, NULL AS alias, placekey = :key AS exact, 0 AS atlas, 0 AS "
            "population,"
            "        rowid AS ord"
            " FROM main.place WHERE placekey >= :low AND placekey < :high"
            " UNION ALL"
            " SELECT Place, State, country, NULL, placekey = :key, 1, population, rowid"
            " FROM atlas.place a WHERE placekey >= :low AND placekey < :high AND NOT %1"
            " UNION ALL"
            " SELECT p.Place, p.State, p.country, l.alias, max(l.aliaskey = :key), 1, p.population, p.rowid"
            " FROM atlas.alias l JOIN atlas.place p ON p.Place = l.Place COLLATE NOCASE"
            " WHERE l.aliaskey >= :low AND l.aliaskey < :high GROUP BY p.rowid"
            ") ORDER BY exact DESC, atlas, population DESC, ord, alias IS NOT NULL LIMIT :rows")
            .arg(QLatin1String(kAtlasPlaceShadowed));
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":key"), key);
    query.bindValue(QStringLiteral(":low"), range.low);
    query.bindValue(QStringLiteral(":high"), range.high);
    // With limit 50, up to 100 rows are read to fill at most 50 entries once duplicates are
    // dropped.
    query.bindValue(QStringLiteral(":rows"), limit * 2);
    // A failed statement yields an empty list, the same as no matches.
    if (!query.exec()) return matches;
    QSet<QString> listed;
    while (query.next() && static_cast<int>(matches.size()) < limit) {
        const QString name = query.value(0).toString();
        const QString folded = name.toCaseFolded();
        // Duplicates are recognized by the place's own name, case-folded, and the first row wins.
        // With equal exact flags, "alias IS NOT NULL" sorts a place's name row before its alias
        // row.
        if (listed.contains(folded)) continue;
        listed.insert(folded);
        const QString shown = PlaceShown(name, query.value(1).toString(), query.value(2).toString());
        const QVariant alias = query.value(3);
        if (alias.isNull()) {
            matches.push_back({name, shown});
        } else {
            // name stays the place's own name, so choosing an alias entry picks the place itself.
            matches.push_back({name, QStringLiteral("%1 \u2192 %2").arg(alias.toString(), shown)});
        }
    }
    return matches;
}

}  // namespace orvik
