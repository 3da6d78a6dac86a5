/*
 * Creates template instances for the pools and picks the pooled component by its type name.
 * MakeComponentInstance chains the other functions: it makes the instance, searches its root
 * object and destroys the instance again if the search fails. Failures come back as null after an
 * error line, so callers must check the result.
 */
#include "voskari/pool_system/core/PoolTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "voskari/dependency_injection/extensions/ReflectionExtension.h"

#include <typeinfo>

namespace Voskari::PoolDomain::Core::PoolTemplates {

bool TypeNameMatches(std::type_index type, std::string_view typeName)
{
    // An empty name matches no type, so an entry without a type name ends in the error path.
    if (typeName.empty()) {
        return false;
    }
    return DependencyInjection::Extensions::FullName(type) == typeName ||
           DependencyInjection::Extensions::SimpleName(type) == typeName;
}

Engine::SceneObject* MakeInstance(const std::string& templateName, Engine::Transform* parent)
{
    if (!Engine::Resources::HasTemplate(templateName)) {
        Engine::Log::ErrorF("The pool template {0} is not registered", templateName);
        return nullptr;
    }
    return Engine::Resources::Instantiate(templateName, parent);
}

Engine::Component* FindComponent(const Engine::SceneObject& object, std::string_view typeName)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Engine::Component& component = object.ComponentAt(i);
        // typeid gives the component's actual class, so naming a base class does not find a
        // derived component.
        if (!component.IsDestroyed() && TypeNameMatches(typeid(component), typeName)) {
            return &component;
        }
    }
    return nullptr;
}

Engine::Component* MakeComponentInstance(const std::string& templateName, std::string_view typeName,
                                         Engine::Transform* parent)
{
    Engine::SceneObject* instance = MakeInstance(templateName, parent);
    if (instance == nullptr) {
        return nullptr;
    }
    Engine::Component* component = FindComponent(*instance, typeName);
    if (component == nullptr) {
        Engine::Log::ErrorF("The pool template {0} has no {1} on its root object", templateName, typeName);
        // The caller gets only null and could not reach the instance, which would otherwise stay
        // under the parent.
        Engine::Destroy(instance);
    }
    return component;
}

} // namespace Voskari::PoolDomain::Core::PoolTemplates
