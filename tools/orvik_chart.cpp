// orvik-chart: computes one chart without a window and prints it as JSON.
//
// It runs the Accept pipeline of the main window (compute, chart tables,
// significators, running dasha) on a request given as options, then prints
// the request, the computed chart, the rows of tables `house`, `planet` and
// `psignify` as its own transaction wrote them, the two running-dasha lists
// and the western aspects of the chart (with a given moment, also its
// directions and the ruling planets of that moment). Its ephemeris mode
// streams the daily positions of a range of dates instead; its batch mode
// (chart_batch.h) makes one chart per line of its input.
#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "chart/chart_tables.h"
#include "chart/compute.h"
#include "chart/ephemeris.h"
#include "chart_batch.h"
#include "chart_tool.h"
#include "dasha/running_dasha.h"
#include "kp/ruling_now.h"
#include "kp/significators.h"
#include "session/accept.h"
#include "session/prepare.h"
#include "store/chart_rows.h"
#include "store/data_location.h"
#include "store/database.h"
#include "store/requests.h"
#include "store/zone_at_date.h"
#include "vedic/ashtakavarga.h"
#include "vedic/ashtakoota.h"
#include "vedic/match.h"
#include "vedic/vargas.h"
#include "western/aspects.h"
#include "western/directions.h"
#include "zodiac/legacy_to_unicode.h"
#include "zodiac/name_tables.h"

namespace orvik::chart_tool {

// Printed by --help of the single run, followed by kMatchHelp, and by --help of the ephemeris
// mode. The option names, forms and ranges it states are the ones that ParseOptions, BuildRun,
// WholeNumber, ReadCoordinate and RunEphemeris enforce (day 1..31, hour 1..12, offset within
// 14:00, degrees 0..179 and 0..89, KP number 1..249, 200 years), so a change on one side must be
// made on the other too.
const char* const kHelp = R"(Usage: orvik-chart [options]
       orvik-chart ephemeris --from YYYY-MM-DD --to YYYY-MM-DD [--method METHOD]
       orvik-chart --batch [--fields LIST] [--db PATH]   (see --batch --help)

Computes one chart exactly as the Accept button does (chart, tables house,
planet and psignify, running dasha) and prints it as one JSON object with the
members request, chart, house, planet, psignify, markers and dasha, and the
western aspects between the chart's points in aspects.

The request:
  --name TEXT            name or question (required)
  --last-name TEXT       last name
  --date D/M/YYYY        civil date (required); day 1..31, month 1..12
  --time H:MM            clock time on the 12-hour clock (required); hour 1..12
  --ampm AM|PM           AM (default) or PM
  --daylight, --no-daylight
                         daylight saving time was, or was not, in force
  --eminent              the request's Eminent mark
The place, either from the place master of the database:
  --place NAME           place name, matched without regard to case; the
                         offset and daylight flag are those of the place's
                         time zone at the request's date and time (its zone
                         id in the place master, looked up in the system's tz
                         database) unless --daylight or --no-daylight is
                         given: then the place master's offset is used
or given directly (all three needed; --place, --state, --country then only
label the request):
  --offset +H:MM         time-zone offset as the place master writes it:
                         positive when the place's clocks are behind Greenwich
                         for a west longitude, or ahead of it for an east one;
                         at most 14:00 either way
  --longitude D:MM{E|W}  e.g. 78:29E (degrees 0..179, minutes 0..59)
  --latitude D:MM{N|S}   e.g. 17:23N (degrees 0..89, minutes 0..59)
  --state TEXT, --country TEXT
The member request says where its offset and flag came from: offsetSource
("zone database", "place master" or "--offset"), daylightSource ("zone
database", "--daylight", "--no-daylight" or "not given"), zoneId (null when
the place has none) and zoneLine (what the zone database gives at the date,
as the main window's line under the place says it; null without a zone id).
The chart:
  --chart TYPE           birth (default), horary or kp-horary
  --kp-number N          KP horary number 1..249; when left out, the number
                         stored with a KP horary request of the same name, as
                         Accept finds it (a KP horary chart needs one)
  --method METHOD        vedic, kp (default), western or ramana; a KP horary
                         chart is always computed with kp
  --language LANG        english (default) or hindi: the language of every
                         stored name
  --unicode              print Hindi names converted to Unicode Devanagari
                         instead of the stored glyph code
Environment of the run:
  --today YYYY-MM-DD     today's date for the running dasha (default: the
                         system clock)
  --db PATH              database file to use; its chart tables are rewritten.
                         The file is locked for the run: a file in use by
                         Orvik or by another run is refused (exit status 1).
                         Default: a private in-memory copy of the shipped
                         orvikdemo.db (beside this program, or installed in
                         share/orvik/), which is left untouched
  --now "YYYY-MM-DD HH:MM"
                         the present moment, local time at the place: adds
                         directions, the aspects between the chart's points
                         and those of the chart of that moment, and
                         rulingNow, the ruling planets of that moment
  --help                 show this text

Divisional charts and Ashtakavarga, members present for every method and
computed from lon[1..12] and cusp[1] as the chart holds them (sidereal for
vedic, kp and ramana, tropical for western):
  saptavarga             13 rows (the planets Sun .. Pluto in number order,
                         then the ascendant) of 7 sign numbers 1..12: Rasi,
                         Drekkana, Saptamsa, Navamsa, Dasamsa, Dwadasamsa,
                         Shodasamsa
  ashtakavarga           an object: referenceSigns, the signs 1..12 of Sun,
                         Moon, Mars, Mercury, Jupiter, Venus, Saturn and the
                         ascendant; rows, the points 0..8 of Sun .. Saturn in
                         Aries .. Pisces (7 rows of 12); totals, the 12 sums
                         per sign; houseRow, the 12 texts of the House row:
                         each sign's house from the ascendant, "Lagna" (Hindi
                         "lagna") under the ascendant's own sign

Aspect cells (aspects, directions.cells) give row, col, separation, label
(null for none), colour ("&H00BBGGRR", null for the grid's normal colour),
bold and text.

rulingNow holds now and planets, the five ruling planets of the moment at
the request's place, zone, daylight flag and method, from the ascendant of
the clock (a horary request too): the star and sign lords of the ascendant
and of the Moon and the lord of the weekday, each with label, planet, text
(the name with its retro mark), node (Rahu or Ketu acting for it, or empty),
colour and nodeColour (null, "red" or "violet").

The ephemeris mode prints the positions of the twelve bodies at 0h universal
time of every day from --from to --to (at most 200 years), one JSON object per
line with date, dateText, lon, retro and cells, as the ephemeris window lists
them; --method as above (default kp). Uranus, Neptune, Pluto and the Western
conversion take the ayanamsa of the first day, as the window takes that of the
chart in hand. Dates before 15 October 1582 are read in the Julian calendar.

Numbers are printed so that they read back exactly. Exit status: 0 on
success, 2 for bad options or a request the program refuses (the message is
on standard error), 1 when the database fails.
)";

// Begins with a blank line and with the paragraph on the member match because the single run
// prints it straight after kHelp. MatchMain prints it alone for `orvik-chart match --help`, so
// that paragraph also shows there.
const char* const kMatchHelp = R"(
The member match holds the Moon of the request's moment and place as the
marriage-match window computes it, under each method: vedic and kp, each with
moon (sidereal degrees; KP adds 0.1), nakshatra, nakshatraNumber, rasi,
rasiNumber and segment (the star segment 1..36 of rasi and nakshatra).

Usage: orvik-chart match [options]

Scores a marriage match from the Moons of a girl and a boy as the Marriage
Match Points window does, and prints one JSON object with the members
method, girl and boy (each: name, date, time, place, zone, daylight,
offsetSource, daylightSource, zoneId, zoneLine, moon, nakshatra,
nakshatraNumber, rasi, rasiNumber, segment), points (read from
table links1 of the database), kootas (the eight koota scores and their exact
total, by the rules the shipped table is built from; null for segment 0),
recommendable (points 18 or more) and verdict.

Each birth is given by the request options above with --girl- or --boy- in
front: --girl-date, --girl-time, --girl-ampm, --girl-daylight or
--girl-no-daylight, and
--girl-place or --girl-offset, --girl-longitude, --girl-latitude; optional
--girl-name, --girl-last-name, --girl-state, --girl-country. The same with
--boy-. Shared by both:
  --method METHOD        kp (default) or vedic
  --language LANG, --unicode, --db PATH
                         as above; the database is only read
Example:
  orvik-chart match --girl-date 12/3/1992 --girl-time 6:40 \
      --girl-place Hyderabad --boy-date 2/11/1989 --boy-time 11:15 \
      --boy-ampm PM --boy-place Chennai --method vedic
A table links1 that cannot be read in full is reported on standard error;
its unread points count as 0, as in the window.
)";

// ---- JSON output ----------------------------------------------------------

std::string Number(double x) {
    // Goes through AppendNumber, so a number written on its own and one written inside an array or
    // an ObjectWriter come out as the same text.
    std::string out;
    AppendNumber(out, x);
    return out;
}

std::string Number(float x) {
    std::string out;
    AppendNumber(out, x);
    return out;
}

