// The mission widget once initialised: hidden with no missions left, the bar tweened to the fill with only
// a fill of 1 switching to the done panel, and the pointing hand at once for the first missions and after
// 16 s for later ones.
#include "engine/scene/SceneObject.h"
#include "game/ui/screen/hud/MissionUI.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using UI::Screen::HUD::MissionUI;

// A mission service with fixed texts and four public fields steers a widget whose parts the
// fixture builds by hand. The widget gets the service through the provider passed to Initialize,
// which each test calls itself so that it can set fields first. UpdateUI then gives the immediate
// look, while the bar needs world steps to reach its fill. The delayed hand needs both the stepped
// clock and UpdateTask, which the test calls after each frame.
class Missions final : public Services::Abstraction::IMissionService
{
public:
    float GetDoneAmountInPercent() const override { return fill; }
    std::int32_t DoneCount() const override { return 0; }
    std::int32_t GetMissionIndex() const override { return index; }
    void AddMissionProgress(const std::string&, std::int32_t) override {}
    std::string GetProgressText() const override { return "3 / 5"; }
    std::string GetCurrentMissionTitle() const override { return "Win a stage"; }
    const Engine::Sprite* GetCurrentMissionSprite() const override { return nullptr; }
    std::int32_t GetCurrentMissionRepeatCount() const override { return 5; }
    bool IsAllMissionFinished() const override { return finished; }
    Services::Data::RewardInfo MissionReward() const override { return {"XP", 40}; }
    // Collecting a mission here finishes them all, which is why the widget is expected to hide
    // after the done button.
    void OnMissionClickedToDone() override { finished = true; }
    bool IsThisMissionDone() const override { return done; }

    // Independent of done: the bar test changes only fill, and the hand test only done and index.
    float fill = 0.0f;
    std::int32_t index = 0;
    bool finished = false;
    bool done = false;
};

class MissionUITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::SceneObject& root = world.GetWorld().CreateObject("MissionUI");
        auto label = [&root](const char* name) {
            return &Engine::SceneObject::Create(name, &root.GetTransform()).AddComponent<Engine::Label>();
        };
        MissionUI::Parts parts;
        parts.titleText = label("Title");
        parts.rewardInProgressText = label("Reward");
        parts.doneCountText = label("Count");
        parts.progressBar = &Engine::SceneObject::Create("Bar", &root.GetTransform()).AddComponent<Engine::Image>();
        parts.progressBar->SetType(Engine::ImageType::Filled);
        parts.progressBar->SetFillAmount(0.0f);
        hand = &Engine::SceneObject::Create("Hand", &root.GetTransform());
        // The hand starts hidden, so finding it active later means the widget switched it on.
        hand->SetActive(false);
        parts.missionHand = hand;
        widget = &root.AddComponent<MissionUI>();
        // The parts are handed over before any test calls Initialize.
        widget->SetParts(parts);
        bar = parts.progressBar;
        title = parts.titleText;
        provider->Add<Services::Abstraction::IMissionService>(&missions);
    }

    Engine::Testing::CoreTestWorld world;
    Missions missions;
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
    MissionUI* widget = nullptr;
    Engine::Image* bar = nullptr;
    Engine::Label* title = nullptr;
    Engine::SceneObject* hand = nullptr;
};

TEST_F(MissionUITest, WithEveryMissionFinishedTheWidgetHidesItselfAtOnce)
{
    missions.finished = true;
    widget->Initialize(provider.get());
    EXPECT_FALSE(widget->Owner().ActiveSelf());
}

TEST_F(MissionUITest, TheBarTweensToTheFillAndOnlyAFillOfOneSwitchesToTheDonePanel)
{
    widget->Initialize(provider.get());
    struct Case
    {
        float fill;
        float shown;
        bool done;
    };
    // The cases run in order on one widget, so each tween starts where the last one ended. A fill
    // of 1.4 shows a full bar yet is not done, so the done panel depends on the fill itself and
    // not on the clamped bar. Coming straight after the completed case, it also shows that
    // UpdateUI leaves the done panel again.
    for (const Case& c : {Case{0.6f, 0.6f, false}, Case{1.0f, 1.0f, true}, Case{1.4f, 1.0f, false}, Case{0.0f, 0.0f, false}}) {
        SCOPED_TRACE(c.fill);
        missions.fill = c.fill;
        widget->UpdateUI();
        EXPECT_FALSE(widget->IsCompleteMode()) << "progress look while the bar fills";
        EXPECT_EQ(title->Text(), "Win a stage");
        world.Step(10);
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.shown);
        EXPECT_EQ(widget->IsCompleteMode(), c.done);
        EXPECT_EQ(title->Text(), c.done ? "Mission Completed" : "Win a stage");
    }
}

TEST_F(MissionUITest, TheHandPointsAtOnceForTheFirstThreeMissionsElseAfterSixteenSeconds)
{
    widget->Initialize(provider.get());
    missions.done = true;
    // The index counts from zero, so 2 is the third mission and 3 is the first that has to wait.
    missions.index = 2;
    widget->UpdateUI();
    EXPECT_TRUE(hand->ActiveSelf());

    missions.index = 3;
    missions.done = false;
    widget->UpdateUI(); // back to progress: the hand hides
    EXPECT_FALSE(hand->ActiveSelf());
    missions.done = true;
    widget->UpdateUI();
    EXPECT_FALSE(hand->ActiveSelf());
    // At 0.02 s a frame, 795 frames stop five short of 16 s and the next ten end at 16.1 s. The
    // margin on both sides keeps rounding in the summed time from deciding the result.
    for (int frame = 0; frame < 795; ++frame) { // 15.9 s
        world.Step(1);
        widget->UpdateTask();
    }
    EXPECT_FALSE(hand->ActiveSelf());
    for (int frame = 0; frame < 10; ++frame) {
        world.Step(1);
        widget->UpdateTask();
    }
    EXPECT_TRUE(hand->ActiveSelf());

    widget->OnDoneButtonClicked();
    EXPECT_FALSE(widget->Owner().ActiveSelf()) << "the last mission collected";
}

} // namespace
