// UiTemplates: the templates the screen stack's configuration ("UIMainConfig") names: the two interface
// canvases, the dimming panel and the input-lock panel. Both canvases are screen overlays scaled from the
// portrait 1080 x 1920 reference; the screen canvas sorts above the main canvas. The panels stretch over
// their canvas: the dimming panel is a black image, the lock panel an invisible one that catches every
// touch.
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
