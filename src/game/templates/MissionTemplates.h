// MissionTemplates: the pooled views of the mission guidance:
//   "TutorialArrow"       a gold downward cone over the target (TutorialArrow, 2 units above it)
//   "TutorialPathPrefab"  a line from the player to the target along the ground (TutorialPathPrefab)
#pragma once

#include <string_view>

namespace Engine {
class World;
}

namespace Templates {

class MissionTemplates
{
public:
    static constexpr std::string_view TUTORIAL_ARROW = "TutorialArrow";
    static constexpr std::string_view TUTORIAL_PATH = "TutorialPathPrefab";

    static void Register(Engine::World& world);
};

} // namespace Templates
