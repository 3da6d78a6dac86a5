// GameAnalyticHandler: sets up the process's analytics client at start-up and offers a static event
// facade over it. Every facade call does nothing until the set-up has run once in the process.
//
// On a phone the set-up would first ask for the user's tracking authorisation and start the client on
// any answer; on the desktop there is nothing to ask, so it starts the client at once. The client accepts
// repeated initialisation, so running the set-up on every start-up is harmless.
#pragma once

#include "engine/clients/AnalyticsClient.h"

#include <string_view>

namespace Quillon::Core::Internal {

class GameAnalyticHandler
{
public:
    // Starts the analytics client and marks the facade as set up.
    void Setup();

    static bool IsInitialized() { return isInitialized; }

    // A design event of that name; with a value; with custom fields, one per (name, value) pair of items.
    static void CustomEvent(std::string_view eventName);
    static void CustomEvent(std::string_view eventName, float value);
    static void CustomEvent(std::string_view eventName, const Engine::Clients::CustomFields& items);

private:
    static inline bool isInitialized = false;
};

} // namespace Quillon::Core::Internal
