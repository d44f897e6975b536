#pragma once
// The main window `frmDataSheet`: the request being worked on (name, moment,
// place, chart type, method), the Accept button that computes it, the chart
// summary with the running dasha below it, and the menu bar that opens every
// other window.
//
// Controls carry the objectNames the rest of the program and the tests use
// (cmbFname, cmdAccept, optKP, List1, mnuDasha, ...). Menu commands are
// QActions named like their menu entries; a drop-down menu's own QAction
// (menuAction) carries the menu's name too, so enabling "mnuCharecteristics"
// enables or disables the whole menu.
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <optional>
#include <string>

#include "engine/chart_state.h"
#include "session/accept.h"
#include "session/prepare.h"
#include "store/chart_request.h"
#include "ui/window_registry.h"

class QAction;
class QLabel;
class QLayout;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace orvik {

class WrappedLabel;

// The menu commands, by the objectNames of their QActions. A drop-down menu's
// own action carries the menu's name (Master, Style, Language,
// Characteristics).
namespace command {
inline constexpr const char* Master = "mnuMaster";
inline constexpr const char* Place = "mnuPlace";
inline constexpr const char* Remove = "mnuRemove";
inline constexpr const char* Chart = "mnuChart";
inline constexpr const char* Style = "mnuStyle";
inline constexpr const char* North = "mnuNorth";
// The engine and Rahu's node, in the Style menu.
inline constexpr const char* EngineBuiltIn = "mnuEngineBuiltIn";
inline constexpr const char* EnginePrecise = "mnuEnginePrecise";
inline constexpr const char* NodeMean = "mnuNodeMean";
inline constexpr const char* NodeTrue = "mnuNodeTrue";
inline constexpr const char* South = "mnuSouth";
inline constexpr const char* West = "mnuWest";
inline constexpr const char* Language = "mnuLanguage";
inline constexpr const char* English = "mnuEnglish";
inline constexpr const char* Hindi = "mnuHindi";
inline constexpr const char* Dasha = "mnuDasha";
inline constexpr const char* Significators = "mnuSignificators";
inline constexpr const char* Ephemeris = "mnuemphimeris";
inline constexpr const char* Ruling = "mnuRuling";
inline constexpr const char* Rectify = "mnuRectify";
inline constexpr const char* Characteristics = "mnuCharecteristics";
inline constexpr const char* SunMoon = "mnuSun";
inline constexpr const char* Jupiter = "mnuJupiter";
inline constexpr const char* Venus = "mnuvenus";
inline constexpr const char* Saturn = "mnusaturn";
inline constexpr const char* Ascendant = "mnuAscendent";
inline constexpr const char* Ashtaka = "mnuashtaka";
inline constexpr const char* Shodasavarga = "mnuShodasavarga";
inline constexpr const char* Match = "mnuMatch";
inline constexpr const char* Notes = "mnuNotes";
inline constexpr const char* Help = "mnuHelp";
inline constexpr const char* Aspects = "mnuAspects";
inline constexpr const char* Directions = "mnuDirections";
inline constexpr const char* Knowhow = "mnuKnowhow";
inline constexpr const char* Print = "mnuPrint";
inline constexpr const char* About = "mnuAbout";
inline constexpr const char* Password = "mnuPassword";
inline constexpr const char* Exit = "mnuExit";
}  // namespace command

class AppState;
class NorthChart;
class RequestPanel;
class SouthChart;
class WesternWheel;
class ZoneLine;

// After a failed Accept that leaves no chart on show, in place of kChartKept.
inline constexpr const char* kNoChartShown =
    " No chart is shown until Accept succeeds; the details you entered are kept.";
// PassWord's question before an unsaved entry is given up.
inline constexpr const char* kAskSaveEntry =
    "The entry \"%1\" is not saved. Save it before logging in again?";

class FrmDataSheet : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its loading steps (lists, places, the first
    // stored birth request). `state` must hold an open database and dialogs.
    explicit FrmDataSheet(AppState& state, QWidget* parent = nullptr);
    ~FrmDataSheet() override;

    // The request as the controls hold it now.
    ChartRequest RequestFromControls() const;
    ChartType SelectedChartType() const;
    Method SelectedMethod() const;

    // --- the commands, as the buttons and menus run them --------------------
    // The Accept sequence: KP number, command states, computation, drawing.
    // True when a chart was computed and drawn.
    bool Accept();
    // Computes the request in the controls and redraws the summary, without
    // the KP prompt or the command states (language switch, stale chart).
    bool CastChart();
    bool CastChart(const PreparedRequest& prepared);
    // Store the request; refused, with the field's message, when Accept would
    // refuse it. True when it was stored.
    bool Save();
    // True when the controls hold a named entry whose key (name and last
    // name) is not stored.
    bool HasUnsavedEntry() const;
    void RemoveCurrent();
    // "Now": the present moment (the session's clock) in the date and time
    // boxes, for a horary question asked now.
    void FillNow();
    // Refills the name list with the stored requests of a chart type and
    // loads the first one (unless loadFirst is false).
    void ListRequestsOf(ChartType type, bool loadFirst = true);
    // Loads the stored request of that name into the controls.
    void LoadRequestNamed(const QString& name);
    // Fills the place fields from the place master; false (placeMissing) when
    // the place is not there.
    bool LoadPlaceNamed(const QString& place);
    // Refills the place list from the place master (after it changed).
    void RefillPlaces();
    enum class Style { North, South, Western };
    void ApplyStyle(Style style);
    // The engine of the next Accepts and Rahu's node (Style menu), kept for
    // the user (QSettings "engine/kind", "engine/node") and shown under the
    // buttons (lblEngine).
    void ChooseEngine(EngineKind kind, bool trueNode);
    static EngineChoice SavedEngine();
    static QString EngineText(const EngineChoice& engine);
    // "english" or "hindi": reloads the names, recomputes and redraws.
    void SetLanguage(const std::string& language);
    // The steps run each time the window becomes active: a chart another
    // window replaced is recomputed once, the chart style is applied.
    void Activate();
    void PrintWindow();
    // Opens a window of the registry by name (nothing when it is not built).
    void OpenNamedWindow(const QString& name, const WindowArgs& args = {});
    // Closes every other window, closes the database and ends the program.
    void Exit();

    // Sets the enabled state of the commands after an Accept of this chart
    // type and method (the table of command states).
    void ApplyCommandStates(ChartType type, Method method);

    // Enables or disables a command (command::X). A name with no command is a
    // fault of the program: it is reported as a critical message, which fails
    // the test that runs into it, and changes nothing.
    void SetEnabled(const char* name, bool on);

    bool placeMissing() const { return placeMissing_; }
    // True while the chart picture and the dasha lists show the chart of the
    // request in the controls; false before the first Accept and after a
    // different request was loaded or refused.
    bool showsChart() const { return shownRequest_.has_value(); }
    int kpNumber() const { return kpNumber_; }
    // The command of that objectName, or null.
    QAction* command(const QString& objectName) const;
    NorthChart* northPicture() const { return picNorth_; }
    SouthChart* southPicture() const { return picSouth_; }
    WesternWheel* westernPicture() const { return picWest_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildNameFrame(QWidget* parent);
    QLayout* BuildOptionFrames(QWidget* parent);
    QLayout* BuildButtons(QWidget* parent);
    QLayout* BuildSummary(QWidget* parent);
    void BuildMenus();
    // The command of that name; null, reported as SetEnabled says, when
    // there is none.
    QAction* RequireCommand(const char* name) const;
    void ShowEngine();
    void Connect();
    void RunLoadingSteps();
    bool ObtainKpNumber(PreparedRequest& prepared);
    void SetRequestFields(const ChartRequest& request);
    void ShowResult(const AcceptResult& result);
    // Empties the chart picture and the dasha lists and turns off the
    // commands that need a chart.
    void ClearChart();
    void DisableChartCommands();
    // False, after saying why and putting the cursor in the box at fault,
    // when no chart can be cast from the request in the controls.
    bool CheckFields();
    // The request of the boxes through PrepareRequest; the stored KP number
    // is looked up when asked.
    PreparedRequest Prepare(bool lookUpKpNumber) const;
    // Says what a refused field is and puts the cursor there; false then.
    bool ShowRefusal(const PreparedRequest& prepared);
    // A place typed by hand whose zone puts its clocks more than three and a
    // half hours from its mean solar time: the user confirms the zone once
    // (then it is kept); false when the user does not.
    bool ConfirmTypedZone(const ChartRequest& request);
    // The user typed in the place box: a name other than that of the place
    // whose data the boxes hold clears those boxes.
    void PlaceTyped(const QString& text);
    void ClearPlaceFields();
    // A name typed letter for letter as a place of the list, with no data of
    // its own typed, is taken as that place.
    void AdoptTypedPlace();
    void SizeDashaLists();
    void ApplyLanguageToControls();
    void OpenReading(const char* file, int planet);
    void PassWord();
    // The same chart under the same name and place: the two requests are
    // read alike (a stored request reads back "05" as "5").
    static bool SameChart(const ChartRequest& a, const ChartRequest& b);

    AppState& state_;
    bool placeMissing_ = false;
    // The zones confirmed for places typed by hand (place, longitude, zone).
    QSet<QString> confirmedZones_;
    int kpNumber_ = 0;
    bool loading_ = true;
    bool reloadOnShow_ = false;
    bool exiting_ = false;
    // The request the chart picture and the dasha lists show.
    std::optional<ChartRequest> shownRequest_;
    // The place whose data fill the place boxes (empty: typed by hand).
    QString loadedPlace_;

    // Name, moment, zone and place boxes.
    RequestPanel* panel_;
    QRadioButton* optBirth_;
    QRadioButton* optHorary_;
    QRadioButton* optKPhorary_;
    QRadioButton* optVedic_;
    QRadioButton* optKP_;
    QRadioButton* optWestern_;
    QRadioButton* optRamana_;
    QPushButton* cmdAccept_;
    QPushButton* cmdEdit_;
    QPushButton* cmdSave_;
    QPushButton* cmdNow_;
    WrappedLabel* lblNowAt_;   // "Now at New York City: 13/12/2026 1:10 PM EST"
    WrappedLabel* lblEngine_;  // the engine the next Accept computes with
    NorthChart* picNorth_;
    SouthChart* picSouth_;
    WesternWheel* picWest_;
    QLabel* label27_;
    QListWidget* list1_;
    QListWidget* list2_;
    QMenu* mnuCharecteristics_ = nullptr;
    QString menuBarStyle_;          // the menu bar's style sheet before its padding
    ZoneLine* zoneLine_ = nullptr;  // the zone boxes filled from the place's zone at the date
};

}  // namespace orvik
