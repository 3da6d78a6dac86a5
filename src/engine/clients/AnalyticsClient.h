// The analytics client: initialise it, then send design events (a name, with parts joined by ':'; with a
// value or with custom fields, each a name and a text) and progression events (a status and two
// progression levels). A client that cannot carry a design event's value or fields sends the plain event.
//
// Initialising again is allowed and changes nothing. Events sent before the first initialisation are
// dropped with a warning, as the service's own client does. `Current()` is a StandInAnalyticsClient on
// the desktop and in tests (replaceable through SetCurrent by a phone port). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Clients {

enum class ProgressionStatus
{
    Undefined = 0,
    Start = 1,
    Complete = 2,
    Fail = 3,
};

const char* ToString(ProgressionStatus status);

// A design event's custom fields, in order: (name, value) pairs.
using CustomFields = std::vector<std::pair<std::string, std::string>>;

class AnalyticsClient
{
public:
    virtual ~AnalyticsClient() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void DesignEvent(std::string_view eventId) = 0;
    virtual void DesignEvent(std::string_view eventId, float value)
    {
        (void)value;
        DesignEvent(eventId);
    }
    virtual void DesignEvent(std::string_view eventId, const CustomFields& fields)
    {
        (void)fields;
        DesignEvent(eventId);
    }
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view level1,
                                  std::string_view level2) = 0;

    static AnalyticsClient& Current();
    // Installs the process's client; nullptr puts a fresh stand-in back.
    static void SetCurrent(std::unique_ptr<AnalyticsClient> client);
};

} // namespace Engine::Clients
