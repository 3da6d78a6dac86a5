/*
 * Plays an icon's flight as one tween sequence: a pop, a move to the target, a closing flash, then
 * Finish. SetSprite sets the starting size that Animate tweens from, so it belongs before Animate.
 * The move drives the component's own transform, while the pop and the size change drive the image
 * inside it.
 */
#include "game/ui/screen/perk/AtoBItemUI.h"

#include "engine/anim/InstancePool.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace UI::Screen {

void AtoBItemUI::SetParts(Engine::Image* glow, Engine::Image* perkItem)
{
    _glow = Engine::Ref<Engine::Image>(glow);
    _perkItem = Engine::Ref<Engine::Image>(perkItem);
}

void AtoBItemUI::SetSprite(const Engine::Sprite* sprite)
{
    Engine::Image* image = _perkItem.Get();
    if (image == nullptr || sprite == nullptr) {
        return;
    }
    image->SetSprite(sprite);
    // The native size is restored first because an earlier flight leaves the image at its target
    // size. A 400 x 100 sprite then gets the factor 200 / 400 = 0.5 and becomes 200 x 50; smaller
    // sprites are not enlarged.
    image->SetNativeSize();
    const Engine::Vector2 size = image->Rect().SizeDelta();
    const float largest = std::max(size.x, size.y);
    if (largest > MAX_SPRITE_SIZE) {
        image->Rect().SetSizeDelta(size * (MAX_SPRITE_SIZE / largest));
    }
}

void AtoBItemUI::Animate(Engine::Vector3 targetPosition, Engine::Vector2 targetSize, bool scaleUpFinish,
                         std::function<void()> onComplete)
{
    // Ends a flight still under way, so that two sequences never drive the same transforms. The
    // scales are then reset because that flight may have stopped midway.
    _sequence.Kill();
    Engine::Image* item = _perkItem.Get();
    Engine::Image* glow = _glow.Get();
    if (glow != nullptr) {
        glow->GetTransform().SetLocalScale(Engine::Vector3(0.0f));
    }
    if (item != nullptr) {
        item->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    }
    _sequence = Engine::Tweens::NewSequence();
    _sequence.SetEase(Engine::Ease::Linear).SetUnscaled(true).SetLink(Owner());
    if (item != nullptr) {
        Engine::Transform& image = item->GetTransform();
        _sequence.Append(Engine::Tweens::Scale(image, 1.1f, 0.1f));
        _sequence.AppendInterval(0.2f);
        _sequence.Append(Engine::Tweens::Scale(image, 1.0f, 0.2f));
        _sequence.Append(Engine::Tweens::Move(GetTransform(), targetPosition, 0.5f));
        _sequence.Join(Engine::Tweens::Size(item->Rect(), targetSize, 0.5f));
    } else {
        // Stands in for the pop, 0.1 + 0.2 + 0.2 s, so the move starts at 0.5 s with or without an
        // image.
        _sequence.AppendInterval(0.5f);
        _sequence.Append(Engine::Tweens::Move(GetTransform(), targetPosition, 0.5f));
    }
    // Either finish adds 0.3 s, for 1.3 s in all. Without an image the scale-up finish falls back
    // to the glow flash, and with neither the flight ends after 1.0 s.
    if (scaleUpFinish && item != nullptr) {
        _sequence.Append(Engine::Tweens::Scale(item->GetTransform(), 1.5f, 0.1f));
        if (glow != nullptr) {
            _sequence.Join(Engine::Tweens::Scale(glow->GetTransform(), 0.2f, 0.1f));
        }
        _sequence.Append(Engine::Tweens::Scale(item->GetTransform(), 0.0f, 0.2f));
        if (glow != nullptr) {
            _sequence.Join(Engine::Tweens::Scale(glow->GetTransform(), 0.0f, 0.2f));
        }
    } else if (glow != nullptr) {
        _sequence.Append(Engine::Tweens::Scale(glow->GetTransform(), 0.2f, 0.1f));
        _sequence.Append(Engine::Tweens::Scale(glow->GetTransform(), 0.0f, 0.2f));
    }
    const Engine::Ref<AtoBItemUI> self(this);
    // The completion is reached only through Finish, so it does not run if the component is gone
    // by then.
    _sequence.AppendCallback([self, onComplete = std::move(onComplete)] {
        if (AtoBItemUI* flight = self.Get()) {
            flight->Finish(onComplete);
        }
    });
}

// The scale-up finish leaves the image at scale 0, so it is put back to 1 before the icon can be
// reused. An icon that is not a spawned pool instance is left where it is. The completion comes
// last, when the icon is already back in the pool.
void AtoBItemUI::Finish(const std::function<void()>& onComplete)
{
    if (Engine::Image* item = _perkItem.Get()) {
        item->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    }
    if (Engine::InstancePool::IsSpawned(Owner())) {
        Engine::InstancePool::Despawn(Owner());
    }
    if (onComplete) {
        onComplete();
    }
}

void AtoBItemUI::OnDestroy()
{
    _sequence.Kill();
}

} // namespace UI::Screen
