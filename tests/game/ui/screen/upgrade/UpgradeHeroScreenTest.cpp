// The hero upgrade page over the real upgrade, coin and hero services: what each item button shows for
// its stage, level and the coins, what the popup shows and buys, when the page refreshes, and the preview.
#include "engine/anim/InstancePool.h"
#include "engine/assets/Resources.h"
#include "engine/camera/Camera.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/HealthController.h"
#include "game/managements/gameplay/hero/Hero.h"
#include "game/services/core/HeroUpgradeService.h"
#include "game/systems/audio/IAudioEffect.h"
#include "game/templates/HeroTemplates.h"
#include "game/templates/UpgradeTemplates.h"
#include "game/ui/screen/upgrade/UpgradeHeroScreen.h"
#include "morvessa/equipmentlevelupdata/generated/EquipmentlevelupdataCollection.h"
#include "support/BattleTestDoubles.h"
#include "support/CoreTestWorld.h"
#include "support/UpgradeTestServices.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::Enums::ECurrencyType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using System::Audio::EGameplayAudio;
using System::Audio::EUIAudio;
using Tabulor::Generated::EquipmentlevelupdataCollection;
using Tabulor::Generated::EquipmentlevelupdataRow;
using UI::Screen::Upgrade::UpgradeButtonEntry;
using UI::Screen::Upgrade::UpgradeHeroScreen;
using UI::Screen::Upgrade::UpgradeItemPopup;

using Journal = std::vector<std::string>;

// Writes the sounds into the same journal as the fixture's event listeners, so one comparison
// checks the order of sounds and announcements relative to each other.
class RecordingAudio final : public System::Audio::IAudioEffect
{
public:
    explicit RecordingAudio(Journal& journal) : _journal(journal) {}
    Engine::AudioSource* PlaySound(const std::vector<EGameplayAudio>& ids) override
    {
        // Only the first id is recorded, and an empty list throws from at(0). The journal holds
        // the enumerator's integer value, which the expected journals quote, so renumbering the
        // enum breaks those tests.
        _journal.push_back(fmt::format("gameplay sound {0}", static_cast<int>(ids.at(0))));
        return nullptr;
    }
    Engine::AudioSource* PlaySound(const std::vector<EUIAudio>& ids) override
    {
        _journal.push_back(fmt::format("ui sound {0}", static_cast<int>(ids.at(0))));
        return nullptr;
    }
    // Leaves no trace in the journal, so a test cannot use it to check for enemy sounds.
    Engine::AudioSource* PlayEnemyDamageSound(std::string_view) override { return nullptr; }

private:
    // Held by reference: the journal must outlive this object, which the fixture ensures by
    // declaring it first.
    Journal& _journal;
};

// Runs the page over real upgrade, currency and hero services, with the wave service faked so that
// a test can set the passed stage directly. The constructor subscribes before a page exists, so
// the journal also catches what the page announces on its first show.
class UpgradeHeroScreenTest : public ::testing::Test
{
protected:
    UpgradeHeroScreenTest()
    {
        Templates::HeroTemplates::Register(world.GetWorld());
        EventExtension::ListenToEvent<EEventType::OnUpgradeScreenOpened>(
            bus, EventExtension::Handler<EEventType::OnUpgradeScreenOpened>([this] { journal.push_back("screen opened"); }));
        EventExtension::ListenToEvent<EEventType::OnUpgradePanelOpened>(
            bus, EventExtension::Handler<EEventType::OnUpgradePanelOpened>(
                     [this](std::int32_t price) { journal.push_back(fmt::format("panel opened {0}", price)); }));
        EventExtension::ListenToEvent<EEventType::OnUpgradeCharacter>(
            bus, EventExtension::Handler<EEventType::OnUpgradeCharacter>([this] { journal.push_back("upgraded"); }));
    }

