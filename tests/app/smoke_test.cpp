/*
 * Shows the main window over a default AppState, processes pending events, then checks its object
 * name and that close() succeeds and hides it.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/app_state.h"
#include "ui/main/main_window.h"

namespace orvik {

TEST(Smoke, MainWindowOpensAndCloses) {
    AppState state;
    FrmDataSheet window(state);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.objectName(), "frmDataSheet");
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace orvik
