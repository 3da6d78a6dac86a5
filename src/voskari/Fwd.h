// The framework's interfaces, declared for headers that only name them (a pointer member, a parameter).
// Include the interface's own header where it is used.
#pragma once

namespace Voskari::DependencyInjection::Abstraction {
class IServiceProvider;
class IServiceCollection;
} // namespace Voskari::DependencyInjection::Abstraction

namespace Voskari::EventDomain::Abstraction {
class IEvent;
} // namespace Voskari::EventDomain::Abstraction

namespace Voskari::TaskDomain::Abstraction {
class ITaskRunner;
class ITimerTask;
class IUpdateTask;
} // namespace Voskari::TaskDomain::Abstraction

namespace Voskari::PoolDomain::Abstraction {
class IPool;
class IPoolResources;
} // namespace Voskari::PoolDomain::Abstraction

namespace Voskari::ResourceDomain::Abstraction {
class IContentDatabase;
class IResourceConfig;
class ISpriteDatabase;
class IVariableDatabase;
} // namespace Voskari::ResourceDomain::Abstraction

namespace Voskari::StorageSystem::Abstraction {
class IStorage;
class IStorageOperation;
} // namespace Voskari::StorageSystem::Abstraction

namespace Voskari::UIDomain::Abstraction {
class IAspectRatio;
class IScreenStack;
class IToast;
class IUIOperation;
} // namespace Voskari::UIDomain::Abstraction
