/*
 * Derives world poses by walking up the parent chain and turns requested world values back into
 * local ones. Only local position, rotation and scale are stored, so a read costs more the deeper
 * the object sits, and a moved parent shows at once. The hierarchy half moves the owning pointer
 * of a scene object between lists. SetParent and SetSiblingIndex find that list through
 * OwningList, which depends on _parent, and tell the world about the change.
 */
#include "engine/scene/Transform.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

// Gives 0 for a divisor within 1e-12 of zero, so a parent flattened on one axis yields a local
// scale of 0 there instead of infinity.
float SafeDivide(float value, float by)
{
    return std::abs(by) > 1e-12f ? value / by : 0.0f;
}

} // namespace

Transform::Transform(SceneObject& owner) : _owner(owner) {}

Transform::~Transform() = default;

void Transform::SetLocalRotation(Quaternion rotation)
{
    _localRotation = glm::normalize(rotation);
}

Vector3 Transform::LocalEulerAngles() const
{
    return Math::ToEuler(_localRotation);
}

void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    _localRotation = Math::FromEuler(degrees);
}

Vector3 Transform::Position() const
{
    return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position)
{
    _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const
{
    return _parent != nullptr ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(Quaternion rotation)
{
    rotation = glm::normalize(rotation);
    // World rotation is parent * local, so the local one is inverse(parent) * world.
    _localRotation =
        _parent != nullptr ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation;
}

Vector3 Transform::EulerAngles() const
{
    return Math::ToEuler(Rotation());
}

void Transform::SetEulerAngles(Vector3 degrees)
{
    SetRotation(Math::FromEuler(degrees));
}

Vector3 Transform::LossyScale() const
{
    return _parent != nullptr ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Forward() const
{
    return glm::normalize(Rotation() * Math::Forward);
}

Vector3 Transform::Right() const
{
    return glm::normalize(Rotation() * Math::Right);
}

Vector3 Transform::Up() const
{
    return glm::normalize(Rotation() * Math::Up);
}

void Transform::Translate(Vector3 delta, Space relativeTo)
{
    // A Self delta is turned by the world rotation but not scaled, so its length stays in world
    // units.
    SetPosition(Position() + (relativeTo == Space::Self ? Rotation() * delta : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo)
{
    const Quaternion by = Math::FromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * by);
    } else {
        SetRotation(by * Rotation());
    }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp)
{
    const Vector3 direction = worldPoint - Position();
    if (glm::length(direction) <= 1e-12f) {
        return;
    }
    SetRotation(Math::LookRotation(direction, worldUp));
}

Matrix4 Transform::LocalMatrix() const
{
    // Applied to a point, scale comes first, then rotation, then translation: with scale 2, no
    // rotation and position (1, 0, 0), the point (3, 0, 0) becomes (7, 0, 0).
    Matrix4 matrix = glm::translate(Matrix4(1.0f), _localPosition) * glm::mat4_cast(_localRotation);
    return glm::scale(matrix, _localScale);
}

Matrix4 Transform::LocalToWorldMatrix() const
{
    return _parent != nullptr ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Matrix4 Transform::WorldToLocalMatrix() const
{
    // Needs a non-zero scale on every axis up the chain, since the matrix has no inverse
    // otherwise.
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const
{
    return Vector3(LocalToWorldMatrix() * Vector4(localPoint, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const
{
    return Vector3(WorldToLocalMatrix() * Vector4(worldPoint, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 localDirection) const
{
    return Rotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const
{
    return glm::inverse(Rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const
{
    return Vector3(LocalToWorldMatrix() * Vector4(localVector, 0.0f));
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const
{
    return Vector3(WorldToLocalMatrix() * Vector4(worldVector, 0.0f));
}

std::vector<std::unique_ptr<SceneObject>>& Transform::OwningList() const
{
    return _parent != nullptr ? _parent->_children : _owner._scene->_roots;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose)
{
    // Already in place: the sibling order is kept rather than moving the child to the end.
    if (parent == _parent && (parent != nullptr || _owner._scene != nullptr)) {
        return;
    }
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::ErrorF("Cannot put \"{0}\" under \"{1}\": it would become its own ancestor", _owner.Name(),
                    parent->Owner().Name());
        return;
    }
    // Read while _parent is still the old one; afterwards these would give the pose under the new
    // parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    const bool wasActive = _owner.ActiveInHierarchy();

    // Must be taken before _parent changes, since OwningList follows it; the call further down
    // then gives the new list.
    auto& from = OwningList();
    auto found =
        std::find_if(from.begin(), from.end(), [this](const auto& item) { return item.get() == &_owner; });
    assert(found != from.end() && "a scene object missing from its owner's list");
    std::unique_ptr<SceneObject> self = std::move(*found);
    from.erase(found);

    _parent = parent;
    ++_parentChanges;
    _owner._world.NoteLayoutChange();
    Scene* scene = parent != nullptr ? parent->_owner._scene : _owner._scene;
    _owner.MoveToScene(*scene);
    OwningList().push_back(std::move(self));

    if (keepWorldPose) {
        // The setters now work against the new parent. Scale is divided per axis: a world scale of
        // 6 under a parent of 2 gives a local 3.
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3(1.0f);
        _localScale = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                       SafeDivide(scale.z, parentScale.z)};
    }
    // Hooks run last, when the object is in its new list with its final pose.
    if (wasActive != _owner.ActiveInHierarchy()) {
        _owner._world.OnActiveChanged(_owner, !wasActive);
    }
}

Transform& Transform::Root()
{
    Transform* at = this;
    while (at->_parent != nullptr) {
        at = at->_parent;
    }
    return *at;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* at = this; at != nullptr; at = at->_parent) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::Child(std::size_t index) const
{
    assert(index < _children.size() && "Transform::Child index out of range");
    return _children[index]->_transform;
}

std::size_t Transform::SiblingIndex() const
{
    const auto& list = OwningList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &_owner) {
            return i;
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index)
{
    auto& list = OwningList();
    const std::size_t current = SiblingIndex();
    // Clamping to the last place keeps the insert below in range, as the list is one shorter after
    // the erase. In [A, B, C], moving A to 5 clamps to 2, leaves [B, C] and gives [B, C, A].
    index = std::min(index, list.size() - 1);
    if (index == current) {
        return;
    }
    _owner._world.NoteLayoutChange();
    std::unique_ptr<SceneObject> self = std::move(list[current]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(OwningList().size());
}

// Each name is matched against direct children of the transform reached so far, so a deeper object
// needs its path. The first child of a given name wins, with no return to a later namesake.
// "Panel/Button" looks up "Panel", then "Button" below it; a trailing slash changes nothing and an
// empty path gives null.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : at->_children) {
            if (child->Name() == name) {
                next = &child->_transform;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

} // namespace Engine
