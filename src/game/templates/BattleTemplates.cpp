/*
 * Builds the battle's world objects in code: the enemy and its models, the fireball, status
 * effects, the arrow, the halo, the damage number and the enemy manager with its path. Register
 * ties names to builders; a builder adds shapes, particles and UI under the root it is given, and
 * most then pass those pieces to a game component through Configure. An enemy is split in two:
 * ENEMY carries movement, health bar and logic, while a separate template per enemy id carries the
 * visible body and its animator. Effects and enemies are referred to by template name, so these
 * must be registered before use.
 */
#include "game/templates/BattleTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/World.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineContainer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/managements/gameplay/DamageText.h"
#include "game/managements/gameplay/HealthController.h"
#include "game/managements/gameplay/enemy/EnemyAnimationController.h"
#include "game/managements/gameplay/enemy/EnemyController.h"
#include "game/managements/gameplay/enemy/EnemyManager.h"
#include "game/managements/gameplay/enemy/FireBall.h"
#include "game/managements/gameplay/vfx/ArrowEffects.h"
#include "game/managements/gameplay/vfx/HaloEffect.h"
#include "game/systems/audio/EEnemyAudio.h"
#include "voskari/pool_system/core/BehaviorTypes.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Templates {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// World canvases are laid out in pixels and drawn at this many world units per pixel.
constexpr float WORLD_UI_SCALE = 0.016f;
// The distance along z between the start and the end of the path, from 19 to 5. The curve itself
// is a little longer because it bends sideways. The whole walk takes ENEMY_WALK_SECONDS.
constexpr float ENEMY_PATH_LENGTH = 14.0f;
constexpr float ENEMY_WALK_SECONDS = 2.0f;

// Both enemy shaders declare _Color, the property that AddShape sets, so a body's own colour has a
// place in either one when the shader is swapped.
const Engine::Shader& DefaultEnemyShader()
{
    return Engine::Shader::Define(std::string(BattleTemplates::DEFAULT_SHADER),
                                  {{"_Color", Engine::PropertyKind::Color, Color::White()}});
}

// The ice look: a pale blue base colour that the default shader does not have.
const Engine::Shader& IceEnemyShader()
{
    return Engine::Shader::Define(std::string(BattleTemplates::ICE_SHADER),
                                  {{"_Color", Engine::PropertyKind::Color, Color::White()},
                                   {"_BaseColor", Engine::PropertyKind::Color, Color{0.62f, 0.86f, 1.0f, 1.0f}}});
}

// Creates the object in the parent's own world and directly under it, so builders need nothing but
// the root they are given. The position is relative to the parent.
SceneObject& Child(SceneObject& parent, std::string name, Vector3 localPosition = Vector3(0.0f))
{
    SceneObject& child = parent.GetWorld().CreateObject(std::move(name), &parent.GetTransform());
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

Engine::ShapeRenderer& AddShape(SceneObject& object, Engine::Shape shape, Vector3 size, Color color)
{
    auto& renderer = object.AddComponent<Engine::ShapeRenderer>();
    renderer.SetShape(shape);
    renderer.SetSize(size);
    // A new material for each shape, so recolouring one object or changing its shader does not
    // affect the others.
    auto material = Engine::Material::Make();
    material->SetColor("_Color", color);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// Sets the values that the effects here have in common and returns the component, so that a caller
// can adjust the rest, as BuildBurst does.
Engine::ParticleEffect& AddParticle(SceneObject& object, Color color, float duration, bool looping)
{
    auto& particle = object.AddComponent<Engine::ParticleEffect>();
    Engine::ParticleSettings& settings = particle.MutableSettings();
    settings.duration = duration;
    settings.looping = looping;
    settings.startColor = color;
    settings.startSize = 0.15f;
    settings.startLifetimeMin = 0.3f;
    settings.startLifetimeMax = 0.6f;
    settings.emissionRate = 20.0f;
    return particle;
}

// A canvas root's anchored position is its local position: only children get one set here.
Engine::RectTransform& Rect(SceneObject& object, Vector2 size, std::optional<Vector2> anchored = Vector2(0.0f))
{
    // Reuses a RectTransform that is already there, so this works both on bare objects and on ones
    // that gained UI components earlier, such as the health bar with its canvas.
    auto* rect = object.GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        rect = &object.AddComponent<Engine::RectTransform>();
    }
    rect->SetSizeDelta(size);
    // Passing nullopt keeps the place given to Child. For the health bar, the default of (0, 0)
    // would pull it from its height of 2.9 down to the enemy's feet.
    if (anchored) {
        rect->SetAnchoredPosition(*anchored);
    }
    return *rect;
}

Engine::Label& AddLabel(SceneObject& object, float fontSize, Color color)
{
    auto& label = object.AddComponent<Engine::Label>();
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAlignment::MiddleCenter);
    label.SetColor(color);
    return label;
}

