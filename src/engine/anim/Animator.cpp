/*
 * Turns frame time into state time, state changes and event calls. The controller is only read;
 * the running position is a pointer into its state list, the time in the current pass and a count
 * of finished passes. All parameter kinds share one map of floats, so triggers, booleans and
 * numbers go through the same lookup. Every state is entered through Enter, and Advance compares
 * the state pointer after each event to notice that a receiver moved the animator elsewhere.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventDelivery.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Engine {

namespace {

// Frame times are floats: a time within this of an event or an end counts as having reached it.
constexpr float Snap = 1e-5f;

// CurrentState returns a reference, so the empty name has to outlive the call.
const std::string& NoState()
{
    static const std::string none;
    return none;
}

} // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    _controller = std::move(controller);
    _values.clear();
    // The state pointer leads into the controller's own list, so it is dropped with the old
    // controller; holding the shared pointer keeps the new one valid.
    _state = nullptr;
    if (_controller != nullptr) {
        if (const AnimatorState* initial = _controller->Default()) {
            Enter(*initial, 0.0f);
        }
    }
}

// A stored value wins over the declared default, and a name that is neither stored nor declared
// reads 0.
float Animator::Value(std::string_view name) const
{
    if (const auto found = _values.find(name); found != _values.end()) {
        return found->second;
    }
    if (_controller != nullptr) {
        if (const AnimatorParameter* parameter = _controller->FindParameter(name)) {
            return parameter->defaultValue;
        }
    }
    return 0.0f;
}

void Animator::SetTrigger(std::string_view name)
{
    _values[std::string(name)] = 1.0f;
}
void Animator::ResetTrigger(std::string_view name)
{
    // Stores 0 instead of erasing the entry, because without an entry Value would fall back to a
    // declared default that may be non-zero.
    _values[std::string(name)] = 0.0f;
}
bool Animator::GetTrigger(std::string_view name) const
{
    return Value(name) != 0.0f;
}
void Animator::SetBool(std::string_view name, bool value)
{
    _values[std::string(name)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const
{
    return Value(name) != 0.0f;
}
void Animator::SetFloat(std::string_view name, float value)
{
    _values[std::string(name)] = value;
}
float Animator::GetFloat(std::string_view name) const
{
    return Value(name);
}
void Animator::SetInteger(std::string_view name, int value)
{
    _values[std::string(name)] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const
{
    // Rounds to the nearest whole number, halves away from zero: 2.5 set through SetFloat reads as
    // 3.
    return static_cast<int>(std::lround(Value(name)));
}

const std::string& Animator::CurrentState() const
{
    return _state != nullptr ? _state->name : NoState();
}

float Animator::CurrentStateLength() const
{
    return _state != nullptr ? _state->length : 0.0f;
}

float Animator::NormalizedTime() const
{
    // A state without length counts as finished (1), which also avoids dividing by zero; no state
    // at all gives 0.
    if (_state == nullptr || _state->length <= 0.0f) {
        return _state != nullptr ? 1.0f : 0.0f;
    }
    return _loops + _time / _state->length;
}

bool Animator::Play(std::string_view state, int /*layer*/, float normalizedTime)
{
    if (_controller == nullptr) {
        return false;
    }
    const AnimatorState* found = _controller->FindState(state);
    if (found == nullptr) {
        return false;
    }
    Enter(*found, normalizedTime);
    return true;
}

void Animator::Enter(const AnimatorState& state, float normalizedTime)
{
    _state = &state;
    _loops = 0.0f;
    // A non-looping state of length 2 entered at 0.25 starts at 0.5 s; entered at 3 it would be at
    // 6 s and is held at 2. Negative and non-finite positions start at 0.
    _time = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) * state.length : 0.0f;
    if (!state.loop) {
        _time = std::min(_time, state.length);
    }
    // Only an entry at exactly 0 lets the next Advance fire events at time 0; a later entry skips
    // the events up to its start.
    _entered = _time == 0.0f;
}