// std::to_string writes the same decimal digits as the to_chars path of AppendNumber(int), so both
// int forms agree.
std::string Number(int x) { return std::to_string(x); }

namespace {

// std::to_chars with no format gives the shortest text that reads back to the same value of T. A
// float is therefore written with a float's shortest digits: 0.1f gives "0.1", not the longer
// digits of its value widened to double. JSON has no way to write infinity or NaN, so they become
// null.
template <typename T>
void AppendShortest(std::string& out, T x) {
    if (!std::isfinite(x)) {
        out += "null";
        return;
    }
    // Zero skips to_chars. A negative zero keeps its sign as "-0", so it reads back as the same
    // value.
    if (x == 0) {  // the empty slots of a chart
        out += std::signbit(x) ? "-0" : "0";
        return;
    }
    // 64 characters are well above the longest shortest form of a double, so to_chars has room and
    // its error code is not checked.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

}  // namespace

void AppendNumber(std::string& out, double x) { AppendShortest(out, x); }
void AppendNumber(std::string& out, float x) { AppendShortest(out, x); }
// 16 characters hold the 11 of the most negative int.
void AppendNumber(std::string& out, int x) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}
// Lets AppendArray and AddNumber write flags through the same overload set. A bool argument
// matches this overload exactly rather than converting to int.
void AppendNumber(std::string& out, bool b) { out += b ? "true" : "false"; }

// Two extra bytes for the quotes. An escape makes the text longer than this, and the string then
// grows as needed.
std::string Quote(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    AppendQuoted(out, s);
    return out;
}

void AppendQuoted(std::string& out, const std::string& s) {
    out += '"';
    AppendEscaped(out, s);
    out += '"';
}

void AppendEscaped(std::string& out, std::string_view s) {
    // Runs of characters that need no escape go in whole.
    const auto plain = [](unsigned char c) { return c >= 0x20 && c != 0x7f && c != '"' && c != '\\'; };
    // Finds the first byte that needs an escape and appends everything before it in one call. From
    // that byte on, each byte is handled singly, including plain ones.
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

std::string Bool(bool b) { return b ? "true" : "false"; }

// Each member is the slice of body_ from its start to the next member's start, or to the end of
// body_. Commas, line breaks and indentation are added only here, so one body can be laid out at
// any depth. Example: indent 2 gives pad 4, so members sit 4 spaces in and the closing brace 2
// spaces in. An object without members is "{}" in either layout.
std::string Object::Text(int indent) const {
    if (starts_.empty()) return "{}";
    if (OneLineLayout::active) return OneLine();
    const auto pad = static_cast<std::size_t>(indent) + 2;
    std::string out;
    // Room for the body, plus each member's padding and ",\n", plus the braces and the closing
    // padding, so the loop does not reallocate.
    out.reserve(body_.size() + starts_.size() * (pad + 2) + pad + 4);
    out += "{\n";
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : body_.size();
        out.append(pad, ' ');
        out.append(body_, starts_[i], end - starts_[i]);
        out += i + 1 < starts_.size() ? ",\n" : "\n";
    }
    out.append(pad - 2, ' ');
    out += '}';
    return out;
}

// Joins members with a bare comma and no line breaks. The ": " that Key wrote after each key
// stays, giving {"a": 1,"b": 2}.
std::string Object::OneLine() const {
    std::string out;
    out.reserve(body_.size() + starts_.size() + 2);
    out += '{';
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : body_.size();
        if (i > 0) out += ',';
        out.append(body_, starts_[i], end - starts_[i]);
    }
    out += '}';
    return out;
}

// A one-line array of already written values.
std::string Array(const std::vector<std::string>& items) {
    // Items are joined with ", " on one line. An empty vector gives "[]". The items are inserted
    // as they are, so each must already be valid JSON.
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
    return out + "]";
}

// An array of objects, one per line.
std::string Rows(const std::vector<Object>& rows, int indent) {
    // Each row's Text gets indent + 2, so its members sit at indent + 4 and its closing brace
    // lines up under its opening one. The closing bracket is at indent. Under OneLineLayout each
    // row is one line, but the rows are still separated by line breaks here.
    if (rows.empty()) return "[]";
    const std::string pad(indent + 2, ' ');
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += pad + rows[i].Text(indent + 2);
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return out + std::string(indent, ' ') + "]";
}

// Each line goes through `name` and is then quoted here. `name` must therefore give plain text, as
// the `plain` lambda of AddChartMembers does, and not a quoted string.
std::string Lines(const std::vector<std::string>& lines,
                  const std::function<std::string(const std::string&)>& name) {
    std::vector<std::string> items;
    for (const std::string& l : lines) items.push_back(Quote(name(l)));
    return Array(items);
}

// An array of already written values, one per line.
std::string ArrayByLine(const std::vector<std::string>& items, int indent) {
    // Like Rows, but for values already written: one per line at indent + 2, with the closing
    // bracket at indent. An empty vector gives "[]".
    if (items.empty()) return "[]";
    const std::string pad(indent + 2, ' ');
    std::string out = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += pad + items[i];
        out += i + 1 < items.size() ? ",\n" : "\n";
    }
    return out + std::string(indent, ' ') + "]";
}

// Writes each int through Number and joins them on one line. Used for fixed rows such as the 7
// signs of a varga row or the 12 totals.
template <std::size_t N>
std::string IntArray(const std::array<int, N>& values) {
    std::vector<std::string> items;
    for (const int v : values) items.push_back(Number(v));
    return Array(items);
}

// Member saptavarga: the 13 rows of sign numbers, one row per line.
std::string SaptavargaJson(const CurrentChart& chart) {
    // One printed line per table row. With indent 2 the rows sit 4 spaces in, under the member
    // that the top object places 2 in.
    const SaptavargaTable table = buildSaptavargaTable(chart);
    std::vector<std::string> rows;
    for (const VargaSigns& row : table.rows) rows.push_back(IntArray(row));
    return ArrayByLine(rows, 2);
}

// Member ashtakavarga: reference signs, planet rows, totals and House row.
std::string AshtakavargaJson(const CurrentChart& chart, const NameTables& names,
                             const std::function<std::string(const std::string&)>& name) {
    // The points are derived from the reference signs, and the House row from the sign at position
    // kAshtakaLagna. signs is indexed from zero while kAshtakaLagna counts from one, hence the -1.
    const ReferenceSigns signs = AshtakavargaReferenceSigns(chart);
    const AshtakavargaPoints points = ashtakavargaPoints(signs);
    std::vector<std::string> rows;
    for (const auto& row : points.rows) rows.push_back(IntArray(row));
    std::vector<std::string> houseRow;
    for (const std::string& text : AshtakavargaHouseRow(signs[kAshtakaLagna - 1], names))
        houseRow.push_back(name(text));
    Object o;
    o.Add("referenceSigns", IntArray(signs))
        .Add("rows", ArrayByLine(rows, 4))
        .Add("totals", IntArray(points.totals))
        .Add("houseRow", Array(houseRow));
    // Indent 2 matches the member's depth inside the top object, which is written at indent 0.
    return o.Text(2);
}

// Method::None, and any value outside the enumerators, falls out of the switch to "none".
const char* MethodName(Method m) {
    switch (m) {
        case Method::Vedic:
            return "vedic";
        case Method::KP:
            return "kp";
        case Method::Western:
            return "western";
        case Method::Ramana:
            return "ramana";
        case Method::None:
            break;
    }
    return "none";
}

// ChartType::Birth, and any value outside the enumerators, gives "birth".
const char* ChartTypeName(ChartType t) {
    switch (t) {
        case ChartType::Horary:
            return "horary";
        case ChartType::KpHorary:
            return "kp-horary";
        case ChartType::Birth:
            break;
    }
    return "birth";
}

// ---- options ----------------------------------------------------------------

Options ParseOptions(const QStringList& args) {
    // The options that take a value. A key that is neither here nor one of the five flags is
    // refused. --now is not listed: Main takes it out with TakeNowOption before this runs.
    static const char* const kWithValue[] = {
        "name",      "last-name", "date",  "time",      "ampm",   "place",    "state", "country", "offset",
        "longitude", "latitude",  "chart", "kp-number", "method", "language", "today", "db"};
    Options o;
    // Index 0 is the program name.
    for (int i = 1; i < args.size(); ++i) {
        const std::string arg = args[i].toStdString();
        // Every argument must begin with "--". A value is taken from the next argument only for a
        // value option, so a stray word is refused here.
        if (arg.rfind("--", 0) != 0) throw BadOption{"unexpected argument \"" + arg + "\""};
        std::string key = arg.substr(2);
        std::optional<std::string> value;
        // "--key=value" splits at the first '='. The value may be empty ("--name=" gives an empty
        // name) and may itself contain '='.
        if (const auto eq = key.find('='); eq != std::string::npos) {
            value = key.substr(eq + 1);
            key = key.substr(0, eq);
        }
        // A flag, like the four below, but it sets its own member.
        if (key == "no-daylight") {
            if (value) throw BadOption{"--no-daylight takes no value"};
            o.noDaylight = true;
            continue;
        }
        if (key == "daylight" || key == "eminent" || key == "unicode" || key == "help") {
            if (value) throw BadOption{"--" + key + " takes no value"};
            (key == "daylight"  ? o.daylight
             : key == "eminent" ? o.eminent
             : key == "unicode" ? o.unicode
                                : o.help) = true;
            continue;
        }
        bool known = false;
        // A walk over the 17 names. known stays true once one matches.
        for (const char* k : kWithValue) known = known || key == k;
        if (!known) throw BadOption{"unknown option --" + key};
        // In the two-argument form the next argument is taken as the value whatever it is. "--name
        // --date" makes "--date" the name.
        if (!value) {
            if (i + 1 >= args.size()) throw BadOption{"--" + key + " needs a value"};
            value = args[++i].toStdString();
        }
        // A repeated option is refused rather than overwritten. count walks the few values already
        // kept.
        if (o.values.count(key)) throw BadOption{"--" + key + " is given twice"};
        o.values[key] = *value;
    }
    return o;
}

