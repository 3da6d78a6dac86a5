/*
 * Builds boards of several sizes in a test scene and checks the ring of tiles along their border,
 * from its geometry to the action tiles placed on it. A board goes through fixed steps: it takes
 * its scene values, Initialize creates the ring through the tile creator, and Setup fills the ring
 * from the sheet's bag or from the recorded tiles. The scene supplies the board size, the sheet,
 * the saved record and the event bus, so tests change those before the step that reads them. Later
 * tests act on single tiles or broadcast events and read back values, labels and looks.
 */
#include "game/managements/gameplay/board/MainBoard.h"

#include "engine/anim/InstancePool.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/board/ActionTileBase.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/board/TileCreator.h"
#include "support/BoardTestScene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Managements::Gameplay::ETileType;
using Managements::Gameplay::MainBoard;
using Managements::Gameplay::TileBase;
using Managements::Gameplay::TileCreator;
using Managements::Gameplay::TilesData;

// Serves for positions as well as for dot products of unit rotations; sums and turned positions
// get the looser 1e-3 because more rounding gathers in them.
constexpr float kEpsilon = 1e-4f;

class MainBoardTest : public testing::Test
{
protected:
    // The board comes back before Initialize, so a test can still move the root, clear the size or
    // seed the record. Rows run along x and columns along z.
    MainBoard& MakeBoard(int rows, int columns, float angle = 0.0f, Engine::Vector3 offset = Engine::Vector3(0.0f))
    {
        // Initialize reads the size from the scene, so it has to be set by then; a test that wants
        // no size must clear it after this call.
        scene.waves.boardSize = glm::ivec2(rows, columns);
        Engine::SceneObject& object = scene.core.GetWorld().CreateObject("Board");
        auto& board = object.AddComponent<MainBoard>();
        board.SetSceneValues("BoardTile", angle, offset);
        return board;
    }

    // Inverts the placement formula, position = size * cell + centring offset. On a 3 x 4 board
    // the offset is (-2.25, -2.775), so a tile at x = 0, z = 0.925 gives i = 2.25 / 2.25 = 1 and j
    // = 3.7 / 1.85 = 2, which is returned as 102.
    static int CellOf(const TileCreator& creator, const TileBase* tile, Engine::Vector3 origin = Engine::Vector3(0.0f))
    {
        // Cell (i, j) back from the tile's position on an unturned board at origin.
        const Engine::Vector3 position = tile->GetTransform().Position() - origin;
        // The offset is two-dimensional: its y belongs to the world's z axis.
        const Engine::Vector2 offset = creator.CalculateOffset(TileCreator::TILE_X_SIZE, TileCreator::TILE_Z_SIZE);
        // Rounding to the nearest cell absorbs float error; plain truncation could turn 1.9999
        // into 1.
        const int i = static_cast<int>(std::lround((position.x - offset.x) / TileCreator::TILE_X_SIZE));
        const int j = static_cast<int>(std::lround((position.z - offset.y) / TileCreator::TILE_Z_SIZE));
        // Cells stay distinct as long as a board has fewer than 100 columns.
        return i * 100 + j;
    }

    BoardTest::BoardTestScene scene;
};

