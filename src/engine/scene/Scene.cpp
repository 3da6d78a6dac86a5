/*
 * Scene members that need SceneObject complete; root pointers are copied out, so callers may
 * reorder their list freely.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Scene::Scene(World& world, std::string name, int handle, int buildIndex)
    : _world(world), _name(std::move(name)), _handle(handle), _buildIndex(buildIndex)
{}

// Defaulted here because deleting the owned roots needs SceneObject's full definition.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const
{
    std::vector<SceneObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    return roots;
}

} // namespace Engine
