/*
 * Assembles the battle scene in code and wires its parts together. Register hands the world the
 * Build function; Build then registers templates, creates the objects and connects them through
 * pointers and template names. The order matters because later parts take what earlier ones
 * return: the canvas supplies the dice manager's sum areas and banner, and the board, dice and
 * enemy manager go to the game manager. The level's start-up component comes last, since it
 * receives a list of objects that must exist by then.
 */
#include "game/scenes/GameplaySceneBuilder.h"

#include "engine/assets/Resources.h"
#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/managements/camera/CameraFitBoundingBox.h"
#include "game/managements/core/EnvironmentItem.h"
#include "game/managements/core/EnvironmentManager.h"
#include "game/managements/core/LevelStartup.h"
#include "game/managements/gameplay/GameManager.h"
#include "game/managements/gameplay/RollLog.h"
#include "game/managements/gameplay/board/MainBoard.h"
#include "game/managements/gameplay/board/TileRaycast.h"
#include "game/managements/gameplay/dice/DiceManager.h"
#include "game/managements/gameplay/enemy/EnemyManager.h"
#include "game/managements/particle/AmbientParticleContent.h"
#include "game/systems/localization/LocalizeText.h"
#include "game/templates/BattleTemplates.h"
#include "game/templates/GameplayTemplates.h"
#include "game/templates/HeroTemplates.h"
#include "game/templates/TutorialTemplates.h"
#include "game/templates/WidgetLayout.h"
#include "game/ui/gameplay/GameplayCanvas.h"
#include "game/ui/gameplay/GameplayHudBuilder.h"

#include <string>

namespace Scenes {

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Morvessa::Environment::EEnvironmentType;

using Templates::Layout::Place;

Engine::Label& AddLabel(Engine::SceneObject& parent, const char* name, const std::string& text, float fontSize,
                        Engine::Color color)
{
    Engine::SceneObject& object = Engine::SceneObject::Create(name, &parent.GetTransform());
    auto& label = object.AddComponent<Engine::Label>();
    // Anchors from (0, 0) to (1, 1) with a zero size delta make the text's rectangle match its
    // parent's, so no size has to be given here.
    label.Rect().SetAnchors(Vector2(0.0f), Vector2(1.0f));
    label.Rect().SetSizeDelta(Vector2(0.0f));
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAlignment::MiddleCenter);
    label.SetColor(color);
    // The text covers the whole roll button, so it stays out of raycasts and leaves the touch to
    // the button's own image.
    label.SetRaycastTarget(false);
    return label;
}

