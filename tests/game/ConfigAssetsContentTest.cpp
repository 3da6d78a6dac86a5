// The three configuration assets as shipped (assets/config/) against the code that reads them: every name
// is unique, every template they name is registered and carries what the code takes from it, every screen
// template's ScreenName and every pooled view's PoolName equals its key, and the data objects and
// persistent sprites the code asks for are listed.
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/scene/World.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/managements/core/LevelConfigData.h"
#include "game/managements/gameplay/board/TileExtension.h"
#include "game/scenes/GameplaySceneBuilder.h"
#include "game/services/data/AbilityDataCollection.h"
#include "game/systems/audio/EEnemyAudio.h"
#include "game/systems/localization/LocalizationTable.h"
#include "game/templates/BattleEndTemplates.h"
#include "game/templates/BattleTemplates.h"
#include "game/templates/DailyRewardTemplates.h"
#include "game/templates/HeroTemplates.h"
#include "game/templates/MenuTemplates.h"
#include "game/templates/MissionTemplates.h"
#include "game/templates/PeripheryTemplates.h"
#include "game/templates/MetaTemplates.h"
#include "game/templates/TopBarTemplates.h"
#include "game/templates/UiTemplates.h"
#include "morvessa/environment/EnvironmentData.h"
#include "morvessa/equipmentlevelupdata/generated/EquipmentlevelupdataCollection.h"
#include "game/services/data/hero_upgrade/HeroUpgradeConfig.h"
#include "game/services/data/CurrencyDataModel.h"
#include "game/managements/gameplay/enemy/EnemySpriteCollection.h"
#include "morvessa/stageboardinitializer/generated/StageboardinitializerCollection.h"
#include "morvessa/stagedata/generated/StagedataCollection.h"
#include "support/CoreTestWorld.h"
#include "voskari/dependency_injection/extensions/ReflectionExtension.h"
#include "voskari/pool_system/abstraction/IPoolable.h"
#include "voskari/pool_system/core/PoolTemplates.h"
#include "voskari/pool_system/data/PoolManagerConfig.h"
#include "voskari/resource_system/data/ResourceData.h"
#include "voskari/ui_system/abstraction/IScreenItem.h"
#include "voskari/ui_system/abstraction/IToastItem.h"
#include "voskari/ui_system/core/ImageBlackPanel.h"
#include "voskari/ui_system/data/UIMainConfig.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Pool = Voskari::PoolDomain;
namespace Resource = Voskari::ResourceDomain;
namespace UI = Voskari::UIDomain;

// Loads an asset's text and parses it into a default-constructed T. Problems are recorded with
// EXPECT, since the ASSERT macros need a function that returns void. The caller therefore gets an
// asset even after a failure and goes on with it: when the text can't be loaded, that is the plain
// default T.
template <class T>
T ReadAsset(std::string_view name)
{
    Engine::Result<std::string> text = Engine::Resources::LoadText(name);
    EXPECT_TRUE(text) << name << ": " << text.ErrorMessage();
    T asset;
    if (text) {
        Engine::Status read = Engine::Json::ReadInto(*text, asset);
        EXPECT_TRUE(read) << name << ": " << read.ErrorMessage();
    }
    return asset;
}

// GoogleTest builds a new fixture for each test, so every test gets its own world and SetUp
// registers the templates again. Make relies on that registration having run. A module of
// templates that an asset starts to name must be registered here too, or the asset's tests report
// its templates as unregistered.
class ConfigAssetsContentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Templates::UiTemplates::Register(_world.GetWorld());
        Templates::MetaTemplates::Register(_world.GetWorld());
        Templates::BattleTemplates::Register(_world.GetWorld());
        Templates::BattleEndTemplates::Register(_world.GetWorld());
        Templates::HeroTemplates::Register(_world.GetWorld());
        Templates::MenuTemplates::Register(_world.GetWorld());
        Templates::TopBarTemplates::Register(_world.GetWorld());
        Templates::MissionTemplates::Register(_world.GetWorld());
        Templates::PeripheryTemplates::Register(_world.GetWorld());
        Templates::DailyRewardTemplates::Register(_world.GetWorld());
    }

    // A fresh instance of a registered template, or null with a failure.
    Engine::SceneObject* Make(const std::string& templateName)
    {
        // The name is checked twice on purpose: once to record the failure, and once so that
        // Instantiate isn't called for an unknown name. Callers must test the result for null; by
        // then the failure is already noted.
        EXPECT_TRUE(Engine::Resources::HasTemplate(templateName))
            << "template " << templateName << " is not registered";
        return Engine::Resources::HasTemplate(templateName) ? Engine::Resources::Instantiate(templateName)
                                                            : nullptr;
    }

    // Constructed before SetUp runs, so its World is there when the templates register.
    Engine::Testing::CoreTestWorld _world;
};