// Whole number within [lo, hi], written in decimal digits.
int WholeNumber(const QString& text, int lo, int hi, const std::string& what) {
    // One to five digits; a line break after them is let through, as the
    // pattern ^[0-9]{1,5}$ lets it through.
    const qsizetype digits = text.endsWith(QLatin1Char('\n')) ? text.size() - 1 : text.size();
    // digits leaves out one trailing line break. At most 5 digits keeps n at or below 99999, so it
    // cannot overflow. Examples: "007" gives 7, "12\n" gives 12, and "" or "123456" are refused as
    // not whole.
    bool whole = digits >= 1 && digits <= 5;
    int n = 0;
    for (qsizetype i = 0; whole && i < digits; ++i) {
        whole = text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
        // n is only used when every character was a digit, since a non-digit ends the loop and
        // leads to the throw below.
        n = n * 10 + (text[i].unicode() - u'0');
    }
    // The form is checked before the range, so "1x" is reported as not whole rather than as out of
    // range.
    if (!whole) throw BadOption{what + " must be a whole number, not \"" + text.toStdString() + "\""};
    if (n < lo || n > hi)
        throw BadOption{what + " must lie in " + std::to_string(lo) + ".." + std::to_string(hi) + ", not " +
                        text.toStdString()};
    return n;
}

// "D:MM" followed by one of the two hemisphere letters.
void ReadCoordinate(const std::string& text, const char* letters, int maxDeg, const std::string& what,
                    std::string& deg, std::string& min, std::string& hemisphere) {
    // 1..3 digits, a colon, 1..2 digits and the letter.
    const QString t = QString::fromStdString(text).trimmed().toUpper();
    // t is trimmed and uppercased, so " 78:29e " is accepted. colon is the index of the first
    // colon, or -1 without one. minutes counts the characters between it and the final letter.
    // Example: "78:29E" has size 6 and colon 2, so minutes is 6 - 2 - 2 = 2.
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    const qsizetype minutes = t.size() - colon - 2;
    const auto digitsOnly = [&t](qsizetype from, qsizetype count) {
        for (qsizetype i = from; i < from + count; ++i) {
            if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return false;
        }
        return true;
    };
    // The tests run left to right. A missing colon (-1) or an empty t fails the first test before
    // t.back() is read. A colon at index 1..3 means 1..3 degree digits, and a second colon makes
    // digitsOnly fail.
    if (colon < 1 || colon > 3 || minutes < 1 || minutes > 2 || !digitsOnly(0, colon) ||
        !digitsOnly(colon + 1, minutes) ||
        (t.back() != QLatin1Char(letters[0]) && t.back() != QLatin1Char(letters[1])))
        throw BadOption{what + " must read like 78:29" + letters[0] + " (degrees:minutes and " + letters[0] +
                        " or " + letters[1] + "), not \"" + text + "\""};
    // WholeNumber checks the range, and std::to_string drops leading zeros, so "078" is stored as
    // "78" and "05" as "5".
    deg = std::to_string(WholeNumber(t.left(colon), 0, maxDeg, what + " degrees"));
    min = std::to_string(WholeNumber(t.mid(colon + 1, minutes), 0, 59, what + " minutes"));
    // The hemisphere is stored as the uppercase letter from `letters`, whatever case was typed.
    hemisphere = std::string(1, letters[t.back() == QLatin1Char(letters[0]) ? 0 : 1]);
}

// Coordinate as read from a text. A batch gives the same place on line after
// line, so the last text read for each kind of coordinate is remembered with
// what it gave.
void Coordinate(const std::string& text, const char* letters, int maxDeg, const std::string& what,
                std::string& deg, std::string& min, std::string& hemisphere) {
    // The last text read for one kind of coordinate, the maxDeg it was checked against, and the
    // three fields it gave.
    struct Last {
        std::string text, deg, min, hemisphere;
        int maxDeg = -1;
        bool known = false;
    };
    // One slot per thread for "EW" (longitude) and one for any other letters (latitude). known is
    // cleared before reading, so if ReadCoordinate throws, the slot is read again next time rather
    // than returning fields it had half written.
    thread_local Last last[2];
    Last& l = last[letters[0] == 'E' ? 0 : 1];
    if (!l.known || l.maxDeg != maxDeg || l.text != text) {
        l.known = false;
        ReadCoordinate(text, letters, maxDeg, what, l.deg, l.min, l.hemisphere);
        l.text = text;
        l.maxDeg = maxDeg;
        l.known = true;
    }
    deg = l.deg;
    min = l.min;
    hemisphere = l.hemisphere;
}

