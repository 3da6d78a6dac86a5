/*
 * Tests the screen stack as a whole: loading its configuration, showing screens by name and
 * handling the back key. The fixture registers object templates for two screens, and a stub
 * resource loader delivers a configuration naming them one frame later. A recording event handler
 * keeps the order of the stack's notifications. Tests step the world to finish loading, then call
 * the stack's per-frame update by hand, since stepping alone does not run it.
 */
#include "voskari/ui_system/core/UISystem.h"

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "support/CoreTestWorld.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <gtest/gtest.h>

namespace {

using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;
using Voskari::UIDomain::Abstraction::IScreenItem;
using Voskari::UIDomain::Abstraction::IToastItem;
using Voskari::UIDomain::Core::BaseScreenItem;
using Voskari::UIDomain::Core::UISystem;
using Voskari::UIDomain::Data::UIMainConfig;
using Voskari::UIDomain::Data::UIScreenItemData;

// Its name is a plain field that the template fills in after adding the component, so one class
// can stand for several screens.
class NamedScreen final : public BaseScreenItem
{
public:
    std::string ScreenName() const override { return name; }
    bool HasBlackScreen() const override { return false; }
    std::string name;
};

// Writes the events of interest into one list, so a test can compare their order as well as their
// number. The empty handlers leave no trace, so a test cannot tell from the list whether they were
// called.
class Calls final : public Voskari::UIDomain::Abstraction::IUIEventHandler
{
public:
    void OnToastRises(float, IToastItem&) override {}
    void OnCloseLastScreen() override { calls.push_back("last"); }
    void OnShowScreen(IScreenItem& screen) override { calls.push_back("show:" + screen.ScreenName()); }
    void OnCloseScreen(IScreenItem& screen) override { calls.push_back("close:" + screen.ScreenName()); }
    void OnOpenScreen(IScreenItem& screen) override { calls.push_back("open:" + screen.ScreenName()); }
    void OnHideScreen(IScreenItem&) override {}
    void OnScreenForceClose(IScreenItem&) override {}
    void OnCanvasCameraChange(Engine::Camera*) override {}
    std::vector<std::string> calls;
};

// Hands over a configuration listing the screens "Base" and "Top" (no canvases, panels or toasts), in a
// later frame.
class TwoScreens final : public Voskari::UIDomain::Abstraction::IUIResources
{
public:
    void LoadResourceAsync(const std::string&, std::function<void(std::optional<UIMainConfig>)> done) override
    {
        UIMainConfig config;
        config.SetScreensData({UIScreenItemData("Base", "Base"), UIScreenItemData("Top", "Top")});
        // Posting puts the answer in a later frame, which leaves a time when the stack exists but
        // is not loaded. The callback and the configuration are captured by value because both
        // locals are gone by then.
        Engine::World::Current().MainThread().Post([done, config]() { done(config); });
    }
};

class UISystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"Base", "Top"}) {
            // The lambda keeps only the pointer, which stays valid because it refers to a string
            // literal.
            Engine::Resources::RegisterTemplate(name, [name](Engine::SceneObject& root) {
                root.AddComponent<NamedScreen>().name = name;
            });
        }
    }
    // The locator is static and would otherwise carry pointers to this test's stack into the next
    // test.
    void TearDown() override { BaseScreenItem::Initialization(nullptr, nullptr, nullptr); }

    std::unique_ptr<UISystem> MakeLoaded()
    {
        // The stack gets plain pointers to the handler and the loader, so both are fixture members
        // that outlive it.
        auto ui = std::make_unique<UISystem>(&_handler, &_resources, nullptr, nullptr);
        // The constructor starts the loading; this frame runs the posted answer that completes it.
        _world.Step(1);
        EXPECT_TRUE(ui->IsLoaded());
        // Screens close themselves through the static locator.
        BaseScreenItem::Initialization(ui.get(), nullptr, ui.get());
        return ui;
    }

    // Escape goes down between two frames; the stack's per-frame action runs in the frame that sees it.
    void PressBack(UISystem& ui)
    {
        Engine::Input::State().SetKey(Engine::Key::Escape, true);
        // Released before the frame starts, yet the press must still be seen: what counts is that
        // the key went down since the last frame, not that it is held.
        Engine::Input::State().SetKey(Engine::Key::Escape, false);
        _world.Step(1);
        ui.SystemUpdate();
        _world.Step(1);
        ui.SystemUpdate(); // a key that went down once acts once
    }

    // Declared before the world, so it is built first and destroyed last and captures what is
    // logged in between.
    Engine::LogCapture _quiet; // the configuration has no panels or toasts, which is reported
    Engine::Testing::CoreTestWorld _world;
    Calls _handler;
    TwoScreens _resources;
};

