// AtoBItemUI: the pooled icon that flies from the middle of the screen to its place in the battle HUD (a
// chosen perk to its indicator, a stat boost to the health bar or the attack box). It shows the sprite at
// its native size, scaled down to fit 200 x 200.
//
// Animate: the glow starts at scale 0 and the image at 1; the image pops to 1.1 (0.1 s), waits 0.2 s,
// settles back to 1 (0.2 s), then the icon moves to the target over 0.5 s while the image's size tweens to
// the target size. With the scale-up finish the image grows to 1.5 with the glow to 0.2 (0.1 s), then both
// shrink to 0 (0.2 s); without it only the glow flashes to 0.2 (0.1 s) and back to 0 (0.2 s). At the end
// the image's scale is reset, the icon goes back to the instance pool and the completion runs.
// The flight runs on unscaled time (it must finish while a card screen pauses the game) and ends with the
// icon's object.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace Engine {
class Image;
struct Sprite;
} // namespace Engine

namespace UI::Screen {

class AtoBItemUI final : public Engine::Component
{
public:
    static constexpr float MAX_SPRITE_SIZE = 200.0f;

    // Scene set-up.
    void SetParts(Engine::Image* glow, Engine::Image* perkItem);

    Engine::Image* PerkItem() const { return _perkItem.Get(); }
    Engine::Image* Glow() const { return _glow.Get(); }
    // Null leaves the image as it is.
    void SetSprite(const Engine::Sprite* sprite);
    // The target position is a world position of the icon's canvas.
    void Animate(Engine::Vector3 targetPosition, Engine::Vector2 targetSize, bool scaleUpFinish,
                 std::function<void()> onComplete);

protected:
    void OnDestroy() override;

private:
    void Finish(const std::function<void()>& onComplete);

    Engine::Ref<Engine::Image> _glow;
    Engine::Ref<Engine::Image> _perkItem;
    Engine::Sequence _sequence;
};

} // namespace UI::Screen
