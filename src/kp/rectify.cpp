/*
 * Searches a window of seconds around a given birth time for the stretches in which the ascendant
 * keeps the same sign, star, sub and sub-sub lords, and ranks those stretches against a set of
 * ruling planets. Window maps each second offset to a calendar clock and to the day number and
 * universal time the chart reading would derive. Engine turns that instant into an ascendant, and
 * later a Moon, through either the precise engine or the built-in steps. Rectify cuts spans where
 * the lords change, then scores each span by its lords and the Moon at its middle.
 */
#include "kp/rectify.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "chart/precise_compute.h"
#include "engine/houses.h"
#include "engine/moon.h"
#include "engine/time_angles.h"
#include "engine/values.h"
#include "precise/swiss.h"
#include "zodiac/kp_lords.h"
#include "zodiac/lookups.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

constexpr long long kSecondsPerDay = 86400;

// Division rounding toward minus infinity.
long long FloorDiv(long long a, long long b) {
    // Needed because / truncates toward zero: -1 / 86400 gives 0 with remainder -1, so the
    // quotient is stepped down to -1, the day before.
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The civil date of a Julian day number: the inverse of DayNumber (Julian
// calendar before day 2299161, 15 October 1582, Gregorian from it on).
RectifyClock DateOfDayNumber(long long z) {
    // Worked example: z = 2451545 gives alpha = 15, a = 2451558, b = 2453082, c = 6715, d =
    // 2452653 and e = 14, so day 1, month 1, year 2000.
    long long a = z;
    if (z >= 2299161) {
        const long long alpha = FloorDiv(4 * z - 7468865, 146097);
        a = z + 1 + alpha - FloorDiv(alpha, 4);
    }
    const long long b = a + 1524;
    const long long c = FloorDiv(20 * b - 2442, 7305);
    const long long d = FloorDiv(1461 * c, 4);
    const long long e = FloorDiv(10000 * (b - d), 306001);
    RectifyClock date;
    date.day = static_cast<int>(b - d - FloorDiv(306001 * e, 10000));
    date.month = static_cast<int>(e < 14 ? e - 1 : e - 13);
    date.year = static_cast<int>(date.month > 2 ? c - 4716 : c - 4715);
    return date;
}

long long DayNumberOf(const RectifyClock& clock) {
    return std::llround(DayNumber(clock.day, clock.month, clock.year));
}

// The request as Rectify scans it: a birth chart of its moment.
ChartRequest ScanRequest(const ChartRequest& birth) {
    // The horary options and the KP number are cleared, so every scanned moment is read as an
    // ordinary birth chart.
    ChartRequest at = birth;
    at.optBirth = true;
    at.optHorary = false;
    at.optKPhorary = false;
    at.kpNumber = 0;
    if (birth.optKPhorary) {  // a KP horary request is computed with the KP method
        at.optVedic = at.optWestern = at.optRamana = false;
        at.optKP = true;
    }
    return at;
}

// The minute of a clock with its seconds as the fraction the minute box
// holds: NumberValue of MinuteText gives back exactly this value.
double MinuteValue(int minute, int second) { return minute + second / 60.0; }

// Whole minutes are written as plain integers. Otherwise to_chars without a precision writes the
// shortest fixed text that reads back to the same double, so 30 minutes 15 seconds becomes
// "30.25".
std::string MinuteText(int minute, int second) {
    if (second == 0) return std::to_string(minute);
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, MinuteValue(minute, second), std::chars_format::fixed);
    return std::string(buffer, written.ptr);
}

// One second of the window as the chart of that second reads it.
struct Instant {
    int year = 0, month = 0, day = 0;
    std::int32_t dayNumber = 0;
    double universalTime = 0.0;
};

// The per-second work of one engine: the ascendant (cusp 1) and, where a
// span asks for it, the Moon, each as the chart of the moment holds it.
class Engine {
public:
    // The engine keeps a reference to read, which must outlive it. state_ is reused between
    // Ascendant calls, and each call overwrites its T and ayanamsa.
    Engine(const ReadRequestResult& read, const EngineChoice& choice) : read_(read), choice_(choice) {
        state_.method = read.method;
    }

    double Ascendant(const Instant& at) {
        if (choice_.kind == EngineKind::Precise) {
            // The precise call receives the request's longitude with its sign flipped, and cusp[1]
            // is taken as the ascendant.
            const precise::Houses houses =
                precise::HousesAt(JulianDay(at), read_.latitude, -read_.longitude,
                                  PreciseDivisionOf(read_.method), PreciseZodiacOf(read_.method));
            return houses.cusp[1];
        }
        // ComputeHouses' steps up to the ascendant, in its order.
        state_.centuries = TimeArgument(at.dayNumber, at.universalTime);
        ComputeAyanamsa(state_);
        const double obliquity = Obliquity(state_.centuries);
        const double siderealTime = SiderealTimeAt(state_.centuries, at.universalTime, read_.longitude);
        const double a = AscendantFromSiderealTime(siderealTime, obliquity, read_.latitude);
        // Western keeps the tropical ascendant. The other methods shift it by the ayanamsa just
        // computed for this T.
        return NormalizeDegrees(read_.method == Method::Western ? a : SubtractAyanamsa(a, state_.ayanamsa));
    }

    // False when the precise engine fails.
    bool Moon(const Instant& at, double& moon) {
        if (choice_.kind == EngineKind::Precise) {
            std::array<double, 13> lon{};
            std::array<bool, 13> retro{};
            // A precise failure is passed up, and Rectify then gives up the whole result.
            if (!PreciseBodies(JulianDay(at), read_.method, choice_.trueNode, lon, retro)) return false;
            moon = lon[planet::Moon];
            return true;
        }
        // The first planet pass computes the Moon from T and the method
        // alone; under Western the pass's longitudes are turned tropical.
        PlanetState s;
        s.method = read_.method;
        s.centuries = TimeArgument(at.dayNumber, at.universalTime);
        ComputeAyanamsa(s);
        // Slot 0 is the first pass's slot, so the Moon lands in lon[Moon], which is read next.
        s.secondSlot = 0;
        MoonAndNodes(s);
        moon = s.lon[planet::Moon];
        // Adding the ayanamsa matches the tropical turn that PlanetPositions applies under
        // Western.
        if (read_.method == Method::Western) moon = NormalizeDegrees(s.ayanamsa + moon);
        return true;
    }

private:
    static double JulianDay(const Instant& at) {
        return precise::JulianDay(at.year, at.month, at.day, at.universalTime);
    }

    const ReadRequestResult& read_;
    EngineChoice choice_;
    PlanetState state_;
};

// The seconds of the window around the given clock, as instants and clocks.
class Window {
public:
    // The request's zone and daylight flag hold for every second.
    Window(const ReadRequestResult& read, const ChartRequest& request, const RectifyClock& given, int seconds)
        : read_(read), zone_(request.zone), daylight_(request.daylight) {
        // Keeps one Day for each calendar day the window touches. Example: for a given 23:50:00
        // and 1200 seconds, 85800 - 1200 falls in shift 0 and 87000 falls in shift 1, so two days
        // are kept.
        givenDay_ = DayNumberOf(given);
        givenSecond_ = given.hour * 3600LL + given.minute * 60LL + given.second;
        firstShift_ = FloorDiv(givenSecond_ - seconds, kSecondsPerDay);
        const long long lastShift = FloorDiv(givenSecond_ + seconds, kSecondsPerDay);
        for (long long shift = firstShift_; shift <= lastShift; ++shift) {
            Day day;
            day.date = DateOfDayNumber(givenDay_ + shift);
            // The chart's own day number of that date.
            day.dayNumber = RoundToInt32(DayNumber(day.date.day, day.date.month, day.date.year));
            days_.push_back(day);
        }
    }

    RectifyClock ClockAt(int offset) const {
        const Slot p = Locate(offset);
        RectifyClock clock = p.day->date;
        clock.hour = p.hour;
        clock.minute = p.minute;
        clock.second = p.second;
        return clock;
    }

    // As ReadRequest reads the request of RectifyRequestAt(ClockAt(offset)).
    Instant InstantAt(int offset) const {
        // The hour is 0..23 with neither AM nor PM set, so ClockToUniversalTime takes it as it is.
        // The seconds ride in the minute's fraction, as in RectifyRequestAt.
        const Slot p = Locate(offset);
        ClockTime clock;
        clock.hour = p.hour;
        clock.minute = MinuteValue(p.minute, p.second);
        clock.daylight = daylight_;
        clock.zone = zone_;
        clock.longitude = read_.longitude;
        Instant at;
        at.year = p.day->date.year;
        at.month = p.day->date.month;
        at.day = p.day->date.day;
        at.dayNumber = p.day->dayNumber;
        // The universal time stays unreduced beside the local date. TimeArgument divides it by 24,
        // so a value past 24 still lands on the right moment.
        at.universalTime = ClockToUniversalTime(clock).universalTime;
        return at;
    }

private:
    struct Day {
        RectifyClock date;
        std::int32_t dayNumber = 0;
    };
    struct Slot {
        const Day* day = nullptr;
        int hour = 0, minute = 0, second = 0;
    };

    // offset must lie within the seconds the constructor was given, or the index runs outside
    // days_. FloorDiv sends negative totals to the day before.
    Slot Locate(int offset) const {
        const long long t = givenSecond_ + offset;
        const long long shift = FloorDiv(t, kSecondsPerDay);
        const long long second = t - shift * kSecondsPerDay;
        Slot p;
        p.day = &days_[static_cast<std::size_t>(shift - firstShift_)];
        p.hour = static_cast<int>(second / 3600);
        p.minute = static_cast<int>(second / 60 % 60);
        p.second = static_cast<int>(second % 60);
        return p;
    }

    const ReadRequestResult& read_;
    float zone_ = 0.0f;
    bool daylight_ = false;
    long long givenDay_ = 0;
    long long givenSecond_ = 0;
    long long firstShift_ = 0;
    std::vector<Day> days_;
};

using AscendantLords = std::array<int, 4>;

// Four ids, in the order sign, star, sub and sub-sub lord. The arrays are compared whole, so a
// change in any one of them opens a new span.
AscendantLords LordsOf(const NameTables& names, double ascendant) {
    const KpLords kp = StarSubLords(names, ascendant);
    return {SignLordId(SignIndexOf(ascendant)), kp.starLordId, kp.subLordId, kp.subSubLordId};
}

// Ids outside 1..9 never rule, and the range check also keeps the index inside the set.
bool Rules(const RulingSet& ruling, int planetId) {
    return planetId >= 1 && planetId <= 9 && ruling[static_cast<std::size_t>(planetId)];
}

// Spaces around the text are ignored. Empty or unknown text gives 0, which RulingSetOf skips.
int PlanetIdOfName(const NameTables& names, const std::string& text) {
    const std::string name = Trim(text);
    if (name.empty()) return 0;
    for (int id = 1; id <= 9; ++id)
        if (names.planetNames[static_cast<std::size_t>(id)] == name) return id;
    return 0;
}

RectifyResult Refuse(RectifyResult r, std::string message) {
    r.ok = false;
    r.message = std::move(message);
    return r;
}

}  // namespace

