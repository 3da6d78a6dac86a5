// MainBoard: the board root of a level. Initialize reads the chosen stage's board size and builds the
// ring through its TileCreator, then turns the root to _boardAngle degrees about X (replacing its scene
// rotation) and moves it by _offset, so the ring, placed in world space before, turns and moves with it.
// Setup lays out the stage's action tiles: the tile service's bag for the chosen stage, shuffled with the
// game's seeded generator, or, when waves of the stage were already cleared, the recorded tiles.
//
// Without a board size for the chosen stage, "Board Size Is not correct" is logged at error level and no
// ring is built; Setup then places nothing. A stage with no bag places no action tiles (the record is still
// cleared), as does a bag larger than the ring.
//
// The board is initialised and set up once per level, by the turn loop (it is not on the level's list).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/Fwd.h"
#include "game/managements/core/ISetuppable.h"
#include "game/managements/gameplay/board/TileCreator.h"
#include "game/managements/gameplay/board/TilesData.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <memory>
#include <string>
#include <vector>

namespace Managements::Gameplay {

class MainBoard final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    // Scene values: the tile template's name, the tilt in degrees about X and the move from the scene position.
    void SetSceneValues(std::string tileTemplate, float boardAngle, Engine::Vector3 offset);

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override;

    // The ring's length; 0 without a ring.
    int TileCount() const;
    // Null without a ring.
    TileCreator* GetTileCreator() const { return _tileCreator.get(); }
    TileBase* GetTileBuyIndex(int index) const;
    const std::vector<TilesData>& BagTileTypes() const { return _bagTileTypes; }

private:
    std::string _tileTemplate;
    float _boardAngle = 0.0f;
    Engine::Vector3 _offset{0.0f};
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Services::Abstraction::ITileService* _tileService = nullptr;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    // Shared with the tile service, which keeps it weakly for the card screen.
    std::shared_ptr<TileCreator> _tileCreator;
    std::vector<TilesData> _bagTileTypes;
};

} // namespace Managements::Gameplay
