/*
 * Builds the hero, the perk projectiles, the particle effects and the gameplay screen from
 * components in code. Register files a builder under each template name, and a builder gets a bare
 * root object to furnish with components and children. The hero's builder creates all the pieces
 * first and wires them afterwards, because the health controller, the character animation and the
 * hero take pointers to finished pieces. Effects and arrows that the hero uses are passed to him
 * as template names, so those names have to be registered in his world too. The heroes' animator
 * controller is the one object shared between instances.
 */
#include "game/templates/HeroTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/managements/gameplay/HealthController.h"
#include "game/managements/gameplay/hero/CharacterAnimation.h"
#include "game/managements/gameplay/hero/Hero.h"
#include "game/managements/gameplay/knife/Knife.h"
#include "game/templates/BattleTemplates.h"
#include "game/templates/TopBarTemplates.h"
#include "game/ui/screen/GameplayScreen.h"

#include <memory>
#include <string>

namespace Templates {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// The health bar is laid out in canvas units and shrunk by this factor: its 240 by 90 rectangle
// covers 2.4 by 0.9 units in the hero's space.
constexpr float WORLD_UI_SCALE = 0.01f;

// The object is created in the parent's own world and placed in the parent's space, so offsets add
// up: the head at 1.0 under the body at 0.8 stands 1.8 above the model's origin.
SceneObject& Child(SceneObject& parent, std::string name, Vector3 localPosition = Vector3(0.0f))
{
    SceneObject& child = parent.GetWorld().CreateObject(std::move(name), &parent.GetTransform());
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

// The size goes to the renderer and not to the transform's scale, so children keep their own
// proportions. Each call makes a new material, so recolouring one shape leaves the others as they
// are.
void AddShape(SceneObject& object, Engine::Shape shape, Vector3 size, Color color)
{
    auto& renderer = object.AddComponent<Engine::ShapeRenderer>();
    renderer.SetShape(shape);
    renderer.SetSize(size);
    auto material = Engine::Material::Make();
    material->SetColor("_Color", color);
    renderer.SetSharedMaterial(std::move(material));
}

// Sets up one of two kinds of effect. A looping one streams at a steady rate and its callers pass
// 0 for the burst; a single one has no stream, so its particles all come from the burst count.
Engine::ParticleEffect& AddBurst(SceneObject& object, Color color, float duration, bool looping, int burst)
{
    auto& particle = object.AddComponent<Engine::ParticleEffect>();
    Engine::ParticleSettings& settings = particle.MutableSettings();
    settings.duration = duration;
    settings.looping = looping;
    settings.startColor = color;
    settings.startSize = 0.18f;
    settings.startLifetimeMin = 0.3f;
    settings.startLifetimeMax = 0.7f;
    settings.emissionRate = looping ? 15.0f : 0.0f;
    settings.burst = burst;
    settings.playOnAwake = true;
    return particle;
}

// An object that already has a rect keeps it, anchors and pivot included. Size and anchored
// position are overwritten on each call, so leaving out the last argument writes zero.
Engine::RectTransform& Rect(SceneObject& object, Vector2 size, Vector2 anchored = Vector2(0.0f))
{
    auto* rect = object.GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        rect = &object.AddComponent<Engine::RectTransform>();
    }
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anchored);
    return *rect;
}

// A filled bar starts full, at 1.0, and is shortened sideways by its fill amount while its rect
// stays the same. An unfilled one is a plain coloured backing.
Engine::Image& AddBar(SceneObject& object, Color color, bool filled)
{
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    if (filled) {
        image.SetType(Engine::ImageType::Filled);
        image.SetFillMethod(Engine::FillMethod::Horizontal);
        image.SetFillAmount(1.0f);
    }
    return image;
}

Engine::Label& AddLabel(SceneObject& object, float fontSize, Color color)
{
    auto& label = object.AddComponent<Engine::Label>();
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAlignment::MiddleCenter);
    label.SetColor(color);
    // Text must not catch taps meant for what lies behind it.
    label.SetRaycastTarget(false);
    return label;
}

