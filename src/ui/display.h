#pragma once
// Language-dependent text and fonts of labels, text boxes, lists and grid
// cells, shared by every window.
//
// Names and captions travel through the program as stored strings: English as
// plain text, Hindi in the 8-bit glyph code of the old display font. Only this
// layer turns them into what is shown: Hindi is converted to Unicode
// Devanagari (legacyToUnicode) and drawn in a Devanagari font.
//
// Fonts by language and target:
//   label      English "Tahoma" 8, not bold     Hindi Devanagari 12, not bold
//   text box   English "Tahoma" 10, not bold    Hindi Devanagari 12, not bold
//   grid cell  English "Verdana" 8              Hindi Devanagari 12
// Tahoma, Verdana and fixedsys are not on Linux: each font names the wanted
// family first and a free face after it (DejaVu Sans, DejaVu Sans Mono), so
// the wanted face is used where installed and the free one elsewhere. The
// Devanagari font is Lohit Devanagari, then Noto Sans Devanagari.
#include <QFont>
#include <QString>
#include <QStringList>
#include <string>

class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace orvik {

// The interface language as far as display goes. Built implicitly from the
// language value ("english"/"hindi") in any of its string forms; only the
// exact value "hindi" selects Hindi, anything else counts as English.
class DisplayLanguage {
public:
    DisplayLanguage(const std::string& uiLanguage) : hindi_(uiLanguage == "hindi") {}
    DisplayLanguage(const QString& uiLanguage) : hindi_(uiLanguage == QLatin1String("hindi")) {}
    DisplayLanguage(const char* uiLanguage)
        : hindi_(uiLanguage != nullptr && std::string(uiLanguage) == "hindi") {}
    static DisplayLanguage Hindi() { return DisplayLanguage("hindi"); }
    static DisplayLanguage English() { return DisplayLanguage("english"); }
    bool isHindi() const { return hindi_; }

private:
    bool hindi_;
};

inline bool IsHindi(DisplayLanguage lang) { return lang.isHindi(); }

// Family lists (wanted face first, then free fallbacks).
extern const QStringList kHindiFamilies;     // "Lohit Devanagari", "Noto Sans Devanagari"
extern const QStringList kTahomaFamilies;    // "Tahoma", "DejaVu Sans"
extern const QStringList kVerdanaFamilies;   // "Verdana", "DejaVu Sans"
extern const QStringList kFixedsysFamilies;  // "Fixedsys", "DejaVu Sans Mono"

// The Devanagari font at a size, not bold.
QFont HindiFont(int pointSize);
// A font for one of the legacy family names the windows ask for ("Tahoma",
// "Verdana", "fixedsys", "Wingdings"; any other name is used as given, with
// DejaVu Sans behind it). Case-insensitive.
QFont EnglishFont(const QString& family, int pointSize);

enum class FontTarget { Label, TextBox, GridCell };
// The font of a label, text box or grid cell in the language (table above).
QFont DisplayFont(FontTarget target, DisplayLanguage lang);
// The font of a list box that shows "fixedsys" in English and the Hindi font
// at hindiPointSize in Hindi (the dasha lists: 14).
QFont ListFont(DisplayLanguage lang, int hindiPointSize = 14, bool hindiBold = false);

// The text to show for a stored string: converted to Unicode in Hindi,
// unchanged in English.
QString DisplayText(const std::string& stored, DisplayLanguage lang);
inline QString DisplayText(const std::string& stored, bool hindi) {
    return DisplayText(stored, hindi ? DisplayLanguage::Hindi() : DisplayLanguage::English());
}
// A language written as a literal ("hindi") must not fall into the bool form.
inline QString DisplayText(const std::string& stored, const char* uiLanguage) {
    return DisplayText(stored, DisplayLanguage(uiLanguage));
}

// The three font operations. Each sets the family, size and bold-off of the
// language; callers set bold afterwards where a window wants it.
void SetLabelFont(QLabel* label, DisplayLanguage lang);
// For any text-showing widget: QLineEdit, QTextEdit, QComboBox, QListWidget...
void SetTextBoxFont(QWidget* box, DisplayLanguage lang);
// Makes (row, column) the grid's current cell and gives that cell the grid-cell
// font; the cell's item is created when missing. Returns the item.
QTableWidgetItem* SetGridCellFont(QTableWidget* grid, int row, int column, DisplayLanguage lang);

// Font and converted text together, for the common case.
void SetLabelText(QLabel* label, const std::string& stored, DisplayLanguage lang);
void SetTextBoxText(QWidget* box, const std::string& stored, DisplayLanguage lang);
QTableWidgetItem* SetGridCellText(QTableWidget* grid, int row, int column, const std::string& stored,
                                  DisplayLanguage lang);

}  // namespace orvik
