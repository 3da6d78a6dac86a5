/*
 * Keeps the balances in a map that is changed first and copied outward afterwards. A credit or an
 * accepted spend updates the map, then UpdateDataModel passes that balance to the saved model and
 * broadcasts the difference. When no model was loaded the map still works alone, but its balances
 * are not saved.
 */
#include "game/services/core/CurrencyService.h"

#include "engine/log/Log.h"
#include "game/common/Numeric.h"
#include "game/common/extensions/EventExtension.h"

#include <string>

namespace Services::Core::Economy {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Data::Economy::CurrencyDataModel;

CurrencyService::CurrencyService(Voskari::EventDomain::Abstraction::IEvent* event,
                                 Voskari::StorageSystem::Abstraction::IStorage* storage)
    : _event(event)
{
    if (storage != nullptr) {
        LoadData(*storage);
    }
}

void CurrencyService::LoadData(Voskari::StorageSystem::Abstraction::IStorage& storage)
{
    // The callback captures this, so the service must still exist when the load finishes. A null
    // model leaves the map empty, and every balance then reads 0.
    storage.LoadingModelAsync<CurrencyDataModel>(
        std::string(CurrencyDataModel::FILE_NAME), false, [this](std::shared_ptr<CurrencyDataModel> model) {
            _dataModel = std::move(model);
            if (_dataModel == nullptr) {
                return;
            }
            for (const Data::Economy::CurrencyEntry& entry : _dataModel->Currencies()) {
                _currencies[entry.CurrencyType] = entry.Amount;
            }
        });
}

void CurrencyService::AddCurrency(ECurrencyType type, std::int32_t amount)
{
    std::int32_t changed = amount;
    const auto found = _currencies.find(type);
    if (found == _currencies.end()) {
        // A currency without an entry counts as 0, so the amount is both its first balance and its
        // change.
        _currencies.emplace(type, amount);
    } else {
        // The change is measured from the two balances, not taken from the request: 2147483600
        // plus 100 stops at 2147483647, and listeners are told 47.
        const std::int32_t balance = Common::Numeric::AddSaturating(found->second, amount);
        changed = Common::Numeric::SubtractSaturating(balance, found->second);
        found->second = balance;
    }
    UpdateDataModel(type, changed);
}

std::int32_t CurrencyService::GetCurrency(ECurrencyType type) const
{
    const auto found = _currencies.find(type);
    return found != _currencies.end() ? found->second : 0;
}

bool CurrencyService::HaveCurrency(ECurrencyType type, std::int32_t amount) const
{
    return GetCurrency(type) >= amount;
}

bool CurrencyService::TryRemoveCurrency(ECurrencyType type, std::int32_t amount)
{
    if (amount < 0) {
        Engine::Log::ErrorF("[CurrencyService] A spend of {0} is refused: a spend is never negative", amount);
        return false;
    }
    const auto found = _currencies.find(type);
    // A currency without an entry refuses any spend, even one of 0.
    if (found == _currencies.end() || found->second < amount) {
        return false;
    }
    // Spending 20 from 50 leaves 30 and announces -20, so listeners tell a spend from a credit by
    // the sign.
    const std::int32_t balance = Common::Numeric::SubtractSaturating(found->second, amount);
    const std::int32_t changed = Common::Numeric::SubtractSaturating(balance, found->second);
    found->second = balance;
    UpdateDataModel(type, changed);
    return true;
}

void CurrencyService::UpdateDataModel(ECurrencyType type, std::int32_t changedAmount)
{
    // Reads the balance back from the map, so callers must store the new one there before calling.
    if (_dataModel != nullptr) {
        _dataModel->SetCurrency(type, GetCurrency(type));
    }
    EventExtension::BroadcastEvent<EEventType::OnCurrencyValueChanged>(*_event, type, changedAmount);
}

// Announces nothing; queries go on answering from the map, and the next change of a currency
// writes its mapped balance into the model again.
void CurrencyService::ClearData()
{
    if (_dataModel != nullptr) {
        _dataModel->ClearData();
    }
}

} // namespace Services::Core::Economy
