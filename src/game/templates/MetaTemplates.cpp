/*
 * Builds the settings screen, the exit confirmation and the audio source out of code. Register
 * files one builder under each template name in the world's registry, and a builder receives a
 * bare root object and fills it. Both screen builders work in the same order: the root gets its
 * canvas, a panel and its widgets are hung below it, the clips are added, and last the screen
 * component is handed pointers to the parts it drives. The strings given to Text and MakeButton
 * are localization keys, not the words shown.
 */
#include "game/templates/MetaTemplates.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/systems/localization/LocalizeText.h"
#include "game/templates/ScreenPanelClips.h"
#include "game/templates/WidgetLayout.h"
#include "game/ui/screen/ExitToMenuScreen.h"
#include "game/ui/screen/SettingScreen.h"
#include "game/ui/tools/CustomToggle.h"

#include <algorithm>
#include <string>

namespace Templates {

namespace {

using Engine::Vector2;

constexpr float OPEN_CLIP_LENGTH = 0.25f;
constexpr float CLOSE_CLIP_LENGTH = 0.15f;
// Serves both as the length of the toggle clips and as the divisor in their sampling, so the knob
// reaches its end just as the clip does.
constexpr float TOGGLE_CLIP_LENGTH = 0.2f;
// Distance of the knob's centre from the middle of the switch at either end. With the switch 220
// wide and the knob 44 wide, 82 + 22 = 104 of the 110 units are used, which leaves a margin of 6.
constexpr float KNOB_TRAVEL = 82.0f;

// Anchors the object to the middle of its parent, so positions here are offsets from the parent's
// centre, with y growing upwards.
Engine::RectTransform& Place(Engine::SceneObject& object, Vector2 position, Vector2 size)
{
    return Layout::Place(object, Vector2(0.5f), position, size);
}

using Layout::Stretch;

// A screen's root: stretched over its canvas, and a nested canvas of its own (drawn in its parent's order)
// with a raycaster, so that its buttons take taps whether or not the canvas it is shown on has one.
void ScreenRoot(Engine::SceneObject& root)
{
    Stretch(root);
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::UiRaycaster>();
}

using Layout::Child;

// A label showing the text of a key in the current language.
Engine::Label& Text(Engine::SceneObject& parent, std::string name, std::string key, Vector2 position,
                    Vector2 size, float fontSize,
                    Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter)
{
    Engine::Label& label = Layout::Text(parent, std::move(name), std::string(), Vector2(0.5f), position, size,
                                        fontSize, Engine::Color::White(), alignment);
    // The label is created empty and gets its words here, from the key.
    Systems::Localization::LocalizeText::Show(&label, std::move(key));
    return label;
}

Engine::Image& Picture(Engine::SceneObject& parent, std::string name, std::string_view sprite,
                       Vector2 position, Vector2 size)
{
    return Layout::Picture(parent, std::move(name), sprite, Vector2(0.5f), position, size);
}

// The caption is a localization key. An empty one adds no label at all, which suits buttons whose
// picture says enough, such as the close button.
Engine::Button& MakeButton(Engine::SceneObject& parent, std::string name, std::string_view sprite,
                           std::string caption, Vector2 position, Vector2 size, float fontSize = 52.0f)
{
    Engine::Button& button =
        Layout::PictureButton(parent, std::move(name), sprite, Vector2(0.5f), position, size);
    if (!caption.empty()) {
        Text(button.Owner(), "Caption", std::move(caption), Vector2(0.0f), size, fontSize);
    }
    return button;
}

// A switch: the "On" and "Off" pictures, a knob the two clips slide across, the whole a button.
UI::Tools::CustomToggle& MakeToggle(Engine::SceneObject& parent, std::string name, Vector2 position)
{
    const Vector2 size(220.0f, 100.0f);
    Engine::SceneObject& object = Child(parent, std::move(name));
    auto& hitArea = object.AddComponent<Engine::Image>();
    // Fully transparent: the image is there to give the button a surface of 220 x 100 to be hit
    // on, while the pictures below it are what the player sees.
    hitArea.SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    hitArea.SetRaycastTarget(true);
    Place(object, position, size);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&hitArea);
    // Both pictures have the same size and place, so the toggle is given their objects to choose
    // between. The knob comes after them to be drawn on top, and it must keep the name "Knob",
    // because the clips look it up by that name.
    Engine::Image& on = Picture(object, "On", "ToggleOn", Vector2(0.0f), size);
    Engine::Image& off = Picture(object, "Off", "ToggleOff", Vector2(0.0f), size);
    Picture(object, "Knob", "White", Vector2(-KNOB_TRAVEL, 0.0f), Vector2(44.0f, 76.0f));

