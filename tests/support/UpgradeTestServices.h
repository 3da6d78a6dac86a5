// The services the hero upgrade page uses, real ones over in-memory storage, with a small catalogue:
// weapon (attack) at levels 0-2 for 0, 10 and 20 coins giving 5, 7 and 9; Armor (health) whose level 0
// needs a passed stage and whose level 1 costs 10 for 30; every level has its item's first icon. The screens' shared provider is set to them
// for the object's life.
#pragma once

#include "game/services/core/CurrencyService.h"
#include "game/services/core/HeroService.h"
#include "game/services/core/HeroUpgradeService.h"
#include "game/services/data/CurrencyDataModel.h"
#include "game/services/data/HeroDataModel.h"
#include "game/systems/audio/IAudioEffect.h"
#include "morvessa/equipmentlevelupdata/generated/EquipmentlevelupdataCollection.h"
#include "support/BattleTestDoubles.h"
#include "support/GivenServices.h"
#include "voskari/event_system/core/EventSystem.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <memory>
#include <utility>
#include <string>

namespace UpgradeTest {

// Builds a set of connected services from the bottom up: storages and catalogue first, then
// currency, the upgrades that receive it, and the hero service that is initialised with the
// upgrades. Only then are they entered in the provider, which is handed to the screens last. The
// services hold raw pointers to members of the same object, so construction order, member order
// and the ban on copying belong together. Catalogue rows differ only in the six arguments; name
// and description are the same for each.
inline Tabulor::Generated::EquipmentlevelupdataRow Row(std::string item, std::string type, int level, int value,
                                                       int price, int minStage)
{
    Tabulor::Generated::EquipmentlevelupdataRow row;
    row.itemid = std::move(item);
    row.upgradetype = std::move(type);
    row.level = level;
    row.value = value;
    row.price = price;
    row.minstage = minStage;
    row.name = "Thing";
    row.description = "Makes the hero better";
    return row;
}

// Inside this namespace the plain name Services means this struct, so the game's namespace has to
// be written with a leading ::.
struct Services
{
    using Collection = Tabulor::Generated::EquipmentlevelupdataCollection;

    explicit Services(System::Audio::IAudioEffect* audio = nullptr)
    {
        // Each storage gets a maker for its own data model type before any service receives that
        // storage.
        upgradeStorage.makeFresh = [] { return std::make_shared<::Services::Data::HeroUpgrade::HeroUpgradeDataModel>(); };
        coinStorage.makeFresh = [] { return std::make_shared<::Services::Data::Economy::CurrencyDataModel>(); };
        heroStorage.makeFresh = [] { return std::make_shared<::Services::Data::Hero::HeroDataModel>(); };
        // The numbers are level, value, price and minimum stage: the second weapon row is level 1,
        // giving 7 for 10 coins from stage 0.
        sheet.SetItems({Row("weapon", "Attack", 0, 5, 0, 0), Row("weapon", "Attack", 1, 7, 10, 0),
                        Row("weapon", "Attack", 2, 9, 20, 0), Row("Armor", "HP", 0, 0, 0, 1),
                        Row("Armor", "HP", 1, 30, 10, 1)});
        // The database is given the address of the member, not of a temporary, so the rows stay in
        // place as long as this object.
        database.Put<Collection>(std::string(Collection::ASSET_NAME), &sheet);
        for (const auto& [id, icon] : {std::pair{"weapon", "UpgradeWeapon1"}, std::pair{"Armor", "UpgradeArmor1"}}) {
            ::Services::Data::HeroUpgrade::HeroUpgradeItem item;
            item.ItemID = id;
            // Both items get looks for levels 0 to 2, so Armor has an icon entry for level 2
            // although its rows end at level 1.
            for (int level = 0; level <= 2; ++level) {
                ::Services::Data::HeroUpgrade::HeroUpgradeLevel looks;
                looks.Level = level;
                looks.Icon = icon;
                item.Levels.push_back(looks);
            }
            icons.UpgradeItems.push_back(item);
        }
        database.Put<::Services::Data::HeroUpgrade::HeroUpgradeConfig>(
            std::string(::Services::Data::HeroUpgrade::HeroUpgradeConfig::ASSET_NAME), &icons);
        currency = std::make_unique<::Services::Core::Economy::CurrencyService>(&bus, &coinStorage);
        upgrades = std::make_unique<::Services::Core::HeroUpgradeService>(&upgradeStorage, currency.get(), &waves);
        // Both catalogue assets must be in the database by now, and the upgrades must be
        // initialised before the hero service is given them below.
        upgrades->Initialization(&database);
        hero = std::make_unique<::HeroService>(&heroStorage, &operations, &bus, &waves);
        hero->Initialization(upgrades.get());

        provider->Add<::Services::Abstraction::IHeroUpgradeService>(upgrades.get());
        provider->Add<::Services::Abstraction::Economy::ICurrencyService>(currency.get());
        provider->Add<::Services::Abstraction::IHeroService>(hero.get());
        provider->Add<::Services::Abstraction::IWaveService>(&waves);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        // Without an audio double nothing is registered for IAudioEffect; one that is given stays
        // owned by the test and has to outlive this object.
        if (audio != nullptr) {
            provider->Add<System::Audio::IAudioEffect>(audio);
        }
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, provider.get(), nullptr);
    }
    // The body runs before any member is destroyed, so the screens let go of the provider while it
    // still exists. Keep one such object alive at a time, as the provider set here is shared.
    ~Services() { Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr); }
    // The services in a copy would still point at the members of the original; deleting the copies
    // also keeps the compiler from adding moves.
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    void SetCoins(int amount)
    {
        const auto coin = Common::Enums::ECurrencyType::Coin;
        // Adds the difference to the present balance: with 40 coins, SetCoins(15) adds -25. The
        // change goes through the real service, as a purchase or reward would.
        currency->AddCurrency(coin, amount - currency->GetCurrency(coin));
    }

    // Members are destroyed from the last to the first, so hero, upgrades and currency go before
    // the storages, waves and bus whose addresses they were given. Keep the services declared
    // below these.
    Voskari::EventDomain::Core::EventSystem bus;
    BattleTest::FakeStorage upgradeStorage;
    BattleTest::FakeStorage coinStorage;
    BattleTest::FakeStorage heroStorage;
    BattleTest::FakeStorageOperation operations;
    BattleTest::FakeWaveService waves;
    BattleTest::FakeVariableDatabase database;
    Collection sheet;
    ::Services::Data::HeroUpgrade::HeroUpgradeConfig icons;
    std::unique_ptr<::Services::Core::Economy::CurrencyService> currency;
    std::unique_ptr<::Services::Core::HeroUpgradeService> upgrades;
    std::unique_ptr<::HeroService> hero;
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
};

} // namespace UpgradeTest
