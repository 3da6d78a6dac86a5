// Presentation: hooks the presentation layer into a world's frame loop.
//
//   input phase    the pointer and keys are latched (Input), root canvases are placed and their layouts
//                  rebuilt, and the event system turns the pointer into pointer events;
//   tweens phase   delayed despawns of the instance pool that are due, then every tween of the world;
//   present phase  canvases are placed and laid out again, so a renderer drawing after the frame sees
//                  this frame's final rects.
// Animators, legacy clips, particle effects, audio sources, spline followers, scroll views and the
// camera brain are components and step in their own Update or LateUpdate.
//
// Install is idempotent and cheap; the first tween, canvas or event system of a world installs it on its
// own, and a backend calls it once after making its world so that input flows from the first frame. The
// world's tweens are cleared when the world ends.
#pragma once

namespace Engine {

class World;

class Presentation
{
public:
    static void Install(World& world);
    static bool IsInstalled(World& world);
};

} // namespace Engine
