// EnemySpriteCollection: the enemies' portraits, the data object "EnemySpriteCollection" (a list of sprite
// names of the sprite library, assets/data/EnemySpriteCollection.json). GetEnemySprite gives the first
// sprite named after the enemy id, or null when the list has none.
#pragma once

#include "engine/base/Result.h"
#include "voskari/resource_system/data/SpriteCollection.h"

#include <string>
#include <string_view>

namespace Engine {
struct Sprite;
} // namespace Engine

namespace Managements::Gameplay::Enemy {

class EnemySpriteCollection
{
public:
    static constexpr std::string_view ASSET_NAME = "EnemySpriteCollection";

    Engine::Status ReadJson(std::string_view text) { return _sprites.ReadJson(text); }
    void SetObjectName(std::string name) { _sprites.SetObjectName(std::move(name)); }

    const Engine::Sprite* GetEnemySprite(std::string_view enemyId) const { return _sprites.FindSprite(enemyId); }
    const Voskari::ResourceDomain::Data::SpriteCollection& Sprites() const { return _sprites; }

private:
    Voskari::ResourceDomain::Data::SpriteCollection _sprites;
};

} // namespace Managements::Gameplay::Enemy
