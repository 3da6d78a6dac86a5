#include "game/systems/audio/AudioSystemContent.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/systems/audio/AudioSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Managements::Audio {

namespace {

using System::Audio::EGameplayAudio;
using System::Audio::EMusic;
using System::Audio::EUIAudio;
namespace AudioData = Services::Data::Audio;

constexpr float MUSIC_LENGTH = 96.0f;

std::shared_ptr<const Engine::AudioClip> Clip(std::string_view prefix, std::int32_t id, float length)
{
    return Engine::AudioClip::Make(std::string(prefix) + std::to_string(id), length);
}

// Longer clips for the sounds that close a moment (a death, a victory), short ticks for steps and taps.
float GameplayLength(EGameplayAudio id)
{
    switch (id) {
    case EGameplayAudio::PlayerDie:
    case EGameplayAudio::GameOver:
    case EGameplayAudio::Victory:
    case EGameplayAudio::FireWorks:
        return 1.5f;
    case EGameplayAudio::FootStep:
    case EGameplayAudio::ClickOnRollButton:
    case EGameplayAudio::OnDiceCollide:
        return 0.15f;
    default:
        return 0.5f;
    }
}

} // namespace

AudioSystem& AudioSystemContent::AddTo(Engine::SceneObject& startupObject)
{
    auto& audio = startupObject.AddComponent<AudioSystem>();

    std::vector<AudioData::GameplayAudio> gameplay;
    for (std::int32_t id = 1; id <= static_cast<std::int32_t>(EGameplayAudio::DoubleDice); ++id) {
        const auto effect = static_cast<EGameplayAudio>(id);
        gameplay.push_back({{Clip("sfx-", id, GameplayLength(effect))}, effect});
    }
    std::vector<AudioData::UiAudioData> ui;
    for (std::int32_t id = 1; id <= static_cast<std::int32_t>(EUIAudio::UpgradeBuyItem); ++id) {
        ui.push_back({{Clip("ui-", id, 0.25f)}, static_cast<EUIAudio>(id)});
    }
    std::vector<AudioData::EnemyAudioData> enemies;
    for (std::size_t id = 0; id < System::Audio::ENEMY_AUDIO_NAMES.size(); ++id) {
        enemies.push_back(
            {{Engine::AudioClip::Make("hit-" + std::string(System::Audio::ENEMY_AUDIO_NAMES[id]), 0.4f)},
             static_cast<System::Audio::EEnemyAudio>(id)});
    }
    const auto menuTrack = Engine::AudioClip::Make("music-menu", MUSIC_LENGTH);
    const auto battleTrack = Engine::AudioClip::Make("music-battle", MUSIC_LENGTH);

    audio.SetGameplayAudio(std::move(gameplay));
    audio.SetUiAudio(std::move(ui));
    audio.SetEnemyDamageAudio(std::move(enemies));
    audio.SetMusicAudio({{{menuTrack}, EMusic::MainMenu}, {{battleTrack}, EMusic::Battle}});
    audio.SetWorldSpaceAudioVolume(WORLD_SPACE_VOLUME);

    Engine::SceneObject& musicObject =
        Engine::SceneObject::Create(std::string(MUSIC_SOURCE_NAME), &startupObject.GetTransform());
    auto& music = musicObject.AddComponent<Engine::AudioSource>();
    music.SetLoop(true);
    music.SetClip(menuTrack);
    audio.SetMusicAudioSource(&music);
    return audio;
}

} // namespace Managements::Audio
