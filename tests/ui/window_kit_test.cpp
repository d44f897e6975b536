#include "ui/window_kit.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

#include "ui/chart_pictures.h"
#include "ui/colours.h"

namespace orvik {
namespace {

// Every look the windows draw their buttons in, against the style sheet the
// window wrote out for it before the kit: the same rules in the same order.
TEST(ColourButton, EachLookKeepsItsWindowsStyleSheet) {
    const QString face = VbColour(kMenuColour).name();
    const QString pressed = VbColour(kMenuColour).darker(115).name();
    const QString head = "QPushButton { background-color: " + face +
                         "; color: black; border: 1px solid #7a7a9a; border-radius: 3px;";
    const QString press = " QPushButton:pressed { background-color: " + pressed + "; }";
    const QString grey = " QPushButton:disabled { color: #808080; }";
    struct Case {
        const char* window;
        ColourButtonLook look;
        QString sheet;
    };
    const Case cases[] = {
        {"every Print and Back", {}, head + " padding: 5px 18px; }" + press},
        {"place master",
         {.padding = 4, .sidePadding = 10, .minWidth = 52},
         head + " padding: 4px 10px; min-width: 52px; }" + press},
        {"login",
         {.padding = 4, .sidePadding = 10, .minWidth = 70, .greyWhenDisabled = true},
         head + " padding: 4px 10px; min-width: 70px; }" + press + grey},
        {"main window",
         {.padding = 5, .sidePadding = 14, .greyWhenDisabled = true},
         head + " padding: 5px 14px; }" + press + grey},
    };
    for (const Case& c : cases) {
        QWidget parent;
        QPushButton* button = MakeColourButton("&Back", "cmdBack", &parent, c.look);
        EXPECT_EQ(button->parent(), &parent) << c.window;
        EXPECT_EQ(button->objectName(), "cmdBack") << c.window;
        EXPECT_EQ(button->text(), "&Back") << c.window;
        EXPECT_EQ(button->styleSheet(), c.sheet) << c.window;
    }
}

TEST(Cell, MakesAMissingItemOnceAndReturnsItAfterwards) {
    QTableWidget grid(3, 4);
    QTableWidgetItem* item = Cell(&grid, 2, 3);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(grid.item(2, 3), item);
    item->setText("x");
    EXPECT_EQ(Cell(&grid, 2, 3), item);
    EXPECT_EQ(grid.item(2, 3)->text(), "x");
    EXPECT_EQ(grid.item(0, 0), nullptr);
}

// The picture keeps its proportions: as wide as the frame and at the top when
// the frame is tall, as high as the frame and centred across when it is wide.
TEST(PictureFrame, FitsThePictureAtTheTopAndCentredAcross) {
    const double ratio = ChartPictureWidget::kCanvasWidth / ChartPictureWidget::kCanvasHeight;
    auto* content = new QWidget;
    PictureFrame frame(content, QSize(440, 407), nullptr);
    EXPECT_EQ(content->parent(), &frame);
    EXPECT_EQ(frame.sizeHint(), QSize(440, 407));
    EXPECT_EQ(frame.minimumSizeHint(), QSize(320, 296));

    frame.resize(640, 900);
    frame.show();
    EXPECT_EQ(content->geometry(), QRect(0, 0, 640, static_cast<int>(640 / ratio)));
    frame.resize(1000, 296);
    EXPECT_EQ(content->geometry(), QRect((1000 - 320) / 2, 0, 320, 296));
}

}  // namespace
}  // namespace orvik
