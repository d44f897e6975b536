/*
 * Holds the usage texts of the tool's modes as raw string literals: the single chart run together
 * with the ephemeris mode, then the match, rectify and batch modes. Because they are raw literals,
 * every line break and every indent is printed exactly as written. The texts state the options,
 * value ranges, output members and exit statuses that each mode's code checks and produces, so a
 * change to an option, a limit or a message has to be made in both places. In EphemerisMain, kHelp
 * is written to standard output with fputs when help is asked for.
 */
#include "help.h"

namespace orvik::chart_tool {

// The main text covers the single run and also the ephemeris mode, which prints this same text for
// help. Its 200-year limit, its reversed-range refusal, and its rule that a request's chart seeds
// the rows are checked in EphemerisMain. The exit statuses it lists are 0, 2 for bad options or a
// refused request, and 1 for a failing database.
const char* const kHelp = R"(Usage: orvik-chart [options]
       orvik-chart ephemeris --from YYYY-MM-DD --to YYYY-MM-DD [--method METHOD]
                         [--engine ENGINE [--node NODE]] [request options]
       orvik-chart rectify [--window MINUTES] [--judgement "YYYY-MM-DD HH:MM"]
                         [--judgement-place NAME] [request options]   (see rectify --help)
       orvik-chart --batch [--fields LIST] [--db PATH]   (see --batch --help)

Computes one chart exactly as the Accept button does (chart, tables house,
planet and psignify, running dasha) and prints it as one JSON object with the
members request, chart, house, planet, psignify, markers and dasha, and the
western aspects between the chart's points in aspects.

The request:
  --name TEXT            name or question (required)
  --last-name TEXT       last name
  --date D/M/YYYY        civil date (required); day 1..31, month 1..12, on the
                         Gregorian calendar, from 15/10/1582 on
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
  --engine ENGINE        builtin (default): the program's own orbital model;
                         precise: Swiss Ephemeris with its files (Moshier's
                         model when they are missing), the true ayanamsa of
                         date; the chart member then says "engine",
                         "ephemeris" ("files" or "moshier") and "node"
  --node NODE            with --engine precise: Rahu at the mean node
                         (default) or the true node
  --language LANG        english (default) or hindi: the language of every
                         stored name
  --unicode              print Hindi names converted to Unicode Devanagari
                         instead of the stored glyph code
Environment of the run:
  --today YYYY-MM-DD     today's date for the running dasha (default: the
                         system clock)
  --db PATH              database file to use; its chart tables are rewritten.
                         The file is locked for the run: a file in use by
                         Orvik or by another run is refused (exit status 1),
                         unless --wait gives the time to wait for it.
                         Default: a private in-memory copy of the shipped
                         orvikdemo.db (beside this program, or installed in
                         share/orvik/), which is left untouched
  --wait SECONDS         with --db: wait up to this long (0..3600; default
                         0) for a file another run or Orvik holds, so runs
                         on one file queue instead of failing
  --now "YYYY-MM-DD HH:MM"
                         the present moment, local time at the place: adds
                         directions, the aspects between the chart's points
                         and those of the chart of that moment, and
                         rulingNow, the ruling planets of that moment
  --now-utc "YYYY-MM-DD HH:MM"
                         the same moment given in universal time (UTC): it
                         is read on the clocks of the place, by its zone id
                         in the place master, else by the request's offset
                         and daylight flag
  --help                 show this text

Divisional charts and Ashtakavarga, members present for every method and
computed from lon[1..12] and cusp[1] as the chart holds them (sidereal for
vedic, kp and ramana, tropical for western):
  saptavarga             13 rows (the planets Sun .. Pluto in number order,
                         then the ascendant) of 7 sign numbers 1..12: Rasi,
                         Drekkana, Saptamsa, Navamsa, Dasamsa, Dwadasamsa,
                         Shodasamsa
  shodasavarga           the sixteen divisional charts of the classical set
                         by Parashara's rules: an object keyed "D1", "D2",
                         "D3", "D4", "D7", "D9", "D10", "D12", "D16", "D20",
                         "D24", "D27", "D30", "D40", "D45", "D60", each an
                         array of 10 sign numbers: Sun, Moon, Mars, Mercury,
                         Jupiter, Venus, Saturn, Rahu, Ketu, ascendant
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
them; --method as above (default kp). Under the sidereal methods Uranus,
Neptune and Pluto take the ayanamsa of the first day, as the window takes that
of the chart in hand; Western rows are tropical for each day's own moment. Dates before 15 October 1582 are read in the Julian calendar.
Given a request (the request options above, with --chart, --kp-number and
--db), the rows run on the chart of that request, as the window's rows run on
the chart in hand; without one, on a chart of the first day.
With --engine precise each row is Swiss Ephemeris's bodies of that moment in
the method's zodiac, with that day's own ayanamsa; --node as above.

