// CanvasGroup: fades and locks a whole branch of the interface at once.
//
// The alpha multiplies into every graphic below (groups nest by multiplying); interactable false makes
// every widget below non-interactable; blocksRaycasts false lets the pointer pass through every
// graphic below. A group with ignoreParentGroups stops the walk: groups above it have no effect below it.
// A disabled group has no effect.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class SceneObject;

class CanvasGroup : public Component
{
public:
    // Kept within [0, 1].
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParents; }
    void SetIgnoreParentGroups(bool value) { _ignoreParents = value; }

    // The combined effect of the groups on an object and its ancestors.
    static float EffectiveAlpha(const SceneObject& object);
    static bool EffectiveInteractable(const SceneObject& object);
    static bool EffectiveBlocksRaycasts(const SceneObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParents = false;
};

} // namespace Engine
