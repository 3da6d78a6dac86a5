// LoseScreen: the end of a lost battle ("LoseScreen", dimmed, on the screen canvas), shown by the hero 3 s
// after his death. It offers a revive for coins, or the way back to the main menu.
//
// Revive price: trunc((2^s × 50) × 1.5^r) in single precision, each power a float, s the chosen stage's
// index (from 0) and r the revives already paid through this screen (50, 75, 112, ... on stage 0). A price
// past the 32-bit range saturates at the largest value and counts as unaffordable whatever the balance:
// its text is red, the button grey, and a press does nothing.
//
// On show: the price (white when the coins cover it, else red (1, 0, 0, 1), the revive button greyed with
// it: its greyed face), then, with a wave service: the wave text (the current wave), "Stage {0}" (index + 1), " {0}/{1}"
// (current wave / the stage's waves) and the bar filled to their ratio.
// Revive: when the coins are taken, the revive count grows, OnPaidForRevive is broadcast (the hero comes
// back at full health) and the screen closes itself; without the coins nothing happens and it stays open.
// The screen is made once per container and so counts the revives of one level.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/IWaveService.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace UI::Screen {

class LoseScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    static constexpr std::string_view SCREEN_NAME = "LoseScreen";
    static constexpr std::int32_t BASE_REVIVE_COST = 50;

    struct RevivePrice
    {
        std::int32_t price = BASE_REVIVE_COST;
        // The exact price does not fit 32 bits; price then holds the largest value.
        bool overflowed = false;
    };
    static RevivePrice ComputeRevivePrice(std::int32_t stage, std::int32_t reviveCount);

    struct Parts
    {
        Engine::Button* backToMenuButton = nullptr;
        Engine::Button* reviveButton = nullptr;
        Engine::Label* costText = nullptr;
        Engine::Label* waveText = nullptr;
        Engine::Label* stageText = nullptr;
        Engine::Label* waveProgressText = nullptr;
        Engine::Image* fillProgress = nullptr;
        // The revive button's faces: its own, and greyed while the price is out of reach (without them the
        // button is tinted grey instead).
        const Engine::Sprite* reviveSprite = nullptr;
        const Engine::Sprite* reviveGreyedSprite = nullptr;
    };

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }
    bool HasBlackScreen() const override { return true; }

    // Scene set-up.
    void SetParts(const Parts& parts);

    void OnInitialized() override;
    void OnShow(Action onClose, bool showAnimation) override;

    std::int32_t ReviveCost() const { return _reviveCost; }
    bool CanAffordRevive() const;
    std::int32_t ReviveCount() const { return _reviveCount; }
    Engine::Button* ReviveButton() const { return _reviveButton.Get(); }
    Engine::Button* BackToMenuButton() const { return _backToMenuButton.Get(); }
    Engine::Label* CostText() const { return _costText.Get(); }
    Engine::Label* WaveText() const { return _waveText.Get(); }
    Engine::Label* StageText() const { return _stageText.Get(); }
    Engine::Label* WaveProgressText() const { return _waveProgressText.Get(); }
    Engine::Image* FillProgress() const { return _fillProgress.Get(); }

private:
    void OnRevive();
    void OnBackToMenu();

    Engine::Ref<Engine::Button> _backToMenuButton;
    Engine::Ref<Engine::Button> _reviveButton;
    Engine::Ref<Engine::Label> _costText;
    Engine::Ref<Engine::Label> _waveText;
    Engine::Ref<Engine::Label> _stageText;
    Engine::Ref<Engine::Label> _waveProgressText;
    Engine::Ref<Engine::Image> _fillProgress;
    const Engine::Sprite* _reviveSprite = nullptr;
    const Engine::Sprite* _reviveGreyedSprite = nullptr;

    std::int32_t _reviveCost = BASE_REVIVE_COST;
    bool _reviveCostOverflowed = false;
    std::int32_t _reviveCount = 0;

    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Services::Abstraction::ILevelService* _levelService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;
    Services::Abstraction::IWaveService* _waveService = nullptr;
};

} // namespace UI::Screen
