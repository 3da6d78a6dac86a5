// PerkItemUI: one card of the card screen. It shows a catalogue entry (a perk, a stat or a tile card) with
// its value and applies it when its button is tapped:
//  - tile card: the board's tile creator places an action tile of that kind and value; the placed tile
//    scales in from 0 to 1 over 0.6 s (out-back), a pooled "ChangeTileActionParticle" bursts over it (back
//    to the pool after 1 s of real time) and the OnChangeTileAction sound plays;
//  - stat card: OnChooseStatPerk (stat, the value cut to an integer), which the hero applies;
//  - perk card: OnPerkAbilityChoosed (perk), then ApplyPerk on the perk service.
// Then the completion runs (the screen's Close) and last the design event (the two analytics names).
// The description shows the value in place of "{value}". Services come from the screen's provider at
// Initialize; the card is reused, SetData replaces what it shows.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Fwd.h"
#include "game/services/abstraction/IGameAnalyticService.h"
#include "game/services/abstraction/IPerkService.h"
#include "game/services/abstraction/ITileService.h"
#include "game/ui/screen/perk/PerkCardDeal.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"

namespace Managements::Gameplay {
class TileBase;
} // namespace Managements::Gameplay

#include <functional>
#include <string>

namespace UI::Screen {

class PerkItemUI final : public Engine::Component
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;

    struct Parts
    {
        Engine::Button* button = nullptr;
        Engine::Image* abilityImage = nullptr;
        Engine::Image* backgroundImage = nullptr;
        Engine::Label* title = nullptr;
        Engine::Label* description = nullptr;
    };

    // Scene set-up.
    void SetParts(const Parts& parts);

    // Once: resolves the services and binds the button to Action.
    void Initialize(IServiceProvider* provider);
    // Shows the slot's entry with its value; an empty slot clears the card.
    void SetData(const PerkCardSlot& slot, float value, std::function<void()> onComplete);
    void ResetData();
    void Action();

    static constexpr std::string_view CHANGE_TILE_ACTION_PARTICLE = "ChangeTileActionParticle";
    static constexpr float TILE_SCALE_DURATION = 0.6f;
    static constexpr float PARTICLE_LIFETIME = 1.0f;

    // A card's look by what it offers: its background sprite and the colours of its title and description,
    // chosen so the text stands out clearly from the background.
    enum class CardKind
    {
        None,
        Tile,
        Stat,
        Perk,
    };
    struct CardStyle
    {
        std::string_view background;
        Engine::Color title;
        Engine::Color description;
    };
    static CardStyle StyleFor(CardKind kind);

    // "{value}" in the text replaced by the value (a whole value without decimals).
    static std::string GetFormattedText(const std::string& text, float value);

    const PerkCardSlot& Slot() const { return _slot; }
    float Value() const { return _value; }
    Engine::Label* Title() const { return _title.Get(); }
    Engine::Label* Description() const { return _description.Get(); }
    Engine::Button* CardButton() const { return _button.Get(); }

private:
    void ShowPlacedTile(Managements::Gameplay::TileBase& tile);

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _abilityImage;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::Label> _title;
    Engine::Ref<Engine::Label> _description;

    std::function<void()> _onComplete;
    PerkCardSlot _slot;
    float _value = 0.0f;
    bool _isInitialized = false;

    Services::Abstraction::IPerkService* _perkService = nullptr;
    Services::Abstraction::ITileService* _tileService = nullptr;
    Voskari::DependencyInjection::OptionalService<IGameAnalyticService> _analytics;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::DependencyInjection::OptionalService<System::Audio::IAudioEffect> _audioEffect;
};

} // namespace UI::Screen
