/*
 * Reads the command line of orvik-chart and turns it into a Run. kOptions lists every option once,
 * in Opt order, with the modes that accept it. ReadOptions walks the arguments and stores values
 * into one or more Options targets, sending an option to a single target when its name starts with
 * that target's prefix. BuildRun then checks and converts each value into the ChartRequest,
 * throwing BadOption at the first bad one. The RunCache it receives keeps the last offset,
 * coordinates and --today text it read, so repeated calls with the same text skip the parsing.
 * TakeOption and ParseNow handle --now apart from the rest.
 */
#include "options.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <iterator>
#include <utility>

#include "engine/houses.h"
#include "engine/values.h"
#include "session/clock.h"
#include "store/requests.h"

namespace orvik::chart_tool {

namespace {

// Every option in kRequest carries kPerson, so Dash writes these with the target's prefix, and
// ReadOptions finds them after a prefix through grammar.personModes.
constexpr unsigned kRequest = kSingleRun | kLineKey | kPerson | kEphemeris;

// Every option, in the order of Opt.
constexpr OptionEntry kOptions[] = {
    {"name", Opt::Name, OptKind::Value, kRequest},
    {"last-name", Opt::LastName, OptKind::Value, kRequest},
    {"date", Opt::Date, OptKind::Value, kRequest},
    {"time", Opt::Time, OptKind::Value, kRequest},
    {"ampm", Opt::AmPm, OptKind::Value, kRequest},
    {"place", Opt::Place, OptKind::Value, kRequest},
    {"state", Opt::State, OptKind::Value, kRequest},
    {"country", Opt::Country, OptKind::Value, kRequest},
    {"offset", Opt::Offset, OptKind::Value, kRequest},
    {"longitude", Opt::Longitude, OptKind::Value, kRequest},
    {"latitude", Opt::Latitude, OptKind::Value, kRequest},
    {"chart", Opt::Chart, OptKind::Value, kSingleRun | kLineKey | kEphemeris},
    {"kp-number", Opt::KpNumber, OptKind::Value, kSingleRun | kLineKey | kEphemeris},
    {"method", Opt::Method, OptKind::Value, kSingleRun | kLineKey | kShared | kEphemeris},
    {"language", Opt::Language, OptKind::Value, kSingleRun | kLineKey | kShared},
    {"today", Opt::Today, OptKind::Value, kSingleRun | kLineKey},
    {"db", Opt::Db, OptKind::Value, kSingleRun | kShared | kBatchRun | kEphemeris},
    {"daylight", Opt::Daylight, OptKind::Flag, kRequest},
    {"no-daylight", Opt::NoDaylight, OptKind::Flag, kRequest},
    {"eminent", Opt::Eminent, OptKind::Flag, kSingleRun | kLineKey},
    {"unicode", Opt::Unicode, OptKind::Flag, kSingleRun | kLineKey | kShared},
    {"help", Opt::Help, OptKind::Flag, kSingleRun},
    // The single run takes --now out before the rest (TakeOption).
    {"now", Opt::Now, OptKind::Value, kLineKey},
    {"from", Opt::From, OptKind::Value, kEphemeris},
    {"to", Opt::To, OptKind::Value, kEphemeris},
    {"fields", Opt::Fields, OptKind::Value, kBatchRun},
    {"batch", Opt::Batch, OptKind::Word, kBatchRun},
    {"engine", Opt::Engine, OptKind::Value, kSingleRun | kLineKey | kShared | kEphemeris},
    {"node", Opt::Node, OptKind::Value, kSingleRun | kLineKey | kShared | kEphemeris},
    {"wait", Opt::Wait, OptKind::Value, kSingleRun | kEphemeris},
    {"jobs", Opt::Jobs, OptKind::Value, kBatchRun},
    {"input", Opt::Input, OptKind::Value, kBatchRun},
    {"progress", Opt::Progress, OptKind::Flag, kBatchRun},
};
// EntryOf indexes this table by the Opt value, so an entry out of place would give the wrong name
// and kind for an option; this check catches only a wrong count, not a wrong order.
static_assert(std::size(kOptions) == kOptCount);

const OptionEntry& EntryOf(Opt id) { return kOptions[static_cast<std::size_t>(id)]; }

// substr clamps to the text's length, so a text shorter than `start` simply compares unequal
// instead of throwing.
bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

}  // namespace

// The names in kOptions are distinct, so at most one entry matches. A name that exists but is not
// accepted by any of `modes` gives null, the same as an unknown name.
const OptionEntry* FindOption(std::string_view name, unsigned modes) {
    for (const OptionEntry& entry : kOptions) {
        if ((entry.modes & modes) != 0 && entry.name == name) return &entry;
    }
    return nullptr;
}

// A second value for the same option is refused and the first one stays; ReadOptions reports the
// refusal as "given twice".
bool Options::Set(Opt id, std::string value) {
    if (given_[Index(id)]) return false;
    given_[Index(id)] = true;
    values_[Index(id)] = std::move(value);
    return true;
}

// The prefix is written only for options marked kPerson: with prefix "p-", Opt::Date gives
// "--p-date" while Opt::Db stays "--db".
std::string Options::Dash(Opt id) const {
    const OptionEntry& entry = EntryOf(id);
    std::string out = "--";
    if ((entry.modes & kPerson) != 0) out += prefix;
    out += entry.name;
    return out;
}

// Returns whether --help was seen. An unknown option, or a value option with nothing after it,
// always throws. A flag given a value or an option given twice throws too, unless
// grammar.keepProblems is set; then it is recorded on the target.
bool ReadOptions(const std::vector<std::string>& args, const OptionGrammar& grammar,
                 std::vector<Options*> targets) {
    bool help = false;
    // Only the first problem of each target is kept, so its message names the earliest fault in
    // argument order.
    const auto problem = [&grammar](Options& target, std::string message) {
        if (!grammar.keepProblems) throw BadOption{std::move(message)};
        if (!target.problem) target.problem = std::move(message);
    };
    for (std::size_t i = static_cast<std::size_t>(grammar.first); i < args.size(); ++i) {
        const std::string& arg = args[i];
        // With helpEndsReading the remaining arguments are not read at all, so a bad option after
        // --help is never reported.
        if (grammar.helpWord && arg == "--help") {
            help = true;
            if (grammar.helpEndsReading) return help;
            continue;
        }
        // For "--date=1/2/2000", spelled is "--date" and the value follows the '='. Without '=',
        // eq is npos and spelled is the whole argument.
        const std::size_t eq = arg.find('=');
        const std::string spelled = arg.substr(0, eq);
        const bool attached = eq != std::string::npos;

        // A target's own option after its prefix, or one of the mode's.
        const OptionEntry* entry = nullptr;
        std::vector<Options*> to;
        if (StartsWith(spelled, "--")) {
            const std::string_view name = std::string_view(spelled).substr(2);
            // The loop does not stop at the first match, so when the prefixes of several targets
            // match, the last of them claims the option. Once a prefix matches, only the person
            // options are searched, so an unknown remainder is an error even if the full name is a
            // mode option.
            for (Options* target : targets) {
                if (!target->prefix.empty() && StartsWith(name, target->prefix)) {
                    entry = FindOption(name.substr(target->prefix.size()), grammar.personModes);
                    to = {target};
                }
            }
            // An option with no prefix goes to every target, e.g. --method sets the method of each
            // one.
            if (to.empty()) {
                entry = FindOption(name, grammar.modes);
                to = targets;
            }
        }
        // An argument that does not start with "--" also lands here with a null entry. A Word
        // option such as --batch must stand alone without '='.
        if (entry == nullptr || (entry->kind == OptKind::Word && attached))
            throw BadOption{grammar.unknown(arg, spelled)};

        switch (entry->kind) {
            case OptKind::Word:
                break;
            case OptKind::Flag:
                for (Options* target : to) {
                    // Each target records its own problem, so with two targets the same flag fault
                    // appears on both.
                    if (attached) {
                        problem(*target, spelled + " takes no value");
                    } else {
                        target->SetFlag(entry->id, true);
                    }
                }
                break;
            // An attached value may be empty ("--name=" gives ""). A value that is not attached is
            // always the next argument, even when that argument starts with "--".
            case OptKind::Value: {
                std::string value;
                if (attached) {
                    value = arg.substr(eq + 1);
                } else {
                    if (i + 1 >= args.size()) throw BadOption{spelled + " needs a value"};
                    value = args[++i];
                }
                // grammar.check sees the value once, before any target stores it, and may throw.
                if (grammar.check != nullptr) grammar.check(entry->id, value);
                for (Options* target : to) {
                    // When the option goes to several targets, any target that already holds this
                    // option records the problem and keeps its earlier value.
                    if (!target->Set(entry->id, value)) problem(*target, spelled + " is given twice");
                }
                break;
            }
        }
    }
    return help;
}

// Removes `--NAME VALUE` or `--NAME=VALUE` from args and returns the value. For {prog, --now, V,
// --x} it returns V and leaves {prog, --x}. The search starts at index 1 to skip the program name,
// and i stays put after an erase so the argument moved into place is checked. A second occurrence
// throws.
std::optional<std::string> TakeOption(std::vector<std::string>& args, std::string_view name) {
    const std::string dashed = "--" + std::string(name);
    const std::string attached = dashed + "=";
    std::optional<std::string> found;
    for (std::size_t i = 1; i < args.size();) {
        std::optional<std::string> value;
        std::size_t taken = 1;
        if (args[i] == dashed) {
            if (i + 1 >= args.size()) throw BadOption{dashed + " needs a value"};
            value = args[i + 1];
            taken = 2;
        } else if (StartsWith(args[i], attached)) {
            value = args[i].substr(attached.size());
        }
        if (!value) {
            ++i;
            continue;
        }
        if (found) throw BadOption{dashed + " is given twice"};
        found = std::move(value);
        const auto at = args.begin() + static_cast<std::ptrdiff_t>(i);
        args.erase(at, at + static_cast<std::ptrdiff_t>(taken));
    }
    return found;
}

// ---- reading the values -----------------------------------------------------------

namespace {

// The text as written, but for one line break after it, which is let through
// as a whole-line pattern lets it through; null when blanks surround it.
std::optional<std::string_view> AsWritten(std::string_view text) {
    // "12\n" gives "12", while " 12" or "12 " gives null, so the number readers reject text with
    // surrounding blanks.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (TrimBlanks(text).size() != text.size()) return std::nullopt;
    return text;
}

// Whole number within [lo, hi] of one to five decimal digits.
int WholeNumber(const QString& text, int lo, int hi, const std::string& what) {
    // Two messages tell a text that is not a number (or has more than five digits) apart from a
    // number out of range: "13" as the month gives "the month must lie in 1..12, not 13".
    const std::string t = text.toStdString();
    const std::optional<std::string_view> digits = AsWritten(t);
    const std::optional<int> n = digits ? ReadWholeNumber(*digits, 5) : std::nullopt;
    if (!n) throw BadOption{what + " must be a whole number, not \"" + t + "\""};
    if (*n < lo || *n > hi)
        throw BadOption{what + " must lie in " + std::to_string(lo) + ".." + std::to_string(hi) + ", not " +
                        t};
    return *n;
}

// "D:MM" followed by one of the two hemisphere letters.
void ReadCoordinate(const std::string& text, const char* letters, int maxDeg, const std::string& what,
                    RunCache::Coordinate& c) {
    // 1..3 digits, a colon, 1..2 digits and the letter.
    const QString t = QString::fromStdString(text).trimmed().toUpper();
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    // The minutes lie between the colon and the final letter. For "78:29E", colon is 2 and the
    // size is 6, so minutes is 6 - 2 - 2 = 2. Without a colon, indexOf gives -1.
    const qsizetype minutes = t.size() - colon - 2;
    const auto digitsOnly = [&t](qsizetype from, qsizetype count) {
        for (qsizetype i = from; i < from + count; ++i) {
            if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return false;
        }
        return true;
    };
    // The range tests come before digitsOnly, so it reads only valid indexes; a missing colon or
    // an empty text fails at colon < 1 before t.back() is reached.
    if (colon < 1 || colon > 3 || minutes < 1 || minutes > 2 || !digitsOnly(0, colon) ||
        !digitsOnly(colon + 1, minutes) ||
        (t.back() != QLatin1Char(letters[0]) && t.back() != QLatin1Char(letters[1])))
        throw BadOption{what + " must read like 78:29" + letters[0] + " (degrees:minutes and " + letters[0] +
                        " or " + letters[1] + "), not \"" + text + "\""};
    // The parts are stored as the decimal text of their numbers, so "078:05E" gives deg "78" and
    // min "5". maxDeg is 179 for the longitude and 89 for the latitude.
    c.deg = std::to_string(WholeNumber(t.left(colon), 0, maxDeg, what + " degrees"));
    c.min = std::to_string(WholeNumber(t.mid(colon + 1, minutes), 0, 59, what + " minutes"));
    // The text was upper-cased, so "78:29e" is accepted and stored with hemisphere "E".
    c.hemisphere = std::string(1, letters[t.back() == QLatin1Char(letters[0]) ? 0 : 1]);
}

// A coordinate as read from a text; the last text read is taken as it was
// read.
void Coordinate(const std::string& text, const char* letters, int maxDeg, const std::string& what,
                RunCache::Coordinate& last, std::string& deg, std::string& min, std::string& hemisphere) {
    // known is cleared before the reading because ReadCoordinate writes deg before it checks the
    // minutes. A throw then leaves the cache unknown instead of matching a text whose parts are
    // half written.
    if (!last.known || last.text != text) {
        last.known = false;
        ReadCoordinate(text, letters, maxDeg, what, last);
        last.text = text;
        last.known = true;
    }
    deg = last.deg;
    min = last.min;
    hemisphere = last.hemisphere;
}

// Any byte of 0x80 or more means the text is not ASCII; the case helpers then use Qt's Unicode
// mapping rather than the byte-by-byte one.
bool Ascii(const std::string& s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::string Upper(const std::string& s) {
    if (!Ascii(s)) return QString::fromStdString(s).toUpper().toStdString();
    std::string out = s;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// A date's parts between the separators "/", "." and "-".
QStringList SplitDate(const QString& text) {
    // Empty parts are kept: "1//2000" gives three parts with an empty middle, which WholeNumber
    // then rejects. The pass at i == size emits the last part.
    QStringList parts;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == QLatin1Char('/') || text[i] == QLatin1Char('.') ||
            text[i] == QLatin1Char('-')) {
            parts << text.mid(from, i - from);
            from = i + 1;
        }
    }
    return parts;
}

// Whether `text` is N parts of one to five digits between the separators,
// each within [lo, hi], as WholeNumber reads them; the numbers in `n`.
template <std::size_t N>
bool PlainNumbers(std::string_view text, std::string_view separators, const std::array<int, N>& lo,
                  const std::array<int, N>& hi, std::array<int, N>& n) {
    // The quick path of BuildRun: "5/11/1999" gives {5, 11, 1999}. Any other character, a sixth
    // digit, an empty part, a part out of range or too many parts returns false, and the caller
    // falls back to the reading that gives messages. Five digits at most keep `value` below
    // 100000.
    std::size_t part = 0, digits = 0;
    int value = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            if (part >= N || digits < 1 || digits > 5 || value < lo[part] || value > hi[part]) return false;
            n[part++] = value;
            digits = 0;
            value = 0;
        } else if (text[i] >= '0' && text[i] <= '9') {
            if (++digits > 5) return false;
            value = value * 10 + (text[i] - '0');
        } else {
            return false;
        }
    }
    // Fewer parts than N, e.g. "5/11", is also rejected.
    return part == N;
}

