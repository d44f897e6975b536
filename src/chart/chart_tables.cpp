#include "chart/chart_tables.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <cmath>

#include "chart/compute.h"
#include "engine/time_angles.h"
#include "store/database.h"
#include "zodiac/kp_lords.h"
#include "zodiac/lookups.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string S(const QVariant& v) { return v.isNull() ? std::string() : v.toString().toStdString(); }

// Whole degrees within the sign and minutes rounded half to even (60 is kept).
int DegreesInSign(double x) { return static_cast<int>(std::floor(x)) % 30; }
double Minutes(double x) { return RoundHalfEven((x - std::floor(x)) * 60.0); }

std::string SqlError(const QSqlQuery& q) { return DatabaseErrorText(q.lastError()).toStdString(); }

// After a read loop: a step that failed ends the loop like the last row does.
template <typename Row>
std::vector<Row> WholeOrNothing(const QSqlQuery& q, std::vector<Row>& rows, std::string* error) {
    if (!q.lastError().isValid()) return std::move(rows);
    if (error != nullptr) *error = SqlError(q);
    return {};
}

}  // namespace

HouseRow MakeHouseRow(NameTables& tables, int n, double cusp) {
    HouseRow row;
    row.hnumber = n;
    row.hsign = SignNameOf(tables, cusp);
    row.hdeg = DegreesInSign(cusp);
    row.hmin = RoundHalfEven(FracPart(cusp) * 60.0);
    row.hstarname = StarNameOf(tables, cusp);
    const KpLords lords = StarSubLords(tables, cusp);
    row.hstarlord = lords.starLord;
    row.hsublord = lords.subLord;
    return row;
}

PlanetRow MakePlanetRow(NameTables& tables, int id, double longitude, bool retro) {
    PlanetRow row;
    row.pname = PointName(tables, id);
    row.pnumber = id;
    row.psign = SignNameOf(tables, longitude);
    const int sign = SignNumberOf(tables, row.psign);
    row.psymbol = sign >= 1 && sign <= 12 ? tables.signGlyphs[sign] : std::string();
    row.retro = id == planet::Fortuna ? false : retro;
    row.pdeg = DegreesInSign(longitude);
    row.pmin = Minutes(longitude);
    row.starname = StarNameOf(tables, longitude);
    const KpLords lords = StarSubLords(tables, longitude);
    row.starlord = lords.starLord;
    row.sublord = lords.subLord;
    row.subsub = lords.subSubLord;
    return row;
}

ChartTableRows BuildChartTableRows(NameTables& tables, const CurrentChart& chart) {
    ChartTableRows rows;
    rows.houses.reserve(12);
    for (int n = 1; n <= 12; ++n) rows.houses.push_back(MakeHouseRow(tables, n, chart.cusp[n]));
    rows.planets.reserve(13);
    for (int id = 1; id <= 12; ++id)
        rows.planets.push_back(MakePlanetRow(tables, id, chart.lon[id], chart.retro[id]));
    rows.planets.push_back(MakePlanetRow(tables, planet::Fortuna, chart.lon[planet::Fortuna], false));
    for (PlanetRow& row : rows.planets) row.phouse = HouseOfPoint(chart.lon[row.pnumber], chart.cusp);
    return rows;
}

