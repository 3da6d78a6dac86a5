// The analytics client: initialise it, then send design events (a name, with parts joined by ':') and
// progression events (a status and two progression levels).
//
// Initialising again is allowed and changes nothing. Events sent before the first initialisation are
// dropped with a warning, as the service's own client does. `Current()` is a StandInAnalyticsClient on
// the desktop and in tests (replaceable through SetCurrent by a phone port). Main thread only.
#pragma once

#include <memory>
#include <string_view>

namespace Engine::Clients {

enum class ProgressionStatus
{
    Undefined = 0,
    Start = 1,
    Complete = 2,
    Fail = 3,
};

const char* ToString(ProgressionStatus status);

class AnalyticsClient
{
public:
    virtual ~AnalyticsClient() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void DesignEvent(std::string_view eventId) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view level1,
                                  std::string_view level2) = 0;

    static AnalyticsClient& Current();
    // Installs the process's client; nullptr puts a fresh stand-in back.
    static void SetCurrent(std::unique_ptr<AnalyticsClient> client);
};

} // namespace Engine::Clients
