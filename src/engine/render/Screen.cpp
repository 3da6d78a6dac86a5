/*
 * Keeps one process-wide screen size and an optional safe area. The area is stored as given and
 * clamped on each read, so a later SetSize is taken into account without setting the area again.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <optional>

namespace Engine {

namespace {

struct ScreenState
{
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    std::optional<Rect> safeArea;
};

ScreenState& State()
{
    static ScreenState state;
    return state;
}

} // namespace

int Screen::Width()
{
    return State().width;
}
int Screen::Height()
{
    return State().height;
}

void Screen::SetSize(int width, int height)
{
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

Rect Screen::SafeArea()
{
    const ScreenState& state = State();
    const Rect whole{0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height)};
    if (!state.safeArea) {
        return whole;
    }
    const Rect& area = *state.safeArea;
    const float x0 = std::clamp(area.XMin(), 0.0f, whole.width);
    const float y0 = std::clamp(area.YMin(), 0.0f, whole.height);
    // Using x0 as the lower limit keeps the width from going negative: on a 1000 wide screen, an
    // area from 1200 to 1300 gives x0 = x1 = 1000 and width 0.
    const float x1 = std::clamp(area.XMax(), x0, whole.width);
    const float y1 = std::clamp(area.YMax(), y0, whole.height);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void Screen::SetSafeArea(Rect area)
{
    State().safeArea = area;
}
void Screen::ResetSafeArea()
{
    State().safeArea.reset();
}

void Screen::Reset()
{
    // Restores the default size and also drops the safe area.
    State() = ScreenState{};
}

} // namespace Engine
