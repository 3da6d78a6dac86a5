// The executable's command line:
//   --headless        run without a window (fixed 0.02 s frames, as fast as possible)
//   --frames N        stop after N frames in all (0 to 10^9), counting the frames a script steps: a script
//                     still running then is cut short; a script that ends sooner is topped up to N
//   --seed N          seed of the shared random generator (0 to 2^64-1; a headless run uses 1 when not
//                     given)
//   --data-dir DIR    the persistent data folder (log, preferences, saves)
//   --script FILE     scripted input (see HeadlessScript.h), headless or in the window (see WindowRun.h)
//   --screenshot FILE after the frames, write the window's picture to FILE as a PNG (not with --headless)
//   --stage N         developer shortcut: the data folder's progress is raised to N - 1 stages passed, so
//                     the menu's Play starts stage N (1 to 2^31-1; see DeveloperStage.h)
//   --help            this list
// Bad arguments print a message naming the problem (quoting at most a short, escaped excerpt of the
// value) and give the exit code 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace App {

struct Options
{
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    // The wall clock's UTC date and time (round-trip text, e.g. 2027-01-05T10:00:00Z) instead of the
    // system's; read by Run, which also takes it from MORVESSA_CLOCK.
    std::optional<std::string> clock;
    std::optional<std::int32_t> stage;
};

struct ParseOutcome
{
    std::optional<Options> options; // empty when the program should exit at once
    int exitCode = 0;               // for an early exit: 0 after --help, non-zero for bad arguments
};

ParseOutcome ParseCommandLine(int argc, const char* const* argv);

} // namespace App
