/*
 * Picks the first unfinished tutorial step, starts it, and on completion records its id and moves
 * on to the next. The step objects are owned by one list; the current step is a plain pointer into
 * it, so whatever empties the list must clear that pointer too. SetNextTutorial is the one place
 * that chooses a step, and it relies wholly on the ids in the progress record, which is why
 * completion stores the id before calling it. The Show and AddWorldHole calls set a playing mark
 * and forward to the overlay if one is registered.
 */
#include "game/services/core/TutorialService.h"

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/tutorials/TutorialDataCollection.h"
#include "game/tutorials/TutorialIndicator.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/tutorials/TutorialUi.h"
#include "game/ui/screen/mainmenu/IMainMenuScreen.h"

#include <algorithm>
#include <utility>

namespace Services::Core {

using ::Tutorials::BaseTutorialData;
using ::Tutorials::TutorialPersistData;

TutorialService::TutorialService(IServiceProvider* serviceProvider, IEvent* /*event*/,
                                 ITaskRunner* taskRunner, IStorage* storage,
                                 IGameAnalyticService* analyticService, IStorageOperation* storageOperation)
    : _serviceProvider(serviceProvider), _analyticService(analyticService), _taskRunner(taskRunner),
      _storageOperation(storageOperation)
{
    if (storage != nullptr) {
        using Model = ::Tutorials::ActivatedItemsDataModel;
        storage->LoadingModelAsync<Model>(
            std::string(Model::FILE_NAME), Model::IS_ENCRYPT,
            [this](std::shared_ptr<Model> model) { _activatedItems = std::move(model); });
    }
    const Engine::Preferences& preferences = Engine::Preferences::Shared();
    if (preferences.HasKey(PREFS_KEY)) {
        // On a failed read the record keeps its default state, with no id done, so the chain
        // begins at the first step.
        if (auto read = Engine::Json::Read<TutorialPersistData>(preferences.GetString(PREFS_KEY)); read) {
            _persistData = *std::move(read);
        } else {
            Engine::Log::WarningF("The tutorial progress could not be read ({0}); the tutorials start over",
                                  read.ErrorMessage());
        }
    }
}

TutorialService::~TutorialService()
{
    // The callback is dropped before the overlay is closed, so that closing it cannot call into a
    // service that is being destroyed.
    if (UI::Tutorial::TutorialUi* overlay = _tutorialUi.Get()) {
        overlay->ForgetCallback();
        if (_isPlaying) {
            overlay->OnTutorialDone();
        }
    }
    // The current step points into the list, so it is cleared before the steps are freed.
    _currentTutorial = nullptr;
    _tutorials.clear();
}

void TutorialService::Initialization(
    Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase)
{
    const ::Tutorials::TutorialDataCollection* collection =
        variableDatabase != nullptr ? variableDatabase->GetDataObject<::Tutorials::TutorialDataCollection>(
                                          std::string(::Tutorials::TutorialDataCollection::ASSET_NAME))
                                    : nullptr;
    if (collection == nullptr) {
        Engine::Log::Warning("TutorialDataCollection not found: no tutorial runs");
        return;
    }
    SetTutorialData(collection->TutorialData);
}

void TutorialService::SetTutorialData(const std::vector<::Tutorials::TutorialStepData>& entries)
{
    // Replacing the steps frees the old ones, so the current pointer and index are reset first. No
    // step is current afterwards until SetNextTutorial runs.
    _currentTutorial = nullptr;
    _currentTutorialIndex = -1;
    _tutorials.clear();
    for (const ::Tutorials::TutorialStepData& entry : entries) {
        if (std::unique_ptr<BaseTutorialData> step = ::Tutorials::MakeTutorialStep(entry)) {
            // Positions count only the steps that were made. With three entries of which the
            // second is of an unknown kind, the third entry ends up at index 1.
            _tutorials.push_back(std::move(step));
        } else {
            Engine::Log::ErrorF("Tutorial step {0} has the unknown kind \"{1}\" and is left out", entry.Name,
                                entry.Kind);
        }
    }
}

void TutorialService::StartTutorial()
{
    SetNextTutorial();
    Engine::Preferences::Shared().SetString(FIRST_PLAY_KEY, "true");
}

void TutorialService::SetNextTutorial()
{
    // Cleared up front, so that when every step is done, or there are none, the loop falls through
    // with a null step and index -1. With steps A, B and C and only A done, B becomes current with
    // index 1.
    _currentTutorial = nullptr;
    _currentTutorialIndex = -1;
    for (std::size_t i = 0; i < _tutorials.size(); ++i) {
        if (IsTutorialDone(_tutorials[i]->TutorialId())) {
            continue;
        }
        BaseTutorialData* step = _tutorials[i].get();
        // Set before Initialize, so a step that asks for the current tutorial there finds itself;
        // the index still reads -1 until Initialize returns.
        _currentTutorial = step;
        step->Initialize(_serviceProvider);
        _currentTutorialIndex = static_cast<int>(i);
        // Without a task runner the step still becomes current, but its start check is not
        // scheduled here.
        if (ITaskRunner* runner = _taskRunner.Get()) {
            runner->DoNextFrame(Engine::Delegate<void()>([this, life = std::weak_ptr<int>(_life), step] {
                // A frame passes before this runs. The life token is tested first because the
                // service itself may be gone, and only then may its members be read; the pointer
                // comparison drops the check for a step that has since been completed or replaced.
                if (!life.expired() && _currentTutorial == step) {
                    step->OnStartChekingTutorial();
                }
            }));
        }
        return;
    }
}

void TutorialService::CompleteCurrentTutorial(const std::string& tutorialId)
{
    // The finishing step is held in a local because SetNextTutorial overwrites the member at the
    // end of this method.
    BaseTutorialData* current = _currentTutorial;
    if (current == nullptr) {
        return;
    }
    if (tutorialId != current->TutorialId()) {
        Engine::Log::Error(tutorialId + " is not current tutorial , " + current->TutorialId() +
                           " is current tutorial");
        return;
    }
    // The order matters: the mark is cleared and the listeners removed before the end hook runs,
    // so the hook already sees nothing playing. The id must be stored before SetNextTutorial,
    // which would otherwise choose the same step again.
    _isPlaying = false;
    _analyticService->CustomEvent("missionDone", tutorialId);
    current->RemoveLsitener();
    current->OnTutorialEnd();
    current->EndRun();
    MarkTutorialAsDone(*current);
    SetNextTutorial();
}

void TutorialService::MarkTutorialAsDone(const BaseTutorialData& tutorial)
{
    auto& done = _persistData.TutorialDoneIds;
    // An id is kept once however often it is marked, but the record is written each time.
    if (std::find(done.begin(), done.end(), tutorial.TutorialId()) == done.end()) {
        done.push_back(tutorial.TutorialId());
    }
    SaveData();
}

void TutorialService::SaveData()
{
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    // The whole record is written as one JSON text, so the done ids and the basic tutorial flag
    // are always stored together. A failed save is only logged: the record in memory stands and
    // the chain goes on in this session.
    preferences.SetString(PREFS_KEY, Engine::Json::Write(_persistData));
    if (auto saved = preferences.Save(); !saved) {
        Engine::Log::ErrorF("The tutorial progress could not be saved: {0}", saved.ErrorMessage());
    }
}

bool TutorialService::IsTutorialDone(const std::string& tutorialId) const
{
    const auto& done = _persistData.TutorialDoneIds;
    return std::find(done.begin(), done.end(), tutorialId) != done.end();
}

void TutorialService::ResetAllTutorials()
{
    // The running step is stopped without its end hook, since it was not completed. This must come
    // before SetNextTutorial, which moves the current pointer.
    if (_currentTutorial != nullptr) {
        _currentTutorial->RemoveLsitener();
        _currentTutorial->EndRun();
    }
    // Only the progress record is reset; the unlocked features live in a separate model and stay
    // unlocked.
    _persistData = TutorialPersistData{};
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    preferences.DeleteKey(PREFS_KEY);
    if (auto saved = preferences.Save(); !saved) {
        Engine::Log::ErrorF("The tutorial progress could not be saved: {0}", saved.ErrorMessage());
    }
    SetNextTutorial();
}

void TutorialService::SetBasicTutorialDone(bool done)
{
    // This flag is independent of the done ids and plays no part in choosing the next step.
    _persistData.IsBasicTutorialDone = done;
    SaveData();
}

BaseTutorialData* TutorialService::GetTutorialById(std::string_view id) const
{
    for (const auto& step : _tutorials) {
        if (step->TutorialId() == id) {
            // The step stays owned by the service, so the pointer is valid only until the steps
            // are next replaced.
            return step.get();
        }
    }
    return nullptr;
}

bool TutorialService::GetUnlockedItem(const std::string& id) const
{
    // Until the model is loaded, every feature reads as locked.
    return _activatedItems != nullptr && _activatedItems->IsUnlocked(id);
}

void TutorialService::SaveUnlockedItem(const std::string& id)
{
    if (_activatedItems == nullptr) {
        Engine::Log::WarningF("The unlocked features are not loaded; {0} is not kept", id);
        return;
    }
    _activatedItems->SaveUnlockedItem(id);
    // The save is forced only when the model reports a change.
    if (_storageOperation != nullptr && _activatedItems->IsChanged()) {
        _storageOperation->ForceSave();
    }
}

// ---- the overlay ----

void TutorialService::ShowHintText(const std::string& context, Action onTap, ETextPanelPosition position,
                                   bool waitForHintAction, bool tapToSkip)
{
    // The mark is set even when no overlay is registered, and in that case the action is never
    // handed on. It stays set until HideTutorial or CompleteCurrentTutorial clears it; the other
    // display calls below follow the same pattern.
    _isPlaying = true;
    if (UI::Tutorial::TutorialUi* overlay = _tutorialUi.Get()) {
        overlay->ShowHintText(context, std::move(onTap), position, waitForHintAction, tapToSkip);
    }
}

void TutorialService::ShowText(const std::string& text, Action onTutorialDone,
                               ETextPanelPosition textPanelPosition)
{
    _isPlaying = true;
    if (UI::Tutorial::TutorialUi* overlay = _tutorialUi.Get()) {
        overlay->ShowText(text, std::move(onTutorialDone), textPanelPosition);
    }
}

void TutorialService::ShowText(const std::string& text, ETextPanelPosition textPanelPosition,
                               bool blackScreen)
{
    _isPlaying = true;
    if (UI::Tutorial::TutorialUi* overlay = _tutorialUi.Get()) {
        overlay->ShowText(text, textPanelPosition, blackScreen);
    }
}

void TutorialService::ShowText(BaseTutorialData& tutorialData, Action onTutorialDone,
                               ETextPanelPosition textPanelPosition, bool tapToSkip)
{
    _isPlaying = true;
    if (UI::Tutorial::TutorialUi* overlay = _tutorialUi.Get()) {
        overlay->ShowText(tutorialData, std::move(onTutorialDone), textPanelPosition, tapToSkip);
    }
}

void TutorialService::AddWorldHole(Engine::Vector3 worldPosition, Engine::Vector3 handPosition,
                                   const Engine::Renderer& renderer, Action onTutorialDone)
{
    _isPlaying = true;
    if (UI::Tutorial::TutorialUi* overlay = _tutorialUi.Get()) {
        overlay->AddWorldHole(worldPosition, handPosition, renderer, std::move(onTutorialDone));
    }
}

void TutorialService::AddWorldHole(Engine::Vector3 worldPosition, Engine::Vector3 handPosition,
                                   Engine::Vector2 size, Action onTutorialDone)
{
    _isPlaying = true;
    if (UI::Tutorial::TutorialUi* overlay = _tutorialUi.Get()) {
        overlay->AddWorldHole(worldPosition, handPosition, size, std::move(onTutorialDone));
    }
}

void TutorialService::ShowUiObject(Engine::SceneObject& target, Engine::Transform* arrow, bool isTapToSkip,
                                   bool follow, bool showText)
{
    _isPlaying = true;
    if (UI::Tutorial::TutorialUi* overlay = _tutorialUi.Get()) {
        overlay->ShowUiObject(target, arrow, isTapToSkip, follow, showText);
    }
}

void TutorialService::HideTutorial()
{
    Engine::Log::Info("HideTutorial");
    // Hiding affects only the mark and the overlay. The step stays current and is not recorded as
    // done; that takes CompleteCurrentTutorial.
    _isPlaying = false;
    if (UI::Tutorial::TutorialUi* overlay = _tutorialUi.Get()) {
        overlay->OnTutorialDone();
    }
}

// ---- references ----

UI::Tutorial::TutorialUi* TutorialService::TutorialUI() const
{
    return _tutorialUi.Get();
}

void TutorialService::SetTutorialUI(UI::Tutorial::TutorialUi* tutorialUi)
{
    _tutorialUi = Engine::Ref<UI::Tutorial::TutorialUi>(tutorialUi);
}

UI::Tutorial::TutorialIndicator* TutorialService::TutorialIndicator() const
{
    return _tutorialIndicator.Get();
}

void TutorialService::SetTutorialIndicator(UI::Tutorial::TutorialIndicator* indicator)
{
    _tutorialIndicator = Engine::Ref<UI::Tutorial::TutorialIndicator>(indicator);
}

Engine::Transform* TutorialService::RollButton() const
{
    // The handle is to the scene object that owns the transform, so the transform is looked up
    // afresh on each call and never kept.
    Engine::SceneObject* button = _rollButton.Get();
    return button != nullptr ? &button->GetTransform() : nullptr;
}

void TutorialService::SetRollButton(Engine::Transform* rollButton)
{
    // Passing null clears the handle, and the getter then answers null.
    _rollButton = rollButton != nullptr ? Engine::Ref<Engine::SceneObject>(&rollButton->Owner()) : nullptr;
}

Engine::Transform* TutorialService::PlayButton() const
{
    Engine::SceneObject* button = _playButton.Get();
    return button != nullptr ? &button->GetTransform() : nullptr;
}

void TutorialService::SetPlayButton(Engine::Transform* playButton)
{
    // Kept through the owning object, as for the roll button, so null clears it here too.
    _playButton = playButton != nullptr ? Engine::Ref<Engine::SceneObject>(&playButton->Owner()) : nullptr;
}

UI::Screen::MainMenu::IMainMenuScreen* TutorialService::MainMenuScreen() const
{
    return _mainMenuScreen.Get();
}

void TutorialService::SetMainMenuScreen(UI::Screen::MainMenu::IMainMenuScreen* mainMenuScreen)
{
    _mainMenuScreen = Engine::Ref<UI::Screen::MainMenu::IMainMenuScreen>(mainMenuScreen);
}

} // namespace Services::Core
