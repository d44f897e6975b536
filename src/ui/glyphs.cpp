/*
 * Maps sign numbers and symbol-font byte codes to the Unicode zodiac symbols, and supplies a
 * family list that can draw them.
 */
#include "ui/glyphs.h"

#include <QStringList>

namespace orvik {

namespace {
constexpr int kFirstCode = 94;  // "^": Aries
constexpr int kLastCode = 105;  // "i": Pisces
constexpr char32_t kAries = 0x2648;
}  // namespace

QString ZodiacGlyph(int signId) {
    if (signId < 1 || signId > 12) return {};
    // Signs follow U+2648 in order; for example, sign 3 gives U+2648 + 2, which is U+264A.
    const char32_t symbol = kAries + static_cast<char32_t>(signId - 1);
    return QString::fromUcs4(&symbol, 1);
}

QString GlyphText(const std::string& codes) {
    QString text;
    for (char c : codes) {
        const int code = static_cast<unsigned char>(c);
        if (code >= kFirstCode && code <= kLastCode) {
            // Code 94 becomes sign 1 and code 105 becomes sign 12.
            text += ZodiacGlyph(code - kFirstCode + 1);
        } else {
            // Any other byte is read as a Latin-1 character, so the text keeps one character per
            // input byte.
            text += QChar::fromLatin1(c);
        }
    }
    return text;
}

QFont GlyphFont(int pointSize) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Symbola"), QStringLiteral("Noto Sans Symbols")});
    font.setPointSize(pointSize);
    return font;
}

}  // namespace orvik
