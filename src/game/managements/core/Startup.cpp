#include "game/managements/core/Startup.h"

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/core/DeveloperTerminal.h"
#include "game/managements/core/DeveloperStage.h"
#include "game/managements/core/LevelManager.h"
#include "game/managements/core/MainConfiguration.h"
#include "game/managements/core/MainManager.h"
#include "game/managements/core/UIManager.h"
#include "game/managements/core/WavesProgressBar.h"
#include "game/managements/factory/LevelFactory.h"
#include "game/managements/handlers/AndroidNotificationHandler.h"
#include "game/managements/particle/ParticleManager.h"
#include "game/managements/particle/ParticleSFX.h"
#include "game/managements/handlers/DefaultJsonHandler.h"
#include "game/services/core/AppService.h"
#include "game/services/core/CurrencyService.h"
#include "game/services/core/GameAnalyticService.h"
#include "game/services/core/HeroService.h"
#include "game/services/core/HeroUpgradeService.h"
#include "game/services/core/LevelService.h"
#include "game/services/core/LocationService.h"
#include "game/services/core/MissionService.h"
#include "game/services/core/NotificationService.h"
#include "game/services/core/ParticlePreviewService.h"
#include "game/services/core/PerkService.h"
#include "game/services/core/ProgressService.h"
#include "game/services/core/SettingService.h"
#include "game/services/core/StagesService.h"
#include "game/services/core/TileService.h"
#include "game/services/core/TutorialService.h"
#include "game/services/core/UserInterfaceService.h"
#include "game/services/core/VibrationService.h"
#include "game/systems/daily_reward/DailyRewardService.h"
#include "game/systems/engagement/EngagementSystem.h"
#include "game/systems/localization/LocalizationSystem.h"
#include "quillon/core/AnalyticsManager.h"
#include "game/systems/NewUISystem.h"
#include "game/systems/audio/AudioSystem.h"
#include "game/tutorials/TutorialIndicator.h"
#include "game/tutorials/TutorialUi.h"
#include "game/ui/splash/SplashScreen.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/core/EventSystem.h"
#include "voskari/pool_system/core/CompondInitializer.h"
#include "voskari/pool_system/core/PoolSystem.h"
#include "voskari/resource_system/core/ResourceSystem.h"
#include "voskari/storage_system/core/FileHandler.h"
#include "voskari/storage_system/core/StorageSystem.h"
#include "voskari/task_system/core/TaskSystem.h"

#include <string>

