// DeveloperStage: the developer's shortcut to a later stage (the executable's --stage N), for measuring
// and looking at a stage without playing the ones before it.
//
// Request(N) is called once, before the first scene loads and after the preferences are open. It marks
// the tutorial chain as done in the preferences (so the splash hands over to the menu, as for a player who
// has been through it), and at the first start-up that follows, before the main menu is shown, the saved
// number of stages passed is raised to N - 1 (and saved at once) and the tutorials' "UpgradeKey" is
// unlocked, so that the menu's current card and its Play are stage N, and the stage meets what a player
// who has come that far meets: the cards those stages unlock, the upgrade tab and the upgrade levels that
// count from them. Nothing else in the save changes. The count is never lowered: a data folder that has passed N - 1 stages or more keeps
// its progress, with a warning when it is further on. A stage the stage sheet does not have is refused
// with an error and changes nothing. Later start-ups (each return to the menu) find the count in the
// save and do nothing. Without a request nothing happens at all, so a player never meets this.
// Main thread.
#pragma once

#include <cstdint>
#include <optional>

namespace Services::Abstraction {
class ITutorialService;
class IWaveService;
} // namespace Services::Abstraction

namespace Managements::Core {

class DeveloperStage
{
public:
    // stage counts from 1 (the first stage).
    static void Request(std::int32_t stage);
    // Applies a pending request to the wave service (and the tutorial service, when there is one) and
    // forgets it.
    static void ApplyOnce(Services::Abstraction::IWaveService& waveService,
                          Services::Abstraction::ITutorialService* tutorialService);

private:
    static std::optional<std::int32_t>& Pending();
};

} // namespace Managements::Core
