/*
 * Builds the tutorial overlay, the trap hint, the roll hint and two small templates. AddTutorialUi
 * creates its layers in a fixed order under Root, from the dark screen and the tap button up to
 * the text panel and the hands, and then gives TutorialUi pointers to them. The blocker, the panel
 * and both hands start inactive. Holes and the indicator are named by template, so Register must
 * have run before either is asked for.
 */
#include "game/templates/TutorialTemplates.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/templates/WidgetLayout.h"
#include "game/tutorials/RollButtonTutorial.h"
#include "game/tutorials/TutorialIndicator.h"
#include "game/tutorials/TutorialText.h"
#include "game/tutorials/TutorialTrap.h"
#include "game/tutorials/TutorialUi.h"

#include <string>

namespace Templates {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Layout::Widget;
using Tutorials::ETextPanelPosition;

// Alpha 0 makes the image invisible, yet with raycast on it still takes taps over its whole area;
// that is how the root, the tap button and the blocker work.
Engine::Image& ClearImage(SceneObject& object, bool raycast)
{
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite("White");
    image.SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    image.SetRaycastTarget(raycast);
    return image;
}

SceneObject& Stretched(SceneObject& parent, std::string name)
{
    SceneObject& object = Layout::Child(parent, std::move(name));
    Layout::Stretch(object);
    return object;
}

// Must stay above the 31 of a focused object; at a lower order the focused object would cover the
// hand. The splash at 100 still lies over it.
constexpr int HAND_SORTING_ORDER = 32;

// Both of the overlay's hands are built here and differ only in name and sprite. The returned rect
// is what TutorialUi receives as uiArrow and uiArrowHold.
Engine::RectTransform& Hand(SceneObject& parent, std::string name, std::string_view sprite)
{
    SceneObject& hand =
        Widget(parent, std::move(name), Vector2(0.5f), Vector2(0.0f), Vector2(170.0f, 170.0f));
    auto& rect = *hand.GetComponent<Engine::RectTransform>();
    rect.SetPivot(Vector2(0.5f, 1.0f)); // the fingertip at the point it shows
    auto& image = hand.AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    // Drawn over a focused object too (which sorts at 31), taking no taps.
    auto& canvas = hand.AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(HAND_SORTING_ORDER);
    hand.SetActive(false);
    return rect;
}

void BuildHole(SceneObject& root)
{
    Layout::Place(root, Vector2(0.5f), Vector2(0.0f), Vector2(200.0f, 200.0f));
    auto& image = root.AddComponent<Engine::Image>();
    image.SetSprite("TutorialHole");
    image.SetRaycastTarget(false);
}

void BuildIndicator(SceneObject& root)
{
    Layout::Place(root, Vector2(0.5f), Vector2(0.0f), Vector2(120.0f, 120.0f));
    auto& image = root.AddComponent<Engine::Image>();
    image.SetSprite("TutorialHand");
    image.SetRaycastTarget(false);
}

} // namespace

void TutorialTemplates::Register(Engine::World& world)
{
    Engine::TemplateRegistry& templates = world.Templates();
    templates.Register(std::string(HOLE), BuildHole);
    templates.Register(std::string(INDICATOR), BuildIndicator);
}

