#pragma once
// The knowhow reference and the notes beside the readings.
//
// The topic grid has 12 rows and 4 columns (planets, signs, houses, then the
// elements, modes and general notes); every cell is a topic except the two
// empty ones in the last column. A topic's text is found by the cell's text.
// Lines within a text are separated by CR LF. The texts are written in
// data/texts/ and compiled in by the build.
#include <optional>
#include <string_view>

namespace orvik {

inline constexpr int kKnowhowRows = 12;
inline constexpr int kKnowhowColumns = 4;

// The text of cell (row, column), both from 0 at the top left; empty for the
// two empty cells and outside the grid.
std::string_view KnowhowCell(int row, int column);

// The text of a topic named as its cell reads ("Sun", "1st house",
// "General 2"); nullopt for anything else, the empty text included.
std::optional<std::string_view> KnowhowText(std::string_view topic, bool hindi = false);

// The notes shown beside the readings.
enum class ReadingNote { SunMoon, Ascendant };
std::string_view ReadingNoteText(ReadingNote note, bool hindi = false);

}  // namespace orvik
