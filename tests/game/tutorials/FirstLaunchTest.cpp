// A first launch through the real scenes, headless: the splash hands over to the first battle under the
// tutorial, and the steps are followed as a player would. With this seed the first throw walks over the home
// tile while the tile step's hole shows: the card screen that stops the walk must take the tap, so that the
// walk ends and the step completes.
#include "engine/ui/ScriptedInput.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/ITutorialService.h"
#include "support/WholeGameTestScene.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <gtest/gtest.h>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;

class FirstLaunchTest : public GameTest::WholeGameTest
{
protected:
    FirstLaunchTest() : WholeGameTest(FIRST_LAUNCH) {}

    bool Ready(const char* widget) { return Engine::ScriptedInput::IsReady(world.world, widget); }
    bool PressWhenReady(const char* widget)
    {
        return StepUntil([this, widget] { return Ready(widget); }) &&
               Engine::ScriptedInput::Press(world.world, widget);
    }
};

TEST_F(FirstLaunchTest, ACardScreenMetOnTheTutorialsFirstWalkTakesTheTapAndTheWalkEnds)
{
    world.world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME));
    Engine::Random::Shared().Seed(2);
    ASSERT_TRUE(PressWhenReady("TutorialTapButton")) << "no opening text over the first battle";
    auto* provider = Managements::Core::MainManager::ServiceProvider();
    ASSERT_NE(provider, nullptr);
    auto* tutorials =
        Voskari::DependencyInjection::Extensions::GetService<Services::Abstraction::ITutorialService>(
            provider);
    auto* bus =
        Voskari::DependencyInjection::Extensions::GetService<Voskari::EventDomain::Abstraction::IEvent>(
            provider);
    ASSERT_NE(tutorials, nullptr);
    ASSERT_NE(bus, nullptr);
    bool cardScreen = false;
    EventExtension::Handler<EEventType::OnChoosedCardShowed> shown(
        [&cardScreen](UI::Screen::PerkScreen*) { cardScreen = true; });
    EventExtension::ListenToEvent<EEventType::OnChoosedCardShowed>(*bus, shown);

    // The tap counts a second after the text shows; the roll step then lifts the roll button.
    ASSERT_TRUE(StepUntil([&] {
        if (Ready("TutorialTapButton")) {
            Engine::ScriptedInput::Press(world.world, "TutorialTapButton");
        }
        return tutorials->IsTutorialDone("FirstTutorial");
    }));
    ASSERT_TRUE(PressWhenReady("RollButton"));
    ASSERT_TRUE(StepUntil([&] {
        if (Ready("PerkCard1")) {
            Engine::ScriptedInput::Press(world.world, "PerkCard1");
        }
        return tutorials->IsTutorialDone("ClickOnTileTutorial");
    })) << "the first walk never ended";
    EXPECT_TRUE(cardScreen) << "the seed no longer walks over the home tile on the first throw";
    EXPECT_FALSE(tutorials->IsTutorialPlaying());
    EventExtension::RemoveEventListener<EEventType::OnChoosedCardShowed>(*bus, shown);
}

} // namespace
