// LayerExtension: puts an object and all of its descendants on one layer (what a camera's culling mask
// sees), as a model placed under a preview spawn point or an effect placed on a model must be.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cstddef>

namespace Common::Extensions {

inline void SetLayerRecursively(Engine::SceneObject& object, int layer)
{
    object.SetLayer(layer);
    const Engine::Transform& transform = object.GetTransform();
    for (std::size_t index = 0; index < transform.ChildCount(); ++index) {
        SetLayerRecursively(transform.Child(index).Owner(), layer);
    }
}

} // namespace Common::Extensions
