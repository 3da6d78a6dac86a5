/*
 * Throws two dice in a board scene and judges the manager by what it puts on the event bus. The
 * fixture turns the dice events and the sum callback into lines of one text log, so a test can
 * compare order and count in a single check. A test first sets the stage, board or perks in the
 * scene, then calls Start, then rolls by broadcasting the roll button's event. The faces are not
 * chosen by the tests: they are read back after landing, and tests that need a pair roll until one
 * comes.
 */
#include "game/managements/gameplay/dice/DiceManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/board/TileBase.h"
#include "game/managements/gameplay/dice/RiggedDice.h"
#include "engine/assets/TemplateRegistry.h"
#include "game/services/core/PerkService.h"
#include "support/BoardTestScene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Managements::Gameplay::DiceManager;
using Managements::Gameplay::RiggedDice;

class DiceManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::SceneObject& object = scene.core.GetWorld().CreateObject("DiceManager");
        // Both points are children of the manager's object and mirror each other, 1.2 to the left
        // and 1.2 to the right at the same height.
        Engine::SceneObject& point1 = Engine::SceneObject::Create("P1", &object.GetTransform());
        point1.GetTransform().SetLocalPosition(Engine::Vector3(-1.2f, 0.5f, 0.0f));
        Engine::SceneObject& point2 = Engine::SceneObject::Create("P2", &object.GetTransform());
        point2.GetTransform().SetLocalPosition(Engine::Vector3(1.2f, 0.5f, 0.0f));
        manager = &object.AddComponent<DiceManager>();
        DiceManager::SceneReferences references;
        references.diceTemplate = "RiggedDice";
        references.dice1Point = &point1;
        references.dice2Point = &point2;
        references.dicePoints = {&point1, &point2};
        references.doubleParticleTemplate = "DoubleDiceParticle";
        // The order matters: the first colour belongs to die 1 and the second to die 2. The tile
        // colour test counts on blue for die 2.
        references.highlightColors = {Engine::Color::Green(), Engine::Color::Blue()};
        banner = &scene.core.GetWorld().CreateObject("DoubleBanner");
        // Hidden from the start, so if a test later finds the banner active, something in the
        // throw has switched it on.
        banner->SetActive(false);
        references.doubleEffectUI = banner;
        // The references are moved away here and must not be read afterwards; the tests reach the
        // banner through the fixture's own pointer.
        manager->SetSceneReferences(std::move(references));

        auto& bus = scene.events;
        // The listeners are attached before Start, so an event sent during the manager's
        // initialisation would be logged too. Roll clears the log for that reason as well as for
        // repeated throws.
        EventExtension::ListenToEvent<EEventType::OnDiceStopped>(
            bus, EventExtension::Handler<EEventType::OnDiceStopped>(
                     [this](RiggedDice*, std::int32_t value) { log.push_back("stopped " + std::to_string(value)); }));
        // This event marks the landing. Its frame number is the zero point from which the timing
        // tests measure the pair doubling and the banner.
        EventExtension::ListenToEvent<EEventType::OnShowHighlight>(
            bus, EventExtension::Handler<EEventType::OnShowHighlight>([this](RiggedDice* die, std::int32_t sum) {
                log.push_back("highlight " + std::to_string(sum));
                EXPECT_EQ(die, manager->Dice1());
                landedAt = scene.core.GetWorld().Clock().FrameCount();
            }));
        EventExtension::ListenToEvent<EEventType::OnDiceThrowed>(
            bus, EventExtension::Handler<EEventType::OnDiceThrowed>([this] { log.push_back("thrown"); }));
        EventExtension::ListenToEvent<EEventType::OnDicePaired>(
            bus, EventExtension::Handler<EEventType::OnDicePaired>([this] {
                log.push_back("paired");
                pairedAt = scene.core.GetWorld().Clock().FrameCount();
            }));
    }

    // Kept apart from SetUp because a test has to fill the scene first: the stage, the board size
    // or an extra service in the provider. The scene's provider goes in before Setup, and the
    // callbacks follow last.
    void Start()
    {
        manager->Initialize(scene.provider.get());
        manager->Setup();
        // The flag is written into the line, as in "sum 7 chosen" against "sum 7". A test that
        // expects the plain text therefore also checks that the flag was false.
        manager->SetData(DiceManager::DiceClicked([this](std::int32_t sum, bool chosen) {
                             log.push_back("sum " + std::to_string(sum) + (chosen ? " chosen" : ""));
                         }),
                         DiceManager::CanSelectDice([this] { return canSelect; }));
    }

    // Rolls and steps until the pair doubling (if any) is past; the faces of this throw.
    std::pair<int, int> Roll()
    {
        log.clear();
        // -1 stands for "did not happen in this throw". Without the reset, the frame of an earlier
        // pair would pass for one of this roll.
        landedAt = pairedAt = -1;
        EventExtension::BroadcastEvent<EEventType::OnRollButtonClicked>(scene.events);
        // 120 frames of 0.02 s are 2.4 s, enough for the landing and the doubling 0.4 s after it.
        scene.core.Step(120);
        return {manager->Dice1()->GetVisibleNumber(), manager->Dice2()->GetVisibleNumber()};
    }

    BoardTest::BoardTestScene scene;
    DiceManager* manager = nullptr;
    Engine::SceneObject* banner = nullptr;
    std::vector<std::string> log;
    std::int64_t landedAt = -1;
    std::int64_t pairedAt = -1;
    bool canSelect = true;
};

