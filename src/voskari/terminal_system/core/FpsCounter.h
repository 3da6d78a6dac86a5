// FpsCounter: frames per second over periods of 0.5 s of real time. Every frame counts one; once real time
// passes the period's end, the figure becomes the frames counted divided by the real time the period took
// (cut to a whole number) and a new period starts at that moment. Initialization hides its label and
// registers the terminal command "FPS", which shows or hides it. While shown the label reads "FPS <n>",
// green above 50, yellow above 40, orange above 30 and red otherwise.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "voskari/terminal_system/abstraction/ITerminal.h"

#include <string>

namespace Voskari::TerminalDomain::Core {

class FpsCounter final : public Engine::Component
{
public:
    static constexpr double MEASURE_PERIOD = 0.5;

    void SetLabel(Engine::Label* label) { _label = label; }
    void Initialization(Abstraction::ITerminal& terminal);

    int CurrentFps() const { return _currentFps; }
    bool IsShown() const;
    static std::string Text(int fps);

protected:
    void Update() override;

private:
    void Toggle();

    Engine::Ref<Engine::Label> _label;
    int _fpsAccumulator = 0;
    double _periodStart = 0.0;
    double _fpsNextPeriod = 0.0;
    int _currentFps = 0;
    bool _initialized = false;
};

} // namespace Voskari::TerminalDomain::Core
