/*
 * Computes Vimshottari periods as end instants in decimal years. BirthDashaOf finds the lord
 * running at birth and when it began. The private Walk steps from that start through successive
 * dashas, their nine vidashas and, at the sub level, nine sub-periods of each, adding up end
 * instants until one passes birth + 100 years. WalkDashaPeriods and SubPeriodsOf each filter that
 * walk. DateOfInstant and FormatDashaDate turn an end instant into the shown date.
 */
#include "dasha/dasha_periods.h"

#include <cmath>
#include <cstdio>

#include "zodiac/kp_lords.h"

namespace orvik {

namespace {

constexpr double kLifeSpanYears = 100.0;

double Frac(double v) { return v - std::floor(v); }

int Years(int index) { return VimshottariOrder()[index].years; }

// Walks the periods from the start of the birth dasha and calls `visit` with
// each period and its end instant until one ends past the limit.
template <typename Visit>
void Walk(double moonLongitude, const Date& birth, DashaLevel level, Visit visit) {
    const double t0 = BirthInstant(birth);
    const double limit = t0 + kLifeSpanYears;
    const BirthDasha first = BirthDashaOf(moonLongitude, birth);
    double c = first.start;
    // The outer loop has no bound of its own. It ends only when an end instant passes the limit.
    for (int d = first.lord;; d = NextVimshottariIndex(d)) {
        int v = d;
        // The vidashas of dasha d begin with d itself and follow the Vimshottari order.
        for (int i = 0; i < 9; ++i, v = NextVimshottariIndex(v)) {
            if (level == DashaLevel::Vidasha) {
                // A vidasha lasts Years(d) * Years(v) / 120 years. For example, lords of 20 and 6
                // years give 1.0 year. Sub-periods divide by 120 once more, hence 14400.
                c += static_cast<double>(Years(d) * Years(v)) / 120.0;
                // A period that crosses the limit is never visited, and it ends the whole walk.
                if (c > limit) return;
                visit(DashaPeriod{d, v, 0, c});
                continue;
            }
            int s = v;
            for (int j = 0; j < 9; ++j, s = NextVimshottariIndex(s)) {
                c += static_cast<double>(Years(d) * Years(v) * Years(s)) / 14400.0;
                if (c > limit) return;
                visit(DashaPeriod{d, v, s, c});
            }
        }
    }
}

}  // namespace

double BirthInstant(const Date& birth) { return birth.year + birth.month / 12.0 + birth.day / 365.0; }

BirthDasha BirthDashaOf(double moonLongitude, const Date& birth) {
    // Three cycles of nine nakshatras of 13 deg 20 min: x counts nakshatras
    // within the Moon's cycle.
    const double x = Frac(moonLongitude / 120.0) * 9.0;
    BirthDasha b;
    // Example: a Moon at 130 gives frac(1.0833) * 9 = 0.75, so the lord is 1 with elapsed 0.75.
    // The dasha then began 0.75 of its years before birth.
    b.lord = static_cast<int>(std::floor(x)) + 1;
    if (b.lord > 9) b.lord = 9;  // guards a rounding of x up to 9
    b.elapsed = Frac(x);
    const int years = Years(b.lord);
    b.start = BirthInstant(birth) - b.elapsed * years;
    b.balance = (1.0 - b.elapsed) * years;
    return b;
}

std::vector<DashaPeriod> WalkDashaPeriods(double moonLongitude, const Date& birth, DashaLevel level) {
    const double t0 = BirthInstant(birth);
    std::vector<DashaPeriod> periods;
    Walk(moonLongitude, birth, level, [&](const DashaPeriod& p) {
        // The comparison keeps the period running at birth, because its end is at or after t0.
        if (p.end >= t0) periods.push_back(p);
    });
    return periods;
}

std::vector<DashaPeriod> SubPeriodsOf(double moonLongitude, const Date& birth, int dasha, int vidasha) {
    std::vector<DashaPeriod> periods;
    Walk(moonLongitude, birth, DashaLevel::SubPeriod, [&](const DashaPeriod& p) {
        if (p.dasha == dasha && p.vidasha == vidasha) periods.push_back(p);
    });
    return periods;
}

Date DateOfInstant(double instant) {
    const double f = Frac(instant);
    int y = static_cast<int>(std::floor(instant));
    // Example: 2001.05 gives m = floor(0.6) = 0, which becomes month 12 of 2000. d = floor(0.6 *
    // 30) = 18, so the date is 18/12/2000.
    int m = static_cast<int>(std::floor(f * 12.0));
    int d = static_cast<int>(std::floor(Frac(f * 12.0) * 30.0));
    if (m == 0) {
        y -= 1;
        m = 12;
    }
    if (d > 28 && m == 2) {
        d -= 28;
        m = 3;
    }
    if (d == 0) {
        m -= 1;
        d = 31;
        if (m == 0) {
            m = 12;
            y -= 1;
        }
    }
    return {d, m, y};
}

std::string FormatDashaDate(const Date& date) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%d", date.day, date.month, date.year);
    return buf;
}

}  // namespace orvik
