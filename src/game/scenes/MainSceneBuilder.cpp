#include "game/scenes/MainSceneBuilder.h"

#include "engine/scene/SceneObject.h"
#include "game/managements/core/MainManager.h"
#include "game/managements/core/Startup.h"
#include "game/managements/core/UIManager.h"
#include "game/managements/particle/ParticleManager.h"
#include "game/managements/particle/ParticleSFX.h"
#include "game/scenes/GameplaySceneBuilder.h"
#include "game/systems/audio/AudioSystemContent.h"
#include "game/templates/BattleEndTemplates.h"
#include "game/templates/BattleTemplates.h"
#include "game/templates/DailyRewardTemplates.h"
#include "game/templates/HeroTemplates.h"
#include "game/templates/MenuTemplates.h"
#include "game/templates/MissionTemplates.h"
#include "game/templates/MetaTemplates.h"
#include "game/templates/PeripheryTemplates.h"
#include "game/templates/SplashTemplates.h"
#include "game/templates/TopBarTemplates.h"
#include "game/templates/TutorialTemplates.h"
#include "game/templates/UiTemplates.h"
#include "game/ui/tools/UiTestOpener.h"

#include <string>

namespace Scenes {

void MainSceneBuilder::Build(Engine::Scene& scene)
{
    // The battle scene, which the level service loads additively (build index 1, after this scene).
    GameplaySceneBuilder::Register(scene.GetWorld());
    // The screen stack's canvases and panels, named by "UIMainConfig".
    Templates::UiTemplates::Register(scene.GetWorld());
    // The battle's health bars, floating numbers, enemies and effects; the pools read them at start-up.
    Templates::BattleTemplates::Register(scene.GetWorld());
    // The settings and exit screens and the pooled sound source.
    Templates::MetaTemplates::Register(scene.GetWorld());
    // The win and lose screens, their reward views and the wave bar's cell.
    Templates::BattleEndTemplates::Register(scene.GetWorld());
    // The hero, the turn loop's effects and the battle's stacked screen.
    Templates::HeroTemplates::Register(scene.GetWorld());
    // The daily calendar and its cards.
    Templates::DailyRewardTemplates::Register(scene.GetWorld());
    // The top bar's flying coin and the toast view.
    Templates::TopBarTemplates::Register(scene.GetWorld());
    // The main menu's screen and its pooled stage card.
    Templates::MenuTemplates::Register(scene.GetWorld());
    // The mission guidance's pooled arrow and path.
    Templates::MissionTemplates::Register(scene.GetWorld());
    // The pair-dice, item upgrade and area menu screens, the resource movers and the developer tools.
    Templates::PeripheryTemplates::Register(scene.GetWorld());
    // The tutorial overlay, kept across loads (it replaces the one an earlier first scene built), and its hole.
    Templates::TutorialTemplates::Register(scene.GetWorld());
    Templates::TutorialTemplates::AddTutorialUi(scene.GetWorld());
    // The splash, over everything until it ends (a copy built by a reload removes itself).
    Templates::SplashTemplates::AddSplash(scene.GetWorld());
    Engine::SceneObject& startupObject = scene.GetWorld().CreateObject(std::string(STARTUP_OBJECT_NAME));
    startupObject.AddComponent<Managements::Core::MainManager>();
    startupObject.AddComponent<Managements::Core::UIManager>();
    // Before Startup, which registers the audio system it finds on this object.
    Managements::Audio::AudioSystemContent::AddTo(startupObject);
    // The particle previews' rigs (none until the menu shows previews) and the fireworks sound player.
    startupObject.AddComponent<Managements::Particle::ParticleManager>();
    startupObject.AddComponent<Managements::Particle::ParticleSFX>();
    startupObject.AddComponent<Managements::Core::Startup>();
    // The wave bar over the battle, beside the start-up object; the start-up initialises it.
    Templates::BattleEndTemplates::AddWavesProgressBar(scene.GetWorld());
    // The pointer's taps on the menu's canvases (the gameplay scene brings its own).
    Templates::MenuTemplates::AddEventSystem(scene.GetWorld());
    // The developer panel's key.
    scene.GetWorld().CreateObject("UiTestOpener").AddComponent<UI::Tools::UiTestOpener>();
}

void MainSceneBuilder::Register(Engine::World& world)
{
    world.RegisterScene(std::string(SCENE_NAME), &MainSceneBuilder::Build);
}

} // namespace Scenes