Numbers are printed so that they read back exactly. Exit status: 0 on
success, 2 for bad options or a request the program refuses (the message is
on standard error), 1 when the database fails.
)";

// Unlike the other texts, this one opens with a line break and a paragraph on the member match
// before its own usage line. Its options are the request options with a --girl- or --boy- prefix.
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
recommendable (points 18 or more), verdict and mangalDosha: for girl and
boy, Mars's sign (marsSign) and house counted by whole signs from the
ascendant, the Moon and Venus (fromAscendant, fromMoon, fromVenus), whether
each makes the dosha (Mars in 1, 2, 4, 7, 8 or 12: byAscendant, byMoon,
byVenus), present, ownOrExalted (Mars in Aries, Scorpio or Capricorn),
cancelled (by Mars's sign, or both persons having it) and the text the window
shows. The points do not count it.

Each birth is given by the request options above with --girl- or --boy- in
front: --girl-date, --girl-time, --girl-ampm, --girl-daylight or
--girl-no-daylight, and
--girl-place or --girl-offset, --girl-longitude, --girl-latitude; optional
--girl-name, --girl-last-name, --girl-state, --girl-country. The same with
--boy-. Shared by both:
  --method METHOD        kp (default) or vedic
  --language LANG, --unicode, --db PATH
                         as above; the database is only read
  --engine ENGINE, --node NODE
                         as above: which engine computes both Moons; with
                         the precise engine the object also has engine and
                         node
Example:
  orvik-chart match --girl-date 12/3/1992 --girl-time 6:40 \
      --girl-place Hyderabad --boy-date 2/11/1989 --boy-time 11:15 \
      --boy-ampm PM --boy-place Chennai --method vedic
A table links1 that cannot be read in full is reported on standard error;
its unread points count as 0, as in the window.
)";

// The rectify text gives the window range of 1..240 minutes with a default of 30. It also gives
// the spans' score range of 0..6 and the order of the candidates: best score first, then nearest
// the given time.
const char* const kRectifyHelp = R"(Usage: orvik-chart rectify [request options] [--window MINUTES]
                   [--judgement "YYYY-MM-DD HH:MM"] [--judgement-place NAME]