TEST_F(ConfigAssetsContentTest, UIMainConfigNamesRegisteredTemplatesAndEachScreenIsItsKey)
{
    const auto config = ReadAsset<UI::Data::UIMainConfig>(UI::Data::UIMainConfig::ASSET_NAME);

    // insert reports through .second whether the key was new, so the second listing of a key is
    // the one that fails.
    std::set<std::string> keys;
    for (const UI::Data::UIScreenItemData& item : config.ScreenItems()) {
        SCOPED_TRACE(item.ScreenKey());
        EXPECT_TRUE(keys.insert(item.ScreenKey()).second) << "screen listed twice";
        // A null instance has been reported inside Make, so the screen checks are simply skipped
        // and the loop moves on.
        if (Engine::SceneObject* instance = Make(item.ScreenTemplate())) {
            auto* screen = instance->GetComponentInChildren<UI::Abstraction::IScreenItem>(true);
            // Fatal because the next line dereferences screen. It leaves the whole test, so later
            // screens, the canvases and the panels go unchecked until this one is mended.
            ASSERT_NE(screen, nullptr) << "the template carries no screen";
            EXPECT_EQ(screen->ScreenName(), item.ScreenKey());
        }
    }

    // The first members are references, so these pairs depend on config staying alive until the
    // loop is done.
    const std::pair<const std::string&, const char*> canvases[] = {
        {config.MainCanvasTemplate(), "MainCanvas"}, {config.ScreenCanvasTemplate(), "ScreenCanvas"}};
    for (const auto& [templateName, tag] : canvases) {
        if (Engine::SceneObject* canvas = Make(templateName)) {
            EXPECT_EQ(canvas->Tag(), tag);
        }
    }
    if (Engine::SceneObject* panel = Make(config.BlackPanelTemplate())) {
        EXPECT_NE(panel->GetComponentInChildren<UI::Core::ImageBlackPanel>(true), nullptr);
    }
    EXPECT_NE(Make(config.ScreenLockPanel()), nullptr);
    EXPECT_GE(config.PopupPoolCount(), 0);
    // The toast is the one template here that may be left blank. The canvases, the black panel and
    // the lock panel go to Make unconditionally, so each of them must name a registered template.
    if (!config.ToastTemplate().empty()) {
        if (Engine::SceneObject* toast = Make(config.ToastTemplate())) {
            EXPECT_NE(toast->GetComponentInChildren<UI::Abstraction::IToastItem>(true), nullptr);
        }
    }
}

TEST_F(ConfigAssetsContentTest, PoolConfigKeysAreUniqueAndEachPooledViewIsItsKey)
{
    const auto config = ReadAsset<Pool::Data::PoolManagerConfig>(Pool::Data::PoolManagerConfig::ASSET_NAME);

    // Each of the three pools gets its own set. A template may thus appear in more than one pool,
    // but not twice in the same one.
    std::set<std::string> objectKeys;
    for (const Pool::Data::ObjectPoolData& entry : config.ObjectPool()) {
        EXPECT_TRUE(objectKeys.insert(entry.Template()).second) << entry.Template() << " listed twice";
        EXPECT_GE(entry.PoolCount(), 0);
        // Called for its check alone: Make records a failure when the template isn't registered,
        // and the instance is not needed.
        Make(entry.Template());
    }

    // Shared by the component and behaviour pools. An ASSERT inside a lambda returns from the
    // lambda only, so one bad entry doesn't keep the following ones from being checked.
    auto checkComponent = [this](const Pool::Data::TemplateComponent& pooled, bool behaviour) {
        SCOPED_TRACE(pooled._template);
        Engine::SceneObject* instance = Make(pooled._template);
        if (instance == nullptr) {
            return;
        }
        // Looks the component up by the type name written in the config, so a misspelt type shows
        // up here as null.
        Engine::Component* component = Pool::Core::PoolTemplates::FindComponent(*instance, pooled._type);
        ASSERT_NE(component, nullptr) << "no " << pooled._type << " on the template's root";
        // The name is compared for entries of the behaviour pool whose component implements
        // IPoolable. A component without that interface passes, as it has no PoolName to compare.
        if (auto* poolable = dynamic_cast<Pool::Abstraction::IPoolable*>(component); behaviour && poolable) {
            EXPECT_EQ(poolable->PoolName(), pooled._template);
        }
    };
    std::set<std::string> componentKeys;
    for (const Pool::Data::ComponentPoolData& entry : config.ComponentPool()) {
        EXPECT_TRUE(componentKeys.insert(entry.Component()._template).second) << entry.Component()._template;
        checkComponent(entry.Component(), false);
    }
    std::set<std::string> behaviourKeys;
    for (const Pool::Data::BehaviourPoolData& entry : config.BehaviorPool()) {
        EXPECT_TRUE(behaviourKeys.insert(entry.Behavior()._template).second) << entry.Behavior()._template;
        checkComponent(entry.Behavior(), true);
    }
}

