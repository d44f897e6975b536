#pragma once
// Hindi for the program's own texts: menus, buttons, captions, messages and
// the lines the windows write. The texts are kept in English in the code and
// translated through Qt's translation system (translations/orvik_hi.ts,
// compiled by lrelease): one pass over every window's texts when it is shown
// or drawn and when the language changes, and one in the dialogs, instead of
// a call at each place a text is set. Each widget keeps the English source of
// what it shows, so switching back to English restores it, and a text the
// code replaces later is translated anew.
//
// The labels that are written in the legacy Hindi glyph code are not in the
// translation file and stay exactly as they are.
#include <QString>

class QWidget;

namespace orvik {

// Turns the Hindi texts on or off and carries every open window over at once.
void UseHindiTexts(bool hindi);
bool HindiTextsInUse();

// A text of the program in the language in use: its translation, or the text
// itself. A message made of a translated pattern ("The request could not be
// stored: %1.") or beginning with a translated text ("The notes could not be
// saved: ") is translated around what was filled in.
QString Tr(const QString& text);

// Translates (or restores) the texts of `root` and the widgets in it.
void TranslateWidgets(QWidget* root);

}  // namespace orvik
