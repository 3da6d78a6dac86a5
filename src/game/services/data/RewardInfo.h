// RewardInfo: what a mission or a progress step pays: the resource's name ("XP" unless given) and the
// amount.
#pragma once

#include <cstdint>
#include <string>

namespace Services::Data {

struct RewardInfo
{
    std::string Resource = "XP";
    std::int32_t RewardCount = 0;
};

} // namespace Services::Data
