// ProgressService: IProgressService over the saved model "XPMo.bin" (asked for in the constructor; start-up
// awaits the load) and the levels of "ProgressDataConfig" (fetched in Initialization). The level index
// lives in memory and is recomputed from the saved total: the first level whose cumulative threshold is
// above the total, and the last level once the total reaches every threshold, so that a player past the
// top is shown the top level after a restart too. A missing configuration means no levels: every level
// query answers 0 or empty and adding progress still counts points. Without a storage there is no model:
// the total stays 0. Main thread after loading.
#pragma once

#include "game/services/abstraction/ILocationService.h"
#include "game/services/abstraction/IProgressService.h"
#include "game/services/data/progress/ProgressDataConfig.h"
#include "game/services/data/progress/ProgressDataModel.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/resource_system/abstraction/IVariableDatabase.h"
#include "voskari/storage_system/abstraction/IStorage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Services::Core {

class ProgressService final : public Abstraction::IProgressService
{
public:
    ProgressService(Voskari::EventDomain::Abstraction::IEvent* event,
                    Voskari::StorageSystem::Abstraction::IStorage* storage);

    // Called by the container once every service exists and every model has loaded.
    void Initialization(Voskari::ResourceDomain::Abstraction::IVariableDatabase* variableDatabase,
                        Abstraction::ILocationService* locationService);
    // The levels a configuration gives (what Initialization does with the fetched one); null: none.
    void SetConfig(const Data::Progress::ProgressDataConfig* config);

    std::int32_t CurrentProgress() const override;
    std::int32_t TotalProgress() const override;
    std::int32_t CurrentLevel() const override;
    std::int32_t CurrentLevelProgressTotal() const override;
    std::int32_t CurrentLevelProgressNeeded() const override;
    std::string CurrentLevelTitle() const override;
    std::int32_t MaxLevel() const override;
    void AddProgress(std::int32_t amount) override;
    void ClearData() override;
    Data::RewardInfo GetReward() const override;

private:
    void UpdateLevel();
    bool InList() const;

    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Abstraction::ILocationService* _locationService = nullptr; // kept for the guides that will read it
    std::shared_ptr<Data::Progress::ProgressDataModel> _dataModel;
    const Data::Progress::ProgressDataConfig* _dataConfig = nullptr;
    std::vector<std::int32_t> _levelValues;
    std::vector<std::string> _levelTitles;
    std::int32_t _currentLevelIndex = 0;

    MORVESSA_CONSTRUCT(Voskari::EventDomain::Abstraction::IEvent,
                       Voskari::StorageSystem::Abstraction::IStorage);
    MORVESSA_INIT(Initialization);
};

} // namespace Services::Core
