#pragma once
// The layout of the reading files and the scrambling of their texts.
//
// A reading file ("sgntab.txt", "Venus.txt", "Jupiter.txt", "Saturn.txt",
// "Ascendent.txt") is a run of fixed-length records without a header:
//
//   offset  length  field
//        0      20  key: single-byte characters, left-aligned, space-padded
//       20    4500  text: single-byte characters, scrambled, space-padded
//
// Scrambling: the stored text is the reading with every character at an odd
// position (1st, 3rd, ...) lowered by kReadingShift and every character at an
// even position raised by it, byte arithmetic modulo 256. To read it, strip
// the padding spaces at the end and apply the opposite shifts. A reading whose
// scrambled form would end in a space cannot be stored (the space would be
// taken for padding); MakeReadingRecord refuses it.
//
// Header-only: the reading-file builder (tools/orvik_mkreadings) uses it
// without the rest of the library.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

inline constexpr std::size_t kReadingKeyLength = 20;
inline constexpr std::size_t kReadingTextLength = 4500;
inline constexpr std::size_t kReadingRecordLength = kReadingKeyLength + kReadingTextLength;  // 4520
inline constexpr int kReadingShift = 3;

namespace detail {
// Adds `up` at odd positions and subtracts it at even ones (1-based).
inline std::string ShiftAlternately(std::string_view text, int up) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int delta = (i % 2 == 0) ? up : -up;  // index 0 is position 1
        const unsigned char c = static_cast<unsigned char>(out[i]);
        out[i] = static_cast<char>(static_cast<unsigned char>((c + delta + 256) % 256));
    }
    return out;
}
}  // namespace detail

// The stored form of a reading (no padding added).
inline std::string ScrambleReading(std::string_view text) {
    return detail::ShiftAlternately(text, -kReadingShift);
}

// The reading held in a text field: trailing spaces removed, then unshifted.
inline std::string UnscrambleReading(std::string_view field) {
    const std::size_t end = field.find_last_not_of(' ');
    return detail::ShiftAlternately(field.substr(0, end == std::string_view::npos ? 0 : end + 1),
                                    kReadingShift);
}

// One record of kReadingRecordLength bytes, or nullopt with `error` set when
// the key is empty, holds a space or is longer than its field, or the text
// does not fit or does not survive the round trip through the field.
inline std::optional<std::string> MakeReadingRecord(std::string_view key, std::string_view text,
                                                    std::string* error = nullptr) {
    auto fail = [error](const std::string& why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (key.empty() || key.size() > kReadingKeyLength || key.find(' ') != std::string_view::npos)
        return fail("key \"" + std::string(key) + "\" must be 1 to 20 characters without spaces");
    if (text.size() > kReadingTextLength)
        return fail("text of \"" + std::string(key) + "\" is " + std::to_string(text.size()) +
                    " bytes, more than the 4500 of its field");
    const std::string scrambled = ScrambleReading(text);
    if (!scrambled.empty() && scrambled.back() == ' ')
        return fail("text of \"" + std::string(key) + "\" ends in a character that scrambles to a space");
    std::string record(kReadingRecordLength, ' ');
    record.replace(0, key.size(), key);
    record.replace(kReadingKeyLength, scrambled.size(), scrambled);
    return record;
}

}  // namespace orvik
