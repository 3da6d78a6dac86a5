// IPoolable: a pooled behaviour that wants to hear when it is taken out of its pool and given back, and
// that knows the pool it belongs to.
#pragma once

#include <string>

namespace Voskari::PoolDomain::Abstraction {

class IPoolable
{
public:
    virtual ~IPoolable() = default;

    // The key the item is given back under.
    virtual std::string PoolName() const = 0;
    // Taken; called before its object is activated.
    virtual void OnPopOut() = 0;
    // Given back; called after its object has been deactivated.
    virtual void OnPushBack() = 0;

protected:
    IPoolable() = default;
    IPoolable(const IPoolable&) = default;
    IPoolable& operator=(const IPoolable&) = default;
};

} // namespace Voskari::PoolDomain::Abstraction
