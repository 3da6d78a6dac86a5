// SplashScreen: the boot screen of the first scene. Not a stacked screen: a component that survives scene
// loads as the single Instance. It shows a random hint and a percent text, waits at least the minimum time
// (4.5 s of scaled time) and until the main menu has been shown (OnMetaLoaded), broadcasts OnSplashEnd and
// then
//   - when a tutorial has been completed (a later launch): hides at once; the player stays in the menu;
//   - on a first launch: asks the level service for the battle (the chosen stage stays the fresh 0), and
//     hides 0.5 s later.
// The tutorial service is resolved optionally: without one every launch counts as a later launch.
//
// Lifetime:
//   Awake       another Instance alive: this object destroys itself (the copy a reloaded first scene
//               builds); otherwise it becomes Instance, leaves its parent and is kept across loads.
//   Initialize  once: start-up calls it while this instance is present; a surviving instance (after a
//               return to the menu) is not initialised again and stays hidden.
//   End         after the splash has ended it lets go of everything of the container it was given: the
//               listener, the per-frame text and the services. Instance is a handle, so it never answers
//               for a destroyed object, and what it subscribed ends with it.
// The progress bar's fill is scene content; the percent text mirrors it: fill x 100 cut toward zero, "%".
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/ITutorialService.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"
#include "voskari/task_system/abstraction/IUpdateTask.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::Splash {

class SplashScreen final : public Engine::Component
{
public:
    static constexpr float MINIMUM_LOADING_DURATION = 4.5f;
    static constexpr float HIDE_DELAY_AFTER_LOAD = 0.5f;

    struct Parts
    {
        Engine::Label* percentText = nullptr;
        Engine::Image* progressBarUI = nullptr;
        float minimumLoadingDuration = MINIMUM_LOADING_DURATION;
        std::vector<std::string> hints;
        Engine::Label* hintText = nullptr;
    };

    // Scene set-up.
    void SetParts(Parts parts);

    // The surviving instance; null when there is none.
    static SplashScreen* Instance() { return _instance.Get(); }

    void Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider);
    void UpdateText();
    void ActivateRandomHint();

    bool IsInitialized() const { return _initialized; }
    bool IsGameStarted() const { return _isGameStarted; }
    // OnSplashEnd has been broadcast.
    bool HasEnded() const { return _ended; }

protected:
    void Awake() override;

private:
    static Engine::Routine SetupProject(Engine::Ref<SplashScreen> self);
    void OnMetaLoaded();
    // Broadcasts OnSplashEnd and stops the per-frame text; true when this is a first launch.
    bool EndSplash();
    void Release();

    Engine::Ref<Engine::Label> _percentText;
    Engine::Ref<Engine::Image> _progressBarUI;
    float _minimumLoadingDuration = MINIMUM_LOADING_DURATION;
    std::vector<std::string> _hints;
    Engine::Ref<Engine::Label> _hintText;
    static Engine::Ref<SplashScreen> _instance;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    // The scheduler is a scene component of the first scene, which may go before this object: kept by handle.
    Engine::Ref<Voskari::TaskDomain::Abstraction::ITaskRunner> _taskRunner;
    Engine::Ref<Voskari::TaskDomain::Abstraction::IUpdateTask> _updateTask;
    Services::Abstraction::ITutorialService* _tutorialService = nullptr;
    Services::Abstraction::ILevelService* _levelService = nullptr;
    bool _isGameStarted = false;
    bool _initialized = false;
    bool _ended = false;
};

} // namespace UI::Splash
