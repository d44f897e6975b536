// orvik-chart --batch against single runs of the same requests, its error
// objects, its choice of members and its use of the database; and the member
// rulingNow of a single run with --now.
#include "batch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "kp/ruling_now.h"
#include "tools/tool_run.h"
#include "zodiac/legacy_to_unicode.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

using testing::Output;
using testing::RunTool;

// Runs single runs a few at a time.
std::vector<Output> RunTools(const std::vector<QStringList>& runs) {
    // Sized up front so each output lands at its run's index whatever batch it was started in.
    std::vector<Output> outputs(runs.size());
    // At most four processes run at once; a group is fully collected before the next group starts.
    constexpr std::size_t kAtOnce = 4;
    for (std::size_t first = 0; first < runs.size(); first += kAtOnce) {
        std::vector<std::unique_ptr<QProcess>> ps;
        for (std::size_t i = first; i < std::min(first + kAtOnce, runs.size()); ++i) {
            ps.push_back(std::make_unique<QProcess>());
            ps.back()->start(testing::kChartTool, runs[i]);
        }
        // Outputs are collected in start order into slot first + k, keeping them aligned with
        // runs.
        for (std::size_t k = 0; k < ps.size(); ++k) outputs[first + k] = testing::OutputOf(*ps[k]);
    }
    return outputs;
}

// A parse failure is a non-fatal expectation showing the first 200 bytes; the returned object is
// then empty, so later checks fail rather than crash.
QJsonObject ParseLine(const QByteArray& line) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << ": " << line.left(200).toStdString();
    return doc.object();
}

// The output lines of a batch (each ends with a line break).
QList<QByteArray> OutputLines(const QByteArray& out) {
    // Output that ends in a line break splits into one empty element too many; takeLast removes it
    // and the check fails if the last line lacked its break, while empty output gives no lines.
    QList<QByteArray> lines = out.split('\n');
    EXPECT_EQ(lines.takeLast(), QByteArray());
    return lines;
}

// A request line of the batch and the same request as single-run options.
struct Request {
    // The compact JSON text sent to the batch as one line.
    QByteArray line;
    QStringList args;             // empty: no single run says the same (a JSON fault)
    const char* fault = nullptr;  // for a line the batch must refuse: part of its message
};

// Builds a line member by member together with the options of a single run.
class RequestBuilder {
public:
    // Adds a string member to the line and the matching --key value pair for a single run.
    RequestBuilder& Text(const char* key, const QString& value) {
        Member(key, QJsonValue(value));
        args_ << QStringLiteral("--%1").arg(QLatin1String(key)) << value;
        return *this;
    }
    // The member is always written, true or false, but a single run gets the option only when it
    // is true, leaving it out otherwise.
    RequestBuilder& Flag(const char* key, bool on) {
        Member(key, QJsonValue(on));
        if (on) args_ << QStringLiteral("--%1").arg(QLatin1String(key));
        return *this;
    }
    // The id goes on the line only; a single run has no id, and the comparing test removes it
    // before matching objects.
    RequestBuilder& Id(const QJsonValue& id) {
        Member("id", id);
        return *this;
    }
    // The fault text is carried through unchanged; it is null for a line expected to succeed.
    Request Done(const char* fault = nullptr) const {
        return {QJsonDocument(object_).toJson(QJsonDocument::Compact), args_, fault};
    }

private:
    // insert replaces an existing key, so a second call with the same key leaves only the later
    // value on the line while args_ holds both options.
    void Member(const char* key, const QJsonValue& v) { object_.insert(QLatin1String(key), v); }
    QJsonObject object_;
    QStringList args_;
};