TEST_F(ConfigAssetsContentTest, ResourceDataListsUniqueNamesThatExist)
{
    const auto data = ReadAsset<Resource::Data::ResourceData>(Resource::Data::ResourceData::RESOURCES_PATH);

    std::set<std::string> objects;
    for (const Resource::Data::AssetObjectData& entry : data.AssetObjects()) {
        SCOPED_TRACE(entry._asset);
        // Uniqueness goes by ObjectName while existence goes by the asset itself, so two different
        // assets that yield the same object name still clash.
        EXPECT_TRUE(objects.insert(entry.ObjectName()).second) << "data object listed twice";
        EXPECT_TRUE(Engine::Resources::Exists(entry._asset)) << "the asset is missing";
        EXPECT_FALSE(entry._type.empty());
    }

    // One set serves the string, float and int variables, so a name must be unique across all
    // three lists. A string variable and an int variable called the same would fail.
    std::set<std::string> variables;
    auto addVariable = [&variables](const std::string& name) {
        EXPECT_TRUE(variables.insert(name).second) << "variable " << name << " listed twice";
    };
    for (const auto& variable : data.StringVars()) {
        addVariable(variable.Name());
    }
    for (const auto& variable : data.FloatVars()) {
        addVariable(variable.Name());
    }
    for (const auto& variable : data.IntVars()) {
        addVariable(variable.Name());
    }

    // Filled by the loop below and then read by the tile check, which has to come after it.
    std::set<std::string> sprites;
    for (const std::string& name : data.PersistSprites()) {
        EXPECT_TRUE(sprites.insert(name).second) << "persistent sprite " << name << " listed twice";
        EXPECT_NE(Engine::SpriteLibrary::Shared().Find(name), nullptr) << "no sprite " << name;
    }
    // Action tiles ask for the persistent sprite named after their tile kind.
    for (const char* tileKind : {"Blank", "Coin", "Health", "Attack", "Trap", "Home"}) {
        EXPECT_TRUE(sprites.contains(tileKind)) << "no persistent sprite for the tile kind " << tileKind;
    }
}


