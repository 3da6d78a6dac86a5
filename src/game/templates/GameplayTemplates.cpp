/*
 * Assembles the battle's board and dice objects from shapes, sprites, labels and particles.
 * Register files each builder under a template name, and a builder fills the root object it is
 * given with children and components. Where there is a behaviour such as TileBase or RiggedDice,
 * it is added last and handed references to the parts just made. Templates point at one another by
 * name: the tile names its action tile and doubling flourish, and the die its landing dust, so
 * those names must be registered too. Tiles share one material and dice another.
 */
#include "game/templates/GameplayTemplates.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/managements/gameplay/board/ActionTileBase.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/board/TileDoubleAnimation.h"
#include "game/managements/gameplay/dice/DiceSumFlyText.h"
#include "game/managements/gameplay/dice/RiggedDice.h"

#include <memory>
#include <string>

namespace Templates {

namespace {

using namespace Managements::Gameplay;

// Used twice: as the tile shader's default base colour and as the Blank entry in BuildTile's
// table. Changing it moves both together, so an uncoloured tile and a blank one keep matching.
constexpr Engine::Color kStone{0.36f, 0.34f, 0.40f, 1.0f};
constexpr Engine::Color kTileOutline{0.06f, 0.06f, 0.08f, 1.0f};

// The fields are positional: in a Float row, white merely fills the colour slot so that the fourth
// value can carry the number, here a width of 0.05.
const Engine::Shader& TileShader()
{
    return Engine::Shader::Define(
        "BoardTile", {{"_BaseColor", Engine::PropertyKind::Color, kStone},
                      {"_OutlineColor", Engine::PropertyKind::Color, kTileOutline},
                      {"_OutlineWidth", Engine::PropertyKind::Float, Engine::Color::White(), 0.05f}});
}

// The outline width defaults to 0, so a die shows no outline until something raises that property.
const Engine::Shader& DiceShader()
{
    return Engine::Shader::Define(
        "RiggedDice", {{"_Color", Engine::PropertyKind::Color, Engine::Color(0.96f, 0.95f, 0.90f, 1.0f)},
                       {"_OutlineColorVertex", Engine::PropertyKind::Color, Engine::Color::Black()},
                       {"_OutlineWidth", Engine::PropertyKind::Float, Engine::Color::White(), 0.0f}});
}

// A flat quad facing up (+Y), for sprites and labels lying on a tile.
Engine::Quaternion FaceUp()
{
    // The quarter turn about X takes local -Z, the side a sprite is seen from, to +Y, and local +Y
    // to +Z. The top of an icon or text therefore points towards the tile's far side.
    return Engine::Math::AngleAxis(90.0f, Engine::Math::Right);
}

// A world-space canvas lying on the tile (interface units a hundredth of a world unit), holding the label
// as its child at scale 1, so that scaling the label (its pulse) is relative to its own size.
Engine::Label& AddWorldLabel(Engine::SceneObject& parent, const char* name, Engine::Vector2 size, float fontSize,
                             Engine::Vector3 position)
{
    Engine::SceneObject& holder = Engine::SceneObject::Create(std::string(name) + "Canvas", &parent.GetTransform());
    auto& canvas = holder.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::WorldSpace);
    canvas.Rect().SetSizeDelta(size);
    holder.GetTransform().SetLocalPosition(position);
    holder.GetTransform().SetLocalRotation(FaceUp());
    // Size and font stay in interface units and shrink only here: the action tile's 230 x 52 label
    // becomes 2.3 x 0.52 world units. Scaling the label instead would be lost as soon as its pulse
    // set a new scale.
    holder.GetTransform().SetLocalScale(Engine::Vector3(0.01f));
    Engine::SceneObject& text = Engine::SceneObject::Create(name, &holder.GetTransform());
    auto& label = text.AddComponent<Engine::Label>();
    label.Rect().SetSizeDelta(size);
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAlignment::MiddleCenter);
    label.SetColor(Engine::Color::White());
    // The text is never the target of an interface ray, so it cannot catch one in place of what
    // lies beneath it.
    label.SetRaycastTarget(false);
    return label;
}

