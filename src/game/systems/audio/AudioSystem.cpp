/*
 * Turns sound ids, enemy ids and music events into calls on audio sources. An effect request
 * passes the settings check, finds its record in one of the lists given at set-up and ends in
 * Play, which borrows a pooled source and books its return. Music takes a separate path: its
 * handlers act on one source held by handle and do nothing while that handle is empty. That source
 * has to be set before Initialization, which applies the music switch to it straight away.
 */
#include "game/systems/audio/AudioSystem.h"

#include "engine/random/Random.h"
#include "game/common/extensions/EventExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>
#include <utility>

namespace Managements::Audio {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using System::Audio::EEnemyAudio;
using System::Audio::EGameplayAudio;
using System::Audio::EMusic;
using System::Audio::EUIAudio;
using Voskari::DependencyInjection::Extensions::GetService;
namespace AudioData = Services::Data::Audio;

namespace {

// The first record with the id drawn from the list; null for an empty list or record list.
template <class Record, class Id>
const Record* Choose(const std::vector<Record>& records, const std::vector<Id>& ids)
{
    // An empty id list leaves before the generator is touched, so the seeded sequence stays where
    // it was.
    if (ids.empty() || records.empty()) {
        return nullptr;
    }
    // The index needs a range that excludes its upper bound: three ids give 0, 1 or 2. An id
    // listed twice is twice as likely, and a drawn id without a record gives null; no second draw
    // is made.
    const int index = Engine::Random::Shared().Range(0, static_cast<int>(ids.size()));
    const Id id = ids[static_cast<std::size_t>(index)];
    const auto found = std::find_if(records.begin(), records.end(),
                                    [id](const Record& record) { return record.AudioEffect == id; });
    return found != records.end() ? &*found : nullptr;
}

} // namespace

void AudioSystem::SetGameplayAudio(std::vector<AudioData::GameplayAudio> records)
{
    _gameplayAudio = std::move(records);
}

void AudioSystem::SetUiAudio(std::vector<AudioData::UiAudioData> records)
{
    _uiAudioData = std::move(records);
}

void AudioSystem::SetEnemyDamageAudio(std::vector<AudioData::EnemyAudioData> records)
{
    _enemyDamageAudio = std::move(records);
}

void AudioSystem::SetMusicAudio(std::vector<AudioData::MusicAudioData> records)
{
    _musicAudioData = std::move(records);
}

void AudioSystem::SetMusicAudioSource(Engine::AudioSource* source)
{
    _musicAudioSource = Engine::Ref<Engine::AudioSource>(source);
}

void AudioSystem::Initialization(IServiceProvider* serviceProvider)
{
    if (serviceProvider == nullptr) {
        return;
    }
    _settingService = GetService<Services::Abstraction::Setting::ISettingService>(serviceProvider);
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    _pool = GetService<Voskari::PoolDomain::Abstraction::IPool>(serviceProvider);
    _taskRunner = GetService<Voskari::TaskDomain::Abstraction::ITaskRunner>(serviceProvider);
    EventExtension::ListenToEvent<EEventType::OnMusicStateChanged, &AudioSystem::OnMusicStateChanged>(*_event,
                                                                                                      this);
    // Runs the handler by hand for the current setting, so the music does not wait for an event:
    // with music on, a source that is neither paused nor playing is started here.
    OnMusicStateChanged(IsMusicOn());
    EventExtension::ListenToEvent<EEventType::OnLevelStarted, &AudioSystem::OnLevelStarted>(*_event, this);
}

bool AudioSystem::IsSfxOn() const
{
    return _settingService->IsSfxOn();
}

bool AudioSystem::IsMusicOn() const
{
    return _settingService->IsMusicOn();
}

Engine::AudioSource* AudioSystem::PlaySound(const std::vector<EGameplayAudio>& audioEffects)
{
    if (!IsSfxOn()) {
        return nullptr;
    }
    return Play(Choose(_gameplayAudio, audioEffects));
}

Engine::AudioSource* AudioSystem::PlaySound(const std::vector<EUIAudio>& audioEffects)
{
    if (!IsSfxOn()) {
        return nullptr;
    }
    return Play(Choose(_uiAudioData, audioEffects));
}

Engine::AudioSource* AudioSystem::PlayEnemyDamageSound(std::string_view enemyId)
{
    // The empty check also covers the fallback below, since front() on an empty vector is
    // undefined.
    if (!IsSfxOn() || _enemyDamageAudio.empty()) {
        return nullptr;
    }
    const auto found = std::find_if(_enemyDamageAudio.begin(), _enemyDamageAudio.end(),
                                    [enemyId](const AudioData::EnemyAudioData& record) {
                                        return System::Audio::EnemyAudioName(record.AudioEffect) == enemyId;
                                    });
    // An id that matches no record plays the first one, which is Bear in the list
    // AudioSystemContent builds.
    return Play(found != _enemyDamageAudio.end() ? &*found : &_enemyDamageAudio.front());
}

// Takes the base record, so all three effect lists end here and callers can pass on a null from
// Choose. The record is tested before the pool is asked, so no source is taken out for a missing
// clip.
Engine::AudioSource* AudioSystem::Play(const AudioData::AudioData* record)
{
    if (record == nullptr || record->AudioClip == nullptr || _pool == nullptr) {
        return nullptr;
    }
    const std::string key(AUDIO_SOURCE_POOL_KEY);
    auto* source = dynamic_cast<Engine::AudioSource*>(_pool->GetGameComponent(key));
    if (source == nullptr) {
        return nullptr;
    }
    source->SetClip(record->AudioClip);
    source->Play();
    if (_taskRunner != nullptr) {
        // The task runs after this call has returned, so the pool pointer, the key and the handle
        // are captured by value; a reference to the local key would dangle.
        Voskari::PoolDomain::Abstraction::IPool* pool = _pool;
        _taskRunner->StartDelayTask(
            record->AudioClip->length,
            Voskari::TaskDomain::Abstraction::ITaskRunner::Action::Bound(
                this, [pool, key, sourceRef = Engine::Ref<Engine::AudioSource>(source)] {
                    // The handle is resolved when the delay ends: a source destroyed by then gives
                    // null and is not put back.
                    if (Engine::AudioSource* pooled = sourceRef.Get()) {
                        pool->AddGameComponent(*pooled, key);
                    }
                }));
    }
    return source;
}

void AudioSystem::PlaySound(EGameplayAudio audioEffect, Engine::Vector3 position)
{
    if (!IsSfxOn()) {
        return;
    }
    const auto found = std::find_if(
        _gameplayAudio.begin(), _gameplayAudio.end(),
        [audioEffect](const AudioData::GameplayAudio& record) { return record.AudioEffect == audioEffect; });
    if (found == _gameplayAudio.end() || found->AudioClip == nullptr) {
        return;
    }
    Engine::AudioSource::PlayClipAtPoint(found->AudioClip, position, _worldSpaceAudioVoloume);
}

void AudioSystem::OnMusicStateChanged(bool isOn)
{
    Engine::AudioSource* music = _musicAudioSource.Get();
    if (music == nullptr) {
        return;
    }
    if (!isOn) {
        music->Pause();
    } else if (music->IsPaused()) {
        music->UnPause();
    } else if (!music->IsPlaying()) {
        music->Play();
    }
}

void AudioSystem::OnLevelStarted(const std::string& levelName)
{
    ChangeMusic(levelName == MAIN_MENU_LEVEL_NAME ? EMusic::MainMenu : EMusic::Battle);
}

void AudioSystem::ChangeMusic(EMusic music)
{
    Engine::AudioSource* source = _musicAudioSource.Get();
    if (source == nullptr) {
        return;
    }
    for (const AudioData::MusicAudioData& record : _musicAudioData) {
        if (record.AudioEffect != music) {
            continue;
        }
        // The clip is changed even while music is off, so switching it on later works on the new
        // track. A track without a record leaves the source as it was.
        source->SetClip(record.AudioClip);
        if (IsMusicOn()) {
            source->Play();
        } else {
            source->Stop();
        }
    }
}

} // namespace Managements::Audio