// A few hundred requests: every chart type and method, both languages, places
// from the master and given by coordinates, moments for directions and the
// ruling planets, and every few lines one the program refuses.
std::vector<Request> MixedRequests(int count) {
    // A fixed seed gives the same requests every run, so counts and thresholds in the tests stay
    // stable.
    std::mt19937 rng(19);
    // Both ends of the range can be drawn.
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const QStringList places = {"Hyderabad", "chennai",   "Delhi",
                                "Mumbai",    "London",    "Sydney",
                                "Tokyo",     "Kathmandu", QString::fromUtf8("Z\xc3\xbcrich")};
    const QStringList methods = {"kp", "vedic", "western", "ramana"};
    const QStringList charts = {"birth", "horary", "kp-horary"};
    std::vector<Request> requests;
    for (int i = 0; i < count; ++i) {
        RequestBuilder b;
        // Ids cycle by i % 3: a number, a string, then none; i % 17 == 5 replaces whichever was
        // set with an object, as at i = 22, whose string id becomes an object.
        if (i % 3 == 0) b.Id(i);
        if (i % 3 == 1) b.Id(QStringLiteral("r%1").arg(i));
        if (i % 17 == 5) b.Id(QJsonObject{{"file", "clients"}, {"row", i}});
        b.Text("name", i % 5 == 0 ? QStringLiteral("Asha") : QStringLiteral("Client %1").arg(i))
            .Text("date", QStringLiteral("%1/%2/%3").arg(pick(1, 31)).arg(pick(1, 12)).arg(pick(1900, 2060)))
            .Text("time", QStringLiteral("%1:%2").arg(pick(1, 12)).arg(pick(0, 59), 2, 10, QLatin1Char('0')))
            .Text("ampm", pick(0, 1) ? QStringLiteral("PM") : QStringLiteral("AM"))
            .Flag("daylight", pick(0, 3) == 0);
        // Half the requests name a place of the master, half give offset and coordinates.
        if (pick(0, 1)) {
            // A place of the master takes the zone at the date unless the
            // line says whether daylight time was in force.
            b.Text("place", places[pick(0, static_cast<int>(places.size()) - 1)]);
            if (pick(0, 3) == 0) b.Flag("no-daylight", true);
        } else {
            // The offset in minutes runs from -720 to +780 and is written rounded down to a
            // quarter hour: -347 gives "-5:45".
            const int offset = pick(-12 * 60, 13 * 60);
            b.Text("offset", QStringLiteral("%1%2:%3")
                                 .arg(offset < 0 ? '-' : '+')
                                 .arg(std::abs(offset) / 60)
                                 .arg(std::abs(offset) % 60 / 15 * 15, 2, 10, QLatin1Char('0')))
                .Text(
                    "longitude",
                    QStringLiteral("%1:%2%3").arg(pick(0, 179)).arg(pick(0, 59)).arg(pick(0, 1) ? 'E' : 'W'))
                .Text(
                    "latitude",
                    QStringLiteral("%1:%2%3").arg(pick(0, 66)).arg(pick(0, 59)).arg(pick(0, 1) ? 'N' : 'S'));
        }
        const QString chart = charts[pick(0, 2)];
        b.Text("chart", chart).Text("method", methods[pick(0, 3)]);
        // A kp-horary chart always gets a kp-number; other charts get one about one time in five.
        if (chart == QLatin1String("kp-horary") || pick(0, 4) == 0)
            b.Text("kp-number", QString::number(pick(1, 249)));
        if (pick(0, 2) == 0) {
            // About a third use Hindi; the unicode member is written true or false at random.
            b.Text("language", QStringLiteral("hindi")).Flag("unicode", pick(0, 1));
        }
        b.Text("today", pick(0, 4) ? QStringLiteral("2024-03-01") : QStringLiteral("1999-12-31"));
        if (pick(0, 3) == 0)
            b.Text("now", QStringLiteral("%1-%2-%3 %4:%5")
                              .arg(pick(1990, 2030))
                              .arg(pick(1, 12), 2, 10, QLatin1Char('0'))
                              .arg(pick(1, 28), 2, 10, QLatin1Char('0'))
                              .arg(pick(0, 23), 2, 10, QLatin1Char('0'))
                              .arg(pick(0, 59), 2, 10, QLatin1Char('0')));
        requests.push_back(b.Done());

        // Every eighth line one the program refuses, each with its reason.
        if (i % 8 != 3) continue;
        // i / 8 % 7 chooses the refusal: i = 3 gives case 0, i = 11 case 1, and i = 51 the
        // default.
        const QString date = QStringLiteral("1/1/2000");
        RequestBuilder bad;
        bad.Id(QStringLiteral("bad%1").arg(i));
        switch (i / 8 % 7) {
            // An hour of 13 with no AM or PM given.
            case 0:
                requests.push_back(bad.Text("name", "A")
                                       .Text("date", date)
                                       .Text("time", "13:00")
                                       .Text("place", "Delhi")
                                       .Done("hour"));
                break;
            // A place name the master does not hold; the message must name it.
            case 1:
                requests.push_back(bad.Text("name", "A")
                                       .Text("date", date)
                                       .Text("time", "1:00")
                                       .Text("place", "Zzyzx Nowhere")
                                       .Done("Zzyzx Nowhere"));
                break;
            // A kp-horary chart without the kp-number it needs.
            case 2:
                requests.push_back(bad.Text("name", "A")
                                       .Text("date", date)
                                       .Text("time", "1:00")
                                       .Text("place", "Delhi")
                                       .Text("chart", "kp-horary")
                                       .Done("kp-number"));
                break;
            // The name given is the form's placeholder text.
            case 3:
                requests.push_back(bad.Text("name", "Name/Question")
                                       .Text("date", date)
                                       .Text("time", "1:00")
                                       .Text("place", "Delhi")
                                       .Done("Enter Name Or Question"));
                break;
            // No date at all; the message names the --date option.
            case 4:
                requests.push_back(
                    bad.Text("name", "A").Text("time", "1:00").Text("place", "Delhi").Done("--date"));
                break;
            // A place and an offset in one request; the message says they cannot go together.
            case 5:
                requests.push_back(bad.Text("name", "A")
                                       .Text("date", date)
                                       .Text("time", "1:00")
                                       .Text("offset", "+5:30")
                                       .Done("together"));
                break;
            // Cut-off JSON has empty args, so no single run is made for it and only the batch
            // answers it.
            default:
                requests.push_back({"{\"name\": \"A\", \"date\": ", {}, "not valid JSON"});
                break;
        }
    }
    return requests;
}

// One request per line, each ending in a line break, which OutputLines expects of the output too.
QByteArray Input(const std::vector<Request>& requests) {
    QByteArray input;
    for (const Request& r : requests) input += r.line + '\n';
    return input;
}

// A single run's message without the tool's name and the hint at --help.
QString SingleRunMessage(const QByteArray& err) {
    // Both the "orvik-chart: " prefix and the " (see --help)" suffix are 13 characters, hence
    // mid(13) and chop(13).
    QString m = QString::fromUtf8(err).trimmed();
    if (m.startsWith(QLatin1String("orvik-chart: "))) m = m.mid(13);
    if (m.endsWith(QLatin1String(" (see --help)"))) m.chop(13);
    return m;
}

