/*
 * Keeps an object's active flag, components and scene pointer, and tells the world when they
 * affect it. Effective activity is worked out by walking up the parents on each call, while a
 * scene change is pushed down through the subtree.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

namespace Engine {

SceneObject::SceneObject(World& world, Scene& scene, std::string name)
    : _world(world), _scene(&scene), _name(std::move(name)), _transform(*this)
{}

SceneObject::~SceneObject()
{
    // Children first, then this object's components (their hooks have run already).
    _transform._children.clear();
    // Last attached goes first; clear() would leave the order unspecified.
    while (!_components.empty()) {
        _components.pop_back();
    }
}

SceneObject& SceneObject::Create(std::string name, Transform* parent)
{
    return World::Current().CreateObject(std::move(name), parent);
}

SceneObject*& SceneObject::ConstructingOwner()
{
    thread_local SceneObject* owner = nullptr;
    return owner;
}

bool SceneObject::ActiveInHierarchy() const
{
    for (const Transform* at = &_transform; at != nullptr; at = at->_parent) {
        if (!at->_owner._activeSelf) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active)
{
    if (_activeSelf == active) {
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    _world.NoteLayoutChange();
    // Under an inactive parent both readings are false, so the flag changes but OnActiveChanged is
    // not called.
    if (wasActive != ActiveInHierarchy() && !IsDestroyed()) {
        _world.OnActiveChanged(*this, !wasActive);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *component;
    // Stored before the world is told, so lookups made during that call can find it.
    _components.push_back(std::move(component));
    _world.OnComponentAttached(attached);
}

void SceneObject::MoveToScene(Scene& scene)
{
    _scene = &scene;
    for (auto& child : _transform._children) {
        child->MoveToScene(scene);
    }
}

} // namespace Engine
