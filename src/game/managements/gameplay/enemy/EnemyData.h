// EnemyData: one wave's enemy, filled from its stage-sheet row.
#pragma once

#include <cstdint>
#include <string>

namespace Managements::Gameplay::Enemy {

struct EnemyData
{
    std::string EnemyID;
    std::int32_t Health = 0;
    std::int32_t Damage = 0;
    std::int32_t CoinReward = 0;
};

} // namespace Managements::Gameplay::Enemy