// Every batch line must equal the single run of the same request: the same object on success, the
// same message on failure, plus the id and line number.
TEST(OrvikChartBatch, EveryLineEqualsASingleRunOfTheSameRequest) {
    const std::vector<Request> requests = MixedRequests(220);
    const Output batch = RunTool({"--batch"}, Input(requests));
    // Status 1 means the batch ran but some lines were refused; refusals go into the output, so
    // standard error stays empty.
    EXPECT_EQ(batch.status, 1);  // some lines are refused
    EXPECT_TRUE(batch.err.isEmpty()) << batch.err.toStdString();
    const QList<QByteArray> lines = OutputLines(batch.out);
    // One output line per request line, refused ones included.
    ASSERT_EQ(lines.size(), static_cast<int>(requests.size()));

    // Only requests with args get a single run; singles keeps their order, so the counter single
    // walks it in step with requests below.
    std::vector<QStringList> runs;
    for (const Request& r : requests) {
        if (!r.args.isEmpty()) runs.push_back(r.args);
    }
    const std::vector<Output> singles = RunTools(runs);

    int good = 0, refused = 0;
    std::size_t single = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Request& r = requests[i];
        SCOPED_TRACE(r.line.toStdString());
        QJsonObject out = ParseLine(lines[static_cast<int>(i)]);
        const QJsonObject in = QJsonDocument::fromJson(r.line).object();
        // An id absent on both sides reads as Undefined on each, which compare equal.
        EXPECT_EQ(out.value("id"), in.value("id"));  // echoed as given, or absent
        out.remove("id");
        // A JSON fault has no single run; its error object carries the 1-based line number.
        if (r.args.isEmpty()) {
            EXPECT_EQ(out.value("line").toInt(), static_cast<int>(i) + 1);
            EXPECT_TRUE(out.value("error").toString().contains(QLatin1String(r.fault)));
            ++refused;
            continue;
        }
        const Output& s = singles[single++];
        // A successful single run must give exactly the batch object once the id is removed.
        if (s.status == 0) {
            ASSERT_FALSE(out.contains("error")) << out.value("error").toString().toStdString();
            EXPECT_EQ(out, ParseLine(s.out));
            ++good;
        } else {
            // A failing single run must exit with status 2, and the batch object then holds only
            // error and line, with the single run's message stripped of prefix and hint.
            EXPECT_EQ(s.status, 2) << s.err.toStdString();
            EXPECT_EQ(out.keys(), (QStringList{"error", "line"}));
            EXPECT_EQ(out.value("line").toInt(), static_cast<int>(i) + 1);
            EXPECT_EQ(out.value("error").toString(), SingleRunMessage(s.err));
            if (r.fault) {
                EXPECT_TRUE(out.value("error").toString().contains(QLatin1String(r.fault)));
            }
            ++refused;
        }
        // Every line built as a refusal must also fail as a single run.
        if (r.fault) {
            EXPECT_NE(s.status, 0);
        }
    }
    EXPECT_GT(good, 180);
    EXPECT_GT(refused, 25);

    // The same batch with a few members: each line holds those, in the
    // single run's order, with the same values.
    const Output some = RunTool({"--batch", "--fields", "dasha,planet,chart,rulingNow"}, Input(requests));
    const QList<QByteArray> someLines = OutputLines(some.out);
    ASSERT_EQ(someLines.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject all = ParseLine(lines[i]);
        const QJsonObject chosen = ParseLine(someLines[i]);
        if (all.contains("error")) {
            EXPECT_EQ(chosen, all);
            continue;
        }
        QStringList expected;
        // id is kept though not asked for; each name counts only where the full line holds it.
        for (const char* key : {"id", "chart", "planet", "dasha", "rulingNow"}) {
            if (all.contains(QLatin1String(key))) expected << key;
        }
        QStringList keys;
        for (auto it = chosen.begin(); it != chosen.end(); ++it) keys << it.key();
        // QJsonObject iterates its keys in sorted order, so expected is sorted before comparing.
        expected.sort();
        EXPECT_EQ(keys, expected) << someLines[i].left(100).toStdString();
        for (const QString& key : expected) EXPECT_EQ(chosen.value(key), all.value(key)) << key.toStdString();
        // Members keep the single run's order on the line.
        EXPECT_LT(someLines[i].indexOf("\"chart\""), someLines[i].indexOf("\"planet\""));
        EXPECT_LT(someLines[i].indexOf("\"planet\""), someLines[i].indexOf("\"dasha\""));
    }
}

