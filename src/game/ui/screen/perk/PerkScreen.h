// PerkScreen: the three-card choice of a battle ("PerkScreen", on the screen canvas, no dimming screen).
// From the home tile (SetData(true)) it offers perk cards; after a wave (SetData(false)) enhancement cards:
// a new action tile for the board or a stat boost. The slots are dealt by PerkCardDeal from copies of the
// perk service's unlocked lists with the game's seeded generator; each card's value is computed when it
// is filled (a new design factor per card).
//
// SetData shows only the cards that got an entry and broadcasts OnChoosedCardShowed with the screen (the
// enemy manager then brings the next enemy after a wave). When no card got one the screen closes at once:
// from the home tile this puts the time scale back to 1, so a tile with nothing to offer never freezes the
// battle. Close broadcasts OnCloseAbilityScreen and OnPerkChosen, sets the time scale to 1, resets
// ShouldShowPerk to true and closes the screen through the screen stack.
// The screen's animator (scene data: its "Show" state plays each time the cards are dealt) is switched to
// unscaled time when the screen is initialised, so it animates while the home tile pauses the game.
// The card buttons are named "PerkCard1" to "PerkCard3" (slot order), so a script can pick one.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "game/services/abstraction/IPerkService.h"
#include "game/services/abstraction/ITileService.h"
#include "game/ui/screen/perk/PerkItemUI.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <array>
#include <string>
#include <string_view>

namespace UI::Screen {

class PerkScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "PerkScreen";
    static constexpr std::size_t MAX_PERK_COUNT = PerkCardDeal::MAX_PERK_COUNT;
    static constexpr std::string_view SHOW_STATE = "Show";

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }
    bool HasBlackScreen() const override { return false; }

    // Scene set-up: the three cards, in slot order.
    void SetPerkItems(const std::array<PerkItemUI*, MAX_PERK_COUNT>& items);
    void SetAnimator(Engine::Animator* animator) { _animator = Engine::Ref<Engine::Animator>(animator); }
    Engine::Animator* ScreenAnimator() const { return _animator.Get(); }

    void OnInitialized() override;
    void OnShow(Action onClose, bool showAnimation) override;

    void SetData(bool showPerk);
    void Close();
    // Moves the screen to the last sibling (drawn in front).
    void SetlastInParent();

    bool ShouldShowPerk() const { return _shouldShowPerk; }
    PerkItemUI* Item(std::size_t slot) const { return slot < MAX_PERK_COUNT ? _perkItems[slot].Get() : nullptr; }

private:
    float ValueOf(const PerkCardSlot& slot);

    std::array<Engine::Ref<PerkItemUI>, MAX_PERK_COUNT> _perkItems;
    Engine::Ref<Engine::Animator> _animator;
    bool _shouldShowPerk = true;

    Services::Abstraction::ITileService* _tileService = nullptr;
    Services::Abstraction::IPerkService* _perkService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
};

} // namespace UI::Screen