// A byte of 0x80 or above marks non-ASCII UTF-8.
bool Ascii(const std::string& s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Case changes; text of plain ASCII (every option's own words) is changed
// without a round trip through QString.
std::string Lower(const std::string& s) {
    // Non-ASCII text goes through QString for Unicode case mapping. Pure ASCII only maps A..Z.
    if (!Ascii(s)) return QString::fromStdString(s).toLower().toStdString();
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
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
    // Every separator ends a part, so empty parts come through: "1//2" gives "1", "", "2"; a
    // trailing separator gives a trailing empty part; an empty text gives one empty part. i runs
    // up to text.size() inclusive so that the last part is emitted. The three separators may be
    // mixed, as in "12.3-1992".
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

// The zone of an offset text as SplitOffset reads it. A batch gives the same
// offset on line after line, so the last one is remembered.
float ZoneOfOffset(const QString& offset) {
    // A default QString is null, so the first call in a thread computes the zone. After that,
    // SplitOffset runs only when the text changes.
    thread_local QString lastOffset;
    thread_local float lastZone = 0.0f;
    if (lastOffset.isNull() || offset != lastOffset) {
        lastZone = SplitOffset(offset).zone;
        lastOffset = offset;
    }
    return lastZone;
}

// ---- the run ------------------------------------------------------------------

// Whether `text` is N parts of one to five digits between the separators,
// each within [lo, hi], as WholeNumber reads them; the numbers in `n`.
template <std::size_t N>
bool PlainNumbers(std::string_view text, std::string_view separators, const std::array<int, N>& lo,
                  const std::array<int, N>& hi, std::array<int, N>& n) {
    // Closes a part at each separator and at the end. Example: "12/3/1992" with "/.-" and the
    // ranges {1,1,1}..{31,12,9999} gives 12, 3, 1992 and true. "12/3" ends with part 2 and gives
    // false. "12//3" has an empty part and gives false. "+5" gives false at the '+'.
    std::size_t part = 0, digits = 0;
    int value = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            // part >= N catches a part beyond the array before n[part] is written.
            if (part >= N || digits < 1 || digits > 5 || value < lo[part] || value > hi[part]) return false;
            n[part++] = value;
            digits = 0;
            value = 0;
        } else if (text[i] >= '0' && text[i] <= '9') {
            // Failing at the sixth digit keeps value at or below 99999.
            if (++digits > 5) return false;
            value = value * 10 + (text[i] - '0');
        } else {
            return false;
        }
    }
    // Fewer parts than N also fail.
    return part == N;
}

Run BuildRun(const Options& o) {
    Run run;
    ChartRequest& r = run.request;
    // The three required options are checked first, so their messages come before any message
    // about a value's form.
    if (!o.Has("name")) throw BadOption{"--name is required"};
    if (!o.Has("date")) throw BadOption{"--date is required"};
    if (!o.Has("time")) throw BadOption{"--time is required"};
    r.name = o.Get("name");
    if (o.Has("last-name")) r.lastName = o.Get("last-name");

    // A date and time of plain digits within range are read directly; any
    // other text takes the full reading with its messages.
    if (std::array<int, 3> dmy{}; PlainNumbers(o.Get("date"), "/.-", {1, 1, 1}, {31, 12, 9999}, dmy)) {
        // The fast path takes only texts the slow path would also take with the same numbers.
        // Anything else falls through: the slow path either accepts it (a year followed by a line
        // break, which WholeNumber lets through) or throws the matching message. The day is
        // checked against 1..31 only, not against the month. std::to_string stores "03" as "3".
        r.day = std::to_string(dmy[0]);
        r.month = std::to_string(dmy[1]);
        r.year = std::to_string(dmy[2]);
    } else {
        // The slow path needs exactly three parts, in the order day, month, year.
        const QStringList date = SplitDate(QString::fromStdString(o.Get("date")));
        if (date.size() != 3) throw BadOption{"--date must read D/M/YYYY, not \"" + o.Get("date") + "\""};
        r.day = std::to_string(WholeNumber(date[0], 1, 31, "the day"));
        r.month = std::to_string(WholeNumber(date[1], 1, 12, "the month"));
        r.year = std::to_string(WholeNumber(date[2], 1, 9999, "the year"));
    }

    // The 12-hour clock: hour 1..12, minute 0..59.
    if (std::array<int, 2> hm{}; PlainNumbers(o.Get("time"), ":", {1, 0}, {12, 59}, hm)) {
        r.hour = std::to_string(hm[0]);
        r.minute = std::to_string(hm[1]);
    } else {
        // The slow path splits only on ':'. "6:40:00" gives three parts and is refused.
        const QStringList time = QString::fromStdString(o.Get("time")).split(QLatin1Char(':'));
        if (time.size() != 2) throw BadOption{"--time must read H:MM, not \"" + o.Get("time") + "\""};
        r.hour = std::to_string(WholeNumber(time[0], 1, 12, "the hour"));
        r.minute = std::to_string(WholeNumber(time[1], 0, 59, "the minute"));
    }

    // Any case is accepted. Without --ampm the time is AM.
    const std::string ampm = o.Has("ampm") ? Upper(o.Get("ampm")) : "AM";
    if (ampm != "AM" && ampm != "PM") throw BadOption{"--ampm must be AM or PM"};
    // am and pm come from the one text, so exactly one of them is set.
    r.am = ampm == "AM";
    r.pm = ampm == "PM";
    // Only --daylight sets the flag. --no-daylight leaves it false and is recorded only through
    // daylightGiven.
    r.daylight = o.daylight;
    r.eminent = o.eminent;
    // The conflict is checked here, after r.daylight is set. The throw ends the run, so that value
    // is never used.
    if (o.daylight && o.noDaylight) throw BadOption{"--daylight and --no-daylight exclude each other"};
    // daylightGiven and offsetGiven reach PrepareRequest through SettingsOf, and the member
    // request through SourcesOf.
    run.daylightGiven = o.daylight || o.noDaylight;
    run.offsetGiven = o.Has("offset");

    // Any one of the three options chooses a directly given place, and then all three are
    // required.
    const bool direct = o.Has("offset") || o.Has("longitude") || o.Has("latitude");
    if (direct) {
        if (!o.Has("offset") || !o.Has("longitude") || !o.Has("latitude"))
            throw BadOption{"--offset, --longitude and --latitude go together"};
        // A batch gives the same offset on line after line: the last one
        // found good is taken as it was read.
        thread_local std::string lastOffset;
        // The cache key is the text exactly as given. An empty key means nothing is cached yet,
        // and an empty --offset fails the pattern, so it is never cached.
        thread_local float lastZone = 0.0f;
        if (lastOffset.empty() || o.Get("offset") != lastOffset) {
            // A sign is required, then 1..2 hour digits and minutes 00..59. "5:30" without a sign
            // and "+5:60" are both refused.
            static const QRegularExpression offset(QStringLiteral("^[+-]([0-9]{1,2}):([0-5][0-9])$"));
            const QString off = QString::fromStdString(o.Get("offset"));
            const QRegularExpressionMatch parts = offset.match(off);
            if (!parts.hasMatch())
                throw BadOption{"--offset must read like +5:30 or -10:00, not \"" + o.Get("offset") + "\""};
            // The zones of the world lie within 14 hours of Greenwich.
            if (parts.captured(1).toInt() * 60 + parts.captured(2).toInt() > 14 * 60)
                throw BadOption{"--offset must lie within -14:00 .. +14:00, not " + o.Get("offset")};
            // The range test counts minutes: +14:00 is 840 and passes, +14:01 is 841 and is
            // refused. r.gmtOffset below keeps the text as typed, and r.zone the number
            // SplitOffset gives for it.
            lastZone = ZoneOfOffset(off);
            lastOffset = off.toStdString();
        }
        r.gmtOffset = lastOffset;
        r.zone = lastZone;
        // Longitude allows up to 179 degrees with E or W, latitude up to 89 with N or S. The parts
        // are written into the request as decimal text.
        Coordinate(o.Get("longitude"), "EW", 179, "the longitude", r.longDeg, r.longMin, r.ew);
        Coordinate(o.Get("latitude"), "NS", 89, "the latitude", r.latDeg, r.latMin, r.ns);
        // With a directly given place, these three only label the request.
        if (o.Has("place")) r.place = o.Get("place");
        if (o.Has("state")) r.state = o.Get("state");
        if (o.Has("country")) r.country = o.Get("country");
    } else if (o.Has("place")) {
        // The place is looked up later by PrepareRequest. With --place alone, --state and
        // --country are refused.
        r.place = o.Get("place");
        if (o.Has("state") || o.Has("country"))
            throw BadOption{
                "--state and --country only label a place given by --offset, --longitude, --latitude"};
    } else {
        throw BadOption{"give a place: --place NAME, or --offset, --longitude and --latitude"};
    }

    // "kphorary" is taken beside "kp-horary". Exactly one of the three chart flags ends up set, or
    // the run is refused.
    const std::string chart = o.Has("chart") ? Lower(o.Get("chart")) : "birth";
    r.optBirth = chart == "birth";
    r.optHorary = chart == "horary";
    r.optKPhorary = chart == "kp-horary" || chart == "kphorary";
    if (!r.optBirth && !r.optHorary && !r.optKPhorary)
        throw BadOption{"--chart must be birth, horary or kp-horary, not \"" + o.Get("chart") + "\""};

    // The method defaults to kp and is matched after lowering, so "KP" and "Vedic" are accepted.
    const std::string method = o.Has("method") ? Lower(o.Get("method")) : "kp";
    r.optVedic = method == "vedic";
    r.optKP = method == "kp";
    r.optWestern = method == "western";
    r.optRamana = method == "ramana";
    if (!r.optVedic && !r.optKP && !r.optWestern && !r.optRamana)
        throw BadOption{"--method must be vedic, kp, western or ramana, not \"" + o.Get("method") + "\""};
    // Comes after the method is checked, so an unknown --method is refused even for a KP horary
    // chart. A valid one is then replaced by KP.
    if (r.optKPhorary) {  // as the Accept button selects it
        r.optVedic = r.optWestern = r.optRamana = false;
        r.optKP = true;
    }

    // Without --kp-number, r.kpNumber keeps ChartRequest's own value and kpNumberGiven stays
    // false. PrepareRequest then decides from the settings whether a stored number is looked up.
    if (o.Has("kp-number")) {
        r.kpNumber = WholeNumber(QString::fromStdString(o.Get("kp-number")), 1, 249, "the KP number");
        run.kpNumberGiven = true;
    }

    // The name is lowered and compared with kEnglish and kHindi. Run.language keeps the lowered
    // form.
    if (o.Has("language")) {
        const std::string lang = Lower(o.Get("language"));
        if (lang != kEnglish && lang != kHindi) throw BadOption{"--language must be english or hindi"};
        run.language = lang;
    }

    // Read as an ISO date by Qt. An invalid one, such as a month 13, is refused. The last text and
    // its Date are cached per thread, and an empty text never reaches the cache, since QDate
    // refuses it.
    if (o.Has("today")) {
        // The same on every line of a batch: the last one read is kept.
        thread_local std::string lastToday;
        thread_local Date lastDate;
        if (lastToday.empty() || o.Get("today") != lastToday) {
            const QDate d = QDate::fromString(QString::fromStdString(o.Get("today")), Qt::ISODate);
            if (!d.isValid())
                throw BadOption{"--today must be a date YYYY-MM-DD, not \"" + o.Get("today") + "\""};
            lastDate = {d.day(), d.month(), d.year()};
            lastToday = o.Get("today");
        }
        run.today = lastDate;
    } else {
        // Without --today the running dasha uses the system clock's date.
        run.today = Today();
    }
    // With no --db, Main opens an in-memory copy of the shipped database instead.
    if (o.Has("db")) run.db = o.Get("db");
    run.unicode = o.unicode;
    return run;
}

// Writes the message with the program's prefix on standard error and returns the status, so
// callers can write `return Fail(...)`.
int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "orvik-chart: %s\n", message.c_str());
    return status;
}

// ---- the zone at the request's date ----------------------------------------------

// Where the offset and the daylight flag of a request came from, in the
// words of the options.
struct ZoneSources {
    // The zone as PrepareRequest chose it: whether it came from the zone database, with its zone
    // id and zone line.
    ZoneChoice choice;
    std::string offsetSource;
    std::string daylightSource;
};

