/*
 * Creates and positions interface objects for the template builders. The functions stack up:
 * PictureButton extends Picture, which, like Text and Widget, makes a Child and then calls Place.
 * Place and Stretch both go through Rect, so they work on an object with or without a
 * RectTransform and may be called again to lay it out anew.
 */
#include "game/templates/WidgetLayout.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Templates::Layout {

namespace {

Engine::RectTransform& Rect(Engine::SceneObject& object)
{
    Engine::RectTransform* rect = object.GetComponent<Engine::RectTransform>();
    return rect != nullptr ? *rect : object.AddComponent<Engine::RectTransform>();
}

} // namespace

Engine::RectTransform& Place(Engine::SceneObject& object, Engine::Vector2 anchor, Engine::Vector2 position,
                             Engine::Vector2 size)
{
    Engine::RectTransform& rect = Rect(object);
    // With both anchors on one point the size delta is the widget's actual size, whatever size the
    // parent has.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The size delta is relative to the parent here, so the bands are subtracted from the height, and
// the centre moves by half their difference. With a centred pivot, bottom 100 and top 300 in a
// parent 1920 high give a height of 1520 and a centre 100 below the middle, which leaves exactly
// those bands.
void Stretch(Engine::SceneObject& object, float bottom, float top)
{
    Engine::RectTransform& rect = Rect(object);
    rect.SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
    rect.SetSizeDelta(Engine::Vector2(0.0f, -(bottom + top)));
    rect.SetAnchoredPosition(Engine::Vector2(0.0f, (bottom - top) / 2.0f));
}

Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name)
{
    return Engine::SceneObject::Create(std::move(name), &parent.GetTransform());
}

Engine::SceneObject& Widget(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                            Engine::Vector2 position, Engine::Vector2 size)
{
    Engine::SceneObject& object = Child(parent, std::move(name));
    Place(object, anchor, position, size);
    return object;
}

Engine::Label& Text(Engine::SceneObject& parent, std::string name, std::string text, Engine::Vector2 anchor,
                    Engine::Vector2 position, Engine::Vector2 size, float fontSize, Engine::Color colour,
                    Engine::TextAlignment alignment)
{
    Engine::SceneObject& object = Child(parent, std::move(name));
    auto& label = object.AddComponent<Engine::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(colour);
    Place(object, anchor, position, size);
    return label;
}

Engine::Image& Picture(Engine::SceneObject& parent, std::string name, std::string_view sprite,
                       Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size)
{
    Engine::SceneObject& object = Child(parent, std::move(name));
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    Place(object, anchor, position, size);
    return image;
}

Engine::Button& PictureButton(Engine::SceneObject& parent, std::string name, std::string_view sprite,
                              Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size)
{
    Engine::Image& image = Picture(parent, std::move(name), sprite, anchor, position, size);
    // Picture leaves this flag alone; without it the button might receive no taps.
    image.SetRaycastTarget(true);
    auto& button = image.Owner().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

} // namespace Templates::Layout
