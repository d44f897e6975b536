#pragma once
// What the natal aspects window and the directions window share: a maximised
// window with a blue title, the aspect grid, the explanatory lines, the
// three-block legend in a fixed-pitch font and the Print and Back buttons.
// Each window fills the grid with its own cells.
#include <QWidget>
#include <array>
#include <vector>

#include "ui/printing.h"
#include "western/aspects.h"

class QLabel;
class QLayout;
class QVBoxLayout;
class QPushButton;
class QTableWidget;

namespace orvik {

class AppState;
class AspectGrid;

class AspectGridWindow : public QWidget {
    Q_OBJECT
public:
    QTableWidget* grid() const;
    QLabel* titleLabel() const { return lblTitle_; }
    // The blue first line and the second one.
    QLabel* explanationLabel() const { return lblExplanation_; }
    QLabel* majorMinorLabel() const { return lblMajorMinor_; }
    // Legend blocks 0..2 (three lines each).
    QLabel* legendLabel(int block) const { return legend_[static_cast<std::size_t>(block)]; }

    void Print(PrintTarget target = PrintTarget::Printer);
    // Closes the window and shows the main window.
    void Back();

protected:
    // The moment a window compares with, for the print's header; none here.
    virtual QString PrintMoment() const { return {}; }
    // Builds the window: caption, the grid `gridName` of rows x columns with
    // word wrap, the first explanatory line (in blue) and the rest.
    AspectGridWindow(AppState& state, QWidget* parent, const char* objectName, const char* caption,
                     const char* gridName, int rows, int columns, const char* explanation);

    // Title text, header cells (planet names in the grid-cell font of the
    // language), the cells with their colours and weights, then the row
    // stripes.
    void ShowGrid(const QString& title, const AspectGridHeaders& headers,
                  const std::vector<AspectCell>& cells);

    // A row of the window's own under the title (the directions' moment).
    void AddBelowTitle(QLayout* row);

    AppState& state_;

private:
    QVBoxLayout* layout_ = nullptr;
    QLabel* lblTitle_;
    AspectGrid* grid_;
    QLabel* lblExplanation_;
    QLabel* lblMajorMinor_;
    std::array<QLabel*, 3> legend_{};
    QPushButton* cmdPrint_;
    QPushButton* cmdPrintPdf_;
    QPushButton* cmdBack_;
};

}  // namespace orvik
