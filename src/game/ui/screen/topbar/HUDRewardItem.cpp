/*
 * Runs a pooled coin's flight as two chained tweens, first a delay and then a move. The coin and
 * its destination are held by handles and looked up again at each step, since either may be gone
 * by the time a tween fires.
 */
#include "game/ui/screen/topbar/HUDRewardItem.h"

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "voskari/pool_system/core/BehaviorTypes.h"

#include <utility>

namespace UI::Screen::TopBar {

void HUDRewardItem::OnPushBack()
{
    // The move runs on the transform and the delay is linked to the item, so each gets its own
    // kill.
    Engine::Tweens::Kill(GetTransform());
    Engine::Tweens::Kill(*this);
}

void HUDRewardItem::Fly(Engine::SceneObject& destination, std::function<void(HUDRewardItem&)> onArrived)
{
    const Engine::Ref<Engine::SceneObject> target(&destination);
    const Engine::Ref<HUDRewardItem> self(this);
    // The lambda is mutable so that its body can pass onArrived on to the move. The landing comes
    // about 0.9 s after the call: 0.1 s of delay plus 0.8 s of movement.
    Engine::Tweens::DelayedCall(MOVEMENT_DELAY, [target, self, onArrived = std::move(onArrived)]() mutable {
        HUDRewardItem* coin = self.Get();
        Engine::SceneObject* to = target.Get();
        if (coin == nullptr) {
            return;
        }
        if (to == nullptr) {
            // The counter is gone: the coin still lands, where it is.
            onArrived(*coin);
            return;
        }
        Engine::Tweens::Move(coin->GetTransform(), to->GetTransform().Position(), MOVEMENT_DURATION)
            .SetEase(Engine::Ease::InCubic)
            .SetLink(*coin)
            .OnComplete([self, onArrived = std::move(onArrived)] {
                if (HUDRewardItem* landed = self.Get()) {
                    onArrived(*landed);
                }
            });
    }).SetLink(*this);
}

} // namespace UI::Screen::TopBar

MORVESSA_POOLED_BEHAVIOR(UI::Screen::TopBar::HUDRewardItem);