    // The page as the tab controller meets it: initialised once, then shown.
    UpgradeHeroScreen& OpenPage()
    {
        Engine::SceneObject& root = world.GetWorld().CreateObject("Tab");
        page = &Templates::UpgradeTemplates::AddUpgradeHeroPage(root);
        UpgradeHeroScreen* screen = Templates::UpgradeTemplates::Screen(*page);
        EXPECT_NE(screen, nullptr);
        page->SetActive(true);
        screen->OnInitialized();
        screen->OnShow({}, false);
        return *screen;
    }
    void SetCoins(int amount) { services.SetCoins(amount); }

    // Throws for an unknown id, which fails the test with the id in the message. The reference
    // points into the screen's own list, so it can be kept across shows but not beyond the life of
    // the page.
    static const UpgradeButtonEntry& EntryOf(const UpgradeHeroScreen& screen, std::string_view id)
    {
        for (const UpgradeButtonEntry& entry : screen.Entries()) {
            if (entry.ItemID == id) {
                return entry;
            }
        }
        throw std::runtime_error("no entry " + std::string(id));
    }
    // Acts like a player's tap: a button that is not interactable swallows it without an error. To
    // check that the code behind a dead button refuses as well, call the handler directly, as some
    // tests below do. The assertion leaves only this helper, not the calling test.
    static void Tap(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        if (button->IsInteractable()) {
            button->OnClick().Invoke();
        }
    }
    // Reads the object's own active flag, not its parents', so a part below a hidden parent still
    // counts as shown. The overload below does the same for the object that owns a component.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object.Get()->ActiveSelf(); }
    template <class T>
    static bool Shown(const Engine::Ref<T>& part)
    {
        return part.Get()->Owner().ActiveSelf();
    }

    // Members are built in the order written, and this order is needed: the audio refers to the
    // journal, the services take the audio's address, and the names after them are shortcuts into
    // the services.
    Journal journal;
    RecordingAudio audio{journal};
    UpgradeTest::Services services{&audio};
    Voskari::EventDomain::Core::EventSystem& bus = services.bus;
    BattleTest::FakeWaveService& waves = services.waves;
    Services::Core::Economy::CurrencyService* currency = services.currency.get();
    Services::Core::HeroUpgradeService* upgrades = services.upgrades.get();
    ::HeroService* hero = services.hero.get();
    // Last, so that the scene objects go before the services they listen to, as at shutdown.
    Engine::Testing::CoreTestWorld world;
    Engine::SceneObject* page = nullptr;
};

TEST_F(UpgradeHeroScreenTest, AnItemLockedByStageShowsItsStageAndOpensOnceTheStageIsPassed)
{
    // Plenty of coins, so the stage is the only thing that can keep the armour locked or hide its
    // badge.
    SetCoins(100);
    UpgradeHeroScreen& screen = OpenPage();
    EXPECT_EQ(journal, Journal{"screen opened"});
    const UpgradeButtonEntry& armor = EntryOf(screen, "Armor");
    EXPECT_FALSE(armor.Button.Get()->Interactable());
    EXPECT_TRUE(Shown(armor.LockIcon));
    EXPECT_TRUE(Shown(armor.UnlockLevelText));
    EXPECT_EQ(armor.UnlockLevelText.Get()->Text(), "Unlock Stage. 1");
    EXPECT_FALSE(Shown(armor.LevelText));
    EXPECT_FALSE(Shown(armor.UpgradeIcon)) << "no badge on a locked item, whatever the coins";
    // Goes past the dead button, which a tap would not, to check that the screen itself turns a
    // locked item away.
    screen.OnItemClicked("Armor");
    ASSERT_NE(screen.Popup()->PopupRoot(), nullptr);
    EXPECT_FALSE(screen.Popup()->PopupRoot()->ActiveSelf()) << "a locked item does not open even when asked directly";

    waves.passedStage = 1;
    // Changing the passed stage does not announce anything here; the page picks it up on its next
    // show. The armour entry taken before stays valid, since a show updates the entries in place.
    screen.OnShow({}, false);
    EXPECT_TRUE(armor.Button.Get()->Interactable());
    EXPECT_FALSE(Shown(armor.LockIcon));
    EXPECT_FALSE(Shown(armor.UnlockLevelText));
    EXPECT_TRUE(Shown(armor.LevelText));
    EXPECT_EQ(armor.LevelText.Get()->Text(), "Level 1");
    EXPECT_TRUE(Shown(armor.UpgradeIcon));
    Tap(armor.Button.Get());
    EXPECT_TRUE(screen.Popup()->PopupRoot()->ActiveSelf());
    EXPECT_EQ(screen.Popup()->StatTypeText()->Text(), "HP:");
}

