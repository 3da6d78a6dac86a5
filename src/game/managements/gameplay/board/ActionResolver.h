// ActionResolver: what a landed tile gives. Attack answers the current value of an Attack action tile and
// 1 for any other tile; coin, heal and trap answer the current value of a tile of their kind and 0 for any
// other. ResolveMagic announces a magic item's value (the tile service's value for the kind), cut toward
// zero to a whole number, under the event of its kind; other kinds do nothing.
#pragma once

#include "game/Fwd.h"
#include "game/managements/gameplay/board/ETileType.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

namespace Managements::Gameplay {

class TileBase;

class ActionResolver
{
public:
    explicit ActionResolver(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);

    float ResolveAttack(const TileBase& tile) const;
    float ResolveCoin(const TileBase& tile) const;
    float ResolveHeal(const TileBase& tile) const;
    float ResolveTrap(const TileBase& tile) const;
    void ResolveMagic(ETileType type) const;

private:
    float ValueOfKind(const TileBase& tile, ETileType kind, float otherwise) const;

    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Services::Abstraction::ITileService* _tileService = nullptr;
};

} // namespace Managements::Gameplay
