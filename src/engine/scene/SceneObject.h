// SceneObject: a named thing in a scene, with a tag, a layer, an active flag, one Transform and an
// ordered list of components.
//
// Rules:
//  - Objects are made by World::CreateObject (or SceneObject::Create for the current world), which puts
//    them in the scene being built, else the active scene, or under the given parent. They start active.
//  - ActiveSelf is the object's own flag; ActiveInHierarchy is true when it and every ancestor are active.
//    Changing it sends OnEnable/OnDisable to the components that become (in)active, parents first, and
//    deactivation stops the routines that run on them.
//  - Component lookups (GetComponent<T> and friends) match by dynamic type, so T may be an interface a
//    component implements; destroyed components are never returned. "InChildren" looks at the object
//    itself first, then its descendants depth first in child order; "InParent" at the object, then its
//    ancestors. Objects inactive in the hierarchy are skipped unless includeInactive is true.
//  - Destroying is Engine::Destroy (World.h): deferred to the end of the frame, reported at once.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;
class World;

class SceneObject : public Object
{
public:
    ~SceneObject() override;

    // A new object in the current world (see World::CreateObject).
    static SceneObject& Create(std::string name = "Object", Transform* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "Untagged" unless set.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }
    World& GetWorld() const { return _world; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return _components.size(); }
    // Includes components whose destroy is pending.
    Component& ComponentAt(std::size_t index) const { return *_components[index]; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    SceneObject(World& world, Scene& scene, std::string name);

    // The owner that the Component base constructor picks up during AddComponent.
    static SceneObject*& ConstructingOwner();
    void Attach(std::unique_ptr<Component> component);
    // Sets the scene of this object and everything below it.
    void MoveToScene(Scene& scene);

    template <class T, class Visit>
    bool VisitDown(bool includeInactive, Visit& visit) const;

    World& _world;
    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from Engine::Component");
    SceneObject*& constructing = ConstructingOwner();
    SceneObject* previous = std::exchange(constructing, this);
    std::unique_ptr<T> component;
    try {
        component = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
        constructing = previous;
        throw;
    }
    constructing = previous;
    T& result = *component;
    Attach(std::move(component));
    return result;
}

template <class T>
T* SceneObject::GetComponent() const
{
    for (const auto& component : _components) {
        if (!component->IsDestroyed()) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const
{
    std::vector<T*> result;
    for (const auto& component : _components) {
        if (!component->IsDestroyed()) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                result.push_back(match);
            }
        }
    }
    return result;
}

// Visits this object and its descendants (depth first, child order); stops when visit returns true.
template <class T, class Visit>
bool SceneObject::VisitDown(bool includeInactive, Visit& visit) const
{
    if (IsDestroyed() || (!includeInactive && !ActiveInHierarchy())) {
        return false;
    }
    for (const auto& component : _components) {
        if (!component->IsDestroyed()) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                if (visit(match)) {
                    return true;
                }
            }
        }
    }
    for (const auto& child : _transform._children) {
        if (child->template VisitDown<T>(includeInactive, visit)) {
            return true;
        }
    }
    return false;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const
{
    T* found = nullptr;
    auto visit = [&found](T* match) {
        found = match;
        return true;
    };
    VisitDown<T>(includeInactive, visit);
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> result;
    auto visit = [&result](T* match) {
        result.push_back(match);
        return false;
    };
    VisitDown<T>(includeInactive, visit);
    return result;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const
{
    for (const Transform* at = &_transform; at != nullptr; at = at->Parent()) {
        const SceneObject& object = at->Owner();
        if (object.IsDestroyed() || (!includeInactive && !object.ActiveInHierarchy())) {
            continue;
        }
        if (T* match = object.GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const
{
    std::vector<T*> result;
    for (const Transform* at = &_transform; at != nullptr; at = at->Parent()) {
        const SceneObject& object = at->Owner();
        if (object.IsDestroyed() || (!includeInactive && !object.ActiveInHierarchy())) {
            continue;
        }
        for (T* match : object.GetComponents<T>()) {
            result.push_back(match);
        }
    }
    return result;
}

template <class T>
T* Component::GetComponent() const
{
    return _owner->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const
{
    return _owner->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return _owner->GetComponentInParent<T>(includeInactive);
}

} // namespace Engine
