/*
 * Runs a chain of missions one at a time, with the player's place and progress held in a saved
 * model that loads in the background. A level start waits for that model and then calls
 * CreateNextMission, which prepares the current mission. AddMissionProgress feeds it,
 * CheckCompletion marks it done, and OnMissionClickedToDone moves the index on and schedules
 * CreateNextMission again. The queries go through Model or CurrentMission, so before the model is
 * there they give neutral answers such as 0, an empty text or null.
 */
#include "game/services/core/MissionService.h"

#include "engine/routine/Routine.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/common/extensions/EventExtension.h"
#include "game/common/resource_key/VariableKey.h"
#include "voskari/resource_system/data/DataCollection.h"

#include <algorithm>
#include <fmt/format.h>

namespace Services::Core {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Data::Mission::MissionDataModel;
using Voskari::TaskDomain::Abstraction::ITaskRunner;

void MissionService::Initialization(IServiceProvider* serviceProvider,
                                    Abstraction::ILocationService* locationService, ITaskRunner* taskrunner,
                                    Voskari::EventDomain::Abstraction::IEvent* event,
                                    Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase,
                                    Voskari::StorageSystem::Abstraction::IStorage* storage)
{
    _serviceProvider = serviceProvider;
    _locationService = locationService;
    _taskRunner = taskrunner;
    _event = event;
    _variableDatabase = variableDatabase;
    // Emptied first, so a second Initialization does not list the same missions twice.
    _missions.clear();
    if (variableDatabase != nullptr) {
        const auto* collection =
            variableDatabase->GetDataObject<Voskari::ResourceDomain::Data::DataCollection>(
                Common::ResourceKey::VariableKey::MISSION_DATA_COLLECTION());
        // The null test sits in the loop condition: a missing collection leaves the list empty,
        // and CurrentMission then returns null.
        for (int index = 0; collection != nullptr && index < collection->DataCount(); ++index) {
            // The service is the one user of the missions' run-time state.
            if (const auto* mission = dynamic_cast<const BaseMission*>((*collection)[index])) {
                _missions.push_back(const_cast<BaseMission*>(mission));
            }
        }
    }
    if (storage != nullptr) {
        // This starts the load; Model picks up the result at the first call after it has
        // completed.
        _modelLoad = storage->LoadingModelAsync<MissionDataModel>(std::string(MissionDataModel::MODEL_NAME),
                                                                  MissionDataModel::IS_ENCRYPT);
    }
    // With two subscriptions a level start would run StartMissionAfterLoading twice, so a live
    // connection is kept.
    if (!_onLevelStarted.IsConnected()) {
        _onLevelStarted =
            EventExtension::Connect<EEventType::OnLevelStarted, &MissionService::OnLevelStarted>(*_event, this);
    }
}

bool MissionService::HasModel() const
{
    return Model() != nullptr;
}

// The first call that finds the load complete stores its value in the mutable _dataModel, and
// later calls return that one. Methods that read _dataModel directly must therefore call Model or
// CurrentMission first. A load without a value leaves the result null.
const MissionDataModel* MissionService::Model() const
{
    if (_dataModel == nullptr && _modelLoad.IsValid() && _modelLoad.IsCompleted()) {
        auto loaded = _modelLoad.Result();
        if (loaded) {
            _dataModel = loaded.Value();
        }
    }
    return _dataModel.get();
}

void MissionService::OnLevelStarted(const std::string& /*levelName*/)
{
    if (_taskRunner != nullptr) {
        _taskRunner->StartCoroutineTask(StartMissionAfterLoading());
    }
}

Engine::Routine MissionService::StartMissionAfterLoading()
{
    // A weak copy local to the coroutine can still be asked whether the service exists after the
    // service is gone.
    const std::weak_ptr<char> life = _life;
    co_await Engine::WaitSeconds{DELAY_TO_INITIALIZE};
    // Kept in a local before it is awaited: gcc 12 destroys a temporary with captures twice inside co_await.
    Engine::WaitUntil loaded{[this, life] { return life.expired() || HasModel() || !_modelLoad.IsValid(); }};
    // The condition tests life before it touches this, since the service may go away during the
    // wait. An invalid load also ends the wait, so CreateNextMission still runs and announces the
    // update without a model.
    co_await loaded;
    if (!life.expired()) {
        CreateNextMission();
    }
}

// Null without a model, for a negative index and for an index past the end: with 3 missions, index
// 3 gives null. A mission in return means that _dataModel is set, which callers rely on when they
// read it unchecked.
MissionService::BaseMission* MissionService::CurrentMission() const
{
    const MissionDataModel* model = Model();
    if (model == nullptr || model->CurrentIndex() < 0 ||
        static_cast<std::size_t>(model->CurrentIndex()) >= _missions.size()) {
        return nullptr;
    }
    return _missions[static_cast<std::size_t>(model->CurrentIndex())];
}

void MissionService::CreateNextMission()
{
    // Called for its side effect: it takes over a finished load, so the _dataModel test below sees
    // it.
    Model();
    // A mission already done is not initialised again; it waits for OnMissionClickedToDone.
    if (_dataModel != nullptr && !IsAllMissionFinished() && !_dataModel->IsMissionDone()) {
        if (BaseMission* mission = CurrentMission()) {
            // The saved progress of an unfinished mission stays; a new mission starts from 0.
            if (_dataModel->Id() != mission->MissionId()) {
                _dataModel->StartNewMission(mission->MissionId());
            }
            mission->Initialize(_serviceProvider);
        }
    }
    EventExtension::BroadcastEvent<EEventType::OnUpdateMission>(*_event);
    CheckCompletion(); // saved progress may already reach the target (a target lowered by content)
}

// The result is a fraction: 5 of 10 gives 0.5. It is not capped, so 12 of 10 gives 1.2, while
// DoneCount stops at 10. A target of 0 returns early to avoid a division by zero.
float MissionService::GetDoneAmountInPercent() const
{
    const BaseMission* mission = CurrentMission();
    if (mission == nullptr || mission->TargetCount() == 0) {
        return 0.0f;
    }
    return static_cast<float>(_dataModel->PassedCount()) / static_cast<float>(mission->TargetCount());
}

std::int32_t MissionService::DoneCount() const
{
    const BaseMission* mission = CurrentMission();
    if (mission == nullptr) {
        return 0;
    }
    // std::clamp needs a lower bound no higher than the upper one; the inner max keeps that true
    // for a negative target.
    return std::clamp(_dataModel->PassedCount(), 0, std::max(mission->TargetCount(), 0));
}

std::int32_t MissionService::GetMissionIndex() const
{
    const MissionDataModel* model = Model();
    return model != nullptr ? model->CurrentIndex() : 0;
}

void MissionService::AddMissionProgress(const std::string& itemId, std::int32_t addValue)
{
    Model();
    if (_dataModel == nullptr) {
        return;
    }
    _dataModel->OnProgress(itemId, addValue);
    EventExtension::BroadcastEvent<EEventType::OnUpdateMission>(*_event);
    CheckCompletion();
}

// Runs after a progress change and after a mission start. The IsMissionDone test keeps a done
// mission from completing again, and the id test ignores saved progress that belongs to another
// mission. A target of 10 completes at 10 or at 13, and a target of 0 at once.
void MissionService::CheckCompletion()
{
    BaseMission* mission = CurrentMission();
    if (mission == nullptr || _dataModel->IsMissionDone() || _dataModel->Id() != mission->MissionId() ||
        _dataModel->PassedCount() < mission->TargetCount()) {
        return;
    }
    mission->OnComplete();
    _dataModel->OnMissionDone();
}

std::string MissionService::GetProgressText() const
{
    return fmt::format("{0} / {1}", DoneCount(), GetCurrentMissionRepeatCount());
}

std::string MissionService::GetCurrentMissionTitle() const
{
    const BaseMission* mission = CurrentMission();
    return mission != nullptr ? mission->MissionTitle() : std::string();
}

const Engine::Sprite* MissionService::GetCurrentMissionSprite() const
{
    const BaseMission* mission = CurrentMission();
    return mission != nullptr && !mission->MissionIcon().empty()
               ? Engine::SpriteLibrary::Shared().Find(mission->MissionIcon())
               : nullptr;
}

std::int32_t MissionService::GetCurrentMissionRepeatCount() const
{
    const BaseMission* mission = CurrentMission();
    return mission != nullptr ? mission->TargetCount() : 0;
}

// Without a model the index counts as 0, so the answer is false while there are missions and true
// for an empty list.
bool MissionService::IsAllMissionFinished() const
{
    const MissionDataModel* model = Model();
    const std::int32_t index = model != nullptr ? model->CurrentIndex() : 0;
    return index < 0 || static_cast<std::size_t>(index) >= _missions.size();
}

Data::RewardInfo MissionService::MissionReward() const
{
    const BaseMission* mission = CurrentMission();
    return mission != nullptr ? mission->RewardInfo() : Data::RewardInfo{};
}

void MissionService::OnMissionClickedToDone()
{
    Model();
    if (_dataModel == nullptr || !_dataModel->IsMissionDone()) {
        return;
    }
    (void)MissionReward();
    _dataModel->IncreaseIndex();
    _dataModel->SetAsChanged(); // the collected mission is saved, also when it was the last one
    if (_taskRunner != nullptr) {
        // The delayed step may run after the service is gone, so it carries a weak copy of _life
        // and tests it before touching this.
        _taskRunner->StartDelayTask(DELAY_BETWEEN_MISSION,
                                    ITaskRunner::Action([this, life = std::weak_ptr<char>(_life)] {
                                        if (!life.expired()) {
                                            CreateNextMission();
                                        }
                                    }));
    } else {
        CreateNextMission();
    }
}

bool MissionService::IsThisMissionDone() const
{
    const MissionDataModel* model = Model();
    return model != nullptr && model->IsMissionDone();
}

} // namespace Services::Core
