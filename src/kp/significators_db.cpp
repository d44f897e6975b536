// The significator operations on the database tables.
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "kp/significators.h"
#include "store/database.h"

namespace orvik {

namespace {

// Both overloads return false, so a caller can fail with `return Fail(...)`; `error` is filled
// only when one is given.
bool Fail(const QString& message, std::string* error) {
    if (error != nullptr) *error = message.toStdString();
    return false;
}

bool Fail(const QSqlQuery& q, std::string* error) {
    if (error != nullptr) *error = DatabaseErrorText(q.lastError()).toStdString();
    return false;
}

// Sun .. Ketu by number: the outer planets and Fortuna never signify, and the
// selection does not depend on the language the rows were written in.
bool ReadPlanets(Database& db, std::vector<PlanetRow>& rows, std::string* error) {
    QSqlQuery q(db.connection());
    // BETWEEN is inclusive, so pnumbers Sun through Ketu are read, in the same ascending order
    // that SignificatorPlanets gives.
    if (!q.prepare(SelectStatement(PlanetColumns(),
                                   "FROM planet WHERE pnumber BETWEEN :first AND :last ORDER BY pnumber")))
        return Fail(q.lastError().text(), error);
    q.bindValue(QStringLiteral(":first"), planet::Sun);
    q.bindValue(QStringLiteral(":last"), planet::Ketu);
    if (!q.exec()) return Fail(q.lastError().text(), error);
    while (q.next()) {
        PlanetRow r;
        ReadRow(q, PlanetColumns(), r);
        rows.push_back(std::move(r));
    }
    // A fetch that stops on an error still fails here, and the rows read so far stay appended to
    // `rows`.
    return !q.lastError().isValid() || Fail(q, error);
}

}  // namespace

std::vector<PlanetRow> ReadSignificatorPlanets(Database& db) {
    std::vector<PlanetRow> rows;
    // Clearing drops those partial rows, so a failed read gives none.
    if (!ReadPlanets(db, rows, nullptr)) rows.clear();
    return rows;
}

std::optional<AspectMarkers> ComputeSignificators(Database& db, const NameTables& names,
                                                  const CurrentChart& chart, std::string* error,
                                                  std::vector<SignifyRow>* written) {
    std::vector<HouseRow> houses;
    std::vector<PlanetRow> planets;
    QString message;
    if (!SelectRows(db, HouseColumns(), "FROM house ORDER BY hnumber", houses, &message)) {
        // Fail's result is dropped; it is called only to fill `error`.
        Fail(message, error);
        return std::nullopt;
    }
    if (!ReadPlanets(db, planets, error)) return std::nullopt;

    const SignificatorTable table = BuildSignifyRows(names, chart, houses, planets);
    if (!ReplaceRows(db, "psignify", SignifyColumns(), table.rows, &message)) {
        Fail(message, error);
        return std::nullopt;
    }
    // `written` is filled only once ReplaceRows succeeds, so on failure it keeps its old content.
    if (written != nullptr) *written = table.rows;
    return table.markers;
}

std::vector<SignifyRow> ReadSignifyRows(Database& db, std::string* error) {
    std::vector<SignifyRow> rows;
    QString message;
    // Rows come back ordered by rowid.
    if (!SelectRows(db, SignifyColumns(), "FROM psignify ORDER BY rowid", rows, &message)) {
        Fail(message, error);
        // Clearing makes a read that fails part way yield no rows at all.
        rows.clear();
    }
    return rows;
}

}  // namespace orvik
