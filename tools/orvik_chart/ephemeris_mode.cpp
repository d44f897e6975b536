// orvik-chart ephemeris --from --to [--method] [request options]: one JSON
// line per day, written as each row is computed. With a request the rows run
// on the planet state of its chart, as the window's rows run on the chart in
// hand; without one, on that of a chart of the first day.
#include <QDate>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "chart/ephemeris.h"
#include "help.h"
#include "json_writer.h"
#include "members.h"
#include "modes.h"
#include "options.h"
#include "store/data_location.h"
#include "store/database.h"

namespace orvik::chart_tool {

namespace {

// The date is read as an ISO YYYY-MM-DD through QDate; an impossible date such as 2023-02-30 is
// not valid and throws, naming the option.
CivilDate EphemerisDate(const std::string& text, const char* option) {
    const QDate d = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    if (!d.isValid())
        throw BadOption{std::string(option) + " must be a date YYYY-MM-DD, not \"" + text + "\""};
    return {d.year(), d.month(), d.day()};
}

// The first parameter is ignored; the message quotes the option as the user spelled it.
std::string EphemerisUnknown(const std::string&, const std::string& spelled) {
    return "the ephemeris takes --from, --to, --method, --engine, --node and the request options, not \"" +
           spelled + "\"";
}

// The options that give a request whose chart the rows run on.
constexpr Opt kRequestOptions[] = {Opt::Name,     Opt::LastName, Opt::Date,       Opt::Time,   Opt::AmPm,
                                   Opt::Place,    Opt::State,    Opt::Country,    Opt::Offset, Opt::Longitude,
                                   Opt::Latitude, Opt::Daylight, Opt::NoDaylight, Opt::Chart,  Opt::KpNumber};

}  // namespace

// Every check sits in one try block, so any BadOption, including one from BuildRun, ends the run
// with the bad-options status and a pointer to --help before anything is printed. After that, a
// request chart is made if one was given, and then the rows are streamed.
int EphemerisMain(const std::vector<std::string>& args) {
    CivilDate from, to;
    Method method = Method::KP;
    EngineChoice engine;
    std::optional<Run> run;
    try {
        OptionGrammar grammar;
        grammar.modes = kEphemeris;
        grammar.first = 2;
        grammar.helpWord = grammar.helpEndsReading = true;
        grammar.unknown = EphemerisUnknown;
        Options o;
        // A true result means help was asked for: the text goes to standard output and the exit
        // status is 0.
        if (ReadOptions(args, grammar, {&o})) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (!o.Has(Opt::From) || !o.Has(Opt::To)) throw BadOption{"the ephemeris needs --from and --to"};
        from = EphemerisDate(o.Get(Opt::From), "--from");
        to = EphemerisDate(o.Get(Opt::To), "--to");
        // The method is matched without regard to case; None marks a word that is none of the
        // four.
        if (o.Has(Opt::Method)) {
            const std::string m = Lower(o.Get(Opt::Method));
            method = m == "vedic"     ? Method::Vedic
                     : m == "kp"      ? Method::KP
                     : m == "western" ? Method::Western
                     : m == "ramana"  ? Method::Ramana
                                      : Method::None;
            if (method == Method::None)
                throw BadOption{"--method must be vedic, kp, western or ramana, not \"" + o.Get(Opt::Method) +
                                "\""};
        }
        engine = EngineOf(o);
        // Any single request option is enough to build a Run from all the options. The loop breaks
        // at the first one found, so the run is built only once, and its local cache is thrown
        // away.
        for (const Opt id : kRequestOptions) {
            if (!o.Has(id)) continue;
            RunCache cache;
            run = BuildRun(o, cache);
            run->engine = engine;
            break;
        }
        if (to < from)
            throw BadOption{"the range is reversed: --to " + o.Get(Opt::To) + " comes before --from " +
                            o.Get(Opt::From)};
        // The limit is the same month and day 200 years on, with the day clamped to that month's
        // length. From 2000-02-29 the limit is 2200-02-28, because 2200 is not a leap year.
        const int lastYear = from.year + 200;
        const CivilDate limit{lastYear, from.month, std::min(from.day, DaysInMonth(lastYear, from.month))};
        if (to > limit)
            throw BadOption{"the range is longer than 200 years: --to may be " +
                            QDate(limit.year, limit.month, limit.day).toString(Qt::ISODate).toStdString() +
                            " at the latest"};
    } catch (const BadOption& bad) {
        return Fail(kExitBadOptions, bad.message + " (see --help)");
    }

    // Without a request, the rows run on a chart of the first day under the chosen method.
    PlanetState seed = EphemerisSeed(method, from);
    if (run) {
        // The chart of the request, computed as Accept computes it.
        std::unique_ptr<Database> db;
        std::string text;
        // The JSON written here is never printed; only the CurrentChart filled in below is used.
        JsonWriter unused(text, Layout::Indented);
        unused.BeginObject();
        NameTables names = MakeNameTables(run->language);
        CurrentChart chart;
        const ChartOutcome outcome = AddChartMembers(
            unused, *run, names, std::nullopt, MemberSet::Parse("chart"),
            [&db, &run](std::string* error) -> Database* {
                QString why;
                db = run->db ? Database::Open(QString::fromStdString(*run->db), &why,
                                              Database::FileLock::Hold, run->waitSeconds * 1000)
                             : Database::OpenInMemoryCopy(LocateData().seed, &why);
                if (!db) *error = why.toStdString();
                return db.get();
            },
            &chart);
        // The chart's failure status is passed through, and the --help hint is added only when the
        // outcome asks for it.
        if (!outcome.ok)
            return Fail(outcome.status, outcome.message + (outcome.seeHelp ? " (see --help)" : ""));
        seed = chart;
        // The chart's own method takes the place of --method for the rows, so a KP horary request
        // runs under kp.
        method = chart.method;
    }
    // Each row is written as soon as it is computed, so the output streams. A write error is found
    // only by the flush and ferror check at the end.
    ForEachEphemerisRow(
        seed, method, from, to,
        [](const EphemerisRow& row) {
            std::string line = EphemerisJsonLine(row);
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), stdout);
        },
        engine);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Fail(kExitFailed, "the output could not be written");
    return 0;
}

}  // namespace orvik::chart_tool
