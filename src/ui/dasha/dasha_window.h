#pragma once
// The dasha window `frmDasha`: every vidasha of the current chart from birth
// to the 100-year limit in the left list (`List1`), and the sub-periods of
// the chosen vidasha in the right list (`List2`), hidden until a vidasha is
// chosen. The lines come from the dasha walk (dasha/running_dasha.h); the
// window only shows them, the vidasha running today in bold red.
#include <QDialog>
#include <string>
#include <vector>

#include "ui/printing.h"
#include "ui/window_registry.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orvik {

class AppState;

class FrmDasha : public QDialog {
    Q_OBJECT
public:
    // args: arg::DashaOf, a planet name whose dasha is chosen at opening.
    explicit FrmDasha(AppState& state, QWidget* parent = nullptr, const WindowArgs& args = {});

    QListWidget* list1() const { return list1_; }
    QListWidget* list2() const { return list2_; }
    QLabel* titleLabel() const { return lblTitle_; }

    // The stored (legacy) text of each line of the left list; the chosen
    // vidasha is read back from these.
    const std::vector<std::string>& vidashaLines() const { return lines_; }

    // Chooses line `index` of the left list, as a click does: a period line
    // (index 2 or higher) shows the right list with its sub-periods; the
    // title and the blank line change nothing.
    void ChooseLine(int index);

    // Chooses the first line of the dasha of `planetName` (a planet name of
    // the current language, as the tables store it). False, choosing
    // nothing, when that dasha does not run between birth and the limit.
    bool ChooseDashaOf(const std::string& planetName);

    void Print(PrintTarget target = PrintTarget::Printer);
    // Closes the window and shows the main window.
    void Back();

    // The left list's line of the vidasha running today (bold, red), or -1
    // when none runs.
    int runningLine() const { return runningLine_; }

protected:
    // Escape acts as Back: the window offers no other way out.
    void reject() override;
    // Closing just closes (not through reject(), which is Back here).
    void closeEvent(QCloseEvent* event) override;
    // The first showing scrolls the running line (bold red) into view, in
    // the middle of the list, unless a planet's dasha was asked for.
    void showEvent(QShowEvent* event) override;

private:
    // `dasha`: fills the left list. `vidasha`: fills the right list for the
    // chosen line of the left list.
    void FillDasha();
    void FillVidasha(int index);

    AppState& state_;
    QLabel* lblTitle_;
    QLabel* lblDescription_;
    QListWidget* list1_;
    QListWidget* list2_;
    QPushButton* cmdPrint_;
    QPushButton* cmdPrintPdf_;
    QPushButton* cmdBack_;
    std::vector<std::string> lines_;
    int runningLine_ = -1;
    bool scrollToRunning_ = true;
};

}  // namespace orvik