TEST_F(DiceManagerTest, AThrowReportsEachDieThenTheSumOnceAndHandsItOver)
{
    scene.waves.chosenStage = 2;
    Start();
    ASSERT_NE(manager->Dice1(), nullptr);
    ASSERT_NE(manager->Dice2(), nullptr);
    EXPECT_EQ(scene.location.RiggedDice().size(), 2u);
    // The whole log is compared, so a missing, repeated or misplaced event fails. Faces 3 and 5
    // must give "thrown", "stopped 3", "stopped 5", "highlight 8", "sum 8"; two fours give the
    // same pattern with "paired" added at the end. Die 1 has to report before die 2.
    for (int roll = 0; roll < 8; ++roll) {
        const auto [a, b] = Roll();
        std::vector<std::string> expected = {"thrown", "stopped " + std::to_string(a), "stopped " + std::to_string(b),
                                             "highlight " + std::to_string(a + b), "sum " + std::to_string(a + b)};
        if (a == b) {
            expected.push_back("paired");
        }
        EXPECT_EQ(log, expected) << "roll " << roll;
        EXPECT_EQ(manager->DiceSum(), a + b);
        EXPECT_FLOAT_EQ(manager->Dice1()->OutlineWidth(), 0.1f) << "both dice are outlined once landed";
    }
}

TEST_F(DiceManagerTest, APairDoublesTheTilesFourTenthsOfASecondAfterLandingAndTheFirstStageHasNoPairs)
{
    scene.waves.chosenStage = 3;
    Start();
    int pairs = 0;
    int others = 0;
    // Stops as soon as both a pair and a mixed throw have been seen. The limit of 60 keeps the
    // loop finite, and the two checks after it fail if either kind never came.
    for (int roll = 0; roll < 60 && (pairs == 0 || others == 0); ++roll) {
        const auto [a, b] = Roll();
        if (a == b) {
            ++pairs;
            ASSERT_GE(pairedAt, 0);
            // 0.4 s divided by 0.02 s is 20 frames; one more frame is allowed for the step on
            // which the delay is noticed.
            EXPECT_GE(pairedAt - landedAt, 20) << "0.4 s at 0.02 s a frame";
            EXPECT_LE(pairedAt - landedAt, 21);
        } else {
            ++others;
            EXPECT_EQ(pairedAt, -1);
        }
    }
    EXPECT_GT(pairs, 0);
    EXPECT_GT(others, 0);

    // The stage changes on the running manager without another Start, so the ban on pairs has to
    // follow the current stage at later throws.
    scene.waves.chosenStage = 0;
    for (int roll = 0; roll < 40; ++roll) {
        const auto [a, b] = Roll();
        EXPECT_NE(a, b) << "roll " << roll;
        EXPECT_EQ(pairedAt, -1);
    }
}

TEST_F(DiceManagerTest, TheDoubleBannerShowsForThePairAndThenGoes)
{
    scene.waves.chosenStage = 3;
    Start();
    bool paired = false;
    for (int roll = 0; roll < 60 && !paired; ++roll) {
        log.clear();
        landedAt = pairedAt = -1;
        EventExtension::BroadcastEvent<EEventType::OnRollButtonClicked>(scene.events);
        // Roll would step past the moments of interest, so this goes frame by frame and stops at
        // the landing. The checks below then count from that frame: 15 frames are 0.3 s, 55 are
        // 1.1 s and 85 are 1.7 s.
        for (int frame = 0; frame < 100 && landedAt < 0; ++frame) {
            scene.core.Step(1);
        }
        ASSERT_GE(landedAt, 0) << "roll " << roll;
        // Mixed throws run through the same checks and must leave the banner hidden. A pair ends
        // the outer loop only after its own banner checks are done.
        paired = manager->Dice1()->GetVisibleNumber() == manager->Dice2()->GetVisibleNumber();
        scene.core.Step(15);
        EXPECT_EQ(banner->ActiveSelf(), paired) << "0.3 s after landing, roll " << roll;
        // The doubling comes about 20 frames after landing, so at frame 55 it is past and the
        // banner must still be up.
        scene.core.Step(40);
        EXPECT_EQ(banner->ActiveSelf(), paired) << "still up while the pair doubles the tiles";
        scene.core.Step(30);
        EXPECT_FALSE(banner->ActiveSelf()) << "gone 1.7 s after landing, roll " << roll;
    }
    EXPECT_TRUE(paired);
}