// The offset of --offset: the stored form with its sign written, without
// seconds, within 14 hours of Greenwich (where the zones of the world lie).
void ReadToolOffset(const Options& o, RunCache& cache) {
    const std::string& text = o.Get(Opt::Offset);
    // An empty cached text means nothing is cached yet, so an empty --offset never counts as a
    // match.
    if (!cache.offsetText.empty() && text == cache.offsetText) return;
    const std::optional<std::string_view> written = AsWritten(text);
    const std::optional<OffsetValue> offset = written ? ReadOffset(*written) : std::nullopt;
    // "5:30" fails for want of a sign and "+5:30:00" fails for its seconds.
    if (!offset || !offset->signWritten || offset->secondsWritten)
        throw BadOption{o.Dash(Opt::Offset) + " must read like +5:30 or -10:00, not \"" + text + "\""};
    // The limit is 14 * 60 = 840 minutes, so an offset of exactly 14:00 passes.
    if (offset->TotalMinutes() > 14 * 60)
        throw BadOption{o.Dash(Opt::Offset) + " must lie within -14:00 .. +14:00, not " + text};
    // The cache is filled only after both checks pass, so a rejected text is read again, and
    // rejected again, on the next call.
    cache.zone = offset->Zone();
    cache.offsetText = text;
}

}  // namespace

