// RollButtonTutorial: the idle hint of the first stage, a hand over the roll button once the player has
// waited 2 s (scaled) without rolling. Idle time counts only while the roll button is shown and can be
// pressed, no tutorial is playing and no card screen is open (one that offered no card does not count);
// anything else, and a roll, hides the hand and starts the count again. Outside the first stage it disables
// itself. Initialised once, by the battle HUD; subscriptions end with the component.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <functional>
#include <memory>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Services::Abstraction {
class ITutorialService;
class IWaveService;
} // namespace Services::Abstraction

namespace Voskari::EventDomain::Abstraction {
class IEvent;
} // namespace Voskari::EventDomain::Abstraction

namespace UI::Screen {
class PerkScreen;
} // namespace UI::Screen

namespace UI::Tutorial {

class RollButtonTutorial final : public Engine::Component
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;
    using RollReady = std::function<bool()>;

    static constexpr float _waitToShowHint = 2.0f;

    // Scene set-up: the hand.
    void SetHand(Engine::SceneObject* hand) { _hand = Engine::Ref<Engine::SceneObject>(hand); }

    // rollReady: whether the roll button is shown and can be pressed now.
    void Initialize(IServiceProvider* serviceProvider, RollReady rollReady);

    bool IsShowing() const { return _isShowing; }
    float Timer() const { return _timer; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ResetHint();
    void OnCloseAbilityScreen();
    void OnChoosedCardShowed(UI::Screen::PerkScreen* screen);

    Engine::Ref<Engine::SceneObject> _hand;
    float _timer = 0.0f;
    bool _isShowing = false;
    bool _isPerkScreenOpened = false;
    bool _isInitialized = false;
    RollReady _rollReady;
    Services::Abstraction::ITutorialService* _tutorialService = nullptr;
    Services::Abstraction::IWaveService* _waveService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
};

} // namespace UI::Tutorial
