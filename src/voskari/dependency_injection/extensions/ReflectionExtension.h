// What the container asks of types besides their declarations (core/ServiceDeclaration.h): their names
// for messages, whether they are scene components, and the scene-object creation for those.
//
// A full name is the type's qualified C++ name as the compiler spells it
// ("Voskari::EventSystem::Core::EventSystem"); the simple name drops the namespaces ("EventSystem").
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Voskari::DependencyInjection::Extensions {

std::string FullName(std::type_index type);
std::string SimpleName(std::type_index type);

template <class T>
std::string FullName()
{
    return FullName(std::type_index(typeid(T)));
}

template <class T>
constexpr bool IsSceneComponent = std::is_base_of_v<Engine::Component, T>;

// A new scene object named after T's simple name, in the current world's active scene, carrying one T.
template <class T>
T* CreateSceneObject()
{
    static_assert(IsSceneComponent<T>);
    Engine::SceneObject& object = Engine::SceneObject::Create(SimpleName(typeid(T)));
    return &object.AddComponent<T>();
}

} // namespace Voskari::DependencyInjection::Extensions
