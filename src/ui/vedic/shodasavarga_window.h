#pragma once
// The sixteen divisional charts window `frmShodasavarga`: the signs of the
// nine planets and the ascendant in every division of the classical set
// (grid `grdShodasavarga`, with a mark where a point is vargottama), and one
// division at a time drawn North or South Indian. The division is chosen in
// `cboDivision` or by clicking its column.
//
// The table is computed once, when the window opens, from the current chart
// (vedic/shodasavarga.h); choosing a division or a style only redraws.
#include <QMainWindow>

#include "ui/printing.h"
#include "vedic/shodasavarga.h"

class QAction;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableWidget;

namespace orvik {

class AppState;
class NorthChart;
class SouthChart;

class FrmShodasavarga : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmShodasavarga(AppState& state, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }             // grdShodasavarga
    QComboBox* divisionBox() const { return cboDivision_; }  // cboDivision
    NorthChart* northPicture() const { return picNorth_; }   // picNorth
    SouthChart* southPicture() const { return picSouth_; }   // picSouth
    QLabel* nameLabel() const { return lblName_; }
    QLabel* titleLabel() const { return lblTitle_; }

    const ShodasavargaTable& table() const { return table_; }
    // Index 0..15 of the division drawn.
    int currentDivision() const { return division_; }

    // Division index 0..15 becomes current: the box, the grid's highlighted
    // column, the title and both pictures follow.
    void ShowDivision(int index);
    void ShowNorth();
    void ShowSouth();
    // The shared chart style decides which picture is shown (every activation).
    void ApplyChartStyle();
    // Prints the window; false when nothing was printed.
    bool Print(PrintTarget target = PrintTarget::Printer);
    // Closes the window and shows the main window.
    void Back();

    // The grid's column of division index 0..15, and of the vargottama mark.
    static int ColumnOf(int divisionIndex) { return divisionIndex + 1; }
    static constexpr int kMarkColumn = kShodasavargaCount + 1;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void FillGrid();
    void FitGrid();
    void MarkColumn();

    AppState& state_;
    bool computed_ = false;
    ShodasavargaTable table_{};
    int division_ = 0;

    QLabel* lblName_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QComboBox* cboDivision_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QStackedWidget* pictures_ = nullptr;
    NorthChart* picNorth_ = nullptr;
    SouthChart* picSouth_ = nullptr;
    QAction* mnuNorth_ = nullptr;
    QAction* mnuSouth_ = nullptr;
};

}  // namespace orvik
