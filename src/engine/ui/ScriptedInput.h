// ScriptedInput: lets a script (the headless backend's --script) drive the interface the way a player
// would, through the pointer: every action queues a tap on the world's input (press in the next frame's
// input phase, release in the one after), which then goes through the UI raycast and pointer events like
// a real touch. So the script must step at least two frames for a tap to land.
//
//   TapScreen(point)   a tap at a screen point (pixels, origin bottom-left).
//   TapWorld(point)    a tap where the main camera sees a world point; false without a main camera or for
//                      a point behind it.
//   Press(widget)      a tap at the centre of a widget, found by object path ("MainCanvas/Menu/PlayButton":
//                      an active object named like the first part, then its descendants by name) or by a
//                      bare object name (the first active object so named, preferring one that takes
//                      clicks). False when there is no such active widget. A widget covered by another one
//                      is still tapped at its centre (so the cover takes the tap, as it would for a player),
//                      and a line in the log names the cover.
//
//   IsReady(widget)    whether a Press would reach the widget now: found as Press finds it, on screen, every
//                      selectable on it interactable (its canvas groups included) and, for an interface
//                      widget, not covered at its centre by another raycast target. The script's "wait".
//
// Attach wires a script runner's (or a headless backend's) tap, press and ready handlers to these for one
// world. Its script's "press NAME" and "wait NAME" accept a path as NAME as well.
#pragma once

#include "engine/scene/Math.h"

#include <optional>
#include <string_view>

namespace Engine {

class HeadlessBackend;
class ScriptRunner;
class SceneObject;
class World;

class ScriptedInput
{
public:
    static void Attach(HeadlessBackend& backend, World& world);
    static void Attach(ScriptRunner& runner, World& world);

    static void TapScreen(World& world, Vector2 screen);
    static bool TapWorld(World& world, Vector3 point);
    static bool Press(World& world, std::string_view widget);
    static bool IsReady(World& world, std::string_view widget);

    // The widget a Press would tap, or null.
    static SceneObject* FindWidget(World& world, std::string_view widget);
    // Where a Press would tap it: the centre of its rect seen through its canvas, or for an object
    // outside the interface its position seen by the main camera.
    static std::optional<Vector2> ScreenPointOf(const SceneObject& object);
};

} // namespace Engine