// Sets a starting view that Build then passes to the battle camera fit. From (0, 25.6, -18.8) to
// the aim at (0, 0, 2.4) the camera drops 25.6 over 21.2 forward, looking down at about 50
// degrees. The aim is about 33 units away, well inside the clip range of 0.3 to 200.
Engine::SceneObject& BuildCamera(Engine::World& world)
{
    Engine::SceneObject& object = world.CreateObject("BattleCamera");
    object.SetTag("MainCamera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(52.0f);
    camera.SetClipPlanes(0.3f, 200.0f);
    camera.SetClear(Engine::ClearMode::SolidColor);
    camera.SetBackgroundColor(Engine::Color(0.10f, 0.12f, 0.16f, 1.0f));
    object.GetTransform().SetPosition(Vector3(0.0f, 25.6f, -18.8f));
    // Low enough in the picture that the enemy beyond the board's far side stays below the battle panels.
    object.GetTransform().LookAt(Vector3(0.0f, 0.0f, 2.4f));
    return object;
}

// Makes one coloured plate per table row, all at the same spot and of the same size. They would
// overlap if shown together, which is why a single one starts active.
Engine::SceneObject& BuildEnvironment(Engine::World& world)
{
    // A new environment needs just a row in the table: the loop takes the plate's name, colour,
    // item type and starting state from it.
    struct Plate
    {
        EEnvironmentType type;
        const char* name;
        Engine::Color color;
    };
    const Plate plates[] = {
        {EEnvironmentType::Jungle, "Jungle", Engine::Color(0.16f, 0.32f, 0.18f, 1.0f)},
        {EEnvironmentType::Desert, "Desert", Engine::Color(0.55f, 0.45f, 0.26f, 1.0f)},
        {EEnvironmentType::Autumn, "Autumn", Engine::Color(0.45f, 0.26f, 0.14f, 1.0f)},
        {EEnvironmentType::Winter, "Winter", Engine::Color(0.50f, 0.60f, 0.68f, 1.0f)},
        {EEnvironmentType::Crystal, "Crystal", Engine::Color(0.28f, 0.22f, 0.46f, 1.0f)},
    };
    // Flat and well below the tilted ring, so the ring always draws over it.
    Engine::SceneObject& root = world.CreateObject("Environment");
    // Collects the inactive plates as well as the active one, so the manager knows them all. The
    // pointers are borrowed from components on the root's children.
    std::vector<Managements::Core::EnvironmentItem*> items;
    for (const Plate& plate : plates) {
        Engine::SceneObject& object = Engine::SceneObject::Create(plate.name, &root.GetTransform());
        object.GetTransform().SetLocalPosition(Vector3(0.0f, -1.6f, -1.5f));
        auto& renderer = object.AddComponent<Engine::ShapeRenderer>();
        renderer.SetShape(Engine::Shape::Box);
        renderer.SetSize(Vector3(17.0f, 0.3f, 19.0f));
        renderer.SetSortingOrder(-10);
        renderer.SharedMaterial()->SetColor(plate.color);
        items.push_back(&object.AddComponent<Managements::Core::EnvironmentItem>(plate.type));
        // Jungle until the stage says otherwise.
        object.SetActive(plate.type == EEnvironmentType::Jungle);
    }
    root.AddComponent<Managements::Core::EnvironmentManager>().SetEnvironmentItems(items);
    return root;
}

// A bundle of the canvas parts that Build passes on, not to be confused with the Engine::Canvas
// component. The pointers do not own anything. BuildCanvas fills every field before returning, so
// Build dereferences root and rollButton without a check.
struct Canvas
{
    Engine::SceneObject* root = nullptr;
    Engine::Button* rollButton = nullptr;
    Engine::RectTransform* sumArea = nullptr;
    Engine::RectTransform* sumTarget = nullptr;
    Engine::SceneObject* doubleBanner = nullptr;
};

Canvas BuildCanvas(Engine::World& world)
{
    Canvas made;
    Engine::SceneObject& root = world.CreateObject("BattleCanvas");
    made.root = &root;
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::ScreenOverlay);
    canvas.SetSortingOrder(5);
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetMode(Engine::ScaleMode::ScaleWithScreenSize);
    // The offsets and sizes below are in units of this 1080 by 1920 portrait layout. On a 540 by
    // 960 screen the scale is one half, so the 480 by 180 roll button covers 240 by 90 pixels.
    scaler.SetReferenceResolution(Vector2(1080.0f, 1920.0f));
    root.AddComponent<Engine::UiRaycaster>();

    // The name comes from GameplayCanvas's own constant, so a change there carries over to the
    // object made here.
    Engine::SceneObject& button = Engine::SceneObject::Create(std::string(UI::Gameplay::GameplayCanvas::ROLL_BUTTON_NAME),
                                                              &root.GetTransform());
    auto& image = button.AddComponent<Engine::Image>();
    image.SetSprite("ButtonGreen");
    // This image is the button's touch area, as the label on top of it takes no raycasts.
    image.SetRaycastTarget(true);
    Place(button, Vector2(0.5f, 0.0f), Vector2(0.0f, 170.0f), Vector2(480.0f, 180.0f));
    made.rollButton = &button.AddComponent<Engine::Button>();
    AddLabel(button, "Label", "ROLL", 84.0f, Engine::Color::White());

    Engine::SceneObject& area = Engine::SceneObject::Create("DiceSumArea", &root.GetTransform());
    made.sumArea = &Place(area, Vector2(0.5f, 0.5f), Vector2(0.0f, -260.0f), Vector2(300.0f, 240.0f));
    // The sum comes to rest beside the roll button, in the corner the board leaves free (the perk icons run
    // down the left edge; the top bar holds health and coins).
    Engine::SceneObject& target = Engine::SceneObject::Create("DiceSumTarget", &root.GetTransform());
    // Anchor (1, 0) is the bottom right corner, so the x offset is negative to move into the
    // screen. At the reference width that is x 1080 - 150 = 930, against 540 for the roll button;
    // the shared y offset of 170 keeps the two level.
    made.sumTarget = &Place(target, Vector2(1.0f, 0.0f), Vector2(-150.0f, 170.0f), Vector2(200.0f, 200.0f));

    Engine::SceneObject& banner = Engine::SceneObject::Create("DoubleBanner", &root.GetTransform());
    Place(banner, Vector2(0.5f, 0.5f), Vector2(0.0f, -60.0f), Vector2(560.0f, 150.0f));
    auto& bannerImage = banner.AddComponent<Engine::Image>();
    bannerImage.SetSprite("DoubleBanner");
    // The banner is there to be seen, so it must not catch touches meant for what lies beneath it.
    bannerImage.SetRaycastTarget(false);
    // The label starts empty and takes its words from the localization key.
    Systems::Localization::LocalizeText::Localized(
        AddLabel(banner, "Label", "", 84.0f, Engine::Color(1.0f, 0.9f, 0.3f, 1.0f)), "hud.double");
    // Hidden until needed; Build passes it to the dice manager as the effect for a double.
    banner.SetActive(false);
    made.doubleBanner = &banner;
    return made;
}

} // namespace

