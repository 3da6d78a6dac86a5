// AudioSystemContent: the first scene's sound set-up. Adds the AudioSystem to the start-up object with one
// clip for every sound id, and a looping music source on a child "MusicSource" that starts with the menu
// track. Must run before the Startup component is added, which registers the AudioSystem it finds.
//
// The clips come from the packaged sound list (AUDIO_DATA, made by scripts/make-audio): per group
// (Gameplay, UI, Enemy, Music) each id names its file and its length in seconds. An id the list leaves
// out, or a list that is missing or damaged, gets a silent clip of a default length, with one log line
// for the list; the game plays on without that sound. Music clips are streamed.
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
    static constexpr std::string_view AUDIO_DATA = "audio/AudioData.json";
    static constexpr float WORLD_SPACE_VOLUME = 0.8f;

    static AudioSystem& AddTo(Engine::SceneObject& startupObject);
};

} // namespace Managements::Audio
