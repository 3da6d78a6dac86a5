// InputField: a one-line text field typed into from the keyboard. While focused, each frame it takes the
// frame's typed text (Input::InputText), keeping only the characters it accepts (ASCII letters, digits,
// blanks, '.', '-' and '_'; anything else is dropped), up to its maximum length; Backspace removes the last
// character and Return ends editing: the field loses focus and OnEndEdit hears the text. The label it is
// given (kept by handle) shows the text, with a caret while focused. Focus starts with ActivateInputField
// and also ends with DeactivateInputField (without OnEndEdit) or when the field is disabled.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CallbackList.h"

#include <cstddef>
#include <string>

namespace Engine {

class Label;

class InputField : public Component
{
public:
    static constexpr std::size_t DefaultMaxLength = 128;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetTextLabel(Label* label);
    void SetMaxLength(std::size_t length) { _maxLength = length; }

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    CallbackList<void(const std::string&)>& OnEndEdit() { return _onEndEdit; }

    static bool Accepts(char c);

protected:
    void Update() override;
    void OnDisable() override { DeactivateInputField(); }

private:
    void Show();

    std::string _text;
    Ref<Label> _label;
    std::size_t _maxLength = DefaultMaxLength;
    bool _focused = false;
    CallbackList<void(const std::string&)> _onEndEdit;
};

} // namespace Engine
