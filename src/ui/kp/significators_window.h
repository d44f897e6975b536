#pragma once
// The significators window `frmSignify`: for each planet the houses it
// signifies (`fgd1`, from table `psignify`), for each house the planets that
// signify it at four levels (`fgd2`), the agencies of Rahu and Ketu below,
// and the Predict menu that marks the houses consulted for an event.
//
// Both grids keep their titles in row 0 and their row titles in column 0, as
// fixed cells: grid row r is table row r. Planets the chart window handed
// over (AppState::selectedPlanet, selectedSubLord) are highlighted in `fgd1`
// and the hand-offs are cleared.
#include <QMainWindow>
#include <map>
#include <string>
#include <vector>

#include "ui/printing.h"
#include "ui/window_registry.h"

class QLabel;
class QTableWidget;

namespace orvik {

class AppState;

class FrmSignify : public QMainWindow {
    Q_OBJECT
public:
    // args: arg::Planet and arg::SubLord, the names to highlight (the chart
    // window's double-clicks).
    explicit FrmSignify(AppState& state, QWidget* parent = nullptr, const WindowArgs& args = {});

    QTableWidget* planetGrid() const { return fgd1_; }  // fgd1
    QTableWidget* houseGrid() const { return fgd2_; }   // fgd2

    // Predict menu entry `index` (0..9, in menu order): resets the house rows
    // and marks the houses of that event.
    void Predict(int index);
    // Double-click on the planet grid: opens the dasha window at the dasha of
    // the planet of `row` (when the row names one) and closes this window.
    void OpenDasha(int row);
    void Print(PrintTarget target = PrintTarget::Printer);
    // "&Chart": closes this window and shows the chart window.
    void ShowChart();
    // "&Back": closes this window and shows the main window.
    void Back();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void FillPlanetGrid();
    void FillNodeLines();
    void FillHouseGrid();
    void Highlight();
    void FitGrid(QTableWidget* grid);
    // Widens the columns of a grid in proportion to their own widths so they
    // fill the grid.
    void SpreadColumns(QTableWidget* grid);

    AppState& state_;
    QLabel* lblTitle_;
    QTableWidget* fgd1_;
    QTableWidget* fgd2_;
    QLabel* label6_;
    QLabel* label7_;
    QLabel* label8_;
    QLabel* label9_;
    std::string pickedPlanet_;
    std::string pickedSubLord_;
    std::vector<std::string> planetNames_;  // stored names of the rows of fgd1, from row 1
    std::map<const QTableWidget*, std::vector<int>> columnWidths_;  // each grid's columns at their own width
};

}  // namespace orvik
