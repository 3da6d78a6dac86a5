/*
 * Takes a level from request to play through two callbacks: the factory reports the created level
 * to OnCreateLevelDone, and the level's own Setup reports to OnLoadDone, which makes it current. A
 * table of requested names keeps a repeated request from creating the same level twice.
 * Initialization has to run first, since without a configuration there is no scene name and
 * nothing loads. Leaving a level either closes it in place or loads the menu scene.
 */
#include "game/services/core/LevelService.h"

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/common/extensions/EventExtension.h"
#include "game/common/resource_key/VariableKey.h"
#include "game/managements/core/ILevel.h"
#include "game/services/abstraction/IWaveService.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"

#include <algorithm>

namespace Services::Core {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Managements::Core::ILevel;

LevelService::LevelService(IServiceProvider* serviceProvider, Abstraction::ILevelFactory* levelFactory,
                           IEvent* event)
    : _levelFactory(levelFactory), _event(event), _serviceProvider(serviceProvider)
{}

// Either lookup can end in null and Configure stores it as it is; the methods that use these
// pointers check them first.
void LevelService::Initialization(IVariableDatabase* variableDatabase)
{
    const Managements::Core::LevelConfigData* config = nullptr;
    if (variableDatabase != nullptr) {
        config = variableDatabase->GetDataObject<Managements::Core::LevelConfigData>(
            Common::ResourceKey::VariableKey::LevelConfigData());
    }
    Abstraction::IWaveService* waves = nullptr;
    if (_serviceProvider != nullptr) {
        waves = Voskari::DependencyInjection::Extensions::GetService<Abstraction::IWaveService>(_serviceProvider);
    }
    Configure(config, waves);
}

// Keeps plain pointers and owns neither object, so both must outlive their use here.
void LevelService::Configure(const Managements::Core::ILevelsConfig* levelsConfig,
                             Abstraction::IWaveService* waveService)
{
    _levelConfigData = levelsConfig;
    _waveService = waveService;
}

// An empty string stands for "no gameplay scene"; LoadGamePlayScene tests for it.
std::string LevelService::GameplaySceneName() const
{
    if (_levelConfigData == nullptr || _levelConfigData->LevelsData().empty()) {
        return {};
    }
    return _levelConfigData->LevelsData().front().LevelName;
}

void LevelService::LoadGamePlayScene()
{
    const std::string name = GameplaySceneName();
    if (name.empty()) {
        Engine::Log::Error("The level configuration names no gameplay scene; the level is not started");
        return;
    }
    // Without a wave service the stage check is skipped and the level loads.
    if (_waveService != nullptr && !_waveService->StageData().contains(_waveService->ChoosedStage())) {
        Engine::Log::ErrorF("Stage {0} has no rows; the level is not started", _waveService->ChoosedStage());
        return;
    }
    LoadLevel(name);
}

// An unknown name is handed to the factory, a name with an empty value is left alone, and a level
// that is still alive is initialised and set up again without the factory.
void LevelService::LoadLevel(const std::string& levelName)
{
    const auto found = _levelsTable.find(levelName);
    if (found == _levelsTable.end()) {
        // The name is entered before the factory is called, so a second request during loading,
        // even one made from inside CreateLevel, finds it and creates nothing.
        _levelsTable.emplace(levelName, nullptr);
        if (_levelFactory != nullptr) {
            _levelFactory->CreateLevel(levelName, [this](ILevel& level) { OnCreateLevelDone(level); });
        }
        return;
    }
    ILevel* level = found->second.Get();
    if (level == nullptr) {
        return; // still loading
    }
    EventExtension::BroadcastEvent<EEventType::OnStartLoadingLevel>(*_event, levelName);
    Engine::Log::Error(levelName);
    level->Initialize(_serviceProvider);
    level->Setup([this](ILevel& done) { OnLoadDone(done); });
}

void LevelService::OnCreateLevelDone(ILevel& level)
{
    const std::string name = level.LevelName();
    // The name is normally in the table already with an empty value. insert_or_assign replaces
    // that value, where emplace would leave it empty and LoadLevel would go on treating the level
    // as loading.
    _levelsTable.insert_or_assign(name, Engine::Ref<ILevel>(&level));
    EventExtension::BroadcastEvent<EEventType::OnStartLoadingLevel>(*_event, name);
    level.Initialize(_serviceProvider);
    level.Setup([this](ILevel& done) { OnLoadDone(done); });
}

// Runs when Setup reports back, not when it is called; until then CurrentLevel gives the earlier
// level or null.
void LevelService::OnLoadDone(ILevel& level)
{
    _currentLevel = &level;
    ApplyRenderSettings(level.LevelName());
}

// Can be const because it changes the engine's global render settings and no member.
void LevelService::ApplyRenderSettings(const std::string& levelName) const
{
    if (_levelConfigData == nullptr) {
        return;
    }
    const auto& levels = _levelConfigData->LevelsData();
    const auto config = std::find_if(levels.begin(), levels.end(), [&levelName](const Managements::Core::LevelConfig& entry) {
        return entry.LevelName == levelName;
    });
    if (config == levels.end()) {
        return;
    }
    // Each mode sets only the values it uses. The configuration's Color mode corresponds to the
    // engine's Flat. An unlisted mode leaves the ambient settings alone, but the skybox below is
    // still applied.
    switch (config->AmbientMode) {
    case Managements::Core::AmbientMode::Skybox:
        Engine::RenderSettings::SetAmbient(Engine::AmbientMode::Skybox);
        Engine::RenderSettings::SetAmbientIntensity(config->IntensityMultiplier);
        break;
    case Managements::Core::AmbientMode::Trilight:
        Engine::RenderSettings::SetAmbient(Engine::AmbientMode::Trilight);
        Engine::RenderSettings::SetAmbientSkyColor(config->SkyColor.ToColor());
        Engine::RenderSettings::SetAmbientEquatorColor(config->EquatorColor.ToColor());
        Engine::RenderSettings::SetAmbientGroundColor(config->GroundColor.ToColor());
        break;
    case Managements::Core::AmbientMode::Color:
        Engine::RenderSettings::SetAmbient(Engine::AmbientMode::Flat);
        Engine::RenderSettings::SetAmbientLight(config->AmbientColor.ToColor());
        break;
    default:
        break;
    }
    // Stays null when the configuration names no material, and that null is passed on too, so the
    // previous level's skybox is not simply kept.
    std::shared_ptr<Engine::Material> skybox;
    if (!config->SkyBoxMaterial.Name.empty()) {
        skybox = Engine::Material::Make();
        skybox->SetName(config->SkyBoxMaterial.Name);
        skybox->SetColor(config->SkyBoxMaterial.Color.ToColor());
    }
    Engine::RenderSettings::SetSkybox(std::move(skybox));
    // Comes after the ambient and skybox calls so that the update works from the new values.
    Engine::RenderSettings::UpdateEnvironment();
    Engine::Log::Info("Level: " + levelName + " render settings applied.");
}

// Works without a current level too: Close is skipped, but OnCloseLevel is still broadcast. The
// reference is reset before the broadcast, so a listener that asks for CurrentLevel gets null. The
// table entry stays, which lets LoadLevel reuse the level while it lives.
void LevelService::CloseCurrentLevel()
{
    if (ILevel* level = _currentLevel.Get()) {
        level->Close();
    }
    _currentLevel.Reset();
    EventExtension::BroadcastEvent<EEventType::OnCloseLevel>(*_event);
}

void LevelService::BackToMenu()
{
    // A battle left from a paused moment (the home tile's cards hold the time scale at 0) must not leave the
    // menu paused: it opens on a scaled delay.
    Engine::Time::SetTimeScale(1.0f);
    // Listeners are told before the waves are reset, so they can still read the run's progress.
    // The scene load comes last, after this service has finished its own work.
    EventExtension::BroadcastEvent<EEventType::OnCloseLevel>(*_event);
    if (_waveService != nullptr) {
        _waveService->ResetWaves();
    }
    if (Engine::World* world = Engine::World::CurrentOrNull()) {
        world->LoadScene(world->SceneNameAt(0), Engine::LoadSceneMode::Single);
    }
}

// False until a level's set-up has finished, and false again once that level is closed or
// destroyed.
bool LevelService::IsGameplayScene() const
{
    const ILevel* level = _currentLevel.Get();
    return level != nullptr && level->LevelName() == GameplaySceneName();
}

// Scene 0 is the one BackToMenu loads, so the two must keep using the same index. With no world or
// no active scene the answer is false.
bool LevelService::IsMainMenu() const
{
    const Engine::World* world = Engine::World::CurrentOrNull();
    if (world == nullptr || world->ActiveScene() == nullptr) {
        return false;
    }
    return world->ActiveScene()->Name() == world->SceneNameAt(0);
}

} // namespace Services::Core
