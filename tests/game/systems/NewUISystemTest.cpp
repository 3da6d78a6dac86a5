/*
 * Drives the screen stack through its public calls and checks which screens stay stacked and
 * active, what the handler is told, and whether the dimming and lock panels are on. The fixture
 * registers templates, and MakeLoaded hands a configuration to a new NewUISystem and steps one
 * frame, because loading finishes in a step and not in the constructor. RecordingHandler notes
 * calls as text such as "hide:Base", so comparing one list checks both the calls and their order.
 * Further tests cover toast slots, taps, canvas lookup, screen ratios and loading without a
 * configuration.
 */
#include "game/systems/NewUISystem.h"

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScriptedInput.h"
#include "engine/ui/UiRaycaster.h"
#include "game/templates/UiTemplates.h"
#include "support/CoreTestWorld.h"
#include "support/ScreensTestScreens.h"
#include "voskari/ui_system/data/NotFoundException.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace ScreensTest;
using Voskari::UIDomain::Abstraction::ECanvasType;
using Voskari::UIDomain::Abstraction::EPreviousScreenAct;
using Voskari::UIDomain::Abstraction::EToastPlace;
using Voskari::UIDomain::Abstraction::IScreenItem;
using Voskari::UIDomain::Core::NewUISystem;
using Voskari::UIDomain::Data::UIMainConfig;
using Voskari::UIDomain::Data::UIScreenItemData;

// Stays hidden from Initialization until SetData gives it a text. The position is a plain field,
// so a test can read back where the stack placed a toast without depending on layout.
class TestToast final : public Engine::Component, public Voskari::UIDomain::Abstraction::IToastItem
{
public:
    void Initialization() override { Owner().SetActive(false); }
    void SetData(const std::string& context) override
    {
        text = context;
        Owner().SetActive(true);
    }
    Engine::Vector2 Position() const override { return position; }
    void SetPosition(Engine::Vector2 value) override { position = value; }
    bool Activation() const override { return Owner().ActiveSelf(); }
    void SetActivation(bool active) override { Owner().SetActive(active); }

    std::string text;
    Engine::Vector2 position{0.0f};
};

// StandardConfig uses each name both as the screen's name and as its template's name, so a name
// added here also needs a template registered under it before it can be shown.
const std::vector<std::string> kScreens = {"Base", "Dim", "Plain", "DimClip", "PlainClip", "Other"};

// A toast template is named only for a positive slot count, so StandardConfig(0) describes a stack
// that has no toasts to show.
UIMainConfig StandardConfig(int toastSlots = 3)
{
    UIMainConfig config;
    std::vector<UIScreenItemData> items;
    for (const std::string& name : kScreens) {
        items.emplace_back(name, name);
    }
    config.SetScreensData(items);
    config.SetCanvasData(std::string(Templates::UiTemplates::MAIN_CANVAS),
                         std::string(Templates::UiTemplates::SCREEN_CANVAS));
    config.SetPanelData(std::string(Templates::UiTemplates::BLACK_PANEL),
                        std::string(Templates::UiTemplates::LOCK_PANEL));
    config.SetToastNotificationData(toastSlots > 0 ? "TestToast" : "", toastSlots);
    return config;
}

class NewUISystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Templates::UiTemplates::Register(_world.GetWorld());
        RegisterTestScreen("Base", true);
        RegisterTestScreen("Dim", true);
        RegisterTestScreen("Plain", false);
        // The last number is the close clip's length in seconds. Tests that wait for a closed
        // screen to go inactive must step past these 0.3 s.
        RegisterTestScreen("DimClip", true, 0.2f, 0.3f);
        RegisterTestScreen("PlainClip", false, 0.2f, 0.3f);
        RegisterTestScreen("Other", false, 0.0f, 0.0f, true);
        Engine::Resources::RegisterTemplate(
            "TestToast", [](Engine::SceneObject& root) { root.AddComponent<TestToast>(); });
    }

    // Passing std::nullopt stands for a configuration that is not there, and loading must still
    // finish. The handler's record is cleared last, so a test compares only the calls it causes
    // itself.
    std::unique_ptr<NewUISystem> MakeLoaded(std::optional<UIMainConfig> config = StandardConfig())
    {
        _resources = std::make_unique<GivenUIConfig>(std::move(config));
        auto ui = std::make_unique<NewUISystem>(&_handler, _resources.get(), nullptr, nullptr);
        _world.Step(1);
        EXPECT_TRUE(ui->IsLoaded());
        _handler.calls.clear();
        return ui;
    }

    // With the default rule None the screen below stays stacked and active, so repeated calls
    // build up a stack.
    TestScreen* Show(NewUISystem& ui, const std::string& name,
                     EPreviousScreenAct act = EPreviousScreenAct::None,
                     ECanvasType canvas = ECanvasType::ScreenCanvas)
    {
        return ui.ShowScreen<TestScreen>(name, canvas, act);
    }

    // Casts across from the interface to the component. A screen that is not a component throws
    // std::bad_cast instead of passing as inactive.
    static bool Active(const IScreenItem* screen)
    {
        return dynamic_cast<const Engine::Component&>(*screen).Owner().ActiveSelf();
    }

    // Members are destroyed in reverse order, so the world outlives the handler and the resources.
    // The stack gets raw pointers to those two and is kept in a local of the test body, which ends
    // before the fixture does.
    Engine::Testing::CoreTestWorld _world;
    RecordingHandler _handler;
    std::unique_ptr<GivenUIConfig> _resources;
};

