/*
 * Turns one coin reward into a staggered flight of pooled coins and reports when they have landed.
 * OnGetResource splits the reward, records how many coins are due under a new flight id and starts
 * the Flight routine, which launches the coins one by one. Each launched coin ends in Land,
 * through its arrival callback or directly when it cannot fly, and Land counts the flight down.
 * The map of remaining coins links these steps, so each coin must reach Land exactly once for the
 * final event to come.
 */
#include "game/ui/screen/topbar/HUDRewardEffect.h"

#include "engine/camera/Camera.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/common/extensions/EventExtension.h"
#include "game/systems/audio/EUIAudio.h"
#include "game/ui/screen/topbar/HUDRewardItem.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace UI::Screen::TopBar {

namespace {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

// A uniform point in the circle of the radius, drawn from the shared seeded generator.
Engine::Vector2 InsideCircle(float radius)
{
    Engine::Random& random = Engine::Random::Shared();
    // The square root keeps the spread even, because area grows with the square of the distance: a
    // draw of 0.25 gives half the radius, and that inner circle holds a quarter of the area.
    // Without it the points would crowd the centre.
    const float distance = radius * std::sqrt(random.Value());
    const float angle = random.Value() * 2.0f * std::numbers::pi_v<float>;
    return Engine::Vector2(distance * std::cos(angle), distance * std::sin(angle));
}

// The source's point on the screen (see the header).
Engine::Vector3 SourceScreenPosition(Engine::Transform* source)
{
    if (source == nullptr) {
        return Engine::Vector3(0.0f);
    }
    const Engine::Vector3 position = source->Position();
    if (source->Owner().GetComponent<Engine::RectTransform>() != nullptr) {
        if (Engine::Canvas* canvas = source->Owner().GetComponentInParent<Engine::Canvas>(true)) {
            // In an overlay canvas the position is already in screen coordinates, so no camera is
            // applied.
            if (canvas->EffectiveRenderMode() == Engine::RenderMode::ScreenOverlay) {
                return position;
            }
            const Engine::Camera* camera = canvas->WorldCamera() != nullptr ? canvas->WorldCamera() : Engine::Camera::Main();
            const Engine::Vector2 screen = Engine::RectPoints::WorldToScreenPoint(camera, position);
            return Engine::Vector3(screen.x, screen.y, 0.0f);
        }
    }
    // Reached by a source that is no rectangle, or by a rectangle without a canvas above it. With
    // no main camera either, the raw position is used.
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        return camera->WorldToScreenPoint(position);
    }
    return position;
}

} // namespace

void HUDRewardEffect::SetParts(const Parts& parts)
{
    // The owner is read only when a destination is given. The object is held by Ref, so LaunchCoin
    // can see that it has gone.
    _destination = Engine::Ref<Engine::SceneObject>(parts.destination != nullptr ? &parts.destination->Owner() : nullptr);
    _particleSystem = Engine::Ref<Engine::ParticleEffect>(parts.particleSystem);
    _radius = parts.radius;
}

void HUDRewardEffect::OnInitialized(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    if (serviceProvider == nullptr) {
        return;
    }
    // Removed while _event still refers to the old bus; after the reassignment below, that
    // subscription could no longer be reached.
    EventExtension::RemoveEventListener<EEventType::OnGetResource>(*_event, this,
                                                                   &HUDRewardEffect::OnGetResource);
    _audioEffect = GetService<System::Audio::IAudioEffect>(serviceProvider);
    _taskRunner = Engine::Ref<Voskari::TaskDomain::Abstraction::ITaskRunner>(
        GetService<Voskari::TaskDomain::Abstraction::ITaskRunner>(serviceProvider));
    _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(serviceProvider);
    _pool = GetService<Voskari::PoolDomain::Abstraction::IPool>(serviceProvider);
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    EventExtension::ListenToEvent<EEventType::OnGetResource>(*_event, this, &HUDRewardEffect::OnGetResource);
}

std::vector<std::int32_t> HUDRewardEffect::SplitReward(std::int32_t reward)
{
    // The lower bound of 1 also keeps the divisions below from dividing by zero when the reward is
    // 0.
    const std::int32_t count = std::clamp(reward, std::int32_t{1}, MAX_CASH_COUNT);
    std::vector<std::int32_t> amounts(static_cast<std::size_t>(count), reward / count);
    // The remainder makes the amounts add up to the reward: 13 gives ten coins, nine of 1 and a
    // last one of 4.
    amounts.back() += reward % count;
    return amounts;
}

std::int32_t HUDRewardEffect::RemainingCoinsToReach() const
{
    std::int32_t total = 0;
    for (const auto& [flight, remaining] : _remainingCoinsToReach) {
        total += remaining;
    }
    return total;
}

bool HUDRewardEffect::IsListening() const
{
    // A missing bus takes no subscription: nothing would reach this effect.
    return _event.IsGiven() && !IsDestroyed() && Owner().ActiveInHierarchy();
}

bool HUDRewardEffect::AnyListening(const Engine::World& world)
{
    const std::vector<HUDRewardEffect*> effects = world.FindObjectsOfType<HUDRewardEffect>();
    return std::any_of(effects.begin(), effects.end(), [](const HUDRewardEffect* effect) { return effect->IsListening(); });
}

