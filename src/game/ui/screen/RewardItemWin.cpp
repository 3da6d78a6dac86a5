/*
 * Fills the reward views and empties them in OnDisable, so that a reused pooled view does not
 * start with its previous icon or amount.
 */
#include "game/ui/screen/RewardItemWin.h"

#include <string>

namespace UI::Screen {

void RewardItemWin::SetIcon(const Engine::Sprite* icon)
{
    Engine::Image* image = _itemImage.Get();
    if (image == nullptr || icon == nullptr) {
        return;
    }
    image->SetSprite(icon);
}

void RewardItemWin::OnDisable()
{
    if (Engine::Image* image = _itemImage.Get()) {
        // The cast selects the sprite-pointer overload, since SetSprite also accepts a sprite
        // name.
        image->SetSprite(static_cast<const Engine::Sprite*>(nullptr));
    }
}

void RewardCoinItemWin::SetAmount(std::int32_t amount)
{
    if (Engine::Label* text = _coinAmountText.Get()) {
        text->SetText(std::to_string(amount));
    }
}

void RewardCoinItemWin::OnDisable()
{
    if (Engine::Label* text = _coinAmountText.Get()) {
        text->SetText(std::string());
    }
}

} // namespace UI::Screen