// asGiven must be the request before PrepareRequest replaced it, so that the daylight source
// reflects the option and not a flag filled in by the lookup. Cases: from the zone database, both
// sources are "zone database". Otherwise the offset source is "--offset" when one was given, else
// "place master". The daylight source is "--daylight" when the flag is set, "--no-daylight" when
// only that was given, else "not given".
ZoneSources SourcesOf(const Run& run, const ChartRequest& asGiven, const ZoneChoice& choice) {
    ZoneSources z;
    z.choice = choice;
    if (choice.fromZoneDatabase) {
        z.offsetSource = z.daylightSource = "zone database";
    } else {
        z.offsetSource = run.offsetGiven ? "--offset" : "place master";
        z.daylightSource = asGiven.daylight    ? "--daylight"
                           : run.daylightGiven ? "--no-daylight"
                                               : "not given";
    }
    return z;
}

// Copies the four choices of the run that PrepareRequest needs. MatchMain changes its copy
// afterwards.
PrepareSettings SettingsOf(const Run& run) {
    PrepareSettings settings;
    settings.offsetGiven = run.offsetGiven;
    settings.daylightGiven = run.daylightGiven;
    settings.kpNumberGiven = run.kpNumberGiven;
    settings.storedKpNumberForEveryChart = run.storedKpNumberForEveryChart;
    return settings;
}

// An empty zone id or zone line becomes JSON null, as for a place without a zone id.
void AddZoneChoice(Object& o, const ZoneSources& c) {
    const auto textOrNull = [](const QString& t) {
        return t.isEmpty() ? std::string("null") : Quote(t.toStdString());
    };
    o.Add("offsetSource", Quote(c.offsetSource))
        .Add("daylightSource", Quote(c.daylightSource))
        .Add("zoneId", textOrNull(c.choice.zoneId))
        .Add("zoneLine", textOrNull(c.choice.zoneLine));
}

// ---- aspects and directions ---------------------------------------------------

// Takes --now VALUE (or --now=VALUE) out of the arguments.
std::optional<std::string> TakeNowOption(QStringList& args) {
    // Must run before ParseOptions, which does not know --now and would refuse it. After a removal
    // i is not advanced, because the next argument slides into place i. The two-argument form
    // takes the next argument whatever it is. A second --now in either form is refused.
    std::optional<std::string> now;
    for (int i = 1; i < args.size();) {
        const QString arg = args[i];
        std::optional<QString> value;
        int taken = 1;
        if (arg == QLatin1String("--now")) {
            if (i + 1 >= args.size()) throw BadOption{"--now needs a value"};
            value = args[i + 1];
            taken = 2;
        } else if (arg.startsWith(QLatin1String("--now="))) {
            value = arg.mid(6);
        }
        if (!value) {
            ++i;
            continue;
        }
        if (now) throw BadOption{"--now is given twice"};
        now = value->toStdString();
        args.remove(i, taken);
    }
    return now;
}

// "YYYY-MM-DD HH:MM" on the 24-hour clock.
ClockReading ParseNow(const std::string& text) {
    // The text is trimmed. A space or 'T' separates date and time, and the hour may have one or
    // two digits. QDate then refuses a day that does not exist in its month, such as 30 in month
    // 2, and hour 24 or minute 60 are refused below.
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})[ T]([0-9]{1,2}):([0-9]{2})$"));
    const auto m = form.match(QString::fromStdString(text).trimmed());
    const std::string bad = "--now must read \"YYYY-MM-DD HH:MM\" (24-hour clock), not \"" + text + "\"";
    if (!m.hasMatch()) throw BadOption{bad};
    // The captures fill ClockReading in the order year, month, day, hour, minute.
    const ClockReading now{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                           m.captured(4).toInt(), m.captured(5).toInt()};
    if (!QDate(now.year, now.month, now.day).isValid() || now.hour > 23 || now.minute > 59)
        throw BadOption{bad};
    return now;
}

// A moment as --now takes it: "YYYY-MM-DD HH:MM".
std::string MomentText(const ClockReading& now) {
    // Zero-padded and space-separated, the form ParseNow reads back. 40 bytes leave room for any
    // int values.
    char moment[40];
    std::snprintf(moment, sizeof moment, "%04d-%02d-%02d %02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute);
    return moment;
}

// Each cell is one line of its own text, built here rather than through Object, so OneLineLayout
// does not change it. A cell whose kind is None has a null label, and a cell without a colour has
// a null colour.
std::string AspectCellsJson(const std::vector<AspectCell>& cells, int indent) {
    if (cells.empty()) return "[]";
    const std::string pad(indent + 2, ' ');
    std::string out = "[\n";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const AspectCell& c = cells[i];
        out += pad + "{\"row\": " + Number(c.row) + ", \"col\": " + Number(c.col) +
               ", \"separation\": " + Number(c.separation) + ", \"label\": " +
               (c.kind == AspectKind::None ? std::string("null") : Quote(AspectStyleOf(c.kind).label)) +
               ", \"colour\": " + (c.colour ? Quote(ColourText(*c.colour)) : std::string("null")) +
               ", \"bold\": " + Bool(c.bold) + ", \"text\": " + Quote(c.text) + "}";
        out += i + 1 < cells.size() ? ",\n" : "\n";
    }
    return out + std::string(indent, ' ') + "]";
}

// Adds aspects (the natal grid) and, for a given moment, directions, as far
// as they are chosen. Returns the refusal of the moment's chart, if any.
std::optional<std::string> AddAspects(Object& top, const CurrentChart& chart, const ChartRequest& request,
                                      const std::optional<ClockReading>& now, const MemberSet& members) {
    // The natal points are needed for directions too, which compare them with the moment's points,
    // so they are computed even when only directions are chosen.
    const AspectPoints natal = AspectPointLongitudes(chart);
    if (members.Has(Member::Aspects)) top.Add("aspects", AspectCellsJson(NatalAspectCells(natal), 2));
    // Without a moment, or with directions not chosen, only the natal grid is added.
    if (!now || !members.Has(Member::Directions)) return std::nullopt;
    const ChartForNow today = computeChartForNow(request, *now);
    // When the moment's chart is refused, aspects may already be in top. The caller turns the
    // message into a refusal.
    if (!today.ok) return today.message;
    const AspectPoints points = AspectPointLongitudes(today.chart);
    std::vector<std::string> lon;
    // The points are indexed from 1 to kAspectPoints. Index 0 is not printed.
    for (int i = 1; i <= kAspectPoints; ++i) lon.push_back(Number(points[static_cast<std::size_t>(i)]));
    Object directions;
    directions.Add("now", Quote(MomentText(*now)))
        .Add("points", Array(lon))
        .Add("cells", AspectCellsJson(DirectionCells(natal, points), 4));
    // Written at indent 2, its members at 4, and the cells inside them at 6 through the indent 4
    // passed above.
    top.Add("directions", directions.Text(2));
    return std::nullopt;
}

// Member rulingNow: the five ruling planets of the moment at the chart's
// place, as the ruling planets window shows them beside the chart's own.
std::string RulingNowJson(const ClockReading& now, const RulingPlanetsOfMoment& ruling,
                          const NameQuote& name) {
    // The grid's normal colour is written as null, the other two as their names.
    const auto colour = [](RulingColour c) -> std::string {
        switch (c) {
            case RulingColour::Red:
                return Quote("red");
            case RulingColour::Violet:
                return Quote("violet");
            case RulingColour::Default:
                break;
        }
        return "null";
    };
    std::vector<Object> rows;
    // One object per row, in the order of ruling.rows. Each text goes through `name`, so Hindi
    // texts are converted when --unicode asks for it.
    for (const RulingPlanetRow& row : ruling.rows) {
        Object o;
        o.Add("label", name(row.label))
            .Add("planet", name(row.planet))
            .Add("text", name(row.mainText))
            .Add("node", name(row.nodeText))
            .Add("colour", colour(row.mainColour))
            .Add("nodeColour", colour(row.nodeColour));
        rows.push_back(std::move(o));
    }
    Object out;
    out.Add("now", Quote(MomentText(now))).Add("planets", Rows(rows, 2));
    return out.Text(2);
}

// ---- ephemeris mode -------------------------------------------------------------

CivilDate EphemerisDate(const std::string& text, const char* option) {
    // Unlike Date, CivilDate is filled in the order year, month, day.
    const QDate d = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    if (!d.isValid())
        throw BadOption{std::string(option) + " must be a date YYYY-MM-DD, not \"" + text + "\""};
    return {d.year(), d.month(), d.day()};
}

