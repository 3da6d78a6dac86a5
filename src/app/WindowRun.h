// How the executable runs the game in a window (the default without --headless): it opens the window,
// runs frames until the window is closed, the game quits, the process is interrupted or --frames frames
// have run, and with --screenshot FILE writes the last frame to FILE as a PNG. A screenshot run steps
// fixed 0.02 s frames drawn on the CPU (kScreenshotFrames of them unless --frames or a script says
// otherwise), so the same command gives the same picture. Without a display it says so, points to a
// bounded headless run and fails.
//
// With a script (--script) the window is driven as a headless run is: the same fixed 0.02 s frames and
// deterministic worker completions, so a script's frame counts, and with the same seed its log, mean the
// same in both; the run ends with the script (topped up to --frames when that is given). A tap's point is
// in the 1080x1920 portrait screen of the script and lands on the same place of the window, whatever its
// size. A script's "screenshot FILE.png" writes the window's picture at that point; every such file is
// checked, as --screenshot is, before the window opens. A script that fails ends the run with exit code 1.
#pragma once

#include "app/CommandLine.h"
#include "engine/backend/headless/HeadlessScript.h"
#include "engine/base/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace Engine {
class World;
}

namespace App {

inline constexpr std::int64_t kScreenshotFrames = 100;

// Returns the process exit code; framesRun receives the frames that ran. script may be null.
int RunInWindow(Engine::World& world, const Options& options, const Engine::HeadlessScript* script,
                const std::function<bool()>& interrupted, std::int64_t& framesRun);

// Whether a screenshot can be written to the file, checked before the run: it fails with the reason (the
// folder is missing, the path is a folder, no permission, ...). It leaves an existing file as it is and
// removes the file it made to try.
Engine::Status CheckScreenshotPath(const std::filesystem::path& file);

} // namespace App
