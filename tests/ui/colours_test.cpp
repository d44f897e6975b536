/*
 * Tests the colour helpers. ParseVbColour and VbColour read decimal or "&H" hex texts whose low
 * byte is red, then green, then blue. ColourGridRows stripes table rows, SetMenuColour paints a
 * menu bar and the menus added to it, and ApplyWindowBackground fills a widget with the common
 * window colour.
 */
#include "ui/colours.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

namespace orvik {
namespace {

TEST(VbColour, ReadsDecimalAndHexTextsAsBlueGreenRed) {
    struct Case {
        const char* text;
        std::optional<quint32> value;
        QColor colour;
    };
    // The value's low byte is red: 0xC8D2FF gives red FF, green D2, blue C8. Hex is
    // case-insensitive and may end in '&'. Empty, digitless or non-numeric text parses to nothing
    // and gives an invalid QColor.
    const Case cases[] = {
        {"&H000000FF", 0xFFu, QColor(255, 0, 0)},
        {"&H00FF0000", 0xFF0000u, QColor(0, 0, 255)},
        {"&H00C8D2FF", 0xC8D2FFu, QColor(0xFF, 0xD2, 0xC8)},
        {"&h009ef5a5", 0x9EF5A5u, QColor(0xA5, 0xF5, 0x9E)},
        {"&HFF0000&", 0xFF0000u, QColor(0, 0, 255)},
        {"13294591", 13294591u, QColor(0xFF, 0xDB, 0xCA)},
        {"255", 255u, QColor(255, 0, 0)},
        {"", std::nullopt, QColor()},
        {"&H", std::nullopt, QColor()},
        {"&HXYZ", std::nullopt, QColor()},
        {"red", std::nullopt, QColor()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseVbColour(c.text), c.value) << c.text;
        EXPECT_EQ(VbColour(c.text), c.colour) << c.text;
    }
    EXPECT_EQ(VbColour(kWindowBackground), QColor(0xFE, 0xEB, 0xFB));
}

QColor Background(QTableWidget& grid, int r, int c) {
    const QTableWidgetItem* item = grid.item(r, c);
    // A missing item or one without a brush yields an invalid QColor, so "not coloured" compares
    // equal to QColor().
    return item && item->background().style() != Qt::NoBrush ? item->background().color() : QColor();
}

TEST(ColourGridRows, StripesDataRowsAndLeavesTheHeaderRow) {
    const QColor a(0xFF, 0xD2, 0xC8), b(0xFF, 0xFF, 0xC0);
    QTableWidget grid(4, 3);
    grid.setItem(0, 0, new QTableWidgetItem("Planet"));
    // Row 0 is the header and stays uncoloured. Odd data rows get the second colour and even rows
    // the first.
    ColourGridRows(&grid, "&H00C8D2FF", "&H00C0FFFF");
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Background(grid, 0, c), QColor()) << c;  // header keeps its own colour
        EXPECT_EQ(Background(grid, 1, c), b) << c;         // odd row
        EXPECT_EQ(Background(grid, 2, c), a) << c;         // even row
        EXPECT_EQ(Background(grid, 3, c), b) << c;
    }

    QTableWidget headerOnly(1, 3);
    ColourGridRows(&headerOnly, "&H00C8D2FF", "&H00C0FFFF");
    // With only a header row no items are created at all.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(headerOnly.item(0, c), nullptr);

    // Titles in the header view: the first table row is the first data row.
    QTableWidget titled(2, 2);
    // Passing false makes row 0 a data row, so it takes the odd-row colour.
    ColourGridRows(&titled, "&H00C8D2FF", "&H00C0FFFF", false);
    EXPECT_EQ(Background(titled, 0, 1), b);
    EXPECT_EQ(Background(titled, 1, 1), a);
}

TEST(SetMenuColour, PaintsTheBarAndItsMenus) {
    QMainWindow window;
    QMenu* master = window.menuBar()->addMenu("Master");
    master->addAction("Place");
    QMenu* style = master->addMenu("Style");
    style->addAction("North");
    auto* detached = new QMenu("Lang", &window);  // parented to the window, not the bar
    detached->addAction("English");
    window.menuBar()->addMenu(detached);
    // The "Lang" menu is a child of the window rather than of the bar, so it checks that menus
    // added to the bar are painted whatever their parent.
    SetMenuColour(window.menuBar(), "&H009EF5A5");
    window.resize(400, 300);
    window.show();

    const QColor green(0xA5, 0xF5, 0x9E);
    const QImage bar = window.menuBar()->grab().toImage();
    EXPECT_EQ(bar.pixelColor(bar.width() - 3, bar.height() / 2), green);  // the empty end of the bar
    for (QMenu* menu : {master, style, detached}) {
        // Polishing before the grab makes the style sheet take effect on a menu that was never
        // shown.
        menu->ensurePolished();
        const QImage img = menu->grab().toImage();
        EXPECT_EQ(img.pixelColor(img.width() - 3, img.height() - 3), green) << menu->title().toStdString();
    }
}

TEST(ApplyWindowBackground, GivesTheWindowTheCommonColour) {
    QWidget w;
    ApplyWindowBackground(&w);
    w.resize(50, 50);
    EXPECT_EQ(w.grab().toImage().pixelColor(25, 25), QColor(0xFE, 0xEB, 0xFB));
}

}  // namespace
}  // namespace orvik