bool Animator::Holds(const AnimatorCondition& condition) const
{
    const float value = Value(condition.parameter);
    switch (condition.kind) {
    // Both kinds test the same way; they differ in TryTransitions, which clears the parameter only
    // for TriggerSet.
    case ConditionKind::TriggerSet:
    case ConditionKind::IsTrue:
        return value != 0.0f;
    case ConditionKind::IsFalse:
        return value == 0.0f;
    case ConditionKind::Greater:
        return value > condition.threshold;
    case ConditionKind::Less:
        return value < condition.threshold;
    case ConditionKind::Equals:
        return value == condition.threshold;
    }
    return false;
}

bool Animator::TryTransitions(bool exitTimeOnly)
{
    if (_controller == nullptr || _state == nullptr) {
        return false;
    }
    for (const AnimatorTransition& transition : _controller->transitions) {
        if (transition.hasExitTime != exitTimeOnly) {
            continue;
        }
        // With an empty source the transition is skipped when it leads to the current state, which
        // would otherwise restart on every step; with a named source it is skipped unless that is
        // the current state.
        if (transition.from.empty() ? transition.to == _state->name : transition.from != _state->name) {
            continue;
        }
        if (transition.hasExitTime && NormalizedTime() + 1e-5f < transition.exitTime) {
            continue;
        }
        // Starts true, so a transition without conditions holds.
        bool holds = true;
        for (const AnimatorCondition& condition : transition.conditions) {
            holds = holds && Holds(condition);
        }
        const AnimatorState* target = holds ? _controller->FindState(transition.to) : nullptr;
        if (target == nullptr) {
            continue;
        }
        // Triggers are cleared only once the target is known to exist, so a transition that is not
        // taken leaves them set for later ones.
        for (const AnimatorCondition& condition : transition.conditions) {
            if (condition.kind == ConditionKind::TriggerSet) {
                _values[condition.parameter] = 0.0f;
            }
        }
        Enter(*target, 0.0f);
        return true;
    }
    return false;
}

void Animator::Fire(const AnimationEvent& event)
{
    DeliverAnimationEvent(Owner(), event);
    _onEvent.Invoke(event);
}

void Animator::Advance(float seconds)
{
    if (_state == nullptr) {
        return;
    }
    TryTransitions(false);
    const AnimatorState* state = _state;
    // Read after the first transition check, so the speed is that of a state just entered. A
    // negative product becomes 0: time stands still and does not run backwards.
    float remaining = std::max(seconds * state->speed * _speed, 0.0f);
    bool fromStart = _entered;
    _entered = false;
    // One pass per stretch up to the state's end. With length 1, time 0.9 and 0.3 to play, the
    // first pass fires events after 0.9 up to 1, the second those from 0 to 0.2. Time left after
    // 1000 passes is dropped.
    for (int pass = 0; pass < 1000; ++pass) {
        float end = _time + remaining;
        if (std::abs(end - state->length) <= Snap) {
            end = state->length;
        }
        // Landing exactly on the end does not wrap yet: the time rests at the length and the next
        // step that moves on wraps, without firing the end's events again.
        const bool wraps = state->loop && state->length > 0.0f && end > state->length;
        const float upTo = wraps ? state->length : (state->loop ? end : std::min(end, state->length));
        const float from = _time;
        _time = upTo;
        for (const AnimationEvent& event : state->events) {
            // The start of a pass is included only when playing from the start; otherwise an event
            // at the previous stopping point has already fired.
            const bool after = fromStart ? event.time >= from : event.time > from + Snap;
            const bool passed = after && event.time <= upTo + Snap;
            if (passed) {
                Fire(event);
                if (_state != state) {
                    return; // a receiver played another state
                }
            }
        }
        if (!wraps) {
            break;
        }
        remaining = end - state->length;
        _time = 0.0f;
        _loops += 1.0f;
        fromStart = true;
    }
    TryTransitions(true);
}

void Animator::Update()
{
    Advance(_mode == AnimatorUpdateMode::Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

} // namespace Engine
