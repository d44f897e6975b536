#include "session/accept.h"

#include <QDate>
#include <optional>
#include <string>

#include "chart/chart_tables.h"
#include "chart/compute.h"
#include "dasha/running_dasha.h"
#include "store/database.h"
#include "zodiac/name_tables.h"

namespace orvik {

Date Today() {
    const QDate d = QDate::currentDate();
    return {d.day(), d.month(), d.year()};
}

AcceptResult AcceptChart(Database& db, NameTables& tables, const ChartRequest& request, CurrentChart& chart,
                         const Date& today) {
    AcceptResult result;

    ChartRequest req = request;
    if (req.optKPhorary) {
        req.optVedic = req.optWestern = req.optRamana = false;
        req.optKP = true;
    }
    // The chart tables refuse the placeholder without spaces; refusing it here
    // keeps the chart in memory and the tables in step.
    if (req.name == kNamePlaceholderTight) {
        result.refused = true;
        result.message = kEnterNameMessage;
        return result;
    }

    CurrentChart computed;
    const ComputeOutcome outcome = ComputeChart(req, tables, computed);
    if (!outcome.ok) {
        result.refused = true;
        result.message = outcome.message;
        return result;
    }

    // The tables first; the new chart becomes current once they are committed.
    const auto notMade = [&result](const std::string& reason) {
        AcceptResult failed;
        failed.message = std::string(kChartNotMade) + reason + "." + kChartKept;
        return failed;
    };
    {
        Database::Transaction transaction(db);
        if (!transaction.active()) return notMade(transaction.errorText().toStdString());
        const TablesOutcome written = WriteChartTables(db, tables, computed, req.name, &result.tableRows);
        if (!written.ok) return notMade(written.message);
        std::string error;
        const std::optional<AspectMarkers> markers =
            ComputeSignificators(db, tables, computed, &error, &result.signifyRows);
        if (!markers) return notMade(error);
        result.markers = *markers;
        if (!transaction.Commit()) return notMade(transaction.errorText().toStdString());
    }
    chart = std::move(computed);

    RunningDashaLists lists = RunningDashaContent(tables, chart, today.year);
    result.running = std::move(lists.list1);
    result.subPeriods = std::move(lists.list2);
    result.dashaFound = lists.found;
    result.dashaBold = lists.bold;
    result.ok = true;
    return result;
}

}  // namespace orvik
