#pragma once
// The rectification window `frmRectify`: the birth time of the main window's
// chart narrowed by the ruling planets of a moment of judgement. The window
// ±W minutes (`spnWindow`) around the given time is cut into spans of
// constant ascendant lords (kp/rectify.h); the grid `grdSpans` lists the
// candidate spans, best first, or every span in time order
// (`chkAllSpans`). The moment of judgement is a local date and time
// (`dteJudgement`) at a place (`txtJudgementPlace`), by default the present
// moment at the chart's place (`cmdNow`). Double-clicking a span puts the
// minute nearest its middle into the main window and accepts it.
#include <QMainWindow>
#include <QString>
#include <vector>

#include "kp/rectify.h"
#include "session/judgement.h"
#include "ui/printing.h"

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace orvik {

class AppState;
class PlaceMatches;

class FrmRectify : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmRectify(AppState& state, QWidget* parent = nullptr);

    QSpinBox* windowBox() const { return spnWindow_; }
    QDateTimeEdit* judgementBox() const { return dteJudgement_; }
    QLineEdit* placeBox() const { return txtPlace_; }
    QCheckBox* allSpansBox() const { return chkAll_; }
    QTableWidget* grid() const { return grid_; }
    QLabel* rulingLabel() const { return lblRuling_; }
    QLabel* statusLabel() const { return lblStatus_; }

    const RectifyResult& result() const { return result_; }
    const Judgement& judgement() const { return judgement_; }
    // The span each grid row shows (index into result().spans).
    const std::vector<int>& rowSpans() const { return rowSpans_; }

    // Button "Now": the present moment at the judgement place.
    void FillNow();
    // Button "Rectify": the ruling planets of the moment and the scan. False
    // (with a message) when either cannot be made.
    bool Scan();
    // Fills the grid from the last scan: candidates, or every span.
    void ShowSpans();
    // Double-click of grid row `row`: the main window takes the span's
    // minute and accepts it. False when nothing was handed over.
    bool TakeSpan(int row);
    bool Print(PrintTarget target = PrintTarget::Printer);
    void Back();

    // The local time the main window takes for span `span`: the minute nearest
    // its middle, within the span when the span holds a whole minute.
    static RectifyClock MinuteOf(const RectifyResult& result, const RectifySpan& span);

private:
    void BuildControls();
    void BuildMenus();
    QString JudgementLine() const;

    AppState& state_;
    ChartRequest birth_;
    bool haveChart_ = false;
    RectifyResult result_;
    Judgement judgement_;
    std::vector<int> rowSpans_;

    QLabel* lblBirth_ = nullptr;
    QSpinBox* spnWindow_ = nullptr;
    QDateTimeEdit* dteJudgement_ = nullptr;
    QLineEdit* txtPlace_ = nullptr;
    PlaceMatches* placeMatches_ = nullptr;
    QPushButton* cmdNow_ = nullptr;
    QPushButton* cmdRectify_ = nullptr;
    QLabel* lblRuling_ = nullptr;
    QCheckBox* chkAll_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLabel* lblStatus_ = nullptr;
};

}  // namespace orvik
