// orvik-chart ephemeris --from --to [--method]: one JSON line per day, written
// as each row is computed.
#include <QDate>
#include <algorithm>
#include <cstdio>

#include "chart/ephemeris.h"
#include "help.h"
#include "modes.h"
#include "options.h"

namespace orvik::chart_tool {

namespace {

CivilDate EphemerisDate(const std::string& text, const char* option) {
    const QDate d = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    if (!d.isValid())
        throw BadOption{std::string(option) + " must be a date YYYY-MM-DD, not \"" + text + "\""};
    return {d.year(), d.month(), d.day()};
}

std::string EphemerisUnknown(const std::string&, const std::string& spelled) {
    return "the ephemeris takes --from, --to, --method, --engine and --node, not \"" + spelled + "\"";
}

}  // namespace

int EphemerisMain(const std::vector<std::string>& args) {
    CivilDate from, to;
    Method method = Method::KP;
    EngineChoice engine;
    try {
        OptionGrammar grammar;
        grammar.modes = kEphemeris;
        grammar.first = 2;
        grammar.helpWord = grammar.helpEndsReading = true;
        grammar.unknown = EphemerisUnknown;
        Options o;
        if (ReadOptions(args, grammar, {&o})) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (!o.Has(Opt::From) || !o.Has(Opt::To)) throw BadOption{"the ephemeris needs --from and --to"};
        from = EphemerisDate(o.Get(Opt::From), "--from");
        to = EphemerisDate(o.Get(Opt::To), "--to");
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
        if (to < from)
            throw BadOption{"the range is reversed: --to " + o.Get(Opt::To) + " comes before --from " +
                            o.Get(Opt::From)};
        const int lastYear = from.year + 200;
        const CivilDate limit{lastYear, from.month, std::min(from.day, DaysInMonth(lastYear, from.month))};
        if (to > limit)
            throw BadOption{"the range is longer than 200 years: --to may be " +
                            QDate(limit.year, limit.month, limit.day).toString(Qt::ISODate).toStdString() +
                            " at the latest"};
    } catch (const BadOption& bad) {
        return Fail(kExitBadOptions, bad.message + " (see --help)");
    }

    const PlanetState seed = EphemerisSeed(method, from);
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
