// WidgetLayout: the few lines every scene and screen builder lays its widgets out with.
//
// Place gives an object a RectTransform (the one it has, or a new one) anchored at one point of its
// parent, sized and placed from there. Stretch spreads an object over its whole parent, leaving bottom and
// top bands free. Child makes a named object under parent; Widget does that and places it. Text and
// Picture make a placed child with a label (middle-centred and white unless told otherwise) or an image;
// PictureButton makes a picture that takes taps and is a button tinting it.
#pragma once

#include "engine/scene/Math.h"
#include "engine/ui/Label.h"

#include <string>
#include <string_view>

namespace Engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
} // namespace Engine

namespace Templates::Layout {

Engine::RectTransform& Place(Engine::SceneObject& object, Engine::Vector2 anchor, Engine::Vector2 position,
                             Engine::Vector2 size);
void Stretch(Engine::SceneObject& object, float bottom = 0.0f, float top = 0.0f);
Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name);
Engine::SceneObject& Widget(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                            Engine::Vector2 position, Engine::Vector2 size);
Engine::Label& Text(Engine::SceneObject& parent, std::string name, std::string text, Engine::Vector2 anchor,
                    Engine::Vector2 position, Engine::Vector2 size, float fontSize,
                    Engine::Color colour = Engine::Color::White(),
                    Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter);
Engine::Image& Picture(Engine::SceneObject& parent, std::string name, std::string_view sprite,
                       Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size);
Engine::Button& PictureButton(Engine::SceneObject& parent, std::string name, std::string_view sprite,
                              Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size);

} // namespace Templates::Layout
