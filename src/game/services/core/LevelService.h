// LevelService: loads the gameplay scene (named by entry 0 of "LevelConfigData") through the level factory,
// initialises and sets up the level it finds there, applies the level's lighting and sends the player
// back to the menu.
//
// A level goes: requested (its name is in the table with an empty value) -> loaded (OnStartLoadingLevel
// with its name, before the level's Initialize) -> initialised -> set up -> current (lighting applied) ->
// "GameplayScreen" shown -> OnLevelStarted. A chosen stage that has no rows in the stage sheet is never
// started: an error is logged and nothing loads (the player stays where he is). Without a level
// configuration nothing loads either.
//
// BackToMenu broadcasts OnCloseLevel, resets the cleared waves (saved at once) and loads the first scene
// (build index 0) as the only scene; the whole start-up then runs again with a new container.
#pragma once

#include "engine/scene/Ref.h"
#include "game/Fwd.h"
#include "game/managements/core/LevelConfigData.h"
#include "game/services/abstraction/ILevelFactory.h"
#include "game/services/abstraction/ILevelService.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"

#include <map>
#include <string>

namespace Managements::Core {
class ILevel;
} // namespace Managements::Core

namespace Services::Core {

class LevelService final : public Abstraction::ILevelService
{
public:
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;
    using IEvent = Voskari::EventDomain::Abstraction::IEvent;
    using IVariableDatabase = Voskari::ResourceDomain::Abstraction::IVariableDatabase;

    LevelService(IServiceProvider* serviceProvider, Abstraction::ILevelFactory* levelFactory, IEvent* event);

    void LoadGamePlayScene() override;
    void CloseCurrentLevel() override;
    const Managements::Core::ILevelsConfig* GetLevelsConfig() const override { return _levelConfigData; }
    void BackToMenu() override;
    bool IsGameplayScene() const override;
    bool IsMainMenu() const override;

    // The level whose set-up finished; null before.
    Managements::Core::ILevel* CurrentLevel() const { return _currentLevel.Get(); }
    // Applies a level's lighting from the configuration (nothing changes for a name it does not list).
    void ApplyRenderSettings(const std::string& levelName) const;
    // Initialization's work, with the configuration and wave service given (tests).
    void Configure(const Managements::Core::ILevelsConfig* levelsConfig, Abstraction::IWaveService* waveService);

private:
    void Initialization(IVariableDatabase* variableDatabase);
    void LoadLevel(const std::string& levelName);
    void OnCreateLevelDone(Managements::Core::ILevel& level);
    void OnLoadDone(Managements::Core::ILevel& level);
    std::string GameplaySceneName() const;

    std::map<std::string, Engine::Ref<Managements::Core::ILevel>> _levelsTable;
    Abstraction::ILevelFactory* _levelFactory = nullptr;
    Voskari::DependencyInjection::OptionalService<IEvent> _event;
    Engine::Ref<Managements::Core::ILevel> _currentLevel;
    const Managements::Core::ILevelsConfig* _levelConfigData = nullptr;
    IServiceProvider* _serviceProvider = nullptr;
    Abstraction::IWaveService* _waveService = nullptr;

    MORVESSA_CONSTRUCT(IServiceProvider, Abstraction::ILevelFactory, IEvent);
    MORVESSA_INIT(Initialization);
};

} // namespace Services::Core
