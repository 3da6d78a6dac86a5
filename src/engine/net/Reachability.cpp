/*
 * Tells whether there is a network to try by walking the system's interface list. A process-wide
 * override, guarded by one mutex, is looked at first, and the interface test runs only while it is
 * empty.
 */
#include "engine/net/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <mutex>
#include <net/if.h>
#include <netinet/in.h>

namespace Engine::Net {

namespace {

std::mutex overrideMutex;
std::optional<bool> overrideValue;

bool IsUsableAddress(const sockaddr* address)
{
    if (address == nullptr)
        return false;
    if (address->sa_family == AF_INET)
        return true;
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
    }
    return false;
}

} // namespace

bool Reachability::HasNetworkInterface()
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    bool found = false;
    for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // Up alone is not enough: an interface can be switched on and still have no working link,
        // which the running flag shows.
        if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0)
            continue;
        // The first usable address ends the loop. An interface may be listed with a null address,
        // which IsUsableAddress turns down.
        found = IsUsableAddress(entry->ifa_addr);
    }
    ::freeifaddrs(list);
    return found;
}

bool Reachability::IsReachable()
{
    {
        // The inner scope frees the mutex before the interface walk, so SetOverride never waits
        // for those system calls.
        std::lock_guard lock(overrideMutex);
        if (overrideValue)
            return *overrideValue;
    }
    return HasNetworkInterface();
}

void Reachability::SetOverride(std::optional<bool> reachable)
{
    std::lock_guard lock(overrideMutex);
    overrideValue = reachable;
}

} // namespace Engine::Net