// The stage sheet and the stage presentation as shipped: enough stages, each with 1 to 5 waves numbered
// from 1, a board of at least 2 x 2 on every row that gives one, rewards above 0, enemies that name a
// pooled enemy and an enemy sound, difficulty that rises from stage to stage, and one presentation entry
// per stage with a name, a known environment and a picture. Every failure names the file and the row.
TEST_F(ConfigAssetsContentTest, StageSheetAndEnvironmentsHoldPlayableRisingStages)
{
    const std::string sheetFile = "tables/StagedataCollection.json";
    Tabulor::Generated::StagedataCollection sheet;
    const Engine::Status loaded = sheet.Load(Tabulor::Generated::StagedataCollection::ASSET_NAME);
    ASSERT_TRUE(loaded) << loaded.ErrorMessage();
    const auto environments = ReadAsset<Morvessa::Environment::EnvironmentData>("data/EnvironmentData.json");

    const auto data = ReadAsset<Resource::Data::ResourceData>(Resource::Data::ResourceData::RESOURCES_PATH);
    // Maps each listed object name to its type. Asking for a name that isn't listed yields an
    // empty string rather than an error, so the comparisons below also catch a missing entry.
    std::map<std::string, std::string> listedTypes;
    for (const Resource::Data::AssetObjectData& entry : data.AssetObjects()) {
        listedTypes[entry.ObjectName()] = entry._type;
    }
    EXPECT_EQ(listedTypes["StagedataCollection"],
              Voskari::DependencyInjection::Extensions::FullName<Tabulor::Generated::StagedataCollection>());
    EXPECT_EQ(listedTypes["EnvironmentData"],
              Voskari::DependencyInjection::Extensions::FullName<Morvessa::Environment::EnvironmentData>());

    const auto pools = ReadAsset<Pool::Data::PoolManagerConfig>(Pool::Data::PoolManagerConfig::ASSET_NAME);
    // The pool entries are keyed by template name, and the sheet's enemyid must equal one of those
    // names exactly.
    std::set<std::string> pooledEnemies;
    for (const Pool::Data::BehaviourPoolData& entry : pools.BehaviorPool()) {
        pooledEnemies.insert(entry.Behavior()._template);
    }

    // What the rows of one stage add up to. It is filled during the pass over the sheet and
    // compared between stages afterwards, when every row has been counted.
    struct StageSummary
    {
        int waves = 0;
        std::int64_t totalHp = 0;
        int maxDamage = 0;
        // Stays empty until a row of the stage gives a board size, which sets "no size given"
        // apart from any real size.
        std::optional<std::pair<int, int>> board;
    };
    // Ordered by stage number, which the later checks need: begin() is the lowest stage, rbegin()
    // the highest, and the loop meets the stages in rising order.
    std::map<int, StageSummary> stages;
    const auto& rows = sheet.Items();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Tabulor::Generated::StagedataRow& row = rows[index];
        SCOPED_TRACE(fmt::format("{0} row {1} (stage {2}, wave {3})", sheetFile, index, row.stage, row.wave));
        StageSummary& stage = stages[row.stage];
        // Counted before the comparison, so the third row met for a stage must carry wave 3. The
        // count is kept per stage, so rows of other stages in between do no harm.
        ++stage.waves;
        EXPECT_EQ(row.wave, stage.waves) << "waves of a stage are numbered 1, 2, ... in sheet order";
        EXPECT_GT(row.hp, 0);
        EXPECT_GT(row.damage, 0);
        EXPECT_GT(row.coinreward, 0);
        EXPECT_GT(row.stagereward, 0);
        EXPECT_TRUE(System::Audio::EnemyAudioFromName(row.enemyid).has_value())
            << "enemy " << row.enemyid << " has no enemy sound";
        EXPECT_TRUE(pooledEnemies.contains(row.enemyid)) << "enemy " << row.enemyid << " names no pool entry";
        // Zero in both columns means that the row gives no board. A half-filled size such as 3 x 0
        // enters the block and fails on the column.
        if (row.row != 0 || row.column != 0) {
            EXPECT_GE(row.row, 2);
            EXPECT_GE(row.column, 2);
            // The first size given for a stage is the one kept. Later rows are still held to the 2
            // x 2 minimum but are not compared with it.
            if (!stage.board) {
                stage.board = std::pair(row.row, row.column);
            }
        }
        stage.totalHp += row.hp;
        stage.maxDamage = std::max(stage.maxDamage, row.damage);
    }

    // Fatal, since the code below dereferences rbegin() and begin() and needs at least one stage.
    ASSERT_GE(stages.size(), 10u) << sheetFile;
    // Keys in the map are distinct, so with none below 0 a highest stage of 11 among 12 stages
    // leaves no gap.
    EXPECT_EQ(stages.rbegin()->first + 1, static_cast<int>(stages.size())) << sheetFile << ": stages 0, 1, ...";
    const StageSummary* previous = nullptr;
    for (const auto& [index, stage] : stages) {
        SCOPED_TRACE(fmt::format("{0} stage {1}", sheetFile, index));
        EXPECT_GE(stage.waves, 1);
        EXPECT_LE(stage.waves, 5);
        // Must stop the test, because the first stage's board is dereferenced below.
        ASSERT_TRUE(stage.board.has_value()) << "no row gives the board size";
        // Health has to rise strictly, while damage may stay level between neighbours. The first
        // stage has nothing before it, so its board is checked instead.
        if (previous != nullptr) {
            EXPECT_GT(stage.totalHp, previous->totalHp) << "the enemies' health must rise";
            EXPECT_GE(stage.maxDamage, previous->maxDamage) << "the enemies' damage must not fall";
        } else {
            EXPECT_EQ(*stage.board, std::pair(3, 3)) << "the first stage is the smallest board";
        }
        previous = &stage;
    }
    // Closes what the pairwise check leaves open: a damage of 5 in every stage never falls, yet it
    // fails here because the last stage must exceed the first.
    EXPECT_GT(stages.rbegin()->second.maxDamage, stages.begin()->second.maxDamage);

    const auto& entries = environments.Environments();
    // Not fatal, so a wrong number of entries still lets the loop below report what is wrong with
    // each one.
    EXPECT_EQ(entries.size(), stages.size()) << "data/EnvironmentData.json: one entry per stage";
    for (std::size_t index = 0; index < entries.size(); ++index) {
        SCOPED_TRACE(fmt::format("data/EnvironmentData.json entry {0}", index));
        EXPECT_FALSE(entries[index].StageName().empty());
        // The JSON can carry a number outside the enum, so the raw value is compared with the
        // accepted range of 0 to 4.
        const auto type = static_cast<int>(entries[index].EnvironmentType());
        EXPECT_TRUE(type >= 0 && type <= 4) << "unknown environment " << type;
        EXPECT_NE(entries[index].Sprite(), nullptr) << "no sprite " << entries[index].SpriteName();
    }
}

