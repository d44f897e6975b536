// orvik-chart rectify: the spans of constant ascendant lords around the time
// of a birth request, judged by the ruling planets of a moment of judgement,
// as the Rectify window shows them.
#include <QDateTime>
#include <QTimeZone>
#include <cstdio>
#include <memory>
#include <optional>

#include "help.h"
#include "json_writer.h"
#include "kp/rectify.h"
#include "members.h"
#include "modes.h"
#include "options.h"
#include "session/judgement.h"
#include "session/prepare.h"
#include "store/data_location.h"
#include "store/database.h"

namespace orvik::chart_tool {

namespace {

// Arguments without a leading "--" are reported whole. Unknown options are reported by their
// spelling without "=VALUE", with a message listing the rectify options, since those never reach
// ReadOptions.
std::string RectifyUnknown(const std::string& argument, const std::string& spelled) {
    if (spelled.rfind("--", 0) != 0) return "unexpected argument \"" + argument + "\"";
    return "rectify takes the request options, --window, --judgement and --judgement-place, not " + spelled;
}

// Pads to two digits with a leading zero: 7 gives "07" and 12 gives "12".
std::string Two(int n) {
    std::string t;
    if (n < 10) t += '0';
    t += std::to_string(n);
    return t;
}

// Builds "YYYY-MM-DD HH:MM:SS". The year is not padded; month, day, hour, minute and second go
// through Two, so month 3 and second 9 appear as "03" and "09".
std::string ClockText(const RectifyClock& c) {
    std::string t = std::to_string(c.year);
    t += '-';
    t += Two(c.month);
    t += '-';
    t += Two(c.day);
    t += ' ';
    t += Two(c.hour);
    t += ':';
    t += Two(c.minute);
    t += ':';
    t += Two(c.second);
    return t;
}

// ClockReading carries no seconds, so second 0 is passed and the first 16 characters keep
// "YYYY-MM-DD HH:MM" for a four-digit year, dropping ":00".
std::string ReadingText(const ClockReading& c) {
    return ClockText({c.year, c.month, c.day, c.hour, c.minute, 0}).substr(0, 16);
}

// Surrounding blanks are trimmed first, so " 30 " reads as 30. A non-number, or a value outside
// kRectifyMinMinutes..kRectifyMaxMinutes, throws BadOption.
int WindowOf(const std::string& text) {
    bool ok = false;
    const int minutes = QString::fromStdString(text).trimmed().toInt(&ok);
    if (!ok || minutes < kRectifyMinMinutes || minutes > kRectifyMaxMinutes)
        throw BadOption{"--window must be a whole number of minutes from 1 to 240, not \"" + text + "\""};
    return minutes;
}

}  // namespace

// The rectify options are taken out of args before ReadOptions runs, because the kSingleRun table
// does not hold them and they would otherwise reach RectifyUnknown.
int RectifyMain(std::vector<std::string> args) {
    Run run;
    int window = kRectifyDefaultMinutes;
    std::optional<ClockReading> judgementAt;
    std::optional<ClockReading> nowUtc;
    std::string judgementPlace;
    try {
        // Drops the mode word, so the options start at index 1, where TakeOption and the default
        // grammar.first read.
        args.erase(args.begin() + 1);  // "rectify"
        if (const auto w = TakeOption(args, "window")) window = WindowOf(*w);
        if (const auto j = TakeOption(args, "judgement")) judgementAt = ParseNow(*j, "--judgement");
        if (const auto p = TakeOption(args, "judgement-place")) judgementPlace = *p;
        if (const auto u = TakeOption(args, "now-utc")) nowUtc = ParseNow(*u, "--now-utc");
        OptionGrammar grammar;
        grammar.modes = kSingleRun;
        grammar.unknown = RectifyUnknown;
        Options options;
        // ReadOptions' help result is not used; help is detected through the Help flag just below.
        ReadOptions(args, grammar, {&options});
        if (options.Flag(Opt::Help)) {
            std::fputs(kRectifyHelp, stdout);
            return 0;
        }
        // A fresh cache, since only one request is built.
        RunCache cache;
        run = BuildRun(options, cache);
    } catch (const BadOption& bad) {
        return Fail(kExitBadOptions, bad.message + " (see --help)");
    }

    QString error;
    // Works on an in-memory copy of the --db file or of the seed, so no file lock is taken and
    // run.waitSeconds is not used.
    const QString path = run.db ? QString::fromStdString(*run.db) : LocateData().seed;
    std::unique_ptr<Database> db = Database::OpenInMemoryCopy(path, &error);
    if (!db) return Fail(kExitFailed, error.toStdString());

    PrepareSettings settings = SettingsOf(run);
    settings.kpNumberGiven = true;  // the ascendant of the birth moment, never a KP number's
    const PreparedRequest prepared = PrepareRequest(db.get(), run.request, settings);
    // Each refusal exits with kExitBadOptions. The place refusal names the place as the request
    // gave it.
    if (prepared.refusal == PreparedRequest::Refusal::PlaceNotInMaster)
        return Fail(kExitBadOptions,
                    "no place \"" + run.request.place + "\" in the place master (see --help)");
    if (prepared.refusal == PreparedRequest::Refusal::Field)
        return Fail(kExitBadOptions, prepared.problem.message);
    const ChartRequest& birth = prepared.request;

    NameTables names = MakeNameTables(run.language);
    const ShownNames shown(names, run.unicode);

    JudgementSettings js;
    js.place = QString::fromStdString(judgementPlace);
    js.moment = judgementAt;
    // With --now-utc, the present is that minute in UTC; otherwise it is the current UTC time.
    // This lets a run be repeated with the same present.
    js.now = nowUtc ? QDateTime(QDate(nowUtc->year, nowUtc->month, nowUtc->day),
                                QTime(nowUtc->hour, nowUtc->minute), QTimeZone::utc())
                    : QDateTime::currentDateTimeUtc();
    js.engine = run.engine;
    const Judgement judgement = JudgementFor(db.get(), names, birth, js);
    // A failed judgement ends the run before any JSON is written, so the output is either complete
    // or absent.
    if (!judgement.ok) return Fail(kExitBadOptions, judgement.message);

    // The ruling set is drawn from the judgement's ruling rows and is passed, with the window and
    // the engine, to Rectify for the birth request.
    const RulingSet ruling = RulingSetOf(names, judgement.ruling.rows);
    const RectifyResult result = Rectify(birth, names, ruling, window, run.engine);
    if (!result.ok) return Fail(kExitBadOptions, result.message);

    std::string text;
    JsonWriter top(text, Layout::Indented);
    top.BeginObject();
    top.Key("request")
        .BeginObject()
        .Text("name", birth.name + " " + birth.lastName)
        .Text("date", birth.day + "/" + birth.month + "/" + birth.year)
        .Text("time", birth.hour + ":" + birth.minute + "  " + (birth.pm ? "PM" : "AM"))
        .Text("place", birth.place)
        .Member("zone", birth.zone)
        .Member("daylight", birth.daylight)
        .Text("given", ClockText(result.given))
        .End();
    top.Key("settings")
        .BeginObject()
        .Member("window", result.windowMinutes)
        .Text("judgement", ReadingText(judgement.moment))
        .Text("judgementPlace", judgement.request.place)
        .Member("judgementZone", judgement.request.zone)
        .Member("judgementDaylight", judgement.request.daylight)
        .Text("engine", run.engine.kind == EngineKind::Precise ? "precise" : "builtin")
        .Text("node", run.engine.trueNode ? "true" : "mean")
        .End();
    WriteRulingNow(top.Key("rulingPlanets"), judgement.moment, judgement.ruling, shown);
    top.Key("rulingSet").BeginInlineArray();
    // Planets are indexed 1 to 9; slot 0 of the ruling set is never read.
    for (int p = 1; p <= 9; ++p)
        if (ruling[static_cast<std::size_t>(p)])
            shown.Write(top, names.planetNames[static_cast<std::size_t>(p)]);
    top.End();
    // Writes one object per planet group. keys[k] is paired by position with ids[k] and rules[k],
    // so the ascendant passes four keys and the Moon three.
    const auto lords = [&](JsonWriter& w, const auto& ids, const auto& rules,
                           std::initializer_list<const char*> keys) {
        w.BeginObject();
        std::size_t k = 0;
        for (const char* key : keys) {
            w.Key(key).BeginInlineObject();
            shown.Write(w.Key("planet"), names.planetNames[static_cast<std::size_t>(ids[k])]);
            w.Member("ruling", static_cast<bool>(rules[k])).End();
            ++k;
        }
        w.End();
    };
    top.Key("spans").BeginArray(2);
    for (const RectifySpan& s : result.spans) {
        top.BeginObject()
            .Text("from", ClockText(s.from))
            .Text("to", ClockText(s.to))
            .Member("first", s.first)
            .Member("last", s.last)
            .Member("seconds", s.last - s.first + 1);
        lords(top.Key("ascendant"), s.ascendantLords, s.ascendantRuling, {"sign", "star", "sub", "subSub"});
        lords(top.Key("moon"), s.moonLords, s.moonRuling, {"sign", "star", "sub"});
        top.Member("score", s.score).Member("candidate", s.candidate).End();
    }
    top.End();
    top.Key("candidates").BeginInlineArray();
    for (const int i : result.candidates) top.Number(i);
    top.End().End();
    // The whole document is built in memory and written with a single fwrite, so a failure earlier
    // prints nothing to stdout.
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace orvik::chart_tool