// 23:59:30 plus 45 s gives t = 86415, shift 1 and second 15, so 00:00:15 on the next date.
// 00:00:10 minus 20 s gives t = -10 and shift -1, so 23:59:50 on the day before.
RectifyClock RectifyClockAt(const RectifyClock& clock, long long seconds) {
    const long long t = clock.hour * 3600LL + clock.minute * 60LL + clock.second + seconds;
    const long long shift = FloorDiv(t, kSecondsPerDay);
    const long long second = t - shift * kSecondsPerDay;
    RectifyClock moved = DateOfDayNumber(DayNumberOf(clock) + shift);
    moved.hour = static_cast<int>(second / 3600);
    moved.minute = static_cast<int>(second / 60 % 60);
    moved.second = static_cast<int>(second % 60);
    return moved;
}

RulingSet RulingSetOf(const NameTables& names, const std::array<RulingPlanetRow, 5>& rows) {
    RulingSet set{};
    // Both the planet column and the node column of each of the five rows are read. A planet named
    // twice is simply set twice.
    for (const RulingPlanetRow& row : rows) {
        for (const std::string* text : {&row.planet, &row.nodeText}) {
            const int id = PlanetIdOfName(names, *text);
            if (id != 0) set[static_cast<std::size_t>(id)] = true;
        }
    }
    return set;
}