// The ring starts at cell (0, 0), runs along row 0, down the last column, back along the last row
// and up column 0. Corners belong to two sides but are counted once, hence the 4 subtracted from
// the tile count.
TEST_F(MainBoardTest, RingRunsAlongTheBorderWithTheHomeTileAtTheLastRowsFirstCell)
{
    struct Case
    {
        int rows;
        int columns;
        std::vector<int> cells; // i * 100 + j, in ring order
        int home;
    };
    // For 3 x 4 the count is 2 * 3 + 2 * 4 - 4 = 10 and home is 2 * 4 + 3 - 3 = 8, which is cell
    // 200. On 2 x 2 there is no tile between corners, and home is the last index, 3.
    const Case cases[] = {
        {3, 4, {0, 1, 2, 3, 103, 203, 202, 201, 200, 100}, 8},
        {2, 2, {0, 1, 101, 100}, 3},
        {3, 3, {0, 1, 2, 102, 202, 201, 200, 100}, 6},
        {6, 6, {0, 1, 2, 3, 4, 5, 105, 205, 305, 405, 505, 504, 503, 502, 501, 500, 400, 300, 200, 100}, 15},
    };
    for (const Case& c : cases) {
        // A scene of its own for each case keeps one size's board, record and events away from the
        // next.
        BoardTest::BoardTestScene local;
        local.waves.boardSize = glm::ivec2(c.rows, c.columns);
        auto& board = local.core.GetWorld().CreateObject("Board").AddComponent<MainBoard>();
        board.SetSceneValues("BoardTile", 0.0f, Engine::Vector3(0.0f));
        board.Initialize(local.provider.get());
        const TileCreator* creator = board.GetTileCreator();
        ASSERT_NE(creator, nullptr);
        SCOPED_TRACE(testing::Message() << c.rows << "x" << c.columns);
        EXPECT_EQ(creator->TileCount, 2 * c.rows + 2 * c.columns - 4);
        EXPECT_EQ(creator->HomeTileIndex, c.home);
        EXPECT_EQ(creator->HomeTileIndex, 2 * c.columns + c.rows - 3);
        std::vector<int> cells;
        for (const TileBase* tile : creator->Tiles()) {
            cells.push_back(CellOf(*creator, tile));
        }
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(creator->HomeTile(), creator->GetTileBuyIndex(c.home));
        ASSERT_NE(creator->HomeTile()->ActionTile(), nullptr);
        EXPECT_EQ(creator->HomeTile()->ActionTile()->TileType, ETileType::Home);
        // The placement order holds every index but home, once.
        std::vector<int> order = creator->TileIndexes();
        // Sorting drops the order itself, so only membership is compared: a missing index, a
        // repeated one or home would each make the lists differ.
        std::sort(order.begin(), order.end());
        std::vector<int> expected;
        for (int index = 0; index < creator->TileCount; ++index) {
            if (index != c.home) {
                expected.push_back(index);
            }
        }
        EXPECT_EQ(order, expected);
    }
}

// Three rows span 2 * 2.25 = 4.5 along x and four columns 3 * 1.85 = 5.55 along z; centring puts
// tile 0 at minus half of each, (-2.25, -2.775).
TEST_F(MainBoardTest, TilesAreCentredAndFaceAlongTheRing)
{
    MainBoard& board = MakeBoard(3, 4);
    board.Initialize(scene.provider.get());
    const TileCreator& creator = *board.GetTileCreator();
    const Engine::Vector3 first = creator.GetTileBuyIndex(0)->GetTransform().Position();
    EXPECT_NEAR(first.x, -2.25f * 2.0f / 2.0f, kEpsilon);
    EXPECT_NEAR(first.z, -1.85f * 3.0f / 2.0f, kEpsilon);
    // The border is symmetric about the centre, so the positions cancel out if the whole ring is
    // centred and not just its first tile.
    Engine::Vector3 sum(0.0f);
    for (const TileBase* tile : creator.Tiles()) {
        sum += tile->GetTransform().Position();
    }
    EXPECT_NEAR(sum.x, 0.0f, 1e-3f);
    EXPECT_NEAR(sum.z, 0.0f, 1e-3f);
    // Facing: 0 along row 0, 90 down the last column, 180 back along the last row, -90 up column 0.
    const std::pair<int, float> facings[] = {{0, 0.0f}, {3, 90.0f}, {4, 90.0f}, {6, 180.0f}, {8, -90.0f}, {9, -90.0f}};
    // A corner already faces along the side that starts there: tile 3 ends row 0 but has the last
    // column's 90 degrees, and tile 8, home, has column 0's -90.
    for (const auto& [index, degrees] : facings) {
        const Engine::Quaternion expected = Engine::Math::AngleAxis(degrees, Engine::Math::Up);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
        // the absolute value accepts both.
        EXPECT_NEAR(std::abs(glm::dot(creator.GetTileBuyIndex(index)->TargetRotation, expected)), 1.0f, kEpsilon)
            << "tile " << index;
    }
}