TEST_F(UpgradeHeroScreenTest, ALevelWhoseStageIsNotPassedIsNotOfferedAndTheItemSaysWhichStageItNeeds)
{
    // The weapon gets a fourth level that needs a passed stage; the player holds level 2 and plenty of coins.
    services.sheet.SetItems({UpgradeTest::Row("weapon", "Attack", 0, 5, 0, 0), UpgradeTest::Row("weapon", "Attack", 1, 7, 10, 0),
                             UpgradeTest::Row("weapon", "Attack", 2, 9, 20, 0), UpgradeTest::Row("weapon", "Attack", 3, 11, 30, 1),
                             UpgradeTest::Row("Armor", "HP", 0, 0, 0, 1)});
    // Must follow the new rows and come before the purchases, so that the service works with all
    // four weapon levels. The two upgrades then cost 10 and 20, which takes 1030 coins down to
    // 1000.
    upgrades->Initialization(&services.database);
    SetCoins(1030);
    ASSERT_TRUE(upgrades->TryUpgrade("weapon"));
    ASSERT_TRUE(upgrades->TryUpgrade("weapon"));
    ASSERT_EQ(currency->GetCurrency(ECurrencyType::Coin), 1000);

    UpgradeHeroScreen& screen = OpenPage();
    const UpgradeButtonEntry& weapon = EntryOf(screen, "weapon");
    // The third purchase costs 30 and 1000 coins are left, so only the unpassed stage can be
    // hiding the badge. Unlike the locked armour, the weapon can still be opened; it is the
    // popup's upgrade button that is dead.
    EXPECT_FALSE(Shown(weapon.UpgradeIcon)) << "no badge for a level the shop refuses";
    EXPECT_TRUE(Shown(weapon.UnlockLevelText));
    EXPECT_EQ(weapon.UnlockLevelText.Get()->Text(), "Unlock Stage. 1");
    EXPECT_FALSE(Shown(weapon.LevelText));
    EXPECT_TRUE(weapon.Button.Get()->Interactable()) << "the item itself is in use and opens";
    Tap(weapon.Button.Get());
    UpgradeItemPopup& popup = *screen.Popup();
    ASSERT_TRUE(popup.PopupRoot()->ActiveSelf());
    EXPECT_FALSE(popup.UpgradeActionButton()->Interactable());
    Tap(popup.CloseButton());

    // With the stage passed, the same popup object is opened again and now sells the level, which
    // brings the weapon from 2 to 3.
    waves.passedStage = 1;
    screen.OnShow({}, false);
    EXPECT_TRUE(Shown(weapon.UpgradeIcon));
    EXPECT_FALSE(Shown(weapon.UnlockLevelText));
    EXPECT_TRUE(Shown(weapon.LevelText));
    Tap(weapon.Button.Get());
    EXPECT_TRUE(popup.UpgradeActionButton()->Interactable());
    Tap(popup.UpgradeActionButton());
    EXPECT_EQ(upgrades->GetCurrentLevel("weapon"), 3);
}