std::shared_ptr<const Engine::AnimatorController> HeroAnimator()
{
    // The lambda runs once, at the first call, and later calls return the same controller. It is
    // handed out as pointer to const because a change made for one hero would reach all of them.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        using Engine::ConditionKind;
        using Managements::Gameplay::CharacterAnimation;
        // Parameter names come from the CharacterAnimation constants, while the literals in the
        // tables below are state names. Renaming a state means changing its row, the transitions
        // that mention it and, for "Idle", the default state.
        const std::string die(CharacterAnimation::Die);
        auto made = std::make_shared<Engine::AnimatorController>();
        made->name = "Hero";
        // Event times have to fall within their state: the jump reports done at 0.4 of its 0.5
        // seconds, the attack at 0.15 of 0.4. Both therefore come before the move back to "Idle"
        // at the state's end.
        made->states = {
            {"Idle", 1.0f, true, 1.0f, {}},
            {"Run", 0.4f, true, 1.0f, {}},
            {"Jump", 0.5f, false, 1.0f, {{std::string(CharacterAnimation::JUMP_DONE_EVENT), 0.4f}}},
            {"Attack", 0.4f, false, 1.0f, {{std::string(CharacterAnimation::ATTACK_DONE_EVENT), 0.15f}}},
            {"Damage", 0.3f, false, 1.0f, {}},
            {"Die", 1.0f, false, 1.0f, {}},
            {"Dizzy", 1.0f, true, 1.0f, {}},
        };
        // Conditions that last (running, dead, dizzy) are booleans and hold their state until
        // cleared. Jump, attack and damage are single requests, so they are triggers.
        made->parameters = {{std::string(CharacterAnimation::Run), Engine::ParameterKind::Bool},
                            {std::string(CharacterAnimation::Jump), Engine::ParameterKind::Trigger},
                            {std::string(CharacterAnimation::Attack), Engine::ParameterKind::Trigger},
                            {std::string(CharacterAnimation::Damage), Engine::ParameterKind::Trigger},
                            {die, Engine::ParameterKind::Bool},
                            {std::string(CharacterAnimation::Dizzy), Engine::ParameterKind::Bool}};
        // Guards the three triggered moves below. Without it a hit or an attack requested after
        // death would pull the hero out of "Die".
        const Engine::AnimatorCondition alive{die, ConditionKind::IsFalse};
        // An empty source name means any state. "Die" has no timed exit, so the hero stays down
        // until the flag is cleared, which returns him to "Idle". Jump, attack and damage go back
        // to "Idle" when they have played to the end; if the run flag is still set, "Idle" then
        // leads on to "Run". "Dizzy" is entered from "Idle" alone, so a running hero has to stop
        // first.
        made->transitions = {
            {"", "Die", {{die, ConditionKind::IsTrue}}},
            {"Die", "Idle", {alive}},
            {"", "Attack", {{std::string(CharacterAnimation::Attack), ConditionKind::TriggerSet}, alive}},
            {"", "Jump", {{std::string(CharacterAnimation::Jump), ConditionKind::TriggerSet}, alive}},
            {"", "Damage", {{std::string(CharacterAnimation::Damage), ConditionKind::TriggerSet}, alive}},
            {"Idle", "Run", {{std::string(CharacterAnimation::Run), ConditionKind::IsTrue}}},
            {"Run", "Idle", {{std::string(CharacterAnimation::Run), ConditionKind::IsFalse}}},
            {"Idle", "Dizzy", {{std::string(CharacterAnimation::Dizzy), ConditionKind::IsTrue}}},
            {"Dizzy", "Idle", {{std::string(CharacterAnimation::Dizzy), ConditionKind::IsFalse}}},
            {"Jump", "Idle", {}, true, 1.0f},
            {"Attack", "Idle", {}, true, 1.0f},
            {"Damage", "Idle", {}, true, 1.0f},
        };
        made->defaultState = "Idle";
        return made;
    }();
    return controller;
}

