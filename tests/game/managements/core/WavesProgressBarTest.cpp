// The wave bar through a five-wave stage: the cells at level start, a kill that scrolls, one that does not,
// the last kill clamping to the last cell, and the card screen and perk choice moving the bar.
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/core/WavesProgressBar.h"
#include "game/templates/BattleEndTemplates.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "support/StageTestDoubles.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Managements::Core::WavesProgressBar;
using UI::Screen::Gameplay::WaveInfo;

class WavesProgressBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Templates::BattleEndTemplates::Register(world.GetWorld());
        canvas = &Templates::BattleEndTemplates::AddWavesProgressBar(world.GetWorld());
        // Something else on the bar's canvas, so that bringing the bar's parent to the front shows.
        Engine::SceneObject::Create("Other", &canvas->GetTransform());
        bar = canvas->GetComponentInChildren<WavesProgressBar>(true);
        ASSERT_NE(bar, nullptr);
        stages.table[0] = {Row("Wolf"), Row("Bear"), Row("Wolf"), Row("Bear"), Row("Dragon")};
        provider->Add<Services::Abstraction::IWaveService>(&stages);
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
        bar->Initialize(provider.get());
        world.Step(2);
    }

    static Tabulor::Generated::StagedataRow Row(std::string enemy)
    {
        Tabulor::Generated::StagedataRow row;
        row.enemyid = std::move(enemy);
        return row;
    }

    WaveInfo& Cell(std::size_t index) { return *bar->WaveInfos().at(index).Get(); }
    std::string EnemyText() const
    {
        return bar->Owner().GetTransform().Find("ProgressPanel/WaveProgressText")->Owner().GetComponent<Engine::Label>()->Text();
    }
    // Where a cell stands across the scroll view (0: its middle).
    float CellInView(std::size_t index)
    {
        const Engine::Transform& view = bar->Owner().GetTransform().Find("ProgressPanel/Scroll")->Owner().GetTransform();
        return view.InverseTransformPoint(Cell(index).GetTransform().Position()).x;
    }
    float ContentX() const
    {
        return bar->Owner().GetTransform().Find("ProgressPanel/Scroll")->Owner().GetComponent<Engine::ScrollView>()
            ->Content()->AnchoredPosition().x;
    }
    Engine::Vector3 TargetPosition(const char* name) const
    {
        return bar->Owner().GetTransform().Parent()->Find(name)->Position();
    }
    void Kill()
    {
        ++stages.passedWaves; // the enemy manager records the wave before it announces the death
        EventExtension::BroadcastEvent<EEventType::OnEnemyDie>(events);
        world.Step(100); // 2 s: the move (1 s), the fill (0.45 s), the pause (0.1 s) and the scroll (1 s)
    }
    static bool IsCurrent(WaveInfo& cell)
    {
        return cell.CurrentWaveObject()->ActiveSelf() && !cell.UndoneObject()->ActiveSelf() && !cell.IsDone();
    }

    Engine::Testing::CoreTestWorld world;
    Engine::SceneObject* canvas = nullptr;
    WavesProgressBar* bar = nullptr;
    BattleEndTest::Stages stages;
    Voskari::EventDomain::Core::EventSystem events;
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
};