TEST_F(UpgradeHeroScreenTest, TheBadgeAndTheUpgradeButtonNeedTheWholePrice)
{
    struct Case
    {
        int coins;
        bool affordable;
    };
    // The first weapon upgrade costs 10, so 10 and 9 coins lie on either side of the limit: the
    // exact price is enough, one coin less is not. The popup shows the same price and values in
    // both cases.
    for (const Case c : {Case{10, true}, Case{9, false}}) {
        SCOPED_TRACE(c.coins);
        SetCoins(c.coins);
        UpgradeHeroScreen& screen = OpenPage();
        const UpgradeButtonEntry& weapon = EntryOf(screen, "weapon");
        EXPECT_EQ(Shown(weapon.UpgradeIcon), c.affordable);
        Tap(weapon.Button.Get());
        UpgradeItemPopup& popup = *screen.Popup();
        EXPECT_EQ(popup.PriceText()->Text(), "10");
        EXPECT_EQ(popup.CurrentStatValueText()->Text(), "5");
        EXPECT_EQ(popup.NextStatValueText()->Text(), "7");
        EXPECT_EQ(popup.StatTypeText()->Text(), "Attack:");
        EXPECT_EQ(popup.UpgradeActionButton()->Interactable(), c.affordable);
        // Removes the page and steps once before the next case, so that two pages do not answer
        // the same events.
        world.GetWorld().Destroy(*page);
        world.Step();
    }
}

TEST_F(UpgradeHeroScreenTest, PurchasesInOneVisitAnnounceEachButRefreshThePageOnceOnClose)
{
    // Exactly the price of both weapon upgrades, 10 + 20, so the purse ends at 0.
    SetCoins(30);
    UpgradeHeroScreen& screen = OpenPage();
    const UpgradeButtonEntry& weapon = EntryOf(screen, "weapon");
    EXPECT_EQ(screen.TotalAttackText()->Text(), "5");
    EXPECT_EQ(screen.TotalHpText()->Text(), "100");
    // Drops the entry from opening the page, so the comparison below starts at the popup.
    journal.clear();
    Tap(weapon.Button.Get());
    UpgradeItemPopup& popup = *screen.Popup();
    Tap(popup.UpgradeActionButton());
    Tap(popup.UpgradeActionButton());
    // Opening the popup announces the price of 10. Each purchase then gives the upgrade event, the
    // popup's refresh with the next price, and the sound, in that order. At the top level there is
    // no next price and the refresh announces 0.
    EXPECT_EQ(journal, (Journal{"panel opened 10", "upgraded", "panel opened 20", "ui sound 9", "upgraded",
                                "panel opened 0", "ui sound 9"}))
        << "the last refresh is at the top level: nothing to pay, and MAX";
    EXPECT_EQ(currency->GetCurrency(ECurrencyType::Coin), 0);
    EXPECT_EQ(upgrades->GetCurrentLevel("weapon"), 2);
    EXPECT_EQ(popup.PriceText()->Text(), "MAX");
    // The service counts levels from 0 and the texts count from 1, so level 2 reads as Level 3.
    EXPECT_EQ(popup.LevelText()->Text(), "Level 3");
    EXPECT_FALSE(popup.NextStatValueText()->Owner().ActiveSelf());
    EXPECT_FALSE(popup.ArrowObject()->ActiveSelf());
    EXPECT_FALSE(popup.CoinObject()->ActiveSelf());
    EXPECT_FALSE(popup.UpgradeActionButton()->Interactable());
    EXPECT_EQ(screen.TotalAttackText()->Text(), "5") << "the page waits for the popup to close";
    EXPECT_EQ(weapon.LevelText.Get()->Text(), "Level 1");

    journal.clear();
    Tap(popup.CloseButton());
    // Closing plays one sound and does not announce the screen as opened again, although the page
    // refreshes its totals and its entry here.
    EXPECT_EQ(journal, Journal{"gameplay sound 20"});
    EXPECT_FALSE(popup.PopupRoot()->ActiveSelf());
    EXPECT_EQ(screen.TotalAttackText()->Text(), "9");
    EXPECT_EQ(weapon.LevelText.Get()->Text(), "Level 3");
    EXPECT_FALSE(Shown(weapon.UpgradeIcon)) << "no badge at the top level";
    EXPECT_EQ(hero->BaseAttack(), 9);
}