Engine::Image& AddBar(SceneObject& object, Color color, bool filled)
{
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    // Filled bars start full, as a new enemy has all its health. The plain form serves for the
    // flat plates behind the bar and the damage number.
    if (filled) {
        image.SetType(Engine::ImageType::Filled);
        image.SetFillMethod(Engine::FillMethod::Horizontal);
        image.SetFillAmount(1.0f);
    }
    return image;
}

void BuildDamageText(SceneObject& root)
{
    // The root's own position is left alone here, so it stays with whoever spawns the number.
    Rect(root, Vector2(220.0f, 70.0f), std::nullopt);
    auto& label = AddLabel(root, 44.0f, Color::White());
    root.AddComponent<Managements::Gameplay::DamageText>().SetLabel(&label);
}

void BuildEnemy(SceneObject& root)
{
    using Managements::Gameplay::Enemy::EnemyController;
    // The follower waits for a call to start, runs the path once and does not turn the enemy along
    // the curve. No path is assigned here; the spline container is built by BuildEnemyManager.
    auto& follower = root.AddComponent<Engine::SplineFollower>();
    follower.SetDuration(ENEMY_WALK_SECONDS);
    follower.SetLoopMode(Engine::SplineLoopMode::Once);
    follower.SetAlignment(Engine::SplineAlignment::None);
    follower.SetPlayOnAwake(false);

    SceneObject& hitPoint = Child(root, "HitPoint", Vector3(0.0f, 1.0f, 0.0f));
    // The path runs towards smaller z, so the offset of -0.6 puts this point on the enemy's front
    // side.
    SceneObject& shootPoint = Child(root, "ShootPoint", Vector3(0.0f, 1.2f, -0.6f));

    // The world canvas with the bar, its number and the damage label.
    SceneObject& bar = Child(root, "HealthBar", Vector3(0.0f, 2.9f, 0.0f));
    // Children of the bar are laid out in pixels: at 0.016 units per pixel, the 240-pixel bar is
    // 3.84 world units wide.
    bar.GetTransform().SetLocalScale(Vector3(WORLD_UI_SCALE));
    auto& canvas = bar.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::WorldSpace);
    Rect(bar, Vector2(240.0f, 90.0f), std::nullopt);
    // Sits on the bar's root, so one alpha value fades the bar, its texts and the badge together.
    auto& group = bar.AddComponent<Engine::CanvasGroup>();
    SceneObject& back = Child(bar, "Back");
    Rect(back, Vector2(240.0f, 34.0f));
    AddBar(back, Color{0.1f, 0.1f, 0.1f, 0.85f}, false);
    // Has the same rect as the fill and is created before it, so the pale trail shows just where
    // the fill has become shorter. Both leave a rim of 4 pixels of the back plate.
    SceneObject& trail = Child(bar, "Trail");
    Rect(trail, Vector2(232.0f, 26.0f));
    auto& trailImage = AddBar(trail, Color{1.0f, 1.0f, 1.0f, 0.9f}, true);
    SceneObject& fill = Child(bar, "Fill");
    Rect(fill, Vector2(232.0f, 26.0f));
    auto& fillImage = AddBar(fill, Color{0.85f, 0.2f, 0.18f, 1.0f}, true);
    SceneObject& number = Child(bar, "HealthText");
    Rect(number, Vector2(240.0f, 34.0f));
    auto& numberLabel = AddLabel(number, 26.0f, Color::White());
    // The damage the enemy deals, on a dark badge left of the bar.
    SceneObject& badge = Child(bar, "DamageBadge");
    SceneObject& damage = Child(bar, "DamageText");
    // The badge spans x -190 to -126 and the bar begins at -120, which leaves a gap of 6. The text
    // uses the same rect, so move the two together.
    Rect(badge, Vector2(64.0f, 40.0f), Vector2(-158.0f, 0.0f));
    AddBar(badge, Color{0.25f, 0.08f, 0.08f, 0.9f}, false);
    Rect(damage, Vector2(64.0f, 40.0f), Vector2(-158.0f, 0.0f));
    auto& damageLabel = AddLabel(damage, 28.0f, Color{1.0f, 0.85f, 0.3f, 1.0f});
    SceneObject& spawn = Child(bar, "NumberSpawn");
    // 36 pixels above the bar's centre, which is 36 x 0.016 = 0.576 world units.
    spawn.GetTransform().SetLocalPosition(Vector3(0.0f, 36.0f, 0.0f));
    auto& health = bar.AddComponent<Managements::Gameplay::HealthController>();
    health.Configure(&fillImage, &trailImage, &numberLabel, &spawn);

    EnemyController::Parts parts;
    parts.healthController = &health;
    parts.enemyHitPoint = &hitPoint;
    parts.damageText = &damageLabel;
    parts.canvasGroup = &group;
    parts.splineAnimate = &follower;
    parts.shootPoint = &shootPoint;
    // The controller gets both shaders, and BuildEnemyModel starts the body on this same default
    // one, so going back from ice restores the look that the body was built with.
    parts.defaultShader = &DefaultEnemyShader();
    parts.iceShader = &IceEnemyShader();
    // The effects are passed as template names and not as objects; Register binds all four of
    // these names.
    parts.snowParticle = std::string(BattleTemplates::ENEMY_SNOW);
    parts.poisonEffect = std::string(BattleTemplates::ENEMY_POISON);
    parts.iceShell = std::string(BattleTemplates::ENEMY_ICE_SHELL);
    parts.defaultFireBallParticle = std::string(BattleTemplates::ENEMY_FIREBALL);
    root.AddComponent<EnemyController>().Configure(parts);
}

