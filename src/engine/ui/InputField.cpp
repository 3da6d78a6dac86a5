/*
 * Edits a string from keyboard input and mirrors it to a label. Changes to text or focus go
 * through Show, which is the one place that writes the label.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/Label.h"

#include <utility>

namespace Engine {

bool InputField::Accepts(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '.' || c == '-' || c == '_';
}

void InputField::SetText(std::string text)
{
    _text.clear();
    for (char c : text) {
        // Rejected characters do not count towards the limit: with a maximum of 3, "a#bcd" becomes
        // "abc".
        if (Accepts(c) && _text.size() < _maxLength) {
            _text.push_back(c);
        }
    }
    Show();
}

void InputField::SetTextLabel(Label* label)
{
    _label = label;
    if (label != nullptr) {
        label->SetRichText(false);
    }
    Show();
}

void InputField::ActivateInputField()
{
    _focused = true;
    Show();
}

void InputField::DeactivateInputField()
{
    _focused = false;
    Show();
}

void InputField::Show()
{
    if (Label* label = _label.Get()) {
        // The caret exists only in the label; _text never receives it.
        label->SetText(_focused ? _text + "_" : _text);
    }
}

void InputField::Update()
{
    if (!_focused) {
        return;
    }
    const std::string typed = Input::InputText();
    bool changed = false;
    for (char c : typed) {
        if (Accepts(c) && _text.size() < _maxLength) {
            _text.push_back(c);
            changed = true;
        }
    }
    // Runs after the typed text, so a character typed in the same frame is the one removed.
    if (Input::KeyDown(Key::Backspace) && !_text.empty()) {
        _text.pop_back();
        changed = true;
    }
    if (Input::KeyDown(Key::Return)) {
        // Focus ends before the callbacks run, so a listener may activate the field again and keep
        // it focused. They get a copy because a listener may call SetText, which would change
        // _text under the others.
        _focused = false;
        Show();
        const std::string text = _text;
        _onEndEdit.Invoke(text);
        return;
    }
    if (changed) {
        Show();
    }
}

} // namespace Engine
