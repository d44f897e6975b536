#pragma once
// The chart window `frmChart`: the accepted chart in full. A details panel
// (name, place, moment, zone, daylight, sidereal time, ayanamsa, chart type,
// KP number, tithi, yoga, rasi and nakshatra of the Moon, weekday), the chart
// drawn North or South Indian, the houses grid `MH2` and the planets grid
// `MH1`, read from the tables `house` and `planet`, the current chart and the
// main window's request. Built once when the window opens; it changes nothing
// in the database.
//
// From here the user goes on to the significators (a double-click on a
// planet row preselects the planet, one on a house row the house's sub lord),
// to the notes, or back to the main window.
#include <QMainWindow>
#include <QString>
#include <string>
#include <vector>

#include "store/chart_request.h"
#include "store/chart_rows.h"
#include "ui/window_registry.h"

class QAction;
class QStackedWidget;
class QTableWidget;

namespace orvik {

class ChartGrid;

class AppState;
class NorthChart;
class SouthChart;

// The mark of the Exalt column: "^" in the exaltation sign, "v" in the
// debilitation sign (zodiac/lookups.h), else empty. Only Sun..Ketu carry marks.
std::string ExaltationMark(int planetId, int signId);

// Grid row (1-based, row 0 being the titles) of the i-th planet row
// (0-based): 1..9, then 11..13; row 10 takes the row after those, and any
// further rows go round rows 10..13 again.
int PlanetGridRow(int index);

class FrmChart : public QMainWindow {
    Q_OBJECT
public:
    // Builds the whole window from the chart of `state`: the tables `house`
    // and `planet`, the current chart and the main window's request.
    explicit FrmChart(AppState& state, QWidget* parent = nullptr);
    ~FrmChart() override;

    // Texts of the details panel, by (row, column) as DetailsGrid shows them.
    QString detailText(int row, int column) const;

    // --- the commands, as the menus and grids run them ----------------------
    void ShowNorth();
    void ShowSouth();
    // Closes this window and opens the significators window.
    void OpenSignificators();
    void OpenNotes();
    void Back();
    // Prints the window's image (grids on white while it is taken).
    bool PrintWindow();
    // Double-click on a row of MH1 (grid row, 1-based): that planet is
    // preselected in the significators window.
    void SelectPlanetRow(int gridRow);
    // Double-click on a row of MH2 (grid row, 1-based): that house's sub lord
    // is preselected in the significators window.
    void SelectHouseRow(int gridRow);
    // Right button over MH2: the planet row of the current house's sub lord
    // becomes the current row of MH1 (only planet rows 1..9 are searched).
    void FindSubLordInPlanets();

    NorthChart* northPicture() const { return picNorth_; }
    SouthChart* southPicture() const { return picSouth_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void FillHouses(const std::vector<HouseRow>& houses);
    void FillPlanets(const std::vector<PlanetRow>& planets);
    void FillDetails(const ChartRequest& request);
    void DrawPictures(const std::vector<HouseRow>& houses, const std::vector<PlanetRow>& planets,
                      const ChartRequest& request);
    void SetGridBackground(const QString& colour);
    void FitColumns();
    // The main window, when there is one: parent of the windows opened from
    // here, so they outlive this one.
    QWidget* MainWindow() const;
    // Closes this window and opens the significators with the hand-offs set.
    void GoToSignificators(const WindowArgs& args = {});

    AppState& state_;
    bool hindi_ = false;
    ChartGrid* details_ = nullptr;
    ChartGrid* houses_ = nullptr;   // MH2
    ChartGrid* planets_ = nullptr;  // MH1
    QStackedWidget* pictures_ = nullptr;
    NorthChart* picNorth_ = nullptr;
    SouthChart* picSouth_ = nullptr;
    QAction* mnuNorth_ = nullptr;
    QAction* mnuSouth_ = nullptr;
    QAction* mnuSignificators_ = nullptr;
};

}  // namespace orvik