// The hero's base stats are the level-0 rows of the upgrade sheet: every item starts at level 0 (offered
// from the first stage), its levels run 0, 1, 2 ... without a gap, at least 10 levels above 0, prices
// rise with the level and bonuses never fall; there is an attack item whose level 0 deals damage and a
// health item; the weapon's first level is bought with what the first stage pays.
TEST_F(ConfigAssetsContentTest, UpgradeSheetGivesEveryItemContiguousLevelsFromZero)
{
    Tabulor::Generated::EquipmentlevelupdataCollection sheet;
    const Engine::Status loaded = sheet.Load(Tabulor::Generated::EquipmentlevelupdataCollection::ASSET_NAME);
    ASSERT_TRUE(loaded) << loaded.ErrorMessage();
    const std::string file = "EquipmentlevelupdataCollection.json";

    // Groups the rows by item. The index is kept beside each row so that messages can still name
    // its place in the sheet after sorting. The pointers refer to rows owned by sheet, which must
    // stay loaded and unchanged while items is in use.
    std::map<std::string, std::vector<std::pair<std::size_t, const Tabulor::Generated::EquipmentlevelupdataRow*>>>
        items;
    for (std::size_t index = 0; index < sheet.Items().size(); ++index) {
        const auto& row = sheet.Items()[index];
        items[row.itemid].push_back({index, &row});
        const std::string where = fmt::format("{0} row {1} ({2} level {3})", file, index, row.itemid, row.level);
        EXPECT_FALSE(row.itemid.empty()) << where << ": no itemid";
        std::string type = row.upgradetype;
        // tolower is undefined for negative values, so each character goes in as unsigned char.
        // The lower-case copy lets "Attack" and "attack" both pass.
        std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(type == "attack" || type == "hp") << where << ": upgradetype is neither Attack nor HP";
        EXPECT_GE(row.value, 0) << where << ": negative bonus";
        EXPECT_GE(row.price, 0) << where << ": negative price";
        EXPECT_GE(row.minstage, 0) << where << ": negative minstage";
    }

    bool attackDealsDamage = false;
    bool healthItem = false;
    for (const auto& [item, rows] : items) {
        // Sorts a copy, which leaves the lists in items in sheet order for the checks after this
        // loop.
        std::vector<std::pair<std::size_t, const Tabulor::Generated::EquipmentlevelupdataRow*>> sorted = rows;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.second->level < b.second->level; });
        // 11 rows are level 0 plus the 10 levels above it.
        EXPECT_GE(sorted.size(), 11u) << file << ": item " << item << " has fewer than 10 levels above 0";
        for (std::size_t level = 0; level < sorted.size(); ++level) {
            const auto& [index, row] = sorted[level];
            const std::string where = fmt::format("{0} row {1} ({2} level {3})", file, index, item, row->level);
            // After sorting, position and level must agree, which catches gaps and repeats alike.
            // Levels 0, 1, 1 fail at the third row, where 2 is expected, and 0, 2 fail at the
            // second.
            EXPECT_EQ(row->level, static_cast<std::int32_t>(level)) << where << ": levels are not 0, 1, 2 ... once each";
            // Compares the spelling as written, so an item that mixes "HP" and "hp" fails here
            // although both are accepted above.
            EXPECT_EQ(row->upgradetype, sorted.front().second->upgradetype) << where << ": type differs within the item";
            // Level 0 has no row before it, so the comparisons with the previous level are
            // skipped.
            if (level == 0) {
                EXPECT_EQ(row->minstage, 0) << where << ": level 0 must count from the first stage";
                continue;
            }
            const auto& previous = *sorted[level - 1].second;
            EXPECT_GE(row->value, previous.value) << where << ": bonus falls";
            // Prices are compared with each other from level 2 on. Level 1 is the first purchase
            // and must merely cost something, so prices of 0, 10, 20 pass while 0, 10, 10 fail at
            // level 2.
            if (level >= 2) {
                EXPECT_GT(row->price, previous.price) << where << ": price does not rise";
            } else {
                EXPECT_GT(row->price, 0) << where << ": the first purchase is free";
            }
        }
        std::string type = sorted.front().second->upgradetype;
        std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
        // The level is tested as well because the lowest row of an item with gaps need not be
        // level 0. The |= keeps a hit from an earlier item, so one suitable item is enough.
        attackDealsDamage |= type == "attack" && sorted.front().second->level == 0 && sorted.front().second->value > 0;
        healthItem |= type == "hp";
    }
    EXPECT_TRUE(attackDealsDamage) << file << ": no attack item whose level 0 gives attack (the hero would deal 0)";
    EXPECT_TRUE(healthItem) << file << ": no health item";
    // The upgrade tutorial points at the weapon: it must be there and buyable from the start, with what a new
    // player holds once the first stage is won (the first coins, its enemies' coins and its reward).
    ASSERT_TRUE(items.contains("weapon")) << file << ": no \"weapon\" item";
    EXPECT_LE(items["weapon"].front().second->minstage, 1) << file << ": the weapon's first level waits past stage 1";
    Tabulor::Generated::StagedataCollection stages;
    ASSERT_TRUE(stages.Load(Tabulor::Generated::StagedataCollection::ASSET_NAME));
    // Adds up what a new player owns after stage 0: the starting coins, the coinreward of each
    // wave and one stagereward. With 100 starting coins, waves paying 10, 10 and 20, and a reward
    // of 50, that makes 190.
    std::int64_t firstStagePays = Services::Data::Economy::CurrencyDataModel::FIRST_LAUNCH_COINS;
    for (const auto& row : stages.Items()) {
        if (row.stage == 0) {
            firstStagePays += row.coinreward;
        }
    }
    const auto firstStage = std::find_if(stages.Items().begin(), stages.Items().end(),
                                         [](const auto& row) { return row.stage == 0; });
    // Guards the dereference on the next line, as find_if returns end() when there is no stage 0.
    ASSERT_NE(firstStage, stages.Items().end()) << "tables/StagedataCollection.json: no stage 0";
    // Every row carries a stagereward, but it is added once, from the stage's first row, unlike
    // the coinreward that counts for each wave.
    firstStagePays += firstStage->stagereward;
    for (const auto& [index, row] : items["weapon"]) {
        if (row->level == 1) {
            EXPECT_LE(row->price, firstStagePays)
                << fmt::format("{0} row {1} (weapon level 1): costs more than the {2} coins a new player holds "
                               "after the first stage",
                               file, index, firstStagePays);
        }
    }

    // The looks asset names only items and levels the sheet has (anything else is silently dropped).
    const std::string looksFile = "data/HeroUpgradeConfig.json";
    const auto looks = ReadAsset<Services::Data::HeroUpgrade::HeroUpgradeConfig>(
        Services::Data::HeroUpgrade::HeroUpgradeConfig::ASSET_NAME);
    EXPECT_FALSE(looks.UpgradeItems.empty()) << looksFile << ": no items";
    for (std::size_t index = 0; index < looks.UpgradeItems.size(); ++index) {
        const auto& item = looks.UpgradeItems[index];
        // Uses find because operator[] would add an empty item for an unknown ID and so hide that
        // the sheet lacks it.
        const auto sheetItem = items.find(item.ItemID);
        if (sheetItem == items.end()) {
            // Records the failure and moves on to the next item. There are no sheet rows to
            // compare its levels with, and sheetItem must not be dereferenced.
            ADD_FAILURE() << looksFile << " item " << index << " (" << item.ItemID << "): not in " << file;
            continue;
        }
        for (const auto& level : item.Levels) {
            const bool known = std::any_of(sheetItem->second.begin(), sheetItem->second.end(),
                                           [&level](const auto& row) { return row.second->level == level.Level; });
            EXPECT_TRUE(known) << looksFile << " item " << index << " (" << item.ItemID << ") level " << level.Level
                               << ": no such level in " << file;
        }
    }
}

