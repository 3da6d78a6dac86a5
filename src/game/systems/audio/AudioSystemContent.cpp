/*
 * Builds the sound records from a JSON list and hands them to a new AudioSystem. ReadSheet turns
 * the list into a map keyed by group and id, ClipFor makes a clip from it for each id the enums
 * define, and AddTo collects those clips into the record lists. The enums decide which records
 * exist, not the file: an extra row is simply never looked up. The map is needed only during
 * AddTo, since the records hold the clips themselves.
 */
#include "game/systems/audio/AudioSystemContent.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/systems/audio/AudioSystem.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Managements::Audio {

namespace {

using System::Audio::EGameplayAudio;
using System::Audio::EMusic;
using System::Audio::EUIAudio;
namespace AudioData = Services::Data::Audio;

// What a clip the list leaves out plays for: a short effect, a long track.
constexpr float DEFAULT_EFFECT_LENGTH = 0.5f;
constexpr float DEFAULT_MUSIC_LENGTH = 96.0f;
// Longer than any effect or track the game ships; a length past it is a damaged row.
constexpr float LONGEST_CLIP = 600.0f;

// One accepted row; ReadSheet stores only lengths above 0 and up to LONGEST_CLIP.
struct Entry
{
    std::string file;
    float length = 0.0f;
};

using Sheet = std::map<std::pair<std::string, std::string>, Entry, std::less<>>;

// Reports problems through the log and still returns a usable map. Damage costs as little as
// possible: an unreadable file leaves the map empty, a bad group loses that group, and a bad row
// loses only itself.
Sheet ReadSheet()
{
    Sheet sheet;
    const std::string name(AudioSystemContent::AUDIO_DATA);
    auto text = Engine::Resources::LoadText(name);
    if (!text) {
        Engine::Log::ErrorF("The sound list {0} could not be read ({1}): the game is silent", name,
                            text.ErrorMessage());
        return sheet;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object,
    // so the one check below catches both broken text and a wrong top-level type.
    const nlohmann::json root = nlohmann::json::parse(text.Value(), nullptr, false);
    if (!root.is_object()) {
        Engine::Log::ErrorF("The sound list {0} is not a JSON object: the game is silent", name);
        return sheet;
    }
    for (const auto& [group, rows] : root.items()) {
        if (!rows.is_array()) {
            Engine::Log::ErrorF("The sound list {0}: the group {1} is not a list; its sounds are silent",
                                name, group);
            continue;
        }
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const nlohmann::json& item = rows[row];
            // The order matters: each key is confirmed before it is read, because operator[] on a
            // const JSON object must not be given a missing key.
            const bool valid = item.is_object() && item.contains("Id") && item["Id"].is_string() &&
                               item.contains("File") && item["File"].is_string() && item.contains("Length") &&
                               item["Length"].is_number();
            const double length = valid ? item["Length"].get<double>() : 0.0;
            // A length of 600 passes, while 0 and 600.5 are refused. The finite test stands apart
            // because NaN is neither at most 0 nor above the limit.
            if (!valid || !std::isfinite(length) || length <= 0.0 || length > LONGEST_CLIP) {
                Engine::Log::ErrorF(
                    "The sound list {0}: row {1} of {2} needs an Id, a File and a Length above 0 "
                    "and at most {3} s; that sound is silent",
                    name, row, group, LONGEST_CLIP);
                continue;
            }
            // When a group repeats an id, the later row replaces the earlier one.
            sheet[{group, item["Id"].get<std::string>()}] =
                Entry{item["File"].get<std::string>(), static_cast<float>(length)};
        }
    }
    return sheet;
}

// The group's clip for an id; a silent one of the default length when the list has none.
std::shared_ptr<const Engine::AudioClip> ClipFor(const Sheet& sheet, std::string_view group,
                                                 std::string_view id)
{
    const bool music = group == "Music";
    const std::string name = std::string(group) + "/" + std::string(id);
    const auto found = sheet.find(std::pair<std::string, std::string>(group, id));
    if (found == sheet.end()) {
        return Engine::AudioClip::Make(name, music ? DEFAULT_MUSIC_LENGTH : DEFAULT_EFFECT_LENGTH, {}, music);
    }
    return Engine::AudioClip::Make(name, found->second.length, found->second.file, music);
}

} // namespace

AudioSystem& AudioSystemContent::AddTo(Engine::SceneObject& startupObject)
{
    auto& audio = startupObject.AddComponent<AudioSystem>();
    const Sheet sheet = ReadSheet();
    // This lambda hides the function of the same name, so the call inside has to be qualified.
    const auto ClipFor = [&sheet](std::string_view group, std::string_view id) {
        return Managements::Audio::ClipFor(sheet, group, id);
    };

    std::vector<AudioData::GameplayAudio> gameplay;
    // Starts at 1 to skip None and ends at the last member, giving 31 records. A member added
    // after DoubleDice gets no record until this bound and the name array are extended.
    for (std::int32_t id = 1; id <= static_cast<std::int32_t>(EGameplayAudio::DoubleDice); ++id) {
        const auto effect = static_cast<EGameplayAudio>(id);
        gameplay.push_back({{ClipFor("Gameplay", System::Audio::GameplayAudioName(effect))}, effect});
    }
    std::vector<AudioData::UiAudioData> ui;
    for (std::int32_t id = 1; id <= static_cast<std::int32_t>(EUIAudio::UpgradeBuyItem); ++id) {
        const auto effect = static_cast<EUIAudio>(id);
        ui.push_back({{ClipFor("UI", System::Audio::UiAudioName(effect))}, effect});
    }
    std::vector<AudioData::EnemyAudioData> enemies;
    // Enemy ids start at 0, so the array index is the enum value. Order counts here: the first
    // record, Bear, is what PlayEnemyDamageSound falls back to.
    for (std::size_t id = 0; id < System::Audio::ENEMY_AUDIO_NAMES.size(); ++id) {
        enemies.push_back({{ClipFor("Enemy", System::Audio::ENEMY_AUDIO_NAMES[id])},
                           static_cast<System::Audio::EEnemyAudio>(id)});
    }
    const auto menuTrack = ClipFor("Music", System::Audio::MusicName(EMusic::MainMenu));
    const auto battleTrack = ClipFor("Music", System::Audio::MusicName(EMusic::Battle));

    audio.SetGameplayAudio(std::move(gameplay));
    audio.SetUiAudio(std::move(ui));
    audio.SetEnemyDamageAudio(std::move(enemies));
    audio.SetMusicAudio({{{menuTrack}, EMusic::MainMenu}, {{battleTrack}, EMusic::Battle}});
    audio.SetWorldSpaceAudioVolume(WORLD_SPACE_VOLUME);

    Engine::SceneObject& musicObject =
        Engine::SceneObject::Create(std::string(MUSIC_SOURCE_NAME), &startupObject.GetTransform());
    auto& music = musicObject.AddComponent<Engine::AudioSource>();
    music.SetLoop(true);
    // Only the clip is set here; AudioSystem::Initialization decides from the settings whether it
    // plays.
    music.SetClip(menuTrack);
    audio.SetMusicAudioSource(&music);
    return audio;
}

} // namespace Managements::Audio
