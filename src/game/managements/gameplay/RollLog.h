// RollLog: one log line per throw of the dice, for the headless battle runs, from events only:
//
//   Roll 3: 4 + 2 = 6, outlined tile 4 of 10
//   Roll 3: pair, action tiles doubled
//
// The faces come with OnDiceStopped and the sum with OnShowHighlight; the outlined tile (the ring index of
// the board tile whose collider is on: only the target tile can be tapped) is read in the frame after the
// sum, once whoever answers OnShowHighlight has outlined it. A pair adds the second line when the tiles
// are doubled (OnDicePaired). Numbering starts at 1 with each level.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Fwd.h"
#include "game/managements/core/ISetuppable.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <cstdint>
#include <vector>

namespace Managements::Gameplay {

class MainBoard;
class RiggedDice;

class RollLog final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    void SetBoard(MainBoard* board);

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override;

    int Rolls() const { return _rolls; }

protected:
    void Update() override;

private:
    void OnDiceStopped(RiggedDice* dice, std::int32_t value);
    void OnShowHighlight(RiggedDice* dice, std::int32_t sum);
    void OnDicePaired();
    int OutlinedTileIndex() const;

    Engine::Ref<MainBoard> _board;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    std::vector<std::int32_t> _faces;
    std::int32_t _sum = 0;
    bool _pending = false;
    int _rolls = 0;
};

} // namespace Managements::Gameplay
