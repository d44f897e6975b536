// The reading files the build puts beside the program, checked against their
// sources in data/texts/: every key is there, every text comes back exactly,
// the files are what the builder makes now, and the texts are readings of
// their own rather than one template with the names swapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "texts/knowhow.h"
#include "texts/reading_file.h"
#include "texts/texts_fixture.h"

namespace orvik {
namespace {

using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

// Both folders come from macros set by the build. Sources are read from the data tree, and the
// built reading files from the binary folder.
const std::string kData = ORVIK_DATA_DIR "/texts/";
const std::string kBin = ORVIK_BIN_DIR "/";

// One reading file and the sources it is built from. Letters is 2 for the file keyed by pairs of
// signs and 1 for the others.
struct Source {
    const char* file;  // the reading file
    int letters;       // sign letters in a key
    std::vector<std::string> sources;
};

std::vector<Source> Sources() {
    std::vector<std::string> sunMoon;
    for (const char* sign :
         {"01_aries", "02_taurus", "03_gemini", "04_cancer", "05_leo", "06_virgo", "07_libra", "08_scorpio",
          "09_sagittarius", "10_capricorn", "11_aquarius", "12_pisces"})
        sunMoon.push_back(kData + "sun_moon/" + sign + ".txt");
    // sgntab.txt gathers the records of twelve sources in the order listed. Each of the other four
    // files has one source.
    return {{"sgntab.txt", 2, sunMoon},
            {"Venus.txt", 1, {kData + "venus.txt"}},
            {"Jupiter.txt", 1, {kData + "jupiter.txt"}},
            {"Saturn.txt", 1, {kData + "saturn.txt"}},
            {"Ascendent.txt", 1, {kData + "ascendant.txt"}}};
}

// The source format, read independently of the builder: '@KEY' starts a
// record; in a reading a paragraph's lines join with a space and paragraphs
// with CR LF CR LF; in a table every line stays a line (CR LF).
std::vector<std::pair<std::string, std::string>> ParseSource(const std::string& path, bool paragraphs) {
    // Holds each record's key with its raw lines. Lines before the first '@' line belong to no
    // record and are dropped, so a leading comment never reaches a record.
    std::vector<std::pair<std::string, std::vector<std::string>>> raw;
    std::istringstream in(ReadBytes(path));
    for (std::string line; std::getline(in, line);) {
        // rfind at position 0 is a starts-with test. The key is the rest of the line after '@',
        // kept as it is.
        if (line.rfind('@', 0) == 0)
            raw.push_back({line.substr(1), {}});
        else if (!raw.empty())
            raw.back().second.push_back(line);
    }
    std::vector<std::pair<std::string, std::string>> records;
    for (auto& [key, lines] : raw) {
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        // Trailing blank lines were removed just above, so they add no line end.
        std::string text;
        // Example in paragraph mode: the lines "a", "b", "", "", "c" give "a b", CR LF CR LF, "c".
        // Several blank lines in a row end just one paragraph.
        if (paragraphs) {
            std::string paragraph;
            for (const std::string& l : lines) {
                if (l.empty()) {
                    // A blank line closes the paragraph built so far. The separator goes only
                    // between paragraphs, never before the first one.
                    if (!paragraph.empty()) text += (text.empty() ? "" : "\r\n\r\n") + paragraph;
                    paragraph.clear();
                } else {
                    paragraph += (paragraph.empty() ? "" : " ") + l;
                }
            }
            // The last paragraph has no blank line after it, so it is added here.
            if (!paragraph.empty()) text += (text.empty() ? "" : "\r\n\r\n") + paragraph;
        } else {
            // Table mode keeps inner empty lines as empty lines. CR LF goes only between lines,
            // never after the last.
            for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
        }
        records.push_back({key, text});
    }
    return records;
}

// With 1 letter the inner loop inserts the same one-letter key twelve times, and the set keeps one
// copy, giving A to L. With 2 letters it gives all 144 pairs from AA to LL.
std::set<std::string> SignKeys(int letters) {
    std::set<std::string> keys;
    for (char a = 'A'; a <= 'L'; ++a)
        for (char b = 'A'; b <= 'L'; ++b) keys.insert(letters == 1 ? std::string(1, a) : std::string{a, b});
    return keys;
}

// Each argument is wrapped in single quotes so that a path with spaces reaches the builder as one
// argument. Standard error is discarded, and the status from std::system is returned, which is 0
// on success.
int RunBuilder(const std::vector<std::string>& args) {
    std::string command;
    for (const std::string& a : args) command += "'" + a + "' ";
    return std::system((command + "2>/dev/null").c_str());
}

TEST(ReadingFiles, EveryKeyIsFoundAndItsTextComesBackExactly) {
    for (const Source& s : Sources()) {
        SCOPED_TRACE(s.file);
        std::vector<std::pair<std::string, std::string>> expected;
        for (const std::string& path : s.sources)
            for (auto& record : ParseSource(path, true)) expected.push_back(record);

        ReadingFile file(kBin + s.file);
        ASSERT_TRUE(file.isOpen());
        // The file must be exactly one record per source record, with no header and no padding.
        EXPECT_EQ(std::filesystem::file_size(kBin + s.file), expected.size() * kReadingRecordLength);
        const std::vector<std::string> keys = file.Keys();
        // The keys must form the full sign set. The count below checks that no key repeats, which
        // the set alone would hide.
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), SignKeys(s.letters));
        EXPECT_EQ(keys.size(), s.letters == 1 ? 12u : 144u) << "each key once";
        for (const auto& [key, text] : expected) {
            EXPECT_EQ(file.Find(key), text) << key;
            // 4300 bytes leaves a margin of 200 below the 4500-byte field.
            EXPECT_LE(text.size(), 4300u) << key << ": the texts keep a margin in their field";
        }
    }
}

