// Animator: plays the states of its controller on its object and fires their animation events.
//
// Every frame (in Update, while the component is enabled and its object active) the animator:
//   1. takes the first transition whose conditions hold (not waiting for an exit time) and enters its
//      state from the start, consuming the triggers it tested;
//   2. advances the state's time by the frame's scaled delta (or the unscaled one in Unscaled mode) times
//      its speed and the animator's speed, and fires each event whose time it passed (an event at 0 fires
//      in the frame the state is entered); a looping state wraps and fires its events again; a
//      non-looping state stops at its end;
//   3. takes a transition that waits for an exit time which has now been reached.
// Play(state) enters a state at once (from a normalised time), as if a transition led there.
//
// Parameters may be set whether or not the controller declares them (undeclared ones simply match no
// transition); a declared parameter reads its default until set. A disabled animator holds its state,
// time and parameters.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/ui/CallbackList.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class AnimatorUpdateMode
{
    Normal,
    Unscaled,
};

class Animator : public Component
{
public:
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Enters the controller's default state and resets every parameter.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // False (and nothing changes) for a state the controller does not have. The layer is accepted for
    // callers that name one; there is a single layer.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);

    // Empty without a controller.
    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    float StateTime() const { return _time; }
    // Time over length (keeps growing on a looping state: 2.5 is half way through the third pass).
    float NormalizedTime() const;
    float CurrentStateLength() const;

    AnimatorUpdateMode UpdateMode() const { return _mode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _mode = mode; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    CallbackList<void(const AnimationEvent&)>& OnEvent() { return _onEvent; }

    // One step of the given length (Update uses the frame's delta).
    void Advance(float seconds);

protected:
    void Update() override;

private:
    float Value(std::string_view name) const;
    bool Holds(const AnimatorCondition& condition) const;
    bool TryTransitions(bool exitTimeOnly);
    void Enter(const AnimatorState& state, float normalizedTime);
    void Fire(const AnimationEvent& event);

    std::shared_ptr<const AnimatorController> _controller;
    const AnimatorState* _state = nullptr;
    float _time = 0.0f;
    float _loops = 0.0f;   // whole passes completed by a looping state
    bool _entered = false; // events at time 0 of the entered state still to fire
    std::map<std::string, float, std::less<>> _values;
    AnimatorUpdateMode _mode = AnimatorUpdateMode::Normal;
    float _speed = 1.0f;
    CallbackList<void(const AnimationEvent&)> _onEvent;
};

} // namespace Engine
