// BaseTutorialData: one step of the tutorial chain. The tutorial service makes the step from its entry in
// "TutorialDataCollection", owns it, and while it is the current step:
//   Initialize             takes the services the step uses from the provider (refilled each time);
//   OnStartChekingTutorial one frame after the step became current: a gameplay step starts at once when the
//                          battle is showing, else at the next OnLevelStarted; a menu step starts when the
//                          main menu is showing, else it checks again each time the menu is shown
//                          (OnMetaLoaded) - the menu may not exist yet when the step becomes current;
//   StartTutorial          shows what the step shows and listens for the action that completes it;
//   OnTutorialEnd          the step's clean-up, run by the service on completion.
// Completion always goes through the service's CompleteCurrentTutorial with the step's own id.
//
// Listening: Listen subscribes a handler once (a second Listen of the same event replaces the first), and
// the step's subscriptions (connections it holds) end with StopListening, RemoveLsitener (the start
// listeners), the end of its run and its destruction. Delayed calls (Later, NextFrame) are skipped once the step has been destroyed.
#pragma once

#include "engine/delegate/Connection.h"
#include "engine/delegate/Delegate.h"
#include "engine/scene/Ref.h"
#include "game/common/extensions/EventExtension.h"
#include "game/tutorials/TutorialDataCollection.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Services::Abstraction {
class ITutorialService;
class ILevelService;
} // namespace Services::Abstraction

namespace Voskari::TaskDomain::Abstraction {
class ITaskRunner;
class IUpdateTask;
} // namespace Voskari::TaskDomain::Abstraction

namespace Tutorials {

class BaseTutorialData
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;
    using IEvent = Voskari::EventDomain::Abstraction::IEvent;
    using EEventType = Common::Extensions::EEventType;

    explicit BaseTutorialData(TutorialStepData data);
    virtual ~BaseTutorialData();
    BaseTutorialData(const BaseTutorialData&) = delete;
    BaseTutorialData& operator=(const BaseTutorialData&) = delete;

    const std::string& TutorialId() const { return _data.Name; }
    const std::string& Kind() const { return _data.Kind; }
    bool IsGamePlayTutorial() const { return _data.IsGamePlayTutorial; }
    bool WaitForAction() const { return _data.WaitForAction; }
    bool DontPauseGameDuringTutorial() const { return _data.DontPauseGameDuringTutorial; }
    // The step's texts in the player's language.
    std::vector<std::string> TutorialTexts() const;

    // Takes the services; may run again while the step is current (the overlay does), and keeps the
    // step's subscriptions.
    virtual void Initialize(IServiceProvider* serviceProvider);
    virtual void OnTutorialEnd() {}
    // levelName: the level started when the step began on OnLevelStarted, else empty.
    virtual void StartTutorial(std::string levelName) = 0;

    void OnStartChekingTutorial();
    // Removes the start listeners.
    void RemoveLsitener();
    // Ends every subscription of this run (the service calls it after the end hook).
    void EndRun();
    // Whether StartTutorial has run since the step last became current.
    bool HasStarted() const { return _started; }

protected:
    void Complete();

    // Subscribes method of self (a step) to id once.
    template <EEventType Id, auto Method, class Self>
    void Listen(Self* self)
    {
        _listening.erase(Id); // the first subscription ends before the second is made
        _listening.emplace(Id, Common::Extensions::EventExtension::Connect<Id, Method>(*Event, self));
    }
    void StopListening(EEventType id);
    void StopAllListening();

    // Calls action after delay seconds of scaled time / in the next frame, unless the step is gone by then.
    void Later(float delay, std::function<void()> action);
    void NextFrame(std::function<void()> action);
    // action, skipped once the step has been destroyed.
    std::function<void()> Guarded(std::function<void()> action) const;

    IServiceProvider* ServiceProvider = nullptr;
    Services::Abstraction::ITutorialService* TutorialService = nullptr;
    Voskari::DependencyInjection::OptionalService<IEvent> Event;
    Engine::Ref<Voskari::TaskDomain::Abstraction::ITaskRunner> TaskRunner;
    Engine::Ref<Voskari::TaskDomain::Abstraction::IUpdateTask> UpdateTask;
    Services::Abstraction::ILevelService* LevelService = nullptr;

private:
    void OnLevelStartedToStart(std::string levelName);
    void OnMetaLoadedToStart();
    bool IsMainMenuShowing() const;
    void Begin(std::string levelName);

    TutorialStepData _data;
    std::map<EEventType, Engine::Connection> _listening; // a step is a plain object: it holds its subscriptions
    Engine::Lifeline _life;                             // watched by its delayed calls
    bool _started = false;
};

} // namespace Tutorials
