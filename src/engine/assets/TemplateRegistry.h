// TemplateRegistry: one world's templates ("prefabs"): builder functions registered by name that make a
// ready object tree on demand. Instantiating a template makes a root object named after the template,
// under the given parent (keeping the parent's pose: the template's local values apply) or in the scene
// being built / the active scene, runs the builder on it, and then wakes what the builder made, so the
// builder can wire its components before any Awake runs. Reached through Resources or World::Templates().
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;
class Transform;
class World;

// Fills a fresh root object (its name is already the template's name).
using TemplateBuilder = std::function<void(SceneObject& root)>;

class TemplateRegistry
{
public:
    explicit TemplateRegistry(World& world) : _world(world) {}

    // Registering a name again replaces its builder.
    void Register(std::string name, TemplateBuilder builder);
    bool Has(std::string_view name) const;
    // Null, with an error line, for an unknown name. An exception from the builder destroys the partial
    // instance and propagates.
    SceneObject* Instantiate(std::string_view name, Transform* parent = nullptr);

private:
    World& _world;
    std::map<std::string, TemplateBuilder, std::less<>> _builders;
};

} // namespace Engine
