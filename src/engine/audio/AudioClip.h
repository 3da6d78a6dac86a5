// AudioClip: a named sound of a given length, with the packaged sound file that voices it. Sources play
// a clip for its length whatever the backend does with it: the headless backend stays silent, the window
// backend plays the file (an effect as a whole sound in memory, a streamed clip, music, through the
// mixer's one music stream). A clip without a file is silent everywhere. Clips are shared, read-only
// values (std::shared_ptr<const AudioClip>) held by the sources that play them.
#pragma once

#include <memory>
#include <string>

namespace Engine {

struct AudioClip
{
    std::string name;
    float length = 1.0f;   // seconds
    std::string file;      // asset name of the sound file (Resources); empty: silent
    bool streamed = false; // played as music (one stream at a time) rather than as an effect

    static std::shared_ptr<const AudioClip> Make(std::string name, float lengthSeconds, std::string file = {},
                                                 bool streamed = false)
    {
        return std::make_shared<const AudioClip>(AudioClip{
            std::move(name), lengthSeconds > 0.0f ? lengthSeconds : 0.0f, std::move(file), streamed});
    }
};

} // namespace Engine
