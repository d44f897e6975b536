/*
 * Owns the session's chart and database and sends both Accept forms to AcceptChart. Record then
 * keeps the request, markers and dasha lists of a successful Accept.
 */
#include "session/chart_session.h"

namespace orvik {

ChartSession::ChartSession() : tables(MakeNameTables(kEnglish)) {}

ChartSession::~ChartSession() = default;

AcceptResult ChartSession::Accept(const ChartRequest& r) {
    if (!db) return NoDatabase();
    return Record(r, AcceptChart(*db, tables, r, chart, TodayDate()));
}

AcceptResult ChartSession::Accept(const PreparedRequest& r) {
    if (!db) return NoDatabase();
    AcceptSettings settings;
    settings.engine = engine;
    // Only the prepared path passes the session's engine; the ChartRequest path uses default
    // settings.
    return Record(r.request, AcceptChart(db.get(), tables, r, chart, TodayDate(), settings));
}

AcceptResult ChartSession::NoDatabase() {
    AcceptResult none;
    none.message = "No database is open.";
    none.refused = true;
    return none;
}

AcceptResult ChartSession::Record(const ChartRequest& r, AcceptResult result) {
    lastAcceptFailed = !result.ok;
    if (result.ok) {
        request = r;
        requestAccepted = true;
        markers = result.markers;
        runningDasha = result.running;
        subPeriods = result.subPeriods;
    }
    return result;
}

ChartRequest ChartSession::CurrentRequest() const {
    // After a failed Accept, the accepted request wins over the controls, since the chart still
    // belongs to it.
    if (lastAcceptFailed && requestAccepted) return request;
    return currentRequest ? currentRequest() : request;
}

}  // namespace orvik