    auto& animation = object.AddComponent<Engine::ClipAnimation>();
    // Makes the sampling function of a clip. The ends are captured by value, since the function
    // outlives this call, and the knob is looked up at each sample under the root that is passed
    // in; if it is missing, the sample does nothing.
    auto slide = [](float from, float to) {
        return [from, to](Engine::SceneObject& root, float time) {
            Engine::Transform* knob = root.GetTransform().Find("Knob");
            if (knob == nullptr) {
                return;
            }
            if (auto* rect = knob->Owner().GetComponent<Engine::RectTransform>()) {
                // Linear from one end to the other, clamped so that a time past the end can't push
                // the knob out. When enabling, time 0.05 gives t = 0.25 and x = -82 + 164 * 0.25 =
                // -41.
                const float t = std::clamp(time / TOGGLE_CLIP_LENGTH, 0.0f, 1.0f);
                rect->SetAnchoredPosition(Vector2(from + (to - from) * t, 0.0f));
            }
        };
    };
    animation.AddClip(
        Engine::AnimationClip{.name = std::string(UI::Tools::CustomToggle::ENABLE_TOGGLE_ANIMATION),
                              .length = TOGGLE_CLIP_LENGTH,
                              .sample = slide(-KNOB_TRAVEL, KNOB_TRAVEL)});
    animation.AddClip(
        Engine::AnimationClip{.name = std::string(UI::Tools::CustomToggle::DISABLE_TOGGLE_ANIMATION),
                              .length = TOGGLE_CLIP_LENGTH,
                              .sample = slide(KNOB_TRAVEL, -KNOB_TRAVEL)});

