/*
 * Carries the boot screen from the first scene to the menu or the first battle. Initialize hooks
 * up the event, the per-frame text and a coroutine; the coroutine and OnMetaLoaded meet in the
 * _isGameStarted flag. EndSplash then picks the branch, and Release drops what the container lent,
 * after which the object stays on, hidden, as _instance.
 */
#include "game/ui/splash/SplashScreen.h"

#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/common/Numeric.h"
#include "game/common/extensions/EventExtension.h"
#include "game/systems/localization/LocalizeText.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <string>
#include <utility>

namespace UI::Splash {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Voskari::DependencyInjection::Extensions::GetService;

Engine::Ref<SplashScreen> SplashScreen::_instance;

void SplashScreen::SetParts(Parts parts)
{
    _percentText = Engine::Ref<Engine::Label>(parts.percentText);
    _progressBarUI = Engine::Ref<Engine::Image>(parts.progressBarUI);
    _minimumLoadingDuration = parts.minimumLoadingDuration;
    _hints = std::move(parts.hints);
    _hintText = Engine::Ref<Engine::Label>(parts.hintText);
}

void SplashScreen::Awake()
{
    SplashScreen* instance = _instance.Get();
    // The handle may already name this same object, which is no duplicate; a different one leaves
    // before it touches _instance.
    if (instance != nullptr && instance != this) {
        Engine::Destroy(&Owner());
        return;
    }
    _instance = Engine::Ref<SplashScreen>(this);
    GetTransform().SetParent(nullptr);
    GetWorld().KeepAcrossLoads(Owner());
}

void SplashScreen::Initialize(Voskari::DependencyInjection::Abstraction::IServiceProvider* serviceProvider)
{
    // Release leaves _initialized set, so a second call stops here even after the services have
    // been let go.
    if (_initialized || serviceProvider == nullptr || IsDestroyed()) {
        return;
    }
    _initialized = true;
    _levelService = GetService<Services::Abstraction::ILevelService>(serviceProvider);
    _tutorialService = GetService<Services::Abstraction::ITutorialService>(serviceProvider);
    _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(serviceProvider);
    // The listener goes in before the coroutine starts, so a menu that loads during the minimum
    // wait is still noticed.
    EventExtension::ListenToEvent<EEventType::OnMetaLoaded>(*_event, this, &SplashScreen::OnMetaLoaded);
    _taskRunner = Engine::Ref<Voskari::TaskDomain::Abstraction::ITaskRunner>(
        GetService<Voskari::TaskDomain::Abstraction::ITaskRunner>(serviceProvider));
    _updateTask = Engine::Ref<Voskari::TaskDomain::Abstraction::IUpdateTask>(
        GetService<Voskari::TaskDomain::Abstraction::IUpdateTask>(serviceProvider));
    // The coroutine is static and gets a handle, because the object may be gone by the time it
    // resumes.
    Engine::Routine routine = SetupProject(Engine::Ref<SplashScreen>(this));
    if (auto* taskRunner = _taskRunner.Get()) {
        taskRunner->StartCoroutineTask(std::move(routine));
    } else {
        StartRoutine(std::move(routine));
    }
    if (auto* updateTask = _updateTask.Get()) {
        updateTask->RegisterUpdateTask(Voskari::TaskDomain::Abstraction::IUpdateTask::Action(this, &SplashScreen::UpdateText));
    }
    ActivateRandomHint();
}

void SplashScreen::UpdateText()
{
    Engine::Label* label = _percentText.Get();
    const Engine::Image* bar = _progressBarUI.Get();
    if (label == nullptr || bar == nullptr) {
        return;
    }
    // A fill of 0.456 gives 45.6 and reads "45%"; "100%" appears only once the bar is full.
    const float percent = bar->FillAmount() * 100.0f;
    label->SetText(std::to_string(Common::Numeric::TruncateToInt(static_cast<double>(percent))) + "%");
}

void SplashScreen::ActivateRandomHint()
{
    Engine::Label* label = _hintText.Get();
    if (label == nullptr || _hints.empty()) {
        return;
    }
    // This relies on Range leaving out its upper bound: with three hints the valid indices are 0
    // to 2.
    const int index = Engine::Random::Shared().Range(0, static_cast<int>(_hints.size()));
    // A hint is a text key of the language files.
    Systems::Localization::LocalizeText::Show(label, _hints[static_cast<std::size_t>(index)]);
}

void SplashScreen::OnMetaLoaded()
{
    _isGameStarted = true;
}

Engine::Routine SplashScreen::SetupProject(Engine::Ref<SplashScreen> self)
{
    const float minimum = self.Get() != nullptr ? self.Get()->_minimumLoadingDuration : 0.0f;
    co_await Engine::WaitSeconds{minimum};
    // The two waits overlap rather than add up: with a minimum of 4.5 s, a menu ready at 3 s ends
    // the splash at about 4.5 s, and one ready at 7 s at about 7 s. A destroyed splash also ends
    // the wait, so the coroutine does not hang on a flag that can no longer be set.
    co_await Engine::WaitUntil{[self] {
        const SplashScreen* splash = self.Get();
        return splash == nullptr || splash->_isGameStarted;
    }};
    SplashScreen* splash = self.Get();
    if (splash == nullptr) {
        co_return;
    }
    if (!splash->EndSplash()) {
        splash->Owner().SetActive(false);
        splash->Release();
        co_return;
    }
    if (splash->_levelService != nullptr) {
        splash->_levelService->LoadGamePlayScene();
    }
    co_await Engine::WaitSeconds{HIDE_DELAY_AFTER_LOAD};
    // Time has passed since the scene load was asked for, so the handle is resolved again before
    // use.
    if ((splash = self.Get()) != nullptr) {
        splash->Owner().SetActive(false);
        splash->Release();
    }
}

bool SplashScreen::EndSplash()
{
    // Set before the broadcast, so a listener that asks HasEnded already gets true.
    _ended = true;
    EventExtension::BroadcastEvent<EEventType::OnSplashEnd>(*_event);
    if (auto* updateTask = _updateTask.Get()) {
        updateTask->UnRegisterUpdateTask(Voskari::TaskDomain::Abstraction::IUpdateTask::Action(this, &SplashScreen::UpdateText));
    }
    // Without a tutorial service there is no first-launch tutorial: every launch is a later launch.
    return _tutorialService != nullptr && !_tutorialService->IsAnyTutorialShowed();
}

void SplashScreen::Release()
{
    EventExtension::RemoveEventListener<EEventType::OnMetaLoaded>(*_event, this, &SplashScreen::OnMetaLoaded);
    // When _ended is set, EndSplash has already unregistered the text. The handles are cleared
    // only after these removals, which need them.
    if (auto* updateTask = _updateTask.Get(); updateTask != nullptr && !_ended) {
        updateTask->UnRegisterUpdateTask(Voskari::TaskDomain::Abstraction::IUpdateTask::Action(this, &SplashScreen::UpdateText));
    }
    _event = nullptr;
    _taskRunner = nullptr;
    _updateTask = nullptr;
    _tutorialService = nullptr;
    _levelService = nullptr;
}

} // namespace UI::Splash
