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
#include <QString>
#include <string>

#include "engine/chart_state.h"
#include "session/accept.h"
#include "store/chart_request.h"
#include "ui/window_registry.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace orvik {

class AppState;
class NorthChart;
class SouthChart;
class WesternWheel;
class ZoneLine;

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
    bool ComputeChart();
    void Save();
    void RemoveCurrent();
    // Refills the name list with the stored requests of a chart type and
    // loads the first one.
    void ListRequestsOf(ChartType type);
    // Loads the stored request of that name into the controls.
    void LoadRequestNamed(const QString& name);
    // Fills the place fields from the place master; false (placeMissing) when
    // the place is not there.
    bool LoadPlaceNamed(const QString& place);
    // Refills the place list from the place master (after it changed).
    void RefillPlaces();
    enum class Style { North, South, Western };
    void ApplyStyle(Style style);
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

    bool placeMissing() const { return placeMissing_; }
    int kpNumber() const { return kpNumber_; }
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
    void BuildMenus();
    void Connect();
    void RunLoadingSteps();
    bool ObtainKpNumber();
    void SetRequestFields(const ChartRequest& request);
    void SetPlaceFields(const ChartRequest& request);
    void ShowResult(const AcceptResult& result);
    void ApplyLanguageToControls();
    void SetEnabled(const char* name, bool on);
    void OpenReading(const char* file, int planet);
    void PassWord();

    AppState& state_;
    bool placeMissing_ = false;
    int kpNumber_ = 0;
    bool loading_ = true;
    bool reloadOnShow_ = false;
    bool exiting_ = false;

    QComboBox* cmbFname_;
    QLineEdit* txtLast_;
    QCheckBox* optEminent_;
    QComboBox* cmbDay_;
    QComboBox* cmbMon_;
    QComboBox* cmbYear_;
    QComboBox* cmbHour_;
    QComboBox* cmbMin_;
    QRadioButton* optAM_;
    QRadioButton* optPM_;
    QLineEdit* text2_;
    QLineEdit* text3_;
    QCheckBox* chkDaylight_;
    QComboBox* cmbPlace_;
    QLineEdit* txtState_;
    QLineEdit* txtCont_;
    QComboBox* cmbLongDeg_;
    QComboBox* cmbLongMin_;
    QComboBox* cmbEW_;
    QComboBox* cmbLatDeg_;
    QComboBox* cmbLatMin_;
    QComboBox* cmbNS_;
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
    NorthChart* picNorth_;
    SouthChart* picSouth_;
    WesternWheel* picWest_;
    QLabel* label27_;
    QListWidget* list1_;
    QListWidget* list2_;
    QMenu* mnuCharecteristics_ = nullptr;
    ZoneLine* zoneLine_ = nullptr;  // the zone boxes filled from the place's zone at the date
};

}  // namespace orvik
