// GameAnalyticService: the game's analytics over the process's analytics client.
//
// Only the two-name design event sends anything, as "<dimension1>:<dimension2>"; the other CustomEvent
// forms do nothing. A progression event carries its status and two levels, the stage and the wave as
// decimal texts counted from 1. The client is started when the service is made (the start-up bootstrap
// starts it again later, which the client allows). Failures never reach the game: they are logged as
// "GameAnalytics initialization failed: <reason>" and "Failed to send GameAnalytics progression event:
// <reason>" and play goes on.
#pragma once

#include "game/services/abstraction/IGameAnalyticService.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"

class GameAnalyticService final : public IGameAnalyticService
{
public:
    GameAnalyticService();

    void CustomEvent(std::string_view dimension1) override;
    void CustomEvent(std::string_view dimension1, std::string_view dimension2) override;
    void CustomEvent(std::string_view dimension1, std::string_view dimension2,
                     std::string_view dimension3) override;
    void CustomEvent(std::string_view dimension1, std::string_view dimension2, std::string_view dimension3,
                     std::string_view dimension4) override;
    void CustomEvent(std::string_view dimension1, float value) override;
    void CustomEvent(std::string_view dimension1, std::string_view dimension2, float value) override;
    void CustomEvent(std::string_view dimension1, std::string_view dimension2, std::string_view dimension3,
                     std::string_view dimension4, float value) override;
    void CustomEvent(std::string_view dimension1, std::string_view dimension2, std::string_view dimension3,
                     float value) override;
    void NewProgressionEvent(Engine::Clients::ProgressionStatus type, int stage, int wave) override;

private:
    MORVESSA_CONSTRUCT();
};
