/*
 * Turns game events into calls on the shared analytics client, which is fetched anew for each
 * call, so the service holds no state of its own. The constructor starts the client and must run
 * before events are worth sending. Start-up and progression events catch whatever the client
 * throws and log it, so neither can stop the game.
 */
#include "game/services/core/GameAnalyticService.h"

#include "engine/log/Log.h"
#include "engine/task/Task.h"

#include <exception>
#include <string>

namespace {

using Engine::Clients::AnalyticsClient;

} // namespace

GameAnalyticService::GameAnalyticService()
{
    try {
        AnalyticsClient::Current().Initialize();
    } catch (...) {
        // The reason has to be read inside the handler, because std::current_exception returns
        // null once no exception is being handled.
        Engine::Log::Error("GameAnalytics initialization failed: " +
                           Engine::DescribeError(std::current_exception()));
    }
}

void GameAnalyticService::CustomEvent(std::string_view) {}

void GameAnalyticService::CustomEvent(std::string_view dimension1, std::string_view dimension2)
{
    // The reserved length counts both names and the colon, so "battle" and "win" need 6 + 1 + 3 =
    // 10 characters for "battle:win".
    std::string eventName;
    eventName.reserve(dimension1.size() + 1 + dimension2.size());
    eventName.append(dimension1).append(":").append(dimension2);
    AnalyticsClient::Current().DesignEvent(eventName);
}

void GameAnalyticService::CustomEvent(std::string_view, std::string_view, std::string_view) {}

void GameAnalyticService::CustomEvent(std::string_view, std::string_view, std::string_view, std::string_view)
{}

void GameAnalyticService::CustomEvent(std::string_view, float) {}

void GameAnalyticService::CustomEvent(std::string_view, std::string_view, float) {}

void GameAnalyticService::CustomEvent(std::string_view, std::string_view, std::string_view, std::string_view,
                                      float)
{}

void GameAnalyticService::CustomEvent(std::string_view, std::string_view, std::string_view, float) {}

void GameAnalyticService::NewProgressionEvent(Engine::Clients::ProgressionStatus type, int stage, int wave)
{
    // The texts are built inside the try as well, so a failed allocation is logged like a client
    // error. Stage 0, wave 4 goes out as "1" and "5".
    try {
        // Counted from 1 for the dashboard; widened so the last int still counts up.
        const std::string level1 = std::to_string(static_cast<long long>(stage) + 1);
        const std::string level2 = std::to_string(static_cast<long long>(wave) + 1);
        AnalyticsClient::Current().ProgressionEvent(type, level1, level2);
    } catch (...) {
        Engine::Log::Error("Failed to send GameAnalytics progression event: " +
                           Engine::DescribeError(std::current_exception()));
    }
}
