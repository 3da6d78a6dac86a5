// TutorialIndicator: makes an indicator (its template) as a child of a target at an offset, grown from scale
// 10 to 1 in 0.5 s (out-expo) and active. Start-up hands it to the tutorial service, which only holds it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <string>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace UI::Tutorial {

class TutorialIndicator final : public Engine::Component
{
public:
    void SetIndicatorTemplate(std::string templateName) { _indicatorTemplate = std::move(templateName); }

    // The new indicator, or null when the template is missing.
    Engine::SceneObject* AddIndicatorForObject(Engine::SceneObject& target, Engine::Vector3 offset);

private:
    std::string _indicatorTemplate;
};

} // namespace UI::Tutorial
