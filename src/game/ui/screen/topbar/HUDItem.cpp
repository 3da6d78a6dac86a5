/*
 * Shows a currency value that is kept apart from the service's balance. Initialize reads the
 * balance once; from then on the two event handlers feed signed amounts into SetText, which drops
 * other currencies, moves the value and restarts the pop. SetParts comes before Initialize, since
 * the currency type set there decides which balance is read.
 */
#include "game/ui/screen/topbar/HUDItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/common/Numeric.h"
#include "game/common/extensions/EventExtension.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <string>

namespace UI::Screen::TopBar {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

void HUDItem::SetParts(const Parts& parts)
{
    _currencyType = parts.currencyType;
    _currencyText = Engine::Ref<Engine::Label>(parts.currencyText);
    _particleSystem = Engine::Ref<Engine::ParticleEffect>(parts.particleSystem);
    _itemImage = Engine::Ref<Engine::Image>(parts.itemImage);
}

void HUDItem::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    if (serviceProvider == nullptr) {
        return;
    }
    _scaleSequence.Kill();
    _scaleSequence = Engine::Sequence{};
    // The scale found here is the one SetText puts back before each pop.
    _localScale = GetTransform().LocalScale();
    // Initialised again (a second container): the old bus's listeners go first.
    EventExtension::RemoveEventListener<EEventType::OnUIItemReachedToTarget>(
        *_event, this, &HUDItem::OnUIItemReachedToTarget);
    EventExtension::RemoveEventListener<EEventType::OnCurrencyValueChanged>(*_event, this,
                                                                            &HUDItem::OnCurrencyValueChanged);
    _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(serviceProvider);
    // Replacing the bus has to wait until both removals above are done, since they reach the old
    // bus through this same member.
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    EventExtension::ListenToEvent<EEventType::OnUIItemReachedToTarget>(*_event, this,
                                                                       &HUDItem::OnUIItemReachedToTarget);
    EventExtension::ListenToEvent<EEventType::OnCurrencyValueChanged>(*_event, this,
                                                                      &HUDItem::OnCurrencyValueChanged);
    // Without a currency service the counter starts at 0 and still follows the events.
    _currentValue = _currencyService != nullptr ? static_cast<float>(_currencyService->GetCurrency(_currencyType)) : 0.0f;
    Show();
}

void HUDItem::Show()
{
    if (Engine::Label* label = _currencyText.Get()) {
        // Cut to a whole number first, because std::to_string on the float itself would print 12
        // as 12.000000.
        label->SetText(std::to_string(Common::Numeric::TruncateToInt(static_cast<double>(_currentValue))));
    }
}

void HUDItem::SetText(ECurrencyType type, std::int32_t added)
{
    if (type != _currencyType) {
        return;
    }
    // The amount is signed: from 50, a landed coin of 2 gives 52 and a spend of 20 arrives as -20
    // and gives 32.
    _currentValue += static_cast<float>(added);
    Show();
    if (Engine::ParticleEffect* particle = _particleSystem.Get()) {
        particle->Play();
    }
    // Stopped before the scale is reset, or the running pop would go on writing its own scale over
    // it. Coins set off 0.03 s apart and a pop lasts 0.2 s, so restarts in mid-pop are to be
    // expected.
    _scaleSequence.Kill();
    Engine::Transform& transform = GetTransform();
    transform.SetLocalScale(_localScale);
    _scaleSequence = Engine::Tweens::NewSequence();
    _scaleSequence.Append(Engine::Tweens::Scale(transform, POP_SCALE, POP_HALF_DURATION))
        .Append(Engine::Tweens::Scale(transform, 1.0f, POP_HALF_DURATION))
        .SetLink(*this);
}

void HUDItem::OnUIItemReachedToTarget(ECurrencyType type, std::int32_t amount)
{
    SetText(type, amount);
}

void HUDItem::OnCurrencyValueChanged(ECurrencyType type, std::int32_t change)
{
    // Spending shows at once; gains wait for their coins to land.
    if (change < 0) {
        // A gain must not be added here as well, or it would count twice once its coins land.
        SetText(type, change);
    }
}

void HUDItem::OnDestroy()
{
    _scaleSequence.Kill();
}

} // namespace UI::Screen::TopBar
