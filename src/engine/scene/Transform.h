// Transform: where a scene object stands (local position, rotation and scale relative to its parent) and
// its place in the hierarchy (parent and ordered children). Every scene object has exactly one, for its
// whole life; it is not a component.
//
// Rules:
//  - A parent owns its children: destroying it destroys them. A root object is owned by its scene.
//  - World values (Position, Rotation, LossyScale) are derived from the parents on every read; setting a
//    world value changes the local one so the world value comes out as asked.
//  - SetParent(parent, keepWorldPose = true) keeps the world position, rotation and scale by adjusting the
//    local ones; with false the local values stay and the world pose follows the new parent. The child
//    goes last among the new parent's children; a null parent makes it a root of its current scene.
//    Parenting an object under itself or one of its descendants is refused with an error line.
//  - Children keep their order; SetSiblingIndex moves one within its parent (or among its scene's roots).
//  - Scale is per axis; under a rotated, non-uniformly scaled parent LossyScale is an approximation (the
//    world matrix is exact).
//  - Euler angles follow Math.h: degrees, Z then X then Y.
#pragma once

#include "engine/scene/Math.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

enum class Space
{
    Self,  // relative to the object's own axes
    World, // relative to the world's axes
};

class Transform
{
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    SceneObject& Owner() const { return _owner; }

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    // The object's axes in world space (unit length).
    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    // Turns so that +Z points at the world point, with +Y as close to worldUp as possible.
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Math::Up);
    void LookAt(const Transform& target, Vector3 worldUp = Math::Up) { LookAt(target.Position(), worldUp); }

    Matrix4 LocalMatrix() const;
    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Directions ignore scale; vectors do not.
    Vector3 TransformDirection(Vector3 localDirection) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    // Null for a root object.
    Transform* Parent() const { return _parent; }
    // How many times the parent changed: a layout group takes a child that left it and came back as new.
    std::uint32_t ParentChanges() const { return _parentChanges; }
    void SetParent(Transform* parent, bool keepWorldPose = true);
    Transform& Root();
    // True for this transform itself and for any transform below ancestor.
    bool IsChildOf(const Transform& ancestor) const;

    std::size_t ChildCount() const { return _children.size(); }
    // The child at index (asserts the index is in range).
    Transform& Child(std::size_t index) const;
    // The position among the parent's children (or the scene's roots).
    std::size_t SiblingIndex() const;
    // Indices past the end move the object last.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name, or a path of names separated by '/' ("Panel/Button"); null when there is none.
    Transform* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class World;
    friend class Scene;
    explicit Transform(SceneObject& owner);

    // The list that owns this object: the parent's children or the scene's roots.
    std::vector<std::unique_ptr<SceneObject>>& OwningList() const;

    SceneObject& _owner;
    Transform* _parent = nullptr;
    std::uint32_t _parentChanges = 0;
    std::vector<std::unique_ptr<SceneObject>> _children;
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};
};

} // namespace Engine
