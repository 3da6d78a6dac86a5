/*
 * Turns the chosen stage into a playable ring: Initialize looks up the services, sizes and builds
 * the ring, then poses the board root, and Setup fills the ring with action tiles. Setup depends
 * on the services and the ring that Initialize leaves behind, and places nothing when there is no
 * ring. The remaining methods pass questions on to the ring and answer 0 or null without one.
 */
#include "game/managements/gameplay/board/MainBoard.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "game/common/Numeric.h"
#include "game/services/abstraction/ITileService.h"
#include "game/services/abstraction/IWaveService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <utility>

namespace Managements::Gameplay {

using Voskari::DependencyInjection::Extensions::GetService;

void MainBoard::SetSceneValues(std::string tileTemplate, float boardAngle, Engine::Vector3 offset)
{
    _tileTemplate = std::move(tileTemplate);
    _boardAngle = boardAngle;
    _offset = offset;
}

void MainBoard::Initialize(IServiceProvider* serviceProvider)
{
    if (serviceProvider != nullptr) {
        _waveService = GetService<Services::Abstraction::IWaveService>(serviceProvider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
        _tileService = GetService<Services::Abstraction::ITileService>(serviceProvider);
    }
    std::optional<Services::Abstraction::IWaveService::BoardSize> size;
    if (_waveService != nullptr) {
        size = _waveService->GetSizeOfBoard();
    }
    if (size) {
        // The size's x counts rows, which run along world X, and its y counts columns, which run
        // along world Z.
        const int rows = Common::Numeric::TruncateToInt(static_cast<double>(size->x));
        const int columns = Common::Numeric::TruncateToInt(static_cast<double>(size->y));
        _tileCreator = TileCreator::Create(rows, columns, _tileTemplate, serviceProvider, GetTransform(), *this);
    } else {
        Engine::Log::Error("Board Size Is not correct");
    }
    // The ring must exist by now: its tiles are put at world height 0, so tilting the root first
    // would leave them lying flat instead of following the tilt. The move is relative to the
    // current position, so a second call would add the offset again.
    GetTransform().SetRotation(Engine::Math::AngleAxis(_boardAngle, Engine::Math::Right));
    GetTransform().SetPosition(GetTransform().Position() + _offset);
}

void MainBoard::Setup()
{
    _bagTileTypes.clear();
    if (_tileService != nullptr && _waveService != nullptr) {
        const auto& bags = _tileService->TilesData();
        const auto bag = bags.find(_waveService->ChoosedStage());
        if (bag != bags.end()) {
            // A copy, so the shuffle below leaves the service's bag in its own order.
            _bagTileTypes = bag->second;
        } else {
            Engine::Log::ErrorF("Stage {0} has no board bag; the board gets no action tiles",
                                _waveService->ChoosedStage());
        }
    }
    // The shuffle runs before the tests for a ring and for cleared waves, so it uses up the same
    // random draws on a new and a resumed board. A bag of 4 takes three draws, for k = 4, 3 and 2.
    Engine::Random& random = Engine::Random::Shared();
    for (int k = static_cast<int>(_bagTileTypes.size()); k >= 2; --k) {
        const int r = random.Range(0, k);
        std::swap(_bagTileTypes[static_cast<std::size_t>(r)], _bagTileTypes[static_cast<std::size_t>(k - 1)]);
    }
    if (_tileCreator == nullptr) {
        return;
    }
    if (_waveService != nullptr && _waveService->PassedWavesCount() != 0) {
        _tileCreator->LoadTiles();
    } else {
        _tileCreator->FillActionTiles(_bagTileTypes);
    }
}

int MainBoard::TileCount() const
{
    return _tileCreator != nullptr ? _tileCreator->TileCount : 0;
}

TileBase* MainBoard::GetTileBuyIndex(int index) const
{
    return _tileCreator != nullptr ? _tileCreator->GetTileBuyIndex(index) : nullptr;
}

} // namespace Managements::Gameplay
