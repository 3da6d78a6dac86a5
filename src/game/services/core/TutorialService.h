// TutorialService: runs the chain of tutorial steps of "TutorialDataCollection" one at a time, in list
// order, and fronts the tutorial overlay (ITutorialService).
//
//   Construction    loads "AID.bin" (the unlocked features) and reads the progress record from the
//                   preference "TutorialData" (a missing or unreadable text gives a fresh record).
//   Initialization  makes one step object per entry of "TutorialDataCollection" (an entry of an unknown
//                   kind is logged and left out).
//   StartTutorial   SetNextTutorial, then the preference "IsFirstPlay" = "true".
//   SetNextTutorial the first step whose id is not done becomes current, is initialised, and one frame
//                   later checks its start condition (BaseTutorialData::OnStartChekingTutorial).
//   CompleteCurrentTutorial (id) of the current step: the playing mark clears, analytics gets the design
//                   event "missionDone:<id>", the step's start listeners go, its end hook runs, the id is
//                   stored as done (the preferences written at once) and the next step follows. Another id
//                   is logged as an error and changes nothing.
//
// Saving order: SaveUnlockedItem writes "AID.bin" at once (a forced save), so a feature a step unlocks in
// its end hook is on disk before the step counts as done; a kill between the two leaves the step to run
// again, never a done step with its feature lost. A step completed is never current again, across restarts.
//
// The service keeps the overlay, the indicator, the roll and Play buttons and the menu by handle (a
// destroyed one reads as null) and, when it goes, closes an overlay it was showing for and drops the
// overlay's callback into it. Main thread, but for the model's load callback.
#pragma once

#include "engine/scene/Ref.h"
#include "game/services/abstraction/IGameAnalyticService.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/tutorials/ActivatedItemsDataModel.h"
#include "game/tutorials/BaseTutorialData.h"
#include "game/tutorials/TutorialPersistData.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"
#include "voskari/storage_system/abstraction/IStorage.h"
#include "voskari/storage_system/abstraction/IStorageOperation.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Services::Core {

class TutorialService final : public Abstraction::ITutorialService
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;
    using IEvent = Voskari::EventDomain::Abstraction::IEvent;
    using ITaskRunner = Voskari::TaskDomain::Abstraction::ITaskRunner;
    using IStorage = Voskari::StorageSystem::Abstraction::IStorage;
    using IStorageOperation = Voskari::StorageSystem::Abstraction::IStorageOperation;

    static constexpr std::string_view PREFS_KEY = "TutorialData";
    static constexpr std::string_view FIRST_PLAY_KEY = "IsFirstPlay";

    TutorialService(IServiceProvider* serviceProvider, IEvent* event, ITaskRunner* taskRunner,
                    IStorage* storage, IGameAnalyticService* analyticService,
                    IStorageOperation* storageOperation);
    ~TutorialService() override;

    void Initialization(Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase);
    // The steps, as Initialization would make them from these entries (tests, and content checks).
    void SetTutorialData(const std::vector<::Tutorials::TutorialStepData>& entries);

    void ShowHintText(const std::string& context, Action onTap, ETextPanelPosition position,
                      bool waitForHintAction, bool tapToSkip) override;
    bool IsTutorialPlaying() const override { return _isPlaying; }
    bool GetUnlockedItem(const std::string& id) const override;
    void SaveUnlockedItem(const std::string& id) override;
    void ShowText(const std::string& text, Action onTutorialDone,
                  ETextPanelPosition textPanelPosition) override;
    void ShowText(const std::string& text, ETextPanelPosition textPanelPosition, bool blackScreen) override;
    UI::Tutorial::TutorialUi* TutorialUI() const override;
    void SetTutorialUI(UI::Tutorial::TutorialUi* tutorialUi) override;
    UI::Tutorial::TutorialIndicator* TutorialIndicator() const override;
    void SetTutorialIndicator(UI::Tutorial::TutorialIndicator* indicator) override;
    Engine::Transform* RollButton() const override;
    void SetRollButton(Engine::Transform* rollButton) override;
    Engine::Transform* PlayButton() const override;
    void SetPlayButton(Engine::Transform* playButton) override;
    UI::Screen::MainMenu::IMainMenuScreen* MainMenuScreen() const override;
    void SetMainMenuScreen(UI::Screen::MainMenu::IMainMenuScreen* mainMenuScreen) override;
    void CompleteCurrentTutorial(const std::string& tutorialId) override;
    bool IsTutorialDone(const std::string& tutorialId) const override;
    ::Tutorials::BaseTutorialData* GetCurrentTutorial() const override { return _currentTutorial; }
    void ResetAllTutorials() override;
    bool IsAnyTutorialShowed() const override { return !_persistData.TutorialDoneIds.empty(); }
    void ShowText(::Tutorials::BaseTutorialData& tutorialData, Action onTutorialDone,
                  ETextPanelPosition textPanelPosition, bool tapToSkip) override;
    void AddWorldHole(Engine::Vector3 worldPosition, Engine::Vector3 handPosition,
                      const Engine::Renderer& renderer, Action onTutorialDone) override;
    void AddWorldHole(Engine::Vector3 worldPosition, Engine::Vector3 handPosition, Engine::Vector2 size,
                      Action onTutorialDone) override;
    void ShowUiObject(Engine::SceneObject& target, Engine::Transform* arrow, bool isTapToSkip, bool follow,
                      bool showText) override;
    void HideTutorial() override;
    void StartTutorial() override;

    void SetNextTutorial();
    // The first step with that id, or null.
    ::Tutorials::BaseTutorialData* GetTutorialById(std::string_view id) const;
    bool IsBasicTutorialDone() const { return _persistData.IsBasicTutorialDone; }
    void SetBasicTutorialDone(bool done);
    int CurrentTutorialIndex() const { return _currentTutorialIndex; }
    const std::vector<std::string>& DoneIds() const { return _persistData.TutorialDoneIds; }

private:
    void MarkTutorialAsDone(const ::Tutorials::BaseTutorialData& tutorial);
    void SaveData();

    IServiceProvider* _serviceProvider = nullptr;
    Voskari::DependencyInjection::OptionalService<IGameAnalyticService> _analyticService;
    Engine::Ref<ITaskRunner> _taskRunner;
    IStorageOperation* _storageOperation = nullptr;
    std::shared_ptr<::Tutorials::ActivatedItemsDataModel> _activatedItems;
    ::Tutorials::TutorialPersistData _persistData;
    std::vector<std::unique_ptr<::Tutorials::BaseTutorialData>> _tutorials;
    ::Tutorials::BaseTutorialData* _currentTutorial = nullptr;
    int _currentTutorialIndex = -1;
    bool _isPlaying = false;

    Engine::Ref<UI::Tutorial::TutorialUi> _tutorialUi;
    Engine::Ref<UI::Tutorial::TutorialIndicator> _tutorialIndicator;
    Engine::Ref<Engine::SceneObject> _rollButton;
    Engine::Ref<Engine::SceneObject> _playButton;
    Engine::Ref<UI::Screen::MainMenu::IMainMenuScreen> _mainMenuScreen;
    std::shared_ptr<int> _life = std::make_shared<int>(0);

    MORVESSA_CONSTRUCT(IServiceProvider, IEvent, ITaskRunner, IStorage, IGameAnalyticService,
                       IStorageOperation);
    MORVESSA_INIT(Initialization);
};

} // namespace Services::Core
