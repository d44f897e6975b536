#include "kp/rectify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/chart_fixture.h"
#include "chart/chart_tables.h"
#include "chart/compute.h"
#include "engine/time_angles.h"
#include "kp/ruling_now.h"
#include "zodiac/kp_lords.h"
#include "zodiac/lookups.h"
#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// Hyderabad, zone +5:30, a KP birth chart of 15 August 1975, 10:30 AM.
ChartRequest Hyderabad() { return testing::SampleRequest(); }

ChartRequest At(ChartRequest r, const char* place, const char* longDeg, const char* longMin, const char* ew,
                const char* latDeg, const char* latMin, const char* ns, float zone) {
    r.place = place;
    r.longDeg = longDeg;
    r.longMin = longMin;
    r.ew = ew;
    r.latDeg = latDeg;
    r.latMin = latMin;
    r.ns = ns;
    r.zone = zone;
    return r;
}

ChartRequest WithMethod(ChartRequest r, Method m) {
    r.optVedic = m == Method::Vedic;
    r.optKP = m == Method::KP;
    r.optWestern = m == Method::Western;
    r.optRamana = m == Method::Ramana;
    return r;
}

ChartRequest WithDate(ChartRequest r, const char* day, const char* month, const char* year, const char* hour,
                      const char* minute, bool pm) {
    r.day = day;
    r.month = month;
    r.year = year;
    r.hour = hour;
    r.minute = minute;
    r.pm = pm;
    r.am = !pm;
    return r;
}

int IdOfName(const NameTables& names, const std::string& name) {
    for (int id = 1; id <= 12; ++id)
        if (names.planetNames[id] == name) return id;
    return 0;
}

// The lords a chart shows: the ascendant's from the first house row (sign
// lord of its sign, star and sub lord) and its sub-sub lord, the Moon's from
// its planet row.
struct ChartLords {
    std::array<int, 4> ascendant{};
    std::array<int, 3> moon{};
    double cusp = 0.0;
};

ChartLords LordsOfChart(NameTables& names, const CurrentChart& chart) {
    const ChartTableRows rows = BuildChartTableRows(names, chart);
    const HouseRow& first = rows.houses.at(0);
    const PlanetRow& moon = rows.planets.at(planet::Moon - 1);
    ChartLords l;
    l.ascendant = {IdOfName(names, SignLordOf(names, first.hsign)), IdOfName(names, first.hstarlord),
                   IdOfName(names, first.hsublord), StarSubLords(names, chart.cusp[1]).subSubLordId};
    l.moon = {IdOfName(names, SignLordOf(names, moon.psign)), IdOfName(names, moon.starlord),
              IdOfName(names, moon.sublord)};
    l.cusp = chart.cusp[1];
    return l;
}

ChartLords ChartAtSecond(NameTables& names, const ChartRequest& r, const RectifyResult& result, int second,
                         const EngineChoice& engine = {}) {
    CurrentChart chart;
    const ComputeOutcome cast =
        ComputeChart(RectifyRequestAt(r, RectifyClockAt(result.given, second)), names, chart, engine);
    EXPECT_TRUE(cast.ok) << cast.message;
    return LordsOfChart(names, chart);
}

// Ruling planets of a moment of judgement for the tables below.
RulingSet Judgement(NameTables& names, const ChartRequest& r) {
    const RulingPlanetsOfMoment now = RulingPlanetsAt(names, r, {2024, 3, 7, 21, 5});
    EXPECT_TRUE(now.ok) << now.message;
    return RulingSetOf(names, now.rows);
}