TEST_F(UpgradeHeroScreenTest, OpeningAndClosingWithoutAPurchaseOrWithTooFewCoinsChangesNothing)
{
    SetCoins(5);
    UpgradeHeroScreen& screen = OpenPage();
    Tap(EntryOf(screen, "weapon").Button.Get());
    UpgradeItemPopup& popup = *screen.Popup();
    EXPECT_EQ(journal, (Journal{"screen opened", "panel opened 10"}));
    journal.clear();
    // The button is dead at 5 coins, so a tap would do nothing; the direct call checks that the
    // popup refuses the purchase too. Closing afterwards must stay silent, because the gameplay
    // sound belongs to a visit in which something was bought.
    popup.OnUpgradeClicked(); // refused: 5 coins for a price of 10
    Tap(popup.CloseButton());
    EXPECT_TRUE(journal.empty()) << "no sound, no announcement";
    EXPECT_EQ(currency->GetCurrency(ECurrencyType::Coin), 5);
    EXPECT_EQ(upgrades->GetCurrentLevel("weapon"), 0);
}

TEST_F(UpgradeHeroScreenTest, ThePreviewLivesWhileThePageShowsAndGoesWithThePage)
{
    UpgradeHeroScreen& screen = OpenPage();
    Engine::SceneObject* model = screen.CurrentHeroInstance();
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->GetComponent<Managements::Gameplay::Hero>(), nullptr);
    EXPECT_EQ(model->Layer(), Templates::UpgradeTemplates::PREVIEW_LAYER);
    EXPECT_TRUE(model->ActiveInHierarchy());
    EXPECT_NE(world.GetWorld().FindObjectOfType<Engine::Camera>(), nullptr) << "the preview camera";
    world.Step(3);
    screen.OnShow({}, false);
    // The same pointer means that showing the page again reuses the hero instead of building a
    // second one.
    EXPECT_EQ(screen.CurrentHeroInstance(), model) << "a second show keeps the preview";

    // A hidden page (another tab, or the menu hidden under a battle) leaves no camera for the battle to
    // take.
    page->SetActive(false);
    // The search skips inactive objects, so a null result means the camera went inactive together
    // with the page, not that it was destroyed.
    EXPECT_EQ(world.GetWorld().FindObjectOfType<Engine::Camera>(), nullptr);
    EXPECT_FALSE(model->ActiveInHierarchy());

    // A Ref yields null once its object is destroyed, while the raw model pointer would be left
    // dangling, so the check after the page is gone has to go through this.
    const Engine::Ref<Engine::SceneObject> kept(model);
    world.GetWorld().Destroy(*page);
    world.Step(2);
    EXPECT_EQ(kept.Get(), nullptr);
    // Looks for the rig by name across the whole world, so a rig left behind without its hero
    // would be noticed as well.
    EXPECT_EQ(world.GetWorld().FindByName(Templates::UpgradeTemplates::PREVIEW_RIG), nullptr);
}