// What a show does to the screen below, for each rule, with and without dimming on either side.
TEST_F(NewUISystemTest, ThePreviousScreenRuleDecidesWhatHappensToTheScreenBelow)
{
    // One row is one show over an existing screen. The below fields describe the covered screen
    // after the show, not before it.
    struct Case
    {
        EPreviousScreenAct act;
        bool baseUnder; // a third screen under the one below
        const char* below;
        const char* above;
        bool belowStacked;
        bool belowActive;
        const char* call; // the handler's call about the screen below, or ""
        bool panelActive;
    };
    // Close spares the last screen: with nothing under Dim it stays active and gets no call, while
    // over Base it is closed. ForceClose removes it in both rows. Queue keeps the screen stacked
    // but deactivates it, except when a dimming screen comes over Plain, which stays visible under
    // the panel. In these rows the panel is on exactly when the upper screen dims.
    const std::vector<Case> cases = {
        {EPreviousScreenAct::None, false, "Plain", "Other", true, true, "hide:Plain", false},
        {EPreviousScreenAct::None, false, "Dim", "Dim2", true, true, "hide:Dim", true},
        {EPreviousScreenAct::Close, false, "Dim", "Plain", true, true, "", false},
        {EPreviousScreenAct::Close, true, "Dim", "Plain", false, false, "close:Dim", false},
        {EPreviousScreenAct::Queue, false, "Dim", "Plain", true, false, "hide:Dim", false},
        {EPreviousScreenAct::Queue, false, "Plain", "Dim", true, true, "hide:Plain", true},
        {EPreviousScreenAct::Queue, false, "Plain", "Other", true, false, "hide:Plain", false},
        {EPreviousScreenAct::ForceClose, false, "Dim", "Plain", false, false, "force:Dim", false},
        {EPreviousScreenAct::ForceClose, true, "Dim", "Plain", false, false, "force:Dim", false},
    };
    // A second dimming name is needed because showing Dim over Dim would test a second instance of
    // one screen instead of two different screens. It is not in kScreens, so each case also adds
    // it to its configuration.
    RegisterTestScreen("Dim2", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "act " << static_cast<int>(c.act) << ", " << c.below << " then "
                                          << c.above << (c.baseUnder ? " over Base" : ""));
        UIMainConfig config = StandardConfig();
        auto items = config.ScreenItems();
        items.emplace_back("Dim2", "Dim2");
        config.SetScreensData(items);
        auto ui = MakeLoaded(config);
        if (c.baseUnder) {
            Show(*ui, "Base");
        }
        TestScreen* below = Show(*ui, c.below);
        // Opening Base and the lower screen has already been recorded; clearing here leaves only
        // what the tested show causes.
        _handler.calls.clear();
        // Asking for the interface lets one line show any of the upper screens, whatever their
        // concrete type.
        ui->ShowScreen<IScreenItem>(c.above, ECanvasType::ScreenCanvas, c.act);

        EXPECT_EQ(ui->IsScreenInList(c.below), c.belowStacked);
        EXPECT_EQ(Active(below), c.belowActive);
        EXPECT_EQ(ui->LastScreen()->ScreenName(), c.above);
        // The call about the lower screen must come before the upper one is opened, and a row
        // without such a call expects the open call alone.
        std::vector<std::string> expected;
        if (*c.call != '\0') {
            expected.push_back(c.call);
        }
        expected.push_back(std::string("open:") + c.above);
        EXPECT_EQ(_handler.calls, expected);
        EXPECT_EQ(ui->BlackPanel()->Activation(), c.panelActive);
    }
}

