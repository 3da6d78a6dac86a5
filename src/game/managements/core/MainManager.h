// MainManager: the scene component that keeps the current container's provider for scene objects that
// nobody initialises, and turns the application's focus and quit callbacks into events.
//
// The provider is replaced by each start-up (the container calls Initialization). Holding it here keeps
// that container alive until the next start-up replaces it or the application resets it at shutdown.
// Focus changes broadcast OnApplicationStateChange (true when focus is gained) and quitting broadcasts
// OnApplicationQuit, both only once the container has injected the event bus; before that they do nothing.
// A build that fails takes the injected bus back as its container goes, so after a failed start-up they
// do nothing either.
#pragma once

#include "engine/scene/Component.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/event_system/abstraction/IEvent.h"

#include <memory>

namespace Managements::Core {

class MainManager final : public Engine::Component
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;

    // The provider of the current container; null before the first start-up.
    static IServiceProvider* ServiceProvider() { return Shared().get(); }
    static void SetServiceProvider(std::shared_ptr<IServiceProvider> serviceProvider);

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    static std::shared_ptr<IServiceProvider>& Shared();

    void Initialization(IServiceProvider* serviceProvider);

    // The Event property. A plain pointer, tested where it is used: the container injects only pointers, and
    // before the injection there is no bus yet rather than a missing one (no note in the log).
    Voskari::EventDomain::Abstraction::IEvent* _event = nullptr;

    MORVESSA_INJECT(_event);
    MORVESSA_INIT(Initialization);
};

} // namespace Managements::Core