TEST_F(UISystemTest, TheBackKeyClosesTheTopOrTellsTheLastScreenUnlessTheBackIsLocked)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> shown;
        std::function<void(UISystem&)> lock;
        int openAfter;
        std::vector<std::string> calls;
    };
    // Closing the top screen reports the close first and then shows the one below. The last screen
    // is never closed by the key; the handler is told instead. A lock that covers the back key
    // suppresses both the close and the notification, while LockAllInputs(false) leaves the key
    // working.
    const std::vector<Case> cases = {
        {"two screens", {"Base", "Top"}, nullptr, 1, {"close:Top", "show:Base"}},
        {"one screen", {"Base"}, nullptr, 1, {"last"}},
        {"back lock", {"Base", "Top"}, [](UISystem& ui) { ui.SetBackLockState(true); }, 2, {}},
        {"input lock with the back", {"Base", "Top"}, [](UISystem& ui) { ui.LockAllInputs(true); }, 2, {}},
        {"input lock without the back", {"Base", "Top"}, [](UISystem& ui) { ui.LockAllInputs(false); }, 1,
         {"close:Top", "show:Base"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new stack, so open screens and locks do not carry over.
        auto ui = MakeLoaded();
        for (const std::string& name : c.shown) {
            ui->ShowScreen(name, ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        }
        if (c.lock) {
            c.lock(*ui);
        }
        // Showing the screens has already recorded events; clearing them leaves only what the key
        // causes.
        _handler.calls.clear();
        PressBack(*ui);
        EXPECT_EQ(ui->OpenScreenCount(), c.openAfter);
        // The names are in the order shown, so with one screen left index 0, "Base", must be on
        // top, and with two left index 1, "Top".
        EXPECT_EQ(ui->LastScreen()->ScreenName(), c.shown.at(static_cast<std::size_t>(c.openAfter) - 1));
        EXPECT_EQ(_handler.calls, c.calls);
    }
}

TEST_F(UISystemTest, TheUntypedShowRunsAtOnceAndShowsNothingBeforeLoadingOrForAnUnknownName)
{
    Engine::LogCapture log;
    auto ui = std::make_unique<UISystem>(&_handler, &_resources, nullptr, nullptr);
    // The configuration is posted but no frame has run, so the stack cannot know this screen yet.
    // The request is logged and dropped rather than queued.
    ui->ShowScreen("Base", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    PressBack(*ui); // loads in the first frame; the back key finds an empty stack
    ASSERT_TRUE(ui->IsLoaded());
    EXPECT_TRUE(log.Contains("The screen Base cannot be shown before", Engine::LogLevel::Error));
    EXPECT_EQ(ui->OpenScreenCount(), 0) << "an early show is not carried out later";
    // With no screen open, the back key does not report a last screen either.
    EXPECT_TRUE(_handler.calls.empty());

    ui->ShowScreen("Base", ECanvasType::MainCanvas, EPreviousScreenAct::None);
    ASSERT_EQ(ui->OpenScreenCount(), 1) << "within the call";
    // Without canvases in the scene or the configuration, bare ones take the screens.
    ASSERT_NE(ui->MainCanvas(), nullptr);
    // The interface gives no access to the scene object, so the pointer is cast across to the
    // component side to compare the screen's parent with the main canvas.
    EXPECT_EQ(&dynamic_cast<Engine::Component*>(ui->LastScreen())->Owner().GetTransform().Parent()->Owner(),
              &ui->MainCanvas()->Owner());

    log.Clear();
    // ForceClose would remove "Base" if it were applied before the name is looked up; the count of
    // 1 below shows that a failed lookup leaves the open screen alone.
    ui->ShowScreen("Missing", ECanvasType::ScreenCanvas, EPreviousScreenAct::ForceClose);
    EXPECT_EQ(ui->ShowScreen<IScreenItem>("Missing", ECanvasType::ScreenCanvas, EPreviousScreenAct::ForceClose),
              nullptr);
    EXPECT_TRUE(log.Contains("Missing not found", Engine::LogLevel::Error));
    EXPECT_EQ(ui->OpenScreenCount(), 1) << "nothing shown, the rule not applied";
}

} // namespace
