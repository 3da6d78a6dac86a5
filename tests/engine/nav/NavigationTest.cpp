/*
 * Asks for paths between two points and checks the corners, the status and the effect of the area
 * mask.
 */
#include "engine/nav/Navigation.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(NavigationTest, StraightPathsOverAllowedAreas)
{
    NavigationPath path;
    // The area is a bit index, so it is shifted into a mask; an unknown name gives -1, which must
    // not be shifted.
    const int walkable = 1 << Navigation::GetAreaFromName("Walkable");
    EXPECT_TRUE(Navigation::CalculatePath(Vector3(0), Vector3(3, 0, 4), walkable, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_EQ(path.corners[0], Vector3(0));
    EXPECT_EQ(path.corners[1], Vector3(3, 0, 4));
    EXPECT_TRUE(Navigation::CalculatePath(Vector3(0), Vector3(1), Navigation::AllAreas, path));

    EXPECT_EQ(Navigation::GetAreaFromName("Lava"), -1);
    // The path still holds corners from the call before, so this also shows that a failure clears
    // it.
    EXPECT_FALSE(Navigation::CalculatePath(Vector3(0), Vector3(1), 0, path));
    EXPECT_TRUE(path.corners.empty());
    EXPECT_EQ(path.status, PathStatus::Invalid);
}

} // namespace
} // namespace Engine
