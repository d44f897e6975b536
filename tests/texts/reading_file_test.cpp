// The reading-file format and its lookup.
#include "texts/reading_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "texts/texts_fixture.h"

namespace orvik {
namespace {

using testing::ReadBytes;
using testing::RecordWithKeyField;
using testing::ScratchDir;
using testing::WriteBytes;

// The stored bytes are a contract with every reading file ever shipped: odd
// positions lowered by 3, even ones raised by 3.
TEST(ReadingFormat, ShiftOfThreeDownAtOddUpAtEvenPositions) {
    // Odd positions are lowered by 3 and even ones raised by 3, counting from 1: 'H' 72 becomes 69
    // 'E', 'i' 105 becomes 108 'l', and '!' 33 becomes 30.
    std::string field = "El\x1e";  // "Hi!" stored
    // The field is padded with spaces to its full length. Unscrambling drops that padding and
    // gives back the three characters.
    field.resize(kReadingTextLength, ' ');
    EXPECT_EQ(UnscrambleReading(field), "Hi!");
    EXPECT_EQ(ScrambleReading("Hi!"), "El\x1e");
    // 20 bytes of key plus 4500 bytes of reading, which is the largest text accepted below.
    EXPECT_EQ(kReadingRecordLength, 4520u);

    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"byte arithmetic wraps", std::string("\x01\xfe\x02\xff", 4)},
        {"line ends", "one\r\n\r\ntwo"},
        {"reading that ends in spaces keeps them", "ends in two  "},
        {"every printable character",
         [] {
             // Every byte from space up to the one before DEL, which makes 95 characters.
             std::string s;
             for (char c = ' '; c < 0x7f; ++c) s += c;
             return s;
         }()},
    };
    for (const Case& c : cases) {
        // Each text is stored under a three-letter key and read back. The round trip must be
        // exact, including bytes that wrap past 0 or 255, line ends and trailing spaces.
        const std::optional<std::string> stored = MakeReadingRecord("KEY", c.text);
        ASSERT_TRUE(stored) << c.name;
        const std::string& record = *stored;
        ASSERT_EQ(record.size(), kReadingRecordLength) << c.name;
        // The key is left-aligned and padded with spaces to 20 bytes.
        EXPECT_EQ(record.substr(0, kReadingKeyLength), "KEY" + std::string(17, ' ')) << c.name;
        EXPECT_EQ(UnscrambleReading(std::string_view(record).substr(kReadingKeyLength)), c.text) << c.name;
    }
}

TEST(ReadingFormat, RefusesWhatTheRecordCannotHold) {
    std::string error;
    // Three kinds of key are refused: empty keys, keys with an inner space, and keys longer than
    // 20 bytes. The error text is written for the caller.
    EXPECT_FALSE(MakeReadingRecord("", "text", &error));
    EXPECT_FALSE(MakeReadingRecord("A L", "text", &error));
    EXPECT_FALSE(MakeReadingRecord(std::string(21, 'A'), "text", &error));
    EXPECT_TRUE(MakeReadingRecord(std::string(20, 'A'), "text", &error));
    // 4500 bytes is the limit. One byte more is refused, and the message names the length that was
    // given.
    EXPECT_TRUE(MakeReadingRecord("A", std::string(4500, 'x'), &error));
    EXPECT_FALSE(MakeReadingRecord("A", std::string(4501, 'x'), &error));
    EXPECT_NE(error.find("4501"), std::string::npos) << error;
    // '#' at an odd position is stored as a space, which the reader strips.
    EXPECT_FALSE(MakeReadingRecord("A", "#", &error));
    // At position 2 the '#' is raised to '&', so this record is accepted.
    EXPECT_TRUE(MakeReadingRecord("A", "x#", &error));
}

