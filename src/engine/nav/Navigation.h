// Navigation: path queries over the walkable ground. There is no navigation mesh here: a path between
// two points is the straight segment between them (two corners, start and end), found whenever the area
// mask allows at least one area. Areas are named: "Walkable" is area 0, "Not Walkable" 1, "Jump" 2; a
// mask has bit n for area n (AllAreas for every one).
#pragma once

#include "engine/scene/Math.h"

#include <string_view>
#include <vector>

namespace Engine {

enum class PathStatus
{
    Complete,
    Partial,
    Invalid,
};

struct NavigationPath
{
    std::vector<Vector3> corners;
    PathStatus status = PathStatus::Invalid;

    void Clear()
    {
        corners.clear();
        status = PathStatus::Invalid;
    }
};

class Navigation
{
public:
    static constexpr int AllAreas = -1;

    // -1 for an unknown name.
    static int GetAreaFromName(std::string_view name);
    // Fills the path and answers whether one was found; a mask of no area gives an invalid, empty path.
    static bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavigationPath& path);
};

} // namespace Engine
