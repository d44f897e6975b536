/*
 * Loads the 36-by-36 marriage points of table links1 into a fixed array, looks up pairs and
 * applies the 18-point threshold. It also turns a match-window request into a birth chart through
 * ComputeChart and keeps only the Moon, Mars, Venus and the ascendant, then reads the Moon's star
 * segment back through the name tables. The table must be filled by loadMatchPointTable before
 * matchPoints gives anything but 0.
 */
#include "vedic/match.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>
#include <optional>

#include "chart/compute.h"
#include "store/database.h"
#include "vedic/ashtakoota.h"
#include "zodiac/lookups.h"

namespace orvik {
namespace {

constexpr int kMaxPoints = 36;

// The points of one links1 value: a whole number 0..36, stored as a number or
// as its decimal text.
std::optional<int> PointsValue(const QVariant& value) {
    // Text is trimmed and parsed, so " 17 " gives 17. "17.5", -1, 37, NaN and a null value all
    // give no value.
    if (value.isNull()) return std::nullopt;
    bool ok = false;
    const double x =
        value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    if (!ok || !std::isfinite(x) || x != std::floor(x) || x < 0.0 || x > kMaxPoints) return std::nullopt;
    return static_cast<int>(x);
}

// Rows are 1-based. Row 37 has k = 36, which is girl segment 2 and boy segment 1.
std::string RowName(int row) {
    const int k = row - 1;
    return "links1 row " + std::to_string(row) + " (girl segment " + std::to_string(k / kStarSegments + 1) +
           ", boy segment " + std::to_string(k % kStarSegments + 1) + ")";
}

std::string Shown(const QVariant& value) {
    if (value.isNull()) return "an empty value";
    std::string text = "\"";
    text += value.toString().toStdString();
    text += '"';
    return text;
}

}  // namespace

int starSegment(int rasi, int nakshatra) { return StarSegmentOf(rasi, nakshatra); }

MatchTableLoad loadMatchPointTable(Database& db, MatchPointTable& table) {
    // Clearing first keeps row 0, column 0 and every unread or rejected entry at 0.
    for (auto& row : table) row.fill(0);
    MatchTableLoad result;

    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    // Only column 0 is read, so the points must be the first column. Rows are taken in the order
    // the query returns them.
    if (!query.exec(QStringLiteral("SELECT * FROM links1"))) {
        result.message = "The marriage match points cannot be read from table links1: " +
                         query.lastError().text().toStdString() + ". Every match scores 0.";
        return result;
    }
    int badRows = 0;
    std::string firstBad;
    while (query.next()) {
        // rowsRead counts every row, including those past 1296, so the too-many-rows message can
        // report the real count.
        const int k = result.rowsRead++;
        if (k >= kMatchTableRows) continue;
        const QVariant value = query.value(0);
        const std::optional<int> points = PointsValue(value);
        if (!points) {
            // Every bad row is counted, but only the first one is described.
            if (badRows++ == 0)
                firstBad = RowName(k + 1) + ": " + Shown(value) + " is not a whole number of points 0.." +
                           std::to_string(kMaxPoints) + "; it counts as 0.";
            continue;
        }
        // For k = 0 this is [1][1], and for k = 1295 it is [36][36].
        table[static_cast<std::size_t>(k / kStarSegments + 1)]
             [static_cast<std::size_t>(k % kStarSegments + 1)] = static_cast<std::int16_t>(*points);
    }
    // An error after the loop means the scan broke off, as opposed to simply running out of rows.
    const bool scanFailed = query.lastError().isValid();

    std::string message;
    const auto add = [&message](const std::string& line) { message += (message.empty() ? "" : "\n") + line; };
    if (scanFailed)
        add("Reading table links1 stopped after row " + std::to_string(result.rowsRead) + ": " +
            query.lastError().text().toStdString() + ".");
    if (!firstBad.empty()) {
        add(firstBad);
        // For example, five bad rows add "4 more rows of links1 are wrong as well."
        if (badRows == 2) add("One more row of links1 is wrong as well.");
        if (badRows > 2) add(std::to_string(badRows - 1) + " more rows of links1 are wrong as well.");
    }
    // With 1000 rows read, the message names row 1001, which is girl segment 28 and boy segment
    // 29.
    if (result.rowsRead < kMatchTableRows) {
        add("Table links1 holds " + std::to_string(result.rowsRead) + " rows instead of " +
            std::to_string(kMatchTableRows) + "; from " + RowName(result.rowsRead + 1) +
            " on, the points count as 0.");
    } else if (result.rowsRead > kMatchTableRows) {
        add("Table links1 holds " + std::to_string(result.rowsRead) + " rows instead of " +
            std::to_string(kMatchTableRows) + "; the rows after row " + std::to_string(kMatchTableRows) +
            " are not read.");
    }
    // The load is ok only when no line at all was added.
    result.ok = message.empty();
    result.message = std::move(message);
    return result;
}

int matchPoints(const MatchPointTable& table, int girlSegment, int boySegment) {
    // Segment 0 passes this check and reads the zero row or column.
    if (girlSegment < 0 || girlSegment > kStarSegments || boySegment < 0 || boySegment > kStarSegments)
        return 0;
    return table[static_cast<std::size_t>(girlSegment)][static_cast<std::size_t>(boySegment)];
}

bool isRecommendable(int points) { return points >= 18; }

MoonOfRequest computeMoonOfRequest(const ChartRequest& request, const EngineChoice& engine) {
    // The chart computation refuses an empty name and other chart types and
    // methods; the match window has none of these, so they are set here.
    ChartRequest r = request;
    r.name = "Match";
    r.optBirth = true;
    r.optHorary = r.optKPhorary = false;
    r.kpNumber = 0;
    r.optKP = !request.optVedic;
    r.optWestern = r.optRamana = false;

    // Tithi and yoga names come with the chart; only the Moon is kept.
    static const NameTables tables = MakeNameTables();
    CurrentChart chart;
    const ComputeOutcome outcome = ComputeChart(r, tables, chart, engine);
    if (!outcome.ok) return {false, outcome.message, 0.0};
    // The values go in the struct's field order: lon[2] becomes moon, lon[3] mars, lon[6] venus
    // and cusp[1] the ascendant.
    return {true, {}, chart.lon[2], chart.lon[3], chart.lon[6], chart.cusp[1]};
}

// The numbers come back from the shown names, not from the longitude, so the segment always agrees
// with what the window displays.
MoonStar MoonStarOf(NameTables& tables, double moon) {
    MoonStar s;
    s.nakshatra = StarNameOf(tables, moon);
    s.rasi = SignNameOf(tables, moon);
    s.nakshatraNumber = StarNumberOf(tables, s.nakshatra);
    s.rasiNumber = SignNumberOf(tables, s.rasi);
    s.segment = starSegment(s.rasiNumber, s.nakshatraNumber);
    return s;
}

}  // namespace orvik
