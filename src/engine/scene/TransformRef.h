// TransformRef: a handle to a transform kept across frames. A transform lives and dies with its scene
// object, so the handle keeps the object's Ref: Get() is null once the object is destroyed.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

class TransformRef
{
public:
    TransformRef() = default;
    TransformRef(Transform* transform) // NOLINT(google-explicit-constructor): a handle stands for its target
        : _object(transform != nullptr ? &transform->Owner() : nullptr)
    {}

    Transform* Get() const
    {
        SceneObject* object = _object.Get();
        return object != nullptr ? &object->GetTransform() : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<SceneObject> _object;
};

} // namespace Engine
