// DoubleCard: one reward card of the pair-dice reward screen. Its stat type (set on the card) picks the
// reward: health heals by the perk service's pair-reward heal amount, attack multiplies the next attack.
//   Initialize  (perk service, event bus; once) binds the button to OnClick.
//   SetData     keeps the completion and writes the card's text (GetText).
//   OnClick     broadcasts OnChooseRewardFromPairTas with the stat type, then runs the completion.
// A card that does not take taps (SetTakesTaps(false): its screen has had its choice) ignores OnClick and
// its button is not interactable, so a second tap before the screen has gone rewards nothing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/enums/EStatType.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <functional>
#include <string>

namespace Services::Abstraction {
class IPerkService;
} // namespace Services::Abstraction

namespace Voskari::EventDomain::Abstraction {
class IEvent;
} // namespace Voskari::EventDomain::Abstraction

namespace UI::Screen {

class DoubleCard final : public Engine::Component
{
public:
    struct Parts
    {
        Engine::Button* button = nullptr;
        Engine::Label* statText = nullptr;
        Common::Enums::EStatType statType = Common::Enums::EStatType::None;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialize(Services::Abstraction::IPerkService* perkService,
                    Voskari::EventDomain::Abstraction::IEvent* event);
    void SetData(std::function<void()> onComplete);
    void OnClick();
    void SetTakesTaps(bool takesTaps);

    // "Health +<heal amount>", "Next Attack x<multiplier>", or empty for another type.
    std::string GetText(Common::Enums::EStatType statType) const;

    Common::Enums::EStatType StatType() const { return _statType; }
    bool TakesTaps() const { return _takesTaps; }
    Engine::Button* GetButton() const { return _button.Get(); }
    Engine::Label* StatText() const { return _statText.Get(); }

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Label> _statText;
    Common::Enums::EStatType _statType = Common::Enums::EStatType::None;
    bool _initialized = false;
    bool _takesTaps = true;
    Services::Abstraction::IPerkService* _perkService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    std::function<void()> _onClick;
};

} // namespace UI::Screen
