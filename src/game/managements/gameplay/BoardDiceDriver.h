// BoardDiceDriver: the board-and-dice part of the battle's turn loop, in one place, until the turn loop
// itself is part of the level. It is the one owner of the board's and the dice manager's Initialize and
// Setup (neither is on the level's list), and it does what the turn loop does with a throw: outlines the
// tile the walk of the sum reaches from the walker's ring index (HighlightPath) and, when the sum is
// handed over, moves that index on by the sum.
//
// The turn loop replaces this component: it takes over the same Initialize/Setup calls and callbacks.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/managements/core/ISetuppable.h"

#include <cstdint>
#include <vector>

namespace Voskari::EventDomain::Abstraction {
class IEvent;
} // namespace Voskari::EventDomain::Abstraction

namespace Managements::Gameplay {

class DiceManager;
class MainBoard;
class RiggedDice;
class TileBase;

class BoardDiceDriver final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    void SetSceneReferences(MainBoard* mainBoard, DiceManager* diceManager);

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override;

    int CurrentTileIndex() const { return _currentTileIndex; }
    // k tiles from index c: (c + i) mod TileCount for i = 1..k; empty without a ring.
    std::vector<TileBase*> GetNextTiles(int from, int steps) const;

private:
    void OnShowHighlight(RiggedDice* dice, std::int32_t sum);
    void OnDiceClicked(std::int32_t sum, bool chosen);

    Engine::Ref<MainBoard> _mainBoard;
    Engine::Ref<DiceManager> _diceManager;
    Voskari::EventDomain::Abstraction::IEvent* _event = nullptr;
    int _currentTileIndex = 0;
};

} // namespace Managements::Gameplay
