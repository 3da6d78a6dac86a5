// ILevel: a loaded level scene as the level service sees it, found on one of the scene's root objects.
// The level service initialises it with the provider, then sets it up; the set-up-done callback runs after
// every level object is set up and before the level shows its battle screen.
#pragma once

#include "voskari/dependency_injection/abstraction/IServiceProvider.h"

#include <functional>
#include <string>

namespace Managements::Core {

class ILevel
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;
    using SetupDone = std::function<void(ILevel&)>;

    virtual ~ILevel() = default;

    virtual std::string LevelName() const = 0;
    virtual bool IsOnlineLevel() const = 0;
    virtual bool IsCloseByLoading() const = 0;
    virtual void Setup(SetupDone onSetupDone) = 0;
    virtual void Close() = 0;
    virtual void LevelUpdate() = 0;
    virtual void Initialize(IServiceProvider* serviceProvider) = 0;

protected:
    ILevel() = default;
    ILevel(const ILevel&) = default;
    ILevel& operator=(const ILevel&) = default;
};

// What a level disposes of when it is closed.
class IDisposable
{
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Managements::Core
