// AnimationEvent: a named call that a clip or animator state makes at a set time into it (a bow released,
// a jump landed). It is delivered to every enabled component on the animated object that implements
// AnimationEventReceiver, and to the animator's or clip player's own event listeners.
#pragma once

#include <string>

namespace Engine {

struct AnimationEvent
{
    std::string function; // the name receivers switch on ("OnAttackDone")
    float time = 0.0f;    // seconds into the state or clip
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

class AnimationEventReceiver
{
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace Engine
