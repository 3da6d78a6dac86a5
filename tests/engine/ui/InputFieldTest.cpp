/*
 * Drives a text field through simulated typing and key presses, frame by frame, and checks the
 * stored text, the text its label shows and the end-of-edit notification. The fixture wires field,
 * label and listener together; its helpers write to the shared input state and then step the world
 * so that the field reads it.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "support/CoreTestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Engine;

class InputFieldTest : public ::testing::Test
{
protected:
    InputFieldTest()
    {
        SceneObject& object = test.GetWorld().CreateObject("Field");
        label = &object.AddComponent<Label>();
        field = &object.AddComponent<InputField>();
        field->SetTextLabel(label);
        field->OnEndEdit().AddListener(
            Delegate<void(const std::string&)>([this](const std::string& text) { ended.push_back(text); }));
    }
    void Type(const std::string& text)
    {
        Input::State().AppendText(text);
        test.Step();
    }
    void Press(Key key)
    {
        // One frame with the key down and one with it up, so a later press of the same key starts
        // from a released state.
        Input::State().SetKey(key, true);
        test.Step();
        Input::State().SetKey(key, false);
        test.Step();
    }

    Testing::CoreTestWorld test;
    Label* label = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TakesAcceptedCharactersWhileFocusedAndEndsEditingOnReturn)
{
    Type("ignored");
    EXPECT_EQ(field->Text(), "");
    field->ActivateInputField();
    // The exclamation mark, the tab and the three-byte euro sign are dropped; the label adds an
    // underscore while the field has focus.
    Type("Coins 5.0-x_y!\t\xE2\x82\xAC");
    EXPECT_EQ(field->Text(), "Coins 5.0-x_y");
    EXPECT_EQ(label->Text(), "Coins 5.0-x_y_");
    Press(Key::Backspace);
    EXPECT_EQ(field->Text(), "Coins 5.0-x_");
    Press(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Coins 5.0-x_"}));
    EXPECT_EQ(label->Text(), "Coins 5.0-x_");
    field->SetMaxLength(3);
    field->SetText("abcdef");
    EXPECT_EQ(field->Text(), "abc");
}

} // namespace
