// TerminalUI: the terminal's view, a scene component on the root of the "Terminal" template. Its parts
// are the output label, the input field, the toggle button and the FPS counter.
//
// Initialization hides the output and the input, shows the toggle button, wires the button to toggling
// the input and the input's end of editing to running the command, keeps the view across scene loads,
// initialises the FPS counter, registers the command "terminaloff" (hides the whole view) and shows the
// view. Each frame the Tab key toggles the input: opening clears and focuses it, closing hides it. When
// editing ends with non-blank text while open, the command runs, its answer shows in the output label for
// 4 s of real time (a newer answer restarts the 4 s) and the input closes; blank text runs nothing and
// leaves the input open and focused.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "voskari/terminal_system/abstraction/ITerminal.h"

#include <functional>
#include <string>

namespace Voskari::TerminalDomain::Core {

class FpsCounter;

class TerminalUI final : public Engine::Component
{
public:
    using Invoke = std::function<std::string(const std::string&)>;
    static constexpr double OUTPUT_SECONDS = 4.0;

    struct Parts
    {
        Engine::Label* output = nullptr;
        // What shows and hides with the output: its backdrop strip; the label's own object when not given.
        Engine::SceneObject* outputPanel = nullptr;
        Engine::InputField* input = nullptr;
        Engine::Button* toggleButton = nullptr;
        FpsCounter* fpsCounter = nullptr;
    };
    void SetParts(const Parts& parts);

    void Initialization(Abstraction::ITerminal& terminal, Invoke invoke);

    bool IsOpen() const { return _isOpen; }
    void ToggleInput();
    // Opens the input if needed, types the text and ends editing, as a player at the keyboard would;
    // returns the answer shown (empty when nothing ran).
    std::string Submit(const std::string& text);
    // The answer shown now, or empty when the output is hidden.
    std::string OutputText() const;
    FpsCounter* Fps() const { return _fpsCounter.Get(); }

protected:
    void Update() override;

private:
    void Open();
    void Close();
    void OnEndEdit(const std::string& text);
    void TurnOff();
    Engine::Routine HideOutputLater();
    void ShowOutput(bool shown);

    Engine::Ref<Engine::Label> _output;
    Engine::Ref<Engine::SceneObject> _outputPanel;
    Engine::Ref<Engine::InputField> _input;
    Engine::Ref<Engine::Button> _toggleButton;
    Engine::Ref<FpsCounter> _fpsCounter;
    Invoke _invoke;
    bool _isOpen = false;
    Engine::RoutineHandle _hideOutput;
    std::string _lastAnswer;
};

} // namespace Voskari::TerminalDomain::Core
