/*
 * Turns a tap on a reward card into one broadcast of its stat type followed by the owner's
 * completion. Initialize comes first, as SetData builds the text from the perk service stored
 * there, and SetTakesTaps then opens or shuts the card.
 */
#include "game/ui/screen/pairtas/DoubleCard.h"

#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/IPerkService.h"

#include <fmt/format.h>
#include <utility>

namespace UI::Screen {

using Common::Enums::EStatType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;

void DoubleCard::SetParts(const Parts& parts)
{
    _button = Engine::Ref<Engine::Button>(parts.button);
    _statText = Engine::Ref<Engine::Label>(parts.statText);
    _statType = parts.statType;
}

void DoubleCard::Initialize(Services::Abstraction::IPerkService* perkService,
                            Voskari::EventDomain::Abstraction::IEvent* event)
{
    // A second call would add a second listener, and one tap would then broadcast the reward
    // twice. Later arguments are ignored.
    if (_initialized) {
        return;
    }
    _initialized = true;
    _perkService = perkService;
    _event = event;
    if (Engine::Button* button = _button.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &DoubleCard::OnClick));
    }
}

void DoubleCard::SetData(std::function<void()> onComplete)
{
    _onClick = std::move(onComplete);
    if (Engine::Label* label = _statText.Get()) {
        label->SetText(GetText(_statType));
    }
}

void DoubleCard::OnClick()
{
    if (!_takesTaps) {
        return;
    }
    // The reward goes out before the completion, which may shut the card and close its screen.
    EventExtension::BroadcastEvent<EEventType::OnChooseRewardFromPairTas>(*_event, _statType);
    if (_onClick) {
        // A copy: the completion may set this card's data again.
        auto onClick = _onClick;
        onClick();
    }
}

// Sets both the flag and the button: the flag also stops a direct call to OnClick, which the
// button's state cannot.
void DoubleCard::SetTakesTaps(bool takesTaps)
{
    _takesTaps = takesTaps;
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(takesTaps);
    }
}

// Without a perk service the texts fall back to "Health +0" and "Next Attack x1.5".
std::string DoubleCard::GetText(EStatType statType) const
{
    switch (statType) {
    case EStatType::health:
        return fmt::format("Health +{0}",
                           _perkService != nullptr ? _perkService->GetTasRewardHealAmount() : 0);
    case EStatType::attack:
        return fmt::format("Next Attack x{0}",
                           _perkService != nullptr ? _perkService->TargetPairedTasAttackMultiplier() : 1.5f);
    default:
        return {};
    }
}

} // namespace UI::Screen
