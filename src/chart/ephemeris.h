#pragma once
// Ephemeris rows: the longitudes of the twelve bodies at 0h universal time of
// each day of a range, with the texts, colours and click details of the
// ephemeris window.
//
// Each row runs the planet part of the engine on a working copy of the chart
// in hand (its lon[0] and ayanamsa in particular); the chart itself is never
// written. Under the Western method each row is tropical for its own moment,
// with the ayanamsa and lon[0] of a Western chart of that day, whatever the
// chart in hand.
//
// Cell texts are 8-bit strings like every other text of the computation: the
// degree sign is the single byte 0xB0 (Latin-1).
#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/compute.h"
#include "engine/chart_state.h"
#include "zodiac/name_tables.h"

namespace orvik {

// A civil date in the Gregorian calendar (extended backwards), as the date
// pickers hold it.
struct CivilDate {
    int year = 2003;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    auto operator<=>(const CivilDate&) const = default;
};

int DaysInMonth(int year, int month);
bool IsValidDate(const CivilDate& d);
// Days from 1970-01-01 to d, and back.
std::int64_t DaysFromCivil(const CivilDate& d);
CivilDate CivilFromDays(std::int64_t days);
CivilDate AddDays(const CivilDate& d, std::int64_t days);
// Calendar days from `from` to `to` (negative when `to` comes first).
std::int64_t DaysBetween(const CivilDate& from, const CivilDate& to);

// "01-Jan-2003".
std::string EphemerisDateText(const CivilDate& d);
// "Wednesday,01-Jan-2003": the caption of the detail window.
std::string EphemerisDetailCaption(const CivilDate& d);

inline constexpr char kDegreeSign = '\xB0';

// Whole degrees, the degree sign, the minutes rounded to the nearest whole
// number (halves to even, not padded; 60 is left as it comes: 0.9999 gives
// "0\xB0" "60"), and " R" for a retrograde body.
std::string EphemerisCellText(double longitude, bool retrograde);

// A cell text read back: the number before the degree sign plus the number
// after it over 60 ("0\xB0" "60" reads as 1.0, " R" is ignored). nullopt for a
// text without the degree sign.
std::optional<double> EphemerisCellLongitude(std::string_view text);

struct EphemerisRow {
    CivilDate date;
    std::array<double, 13> lon{};      // 1..12 by PlanetId
    std::array<bool, 13> retro{};      // 1..12
    std::array<std::string, 13> cell;  // 1..12, EphemerisCellText
};

// One row: the planet positions of `date` at 0h UT with `method`, computed on
// `work`, the caller's working copy (its lon[0] and ayanamsa are used and
// kept, except under Western where they become the day's; the planet slots,
// retrograde flags, sun and perturbation terms and T are overwritten).
//
// With the precise engine a row is the bodies of that moment from Swiss
// Ephemeris in the method's zodiac (each row's own ayanamsa); `work` is not
// used. A row Swiss Ephemeris cannot compute has empty cells.
EphemerisRow ComputeEphemerisRow(PlanetState& work, Method method, const CivilDate& date,
                                 const EngineChoice& engine = {});

// Calls `row` for each date of [start, end] in order, computed from a working
// copy of `chart` with `method`. Nothing happens for end < start. Rows are
// made one at a time, so any range takes the same memory.
void ForEachEphemerisRow(const PlanetState& chart, Method method, const CivilDate& start,
                         const CivilDate& end, const std::function<void(const EphemerisRow&)>& row,
                         const EngineChoice& engine = {});

// A planet state standing in for a chart where there is none (orvik-chart's
// ephemeris mode): the ayanamsa and lon[0] that a chart of `date` at 0h UT
// would have under `method`.
PlanetState EphemerisSeed(Method method, const CivilDate& date);

// The window's limit on a range: "Only One Month at a time" when the span
// (end minus start, in days) exceeds 31, else "End date can't precede Start
// date" when end < start; nullopt for a range it fills.
std::optional<std::string> EphemerisRangeMessage(const CivilDate& start, const CivilDate& end);

struct EphemerisFill {
    bool ok = false;
    std::string message;             // for the message box, when !ok
    std::vector<EphemerisRow> rows;  // one per date of [start, end]
};

// The rows of the window for [start, end], or the range's message and no rows.
EphemerisFill FillEphemeris(const PlanetState& chart, Method method, const CivilDate& start,
                            const CivilDate& end, const EngineChoice& engine = {});

// The detail window of a clicked cell (column 1..12 of a row).
struct EphemerisDetail {
    std::string caption;  // EphemerisDetailCaption of the row's date
    std::string label;    // lines separated by "\r\n", names in the tables' language
    bool hindi = false;   // the label is in the Hindi glyph coding
};

// The tithi from the row's Sun and Moon as shown (whole degrees), the sign and
// the star, sub and sub-sub lords of the clicked cell's position as shown.
// nullopt for the date column, a column out of range, an empty cell or a text
// without the degree sign.
std::optional<EphemerisDetail> EphemerisCellDetail(const NameTables& names, const EphemerisRow& row,
                                                   int column);

// orvik-chart's line for a row: one JSON object with date (YYYY-MM-DD),
// dateText, lon, retro and cells (the degree sign in UTF-8), without a line
// break. Numbers read back exactly.
std::string EphemerisJsonLine(const EphemerisRow& row);

// ---- the window's texts and colours -----------------------------------------------

inline constexpr const char* kEphemerisCaption = "Ephimeris";
inline constexpr const char* kEphemerisStartLabel = "Start Date";
inline constexpr const char* kEphemerisEndLabel = "End Date";
inline constexpr const char* kEphemerisDateHeader = "Date";
inline constexpr const char* kEphemerisDateFormat = "dd-MMM-yyyy";
inline constexpr const char* kOneMonthMessage = "Only One Month at a time";
inline constexpr const char* kEndBeforeStartMessage = "End date can't precede Start date";
inline constexpr int kEphemerisMaxSpan = 31;
// The range shown on opening: 1 January 2003 and 30 days on.
inline constexpr CivilDate kEphemerisFirstStart{2003, 1, 1};
inline constexpr int kEphemerisFirstSpan = 30;
// A new start date moves the end date to the start plus this many days.
inline constexpr int kEphemerisStartToEnd = 5;
inline constexpr std::uint32_t kEphemerisHeaderColour = 0x00FF0000;  // blue, not bold
inline constexpr const char* kEphemerisEvenRowColour = "&H00C0FFFF";
inline constexpr const char* kEphemerisOddRowColour = "&H00B6F5BC";
// Column widths in twips.
inline constexpr int kEphemerisDateColumnWidth = 1250;
inline constexpr int kEphemerisBodyColumnWidth = 850;

// "Nirayana" for KP, Vedic and Ramana, "Western" for Western, "" for none.
std::string EphemerisMethodCaption(Method method);

// Text colour of body column 1..12: magenta for odd columns, blue for even.
std::uint32_t EphemerisCellColour(int column);

}  // namespace orvik