// The order matters: tiles are put at world positions while the root stands at its scene pose, and
// only then does the root take its final pose and carry them along. Moving the root first would
// give other local positions and a differently placed ring.
TEST_F(MainBoardTest, TheRingIsPlacedInWorldSpaceAndThenTurnsAndMovesWithTheRoot)
{
    const Engine::Vector3 scenePosition(3.0f, 1.0f, 2.0f);
    const Engine::Quaternion sceneRotation = Engine::Math::AngleAxis(30.0f, Engine::Math::Up);
    const Engine::Vector3 offset(0.0f, 0.5f, 1.0f);
    MainBoard& board = MakeBoard(3, 4, -12.0f, offset);
    // The pose has to be set before Initialize, which both places the tiles against it and then
    // replaces it.
    board.GetTransform().SetPositionAndRotation(scenePosition, sceneRotation);
    board.Initialize(scene.provider.get());

    const Engine::Quaternion finalRotation = Engine::Math::AngleAxis(-12.0f, Engine::Math::Right);
    EXPECT_NEAR(std::abs(glm::dot(board.GetTransform().Rotation(), finalRotation)), 1.0f, kEpsilon)
        << "the tilt replaces the scene rotation";
    // The offset is added along the world axes, not turned by either rotation: (3, 1, 2) + (0,
    // 0.5, 1) = (3, 1.5, 3).
    const Engine::Vector3 finalPosition = scenePosition + offset;
    EXPECT_NEAR(glm::distance(board.GetTransform().Position(), finalPosition), 0.0f, kEpsilon);

    const TileCreator& creator = *board.GetTileCreator();
    const Engine::Vector2 centring = creator.CalculateOffset(TileCreator::TILE_X_SIZE, TileCreator::TILE_Z_SIZE);
    // The four corners of the 3 x 4 ring except the one at index 5; two coordinates per entry, row
    // then column.
    const std::pair<int, Engine::Vector2> cells[] = {{0, {0, 0}}, {3, {0, 3}}, {6, {2, 2}}, {8, {2, 0}}};
    for (const auto& [index, cell] : cells) {
        // Where the tile was put, in world space, while the root stood at its scene pose ...
        const Engine::Vector3 placed(TileCreator::TILE_X_SIZE * cell.x + centring.x, 0.0f,
                                     TileCreator::TILE_Z_SIZE * cell.y + centring.y);
        // Undoes the scene pose to get the tile's place relative to the root, which stays constant
        // when the root moves afterwards.
        const Engine::Vector3 local = glm::inverse(sceneRotation) * (placed - scenePosition);
        // ... and where the turned and moved root carries it.
        const Engine::Vector3 expected = finalPosition + finalRotation * local;
        EXPECT_NEAR(glm::distance(creator.GetTileBuyIndex(index)->GetTransform().Position(), expected), 0.0f, 1e-3f)
            << "tile " << index;
    }
}

TEST_F(MainBoardTest, WithoutABoardSizeNoRingIsBuiltAndTheErrorIsLogged)
{
    MainBoard& board = MakeBoard(3, 3);
    // MakeBoard has just written a size, so clearing it only works here, between that call and
    // Initialize.
    scene.waves.boardSize.reset();
    Engine::LogCapture log;
    board.Initialize(scene.provider.get());
    // Setup after a failed Initialize must also cope with there being no creator.
    board.Setup();
    EXPECT_TRUE(log.Contains("Board Size Is not correct", Engine::LogLevel::Error));
    EXPECT_EQ(board.GetTileCreator(), nullptr);
    EXPECT_EQ(board.TileCount(), 0);
}

