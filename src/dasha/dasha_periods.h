#pragma once
// Vimshottari dasha: the periods at three levels (dasha, vidasha, and the
// sub-periods of a vidasha), their end instants as decimal years, and the
// dates shown for them.
//
// Instants are decimal years. A civil date d/m/y is the instant
// y + m / 12 + d / 365. Only the Moon's sidereal longitude and the chart's
// date enter; the time of day does not.
#include <string>
#include <vector>

#include "engine/date.h"

namespace orvik {

// y + m / 12 + d / 365.
double BirthInstant(const Date& birth);

// The dasha running at birth.
struct BirthDasha {
    int lord = 0;          // VimshottariOrder index 1..9
    double elapsed = 0.0;  // fraction of the Moon's nakshatra already travelled, 0 <= e < 1
    double start = 0.0;    // instant the birth dasha began: t0 - e * years
    double balance = 0.0;  // years of it left at birth: (1 - e) * years
};
BirthDasha BirthDashaOf(double moonLongitude, const Date& birth);

enum class DashaLevel { Vidasha, SubPeriod };

// One period of the walk. Lords are VimshottariOrder indices 1..9; `sub` is
// 0 at the vidasha level.
struct DashaPeriod {
    int dasha = 0;
    int vidasha = 0;
    int sub = 0;
    double end = 0.0;  // instant the period ends
    bool operator==(const DashaPeriod&) const = default;
};

// The periods of one level in time order, from the one running at birth to
// the last that ends by the limit birth + 100 years. Periods that ended
// before birth are left out.
std::vector<DashaPeriod> WalkDashaPeriods(double moonLongitude, const Date& birth, DashaLevel level);

// The nine sub-periods of vidasha (dasha, vidasha) of the walk of this
// chart, including those that ended before birth; those that end after the
// 100-year limit are left out. Empty when the pair does not occur before the
// limit.
std::vector<DashaPeriod> SubPeriodsOf(double moonLongitude, const Date& birth, int dasha, int vidasha);

// The displayed date of an instant: months of the instant's year in twelfths,
// days in thirtieths of a month, with the program's corrections (a day past
// the 28th of February moves into March; day 0 becomes the 31st of the
// month before).
Date DateOfInstant(double instant);

// "DD:MM:YYYY": day and month as two digits, the year in full.
std::string FormatDashaDate(const Date& date);

}  // namespace orvik
