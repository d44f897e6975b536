/*
 * Builds a birth-chart request with the caller's name, date and time, placed at fixed Hyderabad
 * coordinates (78°29'E, 17°23'N) with zone +5:30. The am flag is always the opposite of pm.
 */
#pragma once
// The request the benchmarks cast: a birth chart at Hyderabad (zone +5:30,
// KP method) at a date and time of their choosing.
#include <string>

#include "store/chart_request.h"

namespace orvik::bench {

inline ChartRequest HyderabadRequest(std::string name, std::string day, std::string month, std::string year,
                                     std::string hour, std::string minute, bool pm) {
    // Members not named here keep ChartRequest's own defaults, which callers may change
    // afterwards, as the rectify benchmark does with optVedic. Designated initializers must follow
    // the declaration order, so any added member goes in its declared place.
    return ChartRequest{.name = std::move(name),
                        .lastName = "",
                        .day = std::move(day),
                        .month = std::move(month),
                        .year = std::move(year),
                        .hour = std::move(hour),
                        .minute = std::move(minute),
                        .am = !pm,
                        .pm = pm,
                        .daylight = false,
                        .place = "Hyderabad",
                        .state = "Telangana",
                        .country = "India",
                        .longDeg = "78",
                        .longMin = "29",
                        .ew = "E",
                        .latDeg = "17",
                        .latMin = "23",
                        .ns = "N",
                        .gmtOffset = "+5:30",
                        .zone = 5.5f};
}

}  // namespace orvik::bench