void GameplaySceneBuilder::Build(Engine::Scene& scene)
{
    Engine::World& world = scene.GetWorld();
    // The parts below receive BOARD_TILE, RIGGED_DICE, HERO and others merely as names, so the
    // templates behind those names are registered first.
    Templates::GameplayTemplates::Register(world);
    Templates::HeroTemplates::Register(world);

    // Created first but left without a component until the end of Build, when the objects its
    // start-up lists have been made.
    Engine::SceneObject& level = world.CreateObject(std::string(LEVEL_OBJECT_NAME));
    // BuildCamera adds an Engine::Camera to this object, so the GetComponent result below is
    // dereferenced without a check.
    Engine::SceneObject& cameraObject = BuildCamera(world);
    // Fits the camera to the chosen stage's board (the ring, the enemy and the dice in the portrait view).
    Managements::CameraSystems::AddBattleCameraFit(world, *cameraObject.GetComponent<Engine::Camera>());
    // Motes drifting over the board now and then.
    Managements::Particle::AmbientParticleContent::AddTo(world);
    world.CreateObject("UIEventSystem").AddComponent<Engine::EventSystem>();
    Engine::SceneObject& environment = BuildEnvironment(world);

    Engine::SceneObject& boardObject = world.CreateObject("Board");
    auto& board = boardObject.AddComponent<Managements::Gameplay::MainBoard>();
    // The vector has the same x and z as the ambient particle's position (0, 3, 0.3), which keeps
    // the motes above the board's centre; move both together.
    board.SetSceneValues(std::string(Templates::GameplayTemplates::BOARD_TILE), BOARD_ANGLE,
                         Vector3(0.0f, 0.0f, 0.3f));

    // Built ahead of the dice manager, whose references need the canvas root, the banner and both
    // sum areas.
    const Canvas canvas = BuildCanvas(world);

    Engine::SceneObject& diceObject = world.CreateObject("DiceManager");
    diceObject.GetTransform().SetPosition(Vector3(0.0f, 0.5f, -7.6f));
    Engine::SceneObject& point1 = Engine::SceneObject::Create("Dice1Point", &diceObject.GetTransform());
    // Local to the manager at (0, 0.5, -7.6), so the two dice points sit at world x -1.2 and 1.2,
    // a gap of 2.4, on the camera's side of the board.
    point1.GetTransform().SetLocalPosition(Vector3(-1.2f, 0.0f, 0.0f));
    Engine::SceneObject& point2 = Engine::SceneObject::Create("Dice2Point", &diceObject.GetTransform());
    point2.GetTransform().SetLocalPosition(Vector3(1.2f, 0.0f, 0.0f));
    auto& dice = diceObject.AddComponent<Managements::Gameplay::DiceManager>();
    Managements::Gameplay::DiceManager::SceneReferences references;
    references.diceTemplate = std::string(Templates::GameplayTemplates::RIGGED_DICE);
    references.dice1Point = &point1;
    references.dice2Point = &point2;
    // The same two points again as a list; keep it in step with the single references above.
    references.dicePoints = {&point1, &point2};
    references.numberCanvas = canvas.root;
    references.doubleParticleTemplate = std::string(Templates::GameplayTemplates::DOUBLE_DICE_PARTICLE);
    references.doubleEffectUI = canvas.doubleBanner;
    references.diceSumFlyTextTemplate = std::string(Templates::GameplayTemplates::DICE_SUM_FLY_TEXT);
    references.diceSumFlyTextParent = canvas.sumArea;
    references.diceSumFlyTarget = canvas.sumTarget;
    references.highlightColors = {Engine::Color(1.0f, 0.85f, 0.1f, 1.0f), Engine::Color(1.0f, 0.5f, 0.1f, 1.0f)};
    // The struct is moved from here, so it has to be complete before this call and must not be
    // read after it.
    dice.SetSceneReferences(std::move(references));

    Engine::SceneObject& raycastObject = world.CreateObject("TileRaycast");
    // Limits the raycast to the tile layer, so objects on other layers are not taken for tiles.
    raycastObject.AddComponent<Managements::Gameplay::TileRaycast>().SetTileLayer(
        Templates::GameplayTemplates::TileLayerMask());

    // The enemy of each wave stands behind the board's far side (the manager's position + (0, 0, 5)).
    auto* enemyManager = Engine::Resources::Instantiate<Managements::Gameplay::Enemy::EnemyManager>(
        Templates::BattleTemplates::ENEMY_MANAGER);
    // Instantiate may give null. In that case enemyObject is null too, and both the game manager's
    // reference and the start-up list receive a null entry.
    Engine::SceneObject* enemyObject = enemyManager != nullptr ? &enemyManager->Owner() : nullptr;
    if (enemyObject != nullptr) {
        // With the manager at z 3.5, the enemy stands at z 3.5 + 5 = 8.5, beyond the z 2.4 the
        // camera first aims at.
        enemyObject->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 3.5f));
    }

    Engine::SceneObject& turnLoop = world.CreateObject("GameManager");
    // Scene objects are passed as pointers to components made above, while the hero, meteorite and
    // knife go in as template names.
    Managements::Gameplay::GameManager::SceneReferences loop;
    loop.mainBoard = &board;
    loop.diceManager = &dice;
    loop.enemyManager = enemyManager;
    loop.heroTemplate = std::string(Templates::HeroTemplates::HERO);
    loop.meteoriteParticle = std::string(Templates::HeroTemplates::METEORITE);
    loop.meteoriteExplosionParticle = std::string(Templates::HeroTemplates::METEORITE_EXPLOSION);
    loop.knifeBloodParticle = std::string(Templates::HeroTemplates::KNIFE_BLOOD);
    loop.knifeParticle = std::string(Templates::HeroTemplates::KNIFE);
    turnLoop.AddComponent<Managements::Gameplay::GameManager>().SetSceneReferences(loop);

    // The display is added to the existing canvas and takes over the roll button made there, so
    // both must be built by now.
    UI::Gameplay::GameplayCanvas& hud = UI::Gameplay::GameplayHudBuilder::AddTo(*canvas.root, *canvas.rollButton);
    // The idle roll hint of the first stage, and the one-time trap hint.
    hud.SetRollButtonTutorial(&Templates::TutorialTemplates::AddRollHint(*canvas.root));
    // Takes the world where the roll hint takes the canvas, and is passed to the start-up as an
    // entry of its own.
    Engine::SceneObject& trapHint = Templates::TutorialTemplates::AddTrapHint(world);

    // Last on the list, so it hears each throw after everything that answers it.
    Engine::SceneObject& rollLog = world.CreateObject("RollLog");
    rollLog.AddComponent<Managements::Gameplay::RollLog>().SetBoard(&board);

    // The order of this list counts: rollLog has to stay at the end, so put new entries before it.
    level.AddComponent<Managements::Core::LevelStartup>().SetSceneValues(
        std::string(SCENE_NAME), {&environment, &raycastObject, enemyObject, &turnLoop, canvas.root, &trapHint, &rollLog}, {});
}

// Passes the address of Build without calling it. The name must be the same SCENE_NAME that Build
// gives to the level's start-up.
void GameplaySceneBuilder::Register(Engine::World& world)
{
    world.RegisterScene(std::string(SCENE_NAME), &GameplaySceneBuilder::Build);
}

} // namespace Scenes