TEST(ReadingFormat, RecordCountIsTheNearestWholeNumberAndAtLeastOne) {
    // The length is divided by 4520 and rounded half up. 6779 is 1.4998 records and gives 1, 6780
    // is exactly 1.5 and gives 2, and 11300 is 2.5 and gives 3. Zero and negative lengths give 1.
    // The count does not say whether the last record is whole.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {0, 1},    {1, 1},    {2259, 1},  {2260, 1},  {4520, 1},   {6779, 1},
        {6780, 2}, {9040, 2}, {11299, 2}, {11300, 3}, {45200, 10}, {-5, 1},
    };
    for (const auto& [length, count] : cases) EXPECT_EQ(ReadingRecordCount(length), count) << length;
}

// Before each test the fixture writes five records to a scratch folder. The key "AA" appears
// twice, and "LA" is stored with leading spaces in its key field.
class ReadingLookup : public ::testing::Test {
protected:
    void SetUp() override {
        file = dir.File("readings.txt");
        // The order of concatenation is the file order. The two "AA" records at first and fourth
        // place let a test see which one a lookup returns.
        WriteBytes(file,
                   RecordWithKeyField("AA", "first AA") + RecordWithKeyField("AL", "Sun Aries, Moon Pisces") +
                       RecordWithKeyField("   LA", "Sun Pisces, Moon Aries") +
                       RecordWithKeyField("AA", "second AA") + RecordWithKeyField("ZZ", "the last record"));
    }
    ScratchDir dir;
    std::string file;
};

