// MenuTestDoubles: the services the main menu and its tab bar read, each answering from fields the test
// sets: coins, an upgrade catalogue with levels bought, a stage table with the stages passed, a tutorial
// service with its unlocked ids, a level service and a screen stack that record what they are asked, and
// a pool that makes each behaviour from its registered template.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IHeroUpgradeService.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/services/abstraction/IWaveService.h"
#include "support/RecordingScreenStack.h"
#include "support/TutorialServiceStub.h"
#include "voskari/pool_system/abstraction/IPool.h"
#include "voskari/ui_system/abstraction/IScreenStack.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace MenuTest {

using Journal = std::vector<std::string>;

// Holds one balance for all currency types: the type argument is ignored, so a test can't tell
// from it which currency was asked for.
class Wallet final : public Services::Abstraction::Economy::ICurrencyService
{
public:
    void AddCurrency(Common::Enums::ECurrencyType, std::int32_t amount) override { coins += amount; }
    std::int32_t GetCurrency(Common::Enums::ECurrencyType) const override { return coins; }
    bool HaveCurrency(Common::Enums::ECurrencyType, std::int32_t amount) const override { return coins >= amount; }
    // All or nothing: with 9 coins, removing 10 returns false and leaves 9, while removing exactly
    // 9 succeeds and leaves 0.
    bool TryRemoveCurrency(Common::Enums::ECurrencyType, std::int32_t amount) override
    {
        if (coins < amount) {
            return false;
        }
        coins -= amount;
        return true;
    }
    std::int32_t coins = 0;
};

// Items with levels 0..n-1; the next level's price is the next record's price.
class Upgrades final : public Services::Abstraction::IHeroUpgradeService
{
public:
    using Item = Services::Data::HeroUpgrade::HeroUpgradeItem;
    using Level = Services::Data::HeroUpgrade::HeroUpgradeLevel;

    static Level MakeLevel(std::int32_t level, std::int32_t price, std::int32_t minStage, std::string icon = {})
    {
        Level made;
        made.Level = level;
        made.Price = price;
        made.MinStage = minStage;
        made.Icon = std::move(icon);
        return made;
    }

    // Returns a copy, so a caller that changes the list leaves the catalogue as the test set it.
    std::vector<Item> GetUpgradeItems() const override { return items; }
    // An item without an entry counts as level 0, so a test lists only the levels bought.
    std::int32_t GetCurrentLevel(const std::string& itemID) const override
    {
        const auto found = levels.find(itemID);
        return found != levels.end() ? found->second : 0;
    }
    // Looks for the record whose Level is the current one plus 1, not for the next position in the
    // list. With records 0 to 3, an item at level 1 gets the price of record 2; at level 3 no
    // record 4 exists, so the last field comes back true for the top level. A hole in the level
    // numbers would read as the top too.
    Services::Abstraction::HeroUpgradeNextLevelInfo GetNextLevelInfo(const std::string& itemID) const override
    {
        for (const Item& item : items) {
            if (item.ItemID != itemID) {
                continue;
            }
            const std::int32_t next = GetCurrentLevel(itemID) + 1;
            for (const Level& level : item.Levels) {
                if (level.Level == next) {
                    return {level.Price, level.Value, false};
                }
            }
            return {0, 0, true};
        }
        return {};
    }
    // Refuses each purchase; tests set bought levels directly in the map.
    bool TryUpgrade(const std::string&) override { return false; }
    std::int32_t GetTotalHpBonus() const override { return 0; }
    std::int32_t GetTotalAttackBonus() const override { return 0; }

    std::vector<Item> items;
    std::map<std::string, std::int32_t> levels;
};

// Answers from plain fields that do not follow each other: choosing a stage does not check that
// the table has it, and the passed counts change only when a test or AddPassedStages sets them.
class Stages final : public Services::Abstraction::IWaveService
{
public:
    // Goes to this double's own journal, not to the one shared by Levels and the screen stack, so
    // tests compare it separately.
    void ResetWaves() override { journal.push_back("reset waves"); }
    // The first positive stage reward among the chosen stage's rows. After Fill(4) with stage 2
    // chosen it is 30; a stage that is not in the table, or has no positive reward, gives 0.
    std::int32_t GetCurrentStageReward() override
    {
        if (const auto found = table.find(chosen); found != table.end()) {
            for (const auto& row : found->second) {
                if (row.stagereward > 0) {
                    return row.stagereward;
                }
            }
        }
        return 0;
    }
    std::optional<std::string> GetEnemyId(std::int32_t) override { return std::nullopt; }
    std::optional<BoardSize> GetSizeOfBoard() override { return std::nullopt; }
    const StageTable& StageData() const override { return table; }
    std::int32_t ChoosedStage() const override { return chosen; }
    void SetChoosedStage(std::int32_t stage) override { chosen = stage; }
    std::int32_t PassedStage() const override { return passed; }
    std::int32_t PassedWavesCount() const override { return passedWaves; }
    // Counted from one: with 2 waves passed the current wave is 3.
    std::int32_t CurrentWave() const override { return passedWaves + 1; }
    std::int32_t LastDefeatedWave() const override { return 0; }
    void AddWave() override {}
    bool IsLastWave() const override { return false; }
    // Taking the larger value keeps a replay from lowering progress: with 3 passed, winning stage
    // 0 leaves 3, and winning stage 3 makes it 4.
    void AddPassedStages() override { passed = std::max(passed, chosen + 1); }
    const Engine::Sprite* GetStageSprite(std::int32_t) const override { return nullptr; }
    std::optional<Morvessa::Environment::EEnvironmentType> GetStageEnvironmentType(std::int32_t) const override
    {
        return std::nullopt;
    }
    std::optional<std::string> GetStageName(std::int32_t stage) const override
    {
        // Stage 2 is the nameless one, for the card that must cope without a name. Other keys get
        // a name even when the table lacks them.
        return stage == 2 ? std::optional<std::string>() : std::optional<std::string>("Stage");
    }

