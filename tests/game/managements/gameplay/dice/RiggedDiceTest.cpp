/*
 * Throws a single die with a face chosen in advance and checks that this face ends on top, is
 * reported once and leaves the die where it belongs. MakeDie creates the die from its template,
 * and Land steps the scene until it stops. The remaining tests cover the rotation helper, the
 * limits on the tuning values, the outline, and a throw that interrupts another.
 */
#include "game/managements/gameplay/dice/RiggedDice.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/BoardTestScene.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Managements::Gameplay::RiggedDice;

class RiggedDiceTest : public testing::Test
{
protected:
    // Position and home are set to the same point, so a finished throw can be checked against the
    // home position.
    RiggedDice& MakeDie(Engine::Vector3 at)
    {
        Engine::SceneObject* object = scene.core.GetWorld().Templates().Instantiate("RiggedDice");
        object->GetTransform().SetPosition(at);
        auto* die = object->GetComponent<RiggedDice>();
        die->SetHomePosition(at);
        return *die;
    }

    // Steps until the die has stopped; false if it never does within five seconds.
    bool Land(const RiggedDice& die)
    {
        // The stop flag is read before the first step. When a die is thrown again, the throw
        // itself must therefore clear the flag, or the loop would end at once with the old result.
        for (int frame = 0; frame < 250 && !die.HasStopped(); ++frame) {
            scene.core.Step();
        }
        return die.HasStopped();
    }

    BoardTest::BoardTestScene scene;
};

TEST_F(RiggedDiceTest, EveryFaceLandsUpWhateverTheRandomTurn)
{
    RiggedDice& die = MakeDie(Engine::Vector3(1.0f, 0.5f, -3.0f));
    // The faces are repeated over three rounds on the same die, so a throw also starts from the
    // pose that the previous one left behind.
    for (int round = 0; round < 3; ++round) {
        for (int face = 1; face <= 6; ++face) {
            // Zero is not a face, so a callback that never ran shows up as a mismatch.
            int reported = 0;
            die.ThrowDice({}, {}, face, [&reported](RiggedDice&, int value) { reported = value; }, nullptr);
            ASSERT_TRUE(Land(die)) << "face " << face;
            SCOPED_TRACE(testing::Message() << "face " << face << ", round " << round);
            EXPECT_EQ(reported, face);
            EXPECT_EQ(die.GetVisibleNumber(), face);
            const Engine::Quaternion rotation = die.GetTransform().Rotation();
            EXPECT_FALSE(std::isnan(rotation.w) || std::isnan(rotation.x) || std::isnan(rotation.y) ||
                         std::isnan(rotation.z));
            // The face's local direction, stored at index face - 1, is turned by the final
            // rotation. If the face is on top, the result points along world up and its y is 1.
            const Engine::Vector3 up = rotation * die.faceLocalVectors[static_cast<std::size_t>(face - 1)];
            EXPECT_NEAR(up.y, 1.0f, 1e-4f);
            EXPECT_NEAR(glm::distance(die.GetTransform().Position(), die.HomePosition()), 0.0f, 1e-5f);
            EXPECT_FALSE(die.IsThrowing());
        }
    }
}

TEST_F(RiggedDiceTest, TheShortestTurnOfOppositeVectorsIsAHalfTurnNotIdentity)
{
    // The first three pairs are opposite, where the cross product is zero and gives no axis to
    // turn about. The third also has a vector of length 2, so the inputs need not be normalised.
    // The last two are no turn at all and a quarter turn.
    const Engine::Vector3 cases[][2] = {
        {{0, -1, 0}, {0, 1, 0}}, {{1, 0, 0}, {-1, 0, 0}}, {{0, 0, 2}, {0, 0, -1}}, {{0, 1, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        const Engine::Quaternion q = RiggedDice::FromToRotation(c[0], c[1]);
        const Engine::Vector3 turned = q * glm::normalize(c[0]);
        EXPECT_NEAR(glm::distance(turned, glm::normalize(c[1])), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
}

TEST_F(RiggedDiceTest, TuningIsKeptWithinItsLimitsAndTheOutlineIsAlwaysGreen)
{
    RiggedDice& die = MakeDie(Engine::Vector3(0.0f, 0.5f, 0.0f));
    const struct
    {
        float duration;
        float multiplier;
        float effectiveDuration;
        float effectiveMultiplier;
    } cases[] = {{0.01f, 12.0f, 0.05f, 10.0f}, {0.8f, -1.0f, 0.8f, 0.0f}, {1.2f, 3.0f, 1.2f, 3.0f}};
    for (const auto& c : cases) {
        die.SetInPlaceRollTuning(2.0f, c.duration, -2, 2, 3);
        die.SetInPlaceSpinSpeedMultiplier(c.multiplier);
        EXPECT_FLOAT_EQ(die.EffectiveRollDuration(), c.effectiveDuration);
        EXPECT_FLOAT_EQ(die.EffectiveSpinMultiplier(), c.effectiveMultiplier);
        // Both callbacks are null here, and even with a multiplier of 0 the die must land on the
        // chosen face.
        die.ThrowDice({}, {}, 4, nullptr, nullptr);
        ASSERT_TRUE(Land(die));
        EXPECT_EQ(die.GetVisibleNumber(), 4);
    }

    // Red is passed in on purpose: the outline must take HIGHLIGHT_COLOR whatever the caller asks
    // for.
    die.Highlight(Engine::Color::Red(), true);
    EXPECT_FLOAT_EQ(die.OutlineWidth(), 0.1f);
    EXPECT_EQ(die.GetComponent<Engine::ShapeRenderer>()->ResolveColor(RiggedDice::OUTLINE_COLOR),
              RiggedDice::HIGHLIGHT_COLOR);
    die.Highlight(Engine::Color::Red(), false);
    EXPECT_FLOAT_EQ(die.OutlineWidth(), 0.0f);
    die.Highlight(Engine::Color::Blue(), true);
    die.ResetColor();
    EXPECT_FLOAT_EQ(die.OutlineWidth(), 0.0f);
}

TEST_F(RiggedDiceTest, ADieWithoutAHomeHopsFromWhereItStandsAndANewThrowCancelsTheOld)
{
    Engine::SceneObject* object = scene.core.GetWorld().Templates().Instantiate("RiggedDice");
    auto& die = *object->GetComponent<RiggedDice>();
    // A home at the zero vector counts as no home. The die must come down at (2, 0.5, 1), where it
    // stood, and not at the world's origin.
    die.SetHomePosition(Engine::Vector3(0.0f));
    object->GetTransform().SetPosition(Engine::Vector3(2.0f, 0.5f, 1.0f));
    int first = 0;
    int second = 0;
    die.ThrowDice({}, {}, 2, [&first](RiggedDice&, int) { ++first; }, nullptr);
    // Five frames in, the first hop is still under way. The second throw must nevertheless end at
    // the starting place, not at the point the cancelled hop had reached.
    scene.core.Step(5);
    die.ThrowDice({}, {}, 6, [&second](RiggedDice&, int) { ++second; }, nullptr);
    ASSERT_TRUE(Land(die));
    EXPECT_EQ(first, 0) << "the interrupted throw never reports";
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(glm::distance(die.GetTransform().Position(), Engine::Vector3(2.0f, 0.5f, 1.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(die.GetVisibleNumber(), 6);
}

} // namespace
