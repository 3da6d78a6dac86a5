// HUDItem: a currency counter of the top bar (the coin counter shows Coin). The shown value starts from
// the balance when initialised and then follows events: a spend (OnCurrencyValueChanged with a negative
// change) shows at once, a gain only as its flying coins land (OnUIItemReachedToTarget), so the counter
// can lag behind the balance while coins are in the air.
//   SetText(type, added)  another type: nothing; else value += added, the label shows it, the particle
//                         effect plays and the pop restarts (the running pop stops, the scale returns to
//                         the start scale, then 2 over 0.1 s and back to 1 over 0.1 s).
// Listeners end with the component.
#pragma once

#include "engine/anim/ParticleEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <cstdint>
#include <memory>

namespace UI::Screen::TopBar {

class HUDItem final : public Engine::Component
{
public:
    static constexpr float POP_SCALE = 2.0f;
    static constexpr float POP_HALF_DURATION = 0.1f;

    struct Parts
    {
        Common::Enums::ECurrencyType currencyType = Common::Enums::ECurrencyType::Coin;
        Engine::Label* currencyText = nullptr;
        Engine::ParticleEffect* particleSystem = nullptr;
        Engine::Image* itemImage = nullptr;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);
    void SetText(Common::Enums::ECurrencyType type, std::int32_t added);
    void OnUIItemReachedToTarget(Common::Enums::ECurrencyType type, std::int32_t amount);
    void OnCurrencyValueChanged(Common::Enums::ECurrencyType type, std::int32_t change);

    Common::Enums::ECurrencyType CurrencyType() const { return _currencyType; }
    // Null when the image is missing or gone.
    Engine::Image* ItemImage() const { return _itemImage.Get(); }
    float CurrentValue() const { return _currentValue; }

protected:
    void OnDestroy() override;

private:
    void Show();

    Common::Enums::ECurrencyType _currencyType = Common::Enums::ECurrencyType::Coin;
    Engine::Ref<Engine::Label> _currencyText;
    Engine::Ref<Engine::ParticleEffect> _particleSystem;
    Engine::Ref<Engine::Image> _itemImage;
    float _currentValue = 0.0f;
    Engine::Vector3 _localScale{1.0f};
    Engine::Sequence _scaleSequence;
    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
};

} // namespace UI::Screen::TopBar
