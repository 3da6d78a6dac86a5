// The names under which the game fetches its data objects and pooled objects, and a few effect timings.
// A name here must match the object's name in the resource table or the pool configuration exactly.
#pragma once

#include <string>

namespace Common::ResourceKey {

class VariableKey
{
public:
    static inline const std::string CARD_DATA_COLLECTION = "CarddataCollection";
    static inline const std::string STAGE_DATA_COLLECTION = "StagedataCollection";
    static inline const std::string STAGE_BOARD_INITIALIZER_COLLECTION = "StageboardinitializerCollection";
    static inline const std::string ARROW = "Arrow";
    static inline const std::string FIRE_ARROW = "ToonTallFireRed";
    static inline const std::string HEAL_PARTICLE = "HealParticle";
    static inline const std::string UNSEEN_ARROW = "UnseenArrow";
    static inline const std::string FREEZE_OBJECT = "FreezeObject";
    static inline const std::string BREAK_ICE = "BreakIce";
    static inline const std::string POISON_OBJECT = "PoisonObject";
    static inline const std::string HALO_ARMOR_OBJECT = "HaloArmorObject";
    static constexpr float MAINMENU_SCREEN_DELAY_FOR_LOADING_DATAS = 0.2f;
    static constexpr float HIGHLIGHT_EFFECT_DURATION = 0.2f;
    static constexpr float HIGHLIGHT_EFFECT_SIZE = 1.35f;
    static inline const std::string UPGRADE_BUTTON_KEY = "UpgradeKey";

    // Pool key of the tile-change effect. Writable, like every static text of this table.
    static inline std::string CHANGE_TILE_PARTICLE = "ChangeTileActionParticle";

    static const std::string& AppsFlyerDevKey()
    {
        static const std::string value = "AppsFlyerDevKey";
        return value;
    }
    static const std::string& LevelConfigData()
    {
        static const std::string value = "LevelConfigData";
        return value;
    }
    static const std::string& MISSION_DATA_COLLECTION()
    {
        static const std::string value = "MissionDataCollection";
        return value;
    }
    static const std::string& Tile_DATA_COLLECTION()
    {
        static const std::string value = "TileDataCollection";
        return value;
    }
    static const std::string& DAILY_REWARD_CONFIG()
    {
        static const std::string value = "dailyRewardConfig";
        return value;
    }
    static const std::string& LEVEL_DATA_COLLECTION()
    {
        static const std::string value = "LeveldataCollection";
        return value;
    }
    static const std::string& ITEMS_DATA_COLLECTION()
    {
        static const std::string value = "ItemsCollection";
        return value;
    }
    static const std::string& TUTORIAL_DATA_COLLECTION()
    {
        static const std::string value = "TutorialDataCollection";
        return value;
    }
};

} // namespace Common::ResourceKey
