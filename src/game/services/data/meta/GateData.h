// GateData: one gate of a stage in the meta data: its index, board tile, group and events. Nothing in the
// game creates one yet; a new record holds zeros and an empty event list.
#pragma once

#include "game/services/data/meta/EventData.h"

#include <cstdint>
#include <vector>

namespace Services::Data::Meta {

struct GateData
{
    std::int32_t GateIndex = 0;
    std::int32_t TileX = 0;
    std::int32_t TileY = 0;
    std::int32_t GroupIndex = 0;
    std::vector<EventData> Events;
};

} // namespace Services::Data::Meta
