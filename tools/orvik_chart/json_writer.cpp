/*
 * Writes numbers, flags and escaped strings onto the end of a caller's string, and keeps the stack
 * of open containers for JsonWriter. Open pushes a Level that holds the closing bracket, the
 * indentation of the items and an item count. Item, in the header, reads the top Level to choose
 * the separator. End pops the Level and puts the bracket on its own line only after items of a
 * by-line container in the indented layout. Each Begin must be matched by exactly one End.
 */
#include "json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace orvik::chart_tool {

namespace {

template <typename T>
void AppendShortest(std::string& out, T x) {
    if (!std::isfinite(x)) {
        out += "null";
        return;
    }
    // Zero is written by hand so that the sign of a negative zero survives: -0.0 gives "-0" and
    // 0.0 gives "0".
    if (x == 0) {  // the empty slots of a chart
        out += std::signbit(x) ? "-0" : "0";
        return;
    }
    char buf[64];
    // Without a format, to_chars gives the shortest text that reads back to the same value, and 64
    // bytes hold that text for any double.
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

}  // namespace

void AppendNumber(std::string& out, double x) { AppendShortest(out, x); }
void AppendNumber(std::string& out, float x) { AppendShortest(out, x); }
void AppendNumber(std::string& out, int x) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}
void AppendNumber(std::string& out, bool b) { out += b ? "true" : "false"; }

void AppendEscaped(std::string& out, std::string_view s) {
    // Runs of characters that need no escape go in whole.
    const auto plain = [](unsigned char c) { return c >= 0x20 && c != 0x7f && c != '"' && c != '\\'; };
    std::size_t run = 0;
    while (run < s.size() && plain(static_cast<unsigned char>(s[run]))) ++run;
    out.append(s.data(), run);
    for (const char ch : s.substr(run)) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
}

JsonWriter& JsonWriter::Open(char open, Shape shape, int indent) {
    // levels_ is a fixed array of kMaxDepth (16) levels, so a seventeenth open container is
    // refused.
    if (depth_ == kMaxDepth) throw std::logic_error("JSON nested too deep");
    Item();
    out_ += open;
    // A container placed by the caller sits at `indent`; any other one at
    // the indentation of the item it is.
    std::size_t at = 0;
    if (indent >= 0) {
        at = static_cast<std::size_t>(indent);
    } else if (depth_ > 0) {
        at = levels_[depth_ - 1].pad;
    }
    // Items sit two spaces deeper than the container; for example, a container at indent 4 puts
    // its items at 6, and End puts the closing bracket back at 4.
    levels_[depth_++] = Level{shape, open == '{' ? '}' : ']', at + 2, 0};
    return *this;
}

JsonWriter& JsonWriter::End() {
    const Level level = levels_[--depth_];
    // Empty containers, inline ones and every container in the one-line layout close right after
    // their last item, as in [] or [1, 2].
    if (level.shape == Shape::ByLine && level.items > 0 && !oneLine_) {
        out_ += '\n';
        out_.append(level.pad - 2, ' ');
    }
    out_ += level.close;
    return *this;
}

}  // namespace orvik::chart_tool
