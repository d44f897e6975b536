/*
 * Reads fixed-length records from a reading file opened in binary mode, each record being a key
 * field followed by scrambled text. The constructor records the file size and opens the stream.
 * Record seeks to a 1-based record and reads it whole, and Look, Find and Keys walk records 1 to
 * recordCount() through it. Look trims the key field, unscrambles the rest with UnscrambleReading
 * and checks the result with IsReadingText.
 */
#include "texts/reading_file.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/values.h"

namespace orvik {

namespace {

std::string_view Trimmed(std::string_view s) {
    // Only spaces are trimmed; tabs and other blanks stay part of the key.
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// Code page 1252 at 0x80..0x9F; the five unused codes keep their value.
constexpr char32_t kAnsiHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::int64_t ReadingRecordCount(std::int64_t fileLength) {
    const auto size = static_cast<std::int64_t>(kReadingRecordLength);
    // Rounds to the nearest whole record: with 4520-byte records, a 6780-byte file gives (6780 +
    // 2260) / 4520 = 2. Record refuses a record that does not fit, so a short last record is
    // counted but never read.
    const std::int64_t n = fileLength > 0 ? (fileLength + size / 2) / size : 0;
    return n < 1 ? 1 : n;
}

bool IsReadingText(std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up pass, so text in code-page or multi-byte encodings is accepted.
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return false;
    }
    return true;
}

std::string AnsiToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Only 0x80..0x9F go through the table; every other byte becomes the code point of the
        // same value.
        AppendUtf8(out, c >= 0x80 && c < 0xA0 ? kAnsiHigh[c - 0x80] : char32_t{c});
    }
    return out;
}

ReadingFile::ReadingFile(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p(path);
    // Any failure leaves open_ false and length_ 0, so recordCount() is 0 and every lookup finds
    // nothing.
    if (path.empty() || !std::filesystem::is_regular_file(p, ec) || ec) return;
    const std::uintmax_t size = std::filesystem::file_size(p, ec);
    if (ec) return;
    in_.open(p, std::ios::in | std::ios::binary);
    if (!in_.is_open()) return;
    length_ = static_cast<std::int64_t>(size);
    open_ = true;
}

std::optional<std::string> ReadingFile::Record(std::int64_t n) {
    const auto size = static_cast<std::int64_t>(kReadingRecordLength);
    // The n * size test rejects a record that would run past the end of the file.
    if (!open_ || n < 1 || n * size > length_) return std::nullopt;
    std::string record(kReadingRecordLength, '\0');
    // clear() resets an end-of-file or fail state left by an earlier read, so the seek can
    // succeed.
    in_.clear();
    in_.seekg((n - 1) * size);
    if (!in_) return std::nullopt;
    in_.read(record.data(), size);
    if (in_.gcount() != size) return std::nullopt;
    return record;
}

ReadingFile::Looked ReadingFile::Look(std::string_view key) {
    const std::string_view wanted = Trimmed(key);
    if (wanted.empty()) return {};
    const std::int64_t count = recordCount();
    for (std::int64_t n = 1; n <= count; ++n) {
        const std::optional<std::string> record = Record(n);
        // An unreadable record is skipped rather than ending the search.
        if (!record) continue;
        const std::string_view view(*record);
        if (Trimmed(view.substr(0, kReadingKeyLength)) != wanted) continue;
        std::string text = UnscrambleReading(view.substr(kReadingKeyLength));
        // The first matching record decides the result: a damaged text there ends the search even
        // if a later record has the same key.
        if (!IsReadingText(text)) return {Lookup::Damaged, {}};
        return {Lookup::Found, std::move(text)};
    }
    return {};
}

std::optional<std::string> ReadingFile::Find(std::string_view key) {
    Looked looked = Look(key);
    if (looked.lookup != Lookup::Found) return std::nullopt;
    return std::move(looked.text);
}

std::vector<std::string> ReadingFile::Keys() {
    std::vector<std::string> keys;
    const std::int64_t count = recordCount();
    for (std::int64_t n = 1; n <= count; ++n)
        if (const std::optional<std::string> record = Record(n))
            keys.emplace_back(Trimmed(std::string_view(*record).substr(0, kReadingKeyLength)));
    return keys;
}

std::optional<std::string> LookupReading(const std::string& path, std::string_view key) {
    ReadingFile file(path);
    return file.Find(key);
}

}  // namespace orvik
