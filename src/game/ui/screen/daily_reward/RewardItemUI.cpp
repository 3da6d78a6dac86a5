/*
 * Fills one reward card and lets three methods share its day label: ShowDay and SetTextKey show a
 * localized key there, SetText a plain text, and the last call decides what is seen. SetState
 * changes only the stored state and the overlay's tint, never the texts.
 */
#include "game/ui/screen/daily_reward/RewardItemUI.h"

#include "game/systems/localization/LocalizeText.h"

namespace UI::Screen::DailyReward {

using Systems::Localization::LocalizeText;

void RewardItemUI::SetParts(Engine::Image* icon, Engine::Label* amountText, Engine::Label* dayText,
                            Engine::Image* overlay)
{
    _icon = Engine::Ref<Engine::Image>(icon);
    _amountText = Engine::Ref<Engine::Label>(amountText);
    _dayText = Engine::Ref<Engine::Label>(dayText);
    _overlay = Engine::Ref<Engine::Image>(overlay);
}

void RewardItemUI::Setup(const Systems::DailyReward::RewardItem& reward, std::int32_t dayNumber)
{
    // Stored before ShowDay, which reads it now and again whenever the day replaces a countdown.
    _dayNumber = dayNumber;
    if (Engine::Image* icon = _icon.Get()) {
        icon->SetSprite(reward.icon);
    }
    LocalizeText::Show(_amountText.Get(), AMOUNT_KEY, {std::to_string(reward.amount)});
    ShowDay();
}

void RewardItemUI::ShowDay()
{
    LocalizeText::Show(_dayText.Get(), DAY_KEY, {std::to_string(_dayNumber)});
}

void RewardItemUI::SetText(const std::string& text)
{
    Engine::Label* label = _dayText.Get();
    if (label == nullptr) {
        return;
    }
    // A plain text: the label stops following its key.
    if (auto* localize = label->Owner().GetComponent<LocalizeText>()) {
        localize->SetKey(std::string());
    }
    label->SetText(text);
}

void RewardItemUI::SetTextKey(const std::string& key)
{
    LocalizeText::Show(_dayText.Get(), key);
}

void RewardItemUI::SetState(RewardVisualState state)
{
    // Recorded before the overlay check, so State() is right even for a card without an overlay.
    _state = state;
    Engine::Image* overlay = _overlay.Get();
    if (overlay == nullptr) {
        return;
    }
    switch (state) {
    case RewardVisualState::Claimed:
        overlay->SetColor(Engine::Color{0.0f, 1.0f, 0.0f, 0.3f});
        break;
    case RewardVisualState::Available:
    case RewardVisualState::Current:
        // Alpha 0 hides the tint while the overlay object stays active, so a later state needs
        // only a new colour.
        overlay->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
        break;
    case RewardVisualState::Locked:
        overlay->SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.5f});
        break;
    }
}

} // namespace UI::Screen::DailyReward
