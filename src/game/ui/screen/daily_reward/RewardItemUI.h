// RewardItemUI: one day's card on the daily reward screen: the reward's icon, "x<amount>", the day label
// ("Day <n>", or the countdown while the card counts down) and an overlay tinted by its state:
//   Claimed             green (0, 1, 0, 0.3)
//   Available, Current  clear (1, 1, 1, 0)
//   Locked              dark (0, 0, 0, 0.5)
// The labels are localized (they follow a change of language). Parts are kept by Ref; a missing one is
// skipped.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/systems/daily_reward/DailyRewardConfig.h"

#include <cstdint>
#include <string>

namespace UI::Screen::DailyReward {

enum class RewardVisualState : std::int32_t
{
    Locked = 0,
    Available = 1,
    Current = 2,
    Claimed = 3,
};

class RewardItemUI final : public Engine::Component
{
public:
    static constexpr const char* DAY_KEY = "daily.day";
    static constexpr const char* AMOUNT_KEY = "daily.amount";

    // Scene set-up.
    void SetParts(Engine::Image* icon, Engine::Label* amountText, Engine::Label* dayText,
                  Engine::Image* overlay);

    void Setup(const Systems::DailyReward::RewardItem& reward, std::int32_t dayNumber);
    void SetState(RewardVisualState state);
    // Puts a text of its own on the day label (the countdown, "Ready!").
    void SetText(const std::string& text);
    void SetTextKey(const std::string& key);
    // Puts "Day <n>" back on the day label.
    void ShowDay();

    RewardVisualState State() const { return _state; }
    std::int32_t DayNumber() const { return _dayNumber; }
    Engine::Label* DayText() const { return _dayText.Get(); }
    Engine::Label* AmountText() const { return _amountText.Get(); }
    Engine::Image* Overlay() const { return _overlay.Get(); }
    Engine::Image* Icon() const { return _icon.Get(); }

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Label> _amountText;
    Engine::Ref<Engine::Label> _dayText;
    Engine::Ref<Engine::Image> _overlay;
    RewardVisualState _state = RewardVisualState::Locked;
    std::int32_t _dayNumber = 0;
};

} // namespace UI::Screen::DailyReward