TEST_F(MainBoardTest, TheBagIsSpreadOverTheRingWithoutTouchingWhereItCanAndNeverOnHome)
{
    // 3 x 4: 10 tiles, 9 without home; four tiles can always be spread out.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        // The seed steers the random placement; several seeds make it less likely that a spread
        // layout comes from one lucky draw.
        BoardTest::BoardTestScene local(seed);
        // The last two arguments of a row are the value and how many such tiles go into the bag: 2
        // + 1 + 1 = 4 tiles.
        local.SetSheet({BoardTest::BoardTestScene::Row(0, "Attack", 2.0f, 2), BoardTest::BoardTestScene::Row(0, "Health", 10.0f, 1),
                        BoardTest::BoardTestScene::Row(0, "Trap", 5.0f, 1)});
        local.waves.boardSize = glm::ivec2(3, 4);
        auto& board = local.core.GetWorld().CreateObject("Board").AddComponent<MainBoard>();
        board.SetSceneValues("BoardTile", 0.0f, Engine::Vector3(0.0f));
        board.Initialize(local.provider.get());
        board.Setup();
        const TileCreator& creator = *board.GetTileCreator();
        // A multiset, because the two attack tiles are equal pairs and a plain set would merge
        // them.
        std::multiset<std::pair<int, float>> kinds;
        std::vector<int> placed;
        for (int index = 0; index < creator.TileCount; ++index) {
            const auto* action = creator.GetTileBuyIndex(index)->ActionTile();
            if (action != nullptr && action->TileType != ETileType::Home) {
                placed.push_back(index);
                kinds.insert({static_cast<int>(action->TileType), creator.GetTileBuyIndex(index)->Value()});
            }
        }
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        EXPECT_EQ(kinds, (std::multiset<std::pair<int, float>>{{3, 2.0f}, {3, 2.0f}, {2, 10.0f}, {4, 5.0f}}));
        EXPECT_EQ(creator.HomeTile()->ActionTile()->TileType, ETileType::Home);
        for (int index : placed) {
            // The ring closes, so the neighbour of index 9 is (9 + 1) % 10 = 0. Home is not in the
            // list: a tile may stand beside it.
            EXPECT_TRUE(std::find(placed.begin(), placed.end(), (index + 1) % creator.TileCount) == placed.end())
                << "tiles " << index << " and " << (index + 1) % creator.TileCount << " touch";
        }
        // Each placement is recorded, and saved at once.
        ASSERT_EQ(local.Record().TileDataItems.size(), 4u);
        // One forced save for each of the four tiles, and none from the rest of Initialize and
        // Setup.
        EXPECT_EQ(local.storageOperation.forcedSaves, 4);
        for (const auto& item : local.Record().TileDataItems) {
            EXPECT_TRUE(std::find(placed.begin(), placed.end(), item.Index) != placed.end());
        }
    }
}

// Seven free tiles in a row, with home closing the ring, hold at most four that do not touch, so
// the fifth placement at the latest has to go next to another.
TEST_F(MainBoardTest, OnceNoSpreadPlaceIsLeftTilesGoNextToOthersAndAFullRingTakesNoMore)
{
    MainBoard& board = MakeBoard(3, 3); // 8 tiles, 7 without home
    board.Initialize(scene.provider.get());
    TileCreator& creator = *board.GetTileCreator();
    int placed = 0;
    while (creator.isThereAnyEmptyTile()) {
        // The assertion also ends the loop: a refused placement while a tile is still reported
        // empty would otherwise repeat forever.
        ASSERT_NE(creator.SetAnActionTile(TilesData(1.5f, ETileType::Coin)), nullptr);
        ++placed;
    }
    EXPECT_EQ(placed, 7);
    EXPECT_EQ(creator.SetAnActionTile(TilesData(1.5f, ETileType::Coin)), nullptr);
    // The refused eighth tile leaves no entry in the record.
    EXPECT_EQ(scene.Record().TileDataItems.size(), 7u);
}

