#pragma once
// The ephemeris window `frmEphimeris`: the longitudes of the twelve bodies at
// 0h universal time of every day from the start date to the end date (one
// month at most), computed with the main window's method on a copy of the
// current chart's planet state, in the grid `fgd1`. A click on a position
// shows its tithi, sign and KP lords in the display window.
//
// A date is taken when its editing is finished (Enter, leaving the box, or a
// day picked from the calendar), not at each key: a new start moves the end
// five days on, then the range is checked and the grid filled once. "&Today"
// (`cmdToday`) sets the start to today.
#include <QDate>
#include <QWidget>
#include <vector>

#include "chart/ephemeris.h"
#include "ui/printing.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace orvik {

class AppState;
class FrmDisplay;

class FrmEphimeris : public QWidget {
    Q_OBJECT
public:
    explicit FrmEphimeris(AppState& state, QWidget* parent = nullptr);

    QLabel* methodLabel() const { return label1_; }
    QDateEdit* startPicker() const { return dtPicker1_; }
    QDateEdit* endPicker() const { return dtPicker2_; }
    QTableWidget* grid() const { return fgd1_; }
    // The rows shown, grid row r + 1 for rows()[r].
    const std::vector<EphemerisRow>& rows() const { return rows_; }

    // Fills the grid for the pickers' range, or shows the range's message
    // and leaves the header alone.
    void Fill();
    // The dates as the pickers hold them now, taken as finished: a start
    // that changed moves the end, then the grid is filled, once, when either
    // date differs from the range shown. Nothing happens otherwise.
    void TakeDates();
    // "&Today": the start date is today (the session's clock), taken.
    void ShowToday();
    // A click on grid cell (row, column): the detail window of a position,
    // null for the header, the date column or an empty cell.
    FrmDisplay* ShowDetail(int row, int column);

    void Print(PrintTarget target = PrintTarget::Printer);
    // Closes the window and shows the main window.
    void Back();

private:
    void WriteHeader();
    void FitColumns();

    AppState& state_;
    QLabel* label1_;
    QDateEdit* dtPicker1_;
    QDateEdit* dtPicker2_;
    QTableWidget* fgd1_;
    QPushButton* cmdToday_;
    QPushButton* cmdPrint_;
    QPushButton* cmdPrintPdf_;
    QPushButton* cmdBack_;
    std::vector<EphemerisRow> rows_;
    QDate takenStart_, takenEnd_;  // the range last taken
};

}  // namespace orvik
