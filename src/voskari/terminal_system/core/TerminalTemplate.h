// TerminalTemplate: the terminal's view as the template "Terminal", for the current world's packaged
// resources: its own screen-overlay canvas above every other (1080x1920 reference), a small toggle button
// (">_") at the left edge below the top bar, where neither the menu nor the battle HUD shows anything, with
// the FPS label under it, the input line and the output line near the top, with TerminalUI and FpsCounter
// on the root.
#pragma once

#include <string_view>

namespace Voskari::TerminalDomain::Core {

struct TerminalTemplate
{
    static constexpr int SORTING_ORDER = 1000;

    // Registers the template (again, replacing it, if it was).
    static void Register();
};

} // namespace Voskari::TerminalDomain::Core
