// CurrencyService: the player's balances, kept in a cache that every query reads and written to the
// saved model "CDMo.bin" after every change (the storage writes the file at its next save; the service
// never forces one).
//
// The constructor asks the storage for the model; the load callback (on a storage worker) fills the cache
// from the saved entries in order, a later entry of one currency overwriting an earlier one. Start-up
// awaits every model load before any other code runs, so the cache is complete before the first query.
//
// Every change announces OnCurrencyValueChanged (type, change) after the cache and the model hold the new
// balance. Balances saturate at the int32 limits: a credit past INT32_MAX stops there, and the announced
// change is the change that was applied. A negative spend (TryRemoveCurrency below 0, which would pay
// the player) is refused with an error line. Main thread after loading.
#pragma once

#include "game/common/enums/ECurrencyType.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/data/CurrencyDataModel.h"
#include "voskari/dependency_injection/core/ServiceDeclaration.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/storage_system/abstraction/IStorage.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Services::Core::Economy {

class CurrencyService final : public Abstraction::Economy::ICurrencyService
{
public:
    using ECurrencyType = Common::Enums::ECurrencyType;

    CurrencyService(Voskari::EventDomain::Abstraction::IEvent* event,
                    Voskari::StorageSystem::Abstraction::IStorage* storage);

    void AddCurrency(ECurrencyType type, std::int32_t amount) override;
    std::int32_t GetCurrency(ECurrencyType type) const override;
    bool HaveCurrency(ECurrencyType type, std::int32_t amount) const override;
    bool TryRemoveCurrency(ECurrencyType type, std::int32_t amount) override;

    // Clears the model only (the cache keeps its balances).
    void ClearData();

private:
    void LoadData(Voskari::StorageSystem::Abstraction::IStorage& storage);
    // Writes the cached balance to the model, then announces the change.
    void UpdateDataModel(ECurrencyType type, std::int32_t changedAmount);

    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    std::shared_ptr<Data::Economy::CurrencyDataModel> _dataModel;
    std::map<ECurrencyType, std::int32_t> _currencies;

    MORVESSA_CONSTRUCT(Voskari::EventDomain::Abstraction::IEvent,
                       Voskari::StorageSystem::Abstraction::IStorage);
};

} // namespace Services::Core::Economy
