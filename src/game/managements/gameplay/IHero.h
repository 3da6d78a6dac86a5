// IHero: the hero as the turn loop and the hero service see him. The hero is a scene component; whoever
// keeps him across frames holds an Engine::Ref<IHero>, never a bare pointer.
//
// Slot order: IsMoving, CurrentTileIndex (get, set), Location, DamagePoint, Health, Heal, MoveTo,
// TakeDamage, DoDestroy, SetData, Attack, Damage, ResetRotation, ShowTrapParticle.
//  - MoveTo walks the given tiles in order and calls onMoveDone with the landing tile when the walk ends
//    (before the hero announces OnPlayerMoveDone).
//  - TakeDamage is an enemy's hit, Damage a trap's; a halo-armour charge absorbs either.
//  - SetData places the hero for a level: world position, ring index, and the callback of his death.
//  - Attack turns to the enemy and shoots one arrow; onAttackDone runs when it hits.
#pragma once

#include "engine/delegate/Delegate.h"
#include "engine/scene/Math.h"
#include "game/managements/core/ISetuppable.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace Managements::Gameplay {

class TileBase;

class IHero : public Managements::Core::ISetuppable
{
public:
    using MoveDone = Engine::Delegate<void(TileBase*)>;
    using Died = Engine::Delegate<void(IHero*)>;
    using AttackDone = Engine::Delegate<void()>;

    virtual bool IsMoving() const = 0;
    virtual std::int32_t CurrentTileIndex() const = 0;
    virtual void SetCurrentTileIndex(std::int32_t index) = 0;
    virtual Engine::Transform& Location() = 0;
    virtual Engine::Transform& DamagePoint() = 0;
    virtual std::int32_t Health() const = 0;
    virtual void Heal(std::int32_t value) = 0;
    virtual void MoveTo(const std::vector<TileBase*>& tiles, MoveDone onMoveDone) = 0;
    virtual void TakeDamage(std::int32_t value) = 0;
    virtual void DoDestroy() = 0;
    virtual void SetData(Engine::Vector3 position, std::int32_t startIndex, Died onDied) = 0;
    virtual void Attack(Engine::Transform& enemy, AttackDone onAttackDone) = 0;
    virtual void Damage(std::int32_t trapValue) = 0;
    virtual void ResetRotation(TileBase& tile) = 0;
    virtual void ShowTrapParticle() = 0;
};

} // namespace Managements::Gameplay
