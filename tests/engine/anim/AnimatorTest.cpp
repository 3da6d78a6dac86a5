#include "engine/anim/Animator.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/CoreTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::CoreTestWorld;

// Hears animation events with the frame they came in.
class EventLog : public Component, public AnimationEventReceiver
{
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(const AnimationEvent& event) override
    {
        heard.push_back(event.function + "@" + std::to_string(Time::FrameCount()));
    }
};

// Idle loops; the "Attack" trigger plays Attack (1 s, event at 0.4 s) which returns to Idle at its end;
// "Die" (a bool) goes to Dead from anywhere.
std::shared_ptr<const AnimatorController> Character()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {
        {"Idle", 0.5f, true, 1.0f, {{"Step", 0.0f}}},
        {"Attack", 1.0f, false, 1.0f, {{"OnAttackDone", 0.4f}}},
        {"Dead", 1.0f, false, 1.0f, {}},
    };
    controller->parameters = {{"Attack", ParameterKind::Trigger}, {"Die", ParameterKind::Bool}};
    controller->transitions = {
        {"", "Dead", {{"Die", ConditionKind::IsTrue}}},
        {"Idle", "Attack", {{"Attack", ConditionKind::TriggerSet}}},
        {"Attack", "Idle", {}, true, 1.0f},
    };
    return controller;
}

class AnimatorTest : public ::testing::Test
{
protected:
    CoreTestWorld world;
    SceneObject& object = SceneObject::Create("Hero");
    Animator& animator = object.AddComponent<Animator>();
    EventLog& log = object.AddComponent<EventLog>();

    AnimatorTest()
    {
        animator.SetController(Character());
        world.Step(); // the start phase
        log.heard.clear();
    }
};

TEST_F(AnimatorTest, TriggerPlaysStateWhoseEventFiresAtItsTimeThenReturns)
{
    animator.SetTrigger("Attack");
    world.Step(); // frame 2: Attack entered, 0.02 s in
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_FALSE(animator.GetTrigger("Attack")); // consumed
    world.Step(18);
    EXPECT_TRUE(log.heard.empty()); // 0.38 s
    world.Step();                   // 0.40 s
    EXPECT_THAT(log.heard, ::testing::ElementsAre("OnAttackDone@21"));
    world.Step(31); // 1.0 s reached in frame 51: back to Idle, whose event at 0 fires as it plays in 52
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_THAT(log.heard, ::testing::Contains("Step@52"));
    EXPECT_EQ(std::count(log.heard.begin(), log.heard.end(), "OnAttackDone@21"), 1);
}

TEST_F(AnimatorTest, LoopingStateRefiresEventsAndUnscaledModeIgnoresTimeScale)
{
    int steps = 0;
    animator.OnEvent().AddListener(
        [&steps](const AnimationEvent& event) { steps += event.function == "Step"; });
    world.Step(50); // 1 s of a 0.5 s loop: its event at 0 fires at the start of each pass
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(animator.NormalizedTime(), 2.0f, 0.05f);

    Time::SetTimeScale(0.0f);
    const float before = animator.StateTime();
    world.Step(10);
    EXPECT_EQ(animator.StateTime(), before);
    animator.SetUpdateMode(AnimatorUpdateMode::Unscaled);
    world.Step(10);
    EXPECT_GT(animator.StateTime(), before);
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, BoolsFloatsPlayAndDisabling)
{
    animator.SetFloat("HitMultiplier", 4.0f); // not declared: kept, matches nothing
    EXPECT_EQ(animator.GetFloat("HitMultiplier"), 4.0f);
    animator.SetBool("Die", true);
    world.Step();
    EXPECT_TRUE(animator.IsInState("Dead"));
    world.Step(5);
    EXPECT_TRUE(animator.IsInState("Dead")); // any-state transitions do not re-enter the state they lead to

    EXPECT_TRUE(animator.Play("Attack", 0, 0.5f));
    EXPECT_NEAR(animator.StateTime(), 0.5f, 1e-6f);
    EXPECT_FALSE(animator.Play("Fly"));
    animator.SetBool("Die", false);
    animator.SetEnabled(false);
    world.Step(100);
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_NEAR(animator.StateTime(), 0.5f, 1e-6f);
    animator.ResetTrigger("Attack");
}

