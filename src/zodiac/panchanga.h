#pragma once
// Tithi, yoga and weekday of a chart.
#include <string>

#include "zodiac/name_tables.h"

namespace orvik {

struct TithiYoga {
    int tithi = 0;  // index into tithiNames, 1..16 (15 new moon, 16 full moon)
    int yoga = 0;   // index into yogaNames, 1..27
    std::string tithiName, yogaName;
    int lunarDay = 0;  // 1..30, twelve degrees of elongation each
};

// Lunar day 1..30 of the elongation NormalizeDegrees(moon - sun).
int LunarDayOf(double sun, double moon);

// tithiNames index of a lunar day 1..30: 1..14 in both halves, 16 for the
// 15th (full moon), 15 for the 30th (new moon).
int TithiIndexOfLunarDay(int lunarDay);

// yogaNames index 1..27 of Int((moon + sun) * 3 / 40) + 1, less 27 when it
// passes 27. The sum is not reduced first.
int YogaIndexOf(double sun, double moon);

// Tithi and yoga of the Sun and Moon longitudes, named in the tables' language.
TithiYoga TithiAndYoga(const NameTables& tables, double sun, double moon);

// Weekday of a civil (Gregorian) date, 1 = Sunday .. 7 = Saturday. A day or
// month outside its range rolls over into the neighbouring month or year.
int WeekdayOf(int day, int month, int year);

}  // namespace orvik