// The preview wears the gear of the levels bought, puts it on again with the sparkle once the popup closes
// after a purchase, and never stands in for the battle's hero: it registers nowhere and answers nothing.
TEST_F(UpgradeHeroScreenTest, ThePreviewWearsTheBoughtGearAndIsNeverTheBattlesHero)
{
    // Four weapon upgrades at 1 coin each with no stage to pass, so neither price nor stage gets
    // in the way of reaching level 4.
    services.sheet.SetItems({UpgradeTest::Row("weapon", "Attack", 0, 5, 0, 0), UpgradeTest::Row("weapon", "Attack", 1, 7, 1, 0),
                             UpgradeTest::Row("weapon", "Attack", 2, 9, 1, 0), UpgradeTest::Row("weapon", "Attack", 3, 11, 1, 0),
                             UpgradeTest::Row("weapon", "Attack", 4, 13, 1, 0), UpgradeTest::Row("Armor", "HP", 0, 0, 0, 0)});
    auto& weaponLooks = services.icons.UpgradeItems[0];
    // Guards the fixed index above: if the weapon were no longer the first item, the looks below
    // would go to another one.
    ASSERT_EQ(weaponLooks.ItemID, "weapon");
    // The levels are appended in order because the next statement finds level 4 by its position in
    // the list. Only that level is marked as physical, so the gear must appear between levels 3
    // and 4.
    for (std::int32_t level = 3; level <= 4; ++level) {
        Services::Data::HeroUpgrade::HeroUpgradeLevel looks;
        looks.Level = level;
        looks.Icon = "UpgradeWeapon1";
        weaponLooks.Levels.push_back(looks);
    }
    weaponLooks.Levels[4].PhysicalUpgrade = true;
    upgrades->Initialization(&services.database);
    // Three upgrades at 1 coin leave 47 coins and the weapon at level 3, one short of the bow.
    SetCoins(50);
    for (int bought = 0; bought < 3; ++bought) {
        ASSERT_TRUE(upgrades->TryUpgrade("weapon"));
    }

    UpgradeHeroScreen& screen = OpenPage();
    auto* preview = screen.CurrentHeroInstance()->GetComponent<Managements::Gameplay::Hero>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Role(), Managements::Gameplay::Hero::ERole::Preview);
    EXPECT_EQ(hero->Hero(), nullptr) << "the preview registers with no hero service";
    // Also returns false when no attach point has that name, so it is the later check for true
    // that proves the bow exists.
    auto steelBow = [preview] {
        for (const auto& point : preview->PhysicalAttachPoints()) {
            if (point.ObjectRef.Get()->Name() == "GearSteelBow") {
                return point.ObjectRef.Get()->ActiveSelf();
            }
        }
        return false;
    };
    EXPECT_FALSE(steelBow()) << "level 3 shows no gear yet";

    // The battle's events find no preview to answer them.
    const std::int32_t health = preview->Health();
    // A hero that answered this card would pay out coins, so a balance still at 47 shows that the
    // preview ignored it.
    EventExtension::BroadcastEvent<EEventType::OnChooseStatPerk>(bus, Common::Enums::EStatType::coin, 40);
    EventExtension::BroadcastEvent<EEventType::UpdateMaxHealth>(bus, 300);
    EventExtension::BroadcastEvent<EEventType::RegeneratePlayerHealth>(bus, 30);
    EventExtension::BroadcastEvent<EEventType::OnPaidForRevive>(bus);
    EXPECT_EQ(currency->GetCurrency(ECurrencyType::Coin), 47) << "no stat card paid to the preview";
    EXPECT_EQ(preview->GetHealthController()->MaxHealth(), health);

    const std::string particle(Templates::HeroTemplates::UPGRADE_PARTICLE);
    Tap(EntryOf(screen, "weapon").Button.Get());
    // Buys level 4, the physical one. The bow stays hidden until the popup closes, because the
    // preview is refreshed together with the page.
    Tap(screen.Popup()->UpgradeActionButton());
    EXPECT_FALSE(steelBow()) << "the page waits for the popup to close";
    Tap(screen.Popup()->CloseButton());
    EXPECT_TRUE(steelBow());
    EXPECT_EQ(Engine::InstancePool::SpawnedCount(particle), 1) << "the sparkle at the bow";
    // Eighty steps are 1.6 s, enough for the sparkle to finish and leave the count of spawned
    // instances.
    world.Step(80);
    EXPECT_EQ(Engine::InstancePool::SpawnedCount(particle), 0);
}