// A batch reads the same place, zone and today on line after line; a value
// that comes back after a different one, or after a refused line, must give
// what a fresh single run gives. The chart member is compared as text.
TEST(OrvikChartBatch, RepeatedPlaceZoneAndTodayReadAsAFreshRunReadsThem) {
    // good says whether a single run of the line must succeed.
    struct Line {
        const char* date;
        const char* offset;
        const char* longitude;
        const char* latitude;
        const char* today;
        bool good;
    };
    // Good lines repeat the values around each bad one (offset minute 60, latitude 95, a today
    // that does not exist, 7/13/1990), so a value cached from an earlier line would surface as a
    // difference.
    const Line kLines[] = {
        {"4/7/1990", "+5:30", "78:29E", "17:23N", "2024-03-01", true},
        {"4/7/1990", "+5:60", "78:29E", "17:23N", "2024-03-01", false},
        {"5/7/1990", "+5:30", "78:29E", "17:23N", "2024-03-01", true},
        {"5/7/1990", "-4:00", "73:58W", "40:45N", "2024-03-01", true},
        {"6/7/1990", "+5:30", "78:29e", "17:23n", "2024-03-01", true},
        {"6/7/1990", "+5:30", "78:29E", "95:00N", "2024-03-01", false},
        {"07/07/1990", "+5:30", "78:29E", "17:23N", "1999-12-31", true},
        {"7/7/1990", "+5:30", "78:29E", "17:23N", "2024-02-30", false},
        {"7.7.1990", "-4:00", "78:29E", "17:23N", "2024-03-01", true},
        {"7/13/1990", "-4:00", "78:29E", "17:23N", "2024-03-01", false},
    };
    QByteArray input;
    std::vector<QStringList> runs;
    for (const Line& l : kLines) {
        // Built by hand rather than with RequestBuilder, so the line's text and options are fixed.
        input +=
            QStringLiteral(R"({"name": "Asha", "date": "%1", "time": "9:05", "ampm": "PM", "offset": "%2", )"
                           R"("longitude": "%3", "latitude": "%4", "today": "%5"})")
                .arg(l.date, l.offset, l.longitude, l.latitude, l.today)
                .toUtf8() +
            '\n';
        runs.push_back({"--name", "Asha", "--date", l.date, "--time", "9:05", "--ampm", "PM", "--offset",
                        l.offset, "--longitude", l.longitude, "--latitude", l.latitude, "--today", l.today});
    }
    const Output batch = RunTool({"--batch", "--fields", "chart"}, input);
    const QList<QByteArray> lines = OutputLines(batch.out);
    ASSERT_EQ(lines.size(), static_cast<int>(std::size(kLines)));
    const std::vector<Output> singles = RunTools(runs);
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        const QByteArray& line = lines[static_cast<int>(i)];
        SCOPED_TRACE(line.left(120).toStdString());
        const Output& s = singles[i];
        // The table decides which lines fail; a single run disagreeing with it stops the test.
        ASSERT_EQ(s.status == 0, kLines[i].good) << s.err.toStdString();
        if (!kLines[i].good) {
            EXPECT_EQ(ParseLine(line).value("error").toString(), SingleRunMessage(s.err));
            continue;
        }
        // The single run's text without its layout holds the line's member.
        QByteArray flat;
        // Drops each line break and the spaces after it, turning the single run's indented text
        // into one line: a break followed by four spaces and a key becomes just the key.
        for (qsizetype k = 0; k < s.out.size(); ++k) {
            if (s.out[k] != '\n') {
                flat += s.out[k];
                continue;
            }
            while (k + 1 < s.out.size() && s.out[k + 1] == ' ') ++k;
        }
        // The batch line must be exactly one chart member; without its outer braces it must appear
        // whole in the flattened single run.
        ASSERT_TRUE(line.startsWith("{\"chart\": {") && line.endsWith("}}"));
        EXPECT_TRUE(flat.contains(line.mid(1, line.size() - 2)));
    }
}

