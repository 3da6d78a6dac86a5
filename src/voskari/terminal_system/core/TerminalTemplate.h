// TerminalTemplate: the terminal's view as the template "Terminal", for the current world's packaged
// resources: its own screen-overlay canvas above every other (1080x1920 reference), a small toggle button
// at the bottom-left corner (">_"), the input line above it, the output line across the top and the FPS
// label at the top-left corner, with TerminalUI on the root and FpsCounter on the FPS label.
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