std::shared_ptr<const Engine::AnimatorController> EnemyAnimator()
{
    // Built once, on the first call, and shared by the enemy models. It is const, so one enemy's
    // animator cannot change it for the others.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        using Engine::ConditionKind;
        auto made = std::make_shared<Engine::AnimatorController>();
        made->name = "Enemy";
        // The attack's event fires partway through the clip, so game code can act on the blow
        // before the animation has ended.
        made->states = {
            {"Idle", 1.0f, true, 1.0f, {}},
            {"Run", 0.5f, true, 1.0f, {}},
            {"Attack", 0.6f, false, 1.0f, {{"OnAttackDone", 0.35f}}},
            {"Taking Punch", 0.3f, false, 1.0f, {}},
            {"Die", 1.0f, false, 1.0f, {}},
        };
        made->parameters = {{"Attack", Engine::ParameterKind::Trigger},
                            {"Die", Engine::ParameterKind::Trigger},
                            {"Run", Engine::ParameterKind::Bool},
                            {"HitMultiplier", Engine::ParameterKind::Float, 1.0f}};
        // Idle and Run swap on one bool, while Attack and Taking Punch go back to Idle by exit
        // time. An enemy whose Run is still true after an attack therefore passes through Idle
        // into Run again. No transition here leads to Taking Punch, so that state has to be played
        // directly by name.
        made->transitions = {
            {"", "Die", {{"Die", ConditionKind::TriggerSet}}},
            {"", "Attack", {{"Attack", ConditionKind::TriggerSet}}},
            {"Idle", "Run", {{"Run", ConditionKind::IsTrue}}},
            {"Run", "Idle", {{"Run", ConditionKind::IsFalse}}},
            {"Attack", "Idle", {}, true, 1.0f},
            {"Taking Punch", "Idle", {}, true, 1.0f},
        };
        made->defaultState = "Idle";
        return made;
    }();
    return controller;
}

