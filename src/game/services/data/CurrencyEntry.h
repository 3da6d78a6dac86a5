// CurrencyEntry: one saved balance, a currency and its amount (JSON keys "CurrencyType" and "Amount").
#pragma once

#include "engine/json/Json.h"
#include "game/common/enums/ECurrencyType.h"

#include <cstdint>

namespace Services::Data::Economy {

struct CurrencyEntry
{
    CurrencyEntry() = default;
    CurrencyEntry(Common::Enums::ECurrencyType type, std::int32_t amount) : CurrencyType(type), Amount(amount)
    {}

    Common::Enums::ECurrencyType CurrencyType = Common::Enums::ECurrencyType::None;
    std::int32_t Amount = 0;

    MORVESSA_JSON_FIELDS(CurrencyType, Amount)
};

} // namespace Services::Data::Economy