void BuildHero(SceneObject& root)
{
    using Managements::Gameplay::Hero;
    SceneObject& model = Child(root, "Model");
    auto& animator = model.AddComponent<Engine::Animator>();
    animator.SetController(HeroAnimator());
    // Added now but configured near the end, since it needs the hero component, which does not
    // exist yet.
    auto& animation = model.AddComponent<Managements::Gameplay::CharacterAnimation>();

    SceneObject& body = Child(model, "Body", Vector3(0.0f, 0.8f, 0.0f));
    AddShape(body, Engine::Shape::Box, Vector3(0.8f, 1.5f, 0.8f), Color{0.22f, 0.52f, 0.92f, 1.0f});
    SceneObject& head = Child(body, "Head", Vector3(0.0f, 1.0f, 0.0f));
    AddShape(head, Engine::Shape::Sphere, Vector3(0.6f), Color{0.96f, 0.82f, 0.64f, 1.0f});
    SceneObject& bow = Child(body, "Bow", Vector3(0.0f, 0.1f, 0.5f));
    AddShape(bow, Engine::Shape::Box, Vector3(0.1f, 1.1f, 0.1f), Color{0.55f, 0.35f, 0.15f, 1.0f});

    // The gear the physical upgrade levels show, hidden until the hero applies his upgrades: over the plain
    // bow a longer steel bow and then a golden one; over the body a steel breastplate and then golden armour
    // with a helmet.
    auto gear = [](SceneObject& parent, std::string name, Vector3 at, Vector3 size, Color color) -> SceneObject& {
        SceneObject& piece = Child(parent, std::move(name), at);
        AddShape(piece, Engine::Shape::Box, size, color);
        // Switching the object off hides its children as well, so one flag controls a whole piece
        // of gear.
        piece.SetActive(false);
        return piece;
    };
    const Color steel{0.72f, 0.76f, 0.84f, 1.0f};
    const Color gold{1.0f, 0.78f, 0.18f, 1.0f};
    SceneObject& steelBow = gear(body, "GearSteelBow", Vector3(0.0f, 0.1f, 0.55f), Vector3(0.16f, 1.5f, 0.16f), steel);
    SceneObject& goldenBow = gear(body, "GearGoldenBow", Vector3(0.0f, 0.1f, 0.55f), Vector3(0.2f, 1.75f, 0.2f), gold);
    // Wider than the body it covers: 0.92 against 0.8 leaves 0.06 showing on each side, so the two
    // boxes do not share faces. The golden armour, at 0.95, follows the same rule.
    SceneObject& breastplate =
        gear(body, "GearBreastplate", Vector3(0.0f, 0.15f, 0.0f), Vector3(0.92f, 0.95f, 0.92f), steel);
    SceneObject& goldenArmour =
        gear(body, "GearGoldenArmour", Vector3(0.0f, 0.1f, 0.0f), Vector3(0.95f, 1.2f, 0.95f), gold);
    // Made with Child and not with the gear lambda, so it stays active itself and appears together
    // with the armour above it. Switched off on its own, it would stay hidden when the armour is
    // shown.
    SceneObject& helmet = Child(goldenArmour, "Helmet", Vector3(0.0f, 0.95f, 0.0f));
    AddShape(helmet, Engine::Shape::Sphere, Vector3(0.68f), gold);

    // The points hang from the root and not from the model, so moving or turning the model alone
    // leaves them in place.
    SceneObject& damagePoint = Child(root, "DamagePoint", Vector3(0.0f, 1.0f, 0.0f));
    SceneObject& shootPoint = Child(root, "ShootPoint", Vector3(0.0f, 1.1f, 0.6f));
    SceneObject& trapPoint = Child(root, "TrapPoint", Vector3(0.0f, 2.4f, 0.0f));
    SceneObject& blood = Child(root, "Blood", Vector3(0.0f, 1.0f, 0.0f));
    auto& bloodEffect = AddBurst(blood, Color{0.8f, 0.05f, 0.05f, 1.0f}, 0.5f, false, 10);
    // AddBurst turns this on for every effect. The blood is part of the hero from the start, so it
    // would otherwise spurt as soon as he appears.
    bloodEffect.MutableSettings().playOnAwake = false;

    // The world canvas with the bar and its number.
    SceneObject& bar = Child(root, "HealthBar", Vector3(0.0f, 3.4f, 0.0f));
    bar.GetTransform().SetLocalScale(Vector3(WORLD_UI_SCALE));
    bar.AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::WorldSpace);
    // The height is given again because Rect writes the anchored position each time; its default
    // would replace 3.4 with zero.
    Rect(bar, Vector2(240.0f, 90.0f), Vector2(0.0f, 3.4f));
    // The layers are created from back to front. The backing is 240 by 34 and the two bars 232 by
    // 26, which leaves a dark rim of 4 units on every side.
    SceneObject& back = Child(bar, "Back");
    Rect(back, Vector2(240.0f, 34.0f));
    AddBar(back, Color{0.1f, 0.1f, 0.1f, 0.85f}, false);
    SceneObject& trail = Child(bar, "Trail");
    Rect(trail, Vector2(232.0f, 26.0f));
    // The trail has the same rect as the fill but its own fill amount, so the two can shrink at
    // different moments.
    auto& trailImage = AddBar(trail, Color{1.0f, 1.0f, 1.0f, 0.9f}, true);
    SceneObject& fill = Child(bar, "Fill");
    Rect(fill, Vector2(232.0f, 26.0f));
    auto& fillImage = AddBar(fill, Color{0.2f, 0.8f, 0.3f, 1.0f}, true);
    SceneObject& number = Child(bar, "HealthText");
    Rect(number, Vector2(240.0f, 34.0f));
    auto& numberLabel = AddLabel(number, 26.0f, Color::White());
    SceneObject& spawn = Child(bar, "NumberSpawn");
    // In canvas units: 30 becomes 0.3 after the scaling, which puts the spawn point 3.7 above the
    // hero's root.
    spawn.GetTransform().SetLocalPosition(Vector3(0.0f, 30.0f, 0.0f));
    auto& health = bar.AddComponent<Managements::Gameplay::HealthController>();
    health.Configure(&fillImage, &trailImage, &numberLabel, &spawn);

    auto& hero = root.AddComponent<Hero>();
    // The animation is given the hero and the hero is given the animation, so both components must
    // exist before either is configured.
    animation.Configure(&animator, &hero);
    // The pointers lead to objects and components held by the scene, not to locals of this
    // function, so they still hold once it returns.
    Hero::Parts parts;
    parts.healthController = &health;
    parts.characterAnimation = &animation;
    parts.heroBody = &body;
    parts.heroDamagePoint = &damagePoint;
    parts.shootPoint = &shootPoint;
    parts.trapParticlePoint = &trapPoint;
    parts.bloodEffect = &bloodEffect;
    // From here on the parts are names, not objects. The arrow and the halo belong to
    // BattleTemplates, the rest are registered below.
    parts.arrowTemplate = std::string(BattleTemplates::ARROW);
    parts.haloTemplate = std::string(BattleTemplates::HALO);
    parts.trapParticle = std::string(HeroTemplates::TRAP_PARTICLE);
    parts.healParticle = std::string(HeroTemplates::HEAL_PARTICLE);
    parts.snowEffect = std::string(HeroTemplates::HERO_SNOW);
    parts.explosionEffect = std::string(HeroTemplates::FIRE_ARROW_EXPLOSION);
    parts.enemyBloodParticle = std::string(HeroTemplates::ARROW_IMPACT);
    parts.upgradeParticle = std::string(HeroTemplates::UPGRADE_PARTICLE);
    // Level indexes of the catalogue's items (their levels run from 0) marked as physical upgrades.
    parts.physicalAttachPoints = {{"weapon", 4, Engine::Ref<SceneObject>(&steelBow)},
                                  {"weapon", 8, Engine::Ref<SceneObject>(&goldenBow)},
                                  {"Armor", 4, Engine::Ref<SceneObject>(&breastplate)},
                                  {"Armor", 8, Engine::Ref<SceneObject>(&goldenArmour)}};
    // These are the plain parts the gear goes over, under the same item ids as the table above;
    // the spelling, small "weapon" and capital "Armor", has to agree. Counted from 0, the indexes
    // 4 and 8 there are an item's fifth and ninth levels.
    parts.heroParts = {{"weapon", Engine::Ref<SceneObject>(&bow)}, {"Armor", Engine::Ref<SceneObject>(&body)}};
    hero.Configure(parts);
}

