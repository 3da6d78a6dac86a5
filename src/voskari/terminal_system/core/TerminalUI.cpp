/*
 * Opens and closes the input line, passes entered text to the terminal and shows the answer for a
 * limited time. SetParts must come before Initialization, which hides the panels, attaches the
 * listeners and registers commands. Both typed text and Submit go through OnEndEdit, which acts
 * only while _isOpen is true. Parts are fetched and tested for null at each use, so a missing one
 * is skipped.
 */
#include "voskari/terminal_system/core/TerminalUI.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "voskari/terminal_system/core/FpsCounter.h"

#include <algorithm>

namespace Voskari::TerminalDomain::Core {

namespace {

bool IsBlank(const std::string& text)
{
    // Empty text counts as blank too, as all_of is true for an empty range.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

} // namespace

void TerminalUI::SetParts(const Parts& parts)
{
    _output = parts.output;
    // Without a separate panel, the label's own object is the one shown and hidden.
    _outputPanel = parts.outputPanel != nullptr ? parts.outputPanel
                   : parts.output != nullptr    ? &parts.output->Owner()
                                                : nullptr;
    _input = parts.input;
    _toggleButton = parts.toggleButton;
    _fpsCounter = parts.fpsCounter;
}

void TerminalUI::Initialization(Abstraction::ITerminal& terminal, Invoke invoke)
{
    _invoke = std::move(invoke);
    ShowOutput(false);
    if (Engine::InputField* input = _input.Get()) {
        input->Owner().SetActive(false);
        input->OnEndEdit().AddListener(
            Engine::Delegate<void(const std::string&)>(this, &TerminalUI::OnEndEdit));
    }
    if (Engine::Button* button = _toggleButton.Get()) {
        button->Owner().SetActive(true);
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &TerminalUI::ToggleInput));
    }
    GetWorld().KeepAcrossLoads(Owner());
    if (FpsCounter* fps = _fpsCounter.Get()) {
        fps->Initialization(terminal);
    }
    terminal.Register(Abstraction::ITerminal::ZeroArgMethod(this, &TerminalUI::TurnOff), "terminaloff");
    Owner().SetActive(true);
}

void TerminalUI::Update()
{
    if (Engine::Input::KeyDown(Engine::Key::Tab)) {
        ToggleInput();
    }
}

void TerminalUI::ToggleInput()
{
    if (_isOpen) {
        Close();
    } else {
        Open();
    }
}

void TerminalUI::Open()
{
    Engine::InputField* input = _input.Get();
    // Without an input field _isOpen stays false, so the terminal does not count as open.
    if (input == nullptr) {
        return;
    }
    input->Owner().SetActive(true);
    input->SetText("");
    input->ActivateInputField();
    _isOpen = true;
}

void TerminalUI::Close()
{
    if (Engine::InputField* input = _input.Get()) {
        input->DeactivateInputField();
        input->Owner().SetActive(false);
    }
    _isOpen = false;
}

void TerminalUI::OnEndEdit(const std::string& text)
{
    if (!_isOpen) {
        return;
    }
    // Blank text runs nothing and keeps the terminal open, with the field active again for typing.
    if (IsBlank(text)) {
        if (Engine::InputField* input = _input.Get()) {
            input->ActivateInputField();
        }
        return;
    }
    _lastAnswer = _invoke ? _invoke(text) : std::string();
    if (Engine::Label* output = _output.Get()) {
        output->SetText(_lastAnswer);
    }
    ShowOutput(true);
    // The earlier timer must stop first, or it would hide this new answer when its own time ran
    // out.
    StopRoutine(_hideOutput);
    _hideOutput = StartRoutine(HideOutputLater());
    Close();
}

std::string TerminalUI::Submit(const std::string& text)
{
    // OnEndEdit ignores text while the terminal is closed, so it is opened first.
    if (!_isOpen) {
        Open();
    }
    Engine::InputField* input = _input.Get();
    if (input == nullptr) {
        return {};
    }
    input->SetText(text);
    // Cleared so that blank text returns an empty string instead of the previous command's answer.
    _lastAnswer.clear();
    OnEndEdit(input->Text());
    return _lastAnswer;
}

std::string TerminalUI::OutputText() const
{
    const Engine::Label* output = _output.Get();
    const Engine::SceneObject* panel = _outputPanel.Get();
    // The label keeps its text after the panel is hidden, so the panel's state decides whether
    // there is an answer to report.
    return output != nullptr && panel != nullptr && panel->ActiveSelf() ? output->Text() : std::string();
}

Engine::Routine TerminalUI::HideOutputLater()
{
    co_await Engine::WaitRealSeconds{OUTPUT_SECONDS};
    ShowOutput(false);
}

void TerminalUI::ShowOutput(bool shown)
{
    if (Engine::SceneObject* panel = _outputPanel.Get()) {
        panel->SetActive(shown);
    }
}

void TerminalUI::TurnOff()
{
    // When typed, this runs inside _invoke, with OnEndEdit still under way. The object is only
    // deactivated, not destroyed, so OnEndEdit can still use its members afterwards.
    Owner().SetActive(false);
}

} // namespace Voskari::TerminalDomain::Core
