// Screen: the size of the display the game draws into, in pixels, and its safe area (the part not
// covered by notches or rounded corners). The backend sets both (the headless backend keeps the portrait
// 1080x1920 default; the window backend sets its window size); game and interface code read them.
// Screen coordinates have their origin at the bottom-left corner with y up.
//
// The values are process-wide: there is one display. A size below 1 pixel is raised to 1; a safe area is
// clipped to the screen. Without an explicit safe area it is the whole screen (and follows size changes).
#pragma once

#include "engine/ui/Rect.h"

namespace Engine {

class Screen
{
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);

    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    // Back to the whole screen.
    static void ResetSafeArea();

    // Width over height.
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    // Back to 1080x1920 with the whole screen safe (tests).
    static void Reset();
};

} // namespace Engine
