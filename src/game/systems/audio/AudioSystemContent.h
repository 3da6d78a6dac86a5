// AudioSystemContent: the first scene's sound set-up. Adds the AudioSystem to the start-up object with one
// clip for every sound id (the game ships no audio files: a clip is a name and a length the window
// backend may voice), and a looping music source on a child "MusicSource" that starts with the menu
// track. Must run before the Startup component is added, which registers the AudioSystem it finds.
#pragma once

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Managements::Audio {

class AudioSystem;

class AudioSystemContent
{
public:
    static constexpr std::string_view MUSIC_SOURCE_NAME = "MusicSource";
    static constexpr float WORLD_SPACE_VOLUME = 0.8f;

    static AudioSystem& AddTo(Engine::SceneObject& startupObject);
};

} // namespace Managements::Audio