void BuildTile(Engine::SceneObject& root)
{
    // Made once, when the first tile is built, and then shared by every tile. Writing a colour
    // into this material would recolour the whole board, so a single tile's colour has to be
    // applied some other way.
    static const std::shared_ptr<Engine::Material> material = [] {
        auto made = Engine::Material::Make(TileShader());
        made->SetName("BoardTile");
        return made;
    }();
    Engine::SceneObject& mesh = Engine::SceneObject::Create("Mesh", &root.GetTransform());
    // The layer goes on the child that carries the collider, not on the root, because a
    // layer-filtered ray tests the collider's object. If the collider moves to another object, the
    // layer must move with it, or TileLayerMask will no longer match.
    mesh.SetLayer(GameplayTemplates::TILE_LAYER);
    auto& renderer = mesh.AddComponent<Engine::ShapeRenderer>();
    renderer.SetShape(Engine::Shape::Box);
    renderer.SetSize(Engine::Vector3(2.0f, 0.25f, 1.6f));
    renderer.SetSharedMaterial(material);
    auto& collider = mesh.AddComponent<Engine::BoxCollider>();
    // Must equal the renderer's size, or the area that can be hit differs from the box that is
    // seen.
    collider.SetSize(Engine::Vector3(2.0f, 0.25f, 1.6f));
    Engine::SceneObject& direction = Engine::SceneObject::Create("Direction", &root.GetTransform());

    auto& tile = root.AddComponent<TileBase>();
    TileBase::SceneReferences references;
    references.directionRoot = &direction;
    references.collider = &collider;
    references.meshRenderer = &renderer;
    references.actionTileTemplate = std::string(GameplayTemplates::ACTION_TILE);
    references.doubleAnimationTemplate = std::string(GameplayTemplates::TILE_DOUBLE_ANIMATION);
    // Each row gives a text, a tile type and a colour. Coin and Health share "+", so within this
    // table only gold against green tells them apart.
    references.actionTileData = {
        {"", ETileType::Blank, kStone},
        {"+", ETileType::Coin, Engine::Color(0.80f, 0.62f, 0.12f, 1.0f)},
        {"+", ETileType::Health, Engine::Color(0.22f, 0.58f, 0.30f, 1.0f)},
        {"x", ETileType::Attack, Engine::Color(0.72f, 0.22f, 0.18f, 1.0f)},
        {"-", ETileType::Trap, Engine::Color(0.38f, 0.22f, 0.55f, 1.0f)},
        {"", ETileType::Home, Engine::Color(0.20f, 0.42f, 0.78f, 1.0f)},
    };
    tile.SetSceneReferences(std::move(references));
}

void BuildActionTile(Engine::SceneObject& root)
{
    Engine::SceneObject& icon = Engine::SceneObject::Create("Icon", &root.GetTransform());
    // The tile's box is 0.25 high and centred, so its top is at 0.125. With both roots at the same
    // origin, a height of 0.14 leaves the icon and label 0.015 above it, enough to keep the
    // surfaces from flickering through each other.
    icon.GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 0.14f, 0.22f));
    icon.GetTransform().SetLocalRotation(FaceUp());
    icon.GetTransform().SetLocalScale(Engine::Vector3(0.62f));
    auto& sprite = icon.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSortingOrder(1);
    // Centred at z = -0.46 and 0.52 deep, the label spans -0.72 to -0.20, inside the tile's near
    // edge at -0.8 and on the near side of the icon.
    Engine::Label& label =
        AddWorldLabel(root, "Label", Engine::Vector2(230.0f, 52.0f), 36.0f, Engine::Vector3(0.0f, 0.14f, -0.46f));
    root.AddComponent<ActionTileBase>().SetSceneReferences(&label, &sprite);
}

void BuildTileDoubleAnimation(Engine::SceneObject& root)
{
    // TextStart and TextTarget are bare markers: they draw nothing, and only their positions
    // matter, 0.7 units apart in height.
    Engine::SceneObject& start = Engine::SceneObject::Create("TextStart", &root.GetTransform());
    start.GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 0.3f, 0.0f));
    Engine::SceneObject& target = Engine::SceneObject::Create("TextTarget", &root.GetTransform());
    target.GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 1.0f, 0.0f));
    Engine::SceneObject& sign = Engine::SceneObject::Create("Sign", &root.GetTransform());
    auto& sprite = sign.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite("TileDouble");
    // Sorts above the action icon (1) and the die faces (2), so the sign is not hidden behind
    // either.
    sprite.SetSortingOrder(3);
    sign.GetTransform().SetLocalScale(Engine::Vector3(0.8f));
    Engine::SceneObject& burst = Engine::SceneObject::Create("Burst", &root.GetTransform());
    auto& particle = burst.AddComponent<Engine::ParticleEffect>();
    // Has to stay a reference: the assignments below edit the effect's own settings, and a copy
    // would be thrown away.
    Engine::ParticleSettings& settings = particle.MutableSettings();
    settings.duration = 0.6f;
    settings.burst = 16;
    // With no steady emission, all the particles come from the single burst of 16.
    settings.emissionRate = 0.0f;
    settings.startLifetimeMin = 0.3f;
    settings.startLifetimeMax = 0.6f;
    settings.startSpeed = 2.5f;
    settings.startSize = 0.15f;
    settings.startColor = Engine::Color(1.0f, 0.85f, 0.25f, 1.0f);
    settings.spread = 60.0f;
    root.AddComponent<TileDoubleAnimation>().SetSceneReferences(&particle, &sprite, &start, &target);
}

