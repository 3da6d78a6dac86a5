// AnimatorController: what an animator can play: named states with their lengths and animation events,
// the parameters (triggers, booleans, floats, integers) and the transitions between states.
//
// A transition goes from one state (or from any state, with an empty `from`) to another when all its
// conditions hold; with hasExitTime it also waits until the state has played exitTime of its length
// (normalised: 1 = its end), and a transition with an exit time and no conditions is how a non-looping
// state returns to an idle state. Transitions are instant. The first transition in the list that can be
// taken wins. A trigger stays set until a transition that tests it is taken (or it is reset).
//
// A controller is a shared, read-only definition (std::shared_ptr<const AnimatorController>): many
// animators (every enemy of a kind) play the same one.
#pragma once

#include "engine/anim/AnimationEvent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimatorState
{
    std::string name;
    float length = 1.0f; // seconds
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
};

enum class ParameterKind
{
    Trigger,
    Bool,
    Float,
    Int,
};

struct AnimatorParameter
{
    std::string name;
    ParameterKind kind = ParameterKind::Trigger;
    float defaultValue = 0.0f; // booleans: non-zero is true
};

enum class ConditionKind
{
    TriggerSet,
    IsTrue,
    IsFalse,
    Greater,
    Less,
    Equals,
};

struct AnimatorCondition
{
    std::string parameter;
    ConditionKind kind = ConditionKind::TriggerSet;
    float threshold = 0.0f;
};

struct AnimatorTransition
{
    std::string from; // empty: from any state (but not into the state it is in)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

class AnimatorController
{
public:
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState; // the first state when empty

    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimatorParameter* FindParameter(std::string_view parameterName) const;
    const AnimatorState* Default() const;
};

} // namespace Engine
