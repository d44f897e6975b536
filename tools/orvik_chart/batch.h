#pragma once
// orvik-chart --batch: one chart per line. Reads JSON Lines, each line a
// request whose keys are the single run's options without the dashes
// ("name", "date", "time", "place", "kp-number", "daylight": true, ...), or
// CSV whose header names those keys, and writes one JSON object per request
// in the same order: the chosen members of the single run's output for that
// request, or an error object naming the line. Requests are made on a pool
// of threads, each with its own database copy and tables, a bounded number
// of blocks of lines at a time, so memory stays flat however long the input.
#include <QStringList>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv_rows.h"
#include "members.h"
#include "options.h"
#include "store/place_memo.h"

namespace orvik {

class Database;

namespace chart_tool {

enum class BatchInput { JsonLines, Csv };

struct BatchSettings {
    MemberSet members = MemberSet::All();
    // The database whose place master and stored requests are read; the
    // shipped file beside the program when not given. It is copied into
    // memory once, the first time a line needs it, and never written.
    std::optional<std::string> db;
    // Today's date for the running dasha of lines that give no "today".
    Date today;
    // Threads that make charts; with one, the lines are made in turn on the
    // calling thread.
    int jobs = 1;
    BatchInput input = BatchInput::JsonLines;
    // A line of progress on standard error, a few times a second: always,
    // or only for a run that lasts (standard error is a terminal).
    bool progress = false;
    bool progressWhenLong = false;
};

class Batch {
public:
    explicit Batch(BatchSettings settings);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // The output for input line `number` (counted from 1), without the line
    // break. `failed` tells whether it is an error object.
    std::string Line(std::string_view text, long number, bool& failed);
    // The same for a CSV record that starts on line `number`.
    std::string Row(std::string_view record, const CsvHeader& header, long number, bool& failed);

    // Whether the database has been opened (a line needed it).
    bool DatabaseOpened() const { return db_ != nullptr; }

private:
    template <typename Parse>
    std::string Make(std::string_view text, long number, bool& failed, const Parse& parse);
    Database* OpenDatabase(std::string* error);
    NameTables& NamesOf(const std::string& language);

    BatchSettings settings_;
    std::string todayText_;  // settings_.today as "today" is written
    std::unique_ptr<Database> db_;
    std::optional<std::string> dbError_;  // the database could not be opened
    std::map<std::string, NameTables> names_;
    PlaceMemo places_;              // the place master of db_, read once per place
    RunCache cache_;                // what the lines read last
    std::size_t lineBytes_ = 4096;  // room for a line's output
};

struct BatchCounts {
    long lines = 0;   // requests read (blank lines are skipped)
    long failed = 0;  // of which gave an error object
    bool writeFailed = false;
};

// Reads requests from `in` until its end and writes their outputs to `out`;
// progress, when asked for, goes to `err`. Throws BadOption for a CSV header
// that names no request fields (nothing is written then).
BatchCounts RunBatch(std::FILE* in, std::FILE* out, const BatchSettings& settings, std::FILE* err = stderr);

// orvik-chart --batch [--fields LIST] [--db PATH] [--jobs N] [--input FORMAT]
// [--progress]. Exit status: 0 when every line gave its chart, 1 when any
// line gave an error object (or the output could not be written), 2 for bad
// options.
int BatchMain(const std::vector<std::string>& args);

}  // namespace chart_tool
}  // namespace orvik
