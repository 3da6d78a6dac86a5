/*
 * Checks easing curves, tweens and sequences by stepping a test world in fixed frames of 0.02 s,
 * so a duration translates into an exact number of steps. A call on Tweens starts an animation and
 * returns a handle, which configures, queries or kills it. Stepping the world then moves the
 * target and fires the callbacks. Sequences place tweens, gaps and callbacks on one timeline and
 * are stepped the same way. Many checks rely on when a start value is read, which is when the
 * tween begins to move and not when it is created.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "support/CoreTestWorld.h"
#include "support/PresentationTestScene.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::CoreTestWorld;

constexpr float kEps = 1e-4f;

// Compares by distance between the two vectors, not component by component.
MATCHER_P(Near3, expected, "")
{
    return glm::length(arg - expected) < 1e-3f;
}

// The world is declared first because members are built in order, and Create, which is given no
// world, needs one to exist when the object is made.
class TweenTest : public ::testing::Test
{
protected:
    CoreTestWorld world;
    SceneObject& object = SceneObject::Create("Target");
    Transform& transform = object.GetTransform();

    // Frames of 0.02 s.
    void Frames(int count) { world.Step(count); }
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndBackOvershoots)
{
    // Listed by hand: a new curve is covered only once it is added here.
    const std::vector<Ease> all = {Ease::Linear,    Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,
                                   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic, Ease::InQuint,
                                   Ease::OutQuint,  Ease::InOutQuint, Ease::InSine,     Ease::OutSine,
                                   Ease::InOutSine, Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo,
                                   Ease::InBack,    Ease::OutBack,    Ease::InOutBack};
    for (Ease ease : all) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, kEps);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, kEps);
        // Names must map back to the same curve.
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    struct Point
    {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuint at 0.25 is 16 * 0.25^5 = 0.015625, and InExpo at 0.5 is 2^(10 * 0.5 - 10) = 2^-5
    // = 0.03125.
    for (const Point& p : std::vector<Point>{{Ease::InQuad, 0.5f, 0.25f},
                                             {Ease::OutQuad, 0.5f, 0.75f},
                                             {Ease::InCubic, 0.5f, 0.125f},
                                             {Ease::OutCubic, 0.5f, 0.875f},
                                             {Ease::InOutQuint, 0.25f, 0.015625f},
                                             {Ease::OutSine, 0.5f, 0.70710677f},
                                             {Ease::InExpo, 0.5f, 0.03125f}}) {
        SCOPED_TRACE(std::string(EaseName(p.ease)));
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, kEps);
    }
    // Back curves leave the range 0 to 1 on the way, so code that applies an eased value must not
    // assume it stays inside.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_EQ(EaseValue(Ease::OutQuad, 2.0f), 1.0f); // clamped
    EXPECT_FALSE(EaseFromName("Bouncy").has_value());
}

TEST_F(TweenTest, EveryKindReachesItsEndValue)
{
    Testing::OverlayCanvas overlay;
    Image& image = Testing::AddImage(overlay.Root(), "Image", Vector2(0.0f), Vector2(100.0f));
    auto& group = image.Owner().AddComponent<CanvasGroup>();
    auto& slider = image.Owner().AddComponent<Slider>();
    RectTransform& rect = image.Rect();
    float value = 0.0f;

    // Starting is deferred to a function because the cases share one transform and one image. A
    // case that depends on the start state sets it just before its own tween is made.
    struct Case
    {
        std::string name;
        std::function<Tween()> start;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"move", [&] { return Tweens::Move(transform, Vector3(1, 2, 3), 0.5f); },
         [&] { EXPECT_THAT(transform.Position(), Near3(Vector3(1, 2, 3))); }},
        {"local move y keeps x and z",
         [&] {
             // Non-zero x and z show that the single-axis tween leaves them alone.
             transform.SetLocalPosition(Vector3(4, 0, 6));
             return Tweens::LocalMoveY(transform, -2.0f, 0.3f);
         },
         [&] { EXPECT_THAT(transform.LocalPosition(), Near3(Vector3(4, -2, 6))); }},
        {"scale", [&] { return Tweens::Scale(transform, 2.5f, 0.2f).SetEase(Ease::OutBack); },
         [&] { EXPECT_THAT(transform.LocalScale(), Near3(Vector3(2.5f))); }},
        {"rotate to angle", [&] { return Tweens::Rotate(transform, Vector3(0, 90, 0), 0.2f); },
         [&] { EXPECT_THAT(transform.Forward(), Near3(Vector3(1, 0, 0))); }},
        {"rotate by two turns ends where it began",
         [&] {
             // Two full turns add 720 degrees, so the final direction equals the start and the
             // check can be computed from the same angles.
             transform.SetRotation(Math::FromEuler(Vector3(0, 30, 0)));
             return Tweens::RotateBy(transform, Vector3(0, 720, 0), 0.4f);
         },
         [&] {
             EXPECT_THAT(transform.Forward(), Near3(Math::FromEuler(Vector3(0, 30, 0)) * Math::Forward));
         }},
        {"rotate to quaternion",
         [&] { return Tweens::RotateQuaternion(transform, Math::AngleAxis(-90.0f, Math::Up), 0.2f); },
         [&] { EXPECT_THAT(transform.Forward(), Near3(Vector3(-1, 0, 0))); }},
        {"jump lands on its point",
         [&] { return Tweens::Jump(transform, Vector3(3, 0, 0), 1.0f, 2, 0.5f).SetEase(Ease::Linear); },
         [&] { EXPECT_THAT(transform.Position(), Near3(Vector3(3, 0, 0))); }},
        {"punch ends on its start scale",
         [&] {
             // An earlier case left the scale at 2.5, and a punch returns to whatever scale it
             // started from.
             transform.SetLocalScale(Vector3(1.0f));
             return Tweens::PunchScale(transform, Vector3(0.1f), 0.2f, 10, 1.0f);
         },
         [&] { EXPECT_THAT(transform.LocalScale(), Near3(Vector3(1.0f))); }},
        {"fade canvas group", [&] { return Tweens::Fade(group, 0.0f, 0.25f); },
         [&] { EXPECT_NEAR(group.Alpha(), 0.0f, kEps); }},
        {"fade image keeps its colour",
         [&] {
             // An opaque red, so the check can tell a change of alpha from a change of colour.
             image.SetColor(Color(1, 0, 0, 1));
             return Tweens::Fade(image, 0.4f, 0.25f);
         },
         [&] { EXPECT_EQ(image.GetColor(), Color(1, 0, 0, 0.4f)); }},
        {"colour", [&] { return Tweens::ColorTo(image, Color::Green(), 0.1f); },
         [&] { EXPECT_EQ(image.GetColor(), Color::Green()); }},
        {"fill amount", [&] { return Tweens::FillAmount(image, 0.3f, 0.2f).SetEase(Ease::OutCubic); },
         [&] { EXPECT_NEAR(image.FillAmount(), 0.3f, kEps); }},
        {"anchored position", [&] { return Tweens::AnchoredPosition(rect, Vector2(-120, 40), 1.0f); },
         [&] { EXPECT_THAT(Vector3(rect.AnchoredPosition(), 0), Near3(Vector3(-120, 40, 0))); }},
        {"size", [&] { return Tweens::Size(rect, Vector2(200, 50), 0.5f); },
         [&] { EXPECT_THAT(Vector3(rect.Size(), 0), Near3(Vector3(200, 50, 0))); }},
        {"slider value", [&] { return Tweens::SliderValue(slider, 1.0f, 0.45f); },
         [&] { EXPECT_NEAR(slider.Value(), 1.0f, kEps); }},
        {"value with on-update",
         [&] { return Tweens::Value(10.0f, 100.0f, 0.2f, [&value](float v) { value = v; }); },
         [&] { EXPECT_NEAR(value, 100.0f, kEps); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween tween = c.start();
        EXPECT_TRUE(tween.IsActive());
        // 60 frames are 1.2 s, longer than the longest case at 1.0 s.
        Frames(60);
        EXPECT_FALSE(tween.IsActive());
        c.check();
    }
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelayAndMidwayFollowsTheEase)
{
    Tween tween = Tweens::MoveX(transform, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(10); // 0.2 s: still waiting
    // Moves the object during the delay, so a start value read too early would show up in the
    // halfway check.
    transform.SetPosition(Vector3(2, 0, 0));
    Frames(15); // 0.5 s: the delay is over, x read as 2 and one step taken
    Frames(25); // 1.0 s: half way
    // Half of the way from 2 to 10 is 2 + 0.5 * 8 = 6. A start value read at creation would give
    // 5.
    EXPECT_NEAR(transform.Position().x, 6.0f, 1e-3f);
    Frames(25);
    EXPECT_NEAR(transform.Position().x, 10.0f, 1e-3f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, JumpHopsAbovePathAndPunchSwingsAroundStart)
{
    Tweens::Jump(transform, Vector3(4, 0, 0), 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    // 25 frames are 0.5 s of the 1 s jump. With linear easing x is 4 * 0.5 = 2, while y is at the
    // full jump height.
    Frames(25);
    EXPECT_NEAR(transform.Position().y, 2.0f, 1e-3f); // the top of the single hop, half way
    EXPECT_NEAR(transform.Position().x, 2.0f, 1e-3f);

    // A separate object, as the jump is still running on the first one.
    SceneObject& other = SceneObject::Create("Punched");
    Tweens::PunchScale(other.GetTransform(), Vector3(1.0f), 1.0f, 2, 0.5f);
    // Both extremes start outside the expected range, so the first sample replaces them.
    float largest = 0.0f;
    float smallest = 10.0f;
    // Steps one frame at a time to sample the swing; 50 frames cover the whole second.
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        largest = std::max(largest, other.GetTransform().LocalScale().x);
        smallest = std::min(smallest, other.GetTransform().LocalScale().x);
    }
    EXPECT_GT(largest, 1.3f);  // swings out by most of the punch
    EXPECT_LT(smallest, 1.0f); // and back past the start, weaker
    EXPECT_GT(smallest, 0.8f);
    EXPECT_NEAR(other.GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, SequencePlacesAppendJoinIntervalInsertAndCallbacks)
{
    std::vector<std::string> log;
    // Builds a callback that logs its name and the frame it ran in. The name is captured by copy
    // because the callback runs long after this call has returned.
    auto at = [&](std::string what) {
        return [&log, what] { log.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    };
    SceneObject& second = SceneObject::Create("Second");

    // 0.0-0.2 move x; joined 0.0-0.4 move second; 0.4-0.6 interval; callback at 0.6; 0.6-0.8 move y;
    // inserted callback at 0.1.
    Sequence sequence = Tweens::NewSequence();
    // Join starts together with the tween appended before it. The next append waits for the longer
    // of the two, so the interval begins at 0.4 s and not at 0.2 s.
    sequence.Append(Tweens::MoveX(transform, 1.0f, 0.2f).SetEase(Ease::Linear))
        .Join(Tweens::MoveX(second.GetTransform(), 5.0f, 0.4f).SetEase(Ease::Linear))
        .AppendInterval(0.2f)
        .AppendCallback(at("callback"))
        .Append(Tweens::MoveY(transform, 3.0f, 0.2f).SetEase(Ease::Linear).OnComplete(at("y done")))
        .InsertCallback(0.1f, at("inserted"));
    // The nested tween and the sequence both end in frame 40, and the nested callback is expected
    // first.
    sequence.OnStart(at("start")).OnComplete(at("complete"));
    // The joined pair takes 0.4 s, and the interval and the last move add 0.2 s each. The
    // callbacks add nothing.
    EXPECT_NEAR(sequence.Duration(), 0.8f, 1e-5f);

    Frames(10); // 0.2 s
    EXPECT_NEAR(transform.Position().x, 1.0f, 1e-4f);
    // Half of the joined move is done: 5 * 0.2 / 0.4 = 2.5.
    EXPECT_NEAR(second.GetTransform().Position().x, 2.5f, 1e-3f);
    Frames(10); // 0.4 s
    EXPECT_NEAR(second.GetTransform().Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(transform.Position().y, 0.0f, 1e-4f); // the interval holds
    Frames(20);                                       // 0.8 s
    EXPECT_NEAR(transform.Position().y, 3.0f, 1e-4f);
    EXPECT_FALSE(sequence.IsActive());
    // Frame n covers the time up to n * 0.02 s.
    EXPECT_THAT(log,
                ::testing::ElementsAre("start@1", "inserted@5", "callback@30", "y done@40", "complete@40"));
}

TEST_F(TweenTest, SequenceReadsEachStartValueWhenItGetsThere)
{
    Sequence sequence = Tweens::NewSequence();
    // Both moves drive the same axis. If the second read its start now, it would go from 0 to 0
    // and the checks at 0.3 s would fail.
    sequence.Append(Tweens::MoveY(transform, 2.0f, 0.2f)).Append(Tweens::MoveY(transform, 0.0f, 0.2f));
    Frames(15); // 0.3 s: the second move started from the top
    EXPECT_GT(transform.Position().y, 0.5f);
    EXPECT_LT(transform.Position().y, 2.0f);
    Frames(10);
    EXPECT_NEAR(transform.Position().y, 0.0f, 1e-5f);
}

TEST_F(TweenTest, KeptSequenceIsFilledWhilePausedAndRestarts)
{
    int completions = 0;
    Sequence sequence = Tweens::NewSequence();
    // Without this the sequence would be gone after its first completion and could not be
    // restarted.
    sequence.SetAutoKill(false).OnComplete([&completions] { ++completions; });
    sequence.Pause();
    Frames(5); // empty but paused: it waits to be filled
    sequence.AppendInterval(0.1f).Append(Tweens::MoveX(transform, 2.0f, 0.1f).SetEase(Ease::Linear));
    sequence.Play();
    // 10 frames are 0.2 s: the interval of 0.1 s and then the move of 0.1 s.
    Frames(10);
    EXPECT_NEAR(transform.Position().x, 2.0f, 1e-5f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sequence.IsActive()); // kept
    sequence.Restart();
    // Restart puts the target back at once, with no frame stepped in between.
    EXPECT_NEAR(transform.Position().x, 0.0f, 1e-5f); // back to the start values
    Frames(10);
    EXPECT_EQ(completions, 2);
    // With auto-kill off, finishing does not end the sequence, so it has to be killed by hand.
    sequence.Kill();
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless)
{
    Tweens::MoveX(transform, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    Frames(15); // 0.3 s: half way through the second loop
    // The second loop began again from 0 at 0.2 s, so 0.1 s into it x is 0.1 / 0.2 = 0.5.
    EXPECT_NEAR(transform.Position().x, 0.5f, 1e-3f);
    Frames(5);
    EXPECT_NEAR(transform.Position().x, 1.0f, 1e-4f);

    SceneObject& pulsing = SceneObject::Create("Pulse");
    // A loop is one direction only: the first goes from 1 to 1.2 in 5 frames and the second comes
    // back.
    Tween yoyo =
        Tweens::Scale(pulsing.GetTransform(), 1.2f, 0.1f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Frames(5);
    EXPECT_NEAR(pulsing.GetTransform().LocalScale().x, 1.2f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(pulsing.GetTransform().LocalScale().x, 1.0f, 1e-4f); // two yoyo loops end at the start
    EXPECT_FALSE(yoyo.IsActive());

    bool completed = false;
    // A loop count of -1 repeats without end, so the completion callback must never fire.
    Tween endless = Tweens::Scale(pulsing.GetTransform(), 2.0f, 0.1f)
                        .SetLoops(-1, LoopType::Yoyo)
                        .OnComplete([&completed] { completed = true; });
    // An endless tween reports a negative duration, which must not be used as a length of time.
    EXPECT_LT(endless.Duration(), 0.0f);
    // 500 frames are 10 s, or 100 loops of 0.1 s.
    Frames(500);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_FALSE(completed);
    endless.Kill();
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, KillByHandleTargetAndId)
{
    bool completed = false;
    Tween byHandle = Tweens::MoveX(transform, 1.0f, 1.0f).OnComplete([&] { completed = true; });
    Frames(5);
    byHandle.Kill();
    const float stoppedAt = transform.Position().x;
    // Longer than the tween had left, so a kill that merely paused or delayed it would be noticed.
    Frames(60);
    EXPECT_EQ(transform.Position().x, stoppedAt);
    EXPECT_FALSE(completed);

    Tween completing = Tweens::MoveX(transform, 7.0f, 1.0f).OnComplete([&] { completed = true; });
    // Passing true finishes the tween before killing it: the target jumps to the end value and the
    // completion callback runs inside this call. The flag is still false from the first part, so
    // it can be reused.
    completing.Kill(true);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(transform.Position().x, 7.0f, 1e-5f);

    // Killing a target's tweens also stops a sequence that animates it.
    SceneObject& other = SceneObject::Create("Other");
    bool sequenceDone = false;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::MoveY(other.GetTransform(), 5.0f, 1.0f)).OnComplete([&] { sequenceDone = true; });
    // Animates the fixture's transform and not the other object, so it must survive the kill by
    // target.
    Tween onOther = Tweens::Scale(transform, 3.0f, 1.0f);
    Frames(2);
    EXPECT_TRUE(Tweens::IsTweening(other.GetTransform()));
    // The count is 1: the sequence goes as a whole.
    EXPECT_EQ(Tweens::Kill(other.GetTransform()), 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(onOther.IsActive());
    Frames(60);
    EXPECT_FALSE(sequenceDone);

    // Two tweens may share an id, and a value tween may have no update callback. Killing by id
    // then reports both.
    Tweens::Value(0, 1, 1.0f, nullptr).SetId("Flash");
    Tweens::Value(0, 1, 1.0f, nullptr).SetId("Flash");
    EXPECT_TRUE(Tweens::IsTweening("Flash"));
    EXPECT_FALSE(Tweens::IsTweening("Other"));
    EXPECT_EQ(Tweens::Kill("Flash"), 2);
    EXPECT_FALSE(Tweens::IsTweening("Flash"));
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes)
{
    SceneObject& other = SceneObject::Create("Unscaled");
    bool called = false;
    Tweens::MoveX(transform, 1.0f, 0.2f);
    Tweens::MoveX(other.GetTransform(), 1.0f, 0.2f).SetUnscaled();
    // The last argument makes the call ignore the time scale, as SetUnscaled does for the tween
    // above.
    Tweens::DelayedCall(
        0.1f, [&called] { called = true; }, true);
    Time::SetTimeScale(0.0f);
    // 20 frames are 0.4 s of unscaled time, enough for the unscaled tween and the call, but no
    // scaled time at all.
    Frames(20);
    EXPECT_EQ(transform.Position().x, 0.0f);
    EXPECT_NEAR(other.GetTransform().Position().x, 1.0f, 1e-5f);
    EXPECT_TRUE(called);
    // Lets the stopped tween go on: it then needs its full 0.2 s, or 10 frames.
    Time::SetTimeScale(1.0f);
    Frames(10);
    EXPECT_NEAR(transform.Position().x, 1.0f, 1e-5f);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay)
{
    int calls = 0;
    Tween call = Tweens::DelayedCall(0.1f, [&calls] { ++calls; });
    // 4 frames are 0.08 s, just short of the delay. The fifth reaches 0.1 s.
    Frames(4);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenTest, DestroyedTargetOrLinkStopsTheTweenWithoutCallbacks)
{
    SceneObject& doomed = SceneObject::Create("Doomed");
    bool completed = false;
    Tween onDoomed = Tweens::MoveX(doomed.GetTransform(), 1.0f, 0.2f).OnComplete([&] { completed = true; });
    Frames(2);
    Destroy(&doomed);
    // Runs well past the tween's 0.2 s, so a completion callback that was only late would still be
    // caught.
    Frames(20);
    EXPECT_FALSE(onDoomed.IsActive());
    EXPECT_FALSE(completed);

    SceneObject& owner = SceneObject::Create("Owner");
    int updates = 0;
    // A value tween animates no object, so the link is what ties its life to the owner.
    Tweens::Value(0, 1, 1.0f, [&updates](float) { ++updates; }).SetLink(owner);
    Frames(2);
    Destroy(&owner);
    // Read after the destroy and before the next step, so one further update would change the
    // count.
    const int before = updates;
    Frames(5);
    EXPECT_EQ(updates, before);
    // Both tweens are removed, not just stopped.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens)
{
    // Declared outside the callback, which assigns it, so the test can query the new tween
    // afterwards.
    Tween second;
    // The callback refers to the handle being initialised here. That works because it runs in a
    // later frame, when the handle has been assigned.
    Tween first = Tweens::MoveX(transform, 1.0f, 0.1f).OnComplete([&] {
        second = Tweens::MoveY(transform, 1.0f, 0.1f);
        first.Kill(); // killing the tween that is completing is harmless
    });
    Frames(5);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(transform.Position().y, 0.0f); // made in the tween phase: first steps next frame
    Frames(5);
    EXPECT_NEAR(transform.Position().y, 1.0f, 1e-5f);
}

TEST_F(TweenTest, TweensEndWithTheirWorld)
{
    // Declared outside the scope so that the handle outlives its world.
    Tween tween;
    {
        CoreTestWorld other;
        // Made in the inner world, and hides the fixture's object of the same name.
        SceneObject& object = SceneObject::Create("InOtherWorld");
        tween = Tweens::MoveX(object.GetTransform(), 1.0f, 1.0f);
        EXPECT_TRUE(tween.IsActive());
    }
    // A handle can still be asked after its world is gone, and it answers that the tween is not
    // active.
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
} // namespace Engine
