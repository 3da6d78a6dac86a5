// TutorialTemplates: the tutorial overlay of the first scene and the level's tutorial pieces.
//   Register(world)       the overlay's hole ("TutorialHole", a glowing ring over a world point) and the
//                         indicator ("TutorialIndicatorMark").
//   AddTutorialUi(world)  builds "TutorialUi": an overlay canvas (order 30: over the game's canvases, under
//                         a focused object's 31 and under the splash), its Root with a clear full-screen
//                         image, the dark backdrop, the full-screen tap button, the holes, the text panel
//                         with its "tap to continue" mark, the pointing hand and the pressing hand, and the
//                         four anchors of the text panel (MiddleTop, Down, Middle, Top). Beside it the
//                         TutorialIndicator. Returns the overlay.
//   AddTrapHint(world)    the level's TutorialTrap object ("TutorialTrap") with its hint text.
//   AddRollHint(parent)   the idle roll hint (its hand over the battle's roll button) on the battle canvas.
#pragma once

#include <string_view>

namespace Engine {
class SceneObject;
class World;
} // namespace Engine

namespace UI::Tutorial {
class RollButtonTutorial;
class TutorialUi;
} // namespace UI::Tutorial

namespace Templates {

class TutorialTemplates
{
public:
    static constexpr std::string_view TUTORIAL_UI_OBJECT = "TutorialUi";
    static constexpr std::string_view HOLE = "TutorialHole";
    static constexpr std::string_view INDICATOR = "TutorialIndicatorMark";
    static constexpr std::string_view TRAP_OBJECT = "TutorialTrap";
    static constexpr int SORTING_ORDER = 30;

    static void Register(Engine::World& world);
    static UI::Tutorial::TutorialUi& AddTutorialUi(Engine::World& world);
    static Engine::SceneObject& AddTrapHint(Engine::World& world);
    static UI::Tutorial::RollButtonTutorial& AddRollHint(Engine::SceneObject& parent);
};

} // namespace Templates
