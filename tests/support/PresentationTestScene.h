// Small interface fixtures for presentation tests: an overlay canvas of the default 1080x1920 screen with
// a raycaster and an event system, and helpers to add rects, images and buttons under it. Builds inside
// the current world (make one with Engine::Testing::CoreTestWorld first).
#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

#include <string>

namespace Engine::Testing {

struct OverlayCanvas
{
    SceneObject* root = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;

    explicit OverlayCanvas(std::string name = "Canvas", int sortingOrder = 0)
    {
        Screen::Reset();
        root = &SceneObject::Create(std::move(name));
        canvas = &root->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        root->AddComponent<UiRaycaster>();
        if (EventSystem::Current() == nullptr) {
            events = &SceneObject::Create("EventSystem").AddComponent<EventSystem>();
        } else {
            events = EventSystem::Current();
        }
        Canvas::ForceUpdateCanvases();
    }

    Engine::Transform& Root() { return root->GetTransform(); }
};

// A point-anchored rect of the given size with its centre at `centre` (parent rect space, pivot centred).
inline RectTransform& AddRect(Transform& parent, std::string name, Vector2 centre, Vector2 size)
{
    SceneObject& object = SceneObject::Create(std::move(name), &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return rect;
}

inline Image& AddImage(Transform& parent, std::string name, Vector2 centre, Vector2 size)
{
    RectTransform& rect = AddRect(parent, std::move(name), centre, size);
    return rect.Owner().AddComponent<Image>();
}

inline Button& AddButton(Transform& parent, std::string name, Vector2 centre, Vector2 size)
{
    Image& image = AddImage(parent, std::move(name), centre, size);
    return image.Owner().AddComponent<Button>();
}

// The screen point of a rect-space point of an overlay canvas root (its centre is the screen's centre).
inline Vector2 ScreenOf(Vector2 canvasPoint)
{
    return canvasPoint +
           Vector2(static_cast<float>(Screen::Width()) / 2.0f, static_cast<float>(Screen::Height()) / 2.0f);
}

} // namespace Engine::Testing