// The spans tile the window; every span shows the lords of the chart cast at
// its first, middle and last second (the Moon's at the middle), in both
// hemispheres, east and west, under every method, across a year's end, for a
// horary request scanned as a birth chart and with the precise engine.
TEST(Rectify, SpansTileTheWindowWithTheLordsOfTheChartAtEachSecond) {
    EngineChoice precise;
    precise.kind = EngineKind::Precise;
    ChartRequest kpHorary = WithMethod(Hyderabad(), Method::Vedic);
    kpHorary.optBirth = false;
    kpHorary.optKPhorary = true;
    kpHorary.kpNumber = 100;
    ChartRequest newYork =
        WithMethod(At(Hyderabad(), "New York", "73", "58", "W", "40", "45", "N", 5.0f), Method::Western);
    newYork.daylight = true;
    const struct {
        const char* what;
        ChartRequest request;
        int minutes;
        const char* language;
        EngineChoice engine;
    } cases[] = {
        {"KP, north and east", Hyderabad(), 20, kEnglish, {}},
        {"Vedic, south and east, across the year's end",
         WithDate(
             WithMethod(At(Hyderabad(), "Sydney", "151", "13", "E", "33", "52", "S", 10.0f), Method::Vedic),
             "31", "12", "2023", "11", "55", true),
         15,
         kEnglish,
         {}},
        {"Western, north and west, daylight", newYork, 15, kEnglish, {}},
        {"Ramana, south and west",
         WithMethod(At(Hyderabad(), "Buenos Aires", "58", "22", "W", "34", "36", "S", 3.0f), Method::Ramana),
         15,
         kEnglish,
         {}},
        {"KP horary request, Hindi names", kpHorary, 10, kHindi, {}},
        {"precise engine, KP",
         WithMethod(At(Hyderabad(), "London", "0", "7", "W", "51", "30", "N", 0.0f), Method::KP), 4, kEnglish,
         precise},
        {"precise engine, Vedic", WithMethod(Hyderabad(), Method::Vedic), 3, kEnglish, precise},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NameTables names = MakeNameTables(c.language);
        const RulingSet ruling = Judgement(names, c.request);
        const RectifyResult result = Rectify(c.request, names, ruling, c.minutes, c.engine);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(result.windowMinutes, c.minutes);
        ASSERT_GT(result.spans.size(), 3u);

        const int edge = c.minutes * 60;
        EXPECT_EQ(result.spans.front().first, -edge);
        EXPECT_EQ(result.spans.back().last, edge);
        for (std::size_t i = 0; i < result.spans.size(); ++i) {
            const RectifySpan& s = result.spans[i];
            SCOPED_TRACE(::testing::Message() << "span " << s.first << ".." << s.last);
            ASSERT_LE(s.first, s.last);
            if (i > 0) {
                EXPECT_EQ(s.first, result.spans[i - 1].last + 1);
                EXPECT_NE(s.ascendantLords, result.spans[i - 1].ascendantLords);
            }
            EXPECT_EQ(s.from, RectifyClockAt(result.given, s.first));
            EXPECT_EQ(s.to, RectifyClockAt(result.given, s.last));

            for (const int second : {s.first, s.middle(), s.last}) {
                const ChartLords chart = ChartAtSecond(names, c.request, result, second, c.engine);
                EXPECT_EQ(chart.ascendant, s.ascendantLords) << "second " << second;
                if (second == s.middle()) {
                    EXPECT_EQ(chart.moon, s.moonLords);
                }
            }

            int score = 0;
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(s.ascendantRuling[k], ruling[s.ascendantLords[k]]);
                score += ruling[s.ascendantLords[k]] ? 1 : 0;
            }
            for (int k = 0; k < 3; ++k) EXPECT_EQ(s.moonRuling[k], ruling[s.moonLords[k]]);
            score += (ruling[s.moonLords[1]] ? 1 : 0) + (ruling[s.moonLords[2]] ? 1 : 0);
            EXPECT_EQ(s.score, score);
            EXPECT_EQ(s.candidate, ruling[s.ascendantLords[2]]);
        }

        // The candidates: every span whose sub lord rules, once, best first.
        const auto count = std::count_if(result.spans.begin(), result.spans.end(),
                                         [](const RectifySpan& s) { return s.candidate; });
        EXPECT_EQ(static_cast<std::ptrdiff_t>(result.candidates.size()), count);
        for (std::size_t i = 0; i < result.candidates.size(); ++i) {
            const RectifySpan& s = result.spans.at(static_cast<std::size_t>(result.candidates[i]));
            EXPECT_TRUE(s.candidate);
            if (i == 0) continue;
            const RectifySpan& before = result.spans.at(static_cast<std::size_t>(result.candidates[i - 1]));
            EXPECT_TRUE(
                before.score > s.score ||
                (before.score == s.score && (before.distance() < s.distance() ||
                                             (before.distance() == s.distance() && before.first < s.first))))
                << "candidate " << i;
        }
    }
}

// The starts of the sub-subs (which are also the starts of the subs and
// stars) and of the signs, by exact division of the Vimshottari years.
std::vector<double> ZodiacDivisions() {
    const int years[10] = {0, 7, 20, 6, 10, 7, 18, 16, 19, 17};  // Ketu .. Mercury
    std::vector<double> starts;
    for (int star = 0; star < 27; ++star) {
        double p = star * 40.0 / 3.0;
        for (int sub = 0, k = star % 9 + 1; sub < 9; ++sub, k = k % 9 + 1) {
            const double subLength = years[k] / 9.0;
            for (int part = 0, j = k; part < 9; ++part, j = j % 9 + 1) {
                starts.push_back(p);
                p += subLength * years[j] / 120.0;
            }
        }
    }
    for (int sign = 0; sign < 12; ++sign) starts.push_back(sign * 30.0);
    return starts;
}

