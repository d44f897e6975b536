#pragma once
// The reversible scramble of stored names and moment fields.
//
// Byte i of the text (counted from 1) is replaced by byte XOR (i + K). Texts
// are scrambled as their UTF-8 bytes, so a name in any script scrambles and
// unscrambles exactly; the result has as many bytes as the input and applying
// the scramble twice gives the input back. Scrambled texts are arbitrary bytes
// (a zero byte included) and are stored as BLOB values.
//
// K is 7. It is part of the stored data: rows scrambled with one K cannot be
// read with another, so it must never change. Since i + K must stay within
// 8 bits, a text of more than 255 - K = 248 bytes cannot be scrambled (about
// 82 letters of Devanagari, which take three bytes each in UTF-8).
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

inline constexpr int kScrambleOffset = 7;
inline constexpr std::size_t kMaxScrambleBytes = 255 - kScrambleOffset;

// The scrambled (or unscrambled) bytes of `text`; nullopt when the text is
// longer than kMaxScrambleBytes.
std::optional<std::string> ScrambleText(std::string_view text);

// True when `text` is short enough to be scrambled.
inline bool CanScramble(std::string_view text) { return text.size() <= kMaxScrambleBytes; }

// Database forms: the scrambled UTF-8 bytes of a text, never a null array (an
// empty text gives an empty, non-null array so it binds as an empty value),
// and the text read back from stored scrambled bytes.
QByteArray ScrambledBytes(std::string_view text);
QString UnscrambledText(const QByteArray& stored);

}  // namespace orvik
