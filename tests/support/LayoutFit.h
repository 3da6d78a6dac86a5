// What a person checks on a screen at one window size, as data: every visible widget under a root lies
// inside its container (the nearest ancestor drawn as a picture, or a mask) and inside the screen, and every
// label's text, laid out in the window's own font at the size the canvas draws it, stays inside the
// label's rect. A screen checked at 540x960 and 1080x1920 is checked at both pixel sizes of its text.
//
// The root must hang under a screen-overlay canvas, whose rect is the screen; the caller sets the screen
// size and updates the canvases first. Invisible widgets (a colour with no alpha: hit areas) are
// neither checked nor containers. Needs the window backend's font (FontForLayout): without it a test skips.
#pragma once

#include "engine/backend/window/FontLibrary.h"
#include "engine/backend/window/TextLayout.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// The window's font for measuring, or null when it cannot be had.
inline std::unique_ptr<Engine::FontLibrary> FontForLayout()
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        return nullptr;
    }
    auto path = Engine::FontLibrary::FindFont();
    if (!path) {
        return nullptr;
    }
    auto fonts = Engine::FontLibrary::Open(*path);
    return fonts ? std::move(fonts).Value() : nullptr;
}

struct LayoutBox
{
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;

    bool Inside(const LayoutBox& outer, float slack) const
    {
        return x0 >= outer.x0 - slack && y0 >= outer.y0 - slack && x1 <= outer.x1 + slack &&
               y1 <= outer.y1 + slack;
    }
    bool Overlaps(const LayoutBox& other) const
    {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
};

inline LayoutBox WorldBox(const Engine::RectTransform& rect)
{
    LayoutBox box{1e30f, 1e30f, -1e30f, -1e30f};
    for (const Engine::Vector3& corner : rect.WorldCorners()) {
        box.x0 = std::min(box.x0, corner.x);
        box.y0 = std::min(box.y0, corner.y);
        box.x1 = std::max(box.x1, corner.x);
        box.y1 = std::max(box.y1, corner.y);
    }
    return box;
}

inline std::string PathOf(const Engine::SceneObject& object)
{
    std::string path = object.Name();
    for (const Engine::Transform* at = object.GetTransform().Parent(); at != nullptr; at = at->Parent()) {
        path = at->Owner().Name() + "/" + path;
    }
    return path;
}

inline bool IsVisibleGraphic(const Engine::SceneObject& object)
{
    const auto* graphic = object.GetComponent<Engine::Graphic>();
    return graphic != nullptr && graphic->IsEnabled() && graphic->GetColor().a > 0.0f &&
           object.GetComponent<Engine::RectTransform>() != nullptr;
}

// The placed text of a label in screen pixels (one box per line or run).
inline std::vector<LayoutBox> TextBoxes(const Engine::Label& label, Engine::TextMeasurer& font)
{
    const auto& rect = *label.Owner().GetComponent<Engine::RectTransform>();
    const auto corners = rect.WorldCorners();
    const Engine::Rect local = rect.GetRect();
    const float pixelsPerUnit = local.height > 0.0f ? glm::length(corners[1] - corners[0]) / local.height : 0.0f;
    std::vector<LayoutBox> boxes;
    if (!(pixelsPerUnit > 0.0f)) {
        return boxes;
    }
    const auto& transform = label.GetTransform();
    for (const Engine::PlacedText& piece :
         Engine::TextLayout::Place(label.Runs(), local, label.Alignment(), label.WordWrap(), pixelsPerUnit, font)) {
        const Engine::Vector3 a = transform.TransformPoint(Engine::Vector3(piece.box.XMin(), piece.box.YMin(), 0.0f));
        const Engine::Vector3 b = transform.TransformPoint(Engine::Vector3(piece.box.XMax(), piece.box.YMax(), 0.0f));
        boxes.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    return boxes;
}

// One line for each widget or text under root (active ones only) that leaves its container or the screen.
inline std::vector<std::string> LayoutFaults(const Engine::SceneObject& root, Engine::TextMeasurer& font)
{
    constexpr float SLACK = 1.0f; // pixels
    std::vector<std::string> faults;
    // The screen: the rect of the outermost canvas, which covers it.
    LayoutBox screen{0.0f, 0.0f, static_cast<float>(Engine::Screen::Width()),
                     static_cast<float>(Engine::Screen::Height())};
    for (const Engine::Transform* at = &root.GetTransform(); at != nullptr; at = at->Parent()) {
        const auto* rect = at->Owner().GetComponent<Engine::RectTransform>();
        if (at->Owner().GetComponent<Engine::Canvas>() != nullptr && rect != nullptr) {
            screen = WorldBox(*rect);
        }
    }
    const std::string size = fmt::format("{0}x{1}", Engine::Screen::Width(), Engine::Screen::Height());
    std::vector<const Engine::SceneObject*> open{&root};
    while (!open.empty()) {
        const Engine::SceneObject& object = *open.back();
        open.pop_back();
        const Engine::Transform& transform = object.GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
            if (transform.Child(i).Owner().ActiveSelf()) {
                open.push_back(&transform.Child(i).Owner());
            }
        }
        if (!IsVisibleGraphic(object)) {
            continue;
        }
        const LayoutBox box = WorldBox(*object.GetComponent<Engine::RectTransform>());
        if (box.x1 - box.x0 < SLACK || box.y1 - box.y0 < SLACK) {
            continue; // scaled to nothing (yet)
        }
        if (!box.Inside(screen, SLACK)) {
            faults.push_back(fmt::format("{0} at {1}: leaves the screen", PathOf(object), size));
        }
        for (const Engine::Transform* at = object.GetTransform().Parent(); at != nullptr; at = at->Parent()) {
            const Engine::SceneObject& holder = at->Owner();
            const auto* mask = holder.GetComponent<Engine::RectMask>();
            const bool masks = mask != nullptr && mask->IsEnabled() && holder.GetComponent<Engine::RectTransform>();
            if (!masks && (holder.GetComponent<Engine::Image>() == nullptr || !IsVisibleGraphic(holder))) {
                continue;
            }
            if (!box.Inside(WorldBox(*holder.GetComponent<Engine::RectTransform>()), SLACK)) {
                faults.push_back(fmt::format("{0} at {1}: runs past {2}", PathOf(object), size, holder.Name()));
            }
            break;
        }
        if (const auto* label = object.GetComponent<Engine::Label>(); label != nullptr) {
            for (const LayoutBox& text : TextBoxes(*label, font)) {
                if (!text.Inside(box, SLACK)) {
                    faults.push_back(
                        fmt::format("{0} at {1}: the text \"{2}\" runs out of its rect", PathOf(object), size,
                                    label->Text()));
                    break;
                }
            }
        }
    }
    return faults;
}

} // namespace Testing