// Nine coins do not fit on the seven tiles beside home. The bag is refused as a whole; it is not
// filled up to seven.
TEST_F(MainBoardTest, ABagLargerThanTheRingPlacesNothingButStillClearsTheRecord)
{
    scene.SetSheet({BoardTest::BoardTestScene::Row(0, "Coin", 3.0f, 9)});
    MainBoard& board = MakeBoard(3, 3);
    board.Initialize(scene.provider.get());
    // An old entry gives Setup something to clear; without it the empty record below would prove
    // nothing.
    scene.tileService->AddNewTile(TilesData(2.0f, ETileType::Attack), 1);
    board.Setup();
    EXPECT_TRUE(scene.Record().TileDataItems.empty());
    for (const TileBase* tile : board.GetTileCreator()->Tiles()) {
        EXPECT_TRUE(tile->ActionTile() == nullptr || tile->ActionTile()->TileType == ETileType::Home);
    }
}

TEST_F(MainBoardTest, AResumedStageShowsTheRecordedTilesAndKeepsTheRecord)
{
    scene.SetSheet({BoardTest::BoardTestScene::Row(0, "Attack", 2.0f, 3)});
    // With a wave already passed, Setup restores the record and does not draw from the bag, whose
    // three attack tiles must not show up.
    scene.waves.passedWaves = 1;
    // The value 2.5 differs from the sheet's 2, so a tile taken from the bag could not pass for
    // the recorded one.
    scene.tileService->AddNewTile(TilesData(2.5f, ETileType::Attack), 4);
    scene.tileService->AddNewTile(TilesData(7.0f, ETileType::Trap), 1);
    MainBoard& board = MakeBoard(3, 4);
    board.Initialize(scene.provider.get());
    board.Setup();
    const TileCreator& creator = *board.GetTileCreator();
    for (int index = 0; index < creator.TileCount; ++index) {
        const TileBase* tile = creator.GetTileBuyIndex(index);
        const auto* action = tile->ActionTile();
        if (index == 4) {
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(tile->CurrentTileData, TilesData(2.5f, ETileType::Attack));
        } else if (index == 1) {
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(tile->CurrentTileData, TilesData(7.0f, ETileType::Trap));
        } else if (index != creator.HomeTileIndex) {
            EXPECT_EQ(action, nullptr) << "tile " << index;
        }
    }
    // Still two entries: showing a recorded tile must not record it again.
    EXPECT_EQ(scene.Record().TileDataItems.size(), 2u);
}

TEST_F(MainBoardTest, APairDoublesActionTilesButTrapsAndHomeUntilTheEnemysTurn)
{
    MainBoard& board = MakeBoard(3, 4);
    board.Initialize(scene.provider.get());
    TileCreator& creator = *board.GetTileCreator();
    TileBase* attack = creator.SetAnActionTile(TilesData(2.0f, ETileType::Attack));
    TileBase* trap = creator.SetAnActionTile(TilesData(5.0f, ETileType::Trap));
    // Twice 0 is 0, so this coin tells the doubled look apart from the doubled value.
    TileBase* zero = creator.SetAnActionTile(TilesData(0.0f, ETileType::Coin));
    ASSERT_TRUE(attack && trap && zero);

    // Sent twice on purpose. The double is worked out from the default, 2 * 2 = 4, not from the
    // current value, which would give 8, and the second event adds no further flourish.
    EventExtension::BroadcastEvent<EEventType::OnDicePaired>(scene.events);
    EventExtension::BroadcastEvent<EEventType::OnDicePaired>(scene.events);
    EXPECT_FLOAT_EQ(attack->Value(), 4.0f) << "twice the default, never four times";
    EXPECT_EQ(attack->ActionTile()->LabelText(), "ATTACK x4");
    EXPECT_TRUE(attack->HasDoubleAnimation());
    EXPECT_EQ(Engine::InstancePool::SpawnedCount("TileDoubleAnimation"), 2) << "one flourish each on attack and coin";
    EXPECT_FLOAT_EQ(trap->Value(), 5.0f);
    EXPECT_FLOAT_EQ(creator.HomeTile()->Value(), 0.0f);
    EXPECT_FALSE(trap->HasDoubleAnimation());
    // The doubled label pulses about its own size, between 1 and 1.1.
    for (int frame = 0; frame < 20; ++frame) {
        scene.core.Step();
        const float scale = attack->ActionTile()->LabelScale().x;
        EXPECT_GE(scale, 1.0f - 1e-4f);
        EXPECT_LE(scale, 1.1f + 1e-4f);
    }

    // The reset returns to the default values, so the attack tile goes from 4 back to 2.
    EventExtension::BroadcastEvent<EEventType::OnEnemyTurnStart>(scene.events);
    EXPECT_FLOAT_EQ(attack->Value(), 2.0f);
    EXPECT_EQ(attack->ActionTile()->LabelText(), "ATTACK x2");
    EXPECT_FLOAT_EQ(attack->ActionTile()->LabelScale().x, 1.0f) << "the pulse stops at rest size";
    EXPECT_FALSE(attack->HasDoubleAnimation());
    EXPECT_TRUE(zero->HasDoubleAnimation()) << "a default of 0 never differs from its double: it keeps the look";

    // Doubles again so that the enemy's death has something to undo; otherwise the value would be
    // 2 whether or not the event was handled.
    EventExtension::BroadcastEvent<EEventType::OnDicePaired>(scene.events);
    EventExtension::BroadcastEvent<EEventType::OnEnemyDie>(scene.events);
    EXPECT_FLOAT_EQ(attack->Value(), 2.0f);

    // Once the board is destroyed (at once, though its memory goes at the end of the frame), the bus no
    // longer reaches its creator.
    Engine::Destroy(&board.Owner());
    EventExtension::BroadcastEvent<EEventType::OnDicePaired>(scene.events);
    // The tile is still readable only because no frame is stepped after the destroy. A creator
    // that still listened would have made this 4.
    EXPECT_FLOAT_EQ(attack->Value(), 2.0f);
}

