// The scenes the executable knows. The first scene (build index 0) is the one every run starts with and
// the one a return to the menu loads anew; its builder is the game's start-up scene once that exists,
// and until then an empty scene.
#pragma once

#include <string_view>

namespace Engine {
class World;
}

namespace App {

inline constexpr std::string_view kFirstSceneName = "MainScene";

// Registers every scene in build order (the first scene first).
void RegisterScenes(Engine::World& world);

// Lets go of what the game keeps in static state (the current service provider and with it every
// service), once the world and its components are gone, so no component outlives a service it was given.
void ReleaseGame();

} // namespace App
