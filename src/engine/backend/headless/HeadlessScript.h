// HeadlessScript: scripted input for the headless backend, one command per line:
//
//     # comment (blank lines are ignored too)
//     step 50            run 50 frames
//     tap 540 960        tap the screen point (x, y) in pixels of the 1080x1920 portrait screen
//     tapworld 0 0 5     tap where the main camera sees the world point (x, y, z)
//     press PlayButton   press the widget of that name
//     quit               end the run here
//
// Parse reports the first bad line as "line N: ..." and yields nothing else.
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
        Quit,
    };

    Kind kind = Kind::Step;
    int frames = 0;      // Step
    Vector2 point{0.0f}; // Tap
    Vector3 worldPoint{0.0f}; // TapWorld
    std::string widget;  // Press
    int line = 0;        // where it stood in the script, for messages
};

class HeadlessScript
{
public:
    static Result<HeadlessScript> Parse(std::string_view text);
    static Result<HeadlessScript> Load(const std::filesystem::path& path);

    const std::vector<ScriptCommand>& Commands() const { return _commands; }

private:
    std::vector<ScriptCommand> _commands;
};

} // namespace Engine
