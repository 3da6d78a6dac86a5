/*
 * Runs the part of a tutorial step that its concrete kinds share: fetching services, waiting for
 * the right moment to start, and ending subscriptions. OnStartChekingTutorial either calls Begin
 * directly or subscribes a start listener that calls it later. Subscriptions live in a map keyed
 * by event, so erasing an entry is what unsubscribes. Initialize has to come first, since
 * listening goes through the event service it fetches.
 */
#include "game/tutorials/BaseTutorialData.h"

#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/ui/screen/mainmenu/IMainMenuScreen.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"
#include "voskari/task_system/abstraction/IUpdateTask.h"

#include <utility>

namespace Tutorials {

using Voskari::DependencyInjection::Extensions::GetService;

BaseTutorialData::BaseTutorialData(TutorialStepData data) : _data(std::move(data)) {}

BaseTutorialData::~BaseTutorialData() = default;

std::vector<std::string> BaseTutorialData::TutorialTexts() const
{
    std::vector<std::string> texts;
    texts.reserve(_data.TutorialTexts.size());
    for (const TutorialText& text : _data.TutorialTexts) {
        // The name before :: is looked up without regard to functions, so it does not mean this
        // method of the same name.
        texts.push_back(TutorialTexts::Resolve(text));
    }
    return texts;
}

void BaseTutorialData::EndRun()
{
    StopAllListening();
    _started = false;
}

void BaseTutorialData::Initialize(IServiceProvider* serviceProvider)
{
    // A null provider leaves the services from an earlier call in place.
    if (serviceProvider == nullptr) {
        return;
    }
    ServiceProvider = serviceProvider;
    UpdateTask = Engine::Ref<Voskari::TaskDomain::Abstraction::IUpdateTask>(
        GetService<Voskari::TaskDomain::Abstraction::IUpdateTask>(serviceProvider));
    LevelService = GetService<Services::Abstraction::ILevelService>(serviceProvider);
    TutorialService = GetService<Services::Abstraction::ITutorialService>(serviceProvider);
    Event = GetService<IEvent>(serviceProvider);
    TaskRunner = Engine::Ref<Voskari::TaskDomain::Abstraction::ITaskRunner>(
        GetService<Voskari::TaskDomain::Abstraction::ITaskRunner>(serviceProvider));
}

void BaseTutorialData::OnStartChekingTutorial()
{
    if (IsGamePlayTutorial()) {
        if (LevelService != nullptr && LevelService->IsGameplayScene()) {
            Begin({});
        } else {
            // A missing level service also ends up here, waiting for the event.
            Listen<EEventType::OnLevelStarted, &BaseTutorialData::OnLevelStartedToStart>(this);
        }
        return;
    }
    if (IsMainMenuShowing()) {
        Begin({});
    } else {
        Listen<EEventType::OnMetaLoaded, &BaseTutorialData::OnMetaLoadedToStart>(this);
    }
}

bool BaseTutorialData::IsMainMenuShowing() const
{
    const UI::Screen::MainMenu::IMainMenuScreen* menu =
        TutorialService != nullptr ? TutorialService->MainMenuScreen() : nullptr;
    return menu != nullptr && menu->isEnabled();
}

// The name is taken by value, so it outlives the subscription ended below. That subscription ends
// before Begin, because StartTutorial may listen to the same event and a later erase would remove
// its new handler.
void BaseTutorialData::OnLevelStartedToStart(std::string levelName)
{
    StopListening(EEventType::OnLevelStarted);
    Begin(std::move(levelName));
}

void BaseTutorialData::OnMetaLoadedToStart()
{
    // The listener is kept while the menu is not showing, so the next OnMetaLoaded checks again.
    if (!IsMainMenuShowing()) {
        return;
    }
    StopListening(EEventType::OnMetaLoaded);
    Begin({});
}

void BaseTutorialData::Begin(std::string levelName)
{
    // Set before the call: if StartTutorial completes the step at once, EndRun's reset to false
    // must not be overwritten.
    _started = true;
    StartTutorial(std::move(levelName));
}

void BaseTutorialData::RemoveLsitener()
{
    StopListening(EEventType::OnLevelStarted);
    StopListening(EEventType::OnMetaLoaded);
}

void BaseTutorialData::Complete()
{
    if (TutorialService != nullptr) {
        TutorialService->CompleteCurrentTutorial(TutorialId());
    }
}

void BaseTutorialData::StopListening(EEventType id)
{
    _listening.erase(id);
}

void BaseTutorialData::StopAllListening()
{
    _listening.clear();
}

// The wrapper watches the step's lifeline without keeping the step alive. Only destruction cancels
// the action; the end of a run does not.
std::function<void()> BaseTutorialData::Guarded(std::function<void()> action) const
{
    return [life = _life.Watch(), action = std::move(action)] {
        if (!life.expired()) {
            action();
        }
    };
}

void BaseTutorialData::Later(float delay, std::function<void()> action)
{
    // If the task runner is gone, the action is dropped without being called.
    if (auto* runner = TaskRunner.Get()) {
        runner->StartDelayTask(delay, Engine::Delegate<void()>(Guarded(std::move(action))));
    }
}

void BaseTutorialData::NextFrame(std::function<void()> action)
{
    if (auto* runner = TaskRunner.Get()) {
        runner->DoNextFrame(Engine::Delegate<void()>(Guarded(std::move(action))));
    }
}

} // namespace Tutorials
