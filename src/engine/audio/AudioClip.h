// AudioClip: a named sound of a given length. The game ships no audio files; a clip is a name and a
// length that sources play for, and the window backend may voice it (a short tone per clip name). Clips
// are shared, read-only values (std::shared_ptr<const AudioClip>) held by the sources that play them.
#pragma once

#include <memory>
#include <string>

namespace Engine {

struct AudioClip
{
    std::string name;
    float length = 1.0f; // seconds

    static std::shared_ptr<const AudioClip> Make(std::string name, float lengthSeconds)
    {
        return std::make_shared<const AudioClip>(
            AudioClip{std::move(name), lengthSeconds > 0.0f ? lengthSeconds : 0.0f});
    }
};

} // namespace Engine
