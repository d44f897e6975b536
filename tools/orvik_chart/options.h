#pragma once
// The options of orvik-chart. One table names every option of every mode
// (the single run, the match's persons, the ephemeris, the batch and the
// keys of a batch line); one reader takes a mode's options from the command
// line by that table. BuildRun turns the options of a request into the run
// the members are made from.
#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/clock.h"
#include "chart/compute.h"
#include "engine/date.h"
#include "store/chart_request.h"
#include "zodiac/name_tables.h"

namespace orvik {
class PlaceMemo;
}

namespace orvik::chart_tool {

inline constexpr int kExitBadOptions = 2;
inline constexpr int kExitFailed = 1;

// A request the program refuses, with the message to print.
struct BadOption {
    std::string message;
};

enum class Opt {
    Name,
    LastName,
    Date,
    Time,
    AmPm,
    Place,
    State,
    Country,
    Offset,
    Longitude,
    Latitude,
    Chart,
    KpNumber,
    Method,
    Language,
    Today,
    Db,
    Daylight,
    NoDaylight,
    Eminent,
    Unicode,
    Help,
    Now,
    From,
    To,
    Fields,
    Batch,
    Engine,
    Node,
    Wait,
    Jobs,
    Input,
    Progress,
};
inline constexpr std::size_t kOptCount = 33;

// Where an option is taken: bits of OptionEntry::modes.
enum OptionMode : unsigned {
    kSingleRun = 1u << 0,  // orvik-chart [options]
    kLineKey = 1u << 1,    // a key of a batch line
    kPerson = 1u << 2,     // the match, after --girl- or --boy-
    kShared = 1u << 3,     // the match, for both persons
    kEphemeris = 1u << 4,  // orvik-chart ephemeris
    kBatchRun = 1u << 5,   // orvik-chart --batch
};

enum class OptKind {
    Value,  // --name TEXT or --name=TEXT
    Flag,   // --daylight
    Word,   // only the whole argument, as written: --batch
};

struct OptionEntry {
    std::string_view name;  // without the dashes
    Opt id;
    OptKind kind;
    unsigned modes;
};

// The entry of an option of `modes` by its name, or null.
const OptionEntry* FindOption(std::string_view name, unsigned modes);

// The options given, by id.
class Options {
public:
    bool Has(Opt id) const { return given_[Index(id)]; }
    const std::string& Get(Opt id) const { return values_[Index(id)]; }
    bool Flag(Opt id) const { return given_[Index(id)]; }
    // Sets a value; false when it was given already.
    bool Set(Opt id, std::string value);
    void SetFlag(Opt id, bool on) { given_[Index(id)] = on; }
    // The option as written on the command line: "--date", or "--girl-date"
    // for a person of the match.
    std::string Dash(Opt id) const;

    // The match's persons: the prefix of their own options ("girl-").
    std::string prefix;
    // The first option given twice or a flag given a value, when the mode
    // reports it after the others (the match reports it with the person).
    std::optional<std::string> problem;

private:
    static std::size_t Index(Opt id) { return static_cast<std::size_t>(id); }
    std::array<std::string, kOptCount> values_;
    std::bitset<kOptCount> given_;
};

// How a mode reads its arguments.
struct OptionGrammar {
    unsigned modes = 0;        // the options of the mode's own
    unsigned personModes = 0;  // the match: options after a target's prefix
    int first = 1;             // the first argument read
    bool helpWord = false;     // "--help" as the whole argument asks for help
    bool helpEndsReading = false;
    bool keepProblems = false;  // see Options::problem
    // The message for an argument that names no option of the mode;
    // `spelled` is the argument without its "=VALUE".
    std::string (*unknown)(const std::string& argument, const std::string& spelled) = nullptr;
    // Checks a value as it is read (throws BadOption).
    void (*check)(Opt id, const std::string& value) = nullptr;
};

// Reads the arguments from grammar.first on into `targets` (one, or the
// match's two, each with its prefix set); an option shared by the targets
// goes to each. Returns whether help was asked for. Throws BadOption.
bool ReadOptions(const std::vector<std::string>& args, const OptionGrammar& grammar,
                 std::vector<Options*> targets);

// Takes every "--NAME VALUE" and "--NAME=VALUE" out of `args` (from index 1
// on) before the rest is read; throws BadOption for a missing value or a
// second one.
std::optional<std::string> TakeOption(std::vector<std::string>& args, std::string_view name);

// ---- the run -------------------------------------------------------------------

struct Run {
    ChartRequest request;
    std::string language = kEnglish;
    Date today;
    std::optional<std::string> db;
    bool unicode = false;
    bool kpNumberGiven = false;
    bool daylightGiven = false;  // --daylight or --no-daylight
    bool offsetGiven = false;    // --offset
    // Whether a birth or horary chart without --kp-number takes the number
    // stored with a KP horary request of its name, as Accept does. A KP
    // horary chart without one always looks it up.
    bool storedKpNumberForEveryChart = true;
    // Whether the chart tables are written (on the database) for members
    // that show them; otherwise their rows are made in memory by the same
    // builders.
    bool writeTables = true;
    // --now-utc: the present instant in universal time, read on the clocks
    // of the place once the place is known (it then stands for --now).
    std::optional<ClockReading> nowUtc;
    // --engine and --node: the engine that computes the chart.
    EngineChoice engine;
    // --wait: how long a run waits for a --db file another run holds.
    int waitSeconds = 0;
    // A batch's memo of the place master it reads (see PrepareSettings).
    PlaceMemo* places = nullptr;
};

// What BuildRun read last, kept by a run or a batch: a batch gives the same
// offset, place and today on line after line, and takes each as it was read.
struct RunCache {
    struct Coordinate {
        bool known = false;
        std::string text, deg, min, hemisphere;
    };
    Coordinate longitude, latitude;
    std::string offsetText;  // empty: none read yet
    float zone = 0.0f;
    std::string todayText;  // empty: none read yet
    Date today;
};

// The run of a request's options; throws BadOption with the message to
// print.
Run BuildRun(const Options& o, RunCache& cache);

// The engine and node of --engine and --node; throws BadOption.
EngineChoice EngineOf(const Options& o);

// "YYYY-MM-DD HH:MM" on the 24-hour clock; throws BadOption.
ClockReading ParseNow(const std::string& text, const char* option = "--now");

// The text in lower case (an option's own words).
std::string Lower(const std::string& s);

}  // namespace orvik::chart_tool
