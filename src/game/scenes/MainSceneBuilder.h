// The first scene: the start-up object, which carries MainManager and Startup. Loading this scene as the
// only scene (at launch, and on every return to the main menu) runs the whole start-up.
//
// It is registered first, so its build index is 0.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <string_view>

namespace Scenes {

class MainSceneBuilder
{
public:
    static constexpr std::string_view SCENE_NAME = "MainScene";
    static constexpr std::string_view STARTUP_OBJECT_NAME = "Startup";

    static void Build(Engine::Scene& scene);
    // Registers the first scene with the world (at build index 0 when nothing was registered before).
    static void Register(Engine::World& world);
};

} // namespace Scenes
