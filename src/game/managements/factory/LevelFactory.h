// LevelFactory: loads level scenes additively by name and finds their level roots.
//
// It listens to every scene that finishes loading: the first root object carrying an ILevel is the
// scene's level; a scene without one is ignored. A scene whose name has no pending request logs its name
// followed by " scene not found" at error level; otherwise the request's callback gets the level and the
// request is dropped. One pending request per name.
//
// The listener is tied to the factory's life: once the factory is gone (with its container, on the way
// back to the menu) it answers no scene again.
#pragma once

#include "engine/delegate/Connection.h"
#include "game/services/abstraction/ILevelFactory.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace Managements::Factory {

class LevelFactory final : public Services::Abstraction::ILevelFactory
{
public:
    // Listens to the current world's scene loads (nothing without a current world).
    LevelFactory();
    explicit LevelFactory(Engine::World* world);

    void CreateLevel(const std::string& levelName, LevelDone onDone) override;
    // Loads the named scene as the only scene.
    void ReloadLevel(const std::string& levelName);
    // Destroys the root objects of the named loaded scene, and with them everything in it.
    void DestroyLevel(const std::string& levelName);

    bool HasPending(const std::string& levelName) const { return _onDone.contains(levelName); }

private:
    void OnSceneLoaded(Engine::Scene& scene);

    Engine::World* _world = nullptr;
    std::map<std::string, LevelDone> _onDone;
    // Ends the world's listener when the factory goes.
    Engine::Connection _sceneLoaded;

    MORVESSA_CONSTRUCT();
};

} // namespace Managements::Factory