TablesOutcome WriteChartTables(Database& db, NameTables& tables, const CurrentChart& chart,
                               const std::string& nameBox, ChartTableRows* written) {
    TablesOutcome out;
    if (nameBox == kNamePlaceholderTight) {
        out.refused = true;
        out.message = kEnterNameMessage;
        return out;
    }
    const ChartTableRows rows = BuildChartTableRows(tables, chart);

    QSqlQuery q(db.connection());
    if (!q.exec(QStringLiteral("delete from house"))) {
        out.message = SqlError(q);
        return out;
    }
    if (!q.prepare(
            QStringLiteral("insert into house (hnumber, hsign, hdeg, hmin, hstarname, hstarlord, hsublord) "
                           "values (?, ?, ?, ?, ?, ?, ?)"))) {
        out.message = SqlError(q);
        return out;
    }
    for (const HouseRow& r : rows.houses) {
        q.addBindValue(r.hnumber);
        q.addBindValue(Q(r.hsign));
        q.addBindValue(r.hdeg);
        q.addBindValue(r.hmin);
        q.addBindValue(Q(r.hstarname));
        q.addBindValue(Q(r.hstarlord));
        q.addBindValue(Q(r.hsublord));
        if (!q.exec()) {
            out.message = SqlError(q);
            return out;
        }
    }

    QSqlQuery p(db.connection());
    if (!p.exec(QStringLiteral("delete from planet"))) {
        out.message = SqlError(p);
        return out;
    }
    if (!p.prepare(QStringLiteral(
            "insert into planet (pname, pnumber, psign, psymbol, retro, pdeg, pmin, starname, "
            "starlord, sublord, subsub, phouse) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
        out.message = SqlError(p);
        return out;
    }
    for (const PlanetRow& r : rows.planets) {
        p.addBindValue(Q(r.pname));
        p.addBindValue(r.pnumber);
        p.addBindValue(Q(r.psign));
        p.addBindValue(Q(r.psymbol));
        p.addBindValue(r.retro ? 1 : 0);
        p.addBindValue(r.pdeg);
        p.addBindValue(r.pmin);
        p.addBindValue(Q(r.starname));
        p.addBindValue(Q(r.starlord));
        p.addBindValue(Q(r.sublord));
        p.addBindValue(Q(r.subsub));
        p.addBindValue(r.phouse);
        if (!p.exec()) {
            out.message = SqlError(p);
            return out;
        }
    }
    out.ok = true;
    if (written != nullptr) *written = rows;
    return out;
}

std::vector<HouseRow> ReadHouseRows(Database& db, std::string* error) {
    std::vector<HouseRow> rows;
    QSqlQuery q(db.connection());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select * from house order by hnumber")))
        return WholeOrNothing(q, rows, error);
    const QSqlRecord rec = q.record();
    const int hnumber = rec.indexOf("hnumber"), hsign = rec.indexOf("hsign"), hdeg = rec.indexOf("hdeg"),
              hmin = rec.indexOf("hmin"), hstarname = rec.indexOf("hstarname"),
              hstarlord = rec.indexOf("hstarlord"), hsublord = rec.indexOf("hsublord");
    while (q.next()) {
        HouseRow r;
        r.hnumber = q.value(hnumber).toInt();
        r.hsign = S(q.value(hsign));
        r.hdeg = q.value(hdeg).toInt();
        r.hmin = q.value(hmin).toDouble();
        r.hstarname = S(q.value(hstarname));
        r.hstarlord = S(q.value(hstarlord));
        r.hsublord = S(q.value(hsublord));
        rows.push_back(std::move(r));
    }
    return WholeOrNothing(q, rows, error);
}

std::vector<PlanetRow> ReadPlanetRows(Database& db, std::string* error) {
    std::vector<PlanetRow> rows;
    QSqlQuery q(db.connection());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select * from planet order by pnumber")))
        return WholeOrNothing(q, rows, error);
    const QSqlRecord rec = q.record();
    const int pname = rec.indexOf("pname"), pnumber = rec.indexOf("pnumber"), psign = rec.indexOf("psign"),
              psymbol = rec.indexOf("psymbol"), retro = rec.indexOf("retro"), pdeg = rec.indexOf("pdeg"),
              pmin = rec.indexOf("pmin"), starname = rec.indexOf("starname"),
              starlord = rec.indexOf("starlord"), sublord = rec.indexOf("sublord"),
              subsub = rec.indexOf("subsub"), phouse = rec.indexOf("phouse");
    while (q.next()) {
        PlanetRow r;
        r.pname = S(q.value(pname));
        r.pnumber = q.value(pnumber).toInt();
        r.psign = S(q.value(psign));
        r.psymbol = S(q.value(psymbol));
        r.retro = q.value(retro).toBool();
        r.pdeg = q.value(pdeg).toInt();
        r.pmin = q.value(pmin).toDouble();
        r.starname = S(q.value(starname));
        r.starlord = S(q.value(starlord));
        r.sublord = S(q.value(sublord));
        r.subsub = S(q.value(subsub));
        r.phouse = q.value(phouse).toInt();
        rows.push_back(std::move(r));
    }
    return WholeOrNothing(q, rows, error);
}

}  // namespace orvik