int RectifySpan::distance() const {
    // Zero when the span holds offset 0, the given time. Otherwise it is the distance to the
    // nearer end: 30..90 gives 30 and -90..-40 gives 40.
    if (first <= 0 && last >= 0) return 0;
    return std::min(std::abs(first), std::abs(last));
}

ChartRequest RectifyRequestAt(const ChartRequest& birth, const RectifyClock& clock) {
    // The hour stays on the 24-hour clock with AM and PM cleared, and the seconds go into the
    // minute text. Reading this request therefore gives the instant that InstantAt builds.
    ChartRequest at = ScanRequest(birth);
    at.day = std::to_string(clock.day);
    at.month = std::to_string(clock.month);
    at.year = std::to_string(clock.year);
    at.hour = std::to_string(clock.hour);
    at.minute = MinuteText(clock.minute, clock.second);
    at.am = false;
    at.pm = false;
    return at;
}

RectifyResult Rectify(const ChartRequest& birth, const NameTables& names, const RulingSet& ruling,
                      int windowMinutes, const EngineChoice& engine) {
    RectifyResult result;
    result.windowMinutes = windowMinutes;
    if (windowMinutes < kRectifyMinMinutes || windowMinutes > kRectifyMaxMinutes)
        return Refuse(std::move(result), kRectifyWindowMessage);

    const ReadRequestResult read = ReadRequest(ScanRequest(birth));
    if (!read.ok) return Refuse(std::move(result), read.message);
    // Far outside any calendar or clock the date arithmetic would overflow.
    if (read.year < -1000000 || read.year > 1000000) return Refuse(std::move(result), kDateRangeMessage);
    // The negated comparison also refuses a NaN local time.
    if (!(std::fabs(read.localTime) < 1.0e6)) return Refuse(std::move(result), kRectifyTimeMessage);

    // The given time to the second (the request's minute may carry a fraction).
    RectifyClock date;
    date.year = read.year;
    date.month = read.month;
    date.day = read.day;
    // localTime in hours becomes whole seconds from midnight of the request's date, rolled over
    // days as needed: 10.5 becomes 37800, which is 10:30:00.
    result.given = RectifyClockAt(date, std::llround(read.localTime * 3600.0));

    const int seconds = windowMinutes * 60;
    const Window window(read, ScanRequest(birth), result.given, seconds);
    Engine eng(read, engine);

    // Every second of the window: a span ends where any ascendant lord changes.
    RectifySpan span;
    span.first = -seconds;
    // Each of the 2 * seconds + 1 offsets is computed once, and its lords are compared with those
    // of the offset before it.
    AscendantLords lords = LordsOf(names, eng.Ascendant(window.InstantAt(-seconds)));
    span.ascendantLords = lords;
    for (int k = -seconds + 1; k <= seconds; ++k) {
        const AscendantLords now = LordsOf(names, eng.Ascendant(window.InstantAt(k)));
        if (now != lords) {
            // The closed span ends on the last second that still had the old lords.
            span.last = k - 1;
            result.spans.push_back(span);
            span = RectifySpan{};
            span.first = k;
            span.ascendantLords = now;
            lords = now;
        }
    }
    span.last = seconds;
    result.spans.push_back(span);

    for (RectifySpan& s : result.spans) {
        s.from = window.ClockAt(s.first);
        s.to = window.ClockAt(s.last);
        double moon = 0.0;
        // The Moon is taken only at the span's middle. On a precise failure the spans already
        // built are dropped before refusing.
        if (!eng.Moon(window.InstantAt(s.middle()), moon)) {
            result.spans.clear();
            return Refuse(std::move(result), kPreciseFailedMessage);
        }
        const KpLords kp = StarSubLords(names, moon);
        s.moonLords = {SignLordId(SignIndexOf(moon)), kp.starLordId, kp.subLordId};
        for (std::size_t i = 0; i < 4; ++i) s.ascendantRuling[i] = Rules(ruling, s.ascendantLords[i]);
        for (std::size_t i = 0; i < 3; ++i) s.moonRuling[i] = Rules(ruling, s.moonLords[i]);
        s.score = 0;
        for (const bool r : s.ascendantRuling) s.score += r ? 1 : 0;
        // The score counts how many of the four ascendant lords and the Moon's star and sub lords
        // rule, so it is at most 6. The Moon's sign lord is recorded but not scored.
        s.score += (s.moonRuling[1] ? 1 : 0) + (s.moonRuling[2] ? 1 : 0);
        // A span is a candidate only when its ascendant sub lord rules.
        s.candidate = s.ascendantRuling[2];
    }

    for (int i = 0; i < static_cast<int>(result.spans.size()); ++i)
        if (result.spans[static_cast<std::size_t>(i)].candidate) result.candidates.push_back(i);
    // Orders by higher score first, then nearness to the given time, then the earlier start. The
    // candidates were gathered in span order, and the stable sort keeps ties in that order.
    std::stable_sort(result.candidates.begin(), result.candidates.end(), [&](int a, int b) {
        const RectifySpan& x = result.spans[static_cast<std::size_t>(a)];
        const RectifySpan& y = result.spans[static_cast<std::size_t>(b)];
        if (x.score != y.score) return x.score > y.score;
        if (x.distance() != y.distance()) return x.distance() < y.distance();
        return x.first < y.first;
    });
    result.ok = true;
    return result;
}

}  // namespace orvik
