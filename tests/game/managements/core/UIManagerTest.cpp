/*
 * Steps a test world to check how long UIManager keeps toasts up, and runs its Initialization
 * against hand-written services. OnToastRises starts a countdown in game time, and a later call
 * replaces the one that is running. The doubles below record only what the tests read: a toast's
 * active flag, the registered update actions and the number of operation steps.
 */
#include "game/managements/core/UIManager.h"

#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"
#include "voskari/task_system/abstraction/IUpdateTask.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"
#include "voskari/ui_system/abstraction/IToast.h"
#include "voskari/ui_system/abstraction/IUIOperation.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <typeindex>

namespace {

using Managements::Core::UIManager;
namespace UI = Voskari::UIDomain;
using Voskari::TaskDomain::Abstraction::IUpdateTask;

class Toast final : public Engine::Component, public UI::Abstraction::IToastItem
{
public:
    void Initialization() override {}
    // The text is ignored; showing the object is the only effect the tests need.
    void SetData(const std::string&) override { Owner().SetActive(true); }
    Engine::Vector2 Position() const override { return {}; }
    void SetPosition(Engine::Vector2) override {}
    bool Activation() const override { return Owner().ActiveSelf(); }
    void SetActivation(bool active) override { Owner().SetActive(active); }
};

class UIManagerTest : public ::testing::Test
{
protected:
    UIManagerTest() : manager(Engine::SceneObject::Create("Startup").AddComponent<UIManager>()) {}

    Toast& MakeToast()
    {
        Toast& toast = Engine::SceneObject::Create("Toast").AddComponent<Toast>();
        // SetData activates the object, so each toast starts visible and its disappearance can be
        // observed.
        toast.SetData("hello");
        return toast;
    }

    // Must stay ahead of manager: members are built in declaration order, and the initialiser of
    // manager creates a scene object, for which the world should already exist.
    Engine::Testing::CoreTestWorld _world;
    UIManager& manager;
};

TEST_F(UIManagerTest, OnlyTheLatestToastIsHiddenAfterItsLifeTime)
{
    Toast& toast = MakeToast();
    manager.OnToastRises(1.5f, toast);
    _world.Step(50); // 1 s
    manager.OnToastRises(1.5f, toast);
    // A step is 0.02 s, so only 1.48 s have passed since the second call, just short of the 1.5 s
    // life time. Two more steps make 1.52 s.
    _world.Step(74); // 2.48 s after the first
    EXPECT_TRUE(toast.Activation()) << "the second toast restarted the timer";
    _world.Step(2);
    EXPECT_FALSE(toast.Activation());

    // A toast raised over another slot's toast leaves the earlier one up.
    Toast& first = MakeToast();
    Toast& second = MakeToast();
    manager.OnToastRises(0.5f, first);
    manager.OnToastRises(0.5f, second);
    // 30 steps are 0.6 s, longer than both life times. The first toast stays up because the second
    // call replaced its countdown.
    _world.Step(30);
    EXPECT_TRUE(first.Activation());
    EXPECT_FALSE(second.Activation());
}

TEST_F(UIManagerTest, AToastRaisedWhileTimeIsStoppedStaysUntilTimeRunsAgain)
{
    Toast& toast = MakeToast();
    _world.GetWorld().Clock().SetTimeScale(0.0f);
    manager.OnToastRises(0.2f, toast);
    // At normal speed 0.2 s would be over after 10 steps; with the time scale at zero, 50 steps do
    // not move the countdown.
    _world.Step(50);
    EXPECT_TRUE(toast.Activation());
    _world.GetWorld().Clock().SetTimeScale(1.0f);
    // 12 steps are 0.24 s of running time, enough for the whole life time.
    _world.Step(12);
    EXPECT_FALSE(toast.Activation());
}

class UpdateTasks final : public IUpdateTask
{
public:
    int RegisterUpdateTask(Action updateAction) override
    {
        // Duplicates are kept, so that a repeated registration shows up as a second entry.
        actions.push_back(std::move(updateAction));
        return static_cast<int>(actions.size()) - 1;
    }
    void UnRegisterUpdateTask(const Action&) override {}
    int RegisterFixedUpdateTask(Action) override { return 0; }
    void UnRegisterFixedUpdateTask(const Action&) override {}
    int RegisterLateUpdateTask(Action) override { return 0; }
    void UnRegisterLateUpdateTask(const Action&) override {}
    void EnableUpdate() override {}
    void DisableUpdate() override {}

    std::vector<Action> actions;
};

class Operation final : public UI::Abstraction::IUIOperation
{
public:
    void LockAllInputs(bool) override {}
    void UnlockAllInputs(bool) override {}
    void ChangeCanvasCamera(Engine::Camera*) override {}
    void SystemUpdate() override { ++steps; }
    int steps = 0;
};

class Provider final : public Voskari::DependencyInjection::Abstraction::IServiceProvider
{
public:
    Voskari::DependencyInjection::Data::ServiceObject GetService(std::type_index type) const override
    {
        auto found = services.find(type);
        // A type that was not entered yields a default-constructed ServiceObject, so a test lists
        // just the services it cares about.
        return found != services.end() ? found->second : Voskari::DependencyInjection::Data::ServiceObject();
    }
    std::map<std::type_index, Voskari::DependencyInjection::Data::ServiceObject> services;
};

TEST_F(UIManagerTest, InitializationSetsTheScreenLocatorAndRegistersTheStackStepEachTime)
{
    using Voskari::DependencyInjection::Data::ServiceObject;
    UpdateTasks updates;
    Operation operation;
    auto provider = std::make_shared<Provider>();
    provider->services[typeid(IUpdateTask)] = ServiceObject::Of<IUpdateTask>(&updates);
    provider->services[typeid(UI::Abstraction::IUIOperation)] =
        ServiceObject::Of<UI::Abstraction::IUIOperation>(&operation);

    manager.Initialization(provider.get());
    manager.Initialization(provider.get());
    ASSERT_EQ(updates.actions.size(), 2u) << "run twice at start-up, it registers twice";
    EXPECT_EQ(updates.actions[0], updates.actions[1]);
    // Runs one of the two equal entries by hand; a single run must advance the operation by
    // exactly one step.
    updates.actions[0]();
    EXPECT_EQ(operation.steps, 1);
    EXPECT_EQ(UI::Core::BaseScreenItem::ServiceProvider(), provider.get());
    // The screen items hold the provider in static state, so it is reset before the local provider
    // goes out of scope.
    UI::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
}

} // namespace
