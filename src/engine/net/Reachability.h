// Whether the network is reachable, asked before a request is worth trying (the trusted time, the content
// downloader).
//
// The rule, without sending anything: the network is reachable when some interface other than loopback
// is up and running and has an IPv4 address or a non-link-local IPv6 address. It says nothing about a
// particular server, only that there is a network to try. SetOverride fixes the answer for the whole
// process (tests, an offline switch); an empty override goes back to the interface test. Safe from any
// thread.
#pragma once

#include <optional>

namespace Engine::Net {

class Reachability
{
public:
    static bool IsReachable();
    static void SetOverride(std::optional<bool> reachable);

    // The interface test itself, ignoring any override.
    static bool HasNetworkInterface();
};

} // namespace Engine::Net
