// UiTemplates: the templates the screen stack's configuration ("UIMainConfig") names: the two interface
// canvases, the dimming panel and the input-lock panel. Both canvases are screen overlays scaled from the
// portrait 1080 x 1920 reference, and both take taps (each carries a raycaster), so the topmost
// raycastable widget of either gets a tap; the screen canvas sorts above the main canvas. A screen may
// still bring its own nested canvas and raycaster; it takes taps the same way.
//
// The panels stretch over their canvas. The dimming panel is a black image that is a raycast target:
// while it is shown it lies over everything below the dimming screen (the main canvas, the board) and
// takes the taps meant for it, so only the screen it dims for can be used, as a modal screen should be.
// The lock panel is an invisible image that catches every touch.
#pragma once

#include <string_view>

namespace Engine {
class World;
}

namespace Templates {

class UiTemplates
{
public:
    static constexpr std::string_view MAIN_CANVAS = "MainCanvas";
    static constexpr std::string_view SCREEN_CANVAS = "ScreenCanvas";
    static constexpr std::string_view BLACK_PANEL = "ScreensBlackPanel";
    static constexpr std::string_view LOCK_PANEL = "ScreenLockPanel";
    static constexpr int MAIN_CANVAS_ORDER = 0;
    static constexpr int SCREEN_CANVAS_ORDER = 10;

    // Registers (or replaces) the templates in the world.
    static void Register(Engine::World& world);
};

} // namespace Templates
