// A small scene for the window's tests: a camera over a ground slab with a few boxes (one outlined), a
// sphere, a disc, a sprite standing in the world and a path line, and an overlay canvas (1080x1920 reference)
// with a title bar, a label, a half-filled bar and a button.
#pragma once

#include "engine/camera/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiRaycaster.h"

#include <memory>
#include <string>

namespace WindowTest {

// BuildScene fills a world with a camera, lit shapes and an overlay canvas, and returns the parts
// a test wants to poke at or check. The small helpers below do the repeated work and can be used
// alone: AddShape makes a coloured solid, Place pins a UI rect to one anchor point, AddLabel
// centres text in a parent, and TestSprite registers pictures in the shared library. The world
// must outlive any use of the returned pointers, since they refer to components on its objects.
struct SceneParts
{
    Engine::Camera* camera = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::Button* button = nullptr;
    Engine::Label* label = nullptr;
    Engine::Image* bar = nullptr;
    // Shared with the button's listener, so the count stays valid whichever of the two goes away
    // first.
    std::shared_ptr<int> clicks = std::make_shared<int>(0); // the button's clicks
};

// The library is shared by the whole process, so a second scene finds the sprites of the first. An
// existing name wins: the shape, colour and glyph passed with it are then ignored, so each look
// needs its own name. The final lookup returns the library's own entry, because the local sprite
// dies with this call.
inline const Engine::Sprite* TestSprite(const std::string& name, Engine::SpriteShape shape,
                                        Engine::Color color, std::string glyph = "")
{
    Engine::SpriteLibrary& library = Engine::SpriteLibrary::Shared();
    if (const Engine::Sprite* found = library.Find(name)) {
        return found;
    }
    Engine::Sprite sprite;
    sprite.name = name;
    sprite.shape = shape;
    sprite.color = color;
    sprite.glyph = std::move(glyph);
    sprite.width = 128;
    sprite.height = 128;
    library.Add(sprite);
    return library.Find(name);
}

// Position is the middle of the shape, so something standing on y = 0 needs half its height as y.
// The reference lets callers go on to change the layer, rotation, shader or enabled state.
inline Engine::ShapeRenderer& AddShape(Engine::World& world, const char* name, Engine::Shape shape,
                                       Engine::Vector3 position, Engine::Vector3 size, Engine::Color color)
{
    Engine::SceneObject& object = world.CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<Engine::ShapeRenderer>();
    renderer.SetShape(shape);
    renderer.SetSize(size);
    renderer.InstanceMaterial().SetColor(color);
    return renderer;
}

// Both anchors are the same point, so the size is taken as it is and does not stretch with the
// parent. The position runs from that point to the rect's centre: anchor {0.5, 0} with {0, 220}
// puts the centre 220 above the middle of the parent's bottom edge. An existing RectTransform is
// reused rather than added twice.
inline Engine::RectTransform& Place(Engine::SceneObject& object, Engine::Vector2 anchor,
                                    Engine::Vector2 position, Engine::Vector2 size)
{
    auto* rect = object.GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        rect = &object.AddComponent<Engine::RectTransform>();
    }
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return *rect;
}

// The label sits in the middle of its parent, so the margins follow from the sizes alone: 960x140
// inside the 1000x160 title bar leaves 20 at the sides and 10 above and below.
inline Engine::Label& AddLabel(Engine::World& world, Engine::Transform& parent, const char* name,
                               std::string text, float size, Engine::Vector2 rectSize)
{
    Engine::SceneObject& object = world.CreateObject(name, &parent);
    Place(object, {0.5f, 0.5f}, {0.0f, 0.0f}, rectSize);
    auto& label = object.AddComponent<Engine::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    return label;
}