std::string Lower(const std::string& s) {
    if (!Ascii(s)) return QString::fromStdString(s).toLower().toStdString();
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Name, date and time are checked before anything else, so a missing --name is reported ahead of a
// badly written date. Values already read stay in `cache` across calls.
Run BuildRun(const Options& o, RunCache& cache) {
    Run run;
    ChartRequest& r = run.request;
    for (const Opt required : {Opt::Name, Opt::Date, Opt::Time}) {
        if (!o.Has(required)) throw BadOption{o.Dash(required) + " is required"};
    }
    r.name = o.Get(Opt::Name);
    if (o.Has(Opt::LastName)) r.lastName = o.Get(Opt::LastName);

    // A date and time of plain digits within range are read directly; any
    // other text takes the full reading with its messages.
    const std::string& dateText = o.Get(Opt::Date);
    // Each part is checked only against its own range here, the same ranges as the fallback below.
    // Leading zeros are dropped: "07/03/2001" stores day "7" and month "3".
    if (std::array<int, 3> dmy{}; PlainNumbers(dateText, "/.-", {1, 1, 1}, {31, 12, 9999}, dmy)) {
        r.day = std::to_string(dmy[0]);
        r.month = std::to_string(dmy[1]);
        r.year = std::to_string(dmy[2]);
    } else {
        const QStringList date = SplitDate(QString::fromStdString(dateText));
        if (date.size() != 3)
            throw BadOption{o.Dash(Opt::Date) + " must read D/M/YYYY, not \"" + dateText + "\""};
        r.day = std::to_string(WholeNumber(date[0], 1, 31, "the day"));
        r.month = std::to_string(WholeNumber(date[1], 1, 12, "the month"));
        r.year = std::to_string(WholeNumber(date[2], 1, 9999, "the year"));
    }

    const std::string& timeText = o.Get(Opt::Time);
    // The hour runs from 1 to 12 because the clock is read with --ampm; "13:00" fails the quick
    // path, and the fallback then rejects the hour with its message.
    if (std::array<int, 2> hm{}; PlainNumbers(timeText, ":", {1, 0}, {12, 59}, hm)) {
        r.hour = std::to_string(hm[0]);
        r.minute = std::to_string(hm[1]);
    } else {
        const QStringList time = QString::fromStdString(timeText).split(QLatin1Char(':'));
        if (time.size() != 2)
            throw BadOption{o.Dash(Opt::Time) + " must read H:MM, not \"" + timeText + "\""};
        r.hour = std::to_string(WholeNumber(time[0], 1, 12, "the hour"));
        r.minute = std::to_string(WholeNumber(time[1], 0, 59, "the minute"));
    }

    // The comparison is made in capitals, so "pm" is accepted, and AM is assumed when --ampm is
    // absent.
    const std::string ampm = o.Has(Opt::AmPm) ? Upper(o.Get(Opt::AmPm)) : "AM";
    if (ampm != "AM" && ampm != "PM") throw BadOption{o.Dash(Opt::AmPm) + " must be AM or PM"};
    r.am = ampm == "AM";
    r.pm = ampm == "PM";
    const bool daylight = o.Flag(Opt::Daylight), noDaylight = o.Flag(Opt::NoDaylight);
    r.daylight = daylight;
    r.eminent = o.Flag(Opt::Eminent);
    if (daylight && noDaylight)
        throw BadOption{o.Dash(Opt::Daylight) + " and " + o.Dash(Opt::NoDaylight) + " exclude each other"};
    // r.daylight alone cannot tell --no-daylight from no flag at all; daylightGiven records that
    // either flag was given.
    run.daylightGiven = daylight || noDaylight;
    run.offsetGiven = o.Has(Opt::Offset);

    // The three options of a place given directly, for the messages:
    // "--offset, --longitude" and then `last` before "--latitude".
    const auto direct3 = [&o](const char* last) {
        return o.Dash(Opt::Offset) + ", " + o.Dash(Opt::Longitude) + last + o.Dash(Opt::Latitude);
    };
    // A place is given either by all three of offset, longitude and latitude, with place, state
    // and country as labels only, or by --place alone; any other mix throws.
    const bool direct = o.Has(Opt::Offset) || o.Has(Opt::Longitude) || o.Has(Opt::Latitude);
    if (direct) {
        if (!o.Has(Opt::Offset) || !o.Has(Opt::Longitude) || !o.Has(Opt::Latitude))
            throw BadOption{direct3(" and ") + " go together"};
        ReadToolOffset(o, cache);
        r.gmtOffset = cache.offsetText;
        r.zone = cache.zone;
        Coordinate(o.Get(Opt::Longitude), "EW", 179, "the longitude", cache.longitude, r.longDeg, r.longMin,
                   r.ew);
        Coordinate(o.Get(Opt::Latitude), "NS", 89, "the latitude", cache.latitude, r.latDeg, r.latMin, r.ns);
        if (o.Has(Opt::Place)) r.place = o.Get(Opt::Place);
        if (o.Has(Opt::State)) r.state = o.Get(Opt::State);
        if (o.Has(Opt::Country)) r.country = o.Get(Opt::Country);
    } else if (o.Has(Opt::Place)) {
        r.place = o.Get(Opt::Place);
        if (o.Has(Opt::State) || o.Has(Opt::Country))
            throw BadOption{o.Dash(Opt::State) + " and " + o.Dash(Opt::Country) +
                            " only label a place given by " + direct3(", ")};
    } else {
        throw BadOption{"give a place: " + o.Dash(Opt::Place) + " NAME, or " + direct3(" and ")};
    }

    const std::string chart = o.Has(Opt::Chart) ? Lower(o.Get(Opt::Chart)) : "birth";
    r.optBirth = chart == "birth";
    r.optHorary = chart == "horary";
    // Both spellings give the same KP horary chart.
    r.optKPhorary = chart == "kp-horary" || chart == "kphorary";
    if (!r.optBirth && !r.optHorary && !r.optKPhorary)
        throw BadOption{"--chart must be birth, horary or kp-horary, not \"" + o.Get(Opt::Chart) + "\""};

    const std::string method = o.Has(Opt::Method) ? Lower(o.Get(Opt::Method)) : "kp";
    r.optVedic = method == "vedic";
    r.optKP = method == "kp";
    r.optWestern = method == "western";
    r.optRamana = method == "ramana";
    if (!r.optVedic && !r.optKP && !r.optWestern && !r.optRamana)
        throw BadOption{"--method must be vedic, kp, western or ramana, not \"" + o.Get(Opt::Method) + "\""};
    // --method is still checked first, so an unknown method throws even for a KP horary chart,
    // whose method is then forced to KP.
    if (r.optKPhorary) {  // as the Accept button selects it
        r.optVedic = r.optWestern = r.optRamana = false;
        r.optKP = true;
    }

    if (o.Has(Opt::KpNumber)) {
        r.kpNumber =
            WholeNumber(QString::fromStdString(o.Get(Opt::KpNumber)), 1, kHighestKpNumber, "the KP number");
        // kpNumberGiven lets the run tell a number given here from one found elsewhere, since
        // kpNumber itself has no empty state.
        run.kpNumberGiven = true;
    }

    if (o.Has(Opt::Language)) {
        const std::string lang = Lower(o.Get(Opt::Language));
        if (lang != kEnglish && lang != kHindi) throw BadOption{"--language must be english or hindi"};
        run.language = lang;
    }

    if (o.Has(Opt::Today)) {
        const std::string& today = o.Get(Opt::Today);
        // Like the offset, a --today text equal to the cached one reuses the date already read; an
        // invalid text is never cached.
        if (cache.todayText.empty() || today != cache.todayText) {
            const QDate d = QDate::fromString(QString::fromStdString(today), Qt::ISODate);
            if (!d.isValid()) throw BadOption{"--today must be a date YYYY-MM-DD, not \"" + today + "\""};
            cache.today = Clock::DateOf(d);
            cache.todayText = today;
        }
        run.today = cache.today;
    } else {
        run.today = Today();
    }
    if (o.Has(Opt::Db)) run.db = o.Get(Opt::Db);
    // --wait is read as whole seconds from 0 to 3600.
    if (o.Has(Opt::Wait))
        run.waitSeconds = WholeNumber(QString::fromStdString(o.Get(Opt::Wait)), 0, 3600, "--wait");
    run.unicode = o.Flag(Opt::Unicode);

    run.engine = EngineOf(o);
    return run;
}

// Defaults are the built-in engine and the mean node. --node is refused with the built-in engine
// even when it says "mean", because the check is on its presence, not its value.
EngineChoice EngineOf(const Options& o) {
    EngineChoice choice;
    const std::string engine = o.Has(Opt::Engine) ? Lower(o.Get(Opt::Engine)) : "builtin";
    if (engine != "builtin" && engine != "precise")
        throw BadOption{"--engine must be builtin or precise, not \"" + o.Get(Opt::Engine) + "\""};
    choice.kind = engine == "precise" ? EngineKind::Precise : EngineKind::BuiltIn;
    const std::string node = o.Has(Opt::Node) ? Lower(o.Get(Opt::Node)) : "mean";
    if (node != "mean" && node != "true")
        throw BadOption{"--node must be mean or true, not \"" + o.Get(Opt::Node) + "\""};
    if (o.Has(Opt::Node) && choice.kind != EngineKind::Precise)
        throw BadOption{"--node chooses the precise engine's Rahu: give --engine precise with it"};
    choice.trueNode = node == "true";
    return choice;
}

// "YYYY-MM-DD HH:MM" on the 24-hour clock.
ClockReading ParseNow(const std::string& text, const char* option) {
    // The pattern is compiled once and shared by every call. Date fields need exactly four and two
    // digits, the hour one or two, and a space or 'T' may join the date and the time.
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})[ T]([0-9]{1,2}):([0-9]{2})$"));
    const auto m = form.match(QString::fromStdString(text).trimmed());
    const std::string bad =
        std::string(option) + " must read \"YYYY-MM-DD HH:MM\" (24-hour clock), not \"" + text + "\"";
    if (!m.hasMatch()) throw BadOption{bad};
    const ClockReading now{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                           m.captured(4).toInt(), m.captured(5).toInt()};
    // The pattern checks only the shape, so QDate rejects impossible dates such as month 13 or day
    // 30 of February, and the hour and minute are bounded here. The message quotes the text as
    // given, not the trimmed text.
    if (!QDate(now.year, now.month, now.day).isValid() || now.hour > 23 || now.minute > 59)
        throw BadOption{bad};
    return now;
}

}  // namespace orvik::chart_tool
