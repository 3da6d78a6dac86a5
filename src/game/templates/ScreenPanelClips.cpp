/*
 * Builds the open and close animation of a screen: both clips come from one sampler, which looks
 * up the panel by name at each sample and blends its scale between two numbers.
 */
#include "game/templates/ScreenPanelClips.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Templates {

void AddScreenPanelClips(Engine::SceneObject& root, float smallScale, float openLength, float closeLength)
{
    auto scale = [](float from, float to, float length) {
        return [from, to, length](Engine::SceneObject& object, float time) {
            Engine::Transform* panel = object.GetTransform().Find("Panel");
            if (panel != nullptr) {
                // Times past the length hold the end scale. From 0.8 to 1 over 0.2 s, time 0.1
                // gives t 0.5 and scale 0.9.
                const float t = std::clamp(time / length, 0.0f, 1.0f);
                panel->SetLocalScale(Engine::Vector3(from + (to - from) * t));
            }
        };
    };
    auto& animation = root.AddComponent<Engine::ClipAnimation>();
    animation.SetUnscaled(true);
    animation.AddClip(Engine::AnimationClip{
        .name = "PanelAnimationOpen", .length = openLength, .sample = scale(smallScale, 1.0f, openLength)});
    animation.AddClip(Engine::AnimationClip{
        .name = "PanelAnimationClose", .length = closeLength, .sample = scale(1.0f, smallScale, closeLength)});
}

} // namespace Templates
