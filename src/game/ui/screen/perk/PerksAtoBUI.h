// PerksAtoBUI: flies the icon of a chosen card to its place in the battle HUD with a pooled AtoBItemUI
// spawned under this object.
//  - OnPerkAbilityChoosed (perk): one frame later, when the indicator has an icon for that perk, the
//    perk's sprite flies to the icon's position with the icon's size (100 x 100 without a rectangle) and
//    ends with the scale-up finish.
//  - OnStatIncreased (stat, value): a coin stat only broadcasts OnGetResource (Coin, value, the screen
//    centre), which the top bar's coin flight answers. Another stat flies the sprite of its HUD image (given
//    by the HUD's stat lookup; nothing without one) to that image, without the scale-up finish, and at the
//    end broadcasts UpdatePlayerStat with the hero's current health or attack.
//  - OnDoubleRewardGained (stat): as a stat increase of 1.
// A target's position: for a rectangle under a canvas that is not a screen overlay, the screen point of its
// world position seen through the canvas's world camera (the main camera without one); else its world
// position.
//
// Initialize runs once; it keeps the provider alive while the component lives so that the listeners can be
// removed when it is destroyed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "game/Fwd.h"
#include "game/common/enums/EPerkType.h"
#include "game/common/enums/EStatType.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class RectTransform;
class SceneObject;
class Transform;
} // namespace Engine

namespace UI::Screen {

class AtoBItemUI;
class PerkVisualIndicator;

class PerksAtoBUI final : public Engine::Component
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;
    // The HUD image of a stat, or null.
    using GetTransformCallback = std::function<Engine::RectTransform*(Common::Enums::EStatType)>;

    static constexpr std::string_view ATOB_ITEM_TEMPLATE = "AtoBItemUI";
    static constexpr float DEFAULT_TARGET_SIZE = 100.0f;

    // Scene set-up: the flying icon's template and the transform coin gains start from.
    void SetParts(std::string atoBItemTemplate, Engine::Transform* screenCentre);
    void SetStatTransform(GetTransformCallback getStatTransform) { _getStatTransform = std::move(getStatTransform); }

    void Initialize(IServiceProvider* serviceProvider, PerkVisualIndicator* perkVisualIndicator);

    // Where a flight to that rectangle ends.
    static Engine::Vector3 ScreenPosition(Engine::RectTransform& target);
    // Flights under way.
    int ActiveFlights() const { return _activeFlights; }

private:
    void OnPerkAbilityChoosed(Common::Enums::EPerkType perk);
    Engine::Routine FlyPerkNextFrame(Common::Enums::EPerkType perk);
    void OnStatIncreased(Common::Enums::EStatType stat, std::int32_t value);
    void OnDoubleRewardGained(Common::Enums::EStatType stat);
    AtoBItemUI* SpawnItem();
    void OnStatArrived(Common::Enums::EStatType stat);

    std::string _atoBItemTemplate;
    Engine::Ref<Engine::SceneObject> _screenCentre;
    GetTransformCallback _getStatTransform;
    Engine::Ref<PerkVisualIndicator> _perkVisualIndicator;
    bool _isInitilized = false;
    int _activeFlights = 0;

    Services::Abstraction::IPerkService* _perkService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Services::Abstraction::IHeroService* _heroService = nullptr;
};

} // namespace UI::Screen
