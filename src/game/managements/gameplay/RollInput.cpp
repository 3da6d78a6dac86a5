/*
 * Connects a UI button to the event system in both directions: a click goes out as a broadcast,
 * and an incoming event unlocks the button. SetButton and Initialize must both run before Setup,
 * which attaches the listeners to whatever button and event service are present then.
 */
#include "game/managements/gameplay/RollInput.h"

#include "engine/ui/Button.h"
#include "game/common/extensions/EventExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

namespace Managements::Gameplay {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;

void RollInput::SetButton(Engine::Button* button)
{
    _button = button;
}

void RollInput::Initialize(IServiceProvider* serviceProvider)
{
    if (serviceProvider != nullptr) {
        _event = Voskari::DependencyInjection::Extensions::GetService<Voskari::EventDomain::Abstraction::IEvent>(
            serviceProvider);
    }
}

void RollInput::Setup()
{
    if (Engine::Button* button = _button.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &RollInput::OnClick));
    }
    if (_event != nullptr) {
        EventExtension::ListenToEvent<EEventType::OnShowHighlight>(*_event, this, &RollInput::OnShowHighlight);
    }
}

void RollInput::OnClick()
{
    if (Engine::Button* button = _button.Get()) {
        // Locked before the broadcast, so that a listener answering at once with OnShowHighlight
        // leaves the button enabled rather than locked again afterwards.
        button->SetInteractable(false);
    }
    if (_event != nullptr) {
        EventExtension::BroadcastEvent<EEventType::OnRollButtonClicked>(*_event);
    }
}

void RollInput::OnShowHighlight(RiggedDice* /*dice*/, std::int32_t /*sum*/)
{
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(true);
    }
}

} // namespace Managements::Gameplay
