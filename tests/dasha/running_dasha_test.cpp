/*
 * Checks the text lists built from a running Vimshottari dasha. The lists are built from a chart
 * that holds only the Moon's longitude and the birth date. RunningDashaContent gives list1, with a
 * title and the running dasha and vidasha, and list2, with a title and the running vidasha's
 * sub-periods. VidashaListLines gives the whole walk as window lines. SubPeriodListLines expands
 * one chosen line of that list, and DashaNamesOfLine reads the two names back out of a line. The
 * expected strings fix the exact padding, separators and dd:mm:yyyy dates.
 */
#include "dasha/running_dasha.h"

#include <gtest/gtest.h>

#include "zodiac/name_tables.h"

namespace orvik {
namespace {

// Moon at 0 deg on 1 January 2000: Ketu's full 7 years from t0 = 2000.0861.
// Ketu's vidashas end 27:05:2000 (Ketu), 27:07:2001 (Venus), 03:12:2001 (Sun,
// an instant in January 2002 shown in December 2001), 03:07:2002 (Moon).
CurrentChart ChartOf(double moon, int day, int month, int year) {
    // Only lon[2] (the Moon) and the date are set; every other field keeps its default.
    CurrentChart c;
    c.lon[2] = moon;
    c.day = static_cast<std::int16_t>(day);
    c.month = static_cast<std::int16_t>(month);
    c.year = year;
    return c;
}

TEST(RunningDasha, FirstVidashaWhoseEndDateFallsInThisYearOrLater) {
    const NameTables en = MakeNameTables(kEnglish);
    const CurrentChart chart = ChartOf(0.0, 1, 1, 2000);
    struct Case {
        int year;
        const char* line;
    };
    // The chosen vidasha is the first one whose end date's year is the given year or later. Any
    // year before the birth therefore picks the birth vidasha.
    const Case cases[] = {
        {1990, "Ketu   :Ketu            :  27:05:2000"},  // born later: the birth vidasha
        {2001, "Ketu   :Ven             :  27:07:2001"},  // ended in July, still this year
        {2002, "Ketu   :Moon            :  03:07:2002"},  // Sun's date shows 2001
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const RunningDashaLists lists = RunningDashaContent(en, chart, c.year);
        EXPECT_TRUE(lists.found);
        EXPECT_FALSE(lists.bold);
        // list1 always holds exactly the title and one dasha line when a running vidasha is found.
        ASSERT_EQ(lists.list1.size(), 2u);
        EXPECT_EQ(lists.list1[0], "Running Vimshottari Dasha ");
        EXPECT_EQ(lists.list1[1], c.line);
    }
}

TEST(RunningDasha, SubPeriodsOfTheRunningVidasha) {
    const NameTables en = MakeNameTables(kEnglish);
    const RunningDashaLists lists = RunningDashaContent(en, ChartOf(0.0, 1, 1, 2000), 2002);
    // list2 holds a title line plus the nine sub-periods.
    ASSERT_EQ(lists.list2.size(), 10u);
    EXPECT_EQ(lists.list2[0], "Vidasha");
    EXPECT_EQ(lists.list2[1], "Ketu : Moon : Moon      : 21:12:2001");
    EXPECT_EQ(lists.list2[2], "Ketu : Moon : Mar       : 03:01:2002");
    EXPECT_EQ(lists.list2[9], "Ketu : Moon : Sun       : 03:07:2002");  // ends with the vidasha
}

TEST(RunningDasha, HindiNamesPaddingAndTab) {
    const NameTables hi = MakeNameTables(kHindi);
    const RunningDashaLists lists = RunningDashaContent(hi, ChartOf(0.0, 1, 1, 2000), 2002);
    // Hindi tables switch the lists to bold.
    EXPECT_TRUE(lists.bold);
    ASSERT_EQ(lists.list1.size(), 2u);
    EXPECT_EQ(lists.list1[0], " Baaogya ivaMSaao<arI dSaa");
    // The Hindi line pads its vidasha field with 16 extra spaces before the ":  " and the date.
    EXPECT_EQ(lists.list1[1], "kotau  :caMd`  " + std::string(16, ' ') + "   :  03:07:2002");
    ASSERT_EQ(lists.list2.size(), 10u);
    EXPECT_EQ(lists.list2[0], "ivadSaa");
    // "kotau:caMd`:caMd`" is 17 characters: 8 spaces to 25, then a tab.
    EXPECT_EQ(lists.list2[1], "kotau : caMd` : caMd`" + std::string(8, ' ') + "\t: 21:12:2001");
}

TEST(RunningDasha, NoneForABirthMoreThanACenturyBack) {
    for (const char* lang : {kEnglish, kHindi}) {
        const NameTables names = MakeNameTables(lang);
        // The walk stops 100 years after birth, in 1975, so no vidasha ends in 2025 or later. Both
        // languages must then report nothing running.
        const RunningDashaLists lists = RunningDashaContent(names, ChartOf(200.0, 10, 3, 1875), 2025);
        EXPECT_FALSE(lists.found);
        // list1 carries only the table's no-dasha text, and list2 stays empty.
        EXPECT_EQ(lists.list1, std::vector<std::string>{NoCurrentDashaText(names)});
        EXPECT_TRUE(lists.list2.empty());
    }
    // ShowRunningDasha reports the same case as an empty optional.
    EXPECT_FALSE(ShowRunningDasha(MakeNameTables(kEnglish), 200.0, {10, 3, 1875}, 2025).has_value());
}

TEST(DashaWindowLists, VidashaLinesFromBirthToTheLimit) {
    const NameTables en = MakeNameTables(kEnglish);
    const Date birth{1, 1, 2000};
    const auto lines = VidashaListLines(en, 0.0, birth);
    ASSERT_GT(lines.size(), 60u);
    EXPECT_EQ(lines[0], " Vimshottari Dasha ");
    // The first two lines are the title and a blank line of two spaces. Vidasha lines start at
    // index 2.
    EXPECT_EQ(lines[1], "  ");
    EXPECT_EQ(lines[2], "Ketu    : Ketu    :  27:05:2000");
    EXPECT_EQ(lines[3], "Ketu    : Ven     :  27:07:2001");
    // Besides the two heading lines, there is exactly one line per walked vidasha.
    EXPECT_EQ(lines.size() - 2, WalkDashaPeriods(0.0, birth, DashaLevel::Vidasha).size());
}

TEST(DashaWindowLists, SubPeriodsOfAChosenLineIncludeThoseBeforeBirth) {
    const NameTables en = MakeNameTables(kEnglish);
    // Moon at 6 deg 40: the birth vidasha Ketu / Rahu began 0.58 years before.
    const Date birth{15, 6, 1990};
    const auto left = VidashaListLines(en, 20.0 / 3.0, birth);
    // left[2] is the birth vidasha, which began before birth.
    const auto right = SubPeriodListLines(en, 20.0 / 3.0, birth, left[2]);
    // Title, an empty line and all nine sub-periods, including those that ended before birth,
    // unlike the walk at sub-period level.
    ASSERT_EQ(right.size(), 11u);
    EXPECT_EQ(right[0], "Vidasha");
    EXPECT_EQ(right[1], "");
    EXPECT_EQ(right[2].substr(0, 30), "Ketu : Rahu : Rahu          : ");
    EXPECT_EQ(right[10].substr(0, 30), "Ketu : Rahu : Mar           : ");
    // The last 10 characters of a vidasha line are its end date, and the last sub-period ends on
    // the same date.
    EXPECT_EQ(right[10].substr(30), left[2].substr(left[2].size() - 10));  // ends with the vidasha

    // The title and the blank line name no vidasha.
    EXPECT_TRUE(SubPeriodListLines(en, 20.0 / 3.0, birth, left[0]).empty());
    EXPECT_TRUE(SubPeriodListLines(en, 20.0 / 3.0, birth, left[1]).empty());
}

TEST(DashaWindowLists, NamesOfALine) {
    // Names are read from either spacing style, with padding around the colons trimmed.
    EXPECT_EQ(DashaNamesOfLine("Ketu    : Ven     :  27:07:2001"),
              std::make_pair(std::string("Ketu"), std::string("Ven")));
    EXPECT_EQ(DashaNamesOfLine("Sat    :Mer            :  01:02:2030"),
              std::make_pair(std::string("Sat"), std::string("Mer")));
}

}  // namespace
}  // namespace orvik
