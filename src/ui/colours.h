#pragma once
// Colours as the windows store them and the shared colouring of windows,
// menu bars and grid rows.
//
// A stored colour number is 0x00BBGGRR: blue in the high byte, red in the low
// byte. Callers write them either in decimal ("13294591") or as "&H" followed
// by hexadecimal digits ("&H00C8D2FF").
#include <QColor>
#include <QString>
#include <optional>

class QMenuBar;
class QTableWidget;
class QWidget;

namespace orvik {

inline constexpr quint32 kWindowBackground = 0x00FBEBFE;  // every window's background
inline constexpr quint32 kMenuColour = 0x009EF5A5;        // every menu bar and its menus

// 0x00BBGGRR to a QColor.
QColor VbColour(quint32 bgr);
// "13294591" or "&H00C8D2FF" (case-insensitive prefix) to a colour number;
// nullopt when the text is not a colour.
std::optional<quint32> ParseVbColour(const QString& text);
// The colour of a colour text; an invalid QColor when the text is not one.
QColor VbColour(const QString& text);

// Gives the window the common background colour.
void ApplyWindowBackground(QWidget* window);

// Colours the menu bar and every drop-down menu under it (sub-menus too).
// An invalid colour text leaves them as they are.
void SetMenuColour(QMenuBar* bar, quint32 bgr = kMenuColour);
void SetMenuColour(QMenuBar* bar, const QString& colourText);

// Stripes the rows of a grid: row i gets the even colour when i is even and
// the odd colour when i is odd, for every column. Row 0 is the grid's header
// row and keeps its colour. When the grid's titles live in the table's
// horizontal header instead (headerInTable = false), table row r counts as
// grid row r + 1, so the first data row still gets the odd colour.
// Invalid colour texts leave the grid as it is.
void ColourGridRows(QTableWidget* grid, const QString& evenColour, const QString& oddColour,
                    bool headerInTable = true);

}  // namespace orvik
