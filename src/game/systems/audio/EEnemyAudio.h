// EEnemyAudio: the enemies that have a hit sound of their own. A member's name is compared with an enemy id
// exactly (EnemyAudioName), so every enemy id of the stage sheet is one of these names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace System::Audio {

enum class EEnemyAudio : std::int32_t
{
    Bear = 0,
    Goblin_Skinny = 1,
    Goblin_Fat = 2,
    Skeleton = 3,
    DemonKnight = 4,
    Wolf = 5,
    Witch_Purple = 6,
    Skeleton_Sword = 7,
    Dragon = 8,
    Demon = 9,
    Ghost_Skull = 10,
};

inline constexpr std::array<std::string_view, 11> ENEMY_AUDIO_NAMES = {
    "Bear",         "Goblin_Skinny",  "Goblin_Fat", "Skeleton", "DemonKnight", "Wolf",
    "Witch_Purple", "Skeleton_Sword", "Dragon",     "Demon",    "Ghost_Skull"};

// The member's name; empty for a value that is not a member.
constexpr std::string_view EnemyAudioName(EEnemyAudio id)
{
    const auto index = static_cast<std::int32_t>(id);
    return index >= 0 && index < static_cast<std::int32_t>(ENEMY_AUDIO_NAMES.size())
               ? ENEMY_AUDIO_NAMES[static_cast<std::size_t>(index)]
               : std::string_view{};
}

// The member with exactly that name, if any.
constexpr std::optional<EEnemyAudio> EnemyAudioFromName(std::string_view name)
{
    for (std::size_t index = 0; index < ENEMY_AUDIO_NAMES.size(); ++index) {
        if (ENEMY_AUDIO_NAMES[index] == name) {
            return static_cast<EEnemyAudio>(index);
        }
    }
    return std::nullopt;
}

} // namespace System::Audio
