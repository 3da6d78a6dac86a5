/*
 * Translates a landed tile into numbers and magic events. The four value queries share ValueOfKind
 * and differ only in the kind they accept and their fallback, while ResolveMagic asks the tile
 * service for an amount and broadcasts it. The resolver keeps only the two services taken in the
 * constructor, so its answers depend on the tile and the tile service alone.
 */
#include "game/managements/gameplay/board/ActionResolver.h"

#include "game/common/Numeric.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/board/ActionTileBase.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/board/TileExtension.h"
#include "game/services/abstraction/ITileService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

namespace Managements::Gameplay {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

ActionResolver::ActionResolver(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    if (serviceProvider != nullptr) {
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
        _tileService = GetService<Services::Abstraction::ITileService>(serviceProvider);
    }
}

float ActionResolver::ValueOfKind(const TileBase& tile, ETileType kind, float otherwise) const
{
    // A tile may have no action tile; it then counts as a mismatch and yields the fallback. The
    // number comes from the tile itself, the action tile only tells the kind.
    const ActionTileBase* actionTile = tile.ActionTile();
    if (actionTile != nullptr && actionTile->TileType == kind) {
        return tile.Value();
    }
    return otherwise;
}

float ActionResolver::ResolveAttack(const TileBase& tile) const
{
    // The fallback is 1 here, not 0 as in the other queries, so a Coin tile worth 5 still answers
    // 1 for attack.
    return ValueOfKind(tile, ETileType::Attack, 1.0f);
}

float ActionResolver::ResolveCoin(const TileBase& tile) const
{
    return ValueOfKind(tile, ETileType::Coin, 0.0f);
}

float ActionResolver::ResolveHeal(const TileBase& tile) const
{
    return ValueOfKind(tile, ETileType::Health, 0.0f);
}

float ActionResolver::ResolveTrap(const TileBase& tile) const
{
    return ValueOfKind(tile, ETileType::Trap, 0.0f);
}

void ActionResolver::ResolveMagic(ETileType type) const
{
    // Leaves before the tile service is asked, so ordinary kinds cost no lookup and send no event.
    if (!TileExtension::IsMagicTile(type)) {
        return;
    }
    // Without a tile service the event still goes out, with an amount of 0.
    const float value = _tileService != nullptr ? _tileService->GetItemValue(type) : 0.0f;
    // The fraction is dropped, not rounded: 2.9 becomes 2.
    const std::int32_t amount = Common::Numeric::TruncateToInt(static_cast<double>(value));
    switch (type) {
    case ETileType::Magic_Freeze:
        EventExtension::BroadcastEvent<EEventType::FreezeEnemy>(*_event, amount);
        break;
    case ETileType::Magic_Hex:
        EventExtension::BroadcastEvent<EEventType::ChangeEnemyToHex>(*_event, amount);
        break;
    case ETileType::Magic_Duplicate:
        EventExtension::BroadcastEvent<EEventType::AddGhostToBoard>(*_event, amount);
        break;
    case ETileType::Magic_Orb3:
        EventExtension::BroadcastEvent<EEventType::AddOrbToHero>(*_event, amount);
        break;
    case ETileType::Magic_HpDebuff:
        EventExtension::BroadcastEvent<EEventType::HpDebuffEnemy>(*_event, amount);
        break;
    // Reached by a kind that passes the check above but has no event here; nothing is sent for it.
    default:
        break;
    }
}

} // namespace Managements::Gameplay
