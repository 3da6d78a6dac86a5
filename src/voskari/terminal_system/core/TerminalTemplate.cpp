/*
 * Builds the terminal's view in code, as a tree of objects under a given root, and registers the
 * builder under the name that TerminalSystem looks up. Small helpers place a child, give it a
 * background and give it a label; Build combines them and finally hands the finished parts to
 * TerminalUI. Nothing here connects listeners or commands: that happens in
 * TerminalUI::Initialization, after the template has been instantiated.
 */
#include "voskari/terminal_system/core/TerminalTemplate.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "voskari/terminal_system/core/FpsCounter.h"
#include "voskari/terminal_system/core/TerminalSystem.h"
#include "voskari/terminal_system/core/TerminalUI.h"

#include <string>

namespace Voskari::TerminalDomain::Core {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

// A child placed by its centre at position from the anchor point of its parent.
SceneObject& Placed(SceneObject& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size)
{
    SceneObject& object = SceneObject::Create(std::move(name), &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // Both anchors are the same point, so the child keeps a fixed size; the root below uses two
    // different corners to stretch instead.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

Engine::Image& Backdrop(SceneObject& object, Color colour, bool takesTaps)
{
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite("White");
    image.SetColor(colour);
    // Decides whether the image catches taps. The input line and the button need them; the output
    // line passes false so that it does not block what lies beneath.
    image.SetRaycastTarget(takesTaps);
    return image;
}

Engine::Label& Text(SceneObject& object, float fontSize, Engine::TextAlignment alignment)
{
    auto& label = object.AddComponent<Engine::Label>();
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(Color::White());
    // Labels do not take taps, so a tap on the text of the button or input line is left to the
    // image behind it.
    label.SetRaycastTarget(false);
    return label;
}

void Build(SceneObject& root)
{
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::ScreenOverlay);
    canvas.SetSortingOrder(TerminalTemplate::SORTING_ORDER);
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetMode(Engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Vector2(1080.0f, 1920.0f));
    root.AddComponent<Engine::UiRaycaster>();
    auto& rootRect = root.AddComponent<Engine::RectTransform>();
    // Anchored from corner to corner with no extra size, the root fills the whole screen area.
    rootRect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rootRect.SetSizeDelta(Vector2(0.0f));

    // Offsets run down from the top edge to the centre. At 260 with a height of 90 this line
    // covers 215 to 305; the input line, at 160, covers 115 to 205, which leaves a gap of 10.
    SceneObject& output =
        Placed(root, "Output", Vector2(0.5f, 1.0f), Vector2(0.0f, -260.0f), Vector2(1040.0f, 90.0f));
    Backdrop(output, Color(0.0f, 0.0f, 0.0f, 0.7f), false);
    SceneObject& outputText = Placed(output, "Text", Vector2(0.5f), Vector2(0.0f), Vector2(1000.0f, 80.0f));
    auto& outputLabel = Text(outputText, 34.0f, Engine::TextAlignment::MiddleLeft);

    SceneObject& input =
        Placed(root, "Input", Vector2(0.5f, 1.0f), Vector2(0.0f, -160.0f), Vector2(1040.0f, 90.0f));
    Backdrop(input, Color(0.05f, 0.06f, 0.1f, 0.9f), true);
    SceneObject& inputText = Placed(input, "Text", Vector2(0.5f), Vector2(0.0f), Vector2(1000.0f, 80.0f));
    auto& inputLabel = Text(inputText, 40.0f, Engine::TextAlignment::MiddleLeft);
    // Replaces the white set by Text, so it has to follow that call.
    inputLabel.SetColor(Color(0.6f, 1.0f, 0.6f, 1.0f));
    auto& field = input.AddComponent<Engine::InputField>();
    field.SetTextLabel(&inputLabel);

    // Centred 45 from the left edge and 70 wide, the button covers 10 to 80 across.
    SceneObject& toggle =
        Placed(root, "TerminalButton", Vector2(0.0f, 1.0f), Vector2(45.0f, -380.0f), Vector2(70.0f, 70.0f));
    auto& toggleImage = Backdrop(toggle, Color(0.0f, 0.0f, 0.0f, 0.45f), true);
    auto& button = toggle.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&toggleImage);
    SceneObject& toggleText = Placed(toggle, "Text", Vector2(0.5f), Vector2(0.0f), Vector2(70.0f, 70.0f));
    Text(toggleText, 32.0f, Engine::TextAlignment::MiddleCenter).SetText(">_");

    SceneObject& fps =
        Placed(root, "Fps", Vector2(0.0f, 1.0f), Vector2(130.0f, -460.0f), Vector2(220.0f, 60.0f));
    auto& fpsLabel = Text(fps, 40.0f, Engine::TextAlignment::MiddleLeft);
    // The counter sits on the root and its label on a child, so hiding the label's object leaves
    // the object that counts active.
    auto& counter = root.AddComponent<FpsCounter>();
    counter.SetLabel(&fpsLabel);

    // Added last, because it needs pointers to the parts created above.
    auto& ui = root.AddComponent<TerminalUI>();
    ui.SetParts(TerminalUI::Parts{&outputLabel, &output, &field, &button, &counter});
}

} // namespace

void TerminalTemplate::Register()
{
    // Has to run before the terminal's posted load, which fails if the template is not there.
    // Using the terminal's own constant keeps the two names equal.
    Engine::Resources::RegisterTemplate(std::string(TerminalSystem::TEMPLATE_NAME), &Build);
}

} // namespace Voskari::TerminalDomain::Core