TEST(ClipAnimationTest, ClipsPlayByNameSampleAndReportLengths)
{
    CoreTestWorld world;
    SceneObject& panel = SceneObject::Create("Panel");
    auto& clips = panel.AddComponent<ClipAnimation>();
    clips.AddClip({"PanelAnimationOpen", 0.3f, WrapMode::Once, {}, [](SceneObject& o, float t) {
                       o.GetTransform().SetLocalScale(Vector3(t / 0.3f));
                   }});
    clips.AddClip({"Dice", 1.0f, WrapMode::Loop, {}, [](SceneObject& o, float t) {
                       o.GetTransform().SetLocalScale(Vector3(1.0f + t));
                   }});
    EXPECT_FLOAT_EQ(clips.ClipLength("PanelAnimationOpen"), 0.3f);
    EXPECT_EQ(clips.ClipLength("PanelAnimationClose"), 0.0f);
    EXPECT_FALSE(clips.Play("PanelAnimationClose"));

    EXPECT_TRUE(clips.Play("PanelAnimationOpen"));
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 0.0f, 1e-6f);
    world.Step(8); // the first frame is the component's start phase
    EXPECT_TRUE(clips.IsPlaying("PanelAnimationOpen"));
    world.Step(8);
    EXPECT_FALSE(clips.IsPlaying());
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1.0f, 1e-6f);

    clips.Play("Dice");
    world.Step(30);
    clips.SetTime("Dice", 0.0f);
    clips.Sample();
    clips.Stop();
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1.0f, 1e-6f);
    world.Step(10);
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1.0f, 1e-6f);
}

// A listener that replays the clip from one of its events starts a fresh pass: the old pass fires nothing
// more and does not stop the new one at its end.
TEST(ClipAnimationTest, ReplayFromAnEventStartsAFreshPass)
{
    CoreTestWorld world;
    SceneObject& hint = SceneObject::Create("Hint");
    auto& clips = hint.AddComponent<ClipAnimation>();
    clips.AddClip({"Hint", 1.0f, WrapMode::Once, {{"Begin", 0.0f}, {"Again", 0.5f}, {"Late", 0.8f}}, {}});
    std::vector<std::string> heard;
    clips.OnEvent().AddListener([&](const AnimationEvent& event) {
        heard.push_back(event.function);
        if (event.function == "Again" && heard.size() < 3) {
            clips.Play("Hint");
        }
    });
    clips.Play("Hint");
    clips.Advance(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Begin", "Again"}));
    EXPECT_TRUE(clips.IsPlaying("Hint"));
    EXPECT_FLOAT_EQ(clips.Time("Hint"), 0.0f);
    clips.Advance(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Begin", "Again", "Begin", "Again", "Late"}));
    EXPECT_FALSE(clips.IsPlaying());
}

TEST(ParticleEffectTest, PlaysForItsDurationAndStopsWithChildren)
{
    CoreTestWorld world;
    SceneObject& root = SceneObject::Create("Burst");
    auto& effect = root.AddComponent<ParticleEffect>();
    effect.MutableSettings() = ParticleSettings{.duration = 0.5f,
                                                .startLifetimeMin = 0.2f,
                                                .startLifetimeMax = 0.6f,
                                                .emissionRate = 50.0f,
                                                .burst = 5};
    SceneObject& child = SceneObject::Create("Sparks", &root.GetTransform());
    auto& sparks = child.AddComponent<ParticleEffect>();
    sparks.MutableSettings().looping = true;
    EXPECT_FLOAT_EQ(effect.MaxStartLifetime(), 0.6f);

    effect.Play();
    EXPECT_TRUE(effect.IsEmitting());
    EXPECT_TRUE(sparks.IsEmitting());
    EXPECT_EQ(effect.Particles().size(), 5u);
    world.Step(30); // 0.6 s: no longer emitting, some particles still flying
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_TRUE(effect.IsAlive());
    world.Step(40);
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_TRUE(sparks.IsEmitting()); // looping

    effect.Stop(true, true);
    EXPECT_FALSE(sparks.IsAlive());
}

} // namespace
} // namespace Engine