namespace Managements::Core {

namespace {

using Voskari::DependencyInjection::Extensions::GetService;
namespace Event = Voskari::EventDomain;
namespace Storage = Voskari::StorageSystem;
namespace Task = Voskari::TaskDomain;
namespace Resource = Voskari::ResourceDomain;
namespace Pool = Voskari::PoolDomain;
namespace UI = Voskari::UIDomain;

} // namespace

// The start-up list. Its order is the order of registration, of creation (dependencies aside), of the
// loading operations and of the initialisation calls; the row numbers are the list's own. A row whose
// implementation is not part of the game yet stays a comment at its place.
void Startup::RegisterServices(ServiceCollection& collection, Engine::SceneObject& startupObject)
{
    /*  1 */ collection.AddSingleton<MainManager, MainManager>(startupObject.GetComponent<MainManager>(),
                                                               nullptr);
    /*  2 */ collection.AddSingleton<UIManager, UIManager>(startupObject.GetComponent<UIManager>(), nullptr);
    /*  3 */ collection.AddSingleton<Event::Abstraction::IEvent, Event::Core::EventSystem>(nullptr);
    /*  4 */ collection.AddSingleton<System::Audio::IAudioEffect, Managements::Audio::AudioSystem>(
        startupObject.GetComponent<Managements::Audio::AudioSystem>(), nullptr);
    /*  5 */ collection.AddSingleton<Task::Abstraction::IUpdateTask, Task::Core::TaskSystem>(nullptr);
    /*  6 */ collection.AddSingleton<Task::Abstraction::ITaskRunner, Task::Core::TaskSystem>(nullptr);
    /*  7 */ collection.AddSingleton<Task::Abstraction::ITimerTask, Task::Core::TaskSystem>(nullptr);
    /*  8 */ collection.AddSingleton<Pool::Abstraction::IPool, Pool::Core::PoolSystem>(
        &Pool::Core::PoolSystem::WaitForLoading);
    /*  9 */ collection
        .AddSingleton<Pool::Abstraction::IBehaviorInitializer<std::string>, Pool::Core::CompondInitializer>(
            nullptr);
    /* 10 */ collection
        .AddSingleton<Services::Abstraction::Setting::ISettingService, Services::Core::Setting::SettingService>(
            nullptr);
    /* 11 */ collection
        .AddSingleton<Resource::Abstraction::IVariableDatabase, Resource::Core::ResourceSystem>(
            &Resource::Core::ResourceSystem::WaitForLoading);
    /* 12 */ collection.AddSingleton<Resource::Abstraction::IContentDatabase, Resource::Core::ResourceSystem>(
        nullptr);
    /* 13 */ collection.AddSingleton<Resource::Abstraction::ISpriteDatabase, Resource::Core::ResourceSystem>(
        nullptr);
    /* 14 */ collection.AddSingleton<UI::Abstraction::IUIOperation, UI::Core::NewUISystem>(nullptr);
    /* 15 */ collection.AddSingleton<Storage::Abstraction::IStorageSerializationHandler,
                                     Managements::Handlers::DefaultJsonHandler>(nullptr);
    /* 16 */ collection.AddSingleton<Storage::Abstraction::IStorage, Storage::Core::StorageSystem>(
        &Storage::Core::StorageSystem::WaitForLoading);
    /* 17 */ collection.AddSingleton<Storage::Abstraction::IStorageConfig, MainConfiguration>(nullptr);
    /* 18 */ collection.AddSingleton<Storage::Abstraction::IStorageOperation, Storage::Core::StorageSystem>(
        nullptr);
    /* 19 */ collection.AddSingleton<Storage::Abstraction::IPersistDataHandler, Storage::Core::FileHandler>(
        nullptr);
    /* 20 */ collection.AddSingleton<Voskari::EngagementDomain::Abstraction::INotificationHandler,
                                     Managements::Handlers::Engagment::AndroidNotificationHandler>(nullptr);
    /* 21 */ collection.AddSingleton<Services::Abstraction::INotificationService,
                                     Services::Core::Notification::NotificationService>(nullptr);
    /* 22 */ collection.AddSingleton<Voskari::EngagementDomain::Abstraction::IEngagement,
                                     Voskari::EngagementDomain::Core::EngagementSystem>(
        &Voskari::EngagementDomain::Core::EngagementSystem::WaitForLoading);
    /* 23 */ collection.AddSingleton<UI::Abstraction::IUIEventHandler, UIManager>(
        startupObject.GetComponent<UIManager>(), nullptr);
    // The loading operation comes with the second registration of NewUISystem and so is not kept: the
    // untyped show waits for the screen configuration itself.
    /* 24 */ collection.AddSingleton<UI::Abstraction::IScreenStack, UI::Core::NewUISystem>(
        &UI::Core::NewUISystem::WaitForLoading);
    /* 25 */ collection.AddSingleton<UI::Abstraction::IToast, UI::Core::NewUISystem>(nullptr);
    /* 26 */ collection.AddSingleton<UI::Abstraction::IAspectRatio, UI::Core::NewUISystem>(nullptr);
    /* 27 */ collection.AddSingleton<Services::Abstraction::ILocationService, Services::Core::LocationService>(
        nullptr);
    /* 28 */ collection.AddSingleton<Services::Abstraction::IMissionService, Services::Core::MissionService>(
        nullptr);
    /* 29 */ collection.AddSingleton<Resource::Abstraction::IResourceConfig, MainConfiguration>(nullptr);
    /* 30 */ collection.AddSingleton<Services::Abstraction::IAppService, Services::Core::AppService>(nullptr);
    /* 31 */ collection.AddSingleton<LevelManager, LevelManager>(nullptr);
    /* 32 */ collection.AddSingleton<Services::Abstraction::ILevelService, Services::Core::LevelService>(nullptr);
    /* 33 */ collection.AddSingleton<Services::Abstraction::ILevelFactory, Managements::Factory::LevelFactory>(
        nullptr);
    /* 34 */ collection.AddSingleton<Services::Abstraction::Vibrate::IVibrationService,
                                     Services::Core::Haptic::VibrationService>(nullptr);
    /* 35 */ collection
        .AddSingleton<Systems::Localization::ILocalization, Systems::Localization::LocalizationSystem>(
            nullptr);
    /* 36 */ collection.AddSingleton<IGameAnalyticService, GameAnalyticService>(nullptr);
    /* 37 */ collection
        .AddSingleton<Services::Abstraction::Economy::ICurrencyService, Services::Core::Economy::CurrencyService>(
            nullptr);
    /* 38 */ collection.AddSingleton<Services::Abstraction::IProgressService, Services::Core::ProgressService>(
        nullptr);
    /* 39 */ collection
        .AddSingleton<Systems::DailyReward::IDailyRewardService, Systems::DailyReward::DailyRewardService>(
            nullptr);
    /* 40 */ collection.AddSingleton<Services::Abstraction::ITileService, Services::Core::TileService>(nullptr);
    /* 41 */ collection
        .AddSingleton<Services::Abstraction::IHeroUpgradeService, Services::Core::HeroUpgradeService>(nullptr);
    /* 42 */ collection.AddSingleton<Services::Abstraction::IWaveService, Services::Core::StagesService>(nullptr);
    /* 43 */ collection.AddSingleton<Services::Abstraction::ITutorialService, Services::Core::TutorialService>(
        nullptr);
    /* 44 */ collection.AddSingleton<Services::Abstraction::IPerkService, Services::Core::PerkService>(nullptr);
    /* 45 */ collection.AddSingleton<Services::Abstraction::IHeroService, HeroService>(nullptr);
    /* 46 */ collection
        .AddSingleton<Services::Abstraction::IUserInterfaceService, Services::Core::UserInterfaceService>(
            nullptr);
    /* 47 */ collection
        .AddSingleton<Services::Abstraction::IParticlePreviewService, Services::Core::ParticlePreviewService>(
            nullptr);
}

void Startup::Awake()
{
    // Nothing awaits the routine: a failed build reaches the log when the routine ends.
    Engine::Task<void> routine = StartupRoutine(Engine::Ref<Startup>(this));
    (void)routine;
}

Engine::Task<void> Startup::StartupRoutine(Engine::Ref<Startup> self)
{
    ServiceCollection collection{std::string(INIT_METHOD_NAME)};
    RegisterServices(collection, self->Owner());
    self->GetWorld().Settings().neverSleep = true;
    const ServiceCollection::OnDone onDone = [self](IServiceProvider* serviceProvider) {
        if (Startup* startup = self.Get()) {
            startup->StartupDone(serviceProvider);
        }
    };
    // Kept in a local before it is awaited: clang 14 mishandles temporaries inside a co_await expression.
    Engine::Task<void> build = collection.Build(onDone);
    co_await build;
}

void Startup::StartupDone(IServiceProvider* serviceProvider)
{
    // 1. Frame pacing.
    Engine::FrameSettings& settings = GetWorld().Settings();
    settings.runInBackground = true;
    settings.targetFrameRate = 50;
    settings.vSyncCount = 2;

    // 2. The per-frame actions.
    if (auto* updateTask = GetService<Task::Abstraction::IUpdateTask>(serviceProvider)) {
        updateTask->EnableUpdate();
    }

    // 3. The UI manager again (static screen locator and the screen stack's per-frame step).
    if (auto* uiManager = GetService<UIManager>(serviceProvider)) {
        uiManager->Initialization(serviceProvider);
    }

    // 4. The tutorial service gets the first scene's overlay (the newest one) and its indicator, and starts the
    //    chain.
    if (auto* tutorials = GetService<Services::Abstraction::ITutorialService>(serviceProvider)) {
        ::UI::Tutorial::TutorialUi* overlay = ::UI::Tutorial::TutorialUi::TUTORIAL_UI();
        tutorials->SetTutorialIndicator(
            overlay != nullptr ? overlay->Owner().GetComponent<::UI::Tutorial::TutorialIndicator>() : nullptr);
        tutorials->SetTutorialUI(overlay);
        if (overlay != nullptr) {
            overlay->Initialize(serviceProvider);
        }
        tutorials->StartTutorial();
    }

    // 5. The analytics and social-network clients.
    Quillon::Core::Internal::AnalyticsManager::InitializeGameAnalyticsAndFacebook();

    // 6. The splash screen, while the first scene's instance is present and has not been initialised (after a
    //    return to the menu the reloaded copy has removed itself and the surviving one stays as it is).
    if (::UI::Splash::SplashScreen* splash = ::UI::Splash::SplashScreen::Instance();
        splash != nullptr && !splash->IsInitialized()) {
        splash->Initialize(serviceProvider);
    }

    // 7.
    _isStarted = true;

    // A developer's --stage, before the menu reads the stages passed.
    if (auto* waveService = GetService<Services::Abstraction::IWaveService>(serviceProvider)) {
        DeveloperStage::ApplyOnce(*waveService, GetService<Services::Abstraction::ITutorialService>(serviceProvider));
    }

    // 8. The startup event; the level manager shows the main menu on it.
    if (auto* events = GetService<Event::Abstraction::IEvent>(serviceProvider)) {
        events->BroadcastStartupEvent(serviceProvider);
    }

    // 9. The level-loading camera hand-over. It keeps working on every later level load, after this component
    //    is gone: the listener is bound to what it needs (the location service, a service of the same
    //    container as the bus), not to this component. The canvas half comes with the canvas that follows
    //    the level camera.
    using Common::Extensions::EEventType;
    using Common::Extensions::EventExtension;
    auto* locationService = GetService<Services::Abstraction::ILocationService>(serviceProvider);
    auto* levelEvents = GetService<Event::Abstraction::IEvent>(serviceProvider);
    if (levelEvents != nullptr && locationService != nullptr) {
        EventExtension::ListenToEvent<EEventType::OnStartLoadingLevel>(
            *levelEvents, EventExtension::Handler<EEventType::OnStartLoadingLevel>(
                              [locationService](const std::string& /*levelName*/) {
                                  Engine::Camera* camera = Engine::FindObjectOfType<Engine::Camera>();
                                  locationService->RegisterCamera(camera != nullptr ? &camera->GetTransform()
                                                                                    : nullptr);
                              }));
    }

    // 10. The particle sound player of the start-up object.
    if (auto* particleSfx = Owner().GetComponent<Managements::Particle::ParticleSFX>()) {
        particleSfx->Initialize(serviceProvider);
    }

    // 11. Removed at the end of this frame; the rest of the list still runs.
    Engine::Destroy(this);

    // 12. The particle manager of the start-up object. 13. The location service is taken above, with the
    //     camera hand-over that uses it.
    if (auto* particleManager = Owner().GetComponent<Managements::Particle::ParticleManager>()) {
        particleManager->Initialize(serviceProvider);
    }

    // 14. The wave bar of the first scene (the one the scene builder placed beside this object).
    if (auto* wavesProgressBar = GetWorld().FindObjectOfType<WavesProgressBar>(true)) {
        wavesProgressBar->Initialize(serviceProvider);
    }

    // 15. The developer terminal: made by the first start-up, kept across scene loads.
    DeveloperTerminal::Ensure(GetWorld());

    Engine::Log::Info("Start-up done");
}

} // namespace Managements::Core
