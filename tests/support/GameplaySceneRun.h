// GameplaySceneRun: a battle over services a caller gives, loaded the way the game loads a level: the
// gameplay scene built in a fresh headless world (made current), then its level root initialised with the
// provider and set up. For the benchmarks and tests that drive a battle themselves, frame by frame. The
// battle's templates (enemies, effects) are registered first unless the caller does without them. The
// world goes with the run; the provider and its services must outlive it.
#pragma once

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/managements/core/LevelStartup.h"
#include "game/scenes/GameplaySceneBuilder.h"
#include "game/templates/BattleTemplates.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"

#include <memory>
#include <string>

namespace GameTest {

class GameplaySceneRun
{
public:
    enum class TemplateSet
    {
        Battle, // the battle's templates, as the game has them
        None,   // the scene alone
    };

    explicit GameplaySceneRun(Voskari::DependencyInjection::Abstraction::IServiceProvider& provider,
                              TemplateSet templates = TemplateSet::Battle)
        : _world(std::make_unique<Engine::World>()), _backend(*_world)
    {
        _world->MakeCurrent();
        if (templates == TemplateSet::Battle)
            ::Templates::BattleTemplates::Register(*_world);
        Scenes::GameplaySceneBuilder::Register(*_world);
        _world->LoadScene(std::string(Scenes::GameplaySceneBuilder::SCENE_NAME),
                          Engine::LoadSceneMode::Single);
        _backend.StepFrame();
        Engine::Scene* scene = _world->FindScene(Scenes::GameplaySceneBuilder::SCENE_NAME);
        _level = scene != nullptr && !scene->RootObjects().empty()
                     ? scene->RootObjects().front()->GetComponent<Managements::Core::LevelStartup>()
                     : nullptr;
        if (_level != nullptr) {
            _level->Initialize(&provider);
            _level->Setup(nullptr);
        }
    }
    GameplaySceneRun(const GameplaySceneRun&) = delete;
    GameplaySceneRun& operator=(const GameplaySceneRun&) = delete;

    Engine::World& World() { return *_world; }
    Engine::HeadlessBackend& Backend() { return _backend; }
    // Null when the scene did not build a level root.
    Managements::Core::LevelStartup* Level() const { return _level; }
    void StepFrame() { _backend.StepFrame(); }

private:
    std::unique_ptr<Engine::World> _world;
    Engine::HeadlessBackend _backend;
    Managements::Core::LevelStartup* _level = nullptr;
};

} // namespace GameTest
