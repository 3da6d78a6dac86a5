// The executable's run: set up the data folder, the log and the preferences, make the world, load the
// first scene, run the frames, and shut down (OnApplicationQuit, then the preferences are flushed).
// Ownership: the game's container is let go of only after the world and every component in it are gone,
// so no component outlives a service it was given.
#pragma once

#include "app/CommandLine.h"

namespace App {

// Returns the process exit code.
int Run(const Options& options);

} // namespace App
