// The perk part of the battle HUD, as the HUD builder lays it out and the HUD initialises it: the indicator
// icons following the perk service, the chosen cards' icons flying to their places (also while the game is
// paused), the coin gain handed to the top bar, and the effects of a tile card on the board.
#include "engine/anim/InstancePool.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/board/ITileCreator.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/services/core/PerkService.h"
#include "game/templates/BattleEndTemplates.h"
#include "game/ui/gameplay/GameplayCanvas.h"
#include "game/ui/gameplay/GameplayHudBuilder.h"
#include "game/ui/screen/perk/AtoBItemUI.h"
#include "game/ui/screen/perk/PerkItemUI.h"
#include "game/ui/screen/perk/PerkVisualIndicator.h"
#include "game/ui/screen/perk/PerksAtoBUI.h"
#include "support/BattleTestDoubles.h"
#include "support/BoardTestScene.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "voskari/event_system/core/EventSystem.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Common::Enums::ECurrencyType;
using Common::Enums::EPerkType;
using Common::Enums::EStatType;
using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using UI::Screen::PerkVisualIndicator;

// Runs the real perk service, event bus and HUD against fake waves and heroes. Tests act through
// the service or by broadcasting on the bus, then read the result from the icons, the flights or
// the journal.
class PerkHudTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Templates::BattleEndTemplates::Register(world.GetWorld());
        // Both perks have a sprite in the catalogue, but only the halo has an icon in the HUD.
        // FreezerArrow thus covers a perk that has a picture and no place to fly to.
        for (const auto& [type, sprite] : std::vector<std::pair<EPerkType, std::string>>{
                 {EPerkType::HaloArmor, "PerkHalo"}, {EPerkType::FreezerArrow, "PerkFreeze"}}) {
            Services::Data::PerkAbilityData perk;
            perk.PerkType = type;
            perk.data.Sprite = sprite;
            catalogue.PerkDatas.push_back(perk);
        }
        // The service is handed the address of the fixture's catalogue, which is declared before
        // it and therefore outlives it.
        perks.SetCatalogue(&catalogue);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        provider->Add<Services::Abstraction::IPerkService>(&perks);
        provider->Add<Services::Abstraction::IHeroService>(&heroes);

        // The builder needs a canvas root and an existing roll button, so both are made here
        // before the HUD is added.
        Engine::SceneObject& root = world.GetWorld().CreateObject("BattleCanvas");
        root.AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::ScreenOverlay);
        Engine::SceneObject& button = Engine::SceneObject::Create("RollButton", &root.GetTransform());
        button.AddComponent<Engine::RectTransform>();
        canvas = &UI::Gameplay::GameplayHudBuilder::AddTo(root, button.AddComponent<Engine::Button>());
        canvas->Initialize(provider.get());
        indicator = root.GetComponentInChildren<PerkVisualIndicator>(true);
        flights = root.GetComponentInChildren<UI::Screen::PerksAtoBUI>(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(indicator, nullptr);
        ASSERT_NE(flights, nullptr);

        // These listeners write down what the HUD passes on to others. They join after the HUD's
        // own, and they count as listeners on the bus too.
        EventExtension::ListenToEvent<EEventType::OnGetResource>(
            bus, EventExtension::Handler<EEventType::OnGetResource>(
                     [this](ECurrencyType type, std::int32_t amount, Engine::Transform* from) {
                         // A coin gain of 25 reads "resource 2 25 from ScreenCentre": the type's
                         // number, the amount, and the name of the object the coins start from. A
                         // null transform is written as "nowhere".
                         journal.push_back(fmt::format("resource {0} {1} from {2}", static_cast<int>(type), amount,
                                                       from != nullptr ? from->Owner().Name() : "nowhere"));
                     }));
        EventExtension::ListenToEvent<EEventType::UpdatePlayerStat>(
            bus, EventExtension::Handler<EEventType::UpdatePlayerStat>([this](EStatType type, std::int32_t value) {
                journal.push_back(fmt::format("stat {0} {1}", static_cast<int>(type), value));
            }));
    }
    // The time scale is global, so a test that pauses the game would otherwise leave the following
    // tests paused.
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    // The names of the icons on show.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        // The names come out in the order of this list, not in the order the perks were applied.
        // ExtraDiceOneTime stands for both extra-dice perks, which share one icon; listing the two
        // would name it twice.
        for (EPerkType perk : {EPerkType::ExtraDiceOneTime, EPerkType::DoubleShootStage, EPerkType::UnseenArrowStage,
                               EPerkType::HaloArmor, EPerkType::MaxHp, EPerkType::HpRegen}) {
            const Engine::SceneObject* icon = indicator->Icon(perk);
            if (icon != nullptr && icon->ActiveSelf()) {
                shown.push_back(icon->Name());
            }
        }
        return shown;
    }

    // Gives an icon found under the flights object, or null while none has set off.
    UI::Screen::AtoBItemUI* Flight() const
    {
        return flights->Owner().GetComponentInChildren<UI::Screen::AtoBItemUI>();
    }

    Voskari::EventDomain::Core::EventSystem bus;
    BattleTest::FakeWaveService waves;
    BattleTest::FakeHeroService heroes;
    Services::Data::AbilityDataCollection catalogue;
    // The initialiser takes the addresses of the bus, the waves and the heroes, so these are
    // declared above it.
    Services::Core::PerkService perks{&waves, &bus, &heroes, nullptr};
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
    // After the services, so that it goes first: the HUD's listeners leave the bus before it goes.
    Engine::Testing::CoreTestWorld world;
    // These three point into objects owned by the world and are filled in by SetUp; the fixture
    // does not delete them.
    UI::Gameplay::GameplayCanvas* canvas = nullptr;
    PerkVisualIndicator* indicator = nullptr;
    UI::Screen::PerksAtoBUI* flights = nullptr;
    std::vector<std::string> journal;
};

