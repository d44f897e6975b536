#pragma once
// The JSON that orvik-chart prints, written straight onto the end of a text.
// The caller chooses the layout: indented (the single run, a member per line)
// or one line (a batch line). Numbers are written so that they read back
// exactly; a value that is not finite is null.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvik::chart_tool {

// Numbers (shortest round trip; -0 kept; NaN and the infinities as null),
// flags and the characters of a string without its quotes, onto `out`.
void AppendNumber(std::string& out, double x);
void AppendNumber(std::string& out, float x);
void AppendNumber(std::string& out, int x);
void AppendNumber(std::string& out, bool b);
void AppendEscaped(std::string& out, std::string_view s);

enum class Layout {
    Indented,  // each member or row on a line of its own, two spaces a level
    OneLine,   // no line breaks: {"key": value,"key": value}
};

class JsonWriter {
public:
    JsonWriter(std::string& out, Layout layout) : out_(out), oneLine_(layout == Layout::OneLine) {}
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // An object or array with a member or item per line in the indented
    // layout. `indent` places it at that indentation instead of its own
    // depth (its items at indent + 2, its end at indent).
    JsonWriter& BeginObject() { return Open('{', Shape::ByLine, -1); }
    JsonWriter& BeginArray(int indent = -1) { return Open('[', Shape::ByLine, indent); }
    // An object or array on one line in either layout, its items after ", ":
    // {"row": 1, "col": 2} and [1, 2].
    JsonWriter& BeginInlineObject() { return Open('{', Shape::Inline, -1); }
    JsonWriter& BeginInlineArray() { return Open('[', Shape::Inline, -1); }
    // Closes the innermost object or array.
    JsonWriter& End();

    // Starts a member of the object open; its value follows.
    JsonWriter& Key(std::string_view key) {
        Item();
        out_ += '"';
        AppendEscaped(out_, key);
        out_ += "\": ";
        afterKey_ = true;
        return *this;
    }

    // A number (or flag), as AppendNumber writes it; whole numbers of any
    // width are written as int.
    template <typename T>
    JsonWriter& Number(T x) {
        Item();
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            AppendNumber(out_, x);
        } else {
            AppendNumber(out_, static_cast<int>(x));
        }
        return *this;
    }
    JsonWriter& String(std::string_view s) {
        Item();
        out_ += '"';
        AppendEscaped(out_, s);
        out_ += '"';
        return *this;
    }
    JsonWriter& Null() { return Raw("null"); }
    // A value already written as JSON, put in as it is.
    JsonWriter& Raw(std::string_view json) {
        Item();
        out_ += json;
        return *this;
    }
    // An inline array of numbers (or flags) from first to last.
    template <typename It>
    JsonWriter& Numbers(It first, It last) {
        BeginInlineArray();
        for (It it = first; it != last; ++it) Number(*it);
        return End();
    }

    // Members in one call: Member("day", 5) is Key("day").Number(5).
    template <typename T>
    JsonWriter& Member(std::string_view key, T x) {
        return Key(key).Number(x);
    }
    JsonWriter& Text(std::string_view key, std::string_view s) { return Key(key).String(s); }

private:
    enum class Shape { ByLine, Inline };
    struct Level {
        Shape shape;
        char close;
        std::size_t pad;  // indentation of the items; the end is 2 less
        std::size_t items;
    };
    static constexpr std::size_t kMaxDepth = 16;

    JsonWriter& Open(char open, Shape shape, int indent);
    // What goes before a value or key: nothing after a key, else the
    // separator of the container open.
    void Item() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (depth_ == 0) return;
        Level& level = levels_[depth_ - 1];
        if (level.shape == Shape::Inline) {
            if (level.items++ > 0) out_ += ", ";
            return;
        }
        if (level.items++ > 0) out_ += ',';
        if (!oneLine_) {
            out_ += '\n';
            out_.append(level.pad, ' ');
        }
    }

    std::string& out_;
    bool oneLine_;
    bool afterKey_ = false;
    std::size_t depth_ = 0;
    Level levels_[kMaxDepth];
};

}  // namespace orvik::chart_tool
