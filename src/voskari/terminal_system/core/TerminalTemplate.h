// TerminalTemplate: the terminal's view as the template "Terminal", for the current world's packaged
// resources: its own screen-overlay canvas above every other (1080x1920 reference), a small toggle button
// at the top-left corner (">_") with the FPS label beside it, the input line below them and the output
// line below that, with TerminalUI and FpsCounter on the root.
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
