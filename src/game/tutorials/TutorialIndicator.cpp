/*
 * Creates an indicator from a template under a target object and plays its shrinking entrance.
 */
#include "game/tutorials/TutorialIndicator.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace UI::Tutorial {

Engine::SceneObject* TutorialIndicator::AddIndicatorForObject(Engine::SceneObject& target,
                                                              Engine::Vector3 offset)
{
    Engine::SceneObject* indicator =
        Engine::Resources::Instantiate(_indicatorTemplate, &target.GetTransform());
    // A missing template is logged and reported as null, so callers have to check the result.
    if (indicator == nullptr) {
        Engine::Log::WarningF("The tutorial indicator template {0} is missing", _indicatorTemplate);
        return nullptr;
    }
    indicator->GetTransform().SetLocalPosition(offset);
    // The large scale has to be set before the tween, which starts from the current scale and runs
    // to 1. Linking the tween to the indicator ends it if the indicator is destroyed first.
    indicator->GetTransform().SetLocalScale(Engine::Vector3(10.0f));
    Engine::Tweens::Scale(indicator->GetTransform(), 1.0f, 0.5f)
        .SetEase(Engine::Ease::OutExpo)
        .SetLink(*indicator);
    indicator->SetActive(true);
    return indicator;
}

} // namespace UI::Tutorial