TEST(ReadingFiles, AreWhatTheBuilderMakesFromTheSources) {
    ScratchDir dir;
    for (const Source& s : Sources()) {
        // The builder's arguments are the mode "readings", the output path, the letter count, then
        // the sources in order.
        std::vector<std::string> args{kBin + "orvik_mkreadings", "readings", dir.File(s.file),
                                      std::to_string(s.letters)};
        args.insert(args.end(), s.sources.begin(), s.sources.end());
        ASSERT_EQ(RunBuilder(args), 0) << s.file;
        // Byte equality with the file in the binary folder shows that the file was built from the
        // current sources.
        EXPECT_TRUE(ReadBytes(dir.File(s.file)) == ReadBytes(kBin + s.file)) << s.file << " is not current";
    }
}

TEST(ReadingFiles, CompiledInKnowhowAndNotesAreTheSources) {
    const auto topics = ParseSource(kData + "knowhow.txt", false);
    // The grid has 48 cells less two empty ones, so 46 topics. Table mode is used because these
    // texts keep every line.
    EXPECT_EQ(topics.size(), 46u);
    for (const auto& [topic, text] : topics) EXPECT_EQ(KnowhowText(topic), text) << topic;
    const auto notes = ParseSource(kData + "notes.txt", false);
    ASSERT_EQ(notes.size(), 2u);
    // The notes are matched in source order, the sun and moon note first.
    EXPECT_EQ(notes[0], (std::pair<std::string, std::string>{
                            "sun_moon_note", std::string(ReadingNoteText(ReadingNote::SunMoon))}));
    EXPECT_EQ(notes[1], (std::pair<std::string, std::string>{
                            "ascendant_note", std::string(ReadingNoteText(ReadingNote::Ascendant))}));
}

// A fault in a source stops the build with a message and leaves no file.
TEST(ReadingFiles, BuilderRefusesFaultySources) {
    ScratchDir dir;
    std::string allTwelve;
    // A minimal valid one-letter source: records @A to @L, each with a one-line reading.
    for (char c = 'A'; c <= 'L'; ++c) allTwelve += std::string("@") + c + "\nA reading for " + c + ".\n";
    // Most faulty cases take the twelve valid records and add one fault. "@A\tB" puts a tab in a
    // key line, and the last case replaces the L record with 4501 bytes.
    const struct {
        const char* name;
        std::string source;
        bool ok;
    } cases[] = {
        {"all twelve keys", "# comment\n" + allTwelve, true},
        {"a key missing", allTwelve.substr(0, allTwelve.find("@L")), false},
        {"a key twice", allTwelve + "@A\nagain\n", false},
        {"a key that is no sign letter", allTwelve + "@M\ntext\n", false},
        {"text before the first record", "stray\n" + allTwelve, false},
        {"a record without text", allTwelve + "@X\n\n\n", false},
        {"a byte outside ASCII", allTwelve + "@Z\ncaf\xc3\xa9\n", false},
        {"a tab", "@A\tB\ntext\n" + allTwelve, false},
        {"a text too long for its field",
         allTwelve.substr(0, allTwelve.find("@L")) + "@L\n" + std::string(4501, 'x') + "\n", false},
    };
    for (const auto& c : cases) {
        const std::string source = dir.File("source.txt");
        const std::string out = dir.File("out.txt");
        // The output is removed first, so a file left by an earlier case cannot make a failed
        // build look as if it wrote one.
        std::filesystem::remove(out);
        WriteBytes(source, c.source);
        // The letter count is 1, so the keys must be exactly A to L.
        const int status = RunBuilder({kBin + "orvik_mkreadings", "readings", out, "1", source});
        EXPECT_EQ(status == 0, c.ok) << c.name;
        EXPECT_EQ(std::filesystem::exists(out), c.ok) << c.name;
        if (c.ok) {
            // A successful build is also read back through the lookup.
            EXPECT_EQ(LookupReading(out, "C"), "A reading for C.");
        }
    }
    // A key of three letters is refused, as is a call with no arguments at all.
    EXPECT_NE(RunBuilder({kBin + "orvik_mkreadings", "readings", dir.File("x"), "3", dir.File("source.txt")}),
              0);
    EXPECT_NE(RunBuilder({kBin + "orvik_mkreadings"}), 0);
}