    auto& toggle = object.AddComponent<UI::Tools::CustomToggle>();
    toggle.SetParts(&animation, &button, &on.Owner(), &off.Owner());
    return toggle;
}

// The screen's open and close clips: the panel scales in and out.
void PanelClips(Engine::SceneObject& root)
{
    AddScreenPanelClips(root, 0.8f, OPEN_CLIP_LENGTH, CLOSE_CLIP_LENGTH);
}

void BuildSettingScreen(Engine::SceneObject& root)
{
    ScreenRoot(root);
    Engine::SceneObject& panel =
        Picture(root, "Panel", "Panel", Vector2(0.0f, 40.0f), Vector2(860.0f, 1180.0f)).Owner();
    // Lets the panel take the taps that fall between its buttons, instead of passing them to what
    // lies behind it.
    panel.GetComponent<Engine::Image>()->SetRaycastTarget(true);
    Text(panel, "Title", "settings.title", Vector2(0.0f, 480.0f), Vector2(700.0f, 110.0f), 76.0f);
    Engine::Button& close =
        MakeButton(panel, "CloseButton", "CloseButton", "", Vector2(360.0f, 520.0f), Vector2(120.0f, 120.0f));

    // The three arrays run in parallel by index, and the order music, sound, vibration is the one
    // in which the toggles are passed to SetParts below. A new row needs an entry in each of them
    // and a larger count.
    const char* rows[] = {"Music", "Sound", "Vibration"};
    const char* rowKeys[] = {"settings.music", "settings.sound", "settings.vibration"};
    UI::Tools::CustomToggle* toggles[3] = {};
    for (int index = 0; index < 3; ++index) {
        // Rows step down by 140: y is 340, 200 and 60, which ends above the language label at -70.
        const float y = 340.0f - 140.0f * static_cast<float>(index);
        Text(panel, std::string(rows[index]) + "Label", rowKeys[index], Vector2(-150.0f, y),
             Vector2(420.0f, 100.0f), 58.0f, Engine::TextAlignment::MiddleLeft);
        toggles[index] = &MakeToggle(panel, std::string(rows[index]) + "Toggle", Vector2(230.0f, y));
    }
    // The language control: one button per language, in the order of the choices (English, French,
    // German), each named in its own language.
    Text(panel, "LanguageLabel", "settings.language", Vector2(0.0f, -70.0f), Vector2(760.0f, 80.0f), 52.0f);
    const char* languages[] = {"English", "French", "German"};
    const char* languageKeys[] = {"language.english", "language.french", "language.german"};
    Engine::Button* languageButtons[3] = {};
    for (int index = 0; index < 3; ++index) {
        // Centres at -260, 0 and 260; with buttons 240 wide this leaves gaps of 20 between them.
        const float x = -260.0f + 260.0f * static_cast<float>(index);
        languageButtons[index] =
            &MakeButton(panel, std::string(languages[index]) + "Button", "Button", languageKeys[index],
                        Vector2(x, -170.0f), Vector2(240.0f, 100.0f), 42.0f);
    }
    Engine::Button& play = MakeButton(panel, "PlayButton", "ButtonGreen", "settings.continue",
                                      Vector2(0.0f, -320.0f), Vector2(520.0f, 120.0f));
    Engine::Button& home = MakeButton(panel, "HomeButton", "ButtonRed", "settings.menu",
                                      Vector2(0.0f, -470.0f), Vector2(520.0f, 120.0f));

    PanelClips(root);
    auto& screen = root.AddComponent<UI::Screen::SettingScreen>();
    // The screen keeps no names to search for: it is given the parts directly, so they all have to
    // exist by now. The toggles go in by row order.
    screen.SetParts(&close, &play, &home, toggles[0], toggles[1], toggles[2]);
    screen.SetLanguageButtons(languageButtons[0], languageButtons[1], languageButtons[2]);
}

// Built like the settings screen, but its two labels are passed on along with the buttons, so
// their keys here are just the starting text.
void BuildExitToMenuScreen(Engine::SceneObject& root)
{
    ScreenRoot(root);
    Engine::SceneObject& panel =
        Picture(root, "Panel", "Panel", Vector2(0.0f, 0.0f), Vector2(860.0f, 620.0f)).Owner();
    panel.GetComponent<Engine::Image>()->SetRaycastTarget(true);
    // Worded by the screen at each show, for where it was opened.
    Engine::Label& question =
        Text(panel, "Question", "exit.question", Vector2(0.0f, 170.0f), Vector2(760.0f, 120.0f), 68.0f);
    Engine::Label& hint = Text(panel, "Hint", "exit.hint", Vector2(0.0f, 50.0f), Vector2(760.0f, 90.0f), 44.0f);
    // The two buttons sit side by side: 340 wide at -200 and 200, their inner edges are at -30 and
    // 30.
    Engine::Button& stay = MakeButton(panel, "StayButton", "ButtonGreen", "exit.stay", Vector2(-200.0f, -170.0f),
                                      Vector2(340.0f, 140.0f));
    Engine::Button& exit = MakeButton(panel, "ExitButton", "ButtonRed", "exit.exit", Vector2(200.0f, -170.0f),
                                      Vector2(340.0f, 140.0f));
    PanelClips(root);
    root.AddComponent<UI::Screen::ExitToMenuScreen>().SetParts(&stay, &exit, &question, &hint);
}

} // namespace

void MetaTemplates::Register(Engine::World& world)
{
    Engine::TemplateRegistry& templates = world.Templates();
    templates.Register(std::string(SETTING_SCREEN), &BuildSettingScreen);
    templates.Register(std::string(EXIT_TO_MENU_SCREEN), &BuildExitToMenuScreen);
    // The pooled source needs no layout or parts, so a lambda that adds the one component is
    // enough.
    templates.Register(std::string(AUDIO_SOURCE),
                       [](Engine::SceneObject& root) { root.AddComponent<Engine::AudioSource>(); });
}

} // namespace Templates
