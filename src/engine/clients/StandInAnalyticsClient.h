// An analytics client that sends nothing: each event is appended as one JSON line to "analytics.jsonl"
// in the data folder (resolved at every event, so a changed data folder is followed) and logged at debug
// level. Lines look like
//     {"time":"2024-05-01T10:00:00.123Z","type":"design","id":"missionDone:3"}
//     {"time":"2024-05-01T10:00:01.000Z","type":"progression","status":"Start","level1":"1","level2":"3"}
// A design event's value is "value" (the float's shortest decimal form, null when it is not finite); its
// custom fields are "fields", an object in the given order (a repeated name keeps its last value).
// The time is the wall clock in UTC. A file that cannot be written costs one warning per event, never
// the event's caller.
#pragma once

#include "engine/clients/AnalyticsClient.h"
#include "engine/json/Json.h"

namespace Engine::Clients {

class StandInAnalyticsClient final : public AnalyticsClient
{
public:
    static constexpr const char* FileName = "analytics.jsonl";

    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void DesignEvent(std::string_view eventId) override;
    void DesignEvent(std::string_view eventId, float value) override;
    void DesignEvent(std::string_view eventId, const CustomFields& fields) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view level1,
                          std::string_view level2) override;

    int InitializeCount() const { return _initializeCount; }

private:
    // The line of a design event, or nothing (with a warning) before initialisation.
    bool StartDesign(std::string_view eventId, Json::Value& event) const;

    bool _initialized = false;
    int _initializeCount = 0;
};

} // namespace Engine::Clients
