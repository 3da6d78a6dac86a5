/*
 * Keeps a list of balances, one per currency, that the storage system saves while the changed flag
 * is up. The writing methods look the type up through Find, then update that entry or, except when
 * removing, append a new one. Lookup is linear, and the first match wins.
 */
#include "game/services/data/CurrencyDataModel.h"

#include "game/common/Numeric.h"

#include <algorithm>

namespace Services::Data::Economy {

using Common::Enums::ECurrencyType;

const Voskari::StorageSystem::Abstraction::SerializedType& CurrencyDataModel::DataType() const
{
    return Voskari::StorageSystem::Abstraction::SerializedType::Of<CurrencyDataModel>();
}

void CurrencyDataModel::Initialization()
{
    // Emptying the list first leaves exactly one entry, Coin with 5, whatever was held before.
    _currencies.clear();
    SetCurrency(ECurrencyType::Coin, FIRST_LAUNCH_COINS);
    _isChanged = true;
}

void CurrencyDataModel::ClearData()
{
    _currencies.clear();
    _isChanged = true;
}

// The pointer goes into the vector, so an append or clear may invalidate it; callers use it at
// once and don't keep it.
CurrencyEntry* CurrencyDataModel::Find(ECurrencyType type)
{
    const auto found =
        std::find_if(_currencies.begin(), _currencies.end(),
                     [type](const CurrencyEntry& entry) { return entry.CurrencyType == type; });
    return found != _currencies.end() ? &*found : nullptr;
}

void CurrencyDataModel::SetCurrency(ECurrencyType type, std::int32_t amount)
{
    const std::int32_t stored = std::max(amount, 0);
    if (CurrencyEntry* entry = Find(type)) {
        entry->Amount = stored;
    } else {
        _currencies.emplace_back(type, stored);
    }
    _isChanged = true;
}

float CurrencyDataModel::GetCurrency(ECurrencyType type) const
{
    // A float holds whole amounts exactly only up to 16,777,216; larger ones may come back
    // rounded.
    for (const CurrencyEntry& entry : _currencies) {
        if (entry.CurrencyType == type) {
            return static_cast<float>(entry.Amount);
        }
    }
    return 0.0f;
}

void CurrencyDataModel::AddCurrency(ECurrencyType type, std::int32_t amount)
{
    if (CurrencyEntry* entry = Find(type)) {
        entry->Amount = Common::Numeric::AddSaturating(entry->Amount, amount);
    } else {
        _currencies.emplace_back(type, amount);
    }
    _isChanged = true;
}

void CurrencyDataModel::RemoveCurrency(ECurrencyType type, std::int32_t amount)
{
    if (CurrencyEntry* entry = Find(type)) {
        // Removing 8 from 5 gives -3, stored as 0. An unknown currency gets no entry, yet the
        // model is still marked changed.
        entry->Amount = std::max(Common::Numeric::SubtractSaturating(entry->Amount, amount), 0);
    }
    _isChanged = true;
}

} // namespace Services::Data::Economy