// The blade is a child while the trail and the Knife component sit on the root, so moving the root
// carries everything. The blade's long side lies along z, the axis on which the hero's shoot point
// is set forward.
void BuildKnife(SceneObject& root)
{
    SceneObject& blade = Child(root, "Blade");
    AddShape(blade, Engine::Shape::Box, Vector3(0.12f, 0.12f, 0.9f), Color{0.8f, 0.82f, 0.86f, 1.0f});
    auto& trail = AddBurst(root, Color{0.9f, 0.9f, 1.0f, 1.0f}, 0.5f, true, 0);
    root.AddComponent<Managements::Gameplay::Knife::Knife>().Configure(&trail, nullptr);
}

// Supplies the looks alone: nothing added here moves the ball or ends it, and its looping trail
// does not run out by itself.
void BuildMeteorite(SceneObject& root)
{
    AddShape(root, Engine::Shape::Sphere, Vector3(0.7f), Color{0.95f, 0.4f, 0.1f, 1.0f});
    AddBurst(root, Color{1.0f, 0.6f, 0.2f, 1.0f}, 0.5f, true, 0);
}

void BuildGameplayScreen(SceneObject& root)
{
    auto& rect = root.AddComponent<Engine::RectTransform>();
    // With the anchors at the parent's opposite corners, the size delta is a difference from the
    // parent's size, so zero means exactly as large as the parent.
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
    auto& screen = root.AddComponent<UI::Screen::GameplayScreen>();
    // The top bar and the coin flights to its counter.
    UI::Screen::TopBar::HUD& hud = TopBarTemplates::AddTopBar(root);
    // The reward effect needs the counter it flies to, so the top bar has to be built first.
    screen.SetParts(&hud, &TopBarTemplates::AddRewardEffect(root, hud));
}

