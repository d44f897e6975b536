/*
 * Turns the dasha walk into text lines for the main window and the dasha window. Lines are built
 * from the current language's lord names, then parsed back by DashaNamesOfLine and LordIndexOf to
 * learn which dasha and vidasha a line names. The "dasha : vidasha" layout of the builders and the
 * parser must therefore stay in step. RunningDashaContent chains ShowRunningDasha with
 * ShowRunningSubPeriods, passing the second line of the first's result to the second.
 */
#include "dasha/running_dasha.h"

#include "engine/values.h"
#include "zodiac/kp_lords.h"
#include "zodiac/name_tables.h"

namespace orvik {

namespace {

const std::string& LordName(const NameTables& names, int index) {
    // The index 1..9 goes through VimshottariOrder to a planet id, then to that planet's name.
    return names.planetNames[VimshottariOrder()[index].planetId];
}

// A negative count gives an empty string, so text longer than the pad width simply gets no
// padding.
std::string Spaces(int n) { return std::string(n > 0 ? n : 0, ' '); }

// A 4-character name gets 3 spaces. Names of 7 characters or more are left unchanged.
std::string PadTo7(const std::string& s) { return s + Spaces(7 - static_cast<int>(s.size())); }

std::string DateText(double instant) { return FormatDashaDate(DateOfInstant(instant)); }

// VimshottariOrder index of a lord's name, or 0.
int LordIndexOf(const NameTables& names, const std::string& name) {
    for (int i = 1; i <= 9; ++i) {
        // The first matching lord wins. A name that matches none yields 0, which callers treat as
        // not found.
        if (LordName(names, i) == name) return i;
    }
    return 0;
}

}  // namespace

Date DashaDateOf(const CurrentChart& chart) { return {chart.day, chart.month, chart.year}; }

std::pair<std::string, std::string> DashaNamesOfLine(const std::string& line) {
    const auto first = line.find(':');
    // Without a colon, the whole trimmed line is the dasha and the vidasha is empty.
    if (first == std::string::npos) return {Trim(line), {}};
    const auto second = line.find(':', first + 1);
    const std::string between =
        line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return {Trim(line.substr(0, first)), Trim(between)};
}

std::optional<std::vector<std::string>> ShowRunningDasha(const NameTables& names, double moonLongitude,
                                                         const Date& birth, int currentYear) {
    const bool hindi = names.IsHindi();
    for (const DashaPeriod& p : WalkDashaPeriods(moonLongitude, birth, DashaLevel::Vidasha)) {
        const Date end = DateOfInstant(p.end);
        // Only the year is compared, so a vidasha that ended earlier in currentYear still counts
        // as running.
        if (end.year < currentYear) continue;
        std::string line = PadTo7(LordName(names, p.dasha)) + ":" + PadTo7(LordName(names, p.vidasha)) +
                           Spaces(hindi ? 16 : 6) + "   :  " + FormatDashaDate(end);
        // The first qualifying vidasha returns at once. Its second line is the one
        // ShowRunningSubPeriods later parses.
        return std::vector<std::string>{hindi ? " Baaogya ivaMSaao<arI dSaa" : "Running Vimshottari Dasha ",
                                        std::move(line)};
    }
    return std::nullopt;
}

std::vector<std::string> ShowRunningSubPeriods(const NameTables& names, double moonLongitude,
                                               const Date& birth, const std::string& runningLine) {
    const bool hindi = names.IsHindi();
    // DashaNamesOfLine trims the PadTo7 padding, so these names compare equal to the plain names
    // from LordName.
    const auto [dashaName, vidashaName] = DashaNamesOfLine(runningLine);
    std::vector<std::string> lines{hindi ? "ivadSaa" : "Vidasha"};
    for (const DashaPeriod& p : WalkDashaPeriods(moonLongitude, birth, DashaLevel::SubPeriod)) {
        const std::string& d = LordName(names, p.dasha);
        const std::string& v = LordName(names, p.vidasha);
        if (d != dashaName || v != vidashaName) continue;
        const std::string& s = LordName(names, p.sub);
        // The pad brings the date to column 20, or 25 in Hindi. Example: names of 4, 4 and 4
        // characters give 14, so English lines get 6 spaces.
        const int joined = static_cast<int>(d.size() + v.size() + s.size() + 2);
        lines.push_back(d + " : " + v + " : " + s + Spaces((hindi ? 25 : 20) - joined) + (hindi ? "\t" : "") +
                        ": " + DateText(p.end));
    }
    return lines;
}

RunningDashaLists RunningDashaContent(const NameTables& names, const CurrentChart& chart, int currentYear) {
    RunningDashaLists lists;
    lists.bold = names.IsHindi();
    const double moon = chart.lon[planet::Moon];
    const Date birth = DashaDateOf(chart);
    auto running = ShowRunningDasha(names, moon, birth, currentYear);
    if (!running) {
        lists.list1.push_back(NoCurrentDashaText(names));
        return lists;
    }
    lists.found = true;
    lists.list1 = std::move(*running);
    // list1[1] is the "dasha:vidasha" line that ShowRunningDasha built.
    lists.list2 = ShowRunningSubPeriods(names, moon, birth, lists.list1[1]);
    return lists;
}

std::vector<std::string> VidashaListLines(const NameTables& names, double moonLongitude, const Date& birth) {
    std::vector<std::string> lines{names.IsHindi() ? " ivaMSaao<arI dSaa " : " Vimshottari Dasha ", "  "};
    for (const DashaPeriod& p : WalkDashaPeriods(moonLongitude, birth, DashaLevel::Vidasha)) {
        lines.push_back(PadTo7(LordName(names, p.dasha)) + " : " + PadTo7(LordName(names, p.vidasha)) +
                        " :  " + DateText(p.end));
    }
    return lines;
}

std::vector<std::string> SubPeriodListLines(const NameTables& names, double moonLongitude, const Date& birth,
                                            const std::string& vidashaLine) {
    const auto [dashaName, vidashaName] = DashaNamesOfLine(vidashaLine);
    const int dasha = LordIndexOf(names, dashaName);
    const int vidasha = LordIndexOf(names, vidashaName);
    // If either name is unknown, the result is an empty vector, without the title or the blank
    // line.
    if (dasha == 0 || vidasha == 0) return {};
    std::vector<std::string> lines{names.IsHindi() ? "ivadSaa" : "Vidasha", ""};
    for (const DashaPeriod& p : SubPeriodsOf(moonLongitude, birth, dasha, vidasha)) {
        const std::string t =
            LordName(names, p.dasha) + " : " + LordName(names, p.vidasha) + " : " + LordName(names, p.sub);
        // The labels are padded to 28 columns. A longer label gets no spaces before ": ".
        lines.push_back(t + Spaces(28 - static_cast<int>(t.size())) + ": " + DateText(p.end));
    }
    return lines;
}

}  // namespace orvik
