// MissionService: the mission chain of IMissionService. The missions are the BaseMission entries of
// "MissionDataCollection", in list order (other entries are skipped); where the player is in the chain
// is kept in "MiDm.bin".
//
// Initialization (by the container, after every other model has loaded) asks for "MiDm.bin" and listens
// to OnLevelStarted. The model is taken on the main thread once its load has finished, and nothing reads
// or changes it before that: until then there is no current mission. On each level start the service
// waits 0.5 s and then for the model, and starts the current mission: a mission that is not done is
// (re)initialised, keeping the progress it has saved when it is the same mission, and OnUpdateMission is
// announced. Progress counts for the current mission only; a mission completes once, when its progress
// reaches at least its target. Collecting a done mission moves the chain on (saved) and starts the next
// one 0.1 s later; the reward is read by the caller, not credited here.
//
// The missions carry their run-time state (their base class keeps it): the service runs them as the one
// user of the collection's objects. Its subscription and its pending steps end with it. Main thread.
#pragma once

#include "engine/delegate/Connection.h"
#include "game/managements/gameplay/mission/BaseMission.h"
#include "game/services/abstraction/ILocationService.h"
#include "game/services/abstraction/IMissionService.h"
#include "game/services/data/mission/MissionDataModel.h"
#include "voskari/dependency_injection/abstraction/IServiceProvider.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"
#include "voskari/storage_system/abstraction/IStorage.h"
#include "voskari/task_system/abstraction/ITaskRunner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Services::Core {

class MissionService final : public Abstraction::IMissionService
{
public:
    using BaseMission = Managements::Gameplay::Mission::BaseMission;
    using IServiceProvider = Voskari::DependencyInjection::Abstraction::IServiceProvider;

    static constexpr float DELAY_TO_INITIALIZE = 0.5f;
    static constexpr float DELAY_BETWEEN_MISSION = 0.1f;

    MissionService() = default;
    MissionService(const MissionService&) = delete;
    MissionService& operator=(const MissionService&) = delete;

    void Initialization(IServiceProvider* serviceProvider, Abstraction::ILocationService* locationService,
                        Voskari::TaskDomain::Abstraction::ITaskRunner* taskrunner,
                        Voskari::EventDomain::Abstraction::IEvent* event,
                        Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase,
                        Voskari::StorageSystem::Abstraction::IStorage* storage);
    // The missions to run instead of the collection's (not owned; they must outlive the service).
    void SetMissions(std::vector<BaseMission*> missions) { _missions = std::move(missions); }

    float GetDoneAmountInPercent() const override;
    std::int32_t DoneCount() const override;
    std::int32_t GetMissionIndex() const override;
    void AddMissionProgress(const std::string& itemId, std::int32_t addValue) override;
    std::string GetProgressText() const override;
    std::string GetCurrentMissionTitle() const override;
    const Engine::Sprite* GetCurrentMissionSprite() const override;
    std::int32_t GetCurrentMissionRepeatCount() const override;
    bool IsAllMissionFinished() const override;
    Data::RewardInfo MissionReward() const override;
    void OnMissionClickedToDone() override;
    bool IsThisMissionDone() const override;

    // Starts the current mission (what a level start does once the model is there).
    void CreateNextMission();
    // Whether "MiDm.bin" has been taken on (its load finished).
    bool HasModel() const;
    const Data::Mission::MissionDataModel* Model() const;

private:
    void OnLevelStarted(const std::string& levelName);
    Engine::Routine StartMissionAfterLoading();
    BaseMission* CurrentMission() const;
    void CheckCompletion();

    IServiceProvider* _serviceProvider = nullptr;
    Abstraction::ILocationService* _locationService = nullptr;
    Voskari::TaskDomain::Abstraction::ITaskRunner* _taskRunner = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Voskari::ResourceDomain::Abstraction::IVariableDatabase* _variableDatabase = nullptr;
    std::vector<BaseMission*> _missions;
    Voskari::StorageSystem::Abstraction::AsyncOperation<std::shared_ptr<Data::Mission::MissionDataModel>>
        _modelLoad;
    mutable std::shared_ptr<Data::Mission::MissionDataModel> _dataModel;
    Engine::Connection _onLevelStarted;
    // Watched by the delayed and waiting steps, which do nothing once the service is gone.
    std::shared_ptr<char> _life = std::make_shared<char>(0);

    MORVESSA_CONSTRUCT();
    MORVESSA_INIT(Initialization);
};

} // namespace Services::Core