TEST_F(NewUISystemTest, ClosingANameClosesEveryInstanceTopmostFirstAndReShowsTheScreenBelow)
{
    auto ui = MakeLoaded();
    TestScreen* base = Show(*ui, "Base");
    TestScreen* first = Show(*ui, "Plain");
    TestScreen* second = Show(*ui, "Plain");
    ASSERT_NE(first, second) << "a stacked name shown again is a second instance";
    EXPECT_FALSE(first->IsDestroy());
    // IsDestroy tells the two apart: the extra instance is marked to be destroyed on close, while
    // the first one is kept for reuse.
    EXPECT_TRUE(second->IsDestroy());
    EXPECT_EQ(first->initialized, 1);
    EXPECT_EQ(ui->OpenScreenCount(), 3);
    EXPECT_EQ(ui->FindScreenInStack<TestScreen>("Plain"), first) << "the lowest of that name";

    _handler.calls.clear();
    // A single close by name takes the stack from three screens to one, since both Plain instances
    // match.
    ui->CloseScreen("Plain", true);
    // The first instance is the new top for a moment, and is shown again before its own close.
    EXPECT_EQ(_handler.calls,
              (std::vector<std::string>{"close:Plain", "show:Plain", "close:Plain", "show:Base"}));
    EXPECT_EQ(ui->OpenScreenCount(), 1);
    EXPECT_TRUE(second->IsDestroyed()) << "the second instance goes";
    EXPECT_FALSE(Active(first));
    EXPECT_TRUE(Active(base));

    // The pooled instance comes back, with its state, on the next show.
    EXPECT_EQ(Show(*ui, "Plain"), first);
    // Initialization ran once in the instance's whole life, so reuse must not repeat it and wipe
    // the kept state.
    EXPECT_EQ(first->initialized, 1);
}

TEST_F(NewUISystemTest, ClosingTheLowerScreenKeepsTheTopAndShowsItAgainWithoutItsOpenClip)
{
    auto ui = MakeLoaded();
    TestScreen* menu = Show(*ui, "Dim");
    // The two screens sit on different canvases but share one stack, so closing the lower one
    // still affects the upper.
    TestScreen* hud = Show(*ui, "PlainClip", EPreviousScreenAct::None, ECanvasType::MainCanvas);
    EXPECT_EQ(hud->GetTransform().Parent()->Owner().Name(), "MainCanvas");
    // Stops the clip started by the show, so that a playing animation after the close could only
    // have been started by the close itself.
    hud->Animation()->Stop();

    ui->CloseScreen("Dim", true);
    EXPECT_EQ(ui->OpenScreenCount(), 1);
    EXPECT_EQ(ui->LastScreen(), hud);
    EXPECT_FALSE(Active(menu));
    EXPECT_FALSE(hud->Animation()->IsPlaying()) << "the closed screen dimmed, so no open clip";
    EXPECT_FALSE(ui->BlackPanel()->Activation()) << "the panel goes when the dimming screen closes at once";
}

TEST_F(NewUISystemTest, TheDimmingPanelFollowsTheTopScreen)
{
    auto ui = MakeLoaded();
    Show(*ui, "Plain", EPreviousScreenAct::None, ECanvasType::MainCanvas);
    EXPECT_FALSE(ui->BlackPanel()->Activation());

    // A dimming screen with a close clip over the battle view: the panel fades in, and out on close.
    TestScreen* settings = Show(*ui, "DimClip");
    EXPECT_TRUE(ui->BlackPanel()->Activation());
    // Ten frames let the fade-in reach its final alpha; checking sooner could catch it halfway.
    _world.Step(10);
    EXPECT_FLOAT_EQ(ui->BlackPanel()->Alpha(), 0.75f);
    ui->CloseScreen("DimClip", true);
    EXPECT_TRUE(ui->BlackPanel()->Activation()) << "fading out while the close clip plays";
    EXPECT_TRUE(Active(settings));
    // These frames must outlast the close clip, because both the panel and the screen stay active
    // until it ends.
    _world.Step(16);
    EXPECT_FALSE(ui->BlackPanel()->Activation());
    EXPECT_FALSE(Active(settings)) << "deactivated after its 0.3 s close clip";

    // The same without a close clip: the panel is switched off at once.
    Show(*ui, "Dim");
    ui->CloseScreen("Dim", true);
    EXPECT_FALSE(ui->BlackPanel()->Activation());

    // A screen without dimming over one without switches the panel off at once.
    ui->ShowBlackScreen();
    Show(*ui, "Other");
    EXPECT_FALSE(ui->BlackPanel()->Activation());
}

