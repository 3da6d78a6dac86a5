// ICurrencyService: the player's balances (coins, crystals). Every change is announced with
// OnCurrencyValueChanged (type, signed change) after the balance has changed, and reaches the saved model
// "CDMo.bin" at the next save. A type never credited has the balance 0.
//
// Balances never wrap: a credit that would pass the largest 32-bit value stops at it (and the announced
// change is what was actually added). Main thread.
#pragma once

#include "game/common/enums/ECurrencyType.h"

#include <cstdint>

namespace Services::Abstraction::Economy {

class ICurrencyService
{
public:
    virtual ~ICurrencyService() = default;

    // Any amount is accepted; callers credit positive amounts.
    virtual void AddCurrency(Common::Enums::ECurrencyType type, std::int32_t amount) = 0;
    virtual std::int32_t GetCurrency(Common::Enums::ECurrencyType type) const = 0;
    // True when the balance is at least amount.
    virtual bool HaveCurrency(Common::Enums::ECurrencyType type, std::int32_t amount) const = 0;
    // Takes amount when the balance holds it; false (nothing changed, nothing announced) otherwise, and
    // always for a type never credited, even for 0.
    virtual bool TryRemoveCurrency(Common::Enums::ECurrencyType type, std::int32_t amount) = 0;
};

} // namespace Services::Abstraction::Economy
