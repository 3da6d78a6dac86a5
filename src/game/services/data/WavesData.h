// WavesData: one wave's enemy in brief (health, attack, id, coins). A plain record; the game keeps the
// stage sheet's rows instead and reads nothing of it.
#pragma once

#include <cstdint>
#include <string>

namespace Services::Data {

struct WavesData
{
    std::int32_t HP = 0;
    std::int32_t Attack = 0;
    std::string EnemyID;
    std::int32_t WaveCoin = 0;
};

} // namespace Services::Data
