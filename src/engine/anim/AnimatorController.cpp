/*
 * Looks up states and parameters by name with linear searches; the first match wins, and the
 * returned pointers lead into the controller's own vectors.
 */
#include "engine/anim/AnimatorController.h"

namespace Engine {

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const
{
    for (const AnimatorState& state : states) {
        if (state.name == stateName) {
            return &state;
        }
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const
{
    for (const AnimatorParameter& parameter : parameters) {
        if (parameter.name == parameterName) {
            return &parameter;
        }
    }
    return nullptr;
}

// A default name that matches no state also falls back to the first one; null means there are no
// states.
const AnimatorState* AnimatorController::Default() const
{
    if (!defaultState.empty()) {
        if (const AnimatorState* state = FindState(defaultState)) {
            return state;
        }
    }
    return states.empty() ? nullptr : &states.front();
}

} // namespace Engine
