// GameplaySceneRun: a battle over services a caller gives, loaded the way the game loads a level: the
// gameplay scene built by the game's scene builder, then its level root initialised with the provider and
// set up. The one battle-scene fixture of the benchmarks and the tests that drive a battle themselves,
// frame by frame.
//
// The world is either the run's own (fresh, made current, gone with the run) or one the caller gives with
// its backend (a test's CoreTestWorld: seeded, on a manual clock), which the run only borrows. The provider
// and its services must outlive the run.
//
// What a caller may choose (Options):
//  - templates: the battle's templates (enemies, effects) are registered first unless the caller does
//    without them; the scene itself registers the board's, the dice's and the hero's.
//  - dice: the scene's dice manager throws on the roll button as in the game; or it is left out, destroyed
//    before the level starts, so the turn loop runs without dice and the caller hands it a throw's sum
//    (OnDiceClicked) or a landing (OnHeroMoveDone) itself, and a roll press only hides the button.
#pragma once

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/managements/core/LevelStartup.h"
#include "game/managements/gameplay/dice/DiceManager.h"
#include "game/scenes/GameplaySceneBuilder.h"
#include "game/templates/BattleTemplates.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"

#include <memory>
#include <string>

namespace GameTest {

class GameplaySceneRun
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;

    enum class TemplateSet
    {
        Battle, // the battle's templates, as the game has them
        None,   // the scene alone
    };
    enum class Dice
    {
        Thrown,  // the scene's dice manager, as in the game
        LeftOut, // no dice: the caller drives the turn loop's callbacks
    };
    struct Options
    {
        TemplateSet templates = TemplateSet::Battle;
        Dice dice = Dice::Thrown;
    };

    // In a fresh world of the run's own.
    explicit GameplaySceneRun(IServiceProvider& provider, TemplateSet templates = TemplateSet::Battle)
        : _ownWorld(std::make_unique<Engine::World>()),
          _ownBackend(std::make_unique<Engine::HeadlessBackend>(*_ownWorld)),
          _world(*_ownWorld),
          _backend(*_ownBackend)
    {
        Start(provider, Options{templates, Dice::Thrown});
    }
    // In the caller's world, stepped by the caller's backend.
    GameplaySceneRun(Engine::World& world, Engine::HeadlessBackend& backend, IServiceProvider& provider,
                     Options options)
        : _world(world), _backend(backend)
    {
        Start(provider, options);
    }
    GameplaySceneRun(const GameplaySceneRun&) = delete;
    GameplaySceneRun& operator=(const GameplaySceneRun&) = delete;

    Engine::World& World() { return _world; }
    Engine::HeadlessBackend& Backend() { return _backend; }
    // Null when the scene did not build a level root.
    Managements::Core::LevelStartup* Level() const { return _level; }
    void StepFrame() { _backend.StepFrame(); }

private:
    void Start(IServiceProvider& provider, const Options& options)
    {
        _world.MakeCurrent();
        if (options.templates == TemplateSet::Battle)
            ::Templates::BattleTemplates::Register(_world);
        Scenes::GameplaySceneBuilder::Register(_world);
        _world.LoadScene(std::string(Scenes::GameplaySceneBuilder::SCENE_NAME), Engine::LoadSceneMode::Single);
        _backend.StepFrame();
        if (options.dice == Dice::LeftOut) {
            // Marked destroyed at once: the turn loop's handle to it is empty when the level starts.
            if (auto* dice = _world.FindObjectOfType<Managements::Gameplay::DiceManager>(true))
                _world.Destroy(dice->Owner());
        }
        Engine::Scene* scene = _world.FindScene(Scenes::GameplaySceneBuilder::SCENE_NAME);
        _level = scene != nullptr && !scene->RootObjects().empty()
                     ? scene->RootObjects().front()->GetComponent<Managements::Core::LevelStartup>()
                     : nullptr;
        if (_level != nullptr) {
            _level->Initialize(&provider);
            _level->Setup(nullptr);
        }
    }

    // Declared before the references, so the backend goes before its world.
    std::unique_ptr<Engine::World> _ownWorld;
    std::unique_ptr<Engine::HeadlessBackend> _ownBackend;
    Engine::World& _world;
    Engine::HeadlessBackend& _backend;
    Managements::Core::LevelStartup* _level = nullptr;
};

} // namespace GameTest
