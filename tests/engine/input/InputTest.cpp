#include "engine/input/Input.h"

#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(InputTest, LatchesPointerAndKeysOncePerFrame)
{
    Testing::CoreTestWorld world;
    InputState& input = Input::State();

    input.SetPointer(Vector2(10, 20), true);
    world.Step();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::Pointer());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
    world.Step();
    EXPECT_FALSE(Input::PointerDown()); // only in the frame it went down
    EXPECT_TRUE(Input::Pointer());

    // Released and pressed again between two frames: both edges are seen in the next one.
    input.SetPointer(Vector2(30, 40), false);
    input.SetPointer(Vector2(30, 40), true);
    input.SetPointer(Vector2(30, 40), false);
    world.Step();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::Pointer());

    input.SetKey(Key::Tab, true);
    world.Step();
    EXPECT_TRUE(Input::KeyDown(Key::Tab));
    EXPECT_TRUE(Input::KeyHeld(Key::Tab));
    input.SetKey(Key::Tab, false);
    world.Step();
    EXPECT_TRUE(Input::KeyUp(Key::Tab));
    EXPECT_FALSE(Input::KeyHeld(Key::Tab));

    // A queued tap owns the pointer for two frames, then hands it back.
    input.QueueTap(Vector2(500, 600));
    world.Step();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vector2(500, 600));
    world.Step();
    EXPECT_TRUE(Input::PointerUp());
    world.Step();
    EXPECT_FALSE(Input::Pointer());
    EXPECT_EQ(Input::PointerPosition(), Vector2(30, 40));
}

} // namespace
} // namespace Engine
