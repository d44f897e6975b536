#pragma once
// The running dasha under the main window's chart, and the lines of the
// dasha window. Every operation returns the list lines; the caller shows
// them. Names are the planet names of the current language.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/current_chart.h"
#include "dasha/dasha_periods.h"

namespace orvik {

struct NameTables;

// The dasha's date and Moon as a chart gives them.
Date DashaDateOf(const CurrentChart& chart);

// The dasha and vidasha names of a running-dasha or vidasha line: the text
// before its first ":" and between its first and second ":", trimmed.
std::pair<std::string, std::string> DashaNamesOfLine(const std::string& line);

// The running vidasha: the first, from birth on, whose end date falls in
// `currentYear` or later. Returns the two lines of the upper list (title and
// "<dasha>:<vidasha>   :  DD:MM:YYYY" padded), or nullopt when the walk
// reaches the 100-year limit first.
std::optional<std::vector<std::string>> ShowRunningDasha(const NameTables& names, double moonLongitude,
                                                         const Date& birth, int currentYear);

// The lower list for the running line of the upper list: the title
// "Vidasha" and one line per sub-period of that dasha and vidasha.
std::vector<std::string> ShowRunningSubPeriods(const NameTables& names, double moonLongitude,
                                               const Date& birth, const std::string& runningLine);

// The main window's two dasha lists for a chart. When no dasha runs, the
// upper list holds only "No current Dasha" (in Hindi "Baaogya dSaa nahI hO")
// and the lower list is empty. Both lists are bold in Hindi only.
struct RunningDashaLists {
    std::vector<std::string> list1;
    std::vector<std::string> list2;
    bool found = false;
    bool bold = false;
};
RunningDashaLists RunningDashaContent(const NameTables& names, const CurrentChart& chart, int currentYear);

// The dasha window's left list: the title, a line of two spaces, and one
// line per vidasha from birth to the limit,
// "<dasha padded to 7> : <vidasha padded to 7> :  DD:MM:YYYY".
std::vector<std::string> VidashaListLines(const NameTables& names, double moonLongitude, const Date& birth);

// The dasha window's right list for a chosen line of the left list: the
// title "Vidasha", an empty line, and the nine sub-periods of that vidasha
// (also those that ended before birth; none past the limit). Empty when the
// line names no vidasha of the chart (the title and the blank line).
std::vector<std::string> SubPeriodListLines(const NameTables& names, double moonLongitude, const Date& birth,
                                            const std::string& vidashaLine);

}  // namespace orvik