TEST_F(MainBoardTest, LabelsNameTheKindAndValueAndOutlinesMakeATileTappable)
{
    MainBoard& board = MakeBoard(3, 3);
    board.Initialize(scene.provider.get());
    TileBase& tile = *board.GetTileCreator()->GetTileBuyIndex(0);
    // A whole value prints without decimals, 10 as "HP +10", while 2.5 keeps its fraction. A value
    // of 0 leaves out the number but keeps the kind with its trailing space, and a blank tile has
    // no text at all.
    const std::pair<TilesData, std::string> labels[] = {
        {TilesData(2.5f, ETileType::Attack), "ATTACK x2.5"},
        {TilesData(10.0f, ETileType::Health), "HP +10"},
        {TilesData(4.0f, ETileType::Coin), "COIN +4"},
        {TilesData(6.0f, ETileType::Trap), "TRAP -6"},
        {TilesData(0.0f, ETileType::Coin), "COIN "},
        {TilesData(3.0f, ETileType::Blank), ""},
    };
    for (const auto& [data, text] : labels) {
        // The same tile is reused, so each call must replace the former action tile's label and
        // also reset the default data that doubling starts from.
        tile.GenerateActionTile(data);
        EXPECT_EQ(tile.ActionTile()->LabelText(), text);
        EXPECT_EQ(tile.DefaultTileData, data);
    }
    EXPECT_EQ(board.GetTileCreator()->GetTileBuyIndex(1)->ActionTile(), nullptr);

    EXPECT_FALSE(tile.IsColliderOn());
    // The second argument asks for the tile to be tappable, which switches its collider on;
    // ResetColor below switches it off again.
    tile.Highlight(Engine::Color(0.2f, 0.3f, 0.1f, 0.25f), true);
    EXPECT_TRUE(tile.IsColliderOn());
    const Engine::Color outline = tile.OutlineColor();
    // The outline is three times the given colour, alpha included: 0.2 becomes 0.6, 0.3 becomes
    // 0.9 and 0.25 becomes 0.75.
    EXPECT_NEAR(outline.r, 0.6f, kEpsilon);
    EXPECT_NEAR(outline.g, 0.9f, kEpsilon);
    EXPECT_NEAR(outline.a, 0.75f, kEpsilon);
    tile.ResetColor();
    EXPECT_FALSE(tile.IsColliderOn());
}

} // namespace
