/*
 * Pairs each requested level scene with the callback waiting for it. CreateLevel files the
 * callback under the scene name, and the world's load event later leads OnSceneLoaded to that
 * entry. Without a world, requests are stored but nothing is loaded.
 */
#include "game/managements/factory/LevelFactory.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/managements/core/ILevel.h"

#include <utility>

namespace Managements::Factory {

LevelFactory::LevelFactory() : LevelFactory(Engine::World::CurrentOrNull()) {}

LevelFactory::LevelFactory(Engine::World* world) : _world(world)
{
    if (world == nullptr) {
        return;
    }
    _sceneLoaded = world->ConnectSceneLoaded(
        Engine::Delegate<void(Engine::Scene&)>([this](Engine::Scene& scene) { OnSceneLoaded(scene); }));
}

void LevelFactory::CreateLevel(const std::string& levelName, LevelDone onDone)
{
    // Stored before the load starts, so the request is in place whenever the scene arrives. A
    // second request for the same name replaces the first callback.
    _onDone.insert_or_assign(levelName, std::move(onDone));
    if (_world != nullptr) {
        _world->LoadScene(levelName, Engine::LoadSceneMode::Additive);
    }
}

void LevelFactory::ReloadLevel(const std::string& levelName)
{
    if (_world != nullptr) {
        _world->LoadScene(levelName, Engine::LoadSceneMode::Single);
    }
}

void LevelFactory::DestroyLevel(const std::string& levelName)
{
    if (_world == nullptr) {
        return;
    }
    if (Engine::Scene* scene = _world->FindScene(levelName)) {
        for (Engine::SceneObject* root : scene->RootObjects()) {
            Engine::Destroy(root);
        }
    }
}

void LevelFactory::OnSceneLoaded(Engine::Scene& scene)
{
    Managements::Core::ILevel* level = nullptr;
    for (Engine::SceneObject* root : scene.RootObjects()) {
        level = root->GetComponent<Managements::Core::ILevel>();
        if (level != nullptr) {
            break;
        }
    }
    if (level == nullptr) {
        return;
    }
    const auto pending = _onDone.find(scene.Name());
    // ReloadLevel files no request, so a level scene it loads ends here unless CreateLevel left
    // one under that name.
    if (pending == _onDone.end()) {
        Engine::Log::Error(scene.Name() + " scene not found");
        return;
    }
    // Taken out and erased before the call, so the callback can request the same level again
    // without losing its new entry.
    LevelDone onDone = std::move(pending->second);
    _onDone.erase(pending);
    if (onDone) {
        onDone(*level);
    }
}

} // namespace Managements::Factory