    // Stages 0..count-1 with one row each (stage reward 10 x (key + 1)), less the keys to leave out.
    void Fill(std::int32_t count, std::set<std::int32_t> gaps = {})
    {
        // Cleared first, so a second Fill replaces the table instead of adding to it.
        table.clear();
        for (std::int32_t key = 0; key < count; ++key) {
            // A skipped key does not shift the later ones: Fill(5, {2}) gives keys 0, 1, 3 and 4
            // with rewards 10, 20, 40 and 50.
            if (gaps.contains(key)) {
                continue;
            }
            Tabulor::Generated::StagedataRow row;
            row.stage = key;
            row.stagereward = 10 * (key + 1);
            table[key] = {row};
        }
    }

    StageTable table;
    std::int32_t chosen = 0;
    std::int32_t passed = 0;
    std::int32_t passedWaves = 0;
    Journal journal;
};

// Keeps the button and the menu as plain pointers it does not own; they are valid only while the
// world that holds them lives.
class Tutorial final : public GameTest::TutorialServiceStub
{
public:
    // Nothing is unlocked until a test inserts the exact id.
    bool GetUnlockedItem(const std::string& id) const override { return unlocked.contains(id); }
    Engine::Transform* PlayButton() const override { return playButton; }
    void SetPlayButton(Engine::Transform* button) override { playButton = button; }
    UI::Screen::MainMenu::IMainMenuScreen* MainMenuScreen() const override { return menu; }
    void SetMainMenuScreen(UI::Screen::MainMenu::IMainMenuScreen* screen) override { menu = screen; }

    std::set<std::string> unlocked;
    Engine::Transform* playButton = nullptr;
    UI::Screen::MainMenu::IMainMenuScreen* menu = nullptr;
};

class Levels final : public Services::Abstraction::ILevelService
{
public:
    explicit Levels(Journal& journal) : _journal(journal) {}
    void LoadGamePlayScene() override { _journal.push_back("load gameplay"); }
    void CloseCurrentLevel() override {}
    const Managements::Core::ILevelsConfig* GetLevelsConfig() const override { return nullptr; }
    void BackToMenu() override {}
    bool IsGameplayScene() const override { return false; }
    bool IsMainMenu() const override { return true; }

private:
    // A reference, so the journal must outlive this object: fixtures declare it first.
    Journal& _journal;
};

// The menu tests' journal lines of a screen stack's calls: "show <name>" and "close <name>", the latter
// with " opening below" when the screen below plays its opening clip.
inline std::function<void(const GameTest::RecordingScreenStack::Call&)> ScreenLines(Journal& journal)
{
    // Captures the journal by reference, so the returned function must not outlive it. The
    // animation flag is written only for a close; a show drops it.
    return [&journal](const GameTest::RecordingScreenStack::Call& call) {
        if (call.kind == GameTest::RecordingScreenStack::Kind::Close)
            journal.push_back("close " + call.name + (call.showOpenAnimation ? " opening below" : ""));
        else
            journal.push_back("show " + call.name);
    };
}

// Makes a new instance of the template named by the key at each take; gives nothing back.
class TemplatePool final : public Voskari::PoolDomain::Abstraction::IPool
{
public:
    void SetupBehaviorInitialization() override {}
    Engine::Component* GetGameComponent(const std::string&) override { return nullptr; }
    Engine::SceneObject* GetGameObject(const std::string&) override { return nullptr; }
    // An unknown key gives null and is not counted. Otherwise the object's components are searched
    // for the first that is also an IPoolable, which the cast finds across unrelated base classes.
    // A template without one is still counted, though null is returned.
    Engine::Component* GetGameBehavior(const std::string& key) override
    {
        Engine::SceneObject* object = Engine::Resources::Instantiate(key);
        if (object == nullptr) {
            return nullptr;
        }
        ++taken;
        for (Engine::Component* component : object->GetComponents<Engine::Component>()) {
            if (dynamic_cast<Voskari::PoolDomain::Abstraction::IPoolable*>(component) != nullptr) {
                return component;
            }
        }
        return nullptr;
    }
    // The calls that give something back do nothing, so `taken` is the number of instances made
    // and no state carries over from an earlier use.
    void AddGameObject(Engine::SceneObject&, const std::string&) override {}
    void AddGameBehavior(Engine::Component&, const std::string&) override {}
    void AddGameBehavior(Voskari::PoolDomain::Abstraction::IPoolable&) override {}
    void AddGameComponent(Engine::Component&, const std::string&) override {}

    int taken = 0;
};

} // namespace MenuTest
