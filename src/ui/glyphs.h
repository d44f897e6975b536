#pragma once
// The zodiac glyphs. The sign glyph table holds the symbol-font codes 94..105
// ("^" for Aries to "i" for Pisces); they are shown as the Unicode zodiac
// symbols U+2648..U+2653 in a font that has them. Used wherever a window
// shows a sign glyph.
#include <QFont>
#include <QString>
#include <string>

namespace orvik {

// ♈..♓ for signs 1..12; an empty string for any other number.
QString ZodiacGlyph(int signId);
// A text of symbol-font codes: each byte 94..105 becomes its zodiac symbol,
// any other byte is kept as it is.
QString GlyphText(const std::string& codes);
// A font with the twelve symbols: "DejaVu Sans" (then Symbola, Noto Sans Symbols).
QFont GlyphFont(int pointSize);

}  // namespace orvik
