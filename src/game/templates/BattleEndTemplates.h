// BattleEndTemplates: the templates of the battle's end and progress: the win, lose and card screens (named by
// "UIMainConfig"), the win screen's two pooled reward views, the card's pooled effects (the icon that flies
// to the HUD, the burst on a placed tile), the wave bar's cell, and the wave bar itself
// (built into the first scene on its own overlay canvas, above the battle HUD and below the screens). Laid
// out on the
// 1080 x 1920 reference canvas; each screen's root stretches over its canvas and carries a nested canvas
// with a raycaster so that its buttons take taps on whichever canvas the stack shows it.
#pragma once

#include <string_view>

namespace Engine {
class SceneObject;
class World;
}

namespace Templates {

class BattleEndTemplates
{
public:
    static constexpr std::string_view WIN_SCREEN = "WinScreen";
    static constexpr std::string_view LOSE_SCREEN = "LoseScreen";
    static constexpr std::string_view PERK_SCREEN = "PerkScreen";
    static constexpr std::string_view REWARD_ITEM_WIN = "RewardItemWin";
    static constexpr std::string_view REWARD_COIN_ITEM_WIN = "RewardCoinItemWin";
    static constexpr std::string_view WAVE_INFO = "WaveInfo";
    static constexpr std::string_view ATOB_ITEM_UI = "AtoBItemUI";
    static constexpr std::string_view CHANGE_TILE_ACTION_PARTICLE = "ChangeTileActionParticle";
    static constexpr std::string_view WAVES_PROGRESS_CANVAS = "WavesProgressCanvas";
    static constexpr int WAVES_PROGRESS_CANVAS_ORDER = 6;

    // Registers (or replaces) the templates in the world.
    static void Register(Engine::World& world);
    // Builds the wave bar's canvas with its WavesProgressBar (hidden until a level starts) in the world's
    // active scene and returns the canvas object. The start-up initialises the bar it finds.
    static Engine::SceneObject& AddWavesProgressBar(Engine::World& world);
};

} // namespace Templates
