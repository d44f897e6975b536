// The options of every mode of orvik-chart, read by one table: the message
// each refusal prints, to the letter, and which of two faults is told first.
#include <gtest/gtest.h>

#include <QStringList>

#include "tools/tool_run.h"

namespace orvik {
namespace {

using testing::Output;
using testing::RunTool;

TEST(OrvikChartOptions, EachModeTellsItsFirstFaultInItsOwnWords) {
    const QStringList run = {"--name", "A", "--date", "1/1/2000", "--time", "1:00", "--place", "Hyderabad"};
    const QStringList pair = {"match",      "--girl-date", "1/2/1990",   "--girl-time", "10:30",
                              "--boy-date", "5/6/1988",    "--boy-time", "4:15"};
    const QStringList places = {"--girl-place", "Hyderabad", "--boy-place", "Mumbai"};
    const struct {
        QStringList args;
        const char* message;  // the line on standard error
    } cases[] = {
        // --now is taken out before the other options are read.
        {run + QStringList{"--now"}, "--now needs a value (see --help)"},
        {{"--name", "--now", "2024-01-01 10:00"}, "--name needs a value (see --help)"},
        {run + QStringList{"--now=2024-01-01 10:00", "--now", "x"}, "--now is given twice (see --help)"},
        {run + QStringList{"--daylight=yes"}, "--daylight takes no value (see --help)"},
        {run + QStringList{"--frob=1"}, "unknown option --frob (see --help)"},
        {run + QStringList{"stray=1"}, "unexpected argument \"stray=1\" (see --help)"},
        // The match names a person's option with its prefix, and tells a
        // person's repeated option after every unknown one, the girl first.
        {pair + places + QStringList{"--girl-frob=1"}, "unknown option --girl-frob=1 (see --help)"},
        {pair + QStringList{"--boy-place", "Mumbai", "--boy-place", "Pune", "--girl-frob"},
         "unknown option --girl-frob (see --help)"},
        {pair.mid(0, 5) + QStringList{"--boy-time", "1:00", "--boy-time", "2:00"},
         "girl: give a place: --girl-place NAME, or --girl-offset, --girl-longitude and --girl-latitude "
         "(see --help)"},
        {pair + places + QStringList{"--boy-daylight=1"}, "boy: --boy-daylight takes no value (see --help)"},
        {pair + places + QStringList{"--unicode", "--language", "hindi", "--language", "english"},
         "girl: --language is given twice (see --help)"},
        {pair + places + QStringList{"--method=Western"},
         "--method must be kp or vedic, not \"western\" (see --help)"},
        {pair + places + QStringList{"--girl-daylight", "--girl-no-daylight"},
         "girl: --girl-daylight and --girl-no-daylight exclude each other (see --help)"},
        // The ephemeris and the batch stop reading at --help.
        {{"ephemeris", "--from", "2024-01-01", "--from", "2024-01-02"}, "--from is given twice (see --help)"},
        {{"ephemeris", "--from=2024-01-01", "--til=2024-01-02"},
         "the ephemeris takes --from, --to, --method, --engine, --node and the request options, not "
         "\"--til\" (see --help)"},
        {{"--batch", "--fields", "chart", "--fields=dasha"}, "--fields is given twice (see --batch --help)"},
        {{"--batch", "--batch=1"},
         "--batch takes --fields, --db, --jobs, --input and --progress; each line holds its own request, not "
         "\"--batch=1\" (see --batch "
         "--help)"},
    };
    for (const auto& c : cases) {
        const Output o = RunTool(c.args);
        EXPECT_EQ(o.status, 2) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.err.toStdString(), std::string("orvik-chart: ") + c.message + "\n")
            << c.args.join(' ').toStdString();
    }
    for (const QStringList& args :
         {QStringList{"ephemeris", "--help", "--frob"}, QStringList{"--batch", "--help", "--frob"}}) {
        const Output o = RunTool(args);
        EXPECT_EQ(o.status, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(o.out.startsWith("Usage: orvik-chart")) << args.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace orvik
