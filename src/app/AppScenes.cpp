#include "app/AppScenes.h"

#include "engine/scene/World.h"
#include "game/managements/core/MainManager.h"
#include "game/scenes/MainSceneBuilder.h"

#include <string>

namespace App {

static_assert(kFirstSceneName == Scenes::MainSceneBuilder::SCENE_NAME,
              "the first scene is the start-up scene");

void RegisterScenes(Engine::World& world)
{
    // Build index 0: the start-up scene, loaded at launch and on every return to the menu.
    world.RegisterScene(std::string(kFirstSceneName), &Scenes::MainSceneBuilder::Build);
}

void ReleaseGame()
{
    Managements::Core::MainManager::SetServiceProvider(nullptr);
}

} // namespace App
