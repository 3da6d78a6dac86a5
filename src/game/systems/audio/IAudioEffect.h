// IAudioEffect: short sound effects on pooled audio sources. Each play picks one sound (one id at random,
// through the seeded generator, from the given list; an enemy's hit sound by its id) and returns the pooled
// source that plays it. Nothing is played, and null returned, while sound effects are off in the settings,
// for an empty list, or for an id without a clip.
//
// The returned source is borrowed: the caller may change it in the same frame (volume, pitch), but must not
// keep it or give it back; it goes back to the pool under "AudioSource" once its clip has played. Main
// thread.
#pragma once

#include "game/systems/audio/EGameplayAudio.h"
#include "game/systems/audio/EUIAudio.h"

#include <string_view>
#include <vector>

namespace Engine {
class AudioSource;
} // namespace Engine

namespace System::Audio {

class IAudioEffect
{
public:
    virtual ~IAudioEffect() = default;

    // The effects used where none were given (see Voskari::DependencyInjection::OptionalService): they play
    // nothing, return null, and say once in the log that sound effects are missing.
    static IAudioEffect& Null();

    virtual Engine::AudioSource* PlaySound(const std::vector<EGameplayAudio>& audioEffects) = 0;
    virtual Engine::AudioSource* PlaySound(const std::vector<EUIAudio>& audioEffects) = 0;
    // The hit sound whose EEnemyAudio name equals enemyId; the first enemy sound when none does.
    virtual Engine::AudioSource* PlayEnemyDamageSound(std::string_view enemyId) = 0;
};

} // namespace System::Audio
