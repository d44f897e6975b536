// orvik-chart match: the marriage match of a girl's and a boy's Moons, as the
// Marriage Match Points window scores it.
#include <QString>
#include <array>
#include <cstdio>
#include <memory>

#include "chart/compute.h"
#include "help.h"
#include "members.h"
#include "modes.h"
#include "options.h"
#include "session/prepare.h"
#include "store/data_location.h"
#include "store/database.h"
#include "vedic/ashtakoota.h"
#include "vedic/mangal_dosha.h"
#include "vedic/match.h"

namespace orvik::chart_tool {

namespace {

// Any argument the grammar does not know is refused and named in the message; the second parameter
// is not used.
std::string MatchUnknown(const std::string& argument, const std::string&) {
    return "unknown option " + argument;
}

// The match is scored under kp or vedic only.
void CheckMatchValue(Opt id, const std::string& value) {
    if (id != Opt::Method) return;
    // The method is compared in lower case, so "--method KP" is accepted, and any other value is
    // refused while the options are still being read.
    const std::string method = QString::fromStdString(value).toLower().toStdString();
    if (method != "vedic" && method != "kp")
        throw BadOption{"--method must be kp or vedic, not \"" + method + "\""};
}

// One person's run from their options; messages start with who it is.
Run PersonRun(Options& o, const char* who, const char* defaultName, RunCache& cache) {
    const std::string prefix = std::string(who) + ": ";
    // A problem that the option reader kept is raised only here, prefixed with the person it
    // belongs to.
    if (o.problem) throw BadOption{prefix + *o.problem};
    // A person given no name is called by the default, "Girl" or "Boy".
    if (!o.Has(Opt::Name)) o.Set(Opt::Name, defaultName);
    try {
        return BuildRun(o, cache);
    } catch (const BadOption& bad) {
        // Errors from BuildRun are thrown again with the person in front, as in "boy: ...".
        throw BadOption{prefix + bad.message};
    }
}

}  // namespace

int MatchMain(const std::vector<std::string>& args) {
    Run girl, boy;
    try {
        OptionGrammar grammar;
        grammar.modes = kShared;
        grammar.personModes = kPerson;
        grammar.first = 2;
        grammar.helpWord = true;
        grammar.keepProblems = true;
        grammar.unknown = MatchUnknown;
        grammar.check = CheckMatchValue;
        Options girlOptions, boyOptions;
        girlOptions.prefix = "girl-";
        boyOptions.prefix = "boy-";
        // A true result means help was asked for: the match help is printed and the run ends with
        // 0.
        if (ReadOptions(args, grammar, {&girlOptions, &boyOptions})) {
            std::fputs(kMatchHelp, stdout);
            return 0;
        }
        // One cache serves both people's BuildRun calls.
        RunCache cache;
        girl = PersonRun(girlOptions, "girl", "Girl", cache);
        boy = PersonRun(boyOptions, "boy", "Boy", cache);
    } catch (const BadOption& bad) {
        return Fail(kExitBadOptions, bad.message + " (see --help)");
    }

    QString error;
    // Both people are read from the girl's database, or from the located seed data when she names
    // none.
    const QString path = girl.db ? QString::fromStdString(*girl.db) : LocateData().seed;
    std::unique_ptr<Database> db = Database::OpenInMemoryCopy(path, &error);
    if (!db) return Fail(kExitFailed, error.toStdString());

    // Language and the Unicode choice come from the girl's options only.
    NameTables names = MakeNameTables(girl.language);
    const ShownNames shown(names, girl.unicode);

    MatchPointTable table;
    const MatchTableLoad load = loadMatchPointTable(*db, table);
    // A point table that fails to load only gives warnings, one stderr line per line of the
    // message, and the match still goes on.
    if (!load.ok) {
        for (const QString& line : QString::fromStdString(load.message).split(QLatin1Char('\n')))
            std::fprintf(stderr, "orvik-chart: warning: %s\n", qPrintable(line));
    }

    std::string text;
    JsonWriter top(text, Layout::Indented);
    // The method written out is the girl's.
    top.BeginObject().Text("method", girl.request.optVedic ? "vedic" : "kp");
    // The precise engine says so; a match by the built-in engine reads as it
    // always has.
    if (girl.engine.kind == EngineKind::Precise)
        top.Text("engine", "precise").Text("node", girl.engine.trueNode ? "true" : "mean");
    std::array<int, 2> segment{};
    std::array<MangalDosha, 2> dosha{};
    std::array<std::string, 2> whoKeys{};
    std::size_t n = 0;
    // The girl goes first, so index 0 of segment, dosha and whoKeys is hers and index 1 is the
    // boy's.
    for (const auto& [run, who] : {std::pair<Run*, const char*>{&girl, "girl"}, {&boy, "boy"}}) {
        PrepareSettings settings = SettingsOf(*run);
        settings.kpNumberGiven = true;  // a match has no KP number
        settings.checkFields = false;   // the options were checked as they were read
        const PreparedRequest prepared = PrepareRequest(db.get(), run->request, settings);
        // A place missing from the master is refused here with the person's name and a pointer to
        // --help.
        if (prepared.refusal == PreparedRequest::Refusal::PlaceNotInMaster)
            return Fail(kExitBadOptions, std::string(who) + ": no place \"" + run->request.place +
                                             "\" in the place master (see --help)");
        const ZoneSources zone = SourcesOf(*run, run->request, prepared.zone);
        const ChartRequest& r = prepared.request;
        const MoonOfRequest moon = computeMoonOfRequest(r, run->engine);
        if (!moon.ok) return Fail(kExitBadOptions, std::string(who) + ": " + moon.message);
        top.Key(who)
            .BeginObject()
            .Text("name", r.name + " " + r.lastName)
            .Text("date", r.day + "/" + r.month + "/" + r.year)
            .Text("time", r.hour + ":" + r.minute + "  " + (r.pm ? "PM" : "AM"))
            .Text("place", r.place)
            .Member("zone", r.zone)
            .Member("daylight", r.daylight);
        WriteZoneChoice(top, zone);
        dosha[n] = MangalDoshaOf(moon.mars, moon.ascendant, moon.moon, moon.venus);
        whoKeys[n] = who;
        // The Moon's segment returned here feeds both matchPoints and ScoreKootas below.
        segment[n++] = WriteMoonStar(top, names, moon.moon, shown);
        top.End();
    }
    // Mangal dosha: each person's, and whether it cancels in this match.
    top.Key("mangalDosha").BeginObject();
    for (std::size_t k = 0; k < 2; ++k) {
        const MangalDosha& own = dosha[k];
        // Each person's dosha is paired with the other's, and that pairing decides whether it
        // cancels and what the text says.
        const MangalDosha& other = dosha[1 - k];
        top.Key(whoKeys[k])
            .BeginObject()
            .Member("marsSign", own.marsSign)
            .Member("fromAscendant", own.fromAscendant)
            .Member("fromMoon", own.fromMoon)
            .Member("fromVenus", own.fromVenus)
            .Member("byAscendant", own.byAscendant)
            .Member("byMoon", own.byMoon)
            .Member("byVenus", own.byVenus)
            .Member("present", own.Present())
            .Member("ownOrExalted", own.ownOrExalted)
            .Member("cancelled", MangalDoshaCancelled(own, other))
            .Text("text", MangalDoshaText(own, other))
            .End();
    }
    top.End();

    const int points = matchPoints(table, segment[0], segment[1]);
    top.Member("points", points).Key("kootas");
    // Kootas are scored only when both segments are non-zero; otherwise "kootas" is null, but the
    // points are still looked up.
    if (segment[0] != 0 && segment[1] != 0) {
        const KootaScores scores = ScoreKootas(segment[0], segment[1]);
        top.BeginObject();
        for (int i = 0; i < kKootaCount; ++i)
            top.Member(KootaKey(static_cast<Koota>(i)), scores.points[static_cast<std::size_t>(i)]);
        top.Member("total", scores.Total()).End();
    } else {
        top.Null();
    }
    top.Member("recommendable", isRecommendable(points))
        .Text("verdict", isRecommendable(points) ? kRecommendable : kNotRecommendable)
        .End();
    // The indented text ends with a newline and is written to stdout in a single fwrite.
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace orvik::chart_tool