// Joins two sheets: the stage sheet gives the length of each stage's ring, and the board sheet
// gives the tiles to lay on it. The rows are first checked one by one and summed per stage, then
// each sum is held against its ring. The level list is checked at the end on its own.
TEST_F(ConfigAssetsContentTest, BoardSheetGivesEveryStageABagThatFitsItsRingWithTilesThatMatter)
{
    using Managements::Gameplay::ETileType;
    using Managements::Gameplay::TileExtension;
    const std::string file = "tables/StageboardinitializerCollection.json";
    Tabulor::Generated::StageboardinitializerCollection board;
    const Engine::Status loaded = board.Load(Tabulor::Generated::StageboardinitializerCollection::ASSET_NAME);
    ASSERT_TRUE(loaded) << loaded.ErrorMessage();
    Tabulor::Generated::StagedataCollection stages;
    ASSERT_TRUE(stages.Load(Tabulor::Generated::StagedataCollection::ASSET_NAME));

    const auto data = ReadAsset<Resource::Data::ResourceData>(Resource::Data::ResourceData::RESOURCES_PATH);
    std::map<std::string, std::string> listedTypes;
    for (const Resource::Data::AssetObjectData& entry : data.AssetObjects()) {
        listedTypes[entry.ObjectName()] = entry._type;
    }
    EXPECT_EQ(listedTypes["StageboardinitializerCollection"],
              Voskari::DependencyInjection::Extensions::FullName<Tabulor::Generated::StageboardinitializerCollection>());
    EXPECT_EQ(listedTypes["LevelConfigData"],
              Voskari::DependencyInjection::Extensions::FullName<Managements::Core::LevelConfigData>());

    // The ring of each stage, from its first row with a board size.
    std::map<int, int> ring;
    for (const auto& row : stages.Items()) {
        if (row.row != 0 && row.column != 0 && !ring.contains(row.stage)) {
            // Counts the cells on the border of the board. Two rows and two columns count each
            // corner twice, hence the 4 taken off: a 3 x 3 board gives 8 and a 2 x 2 board gives
            // 4.
            ring[row.stage] = 2 * row.row + 2 * row.column - 4;
        }
    }
    std::map<int, int> bagSize;
    std::map<int, std::set<ETileType>> kinds;
    for (std::size_t i = 0; i < board.Items().size(); ++i) {
        const auto& row = board.Items()[i];
        const std::string where = fmt::format("{0} row {1} (stage {2}, {3})", file, i, row.stage, row.type);
        const ETileType kind = TileExtension::ToTileType(row.type);
        const bool battleKind = kind == ETileType::Attack || kind == ETileType::Health || kind == ETileType::Coin ||
                                kind == ETileType::Trap;
        EXPECT_TRUE(battleKind) << where << ": the kind must be Attack, Health, Coin or Trap";
        EXPECT_TRUE(ring.contains(row.stage)) << where << ": the stage sheet has no board for this stage";
        EXPECT_GE(row.count, 1) << where << ": a row must add at least one tile";
        // An attack value of exactly 1 would leave the shot as it is, so it has to be above 1. The
        // other kinds may be exactly 1.
        if (kind == ETileType::Attack) {
            EXPECT_GT(row.value, 1.0f) << where << ": an attack tile must multiply the shot";
        } else {
            EXPECT_GE(row.value, 1.0f) << where << ": heal, coin and trap values below 1 have no effect";
        }
        // A negative count has failed above already. Taking it as 0 keeps it from hiding tiles of
        // other rows: counts of 5 and -3 add up to 5, not 2.
        bagSize[row.stage] += std::max(row.count, 0);
        kinds[row.stage].insert(kind);
    }
    for (const auto& [stage, length] : ring) {
        const std::string where = fmt::format("{0}, stage {1}", file, stage);
        // Has to come before the lookup below, since operator[] adds a stage that is absent with
        // size 0, and 0 would pass as a bag that fits.
        EXPECT_TRUE(bagSize.contains(stage)) << where << ": the stage has no bag";
        // One cell belongs to the home tile, so a 3 x 3 board with a ring of 8 takes a bag of 7 at
        // most.
        EXPECT_LE(bagSize[stage], length - 1) << where << ": the bag does not fit the ring without its home tile";
        // Each kind needs a tile of its own, so a bag holds four or more. A 2 x 2 board has room
        // for 3 and can't meet this, although the stage sheet's own test accepts that size.
        for (ETileType kind : {ETileType::Attack, ETileType::Health, ETileType::Coin, ETileType::Trap}) {
            EXPECT_TRUE(kinds[stage].contains(kind)) << where << ": no " << TileExtension::MemberName(kind) << " tile";
        }
    }

    const auto levels = ReadAsset<Managements::Core::LevelConfigData>("data/LevelConfigData.json");
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(levels.LevelsData().empty()) << "data/LevelConfigData.json: no level";
    EXPECT_EQ(levels.LevelsData().front().LevelName, Scenes::GameplaySceneBuilder::SCENE_NAME)
        << "data/LevelConfigData.json entry 0: the gameplay scene";
    for (std::size_t i = 0; i < levels.LevelsData().size(); ++i) {
        // Checked as a number, since the enum type doesn't keep the file from holding a value
        // outside 0 to 2.
        const auto mode = static_cast<int>(levels.LevelsData()[i].AmbientMode);
        EXPECT_TRUE(mode >= 0 && mode <= 2) << "data/LevelConfigData.json entry " << i << ": ambient mode " << mode;
    }
}