TEST_F(NewUISystemTest, ACloseCallbackThatShowsAnotherScreenSuppressesTheReShowBelow)
{
    auto ui = MakeLoaded();
    Show(*ui, "Base");
    // The callback holds a plain pointer, which is enough because it runs inside CloseScreen,
    // while the stack is still alive.
    NewUISystem* stack = ui.get();
    ui->ShowScreen<TestScreen>(
        "Plain", ECanvasType::ScreenCanvas, EPreviousScreenAct::None, IScreenItem::Action([stack]() {
            stack->ShowScreen<TestScreen>("Other", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        }));
    _handler.calls.clear();
    ui->CloseScreen("Plain", false);
    // The order shows that Plain has left the stack before its callback runs, since Other hides
    // Base and not Plain. The close is reported after the callback, and there is no "show:Base"
    // because Other is now on top.
    EXPECT_EQ(_handler.calls, (std::vector<std::string>{"hide:Base", "open:Other", "close:Plain"}));
    EXPECT_EQ(ui->LastScreen()->ScreenName(), "Other");
}

TEST_F(NewUISystemTest, TheTypedShowReturnsAtOnceAndTheUntypedOneWaitsForTheConfiguration)
{
    _resources = std::make_unique<GivenUIConfig>(StandardConfig());
    NewUISystem ui(&_handler, _resources.get(), nullptr, nullptr);
    // This early show is dropped, not postponed: after loading only the untyped show below turns
    // up, and the count reaches 1 instead of 2.
    EXPECT_EQ(ui.ShowScreen<TestScreen>("Dim", ECanvasType::ScreenCanvas, EPreviousScreenAct::None), nullptr)
        << "nothing to show before loading";

    ui.ShowScreen("Dim", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    EXPECT_EQ(ui.OpenScreenCount(), 0);
    // The first step finishes loading and the second lets the waiting show go on. A test that
    // steps once after an untyped early show would still find the stack empty.
    _world.Step(1);
    ASSERT_TRUE(ui.IsLoaded());
    EXPECT_EQ(ui.OpenScreenCount(), 0) << "the waiting show resumes in a later frame";
    _world.Step(1);
    EXPECT_EQ(ui.OpenScreenCount(), 1);
    EXPECT_EQ(ui.LastScreen()->ScreenName(), "Dim");

    // Once loaded, both forms show within the call.
    ui.ShowScreen("Plain", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    EXPECT_EQ(ui.OpenScreenCount(), 2);
    TestScreen* typed =
        ui.ShowScreen<TestScreen>("Base", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed, ui.LastScreen());
    EXPECT_EQ(ui.ShowScreen<TestScreen>("", ECanvasType::ScreenCanvas, EPreviousScreenAct::None), nullptr);

    // The name is found, but the screen does not have the requested type. The caller gets an
    // exception here, whereas a null result means that nothing was shown.
    EXPECT_THROW(ui.ShowScreen<OtherScreen>("Plain", ECanvasType::ScreenCanvas, EPreviousScreenAct::None),
                 std::bad_cast);
    EXPECT_THROW(ui.ShowScreen<TestScreen>("Nowhere", ECanvasType::ScreenCanvas, EPreviousScreenAct::None),
                 Voskari::UIDomain::Data::NotFoundException);
    Engine::LogCapture log;
    // The same unknown name that throws from the typed form only leaves an error in the log here,
    // so callers of the untyped form need no handler for it.
    ui.ShowScreen("Nowhere", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    EXPECT_TRUE(log.Contains("Nowhere not found", Engine::LogLevel::Error));
}

TEST_F(NewUISystemTest, TheBackRequestHonoursTheBackLockAndTheLastScreen)
{
    auto ui = MakeLoaded();
    // Screens close themselves through the static locator.
    Voskari::UIDomain::Core::BaseScreenItem::Initialization(ui.get(), nullptr, ui.get());
    Show(*ui, "Base");
    Show(*ui, "Plain");

    ui->SetBackLockState(true);
    // Two screens are open, so without the lock this request would close the top one.
    ui->ApplyBackButton();
    EXPECT_EQ(ui->OpenScreenCount(), 2);

    ui->SetBackLockState(false);
    // The back lock was released just before, so the state checked next must have been set by this
    // call. One call thus blocks both taps and the back request.
    ui->LockAllInputs(true);
    EXPECT_TRUE(ui->BackLockState());
    ASSERT_NE(ui->LockPanel(), nullptr);
    EXPECT_TRUE(ui->LockPanel()->ActiveSelf());
    const Engine::Transform& lock = ui->LockPanel()->GetTransform();
    // The last sibling lies above the others, so with n children the panel must have index n - 1
    // to cover them.
    EXPECT_EQ(lock.SiblingIndex(), lock.Parent()->ChildCount() - 1) << "over everything";
    ui->ApplyBackButton();
    EXPECT_EQ(ui->OpenScreenCount(), 2);
    ui->UnlockAllInputs(true);
    EXPECT_FALSE(ui->LockPanel()->ActiveSelf());

    _handler.calls.clear();
    ui->ApplyBackButton();
    EXPECT_EQ(ui->OpenScreenCount(), 1) << "the top closes itself by name";
    ui->ApplyBackButton();
    EXPECT_EQ(ui->OpenScreenCount(), 1) << "the last screen stays";
    EXPECT_EQ(_handler.calls.back(), "last");
    // The locator is static and would otherwise still point at this stack after the test has
    // destroyed it.
    Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr);
}

TEST_F(NewUISystemTest, ClearScreensKeepsTheBottomScreenUnlessAskedNotTo)
{
    auto ui = MakeLoaded();
    TestScreen* base = Show(*ui, "Base");
    Show(*ui, "Plain");
    Show(*ui, "Other");
    _handler.calls.clear();
    ui->ClearScreens(false);
    // The screens above the bottom one are forced out from the lower to the upper, and Base is
    // shown again once at the end rather than after each removal.
    EXPECT_EQ(_handler.calls, (std::vector<std::string>{"force:Plain", "force:Other", "show:Base"}));
    EXPECT_EQ(ui->OpenScreenCount(), 1);
    EXPECT_EQ(ui->LastScreen(), base);
    ui->ClearScreens(true);
    EXPECT_EQ(ui->OpenScreenCount(), 0);
    // An empty stack answers with null, so callers of LastScreen have to check before using the
    // result.
    EXPECT_EQ(ui->LastScreen(), nullptr);
}

TEST_F(NewUISystemTest, PlacedToastsCycleThroughTheSlotsInTheirBand)
{
    auto ui = MakeLoaded();
    ASSERT_EQ(ui->ToastSlotCount(), 3u);
    struct Case
    {
        EToastPlace place;
        float y;
    };
    // The values fit a band start of 550, 0 or -550 plus 70 for each slot index. Slot 1 in the
    // middle gives 0 + 70 = 70, slot 2 at the bottom gives -550 + 140 = -410, and the fourth toast
    // is back in slot 0 at 550.
    const std::vector<Case> cases = {{EToastPlace::Up, 550.0f},
                                     {EToastPlace::Mid, 70.0f},
                                     {EToastPlace::Down, -410.0f},
                                     {EToastPlace::Up, 550.0f}};
    std::vector<Voskari::UIDomain::Abstraction::IToastItem*> used;
    for (const Case& c : cases) {
        ui->ShowToast("placed", c.place, 2.0f);
        ASSERT_NE(_handler.lastToast, nullptr);
        EXPECT_FLOAT_EQ(_handler.lastToast->Position().y, c.y);
        used.push_back(_handler.lastToast);
    }
    EXPECT_EQ(used[3], used[0]) << "the fourth placed toast reuses the first slot";
    EXPECT_NE(used[1], used[0]);

    // The single-slot form always uses the first slot and leaves the position alone.
    ui->ShowToast("single", 1.5f);
    // Three slots after four placed toasts would make slot 1 the next in turn, so getting the
    // first slot shows that this form ignores the cycle.
    EXPECT_EQ(_handler.lastToast, used[0]);
    EXPECT_EQ(static_cast<TestToast*>(used[0])->text, "single");
    EXPECT_EQ(_handler.calls.back(), "toast:1.5");
}

TEST_F(NewUISystemTest, AToastWithoutATemplateIsReportedAndSkipped)
{
    // Capturing has to start before MakeLoaded, because the missing template is already reported
    // while loading.
    Engine::LogCapture log;
    auto ui = MakeLoaded(StandardConfig(0));
    EXPECT_TRUE(log.Contains("ToastPrefab has no assign object", Engine::LogLevel::Error));
    ui->ShowToast("nobody sees this", 1.0f);
    ui->ShowToast("nor this", EToastPlace::Mid, 1.0f);
    EXPECT_TRUE(log.Contains("no toast slot", Engine::LogLevel::Error));
    // Neither form reaches the handler without a slot, so a skipped toast leaves no trace except
    // in the log.
    EXPECT_TRUE(_handler.calls.empty());
}

TEST_F(NewUISystemTest, PlacedToastsPassOverASlotWhoseInstanceHasNoToastItem)
{
    // Every second instance of this template comes out without its toast item.
    auto made = std::make_shared<int>(0);
    Engine::Resources::RegisterTemplate("PatchyToast", [made](Engine::SceneObject& root) {
        if ((*made)++ % 2 == 0) {
            root.AddComponent<TestToast>();
        }
    });
    UIMainConfig config = StandardConfig();
    config.SetToastNotificationData("PatchyToast", 3); // slots 0 and 2 work, slot 1 does not
    auto ui = MakeLoaded(config);
    ASSERT_EQ(ui->ToastSlotCount(), 3u);

    // A toast keeps the height of its real slot: slot 0 gives 0 and slot 2 gives 2 * 70 = 140.
    // Slot 1 is passed over without using up a toast, so the two working slots take turns.
    const std::vector<float> expected = {0.0f, 140.0f, 0.0f, 140.0f, 0.0f};
    std::vector<Voskari::UIDomain::Abstraction::IToastItem*> used;
    for (float y : expected) {
        // Cleared before each show, since a toast left from the previous round would hide one that
        // was not shown.
        _handler.lastToast = nullptr;
        ui->ShowToast("placed", EToastPlace::Mid, 1.0f);
        ASSERT_NE(_handler.lastToast, nullptr) << "every placed toast is shown";
        EXPECT_FLOAT_EQ(_handler.lastToast->Position().y, y);
        used.push_back(_handler.lastToast);
    }
    EXPECT_NE(used[0], used[1]);
    EXPECT_EQ(used[2], used[0]);
}

// A screen template with one button of that name, centred at `at` on a full-screen root; `ownCanvas`
// gives the root its own nested canvas and raycaster, as some screens bring.
void RegisterTapScreen(const std::string& name, bool dims, const std::string& button, Engine::Vector2 at,
                       Engine::Vector2 size, bool ownCanvas = false)
{
    // Captures by value, because the template is built after this function has returned and its
    // arguments are gone.
    Engine::Resources::RegisterTemplate(name, [=](Engine::SceneObject& root) {
        TestScreen& screen = root.AddComponent<TestScreen>();
        screen.name = name;
        screen.dims = dims;
        auto& rect = root.AddComponent<Engine::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the root over its whole parent.
        rect.SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
        rect.SetSizeDelta(Engine::Vector2(0.0f));
        if (ownCanvas) {
            root.AddComponent<Engine::Canvas>();
            root.AddComponent<Engine::UiRaycaster>();
        }
        Engine::SceneObject& object = Engine::SceneObject::Create(button, &root.GetTransform());
        // The image brings the rectangle that the next line looks up to set the position, so it
        // has to be added first.
        object.AddComponent<Engine::Image>().Rect().SetSizeDelta(size);
        object.GetComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
        object.AddComponent<Engine::Button>();
    });
}

// Both canvases take taps, the screen canvas above the main one; a dimming screen's panel takes the taps
// meant for what lies under it, while a screen that does not dim lets them through around its widgets.
TEST_F(NewUISystemTest, TapsReachTheTopmostWidgetAndTheDimmingPanelBlocksWhatLiesBelow)
{
    Engine::SceneObject::Create("UIEventSystem").AddComponent<Engine::EventSystem>();
    // The buttons must not overlap. This one reaches 300 units up and down from the centre, while
    // the other two start 540 units away, so only a panel can cover its centre.
    RegisterTapScreen("TapHud", false, "HudButton", Engine::Vector2(0.0f), Engine::Vector2(600.0f));
    RegisterTapScreen("TapDim", true, "DimButton", Engine::Vector2(0.0f, -600.0f),
                      Engine::Vector2(300.0f, 120.0f));
    RegisterTapScreen("TapNested", false, "NestedButton", Engine::Vector2(0.0f, 600.0f),
                      Engine::Vector2(300.0f, 120.0f), true);
    UIMainConfig config = StandardConfig();
    auto items = config.ScreenItems();
    for (const char* name : {"TapHud", "TapDim", "TapNested"}) {
        items.emplace_back(name, name);
    }
    config.SetScreensData(items);
    auto ui = MakeLoaded(config);

    std::map<std::string, int> clicks;
    auto listen = [&clicks](const IScreenItem* screen, const std::string& button) {
        auto& root = dynamic_cast<const Engine::Component&>(*screen).Owner();
        // The button is looked up under this screen's own root, and the listener keeps a copy of
        // the name because it runs long after this call.
        root.GetTransform().Find(button)->Owner().GetComponent<Engine::Button>()->OnClick().AddListener(
            [&clicks, button] { ++clicks[button]; });
    };
    auto press = [this](const char* widget) {
        // A true result means only that the press was sent to the widget. With the lock panel up
        // it is still expected to be true, although no click follows.
        EXPECT_TRUE(Engine::ScriptedInput::Press(_world.GetWorld(), widget));
        _world.Step(2);
    };
    auto topmostAt = [](Engine::Vector2 screen) {
        const auto hits = Engine::EventSystem::RaycastAll(screen);
        // Hits come with the topmost first. An empty name stands for a point where nothing was
        // hit.
        return hits.empty() ? std::string() : hits.front().object->Name();
    };

    const Engine::Vector2 hudCentre(540.0f, 960.0f); // the HUD button sits at the screen's centre
    listen(Show(*ui, "TapHud", EPreviousScreenAct::None, ECanvasType::MainCanvas), "HudButton");
    press("HudButton");
    EXPECT_EQ(clicks["HudButton"], 1) << "the main canvas takes taps";

    listen(Show(*ui, "TapDim"), "DimButton");
    press("DimButton");
    EXPECT_EQ(clicks["DimButton"], 1) << "a screen on the screen canvas takes taps";
    EXPECT_EQ(topmostAt(hudCentre), "ScreensBlackScreen");
    // Taps a point on the screen rather than naming a widget, so whatever lies on top there
    // receives it.
    Engine::ScriptedInput::TapScreen(_world.GetWorld(), hudCentre);
    _world.Step(2);
    EXPECT_EQ(clicks["HudButton"], 1) << "the dimming panel takes the tap, not the button under it";

    ui->CloseScreen("TapDim", true);
    listen(Show(*ui, "TapNested"), "NestedButton");
    // The panel has to be off from here on, or it would take the tap meant for the HUD button
    // further down.
    ASSERT_FALSE(ui->BlackPanel()->Activation());
    press("NestedButton");
    EXPECT_EQ(clicks["NestedButton"], 1) << "a screen's own nested canvas still takes taps";
    // The nested screen's root also covers this point, but it has no image of its own, so the
    // button below is still the first hit.
    EXPECT_EQ(topmostAt(hudCentre), "HudButton");
    press("HudButton");
    EXPECT_EQ(clicks["HudButton"], 2) << "no panel: the tap reaches the main canvas again";

    ui->LockAllInputs(false);
    press("NestedButton");
    press("HudButton");
    EXPECT_EQ(clicks["NestedButton"], 1) << "the lock panel catches every tap";
    EXPECT_EQ(clicks["HudButton"], 2);
}

TEST_F(NewUISystemTest, LoadingUsesTheTaggedCanvasesAndSetsTheScalerMatch)
{
    Engine::SceneObject& tagged = Engine::SceneObject::Create("SceneMainCanvas");
    // Loading finds the canvas by this tag, so the object must exist before MakeLoaded. The screen
    // canvas has no tagged object here and therefore comes from its template.
    tagged.SetTag("MainCanvas");
    tagged.AddComponent<Engine::Canvas>();
    auto& scaler = tagged.AddComponent<Engine::CanvasScaler>();

    Engine::Screen::SetSize(1080, 1920); // 0.5625, wider than 0.56: match the height
    auto ui = MakeLoaded();
    EXPECT_EQ(&ui->MainCanvas()->Owner(), &tagged);
    EXPECT_EQ(ui->ScreenCanvas()->Owner().Name(), "ScreenCanvas") << "made from its template";
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    EXPECT_EQ(ui->BlackPanel()->Owner().Name(), "ScreensBlackScreen");
    EXPECT_EQ(&ui->BlackPanel()->GetTransform().Parent()->Owner(), &ui->ScreenCanvas()->Owner());

    // The match is set while loading, so the new size takes effect only through the second stack,
    // which finds the same tagged canvas and scaler.
    Engine::Screen::SetSize(1080, 2400); // 0.45: match the width
    auto narrow = MakeLoaded();
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 0.0f);
    // The screen size is global and would carry over into later tests.
    Engine::Screen::Reset();
}

TEST_F(NewUISystemTest, AMissingConfigurationOrCanvasIsReportedAndTheStackStillLoads)
{
    Engine::LogCapture log;
    // With no configuration there are no template names, so the stack has to build both canvases
    // bare and give them what they need to sort and take taps.
    auto ui = MakeLoaded(std::nullopt);
    EXPECT_TRUE(ui->IsLoaded());
    EXPECT_TRUE(log.Contains("The main canvas has not found", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("The screen canvas has not found", Engine::LogLevel::Error));
    ASSERT_NE(ui->MainCanvas(), nullptr);
    EXPECT_NE(ui->MainCanvas()->GetComponent<Engine::Canvas>(), nullptr);
    for (Engine::RectTransform* bare : {ui->MainCanvas(), ui->ScreenCanvas()}) {
        EXPECT_NE(bare->GetComponent<Engine::UiRaycaster>(), nullptr) << "a bare canvas takes taps too";
    }
    EXPECT_GT(ui->ScreenCanvas()->GetComponent<Engine::Canvas>()->SortingOrder(),
              ui->MainCanvas()->GetComponent<Engine::Canvas>()->SortingOrder());
    // There is no panel to create either. Locking and dimming must then do nothing harmful, and
    // ShowBlackScreen returns null.
    EXPECT_EQ(ui->BlackPanel(), nullptr);
    EXPECT_THROW(ui->ShowScreen<TestScreen>("Dim", ECanvasType::ScreenCanvas, EPreviousScreenAct::None),
                 Voskari::UIDomain::Data::NotFoundException);
    ui->LockAllInputs(false);
    ui->ShowBlackScreen();
    EXPECT_EQ(ui->ShowBlackScreen(), nullptr);
}

TEST_F(NewUISystemTest, AspectAdjustmentOnlyNarrowsOnNarrowerScreens)
{
    auto ui = MakeLoaded();
    Engine::SceneObject& object = Engine::SceneObject::Create("Fitted");
    auto& fitter = object.AddComponent<Engine::AspectRatioFitter>();
    fitter.SetAspectRatio(0.5f);

    // 1080 / 1920 = 0.5625 is just above the 0.5624049 used below, so the ratio stays as it was.
    Engine::Screen::SetSize(1080, 1920);
    ui->AdjustAspect(fitter);
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), 0.5f);

    Engine::Screen::SetSize(900, 2000);
    ui->AdjustAspect(fitter);
    // 900 / 2000 = 0.45, and 0.45 * 0.5 / 0.5624049 is about 0.400, which leaves about 0.385 after
    // the 0.015 is taken off. The first call left the ratio at 0.5, so the calculation starts from
    // that value.
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), 0.45f * 0.5f / 0.5624049f - 0.015f);
    EXPECT_FLOAT_EQ(ui->CurrentAspect(), 0.45f);
    Engine::Screen::Reset();
}

} // namespace

// A show still waiting for the configuration when the stack goes must end quietly, not linger.
TEST_F(NewUISystemTest, AShowWaitingWhenTheStackGoesEndsWithoutShowing)
{
    _resources = std::make_unique<GivenUIConfig>(StandardConfig());
    // Built by hand because MakeLoaded would step the world and finish loading, and the show has
    // to be still waiting when the stack is destroyed.
    auto ui = std::make_unique<NewUISystem>(&_handler, _resources.get(), nullptr, nullptr);
    ui->ShowScreen("Dim", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    ui.reset();
    Engine::LogCapture log;
    // A waiting show would normally appear by the second frame, so three frames are enough for it
    // to resume and find the stack gone.
    _world.Step(3);
    EXPECT_TRUE(_handler.calls.empty());
    EXPECT_FALSE(log.Contains("abandoned", Engine::LogLevel::Error));
}