TEST(OrvikChartBatch, ABadLineGivesItsErrorObjectAndTheBatchGoesOn) {
    // A complete request by coordinates, used as a good line here and in the status checks below.
    const QByteArray good = R"({"name": "Asha", "date": "4/7/1990", "time": "9:05", "offset": "+5:00", )"
                            R"("longitude": "73:58W", "latitude": "40:45N"})";
    const QByteArray input =
        "{\"id\": \"a\", \"name\": \"A\", \"date\": \"1/1/2000\", \"time\": \"13:00\", "
        "\"place\": \"Hyderabad\"}\n"
        "\n" +
        good +
        "\n"
        "not json\n"
        "{\"id\": [1, {\"k\": null}], \"name\": \"A\", \"colour\": \"red\"}\n"
        "{\"id\": 7, \"daylight\": \"yes\"}\n"
        "{\"name\": \"A\", \"name\": \"B\"}\n"
        "{\"id\": 8} trailing\n"
        "{\"id\": 9, \"name\": \"A\", \"date\": \"1/1/2000\", \"time\": \"1:00\", "
        "\"place\": \"Hyderabad\", \"now\": \"2024-02-30 10:00\"}\r\n" +
        good + "\n" + "{\"id\": " + QByteArray(100000, '[') + "}\n";
    const Output o = RunTool({"--batch", "--fields", "chart"}, input);
    EXPECT_EQ(o.status, 1);
    const QList<QByteArray> lines = OutputLines(o.out);
    // The blank line gives no output but still counts, so output index k + 2 answers input line k
    // + 4.
    ASSERT_EQ(lines.size(), 10);  // the blank line gives nothing
    // The exact text shows the member order id, line, error and the comma-only separators.
    EXPECT_EQ(lines[0], R"({"id": "a","line": 1,"error": "the hour must lie in 1..12, not 13"})");
    EXPECT_TRUE(ParseLine(lines[1]).contains("chart"));
    const struct {
        int line;
        QJsonValue id;
        const char* says;
    } errors[] = {
        {4, QJsonValue(), "the line is not a JSON object"},
        {5, QJsonArray{1, QJsonObject{{"k", QJsonValue::Null}}}, "unknown key \"colour\""},
        {6, 7, "\"daylight\" must be true or false"},
        {7, QJsonValue(), "\"name\" is given twice"},
        {8, QJsonValue(), "not valid JSON: at character 11"},
        {9, 9, "--now must read"},
    };
    EXPECT_TRUE(ParseLine(lines[9]).value("error").toString().contains(QLatin1String("nested deeper")));
    for (std::size_t k = 0; k < std::size(errors); ++k) {
        const QJsonObject e = ParseLine(lines[static_cast<int>(k) + 2]);
        SCOPED_TRACE(errors[k].says);
        EXPECT_EQ(e.value("line").toInt(), errors[k].line);
        // A null id in the table means the output has none; a line that does not parse or names no
        // id gives none.
        EXPECT_EQ(e.value("id"), errors[k].id.isNull() ? QJsonValue(QJsonValue::Undefined) : errors[k].id);
        EXPECT_TRUE(e.value("error").toString().startsWith(QLatin1String(errors[k].says)) ||
                    e.value("error").toString().contains(QLatin1String(errors[k].says)))
            << e.value("error").toString().toStdString();
    }
    EXPECT_EQ(ParseLine(lines[8]), ParseLine(lines[1]));

    // Only good lines: status 0; bad options: status 2 and nothing read.
    EXPECT_EQ(RunTool({"--batch", "--fields", "chart"}, good + "\n" + good + "\n").status, 0);
    // Empty input is a batch of zero lines and succeeds.
    EXPECT_EQ(RunTool({"--batch"}, {}).status, 0);
    // Unknown field names, a single-run option alongside --batch, and --fields with no value are
    // refused before any line is read.
    for (const QStringList& args :
         {QStringList{"--batch", "--fields", "chart,colour"}, QStringList{"--batch", "--name", "A"},
          QStringList{"--batch", "--fields"}}) {
        const Output bad = RunTool(args, good + "\n");
        EXPECT_EQ(bad.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(bad.out.isEmpty());
        EXPECT_TRUE(bad.err.contains("--batch")) << bad.err.toStdString();
    }
    EXPECT_TRUE(RunTool({"--batch", "--help"}).out.contains("--fields"));
}

// Bytes that are not UTF-8 never reach the output: their line gives an error
// object, whatever key holds them; well-formed UTF-8 goes through.
TEST(OrvikChartBatch, ALineThatIsNotUtf8GivesAnError) {
    // The rest of a good request, closing the object; only name and id vary between lines.
    const QByteArray request = R"("date": "4/7/1990", "time": "9:05", "offset": "+5:00", )"
                               R"("longitude": "73:58W", "latitude": "40:45N"})";
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a stray byte", "\xff"},
        {"an overlong slash", "\xc0\xaf"},
        {"a surrogate", "\xed\xa0\x80"},
        {"a cut sequence", "\xe2\x82"},
        {"past U+10FFFF", "\xf4\x90\x80\x80"},
    };
    QByteArray input;
    // The first five lines carry the bad bytes in the id, the next five in the name.
    for (const auto& c : cases) input += "{\"id\": \"" + c.bytes + "\", \"name\": \"A\", " + request + "\n";
    for (const auto& c : cases) input += "{\"id\": 1, \"name\": \"A" + c.bytes + "\", " + request + "\n";
    // Well-formed multi-byte UTF-8 in id and name must go through to a chart.
    input += "{\"id\": \"Zürich अ\", \"name\": \"अशा\", " + QByteArray(request) + "\n";
    const Output o = RunTool({"--batch", "--fields", "chart"}, input);
    const QList<QByteArray> lines = OutputLines(o.out);
    ASSERT_EQ(lines.size(), 2 * static_cast<int>(std::size(cases)) + 1);
    // k % 5 pairs both halves with their case; even a numeric id of 1 is not echoed once the line
    // fails UTF-8.
    for (int k = 0; k < lines.size() - 1; ++k) {
        SCOPED_TRACE(cases[k % std::size(cases)].what);
        const QJsonObject e = ParseLine(lines[k]);
        EXPECT_TRUE(e.value("error").toString().startsWith("the line is not UTF-8 (byte "))
            << lines[k].toStdString();
        EXPECT_FALSE(e.contains("id"));
    }
    EXPECT_TRUE(ParseLine(lines.last()).contains("chart")) << lines.last().toStdString();
    // Every byte of the output reads as UTF-8.
    EXPECT_EQ(QString::fromUtf8(o.out).toUtf8(), o.out);
}

// Lines given by coordinates must never open the database, even when asking for members like
// psignify and markers; only a place from the master does.
TEST(OrvikChartBatch, OnlyALineThatNeedsTheDatabaseOpensIt) {
    // A database that does not exist: lines with coordinates never miss it,
    // with or without the table rows; a place from the master does.
    const QByteArray coordinates =
        R"({"name": "Asha", "date": "4/7/1990", "time": "9:05", "offset": "+5:00", )"
        R"("longitude": "73:58W", "latitude": "40:45N", "chart": "kp-horary", )"
        R"("kp-number": 23})";
    // The folder does not exist, so any attempt to open the database fails and its path appears in
    // the error.
    const QString missing = QDir::temp().filePath(QStringLiteral("orvik-no-such-dir/none.db"));
    const QStringList args = {"--batch", "--fields", "chart,house,planet,psignify,markers,dasha", "--db",
                              missing};
    const Output o = RunTool(args, coordinates + "\n" + coordinates + "\n");
    EXPECT_EQ(o.status, 0) << o.out.toStdString();
    EXPECT_EQ(OutputLines(o.out).size(), 2);

    // The coordinate line still succeeds; only the named-place line fails, with the missing path
    // in its message.
    const Output named = RunTool(args, coordinates +
                                           "\n{\"name\": \"A\", \"date\": \"1/1/2000\", \"time\": "
                                           "\"1:00\", \"place\": \"Hyderabad\"}\n");
    EXPECT_EQ(named.status, 1);
    const QList<QByteArray> lines = OutputLines(named.out);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(ParseLine(lines[0]).contains("planet"));
    EXPECT_TRUE(ParseLine(lines[1]).value("error").toString().contains(missing));
}