TEST_F(PerkHudTest, EachActivePerkShowsItsIconAndTheLevelsEndHidesThemAll)
{
    struct Case
    {
        EPerkType perk;
        std::vector<std::string> shown;
        std::string counter;
    };
    // Each row gives a perk, the icons it should light and the text of the double-shot counter.
    // Both extra-dice perks light the same icon, and only DoubleShootStage sets a counter. The
    // last two rows have no icon: UnseenArrow differs from UnseenArrowStage, which has one.
    const Case cases[] = {
        {EPerkType::ExtraDiceOneTime, {"ExtraDice"}, ""},   {EPerkType::ExtraDiceStage, {"ExtraDice"}, ""},
        {EPerkType::DoubleShootStage, {"DoubleShoot"}, "3"}, {EPerkType::UnseenArrowStage, {"UnseenArrow"}, ""},
        {EPerkType::HaloArmor, {"HaloArmor"}, ""},          {EPerkType::MaxHp, {"MaxHp"}, ""},
        {EPerkType::HpRegen, {"HpRegen"}, ""},              {EPerkType::FreezerArrow, {}, ""},
        {EPerkType::UnseenArrow, {}, ""},
    };
    EXPECT_EQ(Shown(), std::vector<std::string>{}) << "nothing before a perk is chosen";
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("perk {0}", static_cast<int>(c.perk)));
        perks.ApplyPerk(c.perk);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(indicator->DoubleShotCounter()->Text(), c.counter);
        // Closing the level clears the icons and the counter, so the next row starts from an empty
        // HUD and can expect exactly its own icon.
        EventExtension::BroadcastEvent<EEventType::OnCloseLevel>(bus);
        EXPECT_EQ(Shown(), std::vector<std::string>{});
        EXPECT_EQ(indicator->DoubleShotCounter()->Text(), "");
    }

    // The halo was already applied and cleared in the loop, so this also shows that a perk can
    // light its icon again after a level has closed.
    perks.ApplyPerk(EPerkType::HaloArmor);
    EXPECT_TRUE(perks.TryConsumeHaloArmorCharge()); // the last charge: DeactivateHaloArmor
    EXPECT_EQ(Shown(), std::vector<std::string>{}) << "the halo icon goes with the last charge";
}

// The level service initialises a level it still holds again when it starts it again: the HUD (its
// canvas, indicator, flash, attack total and flights) takes its services anew but listens no second time.
TEST_F(PerkHudTest, InitialisedAgainTheHudListensOnceToEveryEvent)
{
    // Takes a snapshot of the number of listeners for every event, with the event's number as the
    // index. It includes the fixture's own two listeners, so the test compares snapshots instead
    // of expecting 1 everywhere.
    auto listeners = [this] {
        std::vector<std::size_t> counts;
        for (int id = 0; id < Common::Extensions::EVENT_TYPE_COUNT; ++id) {
            counts.push_back(bus.EventMessenger().ListenerCount(id));
        }
        return counts;
    };
    const std::vector<std::size_t> once = listeners();
    // Proves that the first Initialize did subscribe. Without this check, a HUD that listened to
    // nothing would pass the comparison below.
    for (EEventType id : {EEventType::OnRollButtonClicked, EEventType::OnPerkChosen,
                          EEventType::ShowDamageEffect, EEventType::OnAttackMultiplied,
                          EEventType::OnPerkAbilityChoosed}) {
        EXPECT_EQ(once[static_cast<std::size_t>(id)], 1u) << "event " << static_cast<int>(id);
    }
    canvas->Initialize(provider.get());
    EXPECT_EQ(listeners(), once);

    // Equal counts alone would not show that the listeners still work, so a perk is applied to see
    // the indicator follow the service after the second Initialize.
    perks.ApplyPerk(EPerkType::MaxHp);
    EXPECT_EQ(Shown(), std::vector<std::string>{"MaxHp"});
}

