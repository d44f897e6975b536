#pragma once
// The knowhow window `Keywords` ("Orvik-Knowhow"): a 12 x 4 grid of topics
// (planets, signs, houses, elements, modes and general notes) with no header
// row; a click on a topic shows its text in an information box titled with
// the topic. It does not depend on the chart.
#include <QDialog>

class QLabel;
class QTableWidget;

namespace orvik {

class AppState;

class FrmKeywords : public QDialog {
    Q_OBJECT
public:
    explicit FrmKeywords(AppState& state, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grdOutput_; }

    // A click on cell (row, column): the topic's text in an information box
    // titled with the cell's text. An empty cell shows nothing.
    void ShowTopic(int row, int column);

private:
    AppState& state_;
    QLabel* lblColumns_;
    QTableWidget* grdOutput_;
    QLabel* lblNote_;
};

}  // namespace orvik
