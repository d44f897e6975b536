#pragma once
// Printing for every window: the whole window drawn on the page, and plain
// text laid out in lines with word wrapping and page breaks.
//
// Every command first asks where to print: the printer dialog
// (Dialogs::ChoosePrinter) or, for "Print to PDF…", a PDF file
// (Dialogs::ChooseSaveFile). A cancelled dialog prints nothing. An error
// while printing on a printer ends the command without a message; a PDF file
// that cannot be written is reported. The functions return false then.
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

// Where a print command sends its pages.
enum class PrintTarget { Printer, PdfFile };

// The caption of the command beside Print that saves the print as a PDF file.
QString PrintToPdfCaption();

// Asks for the target and sets the printer up for it: the printer dialog, or
// a save-file dialog for a PDF file (".pdf" is added to a name without a
// suffix). `suggestedName` names the file offered first. False on Cancel.
bool ChoosePrintTarget(QWidget* parent, Dialogs& dialogs, PrintTarget target, QPrinter& printer,
                       const QString& suggestedName = {});

// Passes `printed` on; a PDF file that was not written is reported first in a
// message box (a printer's failure is not).
bool ReportPrintOutcome(bool printed, QWidget* parent, Dialogs& dialogs, const QPrinter& printer);

// Asks for the target and prints the whole window: drawn as vector graphics
// (text stays text) at the printer's resolution, in the page orientation
// that suits it, scaled to fill the page inside its margins. Text keeps at
// least its size on screen when the window fits the page at that size; a
// wider window is first laid out narrower, down to its minimum width. Grids,
// lists and text boxes print every row, not only those scrolled into view;
// what does not fit on one page continues on the next, with page breaks
// between rows and between controls. True when printed.
// `header` (see print_header.h) is printed above the window on every page;
// push buttons (the window's commands) are left out of the print.
bool PrintWindowImage(QWidget* window, Dialogs& dialogs, PrintTarget target = PrintTarget::Printer,
                      const QStringList& header = {});
bool PrintWindowImage(QWidget* window, QPrinter& printer, const QStringList& header = {});

// Asks for the target and prints the text in the font given. An empty text
// prints nothing and asks nothing. True when a document was printed. The
// header's lines, when given, come first, with an empty line after them.
bool PrintText(const QString& text, const QFont& font, Dialogs& dialogs, QWidget* parent = nullptr,
               const PrintMargins& margins = {}, PrintTarget target = PrintTarget::Printer);
bool PrintText(const QString& text, const QFont& font, QPrinter& printer, const PrintMargins& margins = {});

// The header's lines and an empty line before a text; an empty text stays
// empty (nothing is printed).
QString WithHeader(const QStringList& header, const QString& text);

// A text box: its whole text, or only its selection when selectionOnly is
// set, in the box's own font.
bool PrintText(const QTextEdit* box, Dialogs& dialogs, bool selectionOnly = false,
               PrintTarget target = PrintTarget::Printer, const QStringList& header = {});
bool PrintText(const QPlainTextEdit* box, Dialogs& dialogs, bool selectionOnly = false,
               PrintTarget target = PrintTarget::Printer, const QStringList& header = {});

// The line breaking of PrintText on its own: splits text into the lines it
// prints, given a width measure and the line width (in the measure's units).
// Paragraphs end at line breaks; an empty paragraph gives one empty line.
// A line is the longest run of words that fits, with the space or tab that
// ends it; the next line starts after any further spaces. A word wider than
// a line is cut between characters (at least one character a line).
QStringList WrapTextLines(const QString& text, double lineWidth,
                          const std::function<double(const QString&)>& width);

}  // namespace orvik
