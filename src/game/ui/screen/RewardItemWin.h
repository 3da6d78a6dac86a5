// RewardItemWin and RewardCoinItemWin: the pooled views of one reward on the win screen (spawned from the
// template-instance pool under the screen's reward list and given back when the list is cleared).
//   RewardItemWin      an upgrade's icon; shown only when both the image and the icon exist; the image is
//                      cleared when the view is deactivated.
//   RewardCoinItemWin  a coin amount written as a plain decimal number; the text is cleared when the view
//                      is deactivated.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cstdint>

namespace UI::Screen {

class RewardItemWin final : public Engine::Component
{
public:
    void SetParts(Engine::Image* itemImage) { _itemImage = Engine::Ref<Engine::Image>(itemImage); }
    // Null leaves the image as it is.
    void SetIcon(const Engine::Sprite* icon);
    Engine::Image* ItemImage() const { return _itemImage.Get(); }

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::Image> _itemImage;
};

class RewardCoinItemWin final : public Engine::Component
{
public:
    void SetParts(Engine::Label* coinAmountText) { _coinAmountText = Engine::Ref<Engine::Label>(coinAmountText); }
    void SetAmount(std::int32_t amount);
    Engine::Label* CoinAmountText() const { return _coinAmountText.Get(); }

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::Label> _coinAmountText;
};

} // namespace UI::Screen
