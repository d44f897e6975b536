#pragma once
// Reading and rounding values, the same way everywhere in the program: the
// number a text box holds, rounding halves to the even neighbour, and texts
// trimmed of their blanks.
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// The number value of a text box: the leading number of the text (blanks
// before it skipped; sign, digits, decimal point, exponent), 0 when the text
// does not start with a number or its value is not finite. "05" is 5, "+5" is
// 5, "12abc" is 12, "7.8e1" is 78. What the chart is computed from and what a
// stored request keeps are both read this way.
double NumberValue(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -0.5 -> -0), whatever rounding mode the processor is in.
// Infinities and NaN come back as they are.
double RoundHalfEven(double x);

// The text without the spaces at its start and end (other blanks stay).
std::string Trim(std::string_view text);

// The text (UTF-8) without the blanks at either end: the ASCII blanks (tab,
// line feed, vertical tab, form feed, carriage return, space) and the Unicode
// spaces (no-break space, the typographic spaces, ideographic space and the
// line and paragraph separators).
std::string_view TrimBlanks(std::string_view text);

// `c` written as UTF-8 onto the end of `out` (one to four bytes).
void AppendUtf8(std::string& out, char32_t c);

// A whole number written with the digits 0-9 only, blanks around it allowed
// (TrimBlanks), of at most `maxDigits` digits (at most nine, so that it fits
// an int); nullopt for any other text, an empty one included. "07" is 7,
// "+7", "7.0" and "" are not whole numbers.
std::optional<int> ReadWholeNumber(std::string_view text, int maxDigits = 9);
// The same within [low, high].
std::optional<int> ReadWholeNumber(std::string_view text, int low, int high, int maxDigits = 9);

}  // namespace orvik
