// HUDRewardEffect: the coin flight to the top bar's counter. On OnGetResource with Coin (other types are
// ignored) it runs a flight on the task runner:
//   1. spawn point: the source's screen position, then the world point in the effect's canvas rectangle
//      under it (through the canvas's world camera unless the canvas is an overlay); no source -> (0, 0, 0);
//   2. n = the reward clamped to 1 ... MAX_CASH_COUNT coins of reward / n each, the last one also taking
//      the remainder (7 -> seven of 1; 25 -> nine of 2 and one of 7; 0 -> one of 0);
//   3. coin i is taken from the pool ("HUDCoinItem"), placed under the effect at the spawn point plus (x, 0, z)
//      from two random points in a circle of RADIUS, and sent flying; CREATE_DELAY (scaled) between coins;
//   4. landing: the first coin of the flight plays CoinReachedHUD; the landing particle plays; the coin goes
//      back to its pool; the optional callback runs; OnUIItemReachedToTarget (Coin, amount) is broadcast.
// Arrival counting is kept per flight: each flight counts its own coins down, and a second flight never
// touches the first one's count. OnAllCoinsReachedHUD is broadcast once when a flight's last coin has
// landed and no other flight still has coins in the air, so overlapping flights end in one announcement
// after the last of their coins, and a wave's end that waits for it can never stall on a lost count.
// A hidden effect (its object inactive, e.g. the menu's under a battle) ignores OnGetResource, so one
// reward never flies twice. Coins are credited by whoever broadcasts OnGetResource; the flight only moves
// the shown counter. The flight's routine holds the effect by Ref and ends when the effect is gone.
#pragma once

#include "engine/anim/ParticleEffect.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/pool_system/abstraction/IPool.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace UI::Screen::TopBar {

class HUDRewardItem;

class HUDRewardEffect final : public Engine::Component
{
public:
    static constexpr std::int32_t MAX_CASH_COUNT = 10;
    static constexpr float CREATE_DELAY = 0.03f;
    static constexpr float RADIUS = 0.4f;

    struct Parts
    {
        Engine::Transform* destination = nullptr;
        Engine::ParticleEffect* particleSystem = nullptr;
        float radius = RADIUS;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);
    // The canvas the spawn point is found in (the gameplay screen sets its parent canvas).
    void SetCanvas(Engine::Canvas* canvas) { _canvas = Engine::Ref<Engine::Canvas>(canvas); }
    void SetData(Engine::Canvas* canvas) { SetCanvas(canvas); }
    // Run on each landing (may be empty).
    void SetGetReward(std::function<void()> getReward) { _getReward = std::move(getReward); }

    void OnInitialized(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);
    void OnGetResource(Common::Enums::ECurrencyType type, std::int32_t count, Engine::Transform* source);

    // The coin amounts of a flight for a reward (its size is the number of coins).
    static std::vector<std::int32_t> SplitReward(std::int32_t reward);
    // The coins still in the air, over every flight.
    std::int32_t RemainingCoinsToReach() const;
    // The flights with coins still in the air.
    std::size_t FlightsInAir() const { return _remainingCoinsToReach.size(); }
    // Initialised, alive and shown: an OnGetResource with coins now starts a flight that ends in
    // OnAllCoinsReachedHUD.
    bool IsListening() const;
    // Whether the world has an effect that is listening.
    static bool AnyListening(const Engine::World& world);

private:
    static Engine::Routine Flight(Engine::Ref<HUDRewardEffect> self, std::uint64_t flightId,
                                  std::vector<std::int32_t> amounts, Engine::Vector3 spawn);
    void LaunchCoin(std::uint64_t flightId, int index, std::int32_t amount, Engine::Vector3 spawn);
    Engine::Vector3 SpawnPoint(Engine::Transform* source) const;
    // coin is null for a coin the pool could not give: it lands at once.
    void Land(std::uint64_t flightId, int index, HUDRewardItem* coin, std::int32_t amount);

    Engine::Ref<Engine::SceneObject> _destination; // the counter's object
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::ParticleEffect> _particleSystem;
    float _radius = RADIUS;
    std::function<void()> _getReward;
    // Coins still to land, per flight.
    std::map<std::uint64_t, std::int32_t> _remainingCoinsToReach;
    std::uint64_t _nextFlightId = 1;

    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
    // The scheduler is a scene component: kept by handle.
    Engine::Ref<Voskari::TaskDomain::Abstraction::ITaskRunner> _taskRunner;
    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Voskari::PoolDomain::Abstraction::IPool* _pool = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
};

} // namespace UI::Screen::TopBar
