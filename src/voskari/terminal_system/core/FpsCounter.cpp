/*
 * Counts frames and turns them into a rate shown on a label. Initialization comes first, as Update
 * does nothing until then. After that frames count even while the label is hidden, so the figure
 * is current when the command shows it; the active state of the label's object is itself the shown
 * flag.
 */
#include "voskari/terminal_system/core/FpsCounter.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

#include <cmath>
#include <fmt/format.h>

namespace Voskari::TerminalDomain::Core {

void FpsCounter::Initialization(Abstraction::ITerminal& terminal)
{
    if (Engine::Label* label = _label.Get()) {
        label->Owner().SetActive(false);
    }
    _periodStart = Engine::Time::RealTimeSinceStart();
    _fpsNextPeriod = _periodStart + MEASURE_PERIOD;
    _fpsAccumulator = 0;
    _initialized = true;
    terminal.Register(Abstraction::ITerminal::ZeroArgMethod(this, &FpsCounter::Toggle), "FPS");
}

bool FpsCounter::IsShown() const
{
    const Engine::Label* label = _label.Get();
    return label != nullptr && label->Owner().ActiveSelf();
}

void FpsCounter::Toggle()
{
    if (Engine::Label* label = _label.Get()) {
        label->Owner().SetActive(!label->Owner().ActiveSelf());
    }
}

std::string FpsCounter::Text(int fps)
{
    // The limits are strict: 51 is green, 50 yellow, 40 orange and 30 red.
    const char* colour = fps > 50 ? "green" : fps > 40 ? "yellow" : fps > 30 ? "orange" : "red";
    return fmt::format("<color={0}>FPS {1}</color>", colour, fps);
}

void FpsCounter::Update()
{
    if (!_initialized) {
        return;
    }
    ++_fpsAccumulator;
    const double now = Engine::Time::RealTimeSinceStart();
    if (now > _fpsNextPeriod) {
        const double elapsed = now - _periodStart;
        // For example, 31 frames in 0.52 s give 59.6, cut to 59.
        const double fps = elapsed > 0.0 ? std::trunc(_fpsAccumulator / elapsed) : 0.0;
        // Capped before the cast, because converting a double too large for int is undefined.
        _currentFps = fps < 1e9 ? static_cast<int>(fps) : 1'000'000'000;
        _fpsAccumulator = 0;
        _periodStart = now;
        _fpsNextPeriod = now + MEASURE_PERIOD;
    }
    if (IsShown()) {
        _label->SetText(Text(_currentFps));
    }
}

} // namespace Voskari::TerminalDomain::Core