// The lines of a batch are made on a pool of threads and written in the
// order they came in: any number of jobs gives the output of one, byte for
// byte, over blocks of good and bad lines.
TEST(OrvikChartBatch, AnyNumberOfJobsGivesTheOutputOfOne) {
    // 300 requests plus the 38 refusals at i = 3, 11, ..., 299 give 338 lines; three copies give
    // 1014, enough to fill every pool.
    const QByteArray mixed = Input(MixedRequests(300));
    const QByteArray input = mixed + "\n" + mixed + mixed;  // several blocks of lines, a blank line
    // One job is the reference the other job counts must match byte for byte.
    const Output one = RunTool({"--batch", "--jobs", "1"}, input);
    EXPECT_EQ(one.status, 1);
    ASSERT_GT(OutputLines(one.out).size(), 1000);
    for (const char* jobs : {"2", "3", "8"}) {
        SCOPED_TRACE(jobs);
        const Output many = RunTool({"--batch", "--jobs", jobs}, input);
        EXPECT_EQ(many.status, one.status);
        EXPECT_TRUE(many.err.isEmpty()) << many.err.toStdString();
        EXPECT_TRUE(many.out == one.out);
    }
    // Zero, 257, a word and a leading space are each refused with status 2 before any output.
    for (const char* jobs : {"0", "257", "two", " 2"}) {
        const Output bad = RunTool({"--batch", "--jobs", jobs}, input);
        EXPECT_EQ(bad.status, 2) << jobs;
        EXPECT_TRUE(bad.out.isEmpty());
        EXPECT_TRUE(bad.err.contains("--jobs")) << bad.err.toStdString();
    }
}

