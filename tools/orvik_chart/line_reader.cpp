/*
 * Parses one batch line as a single JSON object by recursive descent over a string_view, and
 * returns its top-level members in order. Members drives the parse, and AnyValue picks String,
 * NumberText, Nested or a literal word from the first character of a value. Nested objects and
 * arrays are only checked and skipped, and their text is kept as a view. Every error goes through
 * Fail, which throws BadOption with a 1-based character position. The raw views point into the
 * caller's text, so that text must outlive the result.
 */
#include "line_reader.h"

#include <utility>

#include "options.h"

namespace orvik::chart_tool {

namespace {

class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    // The members of the line's object, in order; throws BadOption.
    std::vector<KeyValue> Members() {
        std::vector<KeyValue> members;
        members.reserve(16);
        Blank();
        // Blanks may come before the object, but any other first character refuses the whole line
        // with a message that gives no position.
        if (!Take('{')) throw BadOption{"the line is not a JSON object"};
        Blank();
        // An empty object {} yields no members, but End still checks that nothing but blanks
        // follows it.
        if (Take('}')) return End(std::move(members));
        while (true) {
            Blank();
            // Keys are not checked for repeats; every member is pushed in the order it is written.
            if (Peek() != '"') Fail("expected a key in double quotes");
            KeyValue m;
            m.key = String();
            Blank();
            if (!Take(':')) Fail("expected ':' after a key");
            Blank();
            m.value = AnyValue();
            members.push_back(std::move(m));
            Blank();
            if (Take(',')) continue;
            if (Take('}')) return End(std::move(members));
            Fail("expected ',' or '}'");
        }
    }

private:
    std::vector<KeyValue> End(std::vector<KeyValue> members) {
        Blank();
        // Blanks after the object are skipped, so "{} \n" is accepted and "{} x" fails at the x.
        if (pos_ != text_.size()) Fail("expected the end of the line after the object");
        return members;
    }

    [[noreturn]] void Fail(const char* what) const {
        // pos_ counts from 0, so an error at the first character is reported as "at character 1".
        throw BadOption{"the line is not valid JSON: at character " + std::to_string(pos_ + 1) + ", " + what};
    }

    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool Take(char c) {
        // At the end of the text Peek returns '\0', and the bounds test keeps Take('\0') from
        // matching there.
        if (Peek() != c || pos_ >= text_.size()) return false;
        ++pos_;
        return true;
    }
    void Blank() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n'))
            ++pos_;
    }
    bool Word(std::string_view word) {
        // substr stops at the end of the text, so a word cut short by the end of the line does not
        // match.
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    Value AnyValue() {
        const std::size_t start = pos_;
        Value v;
        const char c = Peek();
        if (c == '"') {
            v.kind = Value::Kind::String;
            v.text = String();
        } else if (c == '{' || c == '[') {
            v.kind = Value::Kind::Nested;
            Nested();
        } else if (Word("true")) {
            v.kind = Value::Kind::True;
        } else if (Word("false")) {
            v.kind = Value::Kind::False;
        } else if (Word("null")) {
            v.kind = Value::Kind::Null;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            v.kind = Value::Kind::Number;
            NumberText();
            // A number keeps its text exactly as written (for example "-1.50e3") instead of a
            // parsed value.
            v.text = std::string(text_.substr(start, pos_ - start));
        } else {
            Fail("expected a value");
        }
        // raw covers the whole value as written, including the quotes of a string and the brackets
        // of a nested value.
        v.raw = text_.substr(start, pos_ - start);
        return v;
    }

    void NumberText() {
        const auto digits = [this] {
            const std::size_t from = pos_;
            while (Peek() >= '0' && Peek() <= '9') ++pos_;
            return pos_ > from;
        };
        // Follows the JSON number form: an optional minus, then a single 0 or a run of digits, an
        // optional fraction and an optional exponent. For "01" this stops after the 0, and the
        // caller then fails on the 1 because it expects ',' or a closing bracket.
        Take('-');
        if (!Take('0') && !digits()) Fail("expected a digit");
        if (Take('.') && !digits()) Fail("expected a digit after '.'");
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            // The exponent's sign is optional, and at most one + or - is taken.
            if (!Take('+')) Take('-');
            if (!digits()) Fail("expected a digit in the exponent");
        }
    }

    // An object or array, checked and skipped.
    void Nested() {
        // depth_ counts only values nested below the top object; the first nested value is level
        // 1, so reaching level 65 fails.
        if (++depth_ > kMaxDepth) Fail("nested deeper than 64 levels");
        // Nested is reached only when the current character is '{' or '['.
        const char close = Peek() == '{' ? '}' : ']';
        ++pos_;
        Blank();
        if (Take(close)) {
            --depth_;
            return;
        }
        while (true) {
            Blank();
            // Inside an object each value needs a quoted key and a colon; inside an array values
            // follow one another directly. Keys and values are parsed only to check them.
            if (close == '}') {
                if (Peek() != '"') Fail("expected a key in double quotes");
                String();
                Blank();
                if (!Take(':')) Fail("expected ':' after a key");
                Blank();
            }
            AnyValue();
            Blank();
            if (Take(',')) continue;
            if (Take(close)) {
                --depth_;
                return;
            }
            Fail(close == '}' ? "expected ',' or '}'" : "expected ',' or ']'");
        }
    }

    // Encodes a code point as 1 to 4 UTF-8 bytes; for example, 0xE9 is below 0x800 and becomes
    // 0xC3 0xA9.
    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    unsigned Hex4() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<unsigned>(c - 'A' + 10);
            } else {
                Fail("expected four hex digits after \\u");
            }
            // The digits build the value high digit first; for example, "00e9" gives 14*16 + 9 =
            // 233.
            code = code * 16 + digit;
            ++pos_;
        }
        return code;
    }

    std::string String() {
        ++pos_;  // the opening quote
        std::string out;
        while (true) {
            if (pos_ >= text_.size()) Fail("expected the closing '\"' of a string");
            // Only a quote, a backslash or a control character is special; every other byte,
            // including each byte of multi-byte UTF-8, is copied as it is.
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) {
                // Steps back so that the reported position is that of the control character
                // itself.
                --pos_;
                Fail("a control character in a string (write it with a backslash)");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = Peek();
            ++pos_;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned code = Hex4();
                    if (code >= 0xD800 && code < 0xDC00 && Word("\\u")) {
                        const unsigned low = Hex4();
                        if (low >= 0xDC00 && low < 0xE000) {
                            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        } else {
                            // When the second escape is not a low surrogate, the high one becomes
                            // U+FFFD and the second is then handled as a code point of its own.
                            AppendUtf8(out, 0xFFFD);
                            code = low;
                        }
                    }
                    if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;  // a lone surrogate
                    AppendUtf8(out, code);
                    break;
                }
                default:
                    // Steps back onto the unknown escape letter so that the reported position
                    // points at it.
                    --pos_;
                    Fail("expected an escape (\\\", \\\\, \\/, \\b, \\f, \\n, \\r, \\t or \\u)");
            }
        }
    }

    static constexpr int kMaxDepth = 64;
    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace

// Each call builds a fresh reader, so position and depth start at zero for every line.
std::vector<KeyValue> ReadLineMembers(std::string_view text) { return LineReader(text).Members(); }

}  // namespace orvik::chart_tool
