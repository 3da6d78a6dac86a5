// PoolTemplates: how the pools make instances of their templates and find the pooled component on them.
//
// A template is a registered template of the current world (engine/assets/TemplateRegistry.h); an
// instance is made under the given parent with the template's local pose. The pooled component of a
// component or behaviour pool is the first component of the instance's root object whose C++ type name is
// the configured one, qualified ("Engine::AudioSource") or simple ("AudioSource").
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <string_view>
#include <typeindex>

namespace Voskari::PoolDomain::Core::PoolTemplates {

bool TypeNameMatches(std::type_index type, std::string_view typeName);

// A new instance, or null with an error line when the template is not registered.
Engine::SceneObject* MakeInstance(const std::string& templateName, Engine::Transform* parent);

// The pooled component of a fresh instance, or null with an error line (the instance is then destroyed).
Engine::Component* MakeComponentInstance(const std::string& templateName, std::string_view typeName,
                                         Engine::Transform* parent);

Engine::Component* FindComponent(const Engine::SceneObject& object, std::string_view typeName);

} // namespace Voskari::PoolDomain::Core::PoolTemplates