// The label gets no text here; whoever shows the pop-up has to write the multiplier into it.
void BuildMultiplierText(SceneObject& root)
{
    Rect(root, Vector2(220.0f, 80.0f));
    AddLabel(root, 56.0f, Color{1.0f, 0.85f, 0.2f, 1.0f});
}

} // namespace

// Creates no objects itself: it stores builders to be run for instances later. They capture
// nothing, so they do not depend on anything that lives only during this call.
void HeroTemplates::Register(Engine::World& world)
{
    Engine::TemplateRegistry& templates = world.Templates();
    templates.Register(std::string(HERO), BuildHero);
    templates.Register(std::string(HEAL_PARTICLE),
                       [](SceneObject& root) { AddBurst(root, Color{0.3f, 1.0f, 0.4f, 1.0f}, 1.0f, false, 14); });
    // The one looping effect among these bare bursts: it streams until stopped or removed, while
    // the others end after their burst.
    templates.Register(std::string(TRAP_PARTICLE),
                       [](SceneObject& root) { AddBurst(root, Color{1.0f, 0.9f, 0.3f, 1.0f}, 1.0f, true, 0); });
    templates.Register(std::string(HERO_SNOW),
                       [](SceneObject& root) { AddBurst(root, Color{0.8f, 0.95f, 1.0f, 1.0f}, 1.0f, false, 12); });
    templates.Register(std::string(FIRE_ARROW_EXPLOSION),
                       [](SceneObject& root) { AddBurst(root, Color{1.0f, 0.45f, 0.1f, 1.0f}, 0.6f, false, 16); });
    templates.Register(std::string(ARROW_IMPACT),
                       [](SceneObject& root) { AddBurst(root, Color{0.75f, 0.05f, 0.05f, 1.0f}, 0.6f, false, 10); });
    templates.Register(std::string(KNIFE), BuildKnife);
    templates.Register(std::string(KNIFE_BLOOD),
                       [](SceneObject& root) { AddBurst(root, Color{0.75f, 0.05f, 0.05f, 1.0f}, 0.6f, false, 12); });
    templates.Register(std::string(METEORITE), BuildMeteorite);
    templates.Register(std::string(METEORITE_EXPLOSION),
                       [](SceneObject& root) { AddBurst(root, Color{1.0f, 0.5f, 0.1f, 1.0f}, 0.8f, false, 24); });
    templates.Register(std::string(ATTACK_MULTIPLIER_TEXT), BuildMultiplierText);
    templates.Register(std::string(UPGRADE_PARTICLE),
                       [](SceneObject& root) { AddBurst(root, Color{1.0f, 0.85f, 0.3f, 1.0f}, 1.2f, false, 22); });
    templates.Register(std::string(GAMEPLAY_SCREEN), BuildGameplayScreen);
}

} // namespace Templates