// Whether some division starts on the forward arc from `from` to `to`.
bool DivisionWithin(const std::vector<double>& divisions, double from, double to) {
    const double arc = NormalizeDegrees(to - from);
    return std::any_of(divisions.begin(), divisions.end(),
                       [&](double d) { return NormalizeDegrees(d - from) <= arc; });
}

// Span edges are where the ascendant of the charts crosses a division of the
// zodiac, to the second: between the last second of a span and the first of
// the next there is a division, and none lies within a span. The lords are
// held in single precision and nudged by 0.00001 degree, so a division
// counts within 0.00002 degree; the boundary of Capricorn and Aquarius
// changes no lord (both are Saturn's).
TEST(Rectify, SpanEdgesFallWhereTheAscendantCrossesADivision) {
    std::vector<double> divisions = ZodiacDivisions();
    const double margin = 2e-5;
    const ChartRequest requests[] = {
        Hyderabad(),
        WithMethod(At(Hyderabad(), "Buenos Aires", "58", "22", "W", "34", "36", "S", 3.0f), Method::Western),
    };
    for (const ChartRequest& r : requests) {
        SCOPED_TRACE(r.place);
        NameTables names = MakeNameTables();
        const RectifyResult result = Rectify(r, names, RulingSet{}, 30);
        ASSERT_TRUE(result.ok) << result.message;
        std::vector<ChartLords> first, last;
        for (const RectifySpan& s : result.spans) {
            first.push_back(ChartAtSecond(names, r, result, s.first));
            last.push_back(ChartAtSecond(names, r, result, s.last));
        }
        for (std::size_t i = 0; i < result.spans.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "span " << result.spans[i].first);
            if (i + 1 < result.spans.size()) {
                EXPECT_LT(NormalizeDegrees(first[i + 1].cusp - last[i].cusp), 0.02);
                EXPECT_TRUE(DivisionWithin(divisions, last[i].cusp - margin, first[i + 1].cusp + margin));
            }
            const double from = first[i].cusp + margin;
            const double to = last[i].cusp - margin;
            if (NormalizeDegrees(to - from) < 180.0) {
                std::vector<double> inner;
                std::copy_if(divisions.begin(), divisions.end(), std::back_inserter(inner),
                             [](double d) { return d != 300.0; });
                EXPECT_FALSE(DivisionWithin(inner, from, to));
            }
        }
    }
}

// A request whose true time is known: judged by its own chart's ascendant
// sign, star, sub and sub-sub lords and the Moon's star and sub lords, the
// span holding the given time scores all six and ranks first.
TEST(Rectify, ATimeKnownFromItsChartRanksItsOwnSpanFirst) {
    const ChartRequest requests[] = {
        Hyderabad(),
        WithDate(
            WithMethod(At(Hyderabad(), "New York", "73", "58", "W", "40", "45", "N", 5.0f), Method::Western),
            "3", "11", "1988", "7", "42", true),
        WithDate(
            WithMethod(At(Hyderabad(), "Sydney", "151", "13", "E", "33", "52", "S", 10.0f), Method::Vedic),
            "21", "6", "2001", "12", "5", false),
    };
    for (const ChartRequest& r : requests) {
        SCOPED_TRACE(r.place);
        NameTables names = MakeNameTables();
        CurrentChart chart;
        ASSERT_TRUE(ComputeChart(r, names, chart).ok);
        const ChartLords own = LordsOfChart(names, chart);
        RulingSet ruling{};
        for (const int id : own.ascendant) ruling[id] = true;
        ruling[own.moon[1]] = ruling[own.moon[2]] = true;

        const RectifyResult result = Rectify(r, names, ruling);
        ASSERT_TRUE(result.ok) << result.message;
        ASSERT_FALSE(result.candidates.empty());
        const RectifySpan& best = result.spans[static_cast<std::size_t>(result.candidates.front())];
        EXPECT_LE(best.first, 0);
        EXPECT_GE(best.last, 0);
        EXPECT_EQ(best.score, 6);
        EXPECT_EQ(best.ascendantLords, own.ascendant);
    }
}

