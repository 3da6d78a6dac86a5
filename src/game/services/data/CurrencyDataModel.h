// CurrencyDataModel: the saved balances, "CDMo.bin": {"_currencies":[{"CurrencyType":2,"Amount":5}, ...]}.
//
// The model's own operations keep at most one entry per currency, in the order the currencies were first
// set, and never store a negative balance through SetCurrency. A fresh model (first launch, or a missing or
// damaged file) holds 5 coins. The currency service only writes it (SetCurrency); it never reads it back
// after loading.
#pragma once

#include "engine/json/Json.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/services/data/CurrencyEntry.h"
#include "voskari/storage_system/abstraction/IStorageItem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Services::Data::Economy {

class CurrencyDataModel final : public Voskari::StorageSystem::Abstraction::IStorageItem
{
public:
    static constexpr std::string_view FILE_NAME = "CDMo.bin";
    static constexpr std::int32_t FIRST_LAUNCH_COINS = 5;

    bool IsEncrypt() const override { return false; }
    std::string ModelName() const override { return std::string(FILE_NAME); }
    const Voskari::StorageSystem::Abstraction::SerializedType& DataType() const override;
    bool IsChanged() const override { return _isChanged; }
    void SetIsChanged(bool value) { _isChanged = value; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void Initialization() override;
    void ClearData() override;

    const std::vector<CurrencyEntry>& Currencies() const { return _currencies; }

    // Sets the first entry of the type (a negative amount stores 0), or appends one.
    void SetCurrency(Common::Enums::ECurrencyType type, std::int32_t amount);
    // The first entry's amount; 0 when there is none.
    float GetCurrency(Common::Enums::ECurrencyType type) const;
    // Adds to the first entry (saturating), or appends one with the amount as given.
    void AddCurrency(Common::Enums::ECurrencyType type, std::int32_t amount);
    // The first entry's amount becomes max(0, amount held - amount).
    void RemoveCurrency(Common::Enums::ECurrencyType type, std::int32_t amount);

private:
    CurrencyEntry* Find(Common::Enums::ECurrencyType type);

    std::vector<CurrencyEntry> _currencies;
    bool _isChanged = false;

    MORVESSA_JSON_FIELDS(_currencies)
};

} // namespace Services::Data::Economy
