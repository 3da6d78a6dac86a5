/*
 * Boots a splash screen in a simulated world that advances 0.02 s a frame, and checks when it
 * ends, whether it then loads the battle, how it behaves when its scene is loaded again, and what
 * it displays. The fixture puts an event bus and a recording level service into a container and
 * hands that to the splash. A test sends OnMetaLoaded over the bus, steps the world and reads the
 * frame in which OnSplashEnd came back from endFrame. AddSplash has to come before Initialize, and
 * time passes only when a test steps the world.
 */
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/templates/SplashTemplates.h"
#include "game/ui/splash/SplashScreen.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "support/TutorialServiceStub.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using UI::Splash::SplashScreen;

// Notes the frame of each load request instead of loading a scene, so a test can compare it with
// endFrame as well as count the requests. The other answers are fixed: a main menu with no levels
// config.
class RecordingLevelService final : public Services::Abstraction::ILevelService
{
public:
    void LoadGamePlayScene() override { loadFrames.push_back(Engine::Time::FrameCount()); }
    void CloseCurrentLevel() override {}
    const Managements::Core::ILevelsConfig* GetLevelsConfig() const override { return nullptr; }
    void BackToMenu() override {}
    bool IsGameplayScene() const override { return false; }
    bool IsMainMenu() const override { return true; }

    std::vector<std::int64_t> loadFrames;
};

// Lets a test choose between a first launch (anyShowed false) and a later one (true). Each item
// counts as unlocked, whatever its name.
class FakeTutorialService final : public GameTest::TutorialServiceStub
{
public:
    bool GetUnlockedItem(const std::string&) const override { return true; }
    bool IsAnyTutorialShowed() const override { return anyShowed; }

    bool anyShowed = false;
};

class SplashScreenTest : public ::testing::Test
{
protected:
    SplashScreenTest()
    {
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        provider->Add<Services::Abstraction::ILevelService>(&levels);
        // The listener stays on the bus for the whole test and overwrites endFrame at each end, so
        // a test that runs several splashes has to reset endFrame between them.
        EventExtension::ListenToEvent<EEventType::OnSplashEnd>(
            bus, EventExtension::Handler<EEventType::OnSplashEnd>([this] { endFrame = Engine::Time::FrameCount(); }));
    }

    SplashScreen& Boot(FakeTutorialService* tutorial)
    {
        // With a null tutorial the service is left out of the container altogether, which is a
        // different case from a service that answers false.
        if (tutorial != nullptr) {
            provider->Add<Services::Abstraction::ITutorialService>(tutorial);
        }
        SplashScreen& splash = Templates::SplashTemplates::AddSplash(world.GetWorld());
        splash.Initialize(provider.get());
        return splash;
    }
    void MenuShown() { EventExtension::BroadcastEvent<EEventType::OnMetaLoaded>(bus); }
    // Turns seconds into whole frames, rounding to the nearest: 3.4 s gives 170 frames. Without
    // the added 0.5 the cast would drop a frame whenever the float quotient fell just below a
    // whole number.
    void StepSeconds(float seconds) { world.Step(static_cast<std::int64_t>(seconds / 0.02f + 0.5f)); }

    Voskari::EventDomain::Core::EventSystem bus;
    RecordingLevelService levels;
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
    // Declared after the bus, the levels and the provider, so it is destroyed before them and the
    // splash in it does not outlive the services it was given.
    Engine::Testing::CoreTestWorld world;
    std::optional<std::int64_t> endFrame;
};

TEST_F(SplashScreenTest, TheSplashEndsAtTheMinimumTimeOrRightAfterTheMenuWhicheverIsLater)
{
    // The menu shown at 1 s: the end comes at 4.5 s (225 frames of 0.02 s).
    SplashScreen& early = Boot(nullptr);
    const std::int64_t start = Engine::Time::FrameCount();
    StepSeconds(1.0f);
    MenuShown();
    // 50 frames and 170 more make 220, five short of the 225 of the minimum time; the next 0.2 s
    // brings the total to 230.
    StepSeconds(3.4f);
    EXPECT_FALSE(endFrame.has_value());
    StepSeconds(0.2f);
    ASSERT_TRUE(endFrame.has_value());
    EXPECT_NEAR(static_cast<double>(*endFrame - start), 225.0, 2.0);
    EXPECT_TRUE(early.HasEnded());
}

TEST_F(SplashScreenTest, AMenuShownLateEndsTheSplashInTheNextFrame)
{
    Boot(nullptr);
    // 300 frames, well past the minimum of 225, so only the missing menu can be holding the splash
    // back.
    StepSeconds(6.0f);
    EXPECT_FALSE(endFrame.has_value()) << "the splash waits for the menu";
    MenuShown();
    const std::int64_t shown = Engine::Time::FrameCount();
    world.Step(2);
    ASSERT_TRUE(endFrame.has_value());
    EXPECT_LE(*endFrame - shown, 2);
}

