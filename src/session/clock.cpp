/*
 * Gives the program's now and today from an installed function, else from the system's local time;
 * Fixed installs a function returning one moment.
 */
#include "session/clock.h"

#include <utility>

namespace orvik {

Clock::Clock() = default;

Clock Clock::Fixed(const QDateTime& moment) {
    Clock clock;
    clock.Set([moment] { return moment; });
    return clock;
}

QDateTime Clock::Now() const { return now_ ? now_() : QDateTime::currentDateTime(); }

Date Clock::Today() const { return DateOf(Now().date()); }

ClockReading Clock::ReadingOf(const QDateTime& moment) {
    const QDate d = moment.date();
    const QTime t = moment.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute()};
}

}  // namespace orvik