// The window's clock follows the date across midnight, month and year ends
// (leap years by the Gregorian rule) from the request's own clock reading,
// AM/PM and a fraction of a minute included.
TEST(Rectify, ClockTimesCrossMidnightMonthAndYearEnds) {
    const struct {
        ChartRequest request;
        int minutes;
        RectifyClock given, from, to;
    } cases[] = {
        {WithDate(Hyderabad(), "31", "12", "2023", "11", "50", true),
         30,
         {2023, 12, 31, 23, 50, 0},
         {2023, 12, 31, 23, 20, 0},
         {2024, 1, 1, 0, 20, 0}},
        {WithDate(Hyderabad(), "1", "1", "2024", "12", "10", false),
         15,
         {2024, 1, 1, 0, 10, 0},
         {2023, 12, 31, 23, 55, 0},
         {2024, 1, 1, 0, 25, 0}},
        {WithDate(Hyderabad(), "28", "2", "1900", "11", "45", true),
         30,
         {1900, 2, 28, 23, 45, 0},
         {1900, 2, 28, 23, 15, 0},
         {1900, 3, 1, 0, 15, 0}},
        {WithDate(Hyderabad(), "28", "2", "2000", "11", "45", true),
         30,
         {2000, 2, 28, 23, 45, 0},
         {2000, 2, 28, 23, 15, 0},
         {2000, 2, 29, 0, 15, 0}},
        {WithDate(Hyderabad(), "1", "3", "2024", "12", "0.5", false),
         1,
         {2024, 3, 1, 0, 0, 30},
         {2024, 2, 29, 23, 59, 30},
         {2024, 3, 1, 0, 1, 30}},
    };
    const NameTables names = MakeNameTables();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.day + "/" + c.request.month + "/" + c.request.year);
        const RectifyResult result = Rectify(c.request, names, RulingSet{}, c.minutes);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(result.given, c.given);
        EXPECT_EQ(result.spans.front().from, c.from);
        EXPECT_EQ(result.spans.back().to, c.to);
        for (std::size_t i = 1; i < result.spans.size(); ++i)
            EXPECT_EQ(RectifyClockAt(result.spans[i - 1].to, 1), result.spans[i].from);
    }

    // The chart of a second carries the seconds as a fraction of its minute,
    // read back exactly.
    const ChartRequest at = RectifyRequestAt(Hyderabad(), {2024, 1, 1, 21, 12, 20});
    EXPECT_EQ(at.hour, "21");
    EXPECT_FALSE(at.am || at.pm);
    EXPECT_EQ(NumberValue(at.minute), 12 + 20 / 60.0);
    EXPECT_EQ(RectifyRequestAt(Hyderabad(), {2024, 1, 1, 9, 12, 30}).minute, "12.5");
}

TEST(Rectify, RefusesAWindowOutOfRangeAndARequestThatCannotBeCast) {
    const NameTables names = MakeNameTables();
    for (const int minutes : {0, -5, 241}) {
        const RectifyResult r = Rectify(Hyderabad(), names, RulingSet{}, minutes);
        EXPECT_FALSE(r.ok) << minutes;
        EXPECT_EQ(r.message, kRectifyWindowMessage);
        EXPECT_TRUE(r.spans.empty());
    }
    for (const int minutes : {kRectifyMinMinutes, kRectifyMaxMinutes}) {
        const RectifyResult r = Rectify(Hyderabad(), names, RulingSet{}, minutes);
        ASSERT_TRUE(r.ok) << minutes;
        EXPECT_EQ(r.spans.back().last, minutes * 60);
    }
    ChartRequest unnamed = Hyderabad();
    unnamed.name.clear();
    const RectifyResult r = Rectify(unnamed, names, RulingSet{});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, kEnterNameMessage);
}

// The ruling set holds the five rows' planets and the nodes acting for them,
// in either language; retro marks and blanks around a name do not hide it.
TEST(RulingSetOf, TakesTheRowPlanetsAndTheirNodeAgents) {
    for (const char* language : {kEnglish, kHindi}) {
        SCOPED_TRACE(language);
        const NameTables names = MakeNameTables(language);
        std::array<RulingPlanetRow, 5> rows;
        const int planets[5] = {planet::Mars, planet::Saturn, planet::Moon, planet::Saturn, planet::Jupiter};
        for (int i = 0; i < 5; ++i) {
            rows[i].planet = names.planetNames[planets[i]];
            rows[i].mainText = rows[i].planet + "(Retro)";
        }
        rows[1].nodeText = names.planetNames[planet::Rahu];
        std::string padded = " ";
        padded += rows[0].planet;
        padded += " ";
        rows[0].planet = padded;
        RulingSet expected{};
        for (const int id : {planet::Moon, planet::Mars, planet::Jupiter, planet::Saturn, planet::Rahu})
            expected[id] = true;
        EXPECT_EQ(RulingSetOf(names, rows), expected);
    }
}

}  // namespace
}  // namespace orvik
