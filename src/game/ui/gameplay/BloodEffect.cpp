/*
 * Tints a picture and fades its canvas group in and out once when a damage or heal event arrives.
 * Both handlers only choose a colour and share one flash routine, whose running sequence also
 * serves as the busy flag. Initialize hides the group before it subscribes, and destruction stops
 * the sequence.
 */
#include "game/ui/gameplay/BloodEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/common/extensions/EventExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"

namespace UI::Gameplay {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;

void BloodEffect::Configure(Engine::CanvasGroup* canvasGroup, Engine::Image* image)
{
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(canvasGroup);
    _image = Engine::Ref<Engine::Image>(image);
}

void BloodEffect::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    // This runs on every call, even without a provider, so a repeated Initialize hides the group
    // again.
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
    if (serviceProvider == nullptr || _event.IsGiven()) { // a second Initialize must not listen twice
        return;
    }
    _event = Voskari::DependencyInjection::Extensions::GetService<Voskari::EventDomain::Abstraction::IEvent>(
        serviceProvider);
    EventExtension::ListenToEvent<EEventType::ShowDamageEffect, &BloodEffect::OnDamage>(*_event, this);
    EventExtension::ListenToEvent<EEventType::ShowHealthEffect, &BloodEffect::OnHeal>(*_event, this);
}

void BloodEffect::OnDamage()
{
    Flash(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

void BloodEffect::OnHeal()
{
    Flash(Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

// Only the red, green and blue of the given colour are used; its alpha is replaced. Without a
// group nothing happens, while without a picture the group still fades.
void BloodEffect::Flash(Engine::Color color)
{
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // The busy test comes before the tint, so a heal during a red flash cannot turn it green
    // halfway.
    if (group == nullptr || _sequence.IsActive()) {
        return;
    }
    if (Engine::Image* image = _image.Get()) {
        // The picture's own alpha stays low: the group's fade is the flash.
        image->SetColor(Engine::Color(color.r, color.g, color.b, 0.35f));
    }
    _sequence = Engine::Tweens::NewSequence();
    // The two fades play in turn, so further requests are dropped for 0.5 s in all.
    _sequence.Append(Engine::Tweens::Fade(*group, 1.0f, FADE_SECONDS).SetEase(Engine::Ease::InOutCubic));
    _sequence.Append(Engine::Tweens::Fade(*group, 0.0f, FADE_SECONDS).SetEase(Engine::Ease::OutSine));
    _sequence.SetId(std::string(TWEEN_ID));
    _sequence.SetLink(*this);
}

void BloodEffect::OnDestroy()
{
    _sequence.Kill();
}

} // namespace UI::Gameplay