// Word 4-grams, with the names of signs, planets and the ascendant left out
// so that a text with only its names changed would share nearly all of them.
std::set<std::string> Grams(const std::string& text) {
    // The names are lowercase because each word is lowercased before the check. Both spellings of
    // the ascendant are listed.
    static const std::set<std::string> names = {"aries",    "taurus", "gemini",    "cancer",      "leo",
                                                "virgo",    "libra",  "scorpio",   "sagittarius", "capricorn",
                                                "aquarius", "pisces", "sun",       "moon",        "venus",
                                                "jupiter",  "saturn", "ascendant", "ascendent"};
    std::vector<std::string> words;
    // Words are runs of letters and apostrophes. Digits and punctuation split words apart.
    const std::regex word("[A-Za-z']+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
        std::string w = it->str();
        // The cast to unsigned char keeps tolower defined for bytes above 127.
        std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::tolower(c); });
        // Removing a name closes the gap. "Sun in Aries gives" and "Moon in Pisces gives" both
        // leave "in gives", so texts that differ only in names share their grams.
        if (!names.count(w)) words.push_back(w);
    }
    std::set<std::string> grams;
    // A text with fewer than four kept words makes no gram.
    for (std::size_t i = 0; i + 4 <= words.size(); ++i)
        grams.insert(words[i] + ' ' + words[i + 1] + ' ' + words[i + 2] + ' ' + words[i + 3]);
    return grams;
}

TEST(ReadingTexts, EachReadingIsItsOwnAndOfReadingLength) {
    struct Reading {
        std::string name;
        std::set<std::string> grams;
    };
    std::vector<Reading> readings;
    for (const Source& s : Sources()) {
        for (const std::string& path : s.sources) {
            for (const auto& [key, text] : ParseSource(path, true)) {
                const std::string name = std::string(s.file) + " " + key;
                std::istringstream words(text);
                // This counts tokens separated by whitespace, so punctuation attached to a word
                // counts as part of it.
                const auto count = std::distance(std::istream_iterator<std::string>(words), {});
                EXPECT_GE(count, 120) << name;
                EXPECT_LE(count, 300) << name;
                readings.push_back({name, Grams(text)});
            }
        }
    }
    // 144 pair readings plus 12 in each of the four one-letter files: 144 + 48 = 192.
    ASSERT_EQ(readings.size(), 192u);
    double most = 0;
    std::string pair;
    // All 192 × 191 / 2 = 18336 pairs are compared. Only the highest share and its pair are kept,
    // for the failure message.
    for (std::size_t i = 0; i < readings.size(); ++i) {
        for (std::size_t j = i + 1; j < readings.size(); ++j) {
            const auto& a = readings[i].grams;
            const auto& b = readings[j].grams;
            std::size_t shared = 0;
            for (const std::string& g : a) shared += b.count(g);
            // Shared grams are divided by the smaller set, so a short text copied into a long one
            // still scores near 1. Example: 30 shared of min(200, 150) gives 0.2, which is over
            // the limit. Taking the max with 1 avoids dividing by zero when a text has no grams.
            const double share =
                double(shared) / double(std::max<std::size_t>(1, std::min(a.size(), b.size())));
            if (share > most) most = share, pair = readings[i].name + " / " + readings[j].name;
        }
    }
    // Today's texts share at most about 4 % of their phrases; a template
    // would share most of them.
    EXPECT_LT(most, 0.15) << pair;
}

}  // namespace
}  // namespace orvik
