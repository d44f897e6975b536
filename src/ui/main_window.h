#pragma once
#include <QMainWindow>

namespace orvik {

class AppState;

// The main window. Its request frames, menus and chart summary are built here.
class FrmDataSheet : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmDataSheet(AppState& state, QWidget* parent = nullptr);

private:
    AppState& state_;
};

}  // namespace orvik
