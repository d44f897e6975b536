#pragma once
// The texts of --help: the single run with the ephemeris, the match, and the
// batch.

namespace orvik::chart_tool {

extern const char* const kHelp;
extern const char* const kMatchHelp;
extern const char* const kRectifyHelp;
extern const char* const kBatchHelp;

}  // namespace orvik::chart_tool
