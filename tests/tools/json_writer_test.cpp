// The JSON writer of orvik-chart: escapes, numbers and the two layouts.
#include "json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace orvik::chart_tool {
namespace {

// Runs the given calls against a fresh writer bound to a local string and returns what it
// appended, so each case starts from an empty buffer under one layout.
std::string Written(Layout layout, const std::function<void(JsonWriter&)>& write) {
    std::string out;
    JsonWriter w(out, layout);
    write(w);
    return out;
}

// One row of the value table: a label printed when the case fails, the calls to make, and the
// exact JSON text expected.
struct ValueCase {
    const char* what;
    std::function<void(JsonWriter&)> write;
    std::string json;
};

TEST(JsonWriter, WritesEachValueSoThatItReadsBack) {
    // Infinity and NaN have no JSON form, so every such case below expects null.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const ValueCase cases[] = {
        {"quote", [](JsonWriter& w) { w.String("say \"hi\""); }, R"("say \"hi\"")"},
        {"backslash", [](JsonWriter& w) { w.String("C:\\dir\\"); }, R"("C:\\dir\\")"},
        {"control characters", [](JsonWriter& w) { w.String(std::string("\n\r\t\x01\x1f\x7f\0z", 8)); },
         R"("\n\r\t\u0001\u001f\u007f\u0000z")"},
        {"multi-byte UTF-8 passes through", [](JsonWriter& w) { w.String("नमस्ते é 😀"); }, "\"नमस्ते é 😀\""},
        {"key escaped like a string", [](JsonWriter& w) { w.BeginInlineObject().Text("a\"b", "").End(); },
         "{\"a\\\"b\": \"\"}"},
        {"negative zero", [](JsonWriter& w) { w.Number(-0.0); }, "-0"},
        {"zero", [](JsonWriter& w) { w.Number(0.0); }, "0"},
        {"NaN", [](JsonWriter& w) { w.Number(std::nan("")); }, "null"},
        {"infinity", [](JsonWriter& w) { w.Number(kInf); }, "null"},
        {"minus infinity", [](JsonWriter& w) { w.Number(-kInf); }, "null"},
        {"float NaN", [](JsonWriter& w) { w.Number(std::numeric_limits<float>::quiet_NaN()); }, "null"},
        {"shortest double", [](JsonWriter& w) { w.Number(0.1 + 0.2); }, "0.30000000000000004"},
        {"shortest float, not its double", [](JsonWriter& w) { w.Number(0.1f); }, "0.1"},
        {"large double", [](JsonWriter& w) { w.Number(1e21); }, "1e+21"},
        {"whole number of another width as int", [](JsonWriter& w) { w.Number(static_cast<short>(-7)); },
         "-7"},
        {"flag", [](JsonWriter& w) { w.Number(true); }, "true"},
        {"raw JSON as it is", [](JsonWriter& w) { w.Raw("[1,  {\"a\" : 2}]"); }, "[1,  {\"a\" : 2}]"},
    };
    // A lone value has no container to break across lines, so each case must give the same text
    // under both layouts.
    for (const ValueCase& c : cases) {
        EXPECT_EQ(Written(Layout::OneLine, c.write), c.json) << c.what;
        EXPECT_EQ(Written(Layout::Indented, c.write), c.json) << c.what;
    }
}

// One document with every kind of container, empty ones included.
void Document(JsonWriter& w) {
    const int pair[] = {1, 2};
    w.BeginObject().Member("a", 1);
    // Numbers writes the whole range on one line as [1, 2] in both layouts, even in the indented
    // one.
    w.Key("b").Numbers(std::begin(pair), std::end(pair));
    w.Key("c").BeginObject().Text("d", "x").End();
    w.Key("rows").BeginArray();
    w.BeginObject().Member("e", true).End();
    // An empty object is expected as {} with no line break inside, and an empty array, below, as
    // [].
    w.BeginObject().End();
    w.End();
    w.Key("cells").BeginArray();
    // An inline object stays on one line with ", " between members even in the indented layout,
    // and Null follows a Key like any value.
    w.BeginInlineObject().Member("r", 1).Key("c").Null().End();
    w.End();
    w.Key("empty").BeginArray().End();
    // With the 2 given to BeginArray, the expected indented text places this array's elements at
    // the depth of its key and its closing bracket two spaces further left, unlike the rows array.
    w.Key("placed").BeginObject().Key("p").BeginArray(2);
    w.BeginObject().Member("q", 1).End();
    // The first End closes the array and the second closes the placed object.
    w.End().End();
    // Closes the root object; the expected indented text ends at the brace with no trailing
    // newline.
    w.End();
}

TEST(JsonWriter, LaysOutIndentedOrOnOneLineAsTheCallerChooses) {
    EXPECT_EQ(Written(Layout::Indented, Document),
              "{\n"
              "  \"a\": 1,\n"
              "  \"b\": [1, 2],\n"
              "  \"c\": {\n"
              "    \"d\": \"x\"\n"
              "  },\n"
              "  \"rows\": [\n"
              "    {\n"
              "      \"e\": true\n"
              "    },\n"
              "    {}\n"
              "  ],\n"
              "  \"cells\": [\n"
              "    {\"r\": 1, \"c\": null}\n"
              "  ],\n"
              "  \"empty\": [],\n"
              "  \"placed\": {\n"
              "    \"p\": [\n"
              "    {\n"
              "      \"q\": 1\n"
              "    }\n"
              "  ]\n"
              "  }\n"
              "}");
    // On one line, members and elements are joined by a bare comma, while ": " after keys and ", "
    // inside Numbers and inline objects are kept.
    EXPECT_EQ(
        Written(Layout::OneLine, Document),
        R"({"a": 1,"b": [1, 2],"c": {"d": "x"},"rows": [{"e": true},{}],"cells": [{"r": 1, "c": null}],)"
        R"("empty": [],"placed": {"p": [{"q": 1}]}})");
}

}  // namespace
}  // namespace orvik::chart_tool
