#pragma once
// Hindi texts travel through the program in the 8-bit glyph code of the old
// Devanagari display font: each byte names a glyph (a half consonant, the
// vertical bar, a vowel sign, the reph...) and the bytes follow the order in
// which the glyphs are drawn, left to right. legacyToUnicode turns such a text
// into Unicode Devanagari in logical order, so it can be shown in any
// Devanagari font, copied, searched and printed as Hindi.
//
// Pure C++: bytes in, UTF-8 out. The stored strings themselves never change;
// they remain the keys the program compares.
#include <string>

namespace orvik {

// Converts a text in the legacy glyph code to UTF-8 Devanagari. Bytes that
// name no Devanagari glyph (space, digits, ':', ',', '|', brackets...) pass
// through unchanged, so mixed texts such as "raSaI: " or "dRYTI  2" convert
// whole. A handful of stored texts with known typing slips convert to the
// standard spelling (see the .cpp).
std::string legacyToUnicode(const std::string& legacy);

}  // namespace orvik
