#pragma once
// A chart request exactly as the main window holds it: the texts of its boxes,
// its options and check boxes. The window copies its controls into this value;
// the chart computation reads it and the request records store it.
#include <string>

namespace orvik {

struct ChartRequest {
    std::string name;       // cmbFname: name or question (UTF-8)
    std::string lastName;   // txtLast
    std::string day;        // cmbDay
    std::string month;      // cmbMon
    std::string year;       // cmbYear
    std::string hour;       // cmbHour, 1..12
    std::string minute;     // cmbMin
    bool am = true;         // optAM
    bool pm = false;        // optPM
    bool daylight = false;  // chkDaylight
    std::string place;      // cmbPlace
    std::string state;
    std::string country;
    std::string longDeg;    // cmbLongDeg
    std::string longMin;    // cmbLongMin
    std::string ew;         // cmbEW: "E" or "W"
    std::string latDeg;     // cmbLatDeg
    std::string latMin;     // cmbLatMin
    std::string ns;         // cmbNS: "N" or "S"
    std::string gmtOffset;  // the place's offset text, e.g. "+5:30"
    float zone = 0.0f;      // hours, set from the place's offset
    bool optBirth = true;
    bool optHorary = false;
    bool optKPhorary = false;
    bool optVedic = false;
    bool optKP = true;
    bool optWestern = false;
    bool optRamana = false;
    bool eminent = false;  // chkEminent
    int kpNumber = 0;      // 1..249 for KP horary requests
};

}  // namespace orvik
