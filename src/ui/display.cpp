/*
 * Turns stored strings into shown text and picks fonts by language. makeFont builds each font from
 * a family list, and the first installed face in that list is used. DisplayFont chooses the list
 * and size for each target, and the Set* helpers apply the language's font before writing the
 * converted text, so text and face always belong to the same language.
 */
#include "ui/display.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>

#include "ui/glyphs.h"
#include "zodiac/legacy_to_unicode.h"

namespace orvik {

const QStringList kHindiFamilies = {QStringLiteral("Lohit Devanagari"),
                                    QStringLiteral("Noto Sans Devanagari")};
const QStringList kTahomaFamilies = {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")};
const QStringList kVerdanaFamilies = {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
const QStringList kFixedsysFamilies = {QStringLiteral("Fixedsys"), QStringLiteral("DejaVu Sans Mono")};

namespace {

// Bold is cleared here so every font built this way starts plain and callers add bold where they
// want it.
QFont makeFont(const QStringList& families, int pointSize) {
    QFont font;
    font.setFamilies(families);
    font.setPointSize(pointSize);
    font.setBold(false);
    return font;
}

}  // namespace

QFont HindiFont(int pointSize) { return makeFont(kHindiFamilies, pointSize); }

QFont EnglishFont(const QString& family, int pointSize) {
    // The name is trimmed and lower-cased, so " Verdana " and "VERDANA" both match; the fallback
    // on the last line passes on the family exactly as given.
    const QString name = family.trimmed().toLower();
    if (name == QLatin1String("tahoma")) return makeFont(kTahomaFamilies, pointSize);
    if (name == QLatin1String("verdana")) return makeFont(kVerdanaFamilies, pointSize);
    if (name == QLatin1String("fixedsys")) {
        QFont font = makeFont(kFixedsysFamilies, pointSize);
        font.setStyleHint(QFont::TypeWriter);
        return font;
    }
    // The symbol family is answered with the glyph font, which can draw the zodiac symbols that
    // GlyphText produces.
    if (name == QLatin1String("wingdings")) return GlyphFont(pointSize);
    return makeFont({family, QStringLiteral("DejaVu Sans")}, pointSize);
}

QFont DisplayFont(FontTarget target, DisplayLanguage lang) {
    // In Hindi the target plays no part: labels, text boxes and grid cells all get the Devanagari
    // font at 12.
    if (lang.isHindi()) return HindiFont(12);
    switch (target) {
        case FontTarget::Label:
            return makeFont(kTahomaFamilies, 8);
        case FontTarget::TextBox:
            return makeFont(kTahomaFamilies, 10);
        case FontTarget::GridCell:
            return makeFont(kVerdanaFamilies, 8);
    }
    // Reached only for a FontTarget value outside the three cases, which then gets the label font.
    return makeFont(kTahomaFamilies, 8);
}

QFont ListFont(DisplayLanguage lang, int hindiPointSize, bool hindiBold) {
    // English ignores hindiPointSize and hindiBold and always gives the fixed-width face at 9.
    if (!lang.isHindi()) return EnglishFont(QStringLiteral("fixedsys"), 9);
    QFont font = HindiFont(hindiPointSize);
    font.setBold(hindiBold);
    return font;
}

QString DisplayText(const std::string& stored, DisplayLanguage lang) {
    // fromStdString reads the bytes as UTF-8 in both languages.
    return QString::fromStdString(lang.isHindi() ? legacyToUnicode(stored) : stored);
}

void SetLabelFont(QLabel* label, DisplayLanguage lang) {
    if (label) label->setFont(DisplayFont(FontTarget::Label, lang));
}

void SetTextBoxFont(QWidget* box, DisplayLanguage lang) {
    if (box) box->setFont(DisplayFont(FontTarget::TextBox, lang));
}

QTableWidgetItem* SetGridCellFont(QTableWidget* grid, int row, int column, DisplayLanguage lang) {
    // A null grid or an out-of-range cell returns nullptr without touching the grid, so callers
    // must check the result.
    if (!grid || row < 0 || column < 0 || row >= grid->rowCount() || column >= grid->columnCount()) {
        return nullptr;
    }
    // This moves the grid's current cell as a side effect; callers that fill many cells can clear
    // it afterwards.
    grid->setCurrentCell(row, column);
    QTableWidgetItem* cell = grid->item(row, column);
    if (!cell) {
        // setItem hands the new item to the grid, which owns it from then on.
        cell = new QTableWidgetItem;
        grid->setItem(row, column, cell);
    }
    cell->setFont(DisplayFont(FontTarget::GridCell, lang));
    return cell;
}

void SetLabelText(QLabel* label, const std::string& stored, DisplayLanguage lang) {
    if (!label) return;
    SetLabelFont(label, lang);
    label->setText(DisplayText(stored, lang));
}

void SetTextBoxText(QWidget* box, const std::string& stored, DisplayLanguage lang) {
    if (!box) return;
    // The font is set before the text so the new text never appears in the other language's face.
    SetTextBoxFont(box, lang);
    const QString text = DisplayText(stored, lang);
    // The text is written according to the widget's type; a widget of any other type gets the font
    // but keeps its text.
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
    } else if (auto* edit = qobject_cast<QTextEdit*>(box)) {
        edit->setPlainText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
        // An editable combo shows any text. A non-editable one can only select an existing item
        // whose text matches, and it stays unchanged when no item matches.
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            combo->setCurrentText(text);
        }
    } else if (auto* label = qobject_cast<QLabel*>(box)) {
        label->setText(text);
    }
}

QTableWidgetItem* SetGridCellText(QTableWidget* grid, int row, int column, const std::string& stored,
                                  DisplayLanguage lang) {
    QTableWidgetItem* cell = SetGridCellFont(grid, row, column, lang);
    // For an out-of-range cell nothing is written and nullptr is returned.
    if (cell) cell->setText(DisplayText(stored, lang));
    return cell;
}

}  // namespace orvik