// Content: the page's items are the catalogue's, "weapon" among them, and every level's icon is a sprite.
TEST(UpgradeHeroContent, ThePageOffersTheCatalogueItemsWithIconsTheSpriteLibraryHas)
{
    // Uses the shipped sheet and config instead of the fixture's made-up rows, so a mistake in the
    // data fails here with the item and level named.
    Engine::Testing::CoreTestWorld world;
    BattleTest::FakeVariableDatabase database;
    EquipmentlevelupdataCollection sheet;
    ASSERT_TRUE(sheet.Load(EquipmentlevelupdataCollection::ASSET_NAME));
    // The database is given the addresses of these locals, so the sheet and the looks must live as
    // long as the service that reads them.
    database.Put<EquipmentlevelupdataCollection>(std::string(EquipmentlevelupdataCollection::ASSET_NAME), &sheet);
    Services::Data::HeroUpgrade::HeroUpgradeConfig looks;
    const Engine::Result<std::string> text =
        Engine::Resources::LoadText(Services::Data::HeroUpgrade::HeroUpgradeConfig::ASSET_NAME);
    ASSERT_TRUE(text) << text.ErrorMessage();
    ASSERT_TRUE(Engine::Json::ReadInto(*text, looks));
    database.Put<Services::Data::HeroUpgrade::HeroUpgradeConfig>(
        std::string(Services::Data::HeroUpgrade::HeroUpgradeConfig::ASSET_NAME), &looks);
    BattleTest::FakeStorage storage;
    storage.makeFresh = [] { return std::make_shared<Services::Data::HeroUpgrade::HeroUpgradeDataModel>(); };
    BattleTest::FakeWaveService waves;
    Services::Core::HeroUpgradeService upgrades(&storage, nullptr, &waves);
    upgrades.Initialization(&database);

    Engine::SceneObject& root = world.GetWorld().CreateObject("Tab");
    Engine::SceneObject& page = Templates::UpgradeTemplates::AddUpgradeHeroPage(root);
    // The entries are read without showing or initialising the page, so they must already exist
    // once the page is built.
    const auto& entries = Templates::UpgradeTemplates::Screen(page)->Entries();
    const auto items = upgrades.GetUpgradeItems();
    // The loop below finds a button for every item; the equal counts add that there is no button
    // left over, as long as the ids differ.
    ASSERT_EQ(entries.size(), items.size());
    for (const auto& item : items) {
        const bool offered = std::any_of(entries.begin(), entries.end(),
                                         [&item](const UpgradeButtonEntry& entry) { return entry.ItemID == item.ItemID; });
        EXPECT_TRUE(offered) << "data/HeroUpgradeConfig.json item " << item.ItemID << ": no button on the page";
        for (const auto& level : item.Levels) {
            EXPECT_NE(Engine::SpriteLibrary::Shared().Find(level.Icon), nullptr)
                << "data/HeroUpgradeConfig.json item " << item.ItemID << " level " << level.Level << ": icon \""
                << level.Icon << "\" is not a sprite";
        }
    }
    EXPECT_NE(Templates::UpgradeTemplates::Screen(page)->GetArrowButton(), nullptr) << "no weapon button";

    // Every physical upgrade level has its gear on the hero, and a bow or armour level or two shows some.
    Templates::HeroTemplates::Register(world.GetWorld());
    auto* made = Engine::Resources::Instantiate<Managements::Gameplay::Hero>(Templates::HeroTemplates::HERO);
    ASSERT_NE(made, nullptr);
    int physical = 0;
    for (const auto& item : items) {
        // Gear is matched by the level's position in the list, not by its Level field, so
        // inserting or reordering levels in the config also moves which gear is expected.
        for (std::size_t index = 0; index < item.Levels.size(); ++index) {
            if (!item.Levels[index].PhysicalUpgrade) {
                continue;
            }
            ++physical;
            const auto& points = made->PhysicalAttachPoints();
            const bool worn = std::any_of(points.begin(), points.end(), [&](const auto& point) {
                return point.ItemID == item.ItemID && point.Level == static_cast<std::int64_t>(index) &&
                       point.ObjectRef.Get() != nullptr;
            });
            EXPECT_TRUE(worn) << "data/HeroUpgradeConfig.json item " << item.ItemID << " level " << index
                              << " is a physical upgrade without gear on the hero";
        }
    }
    // Without this, a config that marks no level as physical would pass the loop above without
    // checking anything.
    EXPECT_GT(physical, 0) << "no level shows gear on the hero";
}

} // namespace