TEST_F(PerkHudTest, AChosenPerkFliesToItsIconANextFrameAndFinishesWhileTheGameIsPaused)
{
    // With a scale of 0, scaled time stands still, so the flight can finish only on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    // The choice is broadcast before the perk is applied, when the halo's icon is not yet on show.
    // The flight sets off a frame later, by which time ApplyPerk has shown the icon it is heading
    // for.
    EventExtension::BroadcastEvent<EEventType::OnPerkAbilityChoosed>(bus, EPerkType::HaloArmor);
    perks.ApplyPerk(EPerkType::HaloArmor);
    EXPECT_EQ(Flight(), nullptr) << "the flight starts one frame later";
    world.Step(1);
    UI::Screen::AtoBItemUI* flight = Flight();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->PerkItem()->GetSprite()->name, "PerkHalo");

    // 53 frames outlast the whole second of pops and travel, yet the flight has not been given
    // back, so its final place and size can still be read.
    world.Step(53); // 0.5 s of pops and 0.5 s of travel, unscaled
    const Engine::SceneObject* icon = indicator->Icon(EPerkType::HaloArmor);
    const Engine::Vector3 target = icon->GetTransform().Position();
    const Engine::Vector3 at = flight->GetTransform().Position();
    EXPECT_NEAR(at.x, target.x, 0.01f);
    EXPECT_NEAR(at.y, target.y, 0.01f);
    EXPECT_EQ(flight->PerkItem()->Rect().SizeDelta(), Engine::Vector2(96.0f, 96.0f)) << "the icon's size";
    world.Step(20);
    EXPECT_EQ(flights->ActiveFlights(), 0);
    // The pointer can still be used after the flight has ended because the object is returned to
    // the pool, not destroyed.
    EXPECT_FALSE(Engine::InstancePool::IsSpawned(flight->Owner())) << "back in the pool";

    // A perk without an icon flies nowhere.
    EventExtension::BroadcastEvent<EEventType::OnPerkAbilityChoosed>(bus, EPerkType::FreezerArrow);
    // Two frames take the test past the one-frame delay, so a count of 0 means no flight rather
    // than one still to come.
    world.Step(2);
    EXPECT_EQ(flights->ActiveFlights(), 0);
}

TEST_F(PerkHudTest, StatGainsFlyToTheHudAndCoinsGoToTheTopBar)
{
    // Differs from the gain of 3 below on purpose: the landing icon must report the hero's current
    // attack, 17, and not the amount gained.
    heroes.attack = 17;
    // Coins go to the top bar at once as a resource event, without a flight of their own or a
    // frame in between.
    EventExtension::BroadcastEvent<EEventType::OnStatIncreased>(bus, EStatType::coin, 25);
    EXPECT_EQ(journal, std::vector<std::string>{"resource 2 25 from ScreenCentre"});
    EXPECT_EQ(flights->ActiveFlights(), 0);

    journal.clear();
    // An ordinary gain and a doubled reward each start a flight, while EStatType::None is ignored,
    // hence two flights from three events.
    EventExtension::BroadcastEvent<EEventType::OnStatIncreased>(bus, EStatType::attack, 3);
    EventExtension::BroadcastEvent<EEventType::OnDoubleRewardGained>(bus, EStatType::health);
    EventExtension::BroadcastEvent<EEventType::OnStatIncreased>(bus, EStatType::None, 3);
    EXPECT_EQ(flights->ActiveFlights(), 2);
    // After 40 frames both icons are still on their way and nothing has been reported; another 40
    // bring them home.
    world.Step(40);
    EXPECT_EQ(journal, std::vector<std::string>{}) << "the HUD is told when the icon lands";
    world.Step(40);
    EXPECT_EQ(flights->ActiveFlights(), 0);
    // The entries follow the order of the broadcasts, attack before health, each with the stat's
    // number and the hero's current value.
    EXPECT_EQ(journal, (std::vector<std::string>{"stat 1 17", fmt::format("stat 2 {0}", heroes.CurrentHealth())}));
}

