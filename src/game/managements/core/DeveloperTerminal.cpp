/*
 * Binds typed commands to the running game. Ensure finds or creates the one component, Awake
 * builds the terminal and registers the command methods on it, and OnDestroy takes down the view
 * and then the terminal. The commands look up their service or panel at each call instead of
 * keeping a pointer, and report failure by throwing, with the exception's text as the message.
 */
#include "game/managements/core/DeveloperTerminal.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Excerpt.h"
#include "engine/text/InvariantNumber.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/core/MainManager.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/ui/tools/UiTestOpener.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/terminal_system/core/TerminalTemplate.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Managements::Core {

namespace {

// Gives the service from the current provider or throws, so a command can use the reference
// without a null check. The text passed in completes the message, as in "no stage service is
// running".
template <class T>
T& Running(const char* what)
{
    T* service = Voskari::DependencyInjection::Extensions::GetService<T>(MainManager::ServiceProvider());
    if (service == nullptr) {
        throw std::runtime_error(fmt::format("no {0} is running", what));
    }
    return *service;
}

} // namespace

DeveloperTerminal& DeveloperTerminal::Ensure(Engine::World& world)
{
    if (auto* existing = Engine::FindObjectOfType<DeveloperTerminal>(true)) {
        return *existing;
    }
    Engine::SceneObject& object = world.CreateObject(OBJECT_NAME);
    // Without this the object would go with its scene, and the next Ensure would have to build a
    // new terminal.
    world.KeepAcrossLoads(object);
    return object.AddComponent<DeveloperTerminal>();
}

void DeveloperTerminal::Awake()
{
    using Voskari::TerminalDomain::Abstraction::ITerminal;
    // The view template is registered before the terminal system is constructed.
    Voskari::TerminalDomain::Core::TerminalTemplate::Register();
    _terminal = std::make_unique<Voskari::TerminalDomain::Core::TerminalSystem>(this);
    _terminal->Register(ITerminal::OneArgMethod(this, &DeveloperTerminal::AddCoins), "coins");
    _terminal->Register(ITerminal::ZeroArgMethod(this, &DeveloperTerminal::PassStage), "passstage");
    _terminal->Register(ITerminal::ZeroArgMethod(this, &DeveloperTerminal::ToggleUiTest), "uitest");
}

void DeveloperTerminal::OnDestroy()
{
    // The view is a separate object, so it is destroyed explicitly. Its pointer comes from the
    // terminal, which is why the terminal is released last.
    if (Engine::SceneObject* view = _terminal != nullptr ? _terminal->ViewObject() : nullptr) {
        Engine::Destroy(view);
    }
    _terminal.reset();
}

void DeveloperTerminal::OnOneArgInvoke(const std::string& methodName, const std::string& payload)
{
    Engine::Log::DebugF("Terminal: {0} {1}", methodName, payload);
}

void DeveloperTerminal::OnZeroArgInvoke(const std::string& methodName)
{
    Engine::Log::DebugF("Terminal: {0}", methodName);
}

void DeveloperTerminal::AddCoins(const std::string& amount)
{
    // Parsing in 64 bits lets a number too large for 32 bits still be read and then refused by the
    // range check. The limit of 1000000 also makes the narrowing cast below lossless.
    const auto value = Engine::InvariantNumber::ParseInt64(amount);
    if (!value || *value < 1 || *value > MAX_COINS) {
        throw std::invalid_argument(
            fmt::format("{0} is not a whole number from 1 to {1}", Engine::QuotedExcerpt(amount), MAX_COINS));
    }
    auto& currency = Running<Services::Abstraction::Economy::ICurrencyService>("currency service");
    const auto coins = static_cast<std::int32_t>(*value);
    currency.AddCurrency(Common::Enums::ECurrencyType::Coin, coins);
    // The event carries the same currency and amount as the change just made. Without an event
    // service the coins are still added, only unannounced.
    if (auto* events =
            Voskari::DependencyInjection::Extensions::GetService<Voskari::EventDomain::Abstraction::IEvent>(
                MainManager::ServiceProvider())) {
        Common::Extensions::EventExtension::BroadcastEvent<
            Common::Extensions::EEventType::OnUIItemReachedToTarget>(
            *events, Common::Enums::ECurrencyType::Coin, coins);
    }
}

void DeveloperTerminal::PassStage()
{
    // This acts on whichever stage is chosen in the wave service at that moment.
    Running<Services::Abstraction::IWaveService>("stage service").AddPassedStages();
}

void DeveloperTerminal::ToggleUiTest()
{
    // Looked up at each call because the panel belongs to the scene, while this component outlives
    // scene loads.
    auto* opener = Engine::FindObjectOfType<UI::Tools::UiTestOpener>();
    if (opener == nullptr) {
        throw std::runtime_error("there is no developer panel in this scene");
    }
    opener->Toggle();
}

} // namespace Managements::Core