TEST_F(WavesProgressBarTest, FollowsAFiveWaveStageFromStartToTheLastKill)
{
    EXPECT_FALSE(bar->ProgressPanel()->ActiveSelf()) << "hidden until a level starts";
    EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(events, std::string("GameplayScene"));
    world.Step(1);
    EXPECT_TRUE(bar->ProgressPanel()->ActiveSelf());
    ASSERT_EQ(bar->WaveInfos().size(), 5u);
    EXPECT_EQ(bar->Owner().GetTransform().Find("ProgressPanel/StageText")->Owner().GetComponent<Engine::Label>()->Text(),
              "Stage 1");
    EXPECT_EQ(EnemyText(), "Enemy 1/5");
    for (std::size_t index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        WaveInfo& cell = Cell(index);
        EXPECT_EQ(cell.WaveNumberText()->Text(), std::to_string(index + 1));
        EXPECT_EQ(cell.SliderFillImage()->GetSprite()->name, index == 0 ? "FillRed" : "FillBlue");
        EXPECT_EQ(cell.CurrentWaveObject()->ActiveSelf(), index == 0);
        EXPECT_EQ(cell.UndoneObject()->ActiveSelf(), index != 0);
    }

    // Wave 1 of 5 falls: the bar grows at the end anchor, cell 1 is done, the view scrolls to cell 2.
    const float startX = ContentX();
    Kill();
    EXPECT_EQ(EnemyText(), "Enemy 2/5");
    const Engine::Vector3 end = TargetPosition("EndTarget");
    EXPECT_NEAR(bar->GetTransform().Position().x, end.x, 1e-3f);
    EXPECT_NEAR(bar->GetTransform().Position().y, end.y, 1e-3f);
    EXPECT_FLOAT_EQ(bar->GetTransform().LocalScale().x, 1.5f);
    EXPECT_TRUE(Cell(0).IsDone());
    EXPECT_EQ(Cell(0).SliderFillImage()->GetSprite()->name, "FillGreen");
    EXPECT_FLOAT_EQ(Cell(0).GetSlider()->Value(), 1.0f);
    EXPECT_TRUE(Cell(0).DoneObject()->ActiveSelf());
    EXPECT_TRUE(IsCurrent(Cell(1)));
    EXPECT_NE(ContentX(), startX);
    EXPECT_NEAR(CellInView(1), 0.0f, 0.5f) << "cell 2 scrolled to the middle of the view";

    // The perk choice after the cards brings it back to the start anchor at its own size.
    EventExtension::BroadcastEvent<EEventType::OnPerkChosen>(events);
    world.Step(30);
    EXPECT_NEAR(bar->GetTransform().Position().y, TargetPosition("StartTarget").y, 1e-3f);
    EXPECT_FLOAT_EQ(bar->GetTransform().LocalScale().x, 1.0f);

    // Waves 2 to 4: after the fourth only one enemy remains, so no scroll, but cell 5 becomes current.
    Kill();
    Kill();
    const float beforeFourth = ContentX();
    Kill();
    EXPECT_EQ(EnemyText(), "Enemy 5/5");
    EXPECT_FLOAT_EQ(ContentX(), beforeFourth);
    EXPECT_TRUE(Cell(3).IsDone());
    EXPECT_TRUE(IsCurrent(Cell(4)));

    // The last wave: the text clamps at 5/5 and the last cell is both the finished and the next one.
    Kill();
    EXPECT_EQ(EnemyText(), "Enemy 5/5");
    EXPECT_TRUE(Cell(4).IsDone());
    EXPECT_EQ(Cell(4).SliderFillImage()->GetSprite()->name, "FillGreen");
    EXPECT_FALSE(Cell(4).CurrentWaveObject()->ActiveSelf());
}

TEST_F(WavesProgressBarTest, OnlyTheCardsAfterAKillBringTheBarToTheFrontAndOnlyOnce)
{
    EventExtension::BroadcastEvent<EEventType::OnLevelStarted>(events, std::string("GameplayScene"));
    Engine::Transform& parent = *bar->GetTransform().Parent();
    ASSERT_EQ(parent.SiblingIndex(), 0u);

    EventExtension::BroadcastEvent<EEventType::OnChoosedCardShowed>(events, nullptr);
    EXPECT_EQ(parent.SiblingIndex(), 0u) << "the home tile's cards leave the order alone";

    Kill();
    canvas->GetTransform().Find("Other")->SetAsLastSibling();
    EventExtension::BroadcastEvent<EEventType::OnChoosedCardShowed>(events, nullptr);
    EXPECT_EQ(parent.SiblingIndex(), 1u);
    canvas->GetTransform().Find("Other")->SetAsLastSibling();
    EventExtension::BroadcastEvent<EEventType::OnChoosedCardShowed>(events, nullptr);
    EXPECT_EQ(parent.SiblingIndex(), 0u) << "once per kill";
}

} // namespace
