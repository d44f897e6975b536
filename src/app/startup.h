#pragma once

namespace orvik {

// Runs the program: start-up checks, the main window, the event loop.
// Returns the process exit status.
int RunOrvik(int argc, char** argv);

}  // namespace orvik
