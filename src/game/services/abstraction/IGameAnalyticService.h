// IGameAnalyticService: the game's design and progression events. Stage and wave are given counted from
// 0 and sent counted from 1.
#pragma once

#include "engine/clients/AnalyticsClient.h"

#include <string_view>

class IGameAnalyticService
{
public:
    virtual ~IGameAnalyticService() = default;

    // The service used where none was given (see Voskari::DependencyInjection::OptionalService): it sends
    // nothing and says once in the log that analytics are missing.
    static IGameAnalyticService& Null();

    virtual void CustomEvent(std::string_view dimension1) = 0;
    virtual void CustomEvent(std::string_view dimension1, std::string_view dimension2) = 0;
    virtual void CustomEvent(std::string_view dimension1, std::string_view dimension2,
                             std::string_view dimension3) = 0;
    virtual void CustomEvent(std::string_view dimension1, std::string_view dimension2,
                             std::string_view dimension3, std::string_view dimension4) = 0;
    virtual void CustomEvent(std::string_view dimension1, float value) = 0;
    virtual void CustomEvent(std::string_view dimension1, std::string_view dimension2, float value) = 0;
    virtual void CustomEvent(std::string_view dimension1, std::string_view dimension2,
                             std::string_view dimension3, std::string_view dimension4, float value) = 0;
    virtual void CustomEvent(std::string_view dimension1, std::string_view dimension2,
                             std::string_view dimension3, float value) = 0;
    virtual void NewProgressionEvent(Engine::Clients::ProgressionStatus type, int stage, int wave) = 0;

protected:
    IGameAnalyticService() = default;
    IGameAnalyticService(const IGameAnalyticService&) = delete;
    IGameAnalyticService& operator=(const IGameAnalyticService&) = delete;
};