TEST_F(SplashScreenTest, TheHandOverLoadsTheBattleOnlyOnAFirstLaunch)
{
    struct Case
    {
        const char* launch;
        bool hasTutorialService;
        bool anyTutorialShowed;
        bool loadsBattle;
    };
    const Case cases[] = {
        {"first launch", true, false, true},
        {"later launch", true, true, false},
        {"no tutorial service: a later launch", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launch);
        // Each case gets its own world and container, while the bus and the level service are the
        // fixture's. What those recorded is cleared first, or the end seen in one case would
        // satisfy the check in the next.
        Engine::Testing::CoreTestWorld fresh;
        levels.loadFrames.clear();
        endFrame.reset();
        auto services = GameTest::GivenServices::Make();
        services->Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        services->Add<Services::Abstraction::ILevelService>(&levels);
        FakeTutorialService tutorial;
        tutorial.anyShowed = c.anyTutorialShowed;
        if (c.hasTutorialService) {
            services->Add<Services::Abstraction::ITutorialService>(&tutorial);
        }
        SplashScreen& splash = Templates::SplashTemplates::AddSplash(fresh.GetWorld());
        splash.Initialize(services.get());
        MenuShown();
        // 226 frames are 4.52 s, just over the minimum of 4.5 s.
        fresh.Step(226);
        ASSERT_TRUE(endFrame.has_value());
        if (c.loadsBattle) {
            ASSERT_EQ(levels.loadFrames.size(), 1u);
            EXPECT_EQ(levels.loadFrames[0], *endFrame) << "the load starts as the splash ends";
            EXPECT_TRUE(splash.Owner().ActiveSelf()) << "shown over the load for 0.5 s";
            // 24 frames are 0.48 s, still within the half second; the two after them make 0.52 s,
            // by which time the splash must be hidden.
            fresh.Step(24);
            EXPECT_TRUE(splash.Owner().ActiveSelf());
            fresh.Step(2);
        } else {
            EXPECT_TRUE(levels.loadFrames.empty());
        }
        EXPECT_FALSE(splash.Owner().ActiveSelf());
        // Ended, it keeps nothing of the container: the provider is released with its last owner.
        std::weak_ptr<GameTest::GivenServices> watched = services;
        // Drops the test's own reference. The weak pointer expires only when no shared owner is
        // left, so a splash still holding the container would fail the next check.
        services.reset();
        EXPECT_TRUE(watched.expired());
        EventExtension::BroadcastEvent<EEventType::OnMetaLoaded>(bus); // no listener left to answer
    }
}

TEST_F(SplashScreenTest, AReloadKeepsTheEndedSplashHiddenAndTheReloadedCopyRemovesItself)
{
    SplashScreen& splash = Boot(nullptr);
    MenuShown();
    StepSeconds(4.6f);
    ASSERT_FALSE(splash.Owner().ActiveSelf());
    const Engine::Ref<SplashScreen> first(&splash);

    // A return to the menu: the first scene is built anew, with its own splash object.
    world.GetWorld().RegisterScene("First", [](Engine::Scene& scene) {
        Templates::SplashTemplates::AddSplash(scene.GetWorld());
    });
    // Done twice, since the first ended splash must also outlast a second load and the second copy
    // must give way just as the first did.
    for (int reload = 0; reload < 2; ++reload) {
        SCOPED_TRACE(reload);
        world.GetWorld().LoadScene("First");
        world.Step(2);
        ASSERT_NE(first.Get(), nullptr) << "the instance survives the load";
        EXPECT_EQ(SplashScreen::Instance(), first.Get());
        // The surviving splash is inactive, so the search has to include inactive objects to find
        // it.
        EXPECT_EQ(world.GetWorld().FindObjectsOfType<SplashScreen>(true).size(), 1u) << "the copy removed itself";
        EXPECT_FALSE(first->Owner().ActiveSelf()) << "not shown again";
        EXPECT_TRUE(first->IsInitialized()) << "so start-up does not initialise it again";
    }
}

TEST_F(SplashScreenTest, ThePercentMirrorsTheBarCutTowardZeroAndAHintIsShown)
{
    SplashScreen& splash = Boot(nullptr);
    auto* bar = splash.Owner().GetTransform().Find("LoadingBarBackground/LoadingBar");
    auto* percent = splash.Owner().GetTransform().Find("Percent");
    auto* hint = splash.Owner().GetTransform().Find("Hint");
    ASSERT_TRUE(bar != nullptr && percent != nullptr && hint != nullptr);
    auto* fill = bar->Owner().GetComponent<Engine::Image>();
    for (const auto& [amount, text] : {std::pair{0.0f, "0%"}, std::pair{0.339f, "33%"}, std::pair{0.999f, "99%"},
                                       std::pair{1.0f, "100%"}}) {
        fill->SetFillAmount(amount);
        // Called directly, with no frame stepped in between, so the text is compared with exactly
        // the fill set above: 0.339 is 33.9 percent and shows as 33%.
        splash.UpdateText();
        EXPECT_EQ(percent->Owner().GetComponent<Engine::Label>()->Text(), text);
    }
    EXPECT_FALSE(hint->Owner().GetComponent<Engine::Label>()->Text().empty()) << "a hint from the content";
}

TEST_F(SplashScreenTest, MissingHintsAreLoggedAndTheSplashStillEndsAtTheMinimumTime)
{
    Engine::LogCapture log;
    // Made without Boot in order to name a hints asset that does not exist. The log capture must
    // already be open, as the message is expected before Initialize is called.
    SplashScreen& splash = Templates::SplashTemplates::AddSplash(world.GetWorld(), "NoSuchSplashHints");
    EXPECT_TRUE(log.Contains("NoSuchSplashHints could not be loaded"));
    splash.Initialize(provider.get());
    MenuShown();
    StepSeconds(4.6f);
    EXPECT_TRUE(endFrame.has_value());
    EXPECT_TRUE(splash.Owner().GetTransform().Find("Hint")->Owner().GetComponent<Engine::Label>()->Text().empty());
}

} // namespace
