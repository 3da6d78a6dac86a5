// HeadlessScript: scripted input for the headless backend, one command per line:
//
//     # comment (blank lines are ignored too)
//     step 50            run 50 frames
//     tap 540 960        tap the screen point (x, y) in pixels of the 1080x1920 portrait screen
//     tapworld 0 0 5     tap where the main camera sees the world point (x, y, z)
//     press PlayButton   press the widget of that name
//     trypress PerkCard1 press the widget of that name when there is one; nothing (a debug line) otherwise
//     wait PlayButton 50 step until the widget or object of that name (or object path, as for press) is
//                        active and interactable; fail when it is not within 50 frames (500 without a
//                        count: 10 s of game time)
//     screenshot a.png   write the window's picture of the last frame to a.png (a file name ending in
//                        ".png", relative to the working folder); a run without a window skips it
//     terminal coins 50  type the rest of the line into the developer terminal and run it (opening the
//                        terminal when needed); the run fails when the game has no terminal
//     back               press the back key (Escape) once; the next frame sees it go down
//     quit               end the run here
//
// Parse reports the first bad line as "line N: ..." and yields nothing else; a message quotes at most a
// short, escaped excerpt of the offending text. A UTF-8 byte-order mark at the start is skipped. A name is
// at most kMaxNameBytes bytes of printable text; a coordinate lies within -1000000 to 1000000. Load reads
// a regular file of at most kMaxScriptBytes bytes and refuses anything else (a pipe, a device, a folder),
// without waiting for a writer.
#pragma once

#include "engine/base/Result.h"
#include "engine/scene/Math.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ScriptCommand
{
    enum class Kind
    {
        Step,
        Tap,
        TapWorld,
        Press,
        TryPress,
        Wait,
        Screenshot,
        Terminal,
        Back,
        Quit,
    };

    static constexpr int kDefaultWaitFrames = 500;
    static constexpr std::size_t kMaxNameBytes = 256;

    Kind kind = Kind::Step;
    int frames = 0;      // Step; Wait: the most frames to wait
    Vector2 point{0.0f}; // Tap
    Vector3 worldPoint{0.0f}; // TapWorld
    std::string widget;       // Press, TryPress, Wait; Terminal: the command line
    std::string file;         // Screenshot
    int line = 0;        // where it stood in the script, for messages
};

class HeadlessScript
{
public:
    static Result<HeadlessScript> Parse(std::string_view text);
    static constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;
    static Result<HeadlessScript> Load(const std::filesystem::path& path);

    const std::vector<ScriptCommand>& Commands() const { return _commands; }

private:
    std::vector<ScriptCommand> _commands;
};

} // namespace Engine
