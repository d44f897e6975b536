#pragma once
// A reading of the clock and the request of a chart cast at that moment: what
// the windows and tools that work from "now" (directions, the ruling planets
// of the moment) compute on a working copy of the chart in hand.
#include <string>

#include "store/chart_request.h"

namespace orvik {

// A reading of the clock, local time at the place. Seconds play no part.
struct ClockReading {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
};

// `request` with the clock's date and time in its boxes. Neither AM nor PM is
// set, so the hour 0..23 is taken as it stands; place, zone, daylight flag,
// chart type and method are the request's own.
inline ChartRequest RequestAtClock(const ChartRequest& request, const ClockReading& now) {
    ChartRequest at = request;
    at.day = std::to_string(now.day);
    at.month = std::to_string(now.month);
    at.year = std::to_string(now.year);
    at.hour = std::to_string(now.hour);
    at.minute = std::to_string(now.minute);
    at.am = false;
    at.pm = false;
    return at;
}

}  // namespace orvik
