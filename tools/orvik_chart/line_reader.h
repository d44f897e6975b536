#pragma once
// The reader of a batch line: one JSON object whose members are read in
// order. Strings are unescaped; a number keeps the text it is written with;
// nested objects and arrays are checked and kept only as written.
#include <string>
#include <string_view>
#include <vector>

namespace orvik::chart_tool {

struct Value {
    enum class Kind { String, Number, True, False, Null, Nested };
    Kind kind = Kind::Null;
    std::string text;      // a string's characters, or a number as written
    std::string_view raw;  // the value as written in the line
};

struct KeyValue {
    std::string key;
    Value value;
};

// The members of the object that `text` holds, in order; throws BadOption
// (options.h) saying where the line stops being JSON. The raw texts of the
// values point into `text`.
std::vector<KeyValue> ReadLineMembers(std::string_view text);

}  // namespace orvik::chart_tool
