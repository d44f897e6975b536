#pragma once
// The Ashtakavarga window `frmAshtaka`. Upper half: the bindus of the seven
// planets Sun to Saturn in each sign and their totals (grid `fgd1`), under
// the person's name. Lower half: the signs of the twelve planets and the
// ascendant in the seven divisional charts (grid `fgd2`, the "Saptavarga
// Table") and one divisional chart at a time drawn North or South Indian.
//
// Everything is computed once, when the window opens, from the current chart
// (vedic/ashtakavarga.h, vedic/vargas.h); the menus only choose which varga
// is drawn and in which style. Closing and opening the window again computes
// it afresh from the chart current then.
#include <QMainWindow>
#include <QString>

#include "vedic/ashtakavarga.h"
#include "vedic/vargas.h"

class QAction;
class QLabel;
class QStackedWidget;
class QTableWidget;

namespace orvik {

class AppState;
class NorthChart;
class SouthChart;

class FrmAshtaka : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmAshtaka(AppState& state, QWidget* parent = nullptr);

    QTableWidget* pointsGrid() const { return fgd1_; }      // fgd1
    QTableWidget* vargaGrid() const { return fgd2_; }       // fgd2
    NorthChart* northPicture() const { return picNorth_; }  // picNorth
    SouthChart* southPicture() const { return picSouth_; }  // picSouth
    QLabel* nameLabel() const { return lblName_; }
    QLabel* titleLabel() const { return lblTitle_; }

    const SaptavargaTable& vargaTable() const { return table_; }
    const AshtakavargaPoints& points() const { return points_; }
    int currentVarga() const { return varga_; }

    // --- the commands, as the menus run them -----------------------------
    // Draws both pictures for the current varga from the table.
    void saptakachart();
    // A varga menu: varga 1..7 becomes current under its title, and is drawn.
    void ShowVarga(int varga);
    void ShowNorth();
    void ShowSouth();
    // The shared chart style decides which picture is shown (every activation).
    void ApplyChartStyle();
    // Prints the window; false when nothing was printed.
    bool Print();
    // Closes the window and shows the main window.
    void Back();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void FillPointsHeader(const ReferenceSigns& signs);
    void FillPoints();
    void FillVargaGrid();
    void FitGrids();

    AppState& state_;
    bool hindi_ = false;
    bool computed_ = false;  // a chart to show (else only the captions)
    SaptavargaTable table_{};
    AshtakavargaPoints points_{};
    int varga_ = varga::Rasi;

    QLabel* lblName_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QTableWidget* fgd1_ = nullptr;
    QTableWidget* fgd2_ = nullptr;
    QStackedWidget* pictures_ = nullptr;
    NorthChart* picNorth_ = nullptr;
    SouthChart* picSouth_ = nullptr;
    QAction* mnuNorth_ = nullptr;
    QAction* mnuSouth_ = nullptr;
};

}  // namespace orvik
