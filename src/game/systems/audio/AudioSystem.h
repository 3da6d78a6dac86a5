// AudioSystem: the sound of the game, a scene component on the start-up object of the first scene,
// registered with the container as the existing instance behind IAudioEffect.
//
// Sound effects play on sources taken from the pool under "AudioSource" and given back once their clip has
// played (scaled time, through the task runner). They play only while sound effects are on; otherwise, and
// for an empty id list, a missing record or a missing clip, nothing is taken and null is returned. A list of
// ids plays one of them, drawn uniformly through the seeded generator.
//
// Music plays on its own source: OnMusicStateChanged(true) starts it (a paused track resumes where it
// stopped), (false) pauses it; OnLevelStarted switches to the menu track for "MainMenu" and to the battle
// track otherwise, started when music is on and stopped when it is off. Initialization applies the current
// music switch at once.
//
// The sound lists, the music source and the world-space volume are scene set-up, given before the
// container initialises the component. The component ends its subscriptions when it is destroyed (the first
// scene loaded anew), as long as the container it took them from still exists (it keeps the provider only
// weakly, to know that); the bus would skip them anyway, since they are bound to it. A pending give-back of
// a source is skipped once the component is gone (the pool goes with the same container). Main thread.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "game/services/abstraction/ISettingService.h"
#include "game/services/data/audio/AudioData.h"
#include "game/systems/audio/EMusic.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/pool_system/abstraction/IPool.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Managements::Audio {

class AudioSystem final : public Engine::Component, public System::Audio::IAudioEffect
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;

    static constexpr std::string_view AUDIO_SOURCE_POOL_KEY = "AudioSource";
    static constexpr std::string_view MAIN_MENU_LEVEL_NAME = "MainMenu";

    // Scene set-up.
    void SetGameplayAudio(std::vector<Services::Data::Audio::GameplayAudio> records);
    void SetUiAudio(std::vector<Services::Data::Audio::UiAudioData> records);
    void SetEnemyDamageAudio(std::vector<Services::Data::Audio::EnemyAudioData> records);
    void SetMusicAudio(std::vector<Services::Data::Audio::MusicAudioData> records);
    // Kept by handle; null leaves the music silent.
    void SetMusicAudioSource(Engine::AudioSource* source);
    Engine::AudioSource* MusicAudioSource() const { return _musicAudioSource.Get(); }
    void SetWorldSpaceAudioVolume(float volume) { _worldSpaceAudioVoloume = volume; }

    // Called by the container once every service exists.
    void Initialization(IServiceProvider* serviceProvider);

    Engine::AudioSource* PlaySound(const std::vector<System::Audio::EGameplayAudio>& audioEffects) override;
    Engine::AudioSource* PlaySound(const std::vector<System::Audio::EUIAudio>& audioEffects) override;
    Engine::AudioSource* PlayEnemyDamageSound(std::string_view enemyId) override;

    // Plays the sound once at a world point with the world-space volume, without a pooled source.
    void PlaySound(System::Audio::EGameplayAudio audioEffect, Engine::Vector3 position);
    void ChangeMusic(System::Audio::EMusic music);

private:
    void OnMusicStateChanged(bool isOn);
    void OnLevelStarted(const std::string& levelName);
    bool IsSfxOn() const;
    bool IsMusicOn() const;
    // Plays the record's clip on a pooled source; null without a record, clip, pool or source.
    Engine::AudioSource* Play(const Services::Data::Audio::AudioData* record);

    std::vector<Services::Data::Audio::GameplayAudio> _gameplayAudio;
    std::vector<Services::Data::Audio::UiAudioData> _uiAudioData;
    std::vector<Services::Data::Audio::EnemyAudioData> _enemyDamageAudio;
    std::vector<Services::Data::Audio::MusicAudioData> _musicAudioData;
    Engine::Ref<Engine::AudioSource> _musicAudioSource;
    float _worldSpaceAudioVoloume = 1.0f;

    Voskari::DependencyInjection::OptionalService<Services::Abstraction::Setting::ISettingService>
        _settingService;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::PoolDomain::Abstraction::IPool* _pool = nullptr;
    Voskari::TaskDomain::Abstraction::ITaskRunner* _taskRunner = nullptr;

    MORVESSA_INIT(Initialization);
};

} // namespace Managements::Audio
