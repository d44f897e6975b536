#pragma once
// The small display window `frmDisplay`: a fixed window with one bold label
// and an "&Accept" button. Its caller sets the caption, the label's text and
// font. Used for the details of an ephemeris cell.
#include <QDialog>

class QLabel;

namespace orvik {

class FrmDisplay : public QDialog {
    Q_OBJECT
public:
    explicit FrmDisplay(QWidget* parent = nullptr);

    QLabel* label() const { return label_; }
    // Sets the label's font (made bold) and text.
    void SetContent(const QString& text, const QFont& font);

    // Opens a new display window, modal for the whole program, and returns at
    // once; the window deletes itself when accepted or closed. The caller's
    // event handler is not blocked, so a test can look at the window.
    static FrmDisplay* Show(QWidget* parent, const QString& caption, const QString& text, const QFont& font);

private:
    QLabel* label_;
};

}  // namespace orvik
