// Builds the reading files and the compiled-in texts from the text sources in
// data/texts/. The build runs it; its outputs are never edited by hand.
//
//   orvik_mkreadings readings OUT.txt LETTERS SOURCE...
//       Writes a reading file of fixed-length records (texts/reading_format.h),
//       one record per source record, in source order. LETTERS (1 or 2) is
//       the number of sign letters in a key: the sources must hold every key
//       of that many letters A..L exactly once (12 or 144 records).
//   orvik_mkreadings table OUT.inc SOURCE...
//       Writes C++ initialisers {"key", "text"}, one per source record, for
//       the knowhow topics and the reading notes.
//
//   orvik_mkreadings readings-utf8 ... / table-utf8 ...
//       The same for sources in UTF-8 (the Hindi texts): the records then
//       hold UTF-8.
//
// Sources: plain ASCII (or UTF-8, as above). Lines beginning with '#' before the first record are
// comments. A record starts with a line "@KEY" and runs to the next line
// beginning with '@' or the end of the file; empty lines at its end are
// dropped. In a reading, an empty line separates paragraphs, a paragraph's
// lines are joined with one space and paragraphs with CR LF CR LF. In a
// table, every line stays a line and lines are joined with CR LF.
//
// Any fault in a source stops the tool with a message naming the file and
// line; nothing is written then.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "texts/reading_format.h"

namespace {

struct SourceRecord {
    std::string key;
    std::vector<std::string> lines;  // as in the source, trailing empty lines dropped
    std::string where;               // "file:line" of the key line
};

struct Failure {
    std::string message;
};

[[noreturn]] void Fail(const std::string& message) { throw Failure{message}; }

// Sources in UTF-8 (the -utf8 modes) rather than ASCII.
bool gUtf8 = false;

bool WellFormedUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80           ? 1
                                   : (c >> 5) == 0x6  ? 2
                                   : (c >> 4) == 0xE  ? 3
                                   : (c >> 3) == 0x1E ? 4
                                                      : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += length;
    }
    return true;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<SourceRecord> ParseSource(const std::string& path) {
    const std::string bytes = ReadWhole(path);
    std::vector<SourceRecord> records;
    std::istringstream in(bytes);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = path + ":" + std::to_string(number);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (const char ch : line) {
            const auto c = static_cast<unsigned char>(ch);
            if (c < 0x20 || c == 0x7F || (c > 0x7E && !gUtf8))
                Fail(where + ": only printable ASCII is allowed (found code " + std::to_string(c) + ")");
        }
        if (gUtf8 && !WellFormedUtf8(line)) Fail(where + ": the line is not UTF-8");
        if (!line.empty() && line[0] == '@') {
            const std::string key = line.substr(1);
            if (key.empty() || key.front() == ' ' || key.back() == ' ')
                Fail(where + ": a key line is '@' followed by the key, with no spaces around it");
            records.push_back({key, {}, where});
            continue;
        }
        if (records.empty()) {
            if (!line.empty() && line[0] != '#') Fail(where + ": text before the first record");
            continue;
        }
        records.back().lines.push_back(line);
    }
    for (SourceRecord& r : records) {
        while (!r.lines.empty() && r.lines.back().find_first_not_of(' ') == std::string::npos)
            r.lines.pop_back();
        if (r.lines.empty()) Fail(r.where + ": record \"" + r.key + "\" has no text");
    }
    return records;
}

std::vector<SourceRecord> ParseSources(const std::vector<std::string>& paths) {
    std::vector<SourceRecord> all;
    std::map<std::string, std::string> seen;
    for (const std::string& path : paths) {
        for (SourceRecord& r : ParseSource(path)) {
            if (auto it = seen.find(r.key); it != seen.end())
                Fail(r.where + ": key \"" + r.key + "\" already given at " + it->second);
            seen[r.key] = r.where;
            all.push_back(std::move(r));
        }
    }
    return all;
}