// Every enemy (each one with a sound and a model) has its portrait in "EnemySpriteCollection".
TEST_F(ConfigAssetsContentTest, EveryEnemyHasAPortrait)
{
    const std::string file = "data/EnemySpriteCollection.json";
    Engine::Result<std::string> text = Engine::Resources::LoadText(file);
    ASSERT_TRUE(text) << file << ": " << text.ErrorMessage();
    // Parsed through the collection's own ReadJson instead of ReadAsset, with fatal checks, as
    // nothing below makes sense without the portraits.
    Managements::Gameplay::Enemy::EnemySpriteCollection portraits;
    const Engine::Status read = portraits.ReadJson(*text);
    ASSERT_TRUE(read) << file << ": " << read.ErrorMessage();
    // The list of sound names drives the loop, so a name added there calls for a portrait as well.
    for (const std::string_view enemy : System::Audio::ENEMY_AUDIO_NAMES) {
        const Engine::Sprite* sprite = portraits.GetEnemySprite(enemy);
        // Stops at the first enemy without a portrait, because the sprite is dereferenced right
        // after.
        ASSERT_NE(sprite, nullptr) << file << ": no portrait for the enemy " << enemy;
        // Finding some sprite isn't enough: its name must match, which catches a portrait filed
        // under the wrong enemy.
        EXPECT_EQ(sprite->name, enemy) << file;
    }
}

