// The sound records the audio system is set up with: a clip and the id it plays for. The clips are shared,
// read-only values; a record without a clip plays nothing.
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/systems/audio/EEnemyAudio.h"
#include "game/systems/audio/EGameplayAudio.h"
#include "game/systems/audio/EMusic.h"
#include "game/systems/audio/EUIAudio.h"

#include <memory>

namespace Services::Data::Audio {

struct AudioData
{
    std::shared_ptr<const Engine::AudioClip> AudioClip;
};

struct GameplayAudio : AudioData
{
    System::Audio::EGameplayAudio AudioEffect = System::Audio::EGameplayAudio::None;
};

struct UiAudioData : AudioData
{
    System::Audio::EUIAudio AudioEffect = System::Audio::EUIAudio::None;
};

struct EnemyAudioData : AudioData
{
    System::Audio::EEnemyAudio AudioEffect = System::Audio::EEnemyAudio::Bear;
};

struct MusicAudioData : AudioData
{
    System::Audio::EMusic AudioEffect = System::Audio::EMusic::None;
};

} // namespace Services::Data::Audio
