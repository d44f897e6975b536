#pragma once
// The chart session: the current chart, the request it was computed from,
// the name tables of the interface language and the database connection.
// One instance lives for the whole run; the windows read it and the Accept
// pipeline replaces its chart. Qt Core and Sql only, no widgets, so anything
// that needs the current chart can use it without a window.
#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/current_chart.h"
#include "kp/significators.h"
#include "session/accept.h"
#include "session/clock.h"
#include "session/prepare.h"
#include "store/chart_request.h"
#include "store/database.h"
#include "zodiac/name_tables.h"

namespace orvik {

class ChartSession {
public:
    ChartSession();
    ~ChartSession();
    ChartSession(const ChartSession&) = delete;
    ChartSession& operator=(const ChartSession&) = delete;

    // --- language and names --------------------------------------------
    // Name tables of the user interface language; tables.uiLanguage is
    // `UiLanguage` ("english" or "hindi").
    NameTables tables;
    const std::string& uiLanguage() const { return tables.uiLanguage; }
    bool IsHindi() const { return tables.IsHindi(); }

    // --- the current chart -----------------------------------------------
    CurrentChart chart;
    // The request of the last successful Accept (what `chart` and the tables
    // `house`, `planet`, `psignify` were computed from).
    ChartRequest request;
    bool requestAccepted = false;
    // The aspect markers the significator step lit for `chart`.
    AspectMarkers markers;
    // The dasha lists of the last Accept (List1 and List2 of the main window).
    std::vector<std::string> runningDasha;
    std::vector<std::string> subPeriods;

    // Runs the whole Accept (chart, tables, significators, running dasha) for
    // `r` with today's date and, on success, records request, markers and the
    // dasha lists here. Needs `db`. When it fails, the previous chart, its
    // tables and its request stay current.
    AcceptResult Accept(const ChartRequest& r);
    // The same for a request PrepareRequest made ready.
    AcceptResult Accept(const PreparedRequest& r);
    // The engine every Accept computes with (the user's choice).
    EngineChoice engine;
    // True after an Accept that did not make its chart, until one does: the
    // chart in hand is still that of `request`, whatever the controls hold.
    bool lastAcceptFailed = false;

    // True when another window has put a chart of its own into `chart`; the
    // main window recomputes its request at its next activation.
    bool chartStale = false;

    // The database connection (null until start-up opened it).
    std::unique_ptr<Database> db;

    // The clock every "now" and "today" of the program is read from; tests
    // fix it.
    Clock clock;
    Date TodayDate() const { return clock.Today(); }
    QDateTime Now() const { return clock.Now(); }

    // The request as the main window's controls hold it now (possibly not
    // accepted yet); installed by the main window.
    std::function<ChartRequest()> currentRequest;
    // The request in the main window's controls, else the last accepted one;
    // after a failed Accept the accepted one, so that no window shows the
    // new name and date over the previous chart.
    ChartRequest CurrentRequest() const;

private:
    static AcceptResult NoDatabase();
    AcceptResult Record(const ChartRequest& r, AcceptResult result);
};

}  // namespace orvik
