// A headless world with what the tutorial chain runs on: the event bus, the scheduler, an in-memory storage
// for "AID.bin", analytics that keep their design events, a level service whose battle shows or not, a main
// menu stand-in whose showing is its object's activity, the hero upgrade services of UpgradeTest (weapon
// levels for 0, 10 and 20 coins) and a wave service. Start makes the tutorial service over the given chain
// (or the shipped one) and starts it; Restart makes it anew over the same preferences and saved models, as
// the next start-up does. The shared preferences start empty and are emptied again afterwards.
#pragma once

#include "engine/prefs/Preferences.h"
#include "engine/scene/Component.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/core/TutorialService.h"
#include "game/tutorials/ActivatedItemsDataModel.h"
#include "game/ui/screen/mainmenu/IMainMenuScreen.h"
#include "support/BattleTestDoubles.h"
#include "support/CoreTestWorld.h"
#include "support/UpgradeTestServices.h"
#include "voskari/task_system/core/TaskSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace TutorialTest {

class RecordingAnalytics final : public IGameAnalyticService
{
public:
    void CustomEvent(std::string_view a) override { events.emplace_back(a); }
    void CustomEvent(std::string_view a, std::string_view b) override
    {
        events.push_back(std::string(a) + ":" + std::string(b));
    }
    void CustomEvent(std::string_view, std::string_view, std::string_view) override {}
    void CustomEvent(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void CustomEvent(std::string_view, float) override {}
    void CustomEvent(std::string_view, std::string_view, float) override {}
    void CustomEvent(std::string_view, std::string_view, std::string_view, std::string_view, float) override
    {}
    void CustomEvent(std::string_view, std::string_view, std::string_view, float) override {}
    void NewProgressionEvent(Engine::Clients::ProgressionStatus, int, int) override {}

    std::vector<std::string> events;
};

class Levels final : public Services::Abstraction::ILevelService
{
public:
    void LoadGamePlayScene() override {}
    void CloseCurrentLevel() override {}
    const Managements::Core::ILevelsConfig* GetLevelsConfig() const override { return nullptr; }
    void BackToMenu() override {}
    bool IsGameplayScene() const override { return battleShowing; }
    bool IsMainMenu() const override { return true; }

    bool battleShowing = false;
};

class Menu final : public Engine::Component, public UI::Screen::MainMenu::IMainMenuScreen
{
public:
    bool isEnabled() const override { return Owner().ActiveInHierarchy(); }
    void ShowArrowIcon() override { calls.push_back("arrow"); }
    void ShowTabButton() override { calls.push_back("tab"); }
    void ShowUpgradeButton() override { calls.push_back("upgrade button"); }

    std::vector<std::string> calls;
};

inline Tutorials::TutorialStepData Step(std::string name, std::string kind, bool gameplay,
                                        std::vector<Tutorials::TutorialText> texts = {})
{
    Tutorials::TutorialStepData step;
    step.Name = std::move(name);
    step.Kind = std::move(kind);
    step.IsGamePlayTutorial = gameplay;
    step.TutorialTexts = std::move(texts);
    return step;
}

class World
{
public:
    World()
    {
        Engine::Preferences::Shared().Close();
        storage.makeFresh = [] { return std::make_shared<Tutorials::ActivatedItemsDataModel>(); };
        menuObject.SetActive(false);
        auto& provider = *upgrade.provider;
        provider.Add<Voskari::TaskDomain::Abstraction::ITaskRunner>(&tasks);
        provider.Add<Services::Abstraction::ILevelService>(&levels);
    }
    ~World()
    {
        service.reset();
        Engine::Preferences::Shared().Close();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Services::Core::TutorialService& Start(const std::vector<Tutorials::TutorialStepData>& chain)
    {
        _chain = chain;
        return Restart();
    }
    Services::Core::TutorialService& Restart()
    {
        service.reset();
        service = std::make_unique<Services::Core::TutorialService>(
            upgrade.provider.get(), &upgrade.bus, &tasks, &storage, &analytics, &operations);
        upgrade.provider->Add<Services::Abstraction::ITutorialService>(service.get());
        service->SetMainMenuScreen(&menu);
        service->SetTutorialData(_chain);
        service->StartTutorial();
        return *service;
    }
    // The current step's id, or "" without one.
    std::string Current() const
    {
        const auto* step = service != nullptr ? service->GetCurrentTutorial() : nullptr;
        return step != nullptr ? step->TutorialId() : std::string();
    }
    void ShowMenu()
    {
        menuObject.SetActive(true);
        Common::Extensions::EventExtension::BroadcastEvent<Common::Extensions::EEventType::OnMetaLoaded>(
            upgrade.bus);
    }

    // Before the world, so that the components of the world leave the bus before it goes.
    UpgradeTest::Services upgrade;
    Engine::Testing::CoreTestWorld world;
    Voskari::TaskDomain::Core::TaskSystem& tasks =
        world.GetWorld().CreateObject("TaskSystem").AddComponent<Voskari::TaskDomain::Core::TaskSystem>();
    Engine::SceneObject& menuObject = world.GetWorld().CreateObject("Menu");
    Menu& menu = menuObject.AddComponent<Menu>();
    BattleTest::FakeStorage storage;
    BattleTest::FakeStorageOperation operations;
    RecordingAnalytics analytics;
    Levels levels;
    std::unique_ptr<Services::Core::TutorialService> service;

private:
    std::vector<Tutorials::TutorialStepData> _chain;
};

} // namespace TutorialTest
