// RewardInfo: what a mission or a progress step pays: the resource's name ("XP" unless given) and the
// amount.
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Services::Data {

struct RewardInfo
{
    std::string Resource = "XP";
    std::int32_t RewardCount = 0;

    MORVESSA_JSON_FIELDS(Resource, RewardCount)
};

} // namespace Services::Data
