#include "dasha/dasha_periods.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvik {
namespace {

constexpr Date kBirth{15, 6, 1990};

TEST(BirthDasha, LordAndBalanceFromTheMoon) {
    struct Case {
        double moon;
        int lord;
        double balance;
    };
    const Case cases[] = {
        {0.0, 1, 7.0},                 // Ketu, whole period to run
        {120.0, 1, 7.0},               // the cycle of nine stars restarts
        {240.0, 1, 7.0},               //
        {20.0 / 3.0, 1, 3.5},          // half of Ashwini
        {40.0 / 3.0 + 1e-9, 2, 20.0},  // start of Bharani: Venus
        {119.999, 9, 0.0},             // just below 120: Mercury, almost ended
    };
    const double t0 = BirthInstant(kBirth);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moon);
        const BirthDasha b = BirthDashaOf(c.moon, kBirth);
        EXPECT_EQ(b.lord, c.lord);
        EXPECT_NEAR(b.balance, c.balance, 0.01);
        EXPECT_NEAR(t0 - b.start + b.balance, c.lord == 2 ? 20.0 : (c.lord == 9 ? 17.0 : 7.0), 1e-9);
    }
}

TEST(BirthInstant, MonthAddsTwelfthsAndDayAdds365ths) {
    EXPECT_DOUBLE_EQ(BirthInstant({1, 1, 2000}), 2000.0 + 1.0 / 12 + 1.0 / 365);
    EXPECT_DOUBLE_EQ(BirthInstant({31, 12, 1999}), 1999.0 + 1.0 + 31.0 / 365);
}

TEST(DateOfInstant, ThirtyDayMonthsAndCorrections) {
    struct Case {
        double instant;
        const char* text;
    };
    const Case cases[] = {
        {2000.0 + (5 + 15.5 / 30) / 12, "15:05:2000"},  // plain
        {2000.0 + (0 + 15.5 / 30) / 12, "15:12:1999"},  // month 0 is December of the year before
        {2000.0 + 1.0 / 12 + 0.001, "31:12:1999"},      // day 0 of month 1: 31 December before
        {2000.0 + (2 + 29.5 / 30) / 12, "01:03:2000"},  // past the 28th of February
        {2000.0 + (2 + 28.5 / 30) / 12, "28:02:2000"},  //
        {2000.0 + 3.0 / 12 + 1e-6, "31:02:2000"},       // very start of month 3
        {2000.0 + 1e-6, "31:11:1999"},                  // month 0 and day 0 together
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatDashaDate(DateOfInstant(c.instant)), c.text);
    }
}

TEST(DashaWalk, FirstVidashaIsTheOneRunningAtBirth) {
    // Moon at 6 deg 40: half of Ketu's 7 years gone. Ketu's vidashas end
    // 2.917 years after its start with Mars and 3.967 with Rahu.
    const double t0 = BirthInstant(kBirth);
    const auto periods = WalkDashaPeriods(20.0 / 3.0, kBirth, DashaLevel::Vidasha);
    ASSERT_FALSE(periods.empty());
    EXPECT_EQ(periods.front().dasha, 1);
    EXPECT_EQ(periods.front().vidasha, 6);
    EXPECT_NEAR(periods.front().end, t0 + (7.0 * 7 + 7 * 20 + 7 * 6 + 7 * 10 + 7 * 7 + 7 * 18) / 120 - 3.5,
                1e-9);
    // Ketu's dasha ends with its balance of 3.5 years after its Rahu, Jupiter,
    // Saturn and Mercury vidashas; Venus's vidashas start with Venus itself.
    // Jupiter, Saturn, Mercury.
    EXPECT_EQ(periods[3].vidasha, 9);
    EXPECT_NEAR(periods[3].end, t0 + 3.5, 1e-9);
    EXPECT_EQ(periods[4].dasha, 2);
    EXPECT_EQ(periods[4].vidasha, 2);

    // The last one ends by the limit; the one after it would not.
    const int years[] = {0, 7, 20, 6, 10, 7, 18, 16, 19, 17};
    const DashaPeriod& last = periods.back();
    const int nextV = last.vidasha % 9 + 1;
    const int nextD = nextV == last.dasha ? last.dasha % 9 + 1 : last.dasha;
    EXPECT_LE(last.end, t0 + 100);
    EXPECT_GT(last.end + years[nextD] * years[nextD == last.dasha ? nextV : nextD] / 120.0, t0 + 100);
}

TEST(DashaWalk, SubPeriodsFillTheirVidashaAndSkipThoseBeforeBirth) {
    const double moon = 20.0 / 3.0;
    const auto vidashas = WalkDashaPeriods(moon, kBirth, DashaLevel::Vidasha);
    const auto subs = WalkDashaPeriods(moon, kBirth, DashaLevel::SubPeriod);
    ASSERT_GT(subs.size(), 10u);
    const double t0 = BirthInstant(kBirth);
    for (const DashaPeriod& p : subs) ASSERT_GE(p.end, t0);

    // The birth vidasha (Ketu / Rahu) began 0.583 years before birth: the walk
    // gives only its later sub-periods, SubPeriodsOf all nine.
    int inWalk = 0;
    for (const DashaPeriod& p : subs) inWalk += (p.dasha == 1 && p.vidasha == 6);
    const auto all = SubPeriodsOf(moon, kBirth, 1, 6);
    ASSERT_EQ(all.size(), 9u);
    EXPECT_LT(inWalk, 9);
    EXPECT_GT(inWalk, 0);
    EXPECT_EQ(all.front().sub, 6);  // starts with the vidasha's own lord
    EXPECT_LT(all.front().end, t0);
    EXPECT_NEAR(all.back().end, vidashas.front().end, 1e-9);

    // A later vidasha: its nine sub-periods end where it ends.
    const DashaPeriod& v = vidashas[5];
    const auto nine = SubPeriodsOf(moon, kBirth, v.dasha, v.vidasha);
    ASSERT_EQ(nine.size(), 9u);
    EXPECT_NEAR(nine.back().end, v.end, 1e-9);
}

}  // namespace
}  // namespace orvik
