// IBehaviorInitializer<TKey>: how the pool system initialises the behaviours it makes, per pool key.
//
// Loading receives, once, per behaviour pool its key and the type name of its template's behaviour, or no
// type when that behaviour implements IInitializable; it runs on a worker thread during start-up and may
// only look at type information. The initialise operations run on the main thread.
#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Voskari::PoolDomain::Abstraction {

template <class TKey>
class IBehaviorInitializer
{
public:
    using InitItem = std::pair<TKey, std::optional<std::string>>;

    virtual ~IBehaviorInitializer() = default;

    // The name of the initialisation method looked for on behaviour types.
    virtual std::string_view MethodName() const = 0;
    virtual void Loading(const std::vector<InitItem>& initItems) = 0;
    // One behaviour made for pool id.
    virtual void InitializeBehavior(const TKey& id, Engine::Component& behavior) = 0;
    // Every given behaviour of pool id, in order.
    virtual void InitializeBehaviors(const TKey& id, const std::vector<Engine::Component*>& items) = 0;

protected:
    IBehaviorInitializer() = default;
    IBehaviorInitializer(const IBehaviorInitializer&) = delete;
    IBehaviorInitializer& operator=(const IBehaviorInitializer&) = delete;
};

} // namespace Voskari::PoolDomain::Abstraction
