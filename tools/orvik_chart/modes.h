#pragma once
// The modes of orvik-chart: the single run (one chart, every member), the
// ephemeris, the marriage match and the batch (batch.h).
#include <QStringList>
#include <string>
#include <vector>

namespace orvik::chart_tool {

// The whole program: picks the mode by its arguments.
int Main(const QStringList& arguments);

// Each mode with the program's arguments (args[0] the program).
int SingleRunMain(std::vector<std::string> args);
int EphemerisMain(const std::vector<std::string>& args);
int MatchMain(const std::vector<std::string>& args);
int RectifyMain(std::vector<std::string> args);

// Prints "orvik-chart: MESSAGE" on standard error; returns `status`.
int Fail(int status, const std::string& message);

}  // namespace orvik::chart_tool