// The board's tile creator as the card sees it: it places every tile card on one tile.
class OneTileCreator final : public Managements::Gameplay::ITileCreator
{
public:
    Managements::Gameplay::TileBase* SetAnActionTile(const Managements::Gameplay::TilesData& data) override
    {
        placed.push_back(data);
        return tile;
    }
    // Having a tile counts as having room, even after a card has been placed on it, so repeated
    // placements would all land on the same tile.
    bool isThereAnyEmptyTile() const override { return tile != nullptr; }

    // Set by the test and not owned here; while it is null the board counts as full.
    Managements::Gameplay::TileBase* tile = nullptr;
    std::vector<Managements::Gameplay::TilesData> placed;
};

// Keeps the gameplay sounds in the order they are asked for and ignores interface and enemy
// sounds. Every call returns null, as no audio source is ever started.
class RecordingAudio final : public System::Audio::IAudioEffect
{
public:
    Engine::AudioSource* PlaySound(const std::vector<System::Audio::EGameplayAudio>& sounds) override
    {
        for (auto sound : sounds) {
            gameplay.push_back(sound);
        }
        return nullptr;
    }
    Engine::AudioSource* PlaySound(const std::vector<System::Audio::EUIAudio>&) override { return nullptr; }
    Engine::AudioSource* PlayEnemyDamageSound(std::string_view) override { return nullptr; }

    std::vector<System::Audio::EGameplayAudio> gameplay;
};

TEST(PerkTileCardTest, ATileCardPlacesTheTileScalesItInBurstsOverItAndPlaysItsSound)
{
    BoardTest::BoardTestScene scene;
    Engine::World& world = scene.core.GetWorld();
    Templates::BattleEndTemplates::Register(world);
    auto creator = std::make_shared<OneTileCreator>();
    creator->tile = Engine::Resources::Instantiate<Managements::Gameplay::TileBase>(
        Templates::GameplayTemplates::BOARD_TILE);
    ASSERT_NE(creator->tile, nullptr);
    creator->tile->GetTransform().SetPosition(Engine::Vector3(2.0f, 0.0f, 1.0f));
    scene.tileService->SetTileCreator(creator);
    RecordingAudio audio;
    scene.provider->Add<System::Audio::IAudioEffect>(&audio);

    auto& card = world.CreateObject("Card").AddComponent<UI::Screen::PerkItemUI>();
    card.Initialize(scene.provider.get());
    UI::Screen::PerkCardSlot slot;
    slot.tile = Services::Data::TileAbilityData{Managements::Gameplay::ETileType::Attack, {}};
    int completed = 0;
    // The 1.5 is the card's value and must arrive unchanged as the placed tile's Value. The
    // callback counts how often the card reports that it is done.
    card.SetData(slot, 1.5f, [&completed] { ++completed; });
    card.Action();

    // Stops the test if nothing was placed, since the lines below read the first entry.
    ASSERT_EQ(creator->placed.size(), 1u);
    EXPECT_EQ(creator->placed[0].Type, Managements::Gameplay::ETileType::Attack);
    EXPECT_FLOAT_EQ(creator->placed[0].Value, 1.5f);
    // No frame has passed since Action, so the card reports completion at once and does not wait
    // for the tile's animation or the burst.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(audio.gameplay, std::vector<System::Audio::EGameplayAudio>{System::Audio::EGameplayAudio::OnChangeTileAction});
    Engine::Transform& tile = creator->tile->GetTransform();
    // The tile is at scale 0 before the first frame, so it cannot flash up at full size before it
    // grows.
    EXPECT_EQ(tile.LocalScale(), Engine::Vector3(0.0f));
    EXPECT_EQ(Engine::InstancePool::SpawnedCount(UI::Screen::PerkItemUI::CHANGE_TILE_ACTION_PARTICLE), 1);

    // 31 frames outlast the 0.6 s of scaling but not the burst's 1 s; the 21 frames after them go
    // past that as well.
    scene.core.Step(31);
    EXPECT_NEAR(tile.LocalScale().x, 1.0f, 1e-4f) << "scaled in over 0.6 s";
    EXPECT_EQ(Engine::InstancePool::SpawnedCount(UI::Screen::PerkItemUI::CHANGE_TILE_ACTION_PARTICLE), 1);
    scene.core.Step(21);
    EXPECT_EQ(Engine::InstancePool::SpawnedCount(UI::Screen::PerkItemUI::CHANGE_TILE_ACTION_PARTICLE), 0)
        << "the burst goes back after 1 s";
}

} // namespace
