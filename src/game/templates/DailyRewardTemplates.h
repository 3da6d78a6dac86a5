// DailyRewardTemplates: the daily calendar's templates:
//   "DailyRewardScreen"  the panel: a title, the close button (top right), the cards in rows of four, the
//                        countdown and the claim button;
//   "RewardItemUI"       one day's card: the day label on top, the reward's icon, "x<amount>" and the
//                        state overlay over the whole card.
// Texts are localized. The screen stretches over its canvas at the portrait 1080 x 1920 reference.
#pragma once

#include <string_view>

namespace Engine {
class World;
}

namespace Templates {

class DailyRewardTemplates
{
public:
    static constexpr std::string_view DAILY_REWARD_SCREEN = "DailyRewardScreen";
    static constexpr std::string_view REWARD_ITEM = "RewardItemUI";

    // Registers (or replaces) the templates in the world.
    static void Register(Engine::World& world);
};

} // namespace Templates
