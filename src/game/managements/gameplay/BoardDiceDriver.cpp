#include "game/managements/gameplay/BoardDiceDriver.h"

#include "engine/log/Log.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/board/MainBoard.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/dice/DiceManager.h"
#include "game/managements/gameplay/dice/RiggedDice.h"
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
        EventExtension::ListenToEvent<EEventType::OnDicePaired>(*_event, this, &BoardDiceDriver::OnDicePaired);
    }
}

void BoardDiceDriver::Setup()
{
    MainBoard* board = _mainBoard.Get();
    if (board != nullptr) {
        board->Setup();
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
    if (count <= 0) {
        return path;
    }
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

int BoardDiceDriver::OutlinedTileIndex() const
{
    const MainBoard* board = _mainBoard.Get();
    if (board == nullptr) {
        return -1;
    }
    for (int index = 0; index < board->TileCount(); ++index) {
        const TileBase* tile = board->GetTileBuyIndex(index);
        if (tile != nullptr && tile->IsColliderOn()) {
            return index;
        }
    }
    return -1;
}

void BoardDiceDriver::OnDiceClicked(std::int32_t sum, bool /*chosen*/)
{
    const MainBoard* board = _mainBoard.Get();
    const DiceManager* manager = _diceManager.Get();
    const int count = board != nullptr ? board->TileCount() : 0;
    if (count <= 0 || manager == nullptr) {
        return;
    }
    ++_rolls;
    const int from = _currentTileIndex;
    _currentTileIndex = (from + sum) % count;
    const RiggedDice* first = manager->Dice1();
    const RiggedDice* second = manager->Dice2();
    Engine::Log::InfoF("Roll {0}: {1} + {2} = {3}, from tile {4} to tile {5} of {6}, outlined tile {7}", _rolls,
                       first != nullptr ? first->GetVisibleNumber() : 0,
                       second != nullptr ? second->GetVisibleNumber() : 0, sum, from, _currentTileIndex, count,
                       OutlinedTileIndex());
}

void BoardDiceDriver::OnDicePaired()
{
    Engine::Log::InfoF("Roll {0}: pair, action tiles doubled", _rolls);
}

} // namespace Managements::Gameplay
