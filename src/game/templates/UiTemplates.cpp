/*
 * Hands the world's template registry four named builders, which dress the root object they are
 * given when called. The two canvases go through BuildCanvas and differ only in tag and sorting
 * order. The two panels start as a fully transparent image stretched over the parent. The builders
 * capture nothing, so they hold no reference to the world passed to Register.
 */
#include "game/templates/UiTemplates.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "voskari/ui_system/core/ImageBlackPanel.h"

#include <string>

namespace Templates {

namespace {

// Anchors at the parent's opposite corners with a zero size delta make the rectangle exactly the
// parent's size, and it follows when the parent is resized.
void Stretch(Engine::RectTransform& rect)
{
    rect.SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
    rect.SetSizeDelta(Engine::Vector2(0.0f));
    rect.SetAnchoredPosition(Engine::Vector2(0.0f));
}

void BuildCanvas(Engine::SceneObject& root, std::string_view tag, int sortingOrder)
{
    root.SetTag(std::string(tag));
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::ScreenOverlay);
    // The higher order lies in front: 10 for the screen canvas against 0 for the main one.
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetMode(Engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Engine::Vector2(1080.0f, 1920.0f));
    root.AddComponent<Engine::UiRaycaster>();
}

} // namespace

void UiTemplates::Register(Engine::World& world)
{
    Engine::TemplateRegistry& templates = world.Templates();
    templates.Register(std::string(MAIN_CANVAS),
                       [](Engine::SceneObject& root) { BuildCanvas(root, MAIN_CANVAS, MAIN_CANVAS_ORDER); });
    templates.Register(std::string(SCREEN_CANVAS), [](Engine::SceneObject& root) {
        BuildCanvas(root, SCREEN_CANVAS, SCREEN_CANVAS_ORDER);
    });
    templates.Register(std::string(BLACK_PANEL), [](Engine::SceneObject& root) {
        auto& image = root.AddComponent<Engine::Image>();
        // Alpha 0 hides the image but does not stop it from taking taps; that depends on the
        // raycast flag set next.
        image.SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        image.SetRaycastTarget(true); // blocks what lies below the dimming screen
        Stretch(image.Rect());
        root.AddComponent<Voskari::UIDomain::Core::ImageBlackPanel>();
    });
    templates.Register(std::string(LOCK_PANEL), [](Engine::SceneObject& root) {
        auto& image = root.AddComponent<Engine::Image>();
        image.SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        image.SetRaycastTarget(true);
        Stretch(image.Rect());
    });
}

} // namespace Templates
