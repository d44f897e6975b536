#include "session/chart_session.h"

namespace orvik {

ChartSession::ChartSession()
    : tables(MakeNameTables(kEnglish)),
      today([] { return QDate::currentDate(); }),
      now([] { return QDateTime::currentDateTime(); }) {}

ChartSession::~ChartSession() = default;

Date ChartSession::TodayDate() const {
    const QDate d = today ? today() : QDate::currentDate();
    return Date{d.day(), d.month(), d.year()};
}

AcceptResult ChartSession::Accept(const ChartRequest& r) {
    if (!db) {
        AcceptResult none;
        none.message = "No database is open.";
        none.refused = true;
        return none;
    }
    AcceptResult result = AcceptChart(*db, tables, r, chart, TodayDate());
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
    if (lastAcceptFailed && requestAccepted) return request;
    return currentRequest ? currentRequest() : request;
}

}  // namespace orvik