UI::Tutorial::TutorialUi& TutorialTemplates::AddTutorialUi(Engine::World& world)
{
    SceneObject& top = world.CreateObject(std::string(TUTORIAL_UI_OBJECT));
    auto& canvas = top.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::ScreenOverlay);
    canvas.SetSortingOrder(SORTING_ORDER);
    auto& scaler = top.AddComponent<Engine::CanvasScaler>();
    scaler.SetMode(Engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Vector2(1080.0f, 1920.0f));
    top.AddComponent<Engine::UiRaycaster>();

    SceneObject& root = Stretched(top, "Root");
    auto& rootImage = ClearImage(root, true);
    SceneObject& backdrop = Stretched(root, "BlackScreen");
    auto& blackScreen = backdrop.AddComponent<Engine::Image>();
    blackScreen.SetColor(Color(0.0f, 0.0f, 0.0f, 0.55f));
    blackScreen.SetRaycastTarget(false);
    SceneObject& tap = Stretched(root, "TutorialTapButton");
    ClearImage(tap, true);
    auto& button = tap.AddComponent<Engine::Button>();
    SceneObject& holes = Stretched(root, "Holes");
    // Created after the tap button, so once active it lies over the button and takes its taps.
    SceneObject& blocker = Stretched(root, "Blocker");
    ClearImage(blocker, true);
    blocker.SetActive(false);

    SceneObject& panel =
        Widget(root, "TextPanel", Vector2(0.5f, 0.72f), Vector2(0.0f), Vector2(960.0f, 330.0f));
    auto& panelImage = panel.AddComponent<Engine::Image>();
    panelImage.SetSprite("Panel");
    panelImage.SetColor(Color(0.17f, 0.18f, 0.27f, 0.96f));
    // With raycasts on, the panel would swallow taps on its area and they would not reach the tap
    // button below. The same holds for the text and the mark.
    panelImage.SetRaycastTarget(false);
    auto& text = Layout::Text(panel, "TutorialText", "", Vector2(0.5f), Vector2(0.0f, 25.0f),
                              Vector2(900.0f, 250.0f), 50.0f);
    text.SetWordWrap(true);
    text.SetRaycastTarget(false);
    auto& mark = Layout::Text(panel, "TapToContinue",
                              Tutorials::TutorialTexts::Resolve("Tutorial_TapToContinue", "Tap to continue"),
                              Vector2(0.5f, 0.0f), Vector2(0.0f, 40.0f), Vector2(600.0f, 60.0f), 36.0f,
                              Color(1.0f, 0.82f, 0.3f, 1.0f));
    mark.SetRaycastTarget(false);
    panel.SetActive(false);

    UI::Tutorial::TutorialUi::Parts parts;
    // Each y is a share of the canvas height, measured from the bottom. At a height of 1920, Down
    // lies at 422 and Top at 1651; a panel 330 high centred on Top ends at 1816, still inside.
    const struct
    {
        ETextPanelPosition position;
        const char* name;
        float y;
    } anchors[] = {{ETextPanelPosition::MiddleTop, "MiddleTop", 0.66f},
                   {ETextPanelPosition::Down, "Down", 0.22f},
                   {ETextPanelPosition::Middle, "Middle", 0.5f},
                   {ETextPanelPosition::Top, "Top", 0.86f}};
    // The markers go under top, beside Root, so switching Root off leaves them active.
    SceneObject& positions = Stretched(top, "PanelPositions");
    for (const auto& anchor : anchors) {
        SceneObject& place =
            Widget(positions, anchor.name, Vector2(0.5f, anchor.y), Vector2(0.0f), Vector2(10.0f));
        parts.positions.push_back({anchor.position, place.GetComponent<Engine::RectTransform>()});
    }

    parts.root = &root;
    parts.rootImage = &rootImage;
    // The mark's whole object is handed over, so it can be shown or hidden apart from the panel's
    // text.
    parts.tapToContinue = &mark.Owner();
    parts.text = &text;
    parts.button = &button;
    parts.holesRoot = holes.GetComponent<Engine::RectTransform>();
    parts.uiArrow = &Hand(root, "TutorialHand", "TutorialHand");
    parts.uiArrowHold = &Hand(root, "TutorialHoldHand", "TutorialHoldHand");
    parts.holeTemplate = std::string(HOLE);
    parts.blackScreen = &blackScreen;
    parts.textPanel = panel.GetComponent<Engine::RectTransform>();
    parts.blocker = &blocker;
    auto& overlay = top.AddComponent<UI::Tutorial::TutorialUi>();
    overlay.SetParts(parts);
    top.AddComponent<UI::Tutorial::TutorialIndicator>().SetIndicatorTemplate(std::string(INDICATOR));
    return overlay;
}

Engine::SceneObject& TutorialTemplates::AddTrapHint(Engine::World& world)
{
    // The object gets no picture or rect here: it carries only the component and the context with
    // its words.
    SceneObject& object = world.CreateObject(std::string(TRAP_OBJECT));
    object.AddComponent<Tutorials::TutorialTrap>().SetTutorialContext(
        {"Tutorial_Trap",
         "Careful! A [green]trap[/green] hurts you and hands the turn to the enemy. Roll on!"});
    return object;
}

UI::Tutorial::RollButtonTutorial& TutorialTemplates::AddRollHint(Engine::SceneObject& parent)
{
    // The hint's root fills the parent, so the hand's anchor at the bottom centre is that of the
    // parent itself, at any size.
    SceneObject& hint = Layout::Child(parent, "RollButtonTutorial");
    Layout::Stretch(hint);
    // The fingertip on the roll button's right half.
    SceneObject& hand =
        Widget(hint, "RollHintHand", Vector2(0.5f, 0.0f), Vector2(150.0f, 170.0f), Vector2(170.0f, 170.0f));
    // With the pivot at the top centre the tip sits 150 right of the middle and 170 up. The
    // picture, 170 high, hangs below it and ends at the parent's bottom edge.
    hand.GetComponent<Engine::RectTransform>()->SetPivot(Vector2(0.5f, 1.0f));
    auto& image = hand.AddComponent<Engine::Image>();
    image.SetSprite("TutorialHand");
    image.SetRaycastTarget(false);
    auto& tutorial = hint.AddComponent<UI::Tutorial::RollButtonTutorial>();
    tutorial.SetHand(&hand);
    return tutorial;
}

} // namespace Templates
