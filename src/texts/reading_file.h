#pragma once
// Reading the reading files: records by number, the lookup of a key and the
// text of the record found (see texts/reading_format.h for the layout).
//
// The lookup never writes and never fails loudly: a missing, empty or short
// file, or a key that is not there, is "not found"; a record whose key is
// there but whose text is not text is told apart as damaged.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/reading_format.h"

namespace orvik {

// Records in a file of `fileLength` bytes: fileLength / 4520 to the nearest
// whole number (halves up), and at least 1.
std::int64_t ReadingRecordCount(std::int64_t fileLength);

// True when an unscrambled text reads as text: no control characters except
// tab, carriage return and line feed, and no DEL. Anything else means the
// record is damaged.
bool IsReadingText(std::string_view text);

// Single-byte text of the Windows ANSI code page (1252) to UTF-8.
std::string AnsiToUtf8(std::string_view text);

// One reading file, open for reading while the object lives.
class ReadingFile {
public:
    explicit ReadingFile(const std::string& path);

    // False when the path is not a readable regular file.
    bool isOpen() const { return open_; }
    // ReadingRecordCount of the file's length; 0 when not open.
    std::int64_t recordCount() const { return open_ ? ReadingRecordCount(length_) : 0; }

    // The unscrambled text of the first record whose key, trimmed of spaces
    // on both sides, equals `key` (also trimmed). Records 1 to recordCount()
    // are examined in order; a record the file does not hold completely is
    // not there. Not found (nullopt) when no record matches or when the
    // first one that matches holds a damaged text.
    std::optional<std::string> Find(std::string_view key);

    // The same lookup, telling a damaged record from a key that is not there.
    enum class Lookup { Found, NotFound, Damaged };
    struct Looked {
        Lookup lookup = Lookup::NotFound;
        std::string text;  // when found
    };
    Looked Look(std::string_view key);

    // The trimmed keys of the records the file holds completely, in order.
    std::vector<std::string> Keys();

private:
    // Record n (1-based), all kReadingRecordLength bytes, or nullopt.
    std::optional<std::string> Record(std::int64_t n);

    std::ifstream in_;
    std::int64_t length_ = 0;
    bool open_ = false;
};

// Opens the file, finds the key and closes the file again.
std::optional<std::string> LookupReading(const std::string& path, std::string_view key);

}  // namespace orvik