// A field of CSV: quoted when it holds a comma, a quote or a line break.
QByteArray CsvField(const QString& text) {
    // A quoted field doubles each quote: Rao, "Asha" becomes "Rao, ""Asha""" in quotes, keeping
    // its line break inside.
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n')) return bytes;
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

// CSV rows give what their JSON twins give: the same objects, error objects
// naming the line the row starts on; quoted fields over several lines, CRLF
// line ends, empty fields as keys not given, true and false as the JSON words.
TEST(OrvikChartBatch, CsvRowsEqualTheirJsonTwins) {
    // Lines that are not JSON have no twin, and object ids are dropped since a CSV field holds
    // only text.
    std::vector<QJsonObject> twins;
    for (const Request& r : MixedRequests(120)) {
        if (r.args.isEmpty()) continue;  // a line that is not JSON has no twin
        QJsonObject o = QJsonDocument::fromJson(r.line).object();
        if (o.value("id").isObject()) o.remove("id");
        twins.push_back(o);
    }
    // Put at index 3 so a row with comma, quotes and a line break sits among ordinary rows.
    QJsonObject odd = twins.front();
    odd.insert("name", QStringLiteral("Rao, \"Asha\"\nof Pune"));
    twins.insert(twins.begin() + 3, odd);
    // id leads the header; other keys follow in first-seen order, the union over all twins.
    QStringList keys = {"id"};
    for (const QJsonObject& o : twins)
        for (const QString& key : o.keys())
            if (!keys.contains(key)) keys << key;

    QByteArray csv = keys.join(',').toUtf8() + "\r\n\r\n";  // a blank line after the header
    QByteArray json;
    int csvLine = 3;
    QList<QPair<QByteArray, QByteArray>> lineNumbers;  // (JSON's, CSV's) for each row
    for (std::size_t i = 0; i < twins.size(); ++i) {
        QByteArrayList fields;
        for (const QString& key : keys) {
            const QJsonValue v = twins[i].value(key);
            // A missing key reads as Undefined, whose toString is empty, giving an empty field
            // that the CSV reader treats as not given.
            fields << (v.isBool()     ? QByteArray(v.toBool() ? "true" : "false")
                       : v.isDouble() ? QByteArray::number(v.toInt())
                                      : CsvField(v.toString()));
        }
        const QByteArray row = fields.join(',');
        lineNumbers.append({QByteArray::number(static_cast<int>(i) + 1), QByteArray::number(csvLine)});
        csv += row + "\r\n";
        csvLine += 1 + static_cast<int>(row.count('\n'));
        json += QJsonDocument(twins[i]).toJson(QJsonDocument::Compact) + "\n";
    }
    const Output fromJson = RunTool({"--batch"}, json);
    const Output fromCsv = RunTool({"--batch", "--input", "csv"}, csv);
    EXPECT_EQ(fromCsv.status, fromJson.status);
    EXPECT_TRUE(fromCsv.err.isEmpty()) << fromCsv.err.toStdString();
    const QList<QByteArray> jsonLines = OutputLines(fromJson.out);
    const QList<QByteArray> csvLines = OutputLines(fromCsv.out);
    ASSERT_EQ(csvLines.size(), jsonLines.size());
    int errors = 0;
    for (int i = 0; i < jsonLines.size(); ++i) {
        QByteArray expected = jsonLines[i];
        // Error objects differ only in the line number, so the JSON one is rewritten to the CSV
        // row's starting line.
        if (expected.contains("\"error\"")) {
            ++errors;
            expected.replace("\"line\": " + lineNumbers[i].first + ",",
                             "\"line\": " + lineNumbers[i].second + ",");
        }
        EXPECT_EQ(csvLines[i].toStdString(), expected.toStdString());
    }
    EXPECT_GT(errors, 5);
    // csvLines[3] answers the odd row, the one spread over two lines.
    EXPECT_TRUE(ParseLine(csvLines[3]).contains("chart")) << "the row over two lines";

    // Rows that are not CSV give error objects; a header that names no
    // request field stops the run before anything is written.
    const QByteArray header = "id,name,date,time,offset,longitude,latitude\n";
    const QByteArray good = "1,A,4/7/1990,9:05,+5:00,73:58W,40:45N\n";
    const Output bad = RunTool({"--batch", "--input", "csv", "--fields", "chart"},
                               header + good + "2,A,4/7/1990\n3,\"A\"x,4/7/1990,9:05,+5:00,73:58W,40:45N\n" +
                                   "4,\"A,4/7/1990,9:05,+5:00,73:58W,40:45N\n");
    EXPECT_EQ(bad.status, 1);
    const QList<QByteArray> badLines = OutputLines(bad.out);
    ASSERT_EQ(badLines.size(), 4);
    // The id survives a field-count fault as a number; rows that fail CSV parsing give no id.
    EXPECT_EQ(badLines[1], R"({"id": 2,"line": 3,"error": "the row has 3 fields, the header 7"})");
    EXPECT_EQ(badLines[2], R"j({"line": 4,"error": "text after the closing quote (column 2)"})j");
    EXPECT_EQ(badLines[3], R"j({"line": 5,"error": "a quoted field is not closed (column 2)"})j");
    // An unknown column or a repeated column stops the run with status 2 and nothing written.
    for (const QByteArray& wrongHeader : {QByteArray("id,name,colour\n"), QByteArray("name,name\n")}) {
        const Output refused = RunTool({"--batch", "--input", "csv"}, wrongHeader + good);
        EXPECT_EQ(refused.status, 2);
        EXPECT_TRUE(refused.out.isEmpty());
        EXPECT_TRUE(refused.err.contains("CSV header")) << refused.err.toStdString();
    }
    EXPECT_EQ(RunTool({"--batch", "--input", "xml"}, good).status, 2);
}

// The progress line goes to standard error only, and only when asked for or
// when standard error is a terminal (it is not here).
TEST(OrvikChartBatch, ProgressNeverReachesStandardOutput) {
    // Two thousand good lines, enough to give the progress line something to count.
    QByteArray input;
    for (int i = 0; i < 2000; ++i)
        input += QStringLiteral(
                     "{\"id\": %1, \"name\": \"Scan\", \"date\": \"%2/5/1980\", \"time\": \"9:%3\", "
                     "\"place\": \"Hyderabad\"}\n")
                     .arg(i)
                     .arg(1 + i % 28)
                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                     .toUtf8();
    // Standard error here is not a terminal, so without --progress it stays empty.
    const Output quiet = RunTool({"--batch", "--fields", "chart"}, input);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_TRUE(quiet.err.isEmpty()) << quiet.err.toStdString();
    // Asking for progress must leave standard output byte for byte as before.
    const Output shown = RunTool({"--batch", "--fields", "chart", "--progress"}, input);
    EXPECT_TRUE(shown.out == quiet.out);
    EXPECT_TRUE(shown.err.startsWith("\rorvik-chart: ")) << shown.err.toStdString();
    EXPECT_TRUE(shown.err.contains("2,000 lines, ")) << shown.err.toStdString();
    EXPECT_TRUE(shown.err.contains(" lines/s, ")) << shown.err.toStdString();
    EXPECT_TRUE(shown.err.endsWith(" 0 errors\n")) << shown.err.toStdString();
}

// Each line is independent: GNU parallel can spread a batch over processes
// (and, with --sshlogin, over machines) and keep the order.
TEST(OrvikChartBatch, GnuParallelOverBlocksGivesTheOutputOfOneRun) {
    const QString parallel = QStandardPaths::findExecutable(QStringLiteral("parallel"));
    ASSERT_FALSE(parallel.isEmpty()) << "GNU parallel is not installed (scripts/install-deps.sh installs it)";
    // Good lines only: an error object numbers its line within its block.
    const std::vector<Request> requests = MixedRequests(300);
    // A first run finds which lines give errors so they can be left out.
    const QList<QByteArray> outputs =
        OutputLines(RunTool({"--batch", "--fields", "chart"}, Input(requests)).out);
    ASSERT_EQ(outputs.size(), static_cast<int>(requests.size()));
    QByteArray input;
    for (std::size_t i = 0; i < requests.size(); ++i)
        if (!outputs[static_cast<int>(i)].contains("\"error\"")) input += requests[i].line + '\n';
    // The reference run over the same good lines, as a single process.
    const Output one = RunTool({"--batch", "--fields", "chart,dasha"}, input);
    EXPECT_EQ(one.status, 0);
    QProcess p;
    // --pipe cuts standard input into blocks of about 20k, -j2 runs two processes, and
    // --keep-order writes their outputs in input order.
    p.start(parallel, {"--will-cite", "--pipe", "--keep-order", "-j2", "--block", "20k", testing::kChartTool,
                       "--batch", "--jobs", "1", "--fields", "chart,dasha"});
    p.write(input);
    p.closeWriteChannel();
    const Output spread = testing::OutputOf(p);
    ASSERT_EQ(spread.status, one.status) << spread.err.toStdString();
    EXPECT_GT(OutputLines(one.out).size(), 250);
    EXPECT_TRUE(spread.out == one.out);
}

// Resident memory of this process, in kB.
long ResidentKb() {
    // Reads the VmRSS line of the process status; -1 when the file cannot be read or has no such
    // line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmRSS:   12345 kB" becomes "12345 kB" after mid(6) and trim, and its first word 12345.
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

TEST(OrvikChartBatch, MemoryStaysFlatHoweverManyLinesComeIn) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed blocks back in quarantine, so the resident
    // size grows with the lines whatever the batch keeps; its leak check
    // covers this build instead.
    GTEST_SKIP() << "resident size is not measurable under AddressSanitizer";
#endif
    QTemporaryDir dir;
    // Writes count lines to a file and runs the batch in this process, so its memory shows in this
    // process's resident size.
    const auto runLines = [&dir](int count) {
        const QString path = dir.filePath(QStringLiteral("in.jsonl"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < count; ++i) {
            // Days run 1 to 28 and months 1 to 12, so every date exists and no line should fail.
            file.write(QStringLiteral("{\"id\": %1, \"name\": \"Scan\", \"date\": \"%2/%3/2001\", \"time\": "
                                      "\"%4:%5\", \"offset\": \"+5:30\", \"longitude\": \"78:29E\", "
                                      "\"latitude\": \"17:23N\"}\n")
                           .arg(i)
                           .arg(1 + i % 28)
                           .arg(1 + i / 28 % 12)
                           .arg(1 + i % 12)
                           .arg(i % 60, 2, 10, QLatin1Char('0'))
                           .toUtf8());
        }
        file.close();
        std::FILE* in = std::fopen(path.toLocal8Bit().constData(), "r");
        // Output goes to /dev/null so nothing the lines produce accumulates in the test.
        std::FILE* out = std::fopen("/dev/null", "w");
        chart_tool::BatchSettings settings;
        settings.members = chart_tool::MemberSet::Parse("chart,planet,psignify,dasha");
        const chart_tool::BatchCounts counts = chart_tool::RunBatch(in, out, settings);
        std::fclose(in);
        std::fclose(out);
        EXPECT_EQ(counts.lines, count);
        EXPECT_EQ(counts.failed, 0);
    };
    // A first run of 2000 lines lets one-time allocations settle before the baseline is measured.
    runLines(2000);
    const long before = ResidentKb();
    runLines(20000);
    const long after = ResidentKb();
    ASSERT_GT(before, 0);
    // 100 bytes kept per line would be 2 MB.
    EXPECT_LT(after - before, 2048) << before << " kB, then " << after << " kB";
}

TEST(OrvikChartRulingNow, TheRulingPlanetsOfTheMomentAtThePlace) {
    // A Hindi, Unicode single run with --now, whose rulingNow member is checked against a direct
    // call.
    const QStringList args = {
        "--name", "Asha",       "--date",     "4/7/1990",        "--time",     "9:05",
        "--ampm", "PM",         "--daylight", "--offset",        "+5:00",      "--longitude",
        "73:58W", "--latitude", "40:45N",     "--today",         "2024-03-01", "--language",
        "hindi",  "--unicode",  "--now",      "2024-03-07 21:05"};
    const Output o = RunTool(args);
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QJsonObject ruling = ParseLine(o.out).value("rulingNow").toObject();
    EXPECT_EQ(ruling.value("now").toString(), "2024-03-07 21:05");

    // The same request built directly, with zone 5.0 matching the +5:00 offset.
    ChartRequest request;
    request.name = "Asha";
    request.daylight = true;
    request.longDeg = "73";
    request.longMin = "58";
    request.ew = "W";
    request.latDeg = "40";
    request.latMin = "45";
    request.ns = "N";
    request.gmtOffset = "+5:00";
    request.zone = 5.0f;
    NameTables names = MakeNameTables(kHindi);
    // The ruling planets for the same moment, computed in this process.
    const RulingPlanetsOfMoment now = RulingPlanetsAt(names, request, {2024, 3, 7, 21, 5});
    ASSERT_TRUE(now.ok);
    const QJsonArray planets = ruling.value("planets").toArray();
    ASSERT_EQ(planets.size(), 5);
    // Red and violet map to their names; any other colour maps to a null value.
    const auto colour = [](RulingColour c) {
        return c == RulingColour::Red      ? QJsonValue("red")
               : c == RulingColour::Violet ? QJsonValue("violet")
                                           : QJsonValue();
    };
    // With --unicode the tool's text is compared with the legacy text of each row after
    // legacyToUnicode.
    for (int r = 0; r < 5; ++r) {
        const QJsonObject p = planets[r].toObject();
        const RulingPlanetRow& row = now.rows[static_cast<std::size_t>(r)];
        EXPECT_EQ(p.value("label").toString().toStdString(), legacyToUnicode(row.label));
        EXPECT_EQ(p.value("planet").toString().toStdString(), legacyToUnicode(row.planet));
        EXPECT_EQ(p.value("text").toString().toStdString(), legacyToUnicode(row.mainText));
        EXPECT_EQ(p.value("node").toString().toStdString(), legacyToUnicode(row.nodeText));
        EXPECT_EQ(p.value("colour"), colour(row.mainColour));
        EXPECT_EQ(p.value("nodeColour"), colour(row.nodeColour));
    }
    // Thursday at the place: Jupiter rules the day.
    EXPECT_EQ(planets[4].toObject().value("planet").toString().toStdString(),
              legacyToUnicode(names.planetNames[5]));
}

}  // namespace
}  // namespace orvik