TEST_F(ReadingLookup, FirstRecordWhoseTrimmedKeyMatches) {
    const struct {
        const char* key;
        std::optional<std::string> text;
    } cases[] = {
        {"AL", "Sun Aries, Moon Pisces"},  // stored "AL" and 18 spaces
        {"LA", "Sun Pisces, Moon Aries"},  // stored with leading spaces
        {" AL  ", "Sun Aries, Moon Pisces"},
        {"AA", "first AA"},
        {"ZZ", "the last record"},
        {"A", std::nullopt},
        {"ALX", std::nullopt},
        {"al", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    ReadingFile reading(file);
    ASSERT_TRUE(reading.isOpen());
    EXPECT_EQ(reading.recordCount(), 5);
    // Keys come back trimmed, in file order, with duplicates kept.
    EXPECT_EQ(reading.Keys(), (std::vector<std::string>{"AA", "AL", "LA", "AA", "ZZ"}));
    for (const auto& c : cases) {
        // The lookup on the open object and the one-call helper that takes a path must agree. The
        // key asked for is trimmed like the stored one, but the match is whole and case-sensitive:
        // "A" and "ALX" are not prefix matches, "al" misses, and a blank key finds nothing.
        EXPECT_EQ(reading.Find(c.key), c.text) << '"' << c.key << '"';
        EXPECT_EQ(LookupReading(file, c.key), c.text) << '"' << c.key << '"';
    }
}

TEST_F(ReadingLookup, MissingEmptyShortOrDamagedFilesFindNothing) {
    const std::string full = ReadBytes(file);
    struct Case {
        const char* name;
        std::string bytes;
        const char* key;
        std::optional<std::string> text;
    };
    std::string damaged = full;
    // Offset 4520 is where the second record ("AL") starts. Add 20 for its key field, then go 5
    // bytes into its reading.
    damaged[4520 + 20 + 5] = '\x05';  // a control character inside the reading of "AL"
    // 6520 bytes hold one whole record and part of the second. Only the whole one is searched. The
    // full size minus 1 still rounds to 5 records, yet "ZZ" is not found because its record is
    // short. The 8 trailing bytes are ignored.
    const Case cases[] = {
        {"empty file", "", "AL", std::nullopt},
        {"shorter than one record", full.substr(0, 3000), "AA", std::nullopt},
        {"key field only", full.substr(0, 20), "AA", std::nullopt},
        {"cut inside the second record: the first is whole", full.substr(0, 4520 + 2000), "AA", "first AA"},
        {"cut inside the second record: the second is not there", full.substr(0, 4520 + 2000), "AL",
         std::nullopt},
        {"cut just before the last record's end", full.substr(0, full.size() - 1), "ZZ", std::nullopt},
        {"extra bytes after the last record", full + "trailing", "ZZ", "the last record"},
        {"damaged reading", damaged, "AL", std::nullopt},
        {"damage elsewhere does not matter", damaged, "LA", "Sun Pisces, Moon Aries"},
        {"nothing but spaces", std::string(3 * 4520, ' '), "AL", std::nullopt},
        {"nothing but zero bytes", std::string(4520, '\0'), "AL", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string path = dir.File("case.txt");
        WriteBytes(path, c.bytes);
        EXPECT_EQ(LookupReading(path, c.key), c.text) << c.name;
        // A damaged record is told apart from a key that is not there.
        ReadingFile reading(path);
        // Only the damaged-reading case is expected to report Damaged. Records that are blank or
        // zero-filled count as not found, so a lookup tells damaged text apart from a key that is
        // not there.
        const ReadingFile::Lookup expected = c.text ? ReadingFile::Lookup::Found
                                             : std::string(c.name) == "damaged reading"
                                                 ? ReadingFile::Lookup::Damaged
                                                 : ReadingFile::Lookup::NotFound;
        EXPECT_EQ(reading.Look(c.key).lookup, expected) << c.name;
    }
    // A missing file, a folder and an empty path all give no text rather than an error.
    EXPECT_EQ(LookupReading(dir.File("no such file.txt"), "AL"), std::nullopt);
    EXPECT_EQ(LookupReading(dir.path().string(), "AL"), std::nullopt) << "a folder";
    EXPECT_EQ(LookupReading("", "AL"), std::nullopt);
    // A file that did not open reports zero records and no keys.
    ReadingFile missing(dir.File("no such file.txt"));
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.recordCount(), 0);
    EXPECT_TRUE(missing.Keys().empty());
}

TEST_F(ReadingLookup, ReadsAReadOnlyFileAndLeavesItAsItWas) {
    const std::string before = ReadBytes(file);
    const auto time = std::filesystem::last_write_time(file);
    // Only the owner may read the file, so any attempt to open it for writing would fail.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::replace);
    {
        ReadingFile reading(file);
        EXPECT_EQ(reading.Find("ZZ"), "the last record");
        EXPECT_EQ(reading.Find("nothing"), std::nullopt);
        // This checks that a lookup after a miss, on the same open file, still finds its record.
        EXPECT_EQ(reading.Find("AL"), "Sun Aries, Moon Pisces") << "a second lookup on the open file";
    }
    EXPECT_EQ(ReadBytes(file), before);
    // The modification time must be unchanged, which shows the file was not rewritten, even with
    // the same bytes.
    EXPECT_EQ(std::filesystem::last_write_time(file), time);
}

TEST(AnsiText, CodePage1252ToUtf8) {
    EXPECT_EQ(AnsiToUtf8("plain, text\r\n"), "plain, text\r\n");
    // In code page 1252 byte 0xE9 is é, and it becomes its two-byte UTF-8 form. The next line uses
    // 0x80, 0x93, 0x94 and 0x97, the range where code page 1252 maps bytes to the euro sign, curly
    // quotes and the em dash.
    EXPECT_EQ(AnsiToUtf8("caf\xe9"), "caf\xc3\xa9");
    EXPECT_EQ(AnsiToUtf8("\x80 \x93quoted\x94 \x97"),
              "\xe2\x82\xac \xe2\x80\x9cquoted\xe2\x80\x9d \xe2\x80\x94");
    // Tabs, CR LF and bytes above 127 count as reading text. NUL and DEL do not.
    EXPECT_TRUE(IsReadingText("tab\there\r\nand \xe9"));
    EXPECT_FALSE(IsReadingText(std::string("nul\0", 4)));
    EXPECT_FALSE(IsReadingText("del\x7f"));
}

}  // namespace
}  // namespace orvik