Narrows the birth time of the request by the ruling planets of a moment of
judgement, as the Rectify window does. Every second of the window of
+-MINUTES around the request's time is cast with the engine chosen; the
window falls into spans in which the ascendant keeps its sign, star, sub and
sub-sub lord. The request's zone and daylight flag hold for the whole window.

  --window MINUTES       1..240 (default 30)
  --judgement "YYYY-MM-DD HH:MM"
                         the moment of judgement on the 24-hour clock at the
                         judgement place (default: the present moment there)
  --judgement-place NAME a place of the place master (default: the request's)
  --now-utc "YYYY-MM-DD HH:MM"
                         the present instant in universal time, for the
                         default moment of judgement
The request options are those of a single chart (orvik-chart --help).

Prints one JSON object:
  request        the birth request, with given (its time, to the second)
  settings       window, judgement, judgementPlace, judgementZone,
                 judgementDaylight, engine, node
  rulingPlanets  the five ruling planets of the moment (as member rulingNow)
  rulingSet      the planets among them, the nodes acting for them included
  spans          every span in time order: from and to (local clock time,
                 to the second), first and last (seconds from the given
                 time), seconds, the lords at its middle second (ascendant
                 sign, star, sub, subSub; moon sign, star, sub), each with
                 ruling true or false, score (0..6: the ascendant's four
                 lords and the Moon's star and sub lord that rule) and
                 candidate (the ascendant's sub lord rules)
  candidates     the indices of the candidate spans, best score first, then
                 nearest the given time
Example:
  orvik-chart rectify --name Ravi --date 15/8/1975 --time 10:30 \
      --place Hyderabad --window 20 --judgement "2026-12-14 10:00"
)";

// The batch text documents the JSON Lines keys, the CSV rules that csv_rows.cpp carries out, and
// the form of an error object. It also gives the range 1..256 for --jobs and the exit statuses: 0
// when every line gave its chart, 1 when any line gave an error object, and 2 for bad options or a
// bad CSV header. Line numbers count blank lines and, for CSV, the header.
const char* const kBatchHelp = R"(Usage: orvik-chart --batch [--fields LIST] [--db PATH] [--jobs N]
                   [--input json|csv] [--progress] < requests.jsonl

Makes one chart per line of standard input and writes one JSON object per
line to standard output, in the same order.

Each input line is a JSON object holding a request: the options of a single
run as keys without the dashes, with text values ("name", "last-name",
"date", "time", "ampm", "place", "state", "country", "offset", "longitude",
"latitude", "chart", "kp-number", "method", "engine", "node", "language",
"today", "now") and
true or false for "daylight", "no-daylight", "eminent" and "unicode". A
number is taken as the text it is written with ("kp-number": 23); null as
not given. "id", any JSON value, is echoed as the first member of the line's
output. Blank lines are skipped.
For example:
  {"id": 1, "name": "Asha", "date": "4/7/1990", "time": "9:05", "ampm": "PM",
   "offset": "+5:00", "longitude": "73:58W", "latitude": "40:45N"}
(on one line).

Each output line holds the members of a single run of the same request,
chosen by --fields, in the single run's order:
  --fields LIST          comma-separated members of request, chart, house,
                         planet, psignify, markers, dasha, saptavarga,
                         shodasavarga, ashtakavarga, match, aspects,
                         directions, rulingNow
                         (default: all). directions and rulingNow come with
                         a line's "now".
  --db PATH              database whose place master and stored KP horary
                         requests are read. Default: orvikdemo.db beside this
                         program. Each thread copies it into memory the
                         first time a line needs it (a place given by name,
                         or a KP horary chart without "kp-number"); it is
                         never written: the rows of house, planet and
                         psignify are made in memory as Accept makes them for
                         its tables. A batch whose lines give offset,
                         longitude and latitude opens no database.
  --jobs N               threads that make charts, 1..256 (default: the
                         number of cores). The output is the same, in the
                         same order, whatever the number.
  --input json|csv       json (default): JSON Lines as above. csv: a header
                         row naming the keys above (and "id"), then one
                         request per row, fields quoted as RFC 4180 has them
                         (a quoted field may hold commas, line breaks and
                         doubled quotes). An empty field is not given; true
                         and false are the flags' values; an "id" that reads
                         as a number is echoed as one, else as a text. The
                         output is JSON Lines all the same.
  --progress             a line of progress on standard error (lines done,
                         their rate, errors so far and, for an input file,
                         the time left). Shown anyway for a run of more than
                         a moment when standard error is a terminal; never
                         written to standard output.
A birth or horary chart's KP number is its line's "kp-number", or 0: unlike a
single run, the batch looks the stored number of a name up only for a KP
horary chart that needs one.

A line that cannot be made gives {"id": ..., "line": N, "error": "..."} with
its line number (counted from 1, blank lines included; for CSV the line its
row starts on, the header included) and the message a single run would print,
and the batch goes on. Exit status: 0 when every line gave its chart, 1 when
any line gave an error object, 2 for bad options or a CSV header that names
something else.

Every line is independent, so GNU parallel can spread a large input over
several machines, in order:
  parallel --pipe --keep-order --block 10M --sshlogin 8/host1,8/host2,: \
      orvik-chart --batch --jobs 1 < births.jsonl > charts.jsonl
(each block is a batch of its own: an error object's "line" counts within
its block, so give each line an "id").
)";

}  // namespace orvik::chart_tool
