#pragma once
// Reading and rounding values, the same way everywhere in the program: the
// number a text box holds, rounding halves to the even neighbour, and texts
// trimmed of their blanks.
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

}  // namespace orvik