std::string Trim(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Paragraphs joined by CR LF CR LF, each one's lines by one space.
std::string ReadingText(const SourceRecord& r) {
    std::vector<std::string> paragraphs;
    bool inParagraph = false;
    for (const std::string& raw : r.lines) {
        const std::string line = Trim(raw);
        if (line.empty()) {
            inParagraph = false;
            continue;
        }
        if (inParagraph) {
            paragraphs.back() += ' ' + line;
        } else {
            paragraphs.push_back(line);
            inParagraph = true;
        }
    }
    std::string text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) text += (i ? "\r\n\r\n" : "") + paragraphs[i];
    return text;
}

std::string LineText(const SourceRecord& r) {
    std::string text;
    for (std::size_t i = 0; i < r.lines.size(); ++i) text += (i ? "\r\n" : "") + r.lines[i];
    return text;
}

void CheckSignKeys(const std::vector<SourceRecord>& records, int letters) {
    std::set<std::string> wanted;
    for (char a = 'A'; a <= 'L'; ++a) {
        if (letters == 1) {
            wanted.insert(std::string(1, a));
        } else {
            for (char b = 'A'; b <= 'L'; ++b) wanted.insert(std::string{a, b});
        }
    }
    for (const SourceRecord& r : records)
        if (wanted.erase(r.key) == 0)
            Fail(r.where + ": \"" + r.key + "\" is not a key of " + std::to_string(letters) +
                 " sign letter(s) A..L");
    if (!wanted.empty())
        Fail("no record for key \"" + *wanted.begin() + "\" (" + std::to_string(wanted.size()) +
             " keys missing)");
}

// Writes beside the target and renames, so a failed run leaves no half file.
void WriteFile(const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) Fail("cannot write " + temp);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        Fail("cannot write " + path);
    }
}

std::string BuildReadingFile(const std::vector<SourceRecord>& records) {
    std::string file;
    for (const SourceRecord& r : records) {
        const std::string text = ReadingText(r);
        std::string error;
        const std::optional<std::string> record = orvik::MakeReadingRecord(r.key, text, &error);
        if (!record) Fail(r.where + ": " + error);
        if (orvik::UnscrambleReading(std::string_view(*record).substr(orvik::kReadingKeyLength)) != text)
            Fail(r.where + ": text of \"" + r.key + "\" does not survive the record format");
        file += *record;
    }
    return file;
}

std::string CppLiteral(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n\"\n     \"";  // one source line per text line
                break;
            case '?':
                out += "\\?";  // no trigraphs
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

std::string BuildTable(const std::vector<SourceRecord>& records) {
    std::string out = "// Made by orvik_mkreadings from the text sources; not to be edited.\n";
    for (const SourceRecord& r : records)
        out += "    {" + CppLiteral(r.key) + ",\n     " + CppLiteral(LineText(r)) + "},\n";
    return out;
}

int Usage() {
    std::fputs(
        "usage: orvik_mkreadings readings OUT.txt LETTERS SOURCE...   (LETTERS: 1 or 2)\n"
        "       orvik_mkreadings table OUT.inc SOURCE...\n"
        "       (readings-utf8 and table-utf8: the same for sources in UTF-8)\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "readings-utf8" || args[0] == "table-utf8")) {
        gUtf8 = true;
        args[0].resize(args[0].size() - 5);
    }
    try {
        if (args.size() >= 4 && args[0] == "readings" && (args[2] == "1" || args[2] == "2")) {
            const std::vector<SourceRecord> records = ParseSources({args.begin() + 3, args.end()});
            CheckSignKeys(records, args[2] == "1" ? 1 : 2);
            WriteFile(args[1], BuildReadingFile(records));
            return 0;
        }
        if (args.size() >= 3 && args[0] == "table") {
            WriteFile(args[1], BuildTable(ParseSources({args.begin() + 2, args.end()})));
            return 0;
        }
    } catch (const Failure& f) {
        std::fprintf(stderr, "orvik_mkreadings: %s\n", f.message.c_str());
        return 1;
    }
    return Usage();
}
