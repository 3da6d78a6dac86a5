// The executable's run: set up the data folder, the log and the preferences, make the world, load the
// first scene, run the frames, and shut down (OnApplicationQuit, then the preferences are flushed).
#pragma once

#include "app/CommandLine.h"

namespace App {

// Returns the process exit code.
int Run(const Options& options);

} // namespace App
