// Ghost heroes, orbs and magic items, which nothing in the game sends: the magic resolver announces each
// magic kind's item value, the turn loop places a ghost for each duplicate at its offset on the ring, the
// ghosts walk with the hero and share the enemy's hits, and a fallen ghost leaves the board.
#include "support/TurnLoopTestScene.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "game/managements/gameplay/board/ActionResolver.h"
#include "game/services/core/TileService.h"
#include "morvessa/stageboardinitializer/generated/StageboardinitializerCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using BattleTest::TurnLoopTestScene;

class GhostHeroTest : public TurnLoopTestScene
{
protected:
    std::vector<std::int32_t> GhostTiles() const
    {
        std::vector<std::int32_t> tiles;
        for (const auto* ghost : loop->Ghosts()) {
            tiles.push_back(ghost->CurrentTileIndex());
        }
        return tiles;
    }
};

TEST(GhostOffset, TheFirstGhostStandsHalfARingAwayAndLaterOnesAlternateSidesEverCloser)
{
    struct Case
    {
        std::int32_t before;
        std::int32_t tiles;
        std::int32_t offset;
    };
    const Case cases[] = {{0, 10, 5}, {1, 10, 2}, {2, 10, -2}, {3, 10, 1}, {4, 10, -1}, {5, 10, 0},
                          {0, 16, 8}, {1, 16, 4}, {3, 16, 2},  {5, 16, 1},  {6, 16, -1}, {200, 16, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Managements::Gameplay::GameManager::GhostOffset(c.before, c.tiles), c.offset)
            << c.before << " ghosts before, " << c.tiles << " tiles";
    }
}

TEST_F(GhostHeroTest, MagicItemsAnnounceTheirValueAndADuplicateBringsAGhostThatWalksAndTakesHits)
{
    StartBattle({Wave(100000, 7)});
    ASSERT_EQ(loop->TileCount(), 10);
    const std::int32_t home = hero->CurrentTileIndex();

    // The item values of the tile sheet, cut to whole numbers under each kind's event.
    BattleTest::FakeStorage storage;
    storage.makeFresh = [] { return std::make_shared<Services::Data::TileDataModel>(); };
    BattleTest::FakeStorageOperation storageOperation;
    Services::Core::TileService tiles(&storageOperation, &storage);
    Tabulor::Generated::StageboardinitializerCollection sheet;
    std::vector<Tabulor::Generated::StageboardinitializerRow> rows;
    for (const auto& [kind, value] : std::vector<std::pair<std::string, float>>{
             {"Magic_Freeze", 1.9f}, {"Magic_Hex", 25.5f}, {"Magic_Duplicate", 60.7f}, {"Magic_Orb3", 3.0f},
             {"Magic_HpDebuff", 40.2f}, {"Coin_Bag", 9.0f}}) {
        Tabulor::Generated::StageboardinitializerRow row;
        row.stage = 9;
        row.type = kind;
        row.value = value;
        rows.push_back(row);
    }
    sheet.SetItems(rows);
    tiles.BuildFromSheet(&sheet);
    BattleTest::FakeProvider magicProvider;
    magicProvider.Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
    magicProvider.Add<Services::Abstraction::ITileService>(&tiles);
    const Managements::Gameplay::ActionResolver resolver(&magicProvider);

    std::vector<std::string> heard;
    auto record = [&heard](const char* name) {
        return [&heard, name](std::int32_t value) { heard.push_back(name + std::string(" ") + std::to_string(value)); };
    };
    EventExtension::ListenToEvent<EEventType::FreezeEnemy>(bus, EventExtension::Handler<EEventType::FreezeEnemy>(record("freeze")));
    EventExtension::ListenToEvent<EEventType::ChangeEnemyToHex>(bus, EventExtension::Handler<EEventType::ChangeEnemyToHex>(record("hex")));
    EventExtension::ListenToEvent<EEventType::AddGhostToBoard>(bus, EventExtension::Handler<EEventType::AddGhostToBoard>(record("ghost")));
    EventExtension::ListenToEvent<EEventType::AddOrbToHero>(bus, EventExtension::Handler<EEventType::AddOrbToHero>(record("orb")));
    EventExtension::ListenToEvent<EEventType::HpDebuffEnemy>(bus, EventExtension::Handler<EEventType::HpDebuffEnemy>(record("debuff")));
    Engine::LogCapture log;
    for (const ETileType kind : {ETileType::Magic_Freeze, ETileType::Magic_Hex, ETileType::Magic_Duplicate,
                                 ETileType::Magic_Orb3, ETileType::Magic_HpDebuff, ETileType::Coin_Bag, ETileType::Attack}) {
        resolver.ResolveMagic(kind);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"freeze 1", "hex 25", "ghost 60", "orb 3", "debuff 40"}));
    EXPECT_TRUE(log.Contains("Not Implemented")) << "an orb is only logged";

    // The duplicate's ghost, then two more: half a ring away, then alternately two tiles ahead and behind.
    ASSERT_EQ(loop->Ghosts().size(), 1u);
    EventExtension::BroadcastEvent<EEventType::AddGhostToBoard>(bus, 60);
    EventExtension::BroadcastEvent<EEventType::AddGhostToBoard>(bus, 60);
    EXPECT_EQ(GhostTiles(), (std::vector<std::int32_t>{(home + 5) % 10, (home + 2) % 10, (home + 8) % 10}));
    for (auto* ghost : loop->Ghosts()) {
        auto* body = dynamic_cast<Hero*>(ghost);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->Role(), Hero::ERole::Ghost);
        EXPECT_EQ(ghost->Health(), 60);
        EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 0.7f);
    }
    EXPECT_EQ(heroes.registered, hero) << "the hero service keeps the battle's hero";

    // A throw walks the ghosts as far as the hero; the enemy's hits fall on one of them or the hero.
    int died = 0;
    Count<EEventType::OnPlayerDied>(died);
    Engine::Random::Shared().Seed(11);
    loop->OnDiceClicked(3, false);
    EXPECT_EQ(GhostTiles(), (std::vector<std::int32_t>{(home + 8) % 10, (home + 5) % 10, (home + 1) % 10}));
    StepSeconds(4.0f);
    std::int32_t lost = (100 - hero->Health());
    std::int32_t ghostsHit = 0;
    for (const auto* ghost : loop->Ghosts()) {
        lost += 60 - ghost->Health();
        ghostsHit += ghost->Health() < 60 ? 1 : 0;
    }
    EXPECT_EQ(lost, 7) << "one hit of the enemy's damage, on one of them";
    for (int turn = 0; turn < 11; ++turn) {
        loop->OnHeroMoveDone(&TileAhead(1, ETileType::Blank, 0.0f));
        StepSeconds(2.0f);
    }
    lost = 100 - hero->Health();
    ghostsHit = 0;
    for (const auto* ghost : loop->Ghosts()) {
        lost += 60 - ghost->Health();
        ghostsHit += ghost->Health() < 60 ? 1 : 0;
    }
    EXPECT_EQ(lost, 7 * 12);
    EXPECT_GT(ghostsHit, 0) << "the ghosts are targets too";

    // A fallen ghost leaves the board and the battle goes on: no death of the hero is announced.
    Managements::Gameplay::IHero* first = loop->Ghosts().front();
    const Engine::Ref<Hero> fallen(dynamic_cast<Hero*>(first));
    first->TakeDamage(1000);
    world.Step(2);
    EXPECT_EQ(loop->Ghosts().size(), 2u);
    EXPECT_EQ(fallen.Get(), nullptr);
    EXPECT_EQ(died, 0);
    EXPECT_FALSE(hero->IsDead());
}

} // namespace