void BuildDie(Engine::SceneObject& root)
{
    static const std::shared_ptr<Engine::Material> material = [] {
        auto made = Engine::Material::Make(DiceShader());
        made->SetName("RiggedDice");
        return made;
    }();
    auto& renderer = root.AddComponent<Engine::ShapeRenderer>();
    renderer.SetShape(Engine::Shape::Box);
    renderer.SetSize(Engine::Vector3(1.0f));
    renderer.SetSharedMaterial(material);
    // One face sprite per face, each on the side its default direction points out of.
    const Engine::Vector3 faces[6] = {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int k = 0; k < 6; ++k) {
        // The position in the array is what ties a number to a side: entry k is face k + 1, which
        // puts 1 opposite 6, 2 opposite 4 and 3 opposite 5. Reordering the entries moves the
        // sprites to other sides.
        const Engine::Vector3 out = faces[k];
        Engine::SceneObject& face = Engine::SceneObject::Create("Face" + std::to_string(k + 1), &root.GetTransform());
        // LookRotation needs an up vector that is not parallel to the view direction. Faces 3 and
        // 5 point along Y, so they take Forward instead of Up.
        const Engine::Vector3 up = std::abs(out.y) > 0.5f ? Engine::Math::Forward : Engine::Math::Up;
        // A sprite is seen from its local -Z side, so it looks inwards, along -out, to show
        // outwards. Face 2, with out = (1, 0, 0), looks along -X and sits at x = 0.505, just clear
        // of the cube's side at 0.5.
        face.GetTransform().SetLocalRotation(Engine::Math::LookRotation(-out, up));
        face.GetTransform().SetLocalPosition(out * 0.505f);
        face.GetTransform().SetLocalScale(Engine::Vector3(0.9f));
        auto& sprite = face.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite("DiceFace" + std::to_string(k + 1));
        sprite.SetSortingOrder(2);
    }
    root.AddComponent<RiggedDice>().SetSceneReferences(&renderer, std::string(GameplayTemplates::DICE_LANDING_DUST),
                                                       nullptr);
}

// Shared by the landing dust and the double-dice particle, which differ only in colour, count and
// duration. Particles live up to 0.5 s whatever the duration, so those of the 0.3 s landing dust
// can outlast it; removing the object at 0.3 s would cut them short.
void BuildDust(Engine::SceneObject& root, Engine::Color color, int burst, float duration)
{
    auto& particle = root.AddComponent<Engine::ParticleEffect>();
    Engine::ParticleSettings& settings = particle.MutableSettings();
    settings.duration = duration;
    settings.burst = burst;
    settings.emissionRate = 0.0f;
    settings.startLifetimeMin = 0.3f;
    settings.startLifetimeMax = 0.5f;
    settings.startSpeed = 1.5f;
    settings.startSize = 0.18f;
    settings.startColor = color;
    settings.spread = 80.0f;
}

// Adds a RectTransform but no Canvas, so the object has to be placed under an existing canvas to
// be drawn. Its sizes are in that canvas's units, unlike the tile labels, which bring their own
// scaled canvas.
void BuildFlyText(Engine::SceneObject& root)
{
    auto& rect = root.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta(Engine::Vector2(260.0f, 200.0f));
    Engine::SceneObject& textObject = Engine::SceneObject::Create("Text", &root.GetTransform());
    auto& text = textObject.AddComponent<Engine::Label>();
    text.Rect().SetSizeDelta(Engine::Vector2(260.0f, 200.0f));
    text.SetFontSize(150.0f);
    text.SetAlignment(Engine::TextAlignment::MiddleCenter);
    text.SetColor(Engine::Color(1.0f, 0.92f, 0.35f, 1.0f));
    text.SetRaycastTarget(false);
    root.AddComponent<DiceSumFlyText>().SetSceneReferences(&text, &rect);
}

} // namespace

// Built from the same constant that BuildTile sets on the mesh, so a physics query filtered by
// this mask finds the tile colliders.
std::uint32_t GameplayTemplates::TileLayerMask()
{
    return Engine::LayerMask::Of(TILE_LAYER);
}

void GameplayTemplates::Register(Engine::World& world)
{
    // The layer name is set through a static call that takes no world, so it is shared by all
    // worlds, while the templates below belong to this one.
    Engine::LayerMask::SetLayerName(TILE_LAYER, std::string(TILE_LAYER_NAME));
    Engine::TemplateRegistry& templates = world.Templates();
    templates.Register(std::string(BOARD_TILE), &BuildTile);
    templates.Register(std::string(ACTION_TILE), &BuildActionTile);
    templates.Register(std::string(TILE_DOUBLE_ANIMATION), &BuildTileDoubleAnimation);
    templates.Register(std::string(RIGGED_DICE), &BuildDie);
    // A builder receives only the root, so the lambda supplies BuildDust's remaining arguments; it
    // captures nothing and can safely outlive this call.
    templates.Register(std::string(DICE_LANDING_DUST), [](Engine::SceneObject& root) {
        BuildDust(root, Engine::Color(0.85f, 0.80f, 0.70f, 0.9f), 12, 0.3f);
    });
    templates.Register(std::string(DOUBLE_DICE_PARTICLE), [](Engine::SceneObject& root) {
        BuildDust(root, Engine::Color(1.0f, 0.85f, 0.25f, 1.0f), 24, 0.5f);
    });
    templates.Register(std::string(DICE_SUM_FLY_TEXT), &BuildFlyText);
}

} // namespace Templates
