/*
 * Forwards events to the current analytics client behind one static flag, so the state Setup()
 * leaves outlives the handler that ran it.
 */
#include "quillon/core/GameAnalyticHandler.h"

#include "engine/clients/AnalyticsClient.h"

namespace Quillon::Core::Internal {

void GameAnalyticHandler::Setup()
{
    Engine::Clients::AnalyticsClient::Current().Initialize();
    // Raised after Initialize() returns, so an exception there leaves the flag as it was.
    isInitialized = true;
}

void GameAnalyticHandler::CustomEvent(std::string_view eventName)
{
    // Events sent before set-up are dropped, not queued.
    if (!isInitialized)
        return;
    Engine::Clients::AnalyticsClient::Current().DesignEvent(eventName);
}

void GameAnalyticHandler::CustomEvent(std::string_view eventName, float value)
{
    if (!isInitialized)
        return;
    Engine::Clients::AnalyticsClient::Current().DesignEvent(eventName, value);
}

void GameAnalyticHandler::CustomEvent(std::string_view eventName, const Engine::Clients::CustomFields& items)
{
    if (!isInitialized)
        return;
    Engine::Clients::AnalyticsClient::Current().DesignEvent(eventName, items);
}

} // namespace Quillon::Core::Internal