// Builds the scene into the world's active scene.
inline SceneParts BuildScene(Engine::World& world)
{
    using namespace Engine;
    SceneParts parts;

    SceneObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition(Vector3(0.0f, 7.0f, -9.0f));
    // The view drops 7 over a distance of 10, about 35 degrees, so that tops and fronts of the
    // boxes both show.
    cameraObject.GetTransform().LookAt(Vector3(0.0f, 0.0f, 1.0f));
    parts.camera = &cameraObject.AddComponent<Camera>();
    parts.camera->SetClear(ClearMode::SolidColor);
    parts.camera->SetBackgroundColor(Color(0.55f, 0.75f, 0.95f));

    // Centred at -0.1 and 0.2 thick, the slab has its top at exactly y = 0, the level the boxes
    // and the ball rest on.
    AddShape(world, "Ground", Shape::Box, {0.0f, -0.1f, 2.0f}, {9.0f, 0.2f, 12.0f},
             Color(0.35f, 0.62f, 0.3f));
    AddShape(world, "Red Box", Shape::Box, {-2.5f, 0.6f, 0.0f}, {1.2f, 1.2f, 1.2f},
             Color(0.85f, 0.25f, 0.2f));
    AddShape(world, "Blue Box", Shape::Box, {0.0f, 0.5f, 2.5f}, {1.0f, 1.0f, 1.0f}, Color(0.2f, 0.4f, 0.9f));
    AddShape(world, "Tower", Shape::Box, {2.6f, 1.25f, 1.0f}, {1.0f, 2.5f, 1.0f}, Color(0.95f, 0.8f, 0.2f));
    AddShape(world, "Ball", Shape::Sphere, {-0.5f, 0.7f, -1.5f}, {1.4f, 1.4f, 1.4f}, Color(0.9f, 0.5f, 0.8f));
    // An outlined box, a sprite standing in the world and a path line along the ground.
    const Shader& outlined =
        Shader::Define("WindowTestOutlined", {{"_Color", PropertyKind::Color},
                                              {"_OutlineColor", PropertyKind::Color, Color::Black()},
                                              {"_OutlineWidth", PropertyKind::Float}});
    auto& crate = AddShape(world, "Crate", Shape::Box, {-2.6f, 0.4f, 3.5f}, {0.8f, 0.8f, 0.8f},
                           Color(0.95f, 0.95f, 0.9f));
    crate.InstanceMaterial().SetShader(outlined);
    // The shader gives the outline colour a default of black but the width none, so the crate sets
    // the width itself.
    crate.InstanceMaterial().SetFloat("_OutlineWidth", 0.06f);
    SceneObject& token = world.CreateObject("Token");
    token.GetTransform().SetPosition(Vector3(0.0f, 1.7f, 2.5f));
    token.GetTransform().LookAt(cameraObject.GetTransform().Position());
    // LookAt turns the forward axis to the camera; the half turn then points it away, so that the
    // sprite is viewed along its forward axis and its glyph does not read backwards.
    token.GetTransform().Rotate(Vector3(0.0f, 180.0f, 0.0f));
    token.AddComponent<SpriteRenderer>().SetSprite(
        TestSprite("WindowTestStar", SpriteShape::Star, Color(1.0f, 0.85f, 0.1f), "5"));
    SceneObject& path = world.CreateObject("Path");
    auto& line = path.AddComponent<LineRenderer>();
    // The points lie 0.05 above the ground, and the disc further down 0.02, so that neither falls
    // in the same plane as the slab's top.
    line.SetPositions(
        {{-3.5f, 0.05f, -2.5f}, {-1.5f, 0.05f, -3.0f}, {0.5f, 0.05f, -3.5f}, {3.0f, 0.05f, -1.0f}});
    line.SetWidth(0.15f, 0.35f);
    line.SetColors(Color(1.0f, 1.0f, 1.0f, 0.2f), Color(1.0f, 1.0f, 1.0f, 0.9f));
    AddShape(world, "Marker", Shape::Disc, {1.2f, 0.02f, -2.2f}, {1.5f, 1.0f, 1.5f},
             Color(0.15f, 0.15f, 0.15f, 0.6f));

    SceneObject& events = world.CreateObject("EventSystem");
    events.AddComponent<EventSystem>();

    SceneObject& canvasObject = world.CreateObject("Canvas");
    parts.canvas = &canvasObject.AddComponent<Canvas>();
    // All canvas sizes below are in these units. In a 540x960 window they come out at half size,
    // so the button's centre, 220 units up, is 110 pixels above the bottom.
    canvasObject.AddComponent<CanvasScaler>().SetReferenceResolution(Vector2(1080.0f, 1920.0f));
    canvasObject.AddComponent<UiRaycaster>();
    Transform& root = canvasObject.GetTransform();

    SceneObject& bar = world.CreateObject("Title Bar", &root);
    Place(bar, {0.5f, 1.0f}, {0.0f, -110.0f}, {1000.0f, 160.0f});
    auto& barImage = bar.AddComponent<Image>();
    barImage.SetSprite(
        TestSprite("WindowTestPanel", SpriteShape::RoundRect, Color(0.12f, 0.14f, 0.22f, 0.9f)));
    parts.label = &AddLabel(world, bar.GetTransform(), "Title", "Morvessa <color=#FFD24A>window</color> test",
                            64.0f, {960.0f, 140.0f});

    SceneObject& health = world.CreateObject("Health Bar", &root);
    // Counted down from the top edge, the title bar covers 30 to 190 and this bar 230 to 290, so
    // they do not overlap.
    Place(health, {0.5f, 1.0f}, {0.0f, -260.0f}, {800.0f, 60.0f});
    health.AddComponent<Image>().SetColor(Color(0.1f, 0.1f, 0.1f, 0.8f));
    SceneObject& fill = world.CreateObject("Fill", &health.GetTransform());
    Place(fill, {0.5f, 0.5f}, {0.0f, 0.0f}, {780.0f, 44.0f});
    parts.bar = &fill.AddComponent<Image>();
    parts.bar->SetColor(Color(0.85f, 0.2f, 0.25f));
    parts.bar->SetType(ImageType::Filled);
    parts.bar->SetFillMethod(FillMethod::Horizontal);
    // The full fill is 780 wide, so 0.65 of it shows 507 units.
    parts.bar->SetFillAmount(0.65f);

    SceneObject& coin = world.CreateObject("Coin", &root);
    Place(coin, {0.0f, 1.0f}, {120.0f, -400.0f}, {150.0f, 150.0f});
    coin.AddComponent<Image>().SetSprite(
        TestSprite("WindowTestCoin", SpriteShape::Circle, Color(0.95f, 0.76f, 0.19f), "$"));

    SceneObject& button = world.CreateObject("Play Button", &root);
    Place(button, {0.5f, 0.0f}, {0.0f, 220.0f}, {560.0f, 180.0f});
    button.AddComponent<Image>().SetSprite(
        TestSprite("WindowTestButton", SpriteShape::RoundRect, Color(0.2f, 0.7f, 0.35f)));
    parts.button = &button.AddComponent<Button>();
    // The listener copies the shared pointer. A reference to parts would dangle, because parts is
    // local to this function.
    parts.button->OnClick().AddListener([clicks = parts.clicks] { ++*clicks; });
    AddLabel(world, button.GetTransform(), "Label", "<b>PLAY</b>", 80.0f, {520.0f, 160.0f});
    return parts;
}

} // namespace WindowTest
