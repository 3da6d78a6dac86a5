// The data folder: where the game keeps what must survive a restart (saved models, preferences, the log,
// analytics events, downloaded content).
//
// It is `$XDG_DATA_HOME/morvessa` when XDG_DATA_HOME is set to an absolute path, else
// `$HOME/.local/share/morvessa` (the home folder from the password database when HOME is unset), else
// `morvessa-data` in the temporary folder. `SetPath` overrides it for the whole process (the app's
// `--data-dir`, or a test's temporary folder; a relative path is taken from the working folder at the
// time of the call); an empty path goes back to the default. The folder is not created here: whoever
// writes into it creates it (`CreateIfMissing`). Safe to call from any thread.
#pragma once

#include "engine/base/Result.h"

#include <filesystem>

namespace Engine::DataFolder {

std::filesystem::path Path();
void SetPath(const std::filesystem::path& path);

// The folder where it would be without an override.
std::filesystem::path DefaultPath();

// Creates the data folder (and its parents) when missing.
Status CreateIfMissing();

} // namespace Engine::DataFolder