void BuildEnemyModel(SceneObject& root, std::string_view enemyId)
{
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(EnemyAnimator());
    // The enemy's id doubles as the name of its portrait sprite, and the body takes that sprite's
    // colour. An id without a portrait gets the fixed reddish colour.
    const Engine::Sprite* portrait = Engine::SpriteLibrary::Shared().Find(enemyId);
    const Color color = portrait != nullptr ? portrait->color : Color{0.6f, 0.3f, 0.3f, 1.0f};
    // The box is 1.6 high with its centre at 0.8, so its underside rests at the root's height.
    SceneObject& body = Child(root, "Body", Vector3(0.0f, 0.8f, 0.0f));
    auto& renderer = AddShape(body, Engine::Shape::Box, Vector3(1.1f, 1.6f, 1.1f), color);
    renderer.SharedMaterial()->SetShader(DefaultEnemyShader());
    SceneObject& anchor = Child(root, "HealthBarAnchor", Vector3(0.0f, 2.6f, 0.0f));
    root.AddComponent<Managements::Gameplay::Enemy::EnemyAnimationController>().Configure(&animator, &renderer, &anchor,
                                                                                         std::string());
}

// The sphere has an object of its own and the particles sit on the root, so the sphere can be
// hidden while the particles are still fading.
void BuildFireBall(SceneObject& root)
{
    SceneObject& visual = Child(root, "Visual");
    AddShape(visual, Engine::Shape::Sphere, Vector3(0.45f), Color{1.0f, 0.45f, 0.1f, 1.0f});
    auto& particle = AddParticle(root, Color{1.0f, 0.6f, 0.2f, 1.0f}, 0.35f, true);
    root.AddComponent<Managements::Gameplay::Enemy::FireBall>().Configure(&particle, &visual);
}

void BuildBurst(SceneObject& root, Color color, bool looping)
{
    auto& particle = AddParticle(root, color, 1.0f, looping);
    // Starts the effect as soon as its object becomes active, so no separate call to play it is
    // needed.
    particle.MutableSettings().playOnAwake = true;
    // A looping effect lives on its steady emission; a one-shot gets 12 particles at once on top
    // of that.
    particle.MutableSettings().burst = looping ? 0 : 12;
}

// Larger than the enemy's body by 0.15 on each side and partly transparent, so the body shows
// through it. The box is centred on its root, unlike the body, which is raised by 0.8.
void BuildIceShell(SceneObject& root)
{
    AddShape(root, Engine::Shape::Box, Vector3(1.4f, 1.9f, 1.4f), Color{0.7f, 0.9f, 1.0f, 0.45f});
}

void BuildArrow(SceneObject& root)
{
    using Managements::Gameplay::VFX::ArrowEffects;
    using Managements::Gameplay::VFX::EArrowEffectType;
    SceneObject& arrow = Child(root, "Arrow");
    AddShape(arrow, Engine::Shape::Box, Vector3(0.08f, 0.08f, 0.9f), Color{0.85f, 0.75f, 0.5f, 1.0f});
    SceneObject& place = Child(root, "DefaultPosition", Vector3(0.0f, 0.0f, 0.3f));
    std::vector<ArrowEffects::EffectEntry> entries;
    const std::pair<EArrowEffectType, Color> kinds[] = {{EArrowEffectType::Fire, Color{1.0f, 0.4f, 0.1f, 1.0f}},
                                                         {EArrowEffectType::Poison, Color{0.4f, 0.8f, 0.2f, 1.0f}},
                                                         {EArrowEffectType::Ice, Color{0.6f, 0.9f, 1.0f, 1.0f}}};
    float angle = 0.0f;
    for (const auto& [type, color] : kinds) {
        // The three effects lie on the same point as DefaultPosition, 0.3 along the arrow; the
        // Circular markers made beside them give places that are spread apart.
        SceneObject& effect = Child(root, "Effect", Vector3(0.0f, 0.0f, 0.3f));
        auto& particle = AddParticle(effect, color, 0.5f, true);
        SceneObject& circular =
            Child(root, "Circular", Vector3(0.15f * std::cos(angle), 0.15f * std::sin(angle), 0.3f));
        // 2.0944 radians is a third of a turn. The markers land at 0, 120 and 240 degrees on a
        // circle of radius 0.15, at about (0.15, 0), (-0.075, 0.13) and (-0.075, -0.13). A fourth
        // kind would fall back on the first marker, so the step must change with the count.
        angle += 2.0944f;
        entries.push_back({type, Engine::Ref<Engine::ParticleEffect>(&particle), Engine::Ref<SceneObject>(&circular)});
    }
    root.AddComponent<ArrowEffects>().Configure(std::move(entries), &arrow, &place);
}