TEST_F(DiceManagerTest, ARollWhileThrowingIsIgnoredAndATapAfterLandingChangesNothing)
{
    scene.waves.chosenStage = 1;
    Start();
    EventExtension::BroadcastEvent<EEventType::OnRollButtonClicked>(scene.events);
    EXPECT_TRUE(manager->IsRolling());
    // Sent again in the same frame, and once more three frames later. Both must be dropped, which
    // the single "thrown" and the single "sum" below confirm.
    EventExtension::BroadcastEvent<EEventType::OnRollButtonClicked>(scene.events);
    scene.core.Step(3);
    EventExtension::BroadcastEvent<EEventType::OnRollButtonClicked>(scene.events);
    scene.core.Step(120);
    EXPECT_EQ(std::count(log.begin(), log.end(), "thrown"), 1);
    ASSERT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("sum"); }), 1);

    // While the turn loop refuses (the enemy acts or dies) a roll throws nothing.
    canSelect = false;
    log.clear();
    EventExtension::BroadcastEvent<EEventType::OnRollButtonClicked>(scene.events);
    scene.core.Step(120);
    EXPECT_TRUE(log.empty());
    // Allowed again before the tap, so a refusal by this callback cannot be the reason why the tap
    // adds nothing to the log.
    canSelect = true;

    const std::size_t before = log.size();
    manager->Click(manager->DiceSum());
    scene.core.Step(30);
    EXPECT_EQ(log.size(), before) << "the choice was taken when the dice landed";
    EXPECT_TRUE(manager->Dice1()->Owner().ActiveSelf());
    EXPECT_TRUE(manager->Dice2()->Owner().ActiveSelf());
}

TEST_F(DiceManagerTest, TheTargetTileTakesTheColourOfItsDieAndLosesItAtTheNextRoll)
{
    scene.waves.boardSize = glm::ivec2(3, 3);
    Engine::SceneObject* tileObject = scene.core.GetWorld().Templates().Instantiate("BoardTile");
    auto* tile = tileObject->GetComponent<Managements::Gameplay::TileBase>();
    // The tile is taken straight from its template, so the test has to initialise it before the
    // manager uses it.
    tile->Initialize(scene.provider.get());
    Start();
    manager->HighlightPath({tile}, manager->Dice2());
    EXPECT_TRUE(tile->IsColliderOn());
    // Blue is (0, 0, 1, 1), and the factor of three also applies to alpha, which gives (0, 0, 3,
    // 3).
    EXPECT_EQ(tile->OutlineColor(), (Engine::Color{0.0f, 0.0f, 3.0f, 3.0f})) << "die 2's colour, times three";
    ASSERT_EQ(manager->ThorwedInformation().size(), 1u);
    manager->HighlightPath({}, manager->Dice2());
    EXPECT_EQ(manager->ThorwedInformation().size(), 1u) << "an empty path changes nothing";
    // The next checks follow without a frame step, so the old target has to be cleared in the roll
    // event itself and not when the new dice land.
    EventExtension::BroadcastEvent<EEventType::OnRollButtonClicked>(scene.events);
    EXPECT_FALSE(tile->IsColliderOn());
    EXPECT_TRUE(manager->ThorwedInformation().empty());
}

TEST_F(DiceManagerTest, EachThrowSpendsOneUseOfTheExtraDicePerkAndStillThrowsTwoDice)
{
    Services::Core::PerkService perks(&scene.waves, &scene.events, nullptr, nullptr);
    // Has to be in the provider before Start, because Start hands that provider to the manager.
    scene.provider->Add<Services::Abstraction::IPerkService>(&perks);
    perks.ApplyPerk(Common::Enums::EPerkType::ExtraDiceOneTime);
    int perkUpdates = 0;
    EventExtension::ListenToEvent<EEventType::OnPerkChosen>(
        scene.events, EventExtension::Handler<EEventType::OnPerkChosen>([&perkUpdates] { ++perkUpdates; }));
    scene.waves.chosenStage = 2;
    Start();

    // The perk covers three throws. After rolls 1 to 4 there are 2, 1, 0 and 0 uses left, and the
    // count is 3 while a use remains and 2 otherwise. The third roll thus still announces a perk
    // change, and the fourth does not.
    const int expectedCounts[] = {3, 3, 2, 2};
    for (int roll = 0; roll < 4; ++roll) {
        perkUpdates = 0;
        Roll();
        EXPECT_EQ(perks.GetDiceCount(2), expectedCounts[roll]) << "after roll " << roll + 1;
        EXPECT_EQ(perkUpdates, roll < 3 ? 1 : 0) << "one use spent per throw, while uses remain";
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("stopped"); }),
                  2);
    }
}

} // namespace
