/*
 * Checks that a Spline is evaluated by distance travelled, and that a SplineFollower moves its
 * object along a container's spline over time and reports the end once per arrival. The fixture
 * sets up a path and a walker in a test world, and the tests then step that world or set the
 * normalized time directly.
 */
#include "engine/spline/Spline.h"

#include "engine/scene/SceneObject.h"
#include "engine/spline/SplineContainer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/time/Time.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::CoreTestWorld;

// Measures the distance between the points, not each component.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, tolerance)
        << actual.x << "," << actual.y << "," << actual.z;
}

TEST(SplineMathTest, EvaluatesByTravelledLength)
{
    // An L of two straight legs, 3 then 1 long: a quarter of the way is on the first leg.
    const Spline straight({{Vector3(0, 0, 0)}, {Vector3(3, 0, 0)}, {Vector3(3, 0, 1)}});
    EXPECT_NEAR(straight.Length(), 4.0f, 1e-4f);
    ExpectNear(straight.Evaluate(0.0f), Vector3(0));
    ExpectNear(straight.Evaluate(0.5f), Vector3(2, 0, 0));
    // 0.875 of length 4 is 3.5: the first leg uses up 3, leaving 0.5 on the second.
    ExpectNear(straight.Evaluate(0.875f), Vector3(3, 0, 0.5f));
    ExpectNear(straight.Evaluate(7.0f), Vector3(3, 0, 1)); // clamped
    ExpectNear(straight.EvaluateTangent(0.25f), Vector3(1, 0, 0));

    const Spline smooth = Spline::Smooth({Vector3(0), Vector3(2, 0, 2), Vector3(4, 0, 0)});
    ExpectNear(smooth.Evaluate(0.5f), Vector3(2, 0, 2), 0.05f); // passes through its middle point
    // A curve through the three points cannot be shorter than its two chords, about 2.83 each; the
    // small allowance covers the measured length.
    EXPECT_GT(smooth.Length(), glm::length(Vector3(2, 0, 2)) * 2.0f - 1e-3f);

    // Degenerate splines still give an answer: the origin with no knots, the knot itself with one,
    // and a zero tangent as there is no direction.
    ExpectNear(Spline().Evaluate(0.5f), Vector3(0));
    ExpectNear(Spline({{Vector3(1, 2, 3)}}).Evaluate(0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(Spline({{Vector3(1, 2, 3)}}).EvaluateTangent(0.5f), Vector3(0));
}

class SplineFollowerTest : public ::testing::Test
{
protected:
    // Declared first so that it exists before the objects below are created and outlives their use
    // in the tests.
    CoreTestWorld world;
    SceneObject& path = SceneObject::Create("Path");
    SplineContainer& container = path.AddComponent<SplineContainer>();
    SceneObject& walker = SceneObject::Create("Enemy");
    SplineFollower& follower = walker.AddComponent<SplineFollower>();
    int completions = 0;

    SplineFollowerTest()
    {
        path.GetTransform().SetPosition(Vector3(0, 0, 10));
        // Knots are local to the path object at z = 10, so in the world the walker goes from z =
        // 10 to z = 6.
        container.SetSpline(Spline({{Vector3(0)}, {Vector3(0, 0, -4)}}));
        follower.SetContainer(&container);
        follower.SetDuration(2.0f);
        follower.Completed().AddListener([this] { ++completions; });
        world.Step(); // start phase
    }
};

TEST_F(SplineFollowerTest, PlaysOverItsDurationAndCompletesOnce)
{
    follower.Play();
    // Fifty steps are one second, half of the duration: 2 of 4 units, hence z = 8.
    world.Step(50);
    ExpectNear(walker.GetTransform().Position(), Vector3(0, 0, 8));
    ExpectNear(walker.GetTransform().Forward(), Vector3(0, 0, -1));
    EXPECT_EQ(completions, 0);
    world.Step(50);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(follower.IsPlaying());
    ExpectNear(walker.GetTransform().Position(), Vector3(0, 0, 6));
    world.Step(50);
    EXPECT_EQ(completions, 1);

    // Time scale 0 holds it.
    follower.Restart(true);
    Time::SetTimeScale(0.0f);
    world.Step(50);
    EXPECT_EQ(follower.NormalizedTime(), 0.0f);
    Time::SetTimeScale(1.0f);
}

TEST_F(SplineFollowerTest, PuttingItAtTheEndCompletesAtOnce)
{
    // Completion is reported inside this call, with neither Play nor a Step.
    follower.SetNormalizedTime(1.0f);
    EXPECT_EQ(completions, 1);
    ExpectNear(walker.GetTransform().Position(), Vector3(0, 0, 6));
    follower.SetNormalizedTime(1.0f);
    EXPECT_EQ(completions, 1); // already there
    // Leaving the end arms completion again. A quarter of 4 units is 1, hence z = 9.
    follower.SetNormalizedTime(0.25f);
    ExpectNear(walker.GetTransform().Position(), Vector3(0, 0, 9), 2e-3f);
    follower.SetLoopMode(SplineLoopMode::Loop);
    follower.Play();
    // 0.25 plus 1.5 passes is 1.75, which crosses the end once and stops at three quarters, still
    // playing.
    world.Step(150); // from a quarter, one and a half passes: one more end
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(follower.IsPlaying());
}

} // namespace
} // namespace Engine
