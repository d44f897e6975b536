// The significator operations on the database tables.
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "kp/significators.h"
#include "store/database.h"

namespace orvik {

namespace {

std::string Text(const QSqlQuery& q, const char* column) {
    return q.value(QString::fromLatin1(column)).toString().toStdString();
}

int Int(const QSqlQuery& q, const char* column) { return q.value(QString::fromLatin1(column)).toInt(); }

bool Fail(const QSqlQuery& q, std::string* error) {
    if (error != nullptr) *error = DatabaseErrorText(q.lastError()).toStdString();
    return false;
}

bool ReadHouses(Database& db, std::vector<HouseRow>& rows, std::string* error) {
    QSqlQuery q(db.connection());
    if (!q.exec(QStringLiteral("select hnumber, hsign from house order by hnumber"))) return Fail(q, error);
    while (q.next()) {
        HouseRow r;
        r.hnumber = Int(q, "hnumber");
        r.hsign = Text(q, "hsign");
        rows.push_back(std::move(r));
    }
    // A step that failed ends the loop like the last row does.
    return !q.lastError().isValid() || Fail(q, error);
}

// Sun .. Ketu by number: the outer planets and Fortuna never signify, and the
// selection does not depend on the language the rows were written in.
bool ReadPlanets(Database& db, std::vector<PlanetRow>& rows, std::string* error) {
    QSqlQuery q(db.connection());
    if (!q.prepare(QStringLiteral("select * from planet where pnumber between :first and :last "
                                  "order by pnumber")))
        return Fail(q, error);
    q.bindValue(QStringLiteral(":first"), 1);
    q.bindValue(QStringLiteral(":last"), 9);
    if (!q.exec()) return Fail(q, error);
    while (q.next()) {
        PlanetRow r;
        r.pname = Text(q, "pname");
        r.pnumber = Int(q, "pnumber");
        r.psign = Text(q, "psign");
        r.psymbol = Text(q, "psymbol");
        r.retro = q.value(QStringLiteral("retro")).toBool();
        r.pdeg = Int(q, "pdeg");
        r.pmin = q.value(QStringLiteral("pmin")).toDouble();
        r.starname = Text(q, "starname");
        r.starlord = Text(q, "starlord");
        r.sublord = Text(q, "sublord");
        r.subsub = Text(q, "subsub");
        r.phouse = Int(q, "phouse");
        rows.push_back(std::move(r));
    }
    return !q.lastError().isValid() || Fail(q, error);
}

}  // namespace

std::vector<PlanetRow> ReadSignificatorPlanets(Database& db) {
    std::vector<PlanetRow> rows;
    if (!ReadPlanets(db, rows, nullptr)) rows.clear();
    return rows;
}

std::optional<AspectMarkers> ComputeSignificators(Database& db, const NameTables& names,
                                                  const CurrentChart& chart, std::string* error,
                                                  std::vector<SignifyRow>* written) {
    std::vector<HouseRow> houses;
    std::vector<PlanetRow> planets;
    if (!ReadHouses(db, houses, error) || !ReadPlanets(db, planets, error)) return std::nullopt;

    const SignificatorTable table = BuildSignifyRows(names, chart, houses, planets);

    QSqlQuery del(db.connection());
    if (!del.exec(QStringLiteral("delete from psignify"))) {
        Fail(del, error);
        return std::nullopt;
    }
    QSqlQuery ins(db.connection());
    if (!ins.prepare(QStringLiteral(
            "insert into psignify (planet, pstarhouse, planethouse, pstarrasi1, pstarrasi2, prasi1, prasi2, "
            "drishti1, drishti2) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
        Fail(ins, error);
        return std::nullopt;
    }
    for (const SignifyRow& r : table.rows) {
        ins.bindValue(0, QString::fromStdString(r.planet));
        int pos = 1;
        for (int v : {r.pstarhouse, r.planethouse, r.pstarrasi1, r.pstarrasi2, r.prasi1, r.prasi2, r.drishti1,
                      r.drishti2})
            ins.bindValue(pos++, v);
        if (!ins.exec()) {
            Fail(ins, error);
            return std::nullopt;
        }
    }
    if (written != nullptr) *written = table.rows;
    return table.markers;
}

std::vector<SignifyRow> ReadSignifyRows(Database& db, std::string* error) {
    std::vector<SignifyRow> rows;
    QSqlQuery q(db.connection());
    if (!q.exec(QStringLiteral("select * from psignify order by rowid"))) {
        Fail(q, error);
        return rows;
    }
    while (q.next()) {
        SignifyRow r;
        r.planet = Text(q, "planet");
        r.pstarhouse = Int(q, "pstarhouse");
        r.planethouse = Int(q, "planethouse");
        r.pstarrasi1 = Int(q, "pstarrasi1");
        r.pstarrasi2 = Int(q, "pstarrasi2");
        r.prasi1 = Int(q, "prasi1");
        r.prasi2 = Int(q, "prasi2");
        r.drishti1 = Int(q, "drishti1");
        r.drishti2 = Int(q, "drishti2");
        rows.push_back(std::move(r));
    }
    if (q.lastError().isValid()) {
        Fail(q, error);
        rows.clear();
    }
    return rows;
}

}  // namespace orvik
