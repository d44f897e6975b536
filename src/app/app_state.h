#pragma once
// The shared state of the running program. One instance is created at
// start-up and handed to every window; nothing here is a global.
//
// Windows of the program follow one convention so the menu can open them by
// name: the class takes `(AppState& state, QWidget* parent = nullptr)`, sets
// its objectName to the window's name ("frmChart") and deletes itself when
// closed (Qt::WA_DeleteOnClose). Start-up registers a factory for each window
// with RegisterWindow; any window opens another with OpenWindow.
#include <QDate>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "chart/current_chart.h"
#include "chart/pipeline/accept.h"
#include "kp/significators.h"
#include "store/chart_request.h"
#include "store/database.h"
#include "zodiac/name_tables.h"

class QWidget;

namespace orvik {

class Dialogs;

// Window names used with the registry. The main window opens these from its
// menu; a name with no registered factory is a window not built yet.
namespace window {
inline constexpr const char* Chart = "frmChart";
inline constexpr const char* Signify = "frmSignify";
inline constexpr const char* Ruling = "frmRP";
inline constexpr const char* Dasha = "frmDasha";
inline constexpr const char* Notes = "frmNotes";
inline constexpr const char* Place = "frmPlace";
inline constexpr const char* Ephemeris = "frmEphimeris";
inline constexpr const char* SunSign = "frmSunSign";
inline constexpr const char* Reading = "frmVenus";
inline constexpr const char* Ashtaka = "frmAshtaka";
inline constexpr const char* Match = "frmMarriageMatchPoints";
inline constexpr const char* Aspects = "frmAspects";
inline constexpr const char* Directions = "frmAspects2";
inline constexpr const char* Knowhow = "Keywords";
inline constexpr const char* Login = "frmLogin";
}  // namespace window

class AppState {
public:
    AppState();
    ~AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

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
    // dasha lists here. Needs `db`.
    AcceptResult Accept(const ChartRequest& r);

    // --- shared flags ------------------------------------------------------
    // True when another window has put a chart of its own into `chart`; the
    // main window recomputes its request at its next activation.
    bool chartStale = false;
    // "North" or "South": the chart style last chosen in any window.
    QString chartStyle = QStringLiteral("North");

    // --- hand-offs between windows ------------------------------------------
    // Set by the chart window's double-clicks, read and cleared by the
    // significators window: a planet name and a house's sub lord name, as the
    // tables hold them (current language, legacy 8-bit text).
    std::string selectedPlanet;
    std::string selectedSubLord;
    // The character reading chosen from the Characteristics menu: the reading
    // file ("Jupiter.txt", ...) and the planet (PlanetId) it reads.
    std::string readingFile;
    int readingPlanet = 0;

    // --- services --------------------------------------------------------------
    // The database connection (null until start-up opened it).
    std::unique_ptr<Database> db;
    // Every message box, question, prompt and printer dialog goes through here.
    Dialogs* dialogs = nullptr;
    Dialogs& Ask() const { return *dialogs; }
    // Today's date; tests replace it with a fixed date.
    std::function<QDate()> today;
    Date TodayDate() const;

    // --- the main window ---------------------------------------------------
    // Installed by the main window. showMainWindow shows, raises and
    // activates it (the Back commands of other windows); currentRequest
    // returns the request as its controls hold it now (possibly not
    // accepted yet).
    std::function<void()> showMainWindow;
    std::function<ChartRequest()> currentRequest;
    void ShowMainWindow() const;
    // The request in the main window's controls, else the last accepted one.
    ChartRequest CurrentRequest() const;

    // --- window registry ---------------------------------------------------
    // Creates the window named `name`, not yet shown.
    using WindowFactory = std::function<QWidget*(AppState& state, QWidget* parent)>;
    void RegisterWindow(const QString& name, WindowFactory factory);
    bool HasWindow(const QString& name) const;
    // Opens the window: an open one of that name is shown, raised and
    // activated; otherwise a new one is created and shown (non-modal).
    // Returns null when no factory is registered for `name`.
    QWidget* OpenWindow(const QString& name, QWidget* parent = nullptr);
    // The open window of that name, or null.
    QWidget* OpenedWindow(const QString& name) const;
    // Closes every window opened through OpenWindow.
    void CloseOpenedWindows();

private:
    std::map<QString, WindowFactory> factories_;
    std::map<QString, QPointer<QWidget>> opened_;
};

}  // namespace orvik
