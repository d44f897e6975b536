/*
 * Reads numbers from text, rounds halves to even, trims text and writes UTF-8. NumberValue scans
 * the longest leading number by hand and only then converts it. LeadingBlank and TrailingBlank
 * recognise a blank as one to three UTF-8 bytes, and TrimBlanks peels such blanks off both ends.
 * ReadWholeNumber trims with TrimBlanks before it checks its digits.
 */
#include "engine/values.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace orvik {

double NumberValue(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    // start is taken before the sign, so the sign is part of the text converted below. A lone sign
    // or a lone point has no digit and gives 0.
    const std::size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
        ++i;
        digits = true;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            digits = true;
        }
    }
    if (!digits) return 0.0;
    std::size_t end = i;
    // An exponent counts only when a digit follows its optional sign: "5e" and "5e+" both read as
    // 5.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) {
            while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            end = j;
        }
    }
    // Up to 15 digits with no fraction or exponent are held exactly by a
    // double, so they need no general reading.
    const std::string_view written = text.substr(start, end - start);
    const std::size_t sign = written.front() == '+' || written.front() == '-' ? 1 : 0;
    // At most 15 digits stay below 10^15, so the int64 sum cannot overflow and converts to a
    // double exactly.
    if (written.size() - sign <= 15 && written.find_first_of(".eE") == std::string_view::npos) {
        std::int64_t whole = 0;
        for (std::size_t k = sign; k < written.size(); ++k) whole = whole * 10 + (written[k] - '0');
        const auto value = static_cast<double>(whole);
        return written.front() == '-' ? -value : value;
    }
    // strtod needs a terminated string, so the scanned part is copied first. "1e999" overflows to
    // infinity and is therefore read as 0.
    const std::string number(written);
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

double RoundHalfEven(double x) {
    const double nearest = std::round(x);  // halves away from zero
    // Only exact halves fall through. 2.5 gives 1.25 - 0.25 = 1, doubled to 2. 3.5 gives 1.5,
    // rounded to 2, doubled to 4. -2.5 gives -1, doubled to -2. An infinity gives NaN in this test
    // and returns from std::round.
    if (std::fabs(x - std::trunc(x)) != 0.5) return nearest;
    // A half, k + 1/2: x / 2 - 1/4 is exactly k / 2 (toward zero), whole when
    // k is even; rounding it away from zero and doubling gives the even
    // neighbour. The sign is kept for -0.5, as the processor's rounding does.
    return std::copysign(2.0 * std::round(x / 2.0 - std::copysign(0.25, x)), x);
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

namespace {

// The length of the blank that starts `text`, 0 when it starts with none.
std::size_t LeadingBlank(std::string_view text) {
    if (text.empty()) return 0;
    const auto c = static_cast<unsigned char>(text[0]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    const auto at = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Each multi-byte blank is matched by its exact lead and continuation bytes, and the size
    // checks keep every at() inside the text.
    if (c == 0xC2 && text.size() >= 2 && (at(1) == 0x85 || at(1) == 0xA0)) return 2;  // U+0085, U+00A0
    if (text.size() < 3) return 0;
    if (c == 0xE1 && at(1) == 0x9A && at(2) == 0x80) return 3;  // U+1680
    if (c == 0xE2 && at(1) == 0x80 &&
        ((at(2) >= 0x80 && at(2) <= 0x8A) || at(2) == 0xA8 || at(2) == 0xA9 || at(2) == 0xAF))
        return 3;                                               // U+2000..U+200A, U+2028, U+2029, U+202F
    if (c == 0xE2 && at(1) == 0x81 && at(2) == 0x9F) return 3;  // U+205F
    if (c == 0xE3 && at(1) == 0x80 && at(2) == 0x80) return 3;  // U+3000
    return 0;
}

// The length of the blank that ends `text`, 0 when it ends with none.
std::size_t TrailingBlank(std::string_view text) {
    // A tail of 1, 2 or 3 bytes counts only when the whole tail is exactly one blank, so a
    // trailing multi-byte blank is removed as a whole.
    for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
        const std::string_view tail = text.substr(text.size() - length);
        if (LeadingBlank(tail) == length) return length;
    }
    return 0;
}

}  // namespace

// The byte count follows the value: one byte below 0x80, two below 0x800, three below 0x10000,
// otherwise four. Each continuation byte carries six bits under 10xxxxxx.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Both loops repeat, so runs of mixed blanks are removed. The result is a view into the caller's
// text and must not outlive it.
std::string_view TrimBlanks(std::string_view text) {
    while (const std::size_t n = LeadingBlank(text)) text.remove_prefix(n);
    while (const std::size_t n = TrailingBlank(text)) text.remove_suffix(n);
    return text;
}

std::optional<int> ReadWholeNumber(std::string_view text, int maxDigits) {
    const std::string_view digits = TrimBlanks(text);
    // The nine-digit cap keeps n at most 999999999, below the int limit. A sign or a decimal point
    // fails the digit test below.
    if (digits.empty() || digits.size() > static_cast<std::size_t>(maxDigits) || digits.size() > 9)
        return std::nullopt;
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<int> ReadWholeNumber(std::string_view text, int low, int high, int maxDigits) {
    const std::optional<int> n = ReadWholeNumber(text, maxDigits);
    if (!n || *n < low || *n > high) return std::nullopt;
    return n;
}

}  // namespace orvik
