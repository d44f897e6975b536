#pragma once
// A civil date: day, month and year as the request and the clock give them.
namespace orvik {

struct Date {
    int day = 1;
    int month = 1;  // 1..12
    int year = 2000;
    bool operator==(const Date&) const = default;
};

}  // namespace orvik
