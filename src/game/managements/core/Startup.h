// Startup: the composition root, a scene component on the start-up object of the first scene (beside
// MainManager). When it wakes it fills a ServiceCollection with the game's registrations (the start-up
// list, in Startup.cpp), builds the container and, once the build is complete, wires the scene-level
// pieces the container does not create (StartupDone). It removes itself at the end of that frame.
//
// The start-up routine outlives nothing it does not own: once the build is under way it reaches the
// component only through a handle, so a Startup destroyed early (the first scene loaded anew during
// start-up) skips StartupDone. A failing build ends the routine; its error reaches the log as an
// unhandled task error and StartupDone does not run. The failed container goes with the routine, and the
// scene's components it filled (MainManager's event bus) are given back their old values first.
//
// The whole start-up runs again each time the first scene is loaded: a new container with new services.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/task/Task.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceCollection.h"

#include <string_view>

namespace Managements::Core {

class Startup final : public Engine::Component
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;
    using ServiceCollection = Voskari::DependencyInjection::Core::ServiceCollection;

    static constexpr std::string_view INIT_METHOD_NAME = "Initialization";

    // Set once start-up has completed.
    bool IsStarted() const { return _isStarted; }

    // The game's registrations, in the order of the start-up list. Uses the components of startupObject
    // that are registered as existing instances.
    static void RegisterServices(ServiceCollection& collection, Engine::SceneObject& startupObject);

protected:
    void Awake() override;

private:
    static Engine::Task<void> StartupRoutine(Engine::Ref<Startup> self);

    // The build's completion callback, on the main thread.
    void StartupDone(IServiceProvider* serviceProvider);

    bool _isStarted = false;
};

} // namespace Managements::Core
