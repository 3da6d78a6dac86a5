// TutorialTrap: a level component that shows a one-time hint the first time the hero lands on a trap. While
// the preference "trap" is not stored it listens to OnHeroTrapped; the first trap shows the hint text at the
// top (no tap callback, not waiting for an action, not tap-to-skip) and waits for the next roll, which hides
// the hint, stores "trap" = 1 and ends both subscriptions. So the hint shows once per installation and stays
// until the player rolls again. Subscriptions end with the component.
#pragma once

#include "engine/scene/Component.h"
#include "game/managements/core/ISetuppable.h"
#include "game/tutorials/TutorialText.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <memory>
#include <string_view>

namespace Services::Abstraction {
class ITutorialService;
} // namespace Services::Abstraction

namespace Voskari::EventDomain::Abstraction {
class IEvent;
} // namespace Voskari::EventDomain::Abstraction

namespace Tutorials {

class TutorialTrap final : public Engine::Component, public Managements::Core::ISetuppable
{
public:
    static constexpr std::string_view PREFERENCE_KEY = "trap";

    // Scene set-up: the hint.
    void SetTutorialContext(TutorialText context) { _tutorialContext = std::move(context); }

    void Initialize(IServiceProvider* serviceProvider) override;
    void Setup() override {}

protected:

private:
    void OnHeroTrapped();
    void OnRollButtonClicked();
    void StopListening();

    TutorialText _tutorialContext;
    Services::Abstraction::ITutorialService* _tutorialService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    bool _trapListened = false;
    bool _rollListened = false;
};

} // namespace Tutorials
