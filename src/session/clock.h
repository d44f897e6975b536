#pragma once
// The program's one clock. Every "now" and "today" a window or orvik-chart
// works from is read here: from the system clock, or from the moment a
// test or an option fixes.
#include <QDate>
#include <QDateTime>
#include <functional>

#include "chart/clock.h"
#include "engine/date.h"

namespace orvik {

class Clock {
public:
    // The system clock, local time.
    Clock();
    // A clock that always reads `moment` (tests, --now).
    static Clock Fixed(const QDateTime& moment);

    QDateTime Now() const;
    QDate TodayQDate() const { return Now().date(); }
    Date Today() const;
    // The present moment as the charts of "now" take it (to the minute).
    ClockReading Reading() const { return ReadingOf(Now()); }

    static ClockReading ReadingOf(const QDateTime& moment);
    static Date DateOf(const QDate& date) { return Date{date.day(), date.month(), date.year()}; }

    // Replaces what the clock reads (null: the system clock again).
    void Set(std::function<QDateTime()> now) { now_ = std::move(now); }

private:
    std::function<QDateTime()> now_;
};

// Today's date from the system clock (local time).
inline Date Today() { return Clock().Today(); }

}  // namespace orvik
