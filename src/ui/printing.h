#pragma once
// Printing for every window: the window's image scaled to the page, and
// plain text laid out in lines with word wrapping and page breaks.
//
// Every command first asks for a printer through Dialogs::ChoosePrinter;
// a cancelled dialog prints nothing. An error while printing ends the
// command without a message: the functions then return false.
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

class QPlainTextEdit;
class QPrinter;
class QTextEdit;
class QWidget;

namespace orvik {

class Dialogs;

// Margins of PrintText in points (1/72 inch). The left and right margins only
// narrow the line width; lines start at the left edge of the printable area.
struct PrintMargins {
    double left = 30;
    double right = 30;
    double top = 30;
    double bottom = 30;
};

// Asks for a printer and prints the window's current image on one page,
// scaled to fit the printable area with its aspect kept. True when printed.
bool PrintWindowImage(QWidget* window, Dialogs& dialogs);
bool PrintWindowImage(QWidget* window, QPrinter& printer);

// Asks for a printer and prints the text in the font given. An empty text
// prints nothing and asks nothing. True when a document was printed.
bool PrintText(const QString& text, const QFont& font, Dialogs& dialogs, QWidget* parent = nullptr,
               const PrintMargins& margins = {});
bool PrintText(const QString& text, const QFont& font, QPrinter& printer, const PrintMargins& margins = {});

// A text box: its whole text, or only its selection when selectionOnly is
// set, in the box's own font.
bool PrintText(const QTextEdit* box, Dialogs& dialogs, bool selectionOnly = false);
bool PrintText(const QPlainTextEdit* box, Dialogs& dialogs, bool selectionOnly = false);

// The line breaking of PrintText on its own: splits text into the lines it
// prints, given a width measure and the line width (in the measure's units).
// Paragraphs end at line breaks; an empty paragraph gives one empty line.
// A line is the longest run of words that fits, with the space or tab that
// ends it; the next line starts after any further spaces. A word wider than
// a line is cut between characters (at least one character a line).
QStringList WrapTextLines(const QString& text, double lineWidth,
                          const std::function<double(const QString&)>& width);

}  // namespace orvik