// orvik-chart ephemeris --from --to [--method]: one JSON line per day, written
// as each row is computed.
int RunEphemeris(const QStringList& args) {
    // args[1] is "ephemeris", so options start at index 2. --help prints kHelp when it is reached
    // before any bad option. Only --from, --to and --method are taken, in the "--key value" or
    // "--key=value" forms, each at most once.
    CivilDate from, to;
    Method method = Method::KP;
    try {
        // Keys are kept with their dashes, as in "--from".
        std::map<std::string, std::string> values;
        for (int i = 2; i < args.size(); ++i) {
            std::string key = args[i].toStdString();
            if (key == "--help") {
                std::fputs(kHelp, stdout);
                return 0;
            }
            std::optional<std::string> value;
            if (const auto eq = key.find('='); eq != std::string::npos) {
                value = key.substr(eq + 1);
                key = key.substr(0, eq);
            }
            if (key != "--from" && key != "--to" && key != "--method")
                throw BadOption{"the ephemeris takes --from, --to and --method, not \"" + key + "\""};
            if (!value) {
                if (i + 1 >= args.size()) throw BadOption{key + " needs a value"};
                value = args[++i].toStdString();
            }
            if (values.count(key)) throw BadOption{key + " is given twice"};
            values[key] = *value;
        }
        if (!values.count("--from") || !values.count("--to"))
            throw BadOption{"the ephemeris needs --from and --to"};
        from = EphemerisDate(values["--from"], "--from");
        to = EphemerisDate(values["--to"], "--to");
        if (values.count("--method")) {
            const std::string m = Lower(values["--method"]);
            method = m == "vedic"     ? Method::Vedic
                     : m == "kp"      ? Method::KP
                     : m == "western" ? Method::Western
                     : m == "ramana"  ? Method::Ramana
                                      : Method::None;
            if (method == Method::None)
                throw BadOption{"--method must be vedic, kp, western or ramana, not \"" + values["--method"] +
                                "\""};
        }
        // A range of a single day, --from equal to --to, is allowed.
        if (to < from)
            throw BadOption{"the range is reversed: --to " + values["--to"] + " comes before --from " +
                            values["--from"]};
        // The limit is the same month and day 200 years on, the day cut to that month's length.
        // Starting on a day 29 in February, the limit is day 28 when the later year has no leap
        // day.
        const int lastYear = from.year + 200;
        const CivilDate limit{lastYear, from.month, std::min(from.day, DaysInMonth(lastYear, from.month))};
        if (to > limit)
            throw BadOption{"the range is longer than 200 years: --to may be " +
                            QDate(limit.year, limit.month, limit.day).toString(Qt::ISODate).toStdString() +
                            " at the latest"};
    } catch (const BadOption& bad) {
        return Fail(kExitBadOptions, bad.message + " (see --help)");
    }

    // The seed is computed once, for the first day, and carried through every row of the range.
    const PlanetState seed = EphemerisSeed(method, from);
    // Each row is written as soon as it is computed, so a long range is not held in memory. Write
    // errors are not checked line by line but once, through ferror after the flush below.
    ForEachEphemerisRow(seed, method, from, to, [](const EphemerisRow& row) {
        std::string line = EphemerisJsonLine(row);
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    });
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Fail(kExitFailed, "the output could not be written");
    return 0;
}

// ---- marriage match ------------------------------------------------------------

// Adds the Moon of a request with its star and sign as the match window finds
// them; returns the star segment.
int AddMoonStar(Object& o, NameTables& names, double moon, const NameQuote& name) {
    // The returned segment feeds the match table. A segment of 0 leads MatchMain to print null
    // kootas.
    const MoonStar s = MoonStarOf(names, moon);
    o.Add("moon", Number(moon))
        .Add("nakshatra", name(s.nakshatra))
        .Add("nakshatraNumber", Number(s.nakshatraNumber))
        .Add("rasi", name(s.rasi))
        .Add("rasiNumber", Number(s.rasiNumber))
        .Add("segment", Number(s.segment));
    return s.segment;
}

// The member match of a chart: the request's Moon under Vedic and under KP.
std::string MatchMoons(const ChartRequest& request, NameTables& names, const NameQuote& name) {
    // Computes the Moon twice, with optVedic set and cleared, changing no other method flag. The
    // results are keyed "vedic" and "kp", and a method whose computation fails gives null.
    Object out;
    for (const bool vedic : {true, false}) {
        ChartRequest r = request;
        r.optVedic = vedic;
        const MoonOfRequest moon = computeMoonOfRequest(r);
        Object o;
        if (moon.ok) AddMoonStar(o, names, moon.moon, name);
        out.Add(vedic ? "vedic" : "kp", moon.ok ? o.Text(4) : "null");
    }
    return out.Text(2);
}

// Splits the options of `orvik-chart match` into one option list per person
// (the prefix taken off) with the shared options copied into both.
struct MatchArgs {
    // Each list begins with a program name because ParseOptions skips index 0.
    QStringList girl{QStringLiteral("orvik-chart")};
    QStringList boy{QStringLiteral("orvik-chart")};
    bool help = false;
};

// The options one person may take. PersonRun also uses them to rename options in messages.
const char* const kPersonOptions[] = {"name",      "last-name", "date",       "time",    "ampm",
                                      "daylight",  "place",     "state",      "country", "offset",
                                      "longitude", "latitude",  "no-daylight"};

// args[1] is "match", so options start at index 2. A --girl- or --boy- prefix sends the option,
// with the prefix removed, to that person's list. An option without a prefix must be shared, and
// is copied to both lists.
MatchArgs SplitMatchArgs(const QStringList& args) {
    MatchArgs m;
    for (int i = 2; i < args.size(); ++i) {
        const QString arg = args[i];
        if (arg == QLatin1String("--help")) {
            m.help = true;
            continue;
        }
        QStringList* to = nullptr;
        QString option = arg;
        for (const char* who : {"girl", "boy"}) {
            const QString prefix = QStringLiteral("--%1-").arg(QLatin1String(who));
            if (arg.startsWith(prefix)) {
                // At most one of the two prefixes can match, since they differ from their third
                // character on.
                to = QLatin1String(who) == QLatin1String("girl") ? &m.girl : &m.boy;
                option = QStringLiteral("--") + arg.mid(prefix.size());
            }
        }
        // The option's name without its dashes, up to any '='.
        const QString key = option.mid(2).section(QLatin1Char('='), 0, 0);
        bool personal = false;
        for (const char* k : kPersonOptions) personal = personal || key == QLatin1String(k);
        // Flags take no following value. unicode is shared, while daylight and no-daylight are
        // personal.
        const bool flag = key == QLatin1String("daylight") || key == QLatin1String("no-daylight") ||
                          key == QLatin1String("unicode");
        const bool shared = key == QLatin1String("method") || key == QLatin1String("language") ||
                            key == QLatin1String("unicode") || key == QLatin1String("db");
        // A prefixed option must be personal and an unprefixed one shared. So --girl-method,
        // --boy-unicode and a bare --date are all refused.
        if (to == nullptr ? !shared : !personal) throw BadOption{"unknown option " + arg.toStdString()};
        QStringList words{option};
        // Takes the next argument as the value unless the option is a flag or carries '='. The
        // pair goes to the lists together.
        if (!flag && !option.contains(QLatin1Char('='))) {
            if (i + 1 >= args.size()) throw BadOption{arg.toStdString() + " needs a value"};
            words << args[++i];
        }
        // Checked here because BuildRun would also take western and ramana, which a match does not
        // accept.
        if (key == QLatin1String("method")) {
            const QString method =
                (words.size() == 2 ? words[1] : option.section(QLatin1Char('='), 1)).toLower();
            if (method != QLatin1String("vedic") && method != QLatin1String("kp"))
                throw BadOption{"--method must be kp or vedic, not \"" + method.toStdString() + "\""};
        }
        if (to != nullptr) {
            *to << words;
        } else {
            m.girl << words;
            m.boy << words;
        }
    }
    return m;
}

// One person's request from their options; messages name the prefixed option.
Run PersonRun(QStringList args, const char* who) {
    try {
        Options o = ParseOptions(args);
        // BuildRun requires --name, so an unnamed person gets "Girl" or "Boy".
        if (!o.Has("name")) o.values["name"] = std::string(who) == "girl" ? "Girl" : "Boy";
        return BuildRun(o);
    } catch (const BadOption& bad) {
        QString message = QString::fromStdString(bad.message);
        // Puts the person's prefix back into BuildRun's messages: "--date is required" becomes
        // "girl: --girl-date is required". A key followed by a dash is left unchanged, and shared
        // options keep their plain names.
        for (const char* k : kPersonOptions)
            message.replace(QRegularExpression(QStringLiteral("--%1\\b(?!-)").arg(QLatin1String(k))),
                            QStringLiteral("--%1-%2").arg(QLatin1String(who), QLatin1String(k)));
        throw BadOption{std::string(who) + ": " + message.toStdString()};
    }
}

