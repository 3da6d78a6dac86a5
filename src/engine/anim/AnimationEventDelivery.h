// DeliverAnimationEvent: hands an animation event to every enabled component on the animated object that
// implements AnimationEventReceiver. The receivers are gathered first and each is checked again just before
// its call, so one that a receiver before it disables or destroys is skipped, and one it adds waits for the
// next event. Animator and ClipAnimation then raise their own listeners.
#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace Engine {

inline void DeliverAnimationEvent(SceneObject& object, const AnimationEvent& event)
{
    std::vector<Ref<Component>> receivers;
    for (AnimationEventReceiver* receiver : object.GetComponents<AnimationEventReceiver>()) {
        if (auto* component = dynamic_cast<Component*>(receiver);
            component != nullptr && component->IsActiveAndEnabled()) {
            receivers.emplace_back(component);
        }
    }
    for (const Ref<Component>& ref : receivers) {
        if (Component* component = ref.Get(); component != nullptr && component->IsActiveAndEnabled()) {
            dynamic_cast<AnimationEventReceiver*>(component)->OnAnimationEvent(event);
        }
    }
}

} // namespace Engine