// The card catalogue: every perk type that acts in the battle once (the two dice perks leave the dice as
// they are, so no card offers them), a card for each stat and each action-tile kind, each row with a
// sprite that exists, a title, a description whose text shows its value, a non-zero Value (the arithmetic
// divides by it) and a stage it unlocks at; the first home tile of stage 0 has a perk to offer.
TEST_F(ConfigAssetsContentTest, AbilityCatalogueHoldsEveryCardWithUsableRows)
{
    const std::string file = "data/AbilityDataCollection.json";
    const auto catalogue = ReadAsset<Services::Data::AbilityDataCollection>(file);
    // The perk, stat and tile rows each hold a CommonData, so this one check covers the parts they
    // share. The list name and row number are passed in for the messages alone.
    const auto checkRow = [&file](const char* list, std::size_t row, const Services::Data::CommonData& data) {
        const std::string where = fmt::format("{0} {1} row {2}", file, list, row);
        EXPECT_NE(data.Value, 0) << where << ": Value 0";
        EXPECT_GE(data.MinStage, 0) << where << ": negative MinStage";
        EXPECT_FALSE(data.Title.empty()) << where << ": no Title";
        // Title and Description are text keys; the texts in every language show the value where the English
        // one does (the language files' content test).
        EXPECT_NE(Systems::Localization::LocalizationTable::English().Get(data.Description).find("{value}"),
                  std::string::npos)
            << where << ": no {value} in the text of " << data.Description;
        EXPECT_NE(Engine::SpriteLibrary::Shared().Find(data.Sprite), nullptr) << where << ": no sprite " << data.Sprite;
    };

    // Perk types must be unique, which is why the result of insert is checked here. The stat and
    // tile sets further down ignore it, so several cards may share a stat or a tile kind.
    std::set<int> perkTypes;
    bool perkAtStageZero = false;
    for (std::size_t i = 0; i < catalogue.PerkDatas.size(); ++i) {
        const auto& perk = catalogue.PerkDatas[i];
        const int type = static_cast<int>(perk.PerkType);
        EXPECT_TRUE(type >= 2 && type <= 9) << file << " PerkDatas row " << i << ": perk type " << type
                                            << (type < 2 ? " is a dice perk, which does nothing" : "");
        EXPECT_TRUE(perkTypes.insert(type).second) << file << " PerkDatas row " << i << ": perk type twice";
        // Holds true once any perk has MinStage 0, whatever rows come after it.
        perkAtStageZero = perkAtStageZero || perk.data.MinStage == 0;
        checkRow("PerkDatas", i, perk.data);
    }
    // The types 2 to 9 make 8. With the range and the uniqueness checked for each row, a full
    // count means that none of them is left out.
    EXPECT_EQ(perkTypes.size(), 8u) << file << ": a perk type that acts has no card";
    EXPECT_TRUE(perkAtStageZero) << file << ": no perk is unlocked at stage 0";

    std::set<int> statTypes;
    for (std::size_t i = 0; i < catalogue.StatDatas.size(); ++i) {
        const int type = static_cast<int>(catalogue.StatDatas[i].StatType);
        EXPECT_TRUE(type >= 1 && type <= 3) << file << " StatDatas row " << i << ": stat type " << type;
        statTypes.insert(type);
        checkRow("StatDatas", i, catalogue.StatDatas[i].data);
    }
    // Comparing whole sets catches both a stat without a card and a type outside 1 to 3.
    EXPECT_EQ(statTypes, (std::set<int>{1, 2, 3})) << file << ": a stat has no card";

    std::set<Managements::Gameplay::ETileType> tileTypes;
    for (std::size_t i = 0; i < catalogue.TileDatas.size(); ++i) {
        const auto type = catalogue.TileDatas[i].TileType;
        // Trap is a tile kind too, but a card for it fails here. Attack, Coin and Health are the
        // kinds accepted.
        EXPECT_TRUE(type == Managements::Gameplay::ETileType::Attack || type == Managements::Gameplay::ETileType::Coin ||
                    type == Managements::Gameplay::ETileType::Health)
            << file << " TileDatas row " << i << ": tile type " << static_cast<int>(type) << " gives no value";
        tileTypes.insert(type);
        checkRow("TileDatas", i, catalogue.TileDatas[i].data);
    }
    // The loop admits three kinds, so three distinct entries mean that each kind has at least one
    // card.
    EXPECT_EQ(tileTypes.size(), 3u) << file << ": an action tile has no card";
}

} // namespace