// All options of both people are checked before the database is opened. The database is an
// in-memory copy, so the file it comes from is only read. The girl's run supplies the path, the
// language and unicode, which are the same for the boy's because shared options are copied into
// both lists.
int MatchMain(const QStringList& args) {
    Run girl, boy;
    try {
        const MatchArgs m = SplitMatchArgs(args);
        if (m.help) {
            std::fputs(kMatchHelp, stdout);
            return 0;
        }
        girl = PersonRun(m.girl, "girl");
        boy = PersonRun(m.boy, "boy");
    } catch (const BadOption& bad) {
        return Fail(kExitBadOptions, bad.message + " (see --help)");
    }

    QString error;
    const QString path = girl.db ? QString::fromStdString(*girl.db) : LocateData().seed;
    std::unique_ptr<Database> db = Database::OpenInMemoryCopy(path, &error);
    if (!db) return Fail(kExitFailed, error.toStdString());

    NameTables names = MakeNameTables(girl.language);
    const bool convert = girl.unicode && names.IsHindi();
    const NameQuote name = [convert](const std::string& s) {
        return Quote(convert ? legacyToUnicode(s) : s);
    };

    MatchPointTable table;
    // A table that cannot be fully read is only warned about, one stderr line per line of the
    // message, and the match is still scored.
    const MatchTableLoad load = loadMatchPointTable(*db, table);
    if (!load.ok) {
        for (const QString& line : QString::fromStdString(load.message).split(QLatin1Char('\n')))
            std::fprintf(stderr, "orvik-chart: warning: %s\n", qPrintable(line));
    }

    std::array<int, 2> segment{};
    std::array<std::string, 2> shown;
    int n = 0;
    // Girl first, then boy. n indexes both segment and shown, so index 0 is the girl's and index 1
    // the boy's.
    for (const auto& [run, who] : {std::pair<Run*, const char*>{&girl, "girl"}, {&boy, "boy"}}) {
        PrepareSettings settings = SettingsOf(*run);
        // These settings keep PrepareRequest from asking for a KP number and from checking the
        // fields again.
        settings.kpNumberGiven = true;  // a match has no KP number
        settings.checkFields = false;   // the options were checked as they were read
        const PreparedRequest prepared = PrepareRequest(db.get(), run->request, settings);
        // A place missing from the place master is reported with the person's name and exit status
        // 2.
        if (prepared.refusal == PreparedRequest::Refusal::PlaceNotInMaster)
            return Fail(kExitBadOptions, std::string(who) + ": no place \"" + run->request.place +
                                             "\" in the place master (see --help)");
        // run->request is still the request as given, while prepared.request carries what
        // PrepareRequest filled in.
        const ZoneSources zone = SourcesOf(*run, run->request, prepared.zone);
        const ChartRequest& r = prepared.request;
        const MoonOfRequest moon = computeMoonOfRequest(r);
        if (!moon.ok) return Fail(kExitBadOptions, std::string(who) + ": " + moon.message);
        Object o;
        o.Add("name", Quote(r.name + " " + r.lastName))
            .Add("date", Quote(r.day + "/" + r.month + "/" + r.year))
            .Add("time", Quote(r.hour + ":" + r.minute + "  " + (r.pm ? "PM" : "AM")))
            .Add("place", Quote(r.place))
            .Add("zone", Number(r.zone))
            .Add("daylight", Bool(r.daylight));
        AddZoneChoice(o, zone);
        segment[static_cast<std::size_t>(n)] = AddMoonStar(o, names, moon.moon, name);
        shown[static_cast<std::size_t>(n++)] = o.Text(2);
    }

    // The points come from the loaded table for the two segments. The koota scores are computed
    // only when neither segment is 0.
    const int points = matchPoints(table, segment[0], segment[1]);
    std::string kootas = "null";
    if (segment[0] != 0 && segment[1] != 0) {
        const KootaScores scores = ScoreKootas(segment[0], segment[1]);
        Object k;
        for (int i = 0; i < kKootaCount; ++i)
            k.Add(KootaKey(static_cast<Koota>(i)), Number(scores.points[static_cast<std::size_t>(i)]));
        k.Add("total", Number(scores.Total()));
        kootas = k.Text(2);
    }
    Object top;
    // The method is read from the girl's request. The boy's has the same, since --method is
    // shared.
    top.Add("method", Quote(girl.request.optVedic ? "vedic" : "kp"))
        .Add("girl", shown[0])
        .Add("boy", shown[1])
        .Add("points", Number(points))
        .Add("kootas", kootas)
        .Add("recommendable", Bool(isRecommendable(points)))
        .Add("verdict", Quote(isRecommendable(points) ? kRecommendable : kNotRecommendable));
    // The top object is written at indent 0, with its members 2 spaces in and a line break at the
    // end.
    const std::string text = top.Text(0) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

// The rows of a table, one object per row with a member per column of its
// map, in the map's order. Names go through `name`; a glyph character is
// printed as it is stored.
template <typename Row>
std::string TableJson(const std::vector<Row>& rows, const ColumnMap<Row>& columns, const NameQuote& name) {
    // std::visit chooses the form by the kind of the column's field. A string member is quoted,
    // through `name` unless the column keeps it as a glyph. A bool member is written true or
    // false. A Custom column's write(row) is turned into a string and quoted. Any other member is
    // written through Number.
    std::vector<Object> objects;
    for (const Row& row : rows) {
        Object o;
        for (const Column<Row>& column : columns) {
            std::visit(
                [&](const auto& field) {
                    using F = std::decay_t<decltype(field)>;
                    if constexpr (std::is_same_v<F, std::string Row::*>) {
                        o.Add(column.name,
                              column.kept == Kept::AsGlyph ? Quote(row.*field) : name(row.*field));
                    } else if constexpr (std::is_same_v<F, bool Row::*>) {
                        o.Add(column.name, Bool(row.*field));
                    } else if constexpr (std::is_same_v<F, typename Column<Row>::Custom>) {
                        o.Add(column.name, Quote(field.write(row).toString().toStdString()));
                    } else {
                        o.Add(column.name, Number(row.*field));
                    }
                },
                column.field);
        }
        objects.push_back(std::move(o));
    }
    return Rows(objects, 2);
}

// "ephemeris" and "match" are recognised only as the first argument. "--batch" is recognised
// anywhere among the arguments and hands the whole list to BatchMain.
int Main(const QStringList& arguments) {
    if (arguments.size() > 1 && arguments[1] == QLatin1String("ephemeris")) return RunEphemeris(arguments);
    if (arguments.size() > 1 && arguments[1] == QLatin1String("match")) return MatchMain(arguments);
    if (arguments.contains(QLatin1String("--batch"))) return BatchMain(arguments);
    QStringList args = arguments;
    std::optional<ClockReading> now;
    Run run;
    try {
        // --now is taken out and checked first, so its errors come before those of the other
        // options. --help prints both help texts.
        if (const auto nowText = TakeNowOption(args)) now = ParseNow(*nowText);
        const Options options = ParseOptions(args);
        if (options.help) {
            std::fputs(kHelp, stdout);
            std::fputs(kMatchHelp, stdout);
            return 0;
        }
        run = BuildRun(options);
    } catch (const BadOption& bad) {
        return Fail(kExitBadOptions, bad.message + " (see --help)");
    }

    QString error;
    // With --db, the file is opened in place with its lock held, and its chart tables are
    // rewritten. Otherwise a private in-memory copy of the located seed database is used.
    std::unique_ptr<Database> db =
        run.db ? Database::Open(QString::fromStdString(*run.db), &error, Database::FileLock::Hold)
               : Database::OpenInMemoryCopy(LocateData().seed, &error);
    if (!db) return Fail(kExitFailed, error.toStdString());

    NameTables names = MakeNameTables(run.language);
    Object top;
    const ChartOutcome outcome =
        AddChartMembers(top, run, names, now, MemberSet::All(), [&db](std::string*) { return db.get(); });
    // Refusals about the request's options get the hint to see --help. Other failures do not.
    if (!outcome.ok) return Fail(outcome.status, outcome.message + (outcome.seeHelp ? " (see --help)" : ""));
    const std::string text = top.Text(0) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

namespace {

// Refusals exit with status 2 and database failures with status 1, as the help text states.
ChartOutcome Refused(const std::string& message, bool seeHelp = false) {
    return {false, kExitBadOptions, message, seeHelp};
}

ChartOutcome Failed(const std::string& message) { return {false, kExitFailed, message, false}; }

}  // namespace

// The database is opened at most once, through `open`, and only when preparation needs it or the
// chart tables are to be written. This lets a chart whose place is given directly and whose
// members need no tables be made without a database. run.request is replaced by the prepared
// request, so the caller, and RequestJson, see what the chart was computed from.
ChartOutcome AddChartMembers(Object& top, Run& run, NameTables& names, const std::optional<ClockReading>& now,
                             const MemberSet& members, const DatabaseSource& database) {
    Database* db = nullptr;
    std::string dbError;
    const auto open = [&] {
        if (db == nullptr) db = database(&dbError);
        return db != nullptr;
    };

    const PrepareSettings settings = SettingsOf(run);
    if (PrepareNeedsDatabase(run.request, settings) && !open()) return Failed(dbError);
    // db may still be null here when PrepareNeedsDatabase said the request needs none.
    const PreparedRequest prepared = PrepareRequest(db, run.request, settings);
    switch (prepared.refusal) {
        case PreparedRequest::Refusal::None:
            break;
        case PreparedRequest::Refusal::PlaceNotInMaster:
            return Refused("no place \"" + run.request.place + "\" in the place master", true);
        case PreparedRequest::Refusal::NoKpNumber:
            return Refused("a KP horary chart needs --kp-number 1..249", true);
        case PreparedRequest::Refusal::Field:
            return Refused(prepared.problem.message);
        case PreparedRequest::Refusal::NoDatabase:
            return Failed(dbError);
    }
    // Must come before the assignment below, because SourcesOf reads the daylight flag of the
    // request as given.
    const ZoneSources zone = SourcesOf(run, run.request, prepared.zone);
    run.request = prepared.request;
    const ChartRequest& request = run.request;

    CurrentChart chart;
    AcceptSettings accept;
    // Tables are written only when a member that shows them is chosen and writeTables is set. Rows
    // are made whenever such a member is chosen, and the dasha only when it is chosen. Example: a
    // batch asking for "chart,dasha" gets InMemory, no rows and the dasha.
    accept.tables = members.NeedsTables() && run.writeTables ? ChartTables::Write : ChartTables::InMemory;
    accept.rows = members.NeedsTables();
    accept.dasha = members.Has(Member::Dasha);
    // Writing the tables needs the database even when preparation did not.
    if (accept.tables == ChartTables::Write && !open()) return Failed(dbError);
    const AcceptResult result = AcceptChart(db, names, prepared, chart, run.today, accept);
    // A refused chart exits with status 2 and a failed one with status 1.
    if (!result.ok) return result.refused ? Refused(result.message) : Failed(result.message);
    const std::vector<HouseRow>& houseRows = result.tableRows.houses;
    const std::vector<PlanetRow>& planetRows = result.tableRows.planets;
    const std::vector<SignifyRow>& signifyRows = result.signifyRows;

    // Conversion applies only to Hindi names with --unicode. `name` returns quoted JSON, and
    // `plain` returns text for Lines, which quotes it itself.
    const bool convert = run.unicode && names.IsHindi();
    const auto name = [convert](const std::string& s) { return Quote(convert ? legacyToUnicode(s) : s); };
    const auto plain = [convert](const std::string& s) { return convert ? legacyToUnicode(s) : s; };

    if (members.Has(Member::Request)) top.Add("request", RequestJson(run, zone));
    // The chart is written straight into top's body through Value, with no separate text copied
    // in.
    if (members.Has(Member::Chart)) AppendChartJson(top.Value("chart"), chart, names, name);
    if (members.Has(Member::House)) top.Add("house", TableJson(houseRows, HouseColumns(), name));
    if (members.Has(Member::Planet)) top.Add("planet", TableJson(planetRows, PlanetColumns(), name));
    if (members.Has(Member::Psignify)) top.Add("psignify", TableJson(signifyRows, SignifyColumns(), name));
    if (members.Has(Member::Markers)) {
        // Each marker is a pair of ints written as a two-number array.
        const auto pair = [](const std::array<int, 2>& a) { return Array({Number(a[0]), Number(a[1])}); };
        Object markers;
        markers.Add("mars", pair(result.markers.mars))
            .Add("jupiter", pair(result.markers.jupiter))
            .Add("saturn", pair(result.markers.saturn));
        top.Add("markers", markers.Text(2));
    }
    if (members.Has(Member::Dasha)) {
        Object dasha;
        dasha.Add("running", Lines(result.running, plain))
            .Add("subPeriods", Lines(result.subPeriods, plain))
            .Add("found", Bool(result.dashaFound));
        top.Add("dasha", dasha.Text(2));
    }
    if (members.Has(Member::Saptavarga)) top.Add("saptavarga", SaptavargaJson(chart));
    if (members.Has(Member::Ashtakavarga)) top.Add("ashtakavarga", AshtakavargaJson(chart, names, name));
    if (members.Has(Member::Match)) top.Add("match", MatchMoons(request, names, name));
    // Only when neither aspects nor a moment are wanted does the function stop here. With a
    // moment, directions and rulingNow may still follow even when aspects are not chosen.
    if (!members.Has(Member::Aspects) && !now) return {};
    // The chart of the moment takes the zone in force then when the request's
    // own came from the zone database.
    const ChartRequest atMoment =
        now && zone.choice.fromZoneDatabase ? ZoneInForce(db, request, *now) : request;
    // A refusal of the moment's chart ends the chart with status 2. Members already added stay in
    // top.
    if (const auto refused = AddAspects(top, chart, atMoment, now, members)) return Refused(*refused);
    if (now && members.Has(Member::RulingNow)) {
        // The ruling planets use the same moment request as directions, so both use the same zone.
        const RulingPlanetsOfMoment ruling = RulingPlanetsAt(names, atMoment, *now);
        if (!ruling.ok) return Refused(ruling.message);
        top.Add("rulingNow", RulingNowJson(*now, ruling, name));
    }
    return {};
}

// Member request: the request as the chart was computed from it.
std::string RequestJson(const Run& run, const ZoneSources& zone) {
    // Prints the prepared request. Its day, time and coordinates stay text as stored, and its
    // names are quoted without conversion. The zone sources come last, after today as an ISO date.
    const ChartRequest& request = run.request;
    Object req;
    req.Add("name", Quote(request.name))
        .Add("lastName", Quote(request.lastName))
        .Add("day", Quote(request.day))
        .Add("month", Quote(request.month))
        .Add("year", Quote(request.year))
        .Add("hour", Quote(request.hour))
        .Add("minute", Quote(request.minute))
        .Add("am", Bool(request.am))
        .Add("pm", Bool(request.pm))
        .Add("daylight", Bool(request.daylight))
        .Add("place", Quote(request.place))
        .Add("state", Quote(request.state))
        .Add("country", Quote(request.country))
        .Add("longDeg", Quote(request.longDeg))
        .Add("longMin", Quote(request.longMin))
        .Add("ew", Quote(request.ew))
        .Add("latDeg", Quote(request.latDeg))
        .Add("latMin", Quote(request.latMin))
        .Add("ns", Quote(request.ns))
        .Add("gmtOffset", Quote(request.gmtOffset))
        .Add("zone", Number(request.zone))
        .Add("optBirth", Bool(request.optBirth))
        .Add("optHorary", Bool(request.optHorary))
        .Add("optKPhorary", Bool(request.optKPhorary))
        .Add("optVedic", Bool(request.optVedic))
        .Add("optKP", Bool(request.optKP))
        .Add("optWestern", Bool(request.optWestern))
        .Add("optRamana", Bool(request.optRamana))
        .Add("eminent", Bool(request.eminent))
        .Add("kpNumber", Number(request.kpNumber))
        .Add("language", Quote(run.language))
        .Add(
            "today",
            Quote(QDate(run.today.year, run.today.month, run.today.day).toString(Qt::ISODate).toStdString()));
    AddZoneChoice(req, zone);

    return req.Text(2);
}

// Member chart: the computed chart.
std::string ChartJson(const CurrentChart& chart, const NameTables& names, const NameQuote& name) {
    // The reserve leaves room for the chart's members, so appending seldom reallocates.
    std::string out;
    out.reserve(2048);
    AppendChartJson(out, chart, names, name);
    return out;
}

void AppendChartJson(std::string& out, const CurrentChart& chart, const NameTables& names,
                     const NameQuote& name) {
    // A weekday outside 1..7 gets an empty name. weekdayNames is indexed from 1.
    static const std::string kNoName;
    const std::string& weekdayName =
        chart.weekday >= 1 && chart.weekday <= 7 ? names.weekdayNames[chart.weekday] : kNoName;
    // Index 0 of cusp, retro and houseSign is unused.
    ObjectWriter ch(out, 2);
    // lon is printed from index 0, while cusp, retro and houseSign skip their index 0. AppendArray
    // writes each array's elements by their type: flags as true or false, floating values in
    // shortest form, anything else as int. The chain must end with End, which writes the closing
    // brace.
    ch.AddNumber("day", chart.day)
        .AddNumber("month", chart.month)
        .AddNumber("year", chart.year)
        .AddNumber("latitude", chart.latitude)
        .AddNumber("longitude", chart.longitude)
        .AddNumber("zone", chart.zone)
        .AddNumber("universalTime", chart.universalTime)
        .AddNumber("dayNumber", chart.dayNumber)
        .AddNumber("centuries", chart.centuries)
        .AddNumber("ayanamsa", chart.ayanamsa)
        .AddNumber("obliquity", chart.obliquity)
        .AddNumber("siderealTime", chart.siderealTime)
        .AddNumber("kpNumber", chart.kpNumber)
        .AddNumber("kpAscendant", chart.kpAscendant)
        .AddArray("lon", chart.lon.begin(), chart.lon.end())
        .AddArray("cusp", chart.cusp.begin() + 1, chart.cusp.end())
        .AddArray("retro", chart.retro.begin() + 1, chart.retro.end())
        .AddArray("houseSign", chart.houseSign.begin() + 1, chart.houseSign.end())
        .AddNumber("fortuna", chart.fortuna)
        .AddNumber("tithi", chart.tithi)
        .Add("tithiName", name(chart.tithiName))
        .AddNumber("yoga", chart.yoga)
        .Add("yogaName", name(chart.yogaName))
        .AddNumber("weekday", chart.weekday)
        .Add("weekdayName", name(weekdayName))
        .Add("method", Quote(MethodName(chart.method)))
        .Add("chartType", Quote(ChartTypeName(chart.chartType)))
        .AddNumber("sunX", chart.sunX)
        .AddNumber("sunY", chart.sunY)
        .AddArray("jupiterPert", chart.jupiterPert.begin(), chart.jupiterPert.end())
        .AddArray("saturnPert", chart.saturnPert.begin(), chart.saturnPert.end())
        .AddNumber("secondSlot", chart.secondSlot)
        .End();
}

}  // namespace orvik::chart_tool
