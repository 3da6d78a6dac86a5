// PairTasRewardScreen: the choice of a reward for a pair of equal dice ("DoubleScreen", not dimmed): each
// DoubleCard offers a heal or a multiplier on the next attack. Nothing in a battle opens it (the developer
// panel does); the hero and the dice manager still hear its event.
//   OnInitialized  the base initialisation; once: the perk service and the event bus from the screen
//                  base's locator, each card initialised with them and given OnClick as its completion
//                  (which writes the card texts), then the screen stack.
//   OnClick        every card stops taking taps, then "DoubleScreen" closes through the screen stack.
//   OnShow         the base show; the cards take taps again (the screen is reused from the stack's pool).
// So one show grants one reward, however fast the cards are tapped.
#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/screen/pairtas/DoubleCard.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace UI::Screen {

class PairTasRewardScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "DoubleScreen";

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }
    bool HasBlackScreen() const override { return false; }

    // Scene set-up.
    void SetCards(const std::vector<DoubleCard*>& doubleCards);

    void OnInitialized() override;
    void OnShow(Action onClose, bool showAnimation) override;
    void OnClick();

    // The cards that are still there, in their set-up order.
    std::vector<DoubleCard*> Cards() const;

private:
    std::vector<Engine::Ref<DoubleCard>> _doubleCards;
    bool _initialized = false;
    Services::Abstraction::IPerkService* _perkService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;
};

} // namespace UI::Screen
