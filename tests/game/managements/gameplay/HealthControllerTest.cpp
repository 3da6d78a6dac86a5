/*
 * Drives a health controller on a small scene object with a label and checks its numbers, its
 * death callback and the damage figures it announces. The fixture hands the controller an event
 * bus through a provider and records what comes back: deaths through a callback, floating amounts
 * through a bus listener. Each test starts alive at 30 of 30, then calls damage, heal or a revive
 * and compares health with those records. Health changes at once, while the label counts over
 * several frames, so tests of the label step the world first.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/common/extensions/EventExtension.h"
#include "engine/tween/Tweens.h"
#include "game/managements/gameplay/HealthController.h"
#include "game/templates/BattleTemplates.h"
#include "support/BattleTestDoubles.h"
#include "support/CoreTestWorld.h"
#include "voskari/event_system/core/EventSystem.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Managements::Gameplay::HealthController;

class HealthControllerTest : public ::testing::Test
{
protected:
    // The bus must be in the provider before Initialize, and both listeners are in place before
    // SetData, so nothing a test triggers goes unrecorded.
    HealthControllerTest()
    {
        provider.Add<Voskari::EventDomain::Abstraction::IEvent>(&bus);
        Engine::SceneObject& object = Engine::SceneObject::Create("Bar");
        Engine::SceneObject& text = Engine::SceneObject::Create("Number", &object.GetTransform());
        label = &text.AddComponent<Engine::Label>();
        health = &object.AddComponent<HealthController>();
        // Only the label is supplied; the controller has to work with the other three references
        // null.
        health->Configure(nullptr, nullptr, label, nullptr);
        health->Initialize(&provider);
        health->AddOnDie(HealthController::DieCallback([this] { ++deaths; }));
        EventExtension::ListenToEvent<EEventType::OnDamageEffectGenerated>(
            bus, EventExtension::Handler<EEventType::OnDamageEffectGenerated>(
                     [this](int value) { floated.push_back(value); }));
        health->SetData(30, 30);
    }

    // Members are destroyed in reverse order, so the world goes before the provider and the bus
    // that its objects were given.
    Voskari::EventDomain::Core::EventSystem bus;
    BattleTest::FakeProvider provider;
    Engine::Testing::CoreTestWorld world;
    HealthController* health = nullptr;
    Engine::Label* label = nullptr;
    int deaths = 0;
    std::vector<int> floated;
};

TEST_F(HealthControllerTest, DiesOnceAndADeadControllerIgnoresDamageHealingAndANewMaximum)
{
    // Zero damage still floats a number, which is why the list below begins with 0; the following
    // 30 is exactly lethal.
    health->TakeDamage(0);
    health->TakeDamage(30);
    EXPECT_EQ(health->CurrentHealth(), 0);
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(deaths, 1);

    health->TakeDamage(5);
    health->Heal(10);
    // A new maximum, as the hero's maximum-health update sets it, does not bring him back.
    health->SetMaxHealth(60);
    // Refreshing the display after the maximum changed must not revive the controller either.
    health->UpdateUI(false);
    health->TakeDamage(5);
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(health->CurrentHealth(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(floated, (std::vector<int>{0, -30})); // 0 floats as a damage (red), nothing after death

    // Only an explicit revive marks it alive again; the next death is heard again.
    health->SetData(60, 60);
    health->TakeDamage(1000);
    EXPECT_EQ(deaths, 2);
}

TEST_F(HealthControllerTest, HealingFloatsTheFullAmountButStopsAtTheMaximum)
{
    health->TakeDamage(10);
    // 20 + 25 would be 45; health is capped at 30, yet the floated amount stays 25.
    health->Heal(25);
    EXPECT_EQ(health->CurrentHealth(), 30);
    EXPECT_EQ(floated, (std::vector<int>{-10, 25}));
    health->TakeDamage(std::numeric_limits<std::int32_t>::max()); // saturates, no overflow
    EXPECT_EQ(health->CurrentHealth(), 0);
}

TEST_F(HealthControllerTest, TheNumberCountsFromTheLastWrittenValueWhateverTheLabelHolds)
{
    EXPECT_EQ(label->Text(), "30");
    // Parsing this text would fail, so the count has to start from the controller's own shown
    // value, 30.
    label->SetText("not a number");
    health->TakeDamage(10);
    // Five frames land inside the count, hence a value strictly between 20 and 30.
    world.Step(5);
    const int midway = std::stoi(label->Text());
    EXPECT_LT(midway, 30);
    EXPECT_GT(midway, 20);
    world.Step(30);
    EXPECT_EQ(label->Text(), "20");
    EXPECT_EQ(health->ShownHealth(), 20);
}

TEST_F(HealthControllerTest, ADestroyedBarStopsItsCountAndItsFloatingNumbers)
{
    Templates::BattleTemplates::Register(world.GetWorld());
    BattleTest::FakePool pool;
    provider.Add<Voskari::PoolDomain::Abstraction::IPool>(&pool);
    // The first Initialize ran without a pool, so a second one is needed to pick it up.
    health->Initialize(&provider);
    health->TakeDamage(10);
    ASSERT_EQ(pool.taken["DamageText"], 1);
    const Engine::Ref<Engine::Label> number(label);
    // Three frames leave the count and the floating number still running when the bar is
    // destroyed.
    world.Step(3);
    Engine::Destroy(&health->Owner());
    world.Step(80); // past the count, the float and the number's return: nothing reaches the gone bar
    EXPECT_EQ(number.Get(), nullptr);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0u);
}

} // namespace