void BuildHalo(SceneObject& root)
{
    SceneObject& shield = Child(root, "Shield", Vector3(0.0f, 1.0f, 0.0f));
    auto& renderer = AddShape(shield, Engine::Shape::Sphere, Vector3(2.2f), Color{0.5f, 0.85f, 1.0f, 0.35f});
    SceneObject& explosion = Child(root, "Explosion", Vector3(0.0f, 1.0f, 0.0f));
    BuildBurst(explosion, Color{0.6f, 0.9f, 1.0f, 1.0f}, false);
    // The burst plays on becoming active, so it is kept off here; switching the object on is what
    // sets it off.
    explosion.SetActive(false);
    root.AddComponent<Managements::Gameplay::VFX::HaloEffect>().Configure(&renderer, &explosion, &shield);
}

void BuildEnemyManager(SceneObject& root)
{
    SceneObject& path = Child(root, "EnemyPath");
    auto& container = path.AddComponent<Engine::SplineContainer>();
    // Three points run from z 19 through (1.5, 0, 12) to z 5, so enemies swerve to one side
    // halfway and end on the centre line.
    container.SetSpline(Engine::Spline::Smooth(
        {Vector3(0.0f, 0.0f, 5.0f + ENEMY_PATH_LENGTH), Vector3(1.5f, 0.0f, 5.0f + ENEMY_PATH_LENGTH / 2.0f),
         Vector3(0.0f, 0.0f, 5.0f)}));
    // The manager is given the enemy's template name and the path, which links the two: the enemy
    // template itself has no path.
    root.AddComponent<Managements::Gameplay::Enemy::EnemyManager>().Configure(std::string(BattleTemplates::ENEMY),
                                                                             &container);
}

} // namespace

void BattleTemplates::Register(Engine::World& world)
{
    Engine::TemplateRegistry& templates = world.Templates();
    templates.Register(std::string(DAMAGE_TEXT), BuildDamageText);
    templates.Register(std::string(ENEMY), BuildEnemy);
    // One model template per name in the audio list, so adding a name there adds a model here.
    for (const std::string_view enemyId : System::Audio::ENEMY_AUDIO_NAMES) {
        // The lambda keeps a view and not a copy of the text, so the characters behind
        // ENEMY_AUDIO_NAMES must outlive the registered builder.
        templates.Register(std::string(enemyId), [enemyId](SceneObject& root) { BuildEnemyModel(root, enemyId); });
    }
    templates.Register(std::string(ENEMY_FIREBALL), BuildFireBall);
    templates.Register(std::string(ENEMY_SNOW),
                       [](SceneObject& root) { BuildBurst(root, Color{0.8f, 0.95f, 1.0f, 1.0f}, false); });
    // Snow is a single burst, while poison loops and goes on until its object is switched off or
    // taken away.
    templates.Register(std::string(ENEMY_POISON),
                       [](SceneObject& root) { BuildBurst(root, Color{0.45f, 0.85f, 0.25f, 1.0f}, true); });
    templates.Register(std::string(ENEMY_ICE_SHELL), BuildIceShell);
    templates.Register(std::string(ARROW), BuildArrow);
    templates.Register(std::string(HALO), BuildHalo);
    templates.Register(std::string(ENEMY_MANAGER), BuildEnemyManager);
}

} // namespace Templates

// The pooled floating number has nothing to initialise; declaring it says so to the behaviour initialisers
// (it is declared here, where its template is, since it has no source file of its own).
MORVESSA_POOLED_BEHAVIOR(Managements::Gameplay::DamageText);
