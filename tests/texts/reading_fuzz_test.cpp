// The reader fed random, cut and corrupted files: it never crashes, never
// changes the file, and what it returns is always whole text.
#include <gtest/gtest.h>

#include <random>

#include "texts/reading_file.h"
#include "texts/texts_fixture.h"

namespace orvik {
namespace {

using testing::ReadBytes;
using testing::RecordWithKeyField;
using testing::ScratchDir;
using testing::WriteBytes;

// Keys looked up in every file; besides the four keys the fixture records hold, it has keys that
// no record holds and degenerate ones, so a lookup that must miss is exercised on each file.
const char* const kKeys[] = {"AA", "AL", "LA", "B", "ZZ", "", "A", "   "};

// Looks every key up and checks the answer is text; returns the answers.
std::vector<std::optional<std::string>> LookUpAll(const std::string& path) {
    // Answers are kept in kKeys order, so a caller can pair found[k] with kKeys[k].
    std::vector<std::optional<std::string>> found;
    // A fresh ReadingFile per call, so each round reads the bytes just written, not anything from
    // an earlier round.
    ReadingFile file(path);
    for (const char* key : kKeys) {
        found.push_back(file.Find(key));
        if (found.back()) {
            // Only a found answer is checked; a missing key is a valid outcome for any file.
            EXPECT_TRUE(IsReadingText(*found.back())) << key;
            EXPECT_LE(found.back()->size(), kReadingTextLength) << key;
        }
    }
    // Keys() must also stay within the key length whatever the file holds.
    for (const std::string& key : file.Keys()) EXPECT_LE(key.size(), kReadingKeyLength);
    return found;
}

// Each round writes a random file of 0 up to four record lengths and looks up every key; the test
// passes only if the reader returns and the file's bytes are unchanged.
TEST(ReadingFuzz, RandomFilesNeverCrashOrChange) {
    ScratchDir dir;
    const std::string path = dir.File("random.txt");
    // A fixed seed makes every round repeat the same bytes, so a failing round number stays
    // meaningful.
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> byte(0, 255);
    // Four record lengths give files of zero to four whole records, most of them ending in a
    // partial record.
    std::uniform_int_distribution<int> length(0, 4 * static_cast<int>(kReadingRecordLength));
    for (int round = 0; round < 200; ++round) {
        std::string bytes(static_cast<std::size_t>(length(rng)), '\0');
        for (char& c : bytes) c = static_cast<char>(byte(rng));
        // Now and then a key field that matches, over a random text.
        if (round % 3 == 0 && bytes.size() >= kReadingKeyLength)
            bytes.replace(0, kReadingKeyLength, "AL" + std::string(18, ' '));
        WriteBytes(path, bytes);
        LookUpAll(path);
        // ASSERT stops at the first file the reader changed, naming its round.
        ASSERT_EQ(ReadBytes(path), bytes) << "round " << round;
    }
}

// A file of four known records is cut at random lengths and then overwritten in random bytes; cut
// files must answer exactly the records that survive whole.
TEST(ReadingFuzz, CutAndCorruptedFilesFindOnlyWholeRecords) {
    ScratchDir dir;
    const std::string path = dir.File("cut.txt");
    // The third key field is written with leading spaces and its text holds CRLF pairs, so
    // trimming and line breaks inside a record are exercised.
    const std::string full = RecordWithKeyField("AA", "first") + RecordWithKeyField("AL", "second reading") +
                             RecordWithKeyField("  LA", "third\r\n\r\nreading") +
                             RecordWithKeyField("B", "fourth");
    WriteBytes(path, full);
    // The answers from the uncut file are the reference: a key whose record survives a cut must
    // give the same answer.
    const std::vector<std::optional<std::string>> whole = LookUpAll(path);

    std::mt19937 rng(7);
    std::uniform_int_distribution<std::size_t> cut(0, full.size());
    for (int round = 0; round < 200; ++round) {
        // Round 0 is forced to length 0, so the empty file is always tried; the other cuts fall
        // anywhere from 0 to the full size.
        const std::size_t length = round == 0 ? 0 : cut(rng);
        const std::string bytes = full.substr(0, length);
        WriteBytes(path, bytes);
        const std::vector<std::optional<std::string>> found = LookUpAll(path);
        ASSERT_EQ(ReadBytes(path), bytes);
        // Records 1..4 hold AA, AL, LA, B: a record cut short is not there.
        const std::size_t wholeRecords = length / kReadingRecordLength;
        // Maps each fixture key to its 1-based record; a length of two and a half records gives
        // wholeRecords 2, so AA and AL must match the full file while LA and B must be absent.
        const std::pair<const char*, std::size_t> recordOf[] = {{"AA", 1}, {"AL", 2}, {"LA", 3}, {"B", 4}};
        for (std::size_t k = 0; k < std::size(kKeys); ++k) {
            std::size_t record = 0;
            for (const auto& [key, n] : recordOf)
                if (std::string(key) == kKeys[k]) record = n;
            if (record != 0 && record <= wholeRecords)
                EXPECT_EQ(found[k], whole[k]) << kKeys[k] << " in " << length << " bytes";
            else
                EXPECT_EQ(found[k], std::nullopt) << kKeys[k] << " in " << length << " bytes";
        }
    }

    // Indices run to full.size() - 1, so every overwrite lands inside the file and the length
    // never changes.
    std::uniform_int_distribution<std::size_t> at(0, full.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        std::string bytes = full;
        // Round r overwrites 1 + r % 8 bytes: round 0 one byte, round 7 eight, round 8 one again.
        for (int flips = 0; flips < 1 + round % 8; ++flips) bytes[at(rng)] = static_cast<char>(byte(rng));
        WriteBytes(path, bytes);
        // Answers from a corrupted file are not compared; only the text checks inside LookUpAll
        // and the unchanged bytes below apply.
        LookUpAll(path);
        ASSERT_EQ(ReadBytes(path), bytes);
    }
}

}  // namespace
}  // namespace orvik
