/*
 * Parses the CSV input of the batch mode: it splits a record into fields, checks a header against
 * the request keys, and turns each row into the key/value members a JSON line would give.
 * CsvFields is the one splitter that ReadCsvHeader and CsvMembers share, and its BadOption
 * messages name the column where reading stopped. The header must be read first, because its keys,
 * by column, name each field of a row. EndsInsideQuotes lets a reader join physical lines into one
 * record by tracking the quote state across them.
 */
#include "csv_rows.h"

#include <algorithm>
#include <cctype>

#include "engine/values.h"
#include "json_writer.h"
#include "options.h"

namespace orvik::chart_tool {

// Only quotes are counted, and each flips the state. For example, starting from false, the text
// a,"b""c holds three quotes and ends true, so the record goes on to the next line.
bool EndsInsideQuotes(std::string_view text, bool inside) {
    // A doubled quote inside a field turns the state over twice.
    for (const char c : text)
        if (c == '"') inside = !inside;
    return inside;
}

// One index walks the record, and each pass of the loop reads one field, quoted or bare, then
// expects a comma or the end. A trailing comma gives an empty last field ("a," gives "a" and ""),
// and an empty record gives one empty field. column() is the 1-based number of the field being
// read, since fields holds only the finished ones.
std::vector<std::string> CsvFields(std::string_view record) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    const auto column = [&fields] { return std::to_string(fields.size() + 1); };
    while (true) {
        std::string field;
        if (i < record.size() && record[i] == '"') {
            ++i;
            while (true) {
                if (i >= record.size())
                    throw BadOption{"a quoted field is not closed (column " + column() + ")"};
                if (record[i] == '"') {
                    // A doubled quote stands for one literal quote; a lone quote closes the field.
                    if (i + 1 < record.size() && record[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += record[i++];
            }
            // After the closing quote only a comma or the end may follow, so "a"b is refused at
            // column 1.
            if (i < record.size() && record[i] != ',')
                throw BadOption{"text after the closing quote (column " + column() + ")"};
        } else {
            // A bare field runs to the next comma or to the end; find gives npos when there is no
            // comma, and min clamps that to the record's size.
            const std::size_t end = std::min(record.find(',', i), record.size());
            field.assign(record.substr(i, end - i));
            // A quote may only open a field, so ab"c is refused.
            if (field.find('"') != std::string::npos)
                throw BadOption{"a quote inside an unquoted field (column " + column() + ")"};
            i = end;
        }
        fields.push_back(std::move(field));
        if (i >= record.size()) return fields;
        ++i;  // the comma
    }
}

// Each key is trimmed of blanks. It must be "id" or a key FindOption knows as a line key, and it
// may appear only once. The keys are kept in column order, and CsvFields' message is wrapped so
// that the error names the header.
CsvHeader ReadCsvHeader(std::string_view record) {
    CsvHeader header;
    std::vector<std::string> fields;
    try {
        fields = CsvFields(record);
    } catch (const BadOption& bad) {
        throw BadOption{"the CSV header is not CSV: " + bad.message};
    }
    for (std::string& key : fields) {
        key = std::string(TrimBlanks(key));
        if (key != "id" && FindOption(key, kLineKey) == nullptr)
            throw BadOption{"the CSV header names no request field \"" + key + "\""};
        if (std::find(header.keys.begin(), header.keys.end(), key) != header.keys.end())
            throw BadOption{"the CSV header names \"" + key + "\" twice"};
        header.keys.push_back(key);
    }
    return header;
}

namespace {

// A number as JSON writes one: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view t) {
    std::size_t i = 0;
    const auto digits = [&t, &i] {
        const std::size_t start = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
        return i > start;
    };
    if (i < t.size() && t[i] == '-') ++i;
    // A leading 0 must stand alone: in "01" the scan stops after the 0 and fails the final check,
    // while "0.5" and "-0" pass. A bare "-", a "+1" or a "1." fails.
    if (i < t.size() && t[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == t.size();
}

}  // namespace

std::vector<KeyValue> CsvMembers(const CsvHeader& header, std::string_view record, std::string& idText) {
    std::vector<std::string> fields = CsvFields(record);
    // The id first, so that a row with the wrong number of fields names it.
    const auto idColumn = std::find(header.keys.begin(), header.keys.end(), "id") - header.keys.begin();
    idText.clear();
    // The min also covers a short row that ends before the id column.
    if (static_cast<std::size_t>(idColumn) < std::min(fields.size(), header.keys.size())) {
        const std::string& id = fields[static_cast<std::size_t>(idColumn)];
        // A numeric id keeps its own spelling (7 is echoed as 7). Any other non-empty id is
        // written as a JSON string, so idText holds JSON text either way.
        if (IsJsonNumber(id)) {
            idText = id;
        } else if (!id.empty()) {
            JsonWriter(idText, Layout::OneLine).String(id);
        }
    }
    // The count is checked after the id is read, so the error object can still carry the row's id.
    if (fields.size() != header.keys.size())
        throw BadOption{"the row has " + std::to_string(fields.size()) + " fields, the header " +
                        std::to_string(header.keys.size())};
    std::vector<KeyValue> members;
    members.reserve(fields.size());
    for (std::size_t c = 0; c < fields.size(); ++c) {
        std::string& text = fields[c];
        // An empty field is left out and so counts as not given; an empty id is left out too.
        if (text.empty()) continue;
        KeyValue m;
        m.key = header.keys[c];
        if (m.key == "id") {
            m.value.kind = Value::Kind::String;
            m.value.raw = idText;
        } else if (text == "true" || text == "false") {
            m.value.kind = text == "true" ? Value::Kind::True : Value::Kind::False;
        } else {
            m.value.kind = Value::Kind::String;
        }
        m.value.text = std::move(text);
        members.push_back(std::move(m));
    }
    return members;
}

}  // namespace orvik::chart_tool
