// EventData: one event of a gate in the meta data (its index, name, coin reward and kind). Nothing in the
// game creates one yet; a new record holds zeros.
#pragma once

#include "game/services/data/meta/EGameEventType.h"

#include <cstdint>
#include <string>

namespace Services::Data::Meta {

struct EventData
{
    std::int32_t EventIndex = 0;
    std::string EventName;
    std::int32_t CoinReward = 0;
    EGameEventType EventType = EGameEventType::Unknown;
};

} // namespace Services::Data::Meta
