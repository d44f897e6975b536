#pragma once
// CSV input of orvik-chart --batch (--input csv): a header record naming
// request fields as the keys of a JSON line name them, then one request per
// record. Fields are read as RFC 4180 has them: separated by commas, a field
// in double quotes may hold commas, line breaks and doubled quotes ("").
#include <string>
#include <string_view>
#include <vector>

#include "line_reader.h"

namespace orvik::chart_tool {

struct CsvHeader {
    std::vector<std::string> keys;  // by column
};

// Whether a record that has read `text` so far is inside a quoted field at
// its end, starting from `inside`: the record then goes on on the next line.
bool EndsInsideQuotes(std::string_view text, bool inside);

// The fields of a record; throws BadOption (options.h) naming the column
// where it stops being CSV.
std::vector<std::string> CsvFields(std::string_view record);

// The header: every column names "id" or a key of a JSON line, once. Throws
// BadOption with the message for the whole run.
CsvHeader ReadCsvHeader(std::string_view record);

// The members of a row as its JSON twin would give them: an empty field is
// not given; "true" and "false" are the JSON words (for "daylight" and the
// other flags); any other text is a string. The "id" is echoed as a JSON
// number when it reads as one, else as a string; its text is kept in
// `idText`, which must outlive the members. Throws BadOption.
std::vector<KeyValue> CsvMembers(const CsvHeader& header, std::string_view record, std::string& idText);

}  // namespace orvik::chart_tool
