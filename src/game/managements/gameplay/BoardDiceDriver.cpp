/*
 * Tracks the board position between rolls and turns dice sums into tiles. Initialize hands the
 * provider to the board and the dice, and Setup then fixes the starting tile and connects the dice
 * click. Highlighting only reads the position; a click advances it.
 */
#include "game/managements/gameplay/BoardDiceDriver.h"

#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/board/MainBoard.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/dice/DiceManager.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

namespace Managements::Gameplay {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;

void BoardDiceDriver::SetSceneReferences(MainBoard* mainBoard, DiceManager* diceManager)
{
    _mainBoard = mainBoard;
    _diceManager = diceManager;
}

void BoardDiceDriver::Initialize(IServiceProvider* serviceProvider)
{
    if (serviceProvider != nullptr) {
        _event = Voskari::DependencyInjection::Extensions::GetService<Voskari::EventDomain::Abstraction::IEvent>(
            serviceProvider);
    }
    if (MainBoard* board = _mainBoard.Get()) {
        board->Initialize(serviceProvider);
    }
    if (DiceManager* dice = _diceManager.Get()) {
        dice->Initialize(serviceProvider);
    }
    if (_event != nullptr) {
        EventExtension::ListenToEvent<EEventType::OnShowHighlight>(*_event, this, &BoardDiceDriver::OnShowHighlight);
    }
}

void BoardDiceDriver::Setup()
{
    MainBoard* board = _mainBoard.Get();
    if (board != nullptr) {
        board->Setup();
        // Read after the board's own Setup. Without a tile creator the index keeps its earlier
        // value.
        if (TileCreator* creator = board->GetTileCreator()) {
            _currentTileIndex = creator->HomeTileIndex;
        }
    }
    if (DiceManager* dice = _diceManager.Get()) {
        dice->Setup();
        dice->SetData(DiceManager::DiceClicked(this, &BoardDiceDriver::OnDiceClicked), nullptr);
    }
}

std::vector<TileBase*> BoardDiceDriver::GetNextTiles(int from, int steps) const
{
    std::vector<TileBase*> path;
    const MainBoard* board = _mainBoard.Get();
    const int count = board != nullptr ? board->TileCount() : 0;
    // A missing board counts as zero tiles, and leaving here also keeps the remainder below from
    // dividing by zero.
    if (count <= 0) {
        return path;
    }
    // Starting at 1 leaves out the tile stood on. With 24 tiles, from 22 and 4 steps, the path is
    // 23, 0, 1, 2; zero steps give an empty path.
    for (int i = 1; i <= steps; ++i) {
        path.push_back(board->GetTileBuyIndex((from + i) % count));
    }
    return path;
}

void BoardDiceDriver::OnShowHighlight(RiggedDice* dice, std::int32_t sum)
{
    if (DiceManager* manager = _diceManager.Get()) {
        manager->HighlightPath(GetNextTiles(_currentTileIndex, sum), dice);
    }
}

void BoardDiceDriver::OnDiceClicked(std::int32_t sum, bool /*chosen*/)
{
    const MainBoard* board = _mainBoard.Get();
    const int count = board != nullptr ? board->TileCount() : 0;
    if (count > 0) {
        // Wraps the same way as GetNextTiles, so the new position is the last tile of the path for
        // that sum: (22 + 4) % 24 is 2. The sum must not be negative, because the remainder would
        // keep its sign.
        _currentTileIndex = (_currentTileIndex + sum) % count;
    }
}

} // namespace Managements::Gameplay
