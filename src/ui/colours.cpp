/*
 * Turns stored colour numbers (0x00BBGGRR) and their decimal or "&H" texts into QColor values and
 * applies the shared colours to windows, menu bars and grid rows. Every colour text goes through
 * ParseVbColour and then the numeric VbColour, so a bad text anywhere becomes an invalid QColor.
 * Each colouring function returns early on a null widget or an invalid colour, leaving the widget
 * as it was.
 */
#include "ui/colours.h"

#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTableWidget>
#include <QWidget>

namespace orvik {

QColor VbColour(quint32 bgr) {
    // The low byte is red and the third byte is blue. For example, 0x00C8D2FF gives red 0xFF,
    // green 0xD2 and blue 0xC8. The top byte is ignored.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

std::optional<quint32> ParseVbColour(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    qulonglong value = 0;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        QString digits = t.mid(2);
        if (digits.endsWith(QLatin1Char('&'))) digits.chop(1);  // "&H...&" long suffix
        // Bare "&H" and texts of more than eight hex digits are rejected before conversion, so an
        // accepted hex value always fits in 32 bits.
        if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
        value = digits.toULongLong(&ok, 16);
    } else {
        value = t.toULongLong(&ok, 10);
    }
    // The range check matters for decimal text: "4294967296" converts without error but needs 33
    // bits, so it is rejected.
    if (!ok || value > 0xFFFFFFFFull) return std::nullopt;
    return quint32(value);
}

QColor VbColour(const QString& text) {
    const auto value = ParseVbColour(text);
    return value ? VbColour(*value) : QColor();
}

void ApplyWindowBackground(QWidget* window) {
    if (!window) return;
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, VbColour(kWindowBackground));
    window->setPalette(pal);
    // Without auto-fill the widget would not paint its palette's Window colour itself, and the new
    // background could fail to show.
    window->setAutoFillBackground(true);
}

namespace {

void ColourMenu(QMenu* menu, const QString& sheet) {
    menu->setStyleSheet(sheet);
    for (QAction* action : menu->actions())
        if (QMenu* sub = action->menu(); sub && sub != menu) ColourMenu(sub, sheet);
}

void ColourMenuBar(QMenuBar* bar, const QColor& colour) {
    if (!bar || !colour.isValid()) return;
    const QString c = colour.name();
    // The highlight for the selected item is the menu colour at 80% brightness (darker by a factor
    // of 125).
    const QString hot = colour.darker(125).name();
    const QString menuSheet = QStringLiteral(
                                  "QMenu { background-color: %1; color: black; }"
                                  "QMenu::item:selected { background-color: %2; color: black; }"
                                  "QMenu::item:disabled { color: gray; }")
                                  .arg(c, hot);
    bar->setStyleSheet(QStringLiteral("QMenuBar { background-color: %1; color: black; }"
                                      "QMenuBar::item { background: transparent; padding: 3px 8px; }"
                                      "QMenuBar::item:selected { background-color: %2; }"
                                      "QMenuBar::item:disabled { color: gray; }")
                           .arg(c, hot) +
                       menuSheet);
    // Menus parented elsewhere than the bar do not inherit its sheet.
    for (QAction* action : bar->actions())
        if (QMenu* menu = action->menu()) ColourMenu(menu, menuSheet);
}

}  // namespace

void SetMenuColour(QMenuBar* bar, quint32 bgr) { ColourMenuBar(bar, VbColour(bgr)); }

void SetMenuColour(QMenuBar* bar, const QString& colourText) { ColourMenuBar(bar, VbColour(colourText)); }

void ColourGridRows(QTableWidget* grid, const QString& evenColour, const QString& oddColour,
                    bool headerInTable) {
    if (!grid) return;
    const QColor even = VbColour(evenColour);
    const QColor odd = VbColour(oddColour);
    if (!even.isValid() || !odd.isValid()) return;
    const int first = headerInTable ? 1 : 0;
    const int offset = headerInTable ? 0 : 1;
    for (int r = first; r < grid->rowCount(); ++r) {
        // For example, with headerInTable true, rows start at 1 with offset 0, so row 1 is odd and
        // row 2 is even. With false, rows start at 0 with offset 1, so row 0 counts as 1 (odd) and
        // row 1 as 2 (even).
        const QBrush brush((r + offset) % 2 == 0 ? even : odd);
        for (int c = 0; c < grid->columnCount(); ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            if (!item) {
                // An empty cell gets a new item so the stripe covers the whole row. The grid takes
                // ownership of the item.
                item = new QTableWidgetItem;
                grid->setItem(r, c, item);
            }
            item->setBackground(brush);
        }
    }
}

}  // namespace orvik
