/*
 * Keeps builders by name and runs them inside a wake batch, which is opened before the root is
 * created and closed on both the normal and the exception path.
 */
#include "engine/assets/TemplateRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace Engine {

void TemplateRegistry::Register(std::string name, TemplateBuilder builder)
{
    _builders[std::move(name)] = std::move(builder);
}

bool TemplateRegistry::Has(std::string_view name) const
{
    return _builders.find(name) != _builders.end();
}

SceneObject* TemplateRegistry::Instantiate(std::string_view name, Transform* parent)
{
    auto found = _builders.find(name);
    if (found == _builders.end()) {
        Log::ErrorF("Template \"{0}\" cannot be instantiated: no template of that name is registered", name);
        return nullptr;
    }
    TemplateBuilder builder = found->second; // a copy: the builder may register templates
    std::vector<Component*> batch;
    _world.OpenWakeBatch(batch);
    SceneObject& root = _world.CreateObject(std::string(name), parent);
    try {
        // An empty builder is allowed and gives a bare root.
        if (builder) {
            builder(root);
        }
    } catch (...) {
        _world.Destroy(root);
        // The batch is a local vector that the world was given, so it must be closed before the
        // exception unwinds it.
        _world.CloseWakeBatch(batch);
        throw;
    }
    _world.CloseWakeBatch(batch);
    return &root;
}

} // namespace Engine