void HUDRewardEffect::OnGetResource(ECurrencyType type, std::int32_t count, Engine::Transform* source)
{
    if (type != ECurrencyType::Coin || !IsListening()) {
        return;
    }
    std::vector<std::int32_t> amounts = SplitReward(count);
    const std::uint64_t flightId = _nextFlightId++;
    // The full count is entered before the routine starts, because a coin that cannot fly lands
    // inside LaunchCoin itself. It includes coins not yet launched: with three coins, a first one
    // landing early leaves 2, so the flight cannot end between launches.
    _remainingCoinsToReach[flightId] = static_cast<std::int32_t>(amounts.size());
    // The spawn point is worked out once, here, so the routine never needs the source again and
    // the source may disappear during the flight.
    Engine::Routine routine = Flight(Engine::Ref<HUDRewardEffect>(this), flightId, std::move(amounts), SpawnPoint(source));
    if (auto* taskRunner = _taskRunner.Get()) {
        taskRunner->StartCoroutineTask(std::move(routine));
    } else {
        // Without a task runner the component runs the routine itself.
        StartRoutine(std::move(routine));
    }
}

Engine::Vector3 HUDRewardEffect::SpawnPoint(Engine::Transform* source) const
{
    const Engine::Vector3 screen = SourceScreenPosition(source);
    Engine::Canvas* canvas = _canvas.Get();
    if (canvas == nullptr) {
        return screen;
    }
    // An overlay canvas is drawn without a camera, so null is passed for it.
    const Engine::Camera* camera =
        canvas->EffectiveRenderMode() == Engine::RenderMode::ScreenOverlay ? nullptr : canvas->WorldCamera();
    Engine::Vector3 world(0.0f);
    // When no point in the rectangle's plane is found, the screen point itself serves as the spawn
    // point.
    if (!Engine::RectPoints::ScreenPointToWorldPointInRectangle(canvas->Rect(), Engine::Vector2(screen.x, screen.y),
                                                               camera, world)) {
        return screen;
    }
    return world;
}

// Static, with its parameters taken by value: they live in the coroutine's frame, so they outlast
// the caller and do not depend on the effect being alive.
Engine::Routine HUDRewardEffect::Flight(Engine::Ref<HUDRewardEffect> self, std::uint64_t flightId,
                                        std::vector<std::int32_t> amounts, Engine::Vector3 spawn)
{
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // Looked up afresh for each coin, since the effect may have been destroyed during the
        // wait. The pointer must not be carried across the co_await.
        HUDRewardEffect* effect = self.Get();
        if (effect == nullptr) {
            co_return;
        }
        effect->LaunchCoin(flightId, static_cast<int>(i), amounts[i], spawn);
        co_await Engine::WaitSeconds{CREATE_DELAY};
    }
}

void HUDRewardEffect::LaunchCoin(std::uint64_t flightId, int index, std::int32_t amount, Engine::Vector3 spawn)
{
    HUDRewardItem* coin =
        _pool != nullptr ? _pool->GetGameBehavior<HUDRewardItem>(std::string(HUDRewardItem::POOL_NAME)) : nullptr;
    Engine::SceneObject* destination = _destination.Get();
    if (coin == nullptr || destination == nullptr) {
        // Nothing to fly or nowhere to fly to: the coin counts as landed, so the flight still ends.
        if (coin != nullptr && _pool != nullptr) {
            _pool->AddGameBehavior(*coin);
        }
        // Null is passed because a coin that was obtained has just gone back to the pool; handing
        // it on would make Land return it a second time.
        Land(flightId, index, nullptr, amount);
        return;
    }
    // The parent is set without keeping the world position, so the spawn position has to be set
    // after this.
    coin->GetTransform().SetParent(&GetTransform(), false);
    coin->SortingNum = index;
    const Engine::Vector2 first = InsideCircle(_radius);
    const Engine::Vector2 second = InsideCircle(_radius);
    coin->GetTransform().SetPosition(spawn + Engine::Vector3(first.x, 0.0f, second.y));
    const Engine::Ref<HUDRewardEffect> self(this);
    // The callback holds the effect by Ref, so a coin arriving after the effect has gone does
    // nothing here.
    coin->Fly(*destination, [self, flightId, index, amount](HUDRewardItem& landed) {
        if (HUDRewardEffect* effect = self.Get()) {
            effect->Land(flightId, index, &landed, amount);
        }
    });
}

void HUDRewardEffect::Land(std::uint64_t flightId, int index, HUDRewardItem* coin, std::int32_t amount)
{
    // Index 0 is the first coin launched, which gives one sound per flight however many coins it
    // has.
    if (index == 0) {
        _audioEffect->PlaySound(std::vector<System::Audio::EUIAudio>{System::Audio::EUIAudio::CoinReachedHUD});
    }
    if (Engine::ParticleEffect* particle = _particleSystem.Get()) {
        particle->Play();
    }
    // From here the coin belongs to the pool again and must not be used further down.
    if (coin != nullptr && _pool != nullptr) {
        _pool->AddGameBehavior(*coin);
    }
    if (_getReward) {
        _getReward();
    }
    EventExtension::BroadcastEvent<EEventType::OnUIItemReachedToTarget>(*_event, ECurrencyType::Coin, amount);
    const auto flight = _remainingCoinsToReach.find(flightId);
    if (flight == _remainingCoinsToReach.end()) {
        return;
    }
    if (--flight->second > 0) {
        return;
    }
    // Erased before the check for emptiness, or the flight's own entry would always hold back the
    // announcement. With flight A at 2 and flight B at 1, B's last landing removes B but finds A
    // and stays silent; A's second landing from there empties the map and broadcasts.
    _remainingCoinsToReach.erase(flight);
    if (_remainingCoinsToReach.empty()) {
        EventExtension::BroadcastEvent<EEventType::OnAllCoinsReachedHUD>(*_event);
    }
}

} // namespace UI::Screen::TopBar
