/*
 * Maps area names to numbers and answers path queries with a straight two-corner segment.
 */
#include "engine/nav/Navigation.h"

namespace Engine {

int Navigation::GetAreaFromName(std::string_view name)
{
    if (name == "Walkable") {
        return 0;
    }
    if (name == "Not Walkable") {
        return 1;
    }
    if (name == "Jump") {
        return 2;
    }
    return -1;
}

bool Navigation::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavigationPath& path)
{
    // Cleared first, so a refused query leaves no corners from an earlier one.
    path.Clear();
    if (areaMask == 0) {
        return false;
    }
    path.corners = {from, to};
    path.status = PathStatus::Complete;
    return true;
}

} // namespace Engine
