// orvik-chart: computes one chart without a window and prints it as JSON.
//
// It runs the Accept pipeline of the main window (compute, chart tables,
// significators, running dasha) on a request given as options, then prints
// the request, the computed chart, the rows of tables `house`, `planet` and
// `psignify` as its own transaction wrote them, the two running-dasha lists
// and the western aspects of the chart (with a given moment, also its
// directions and the ruling planets of that moment).
#include <QString>
#include <cstdio>
#include <memory>
#include <optional>

#include "batch.h"
#include "help.h"
#include "members.h"
#include "modes.h"
#include "options.h"
#include "store/data_location.h"
#include "store/database.h"

namespace orvik::chart_tool {

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "orvik-chart: %s\n", message.c_str());
    return status;
}

int Main(const QStringList& arguments) {
    std::vector<std::string> args;
    args.reserve(static_cast<std::size_t>(arguments.size()));
    for (const QString& a : arguments) args.push_back(a.toStdString());
    if (args.size() > 1 && args[1] == "ephemeris") return EphemerisMain(args);
    if (args.size() > 1 && args[1] == "match") return MatchMain(args);
    if (args.size() > 1 && args[1] == "rectify") return RectifyMain(std::move(args));
    for (const std::string& a : args) {
        if (a == "--batch") return BatchMain(args);
    }
    return SingleRunMain(std::move(args));
}

namespace {

std::string RunUnknown(const std::string& argument, const std::string& spelled) {
    if (spelled.rfind("--", 0) != 0) return "unexpected argument \"" + argument + "\"";
    return "unknown option " + spelled;
}

}  // namespace

int SingleRunMain(std::vector<std::string> args) {
    std::optional<ClockReading> now;
    Run run;
    RunCache cache;
    try {
        if (const auto nowText = TakeOption(args, "now")) now = ParseNow(*nowText);
        std::optional<ClockReading> nowUtc;
        if (const auto utcText = TakeOption(args, "now-utc")) nowUtc = ParseNow(*utcText, "--now-utc");
        if (now && nowUtc) throw BadOption{"--now and --now-utc exclude each other"};
        OptionGrammar grammar;
        grammar.modes = kSingleRun;
        grammar.unknown = RunUnknown;
        Options options;
        ReadOptions(args, grammar, {&options});
        if (options.Flag(Opt::Help)) {
            std::fputs(kHelp, stdout);
            std::fputs(kMatchHelp, stdout);
            return 0;
        }
        run = BuildRun(options, cache);
        run.nowUtc = nowUtc;
    } catch (const BadOption& bad) {
        return Fail(kExitBadOptions, bad.message + " (see --help)");
    }

    QString error;
    std::unique_ptr<Database> db = run.db ? Database::Open(QString::fromStdString(*run.db), &error,
                                                           Database::FileLock::Hold, run.waitSeconds * 1000)
                                          : Database::OpenInMemoryCopy(LocateData().seed, &error);
    if (!db) return Fail(kExitFailed, error.toStdString());

    NameTables names = MakeNameTables(run.language);
    std::string text;
    text.reserve(1 << 16);
    JsonWriter top(text, Layout::Indented);
    top.BeginObject();
    const ChartOutcome outcome =
        AddChartMembers(top, run, names, now, MemberSet::All(), [&db](std::string*) { return db.get(); });
    if (!outcome.ok) return Fail(outcome.status, outcome.message + (outcome.seeHelp ? " (see --help)" : ""));
    top.End();
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace orvik::chart_tool
