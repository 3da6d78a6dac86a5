// The area menu's gate rows: the three looks by the waves cleared, the reward text, a refill that destroys
// the earlier rows, and a gate's click (the level loads, the screen closes) and the back button.
#include "engine/assets/TemplateRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/screen/mainmenu/AreaMenuScreen.h"
#include "game/ui/screen/mainmenu/GateItemUI.h"
#include "game/ui/screen/mainmenu/MenuTestDoubles.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using UI::Screen::MainMenu::AreaMenuScreen;
using UI::Screen::MainMenu::GateItemUI;

// Runs for each gate the pool makes, on a fresh root: a reward label and three mode objects become
// its children, while the button and the GateItemUI sit on the root itself. SetParts comes last,
// since it takes pointers to parts that must already exist.
void BuildGate(Engine::SceneObject& root)
{
    auto mode = [&root](const char* name) { return &Engine::SceneObject::Create(name, &root.GetTransform()); };
    auto& reward = Engine::SceneObject::Create("Reward", &root.GetTransform()).AddComponent<Engine::Label>();
    auto& button = root.AddComponent<Engine::Button>();
    root.AddComponent<GateItemUI>().SetParts({.rewardText = &reward,
                                              .button = &button,
                                              .activeMode = mode("Active"),
                                              .doneMode = mode("Done"),
                                              .unreachedMode = mode("Unreached")});
}

class AreaMenuScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pool double instantiates by key, so the template has to be registered before the
        // first SetData asks for rows.
        world.GetWorld().Templates().Register(std::string(GateItemUI::POOL_NAME), &BuildGate);
        provider->Add<Services::Abstraction::IWaveService>(&stages);
        provider->Add<Services::Abstraction::ILevelService>(&levels);
        provider->Add<Voskari::PoolDomain::Abstraction::IPool>(&pool);
        // A static call: the stack and the provider are shared by all screens, not held per
        // instance, so they are set before the screen is initialised.
        Voskari::UIDomain::Core::BaseScreenItem::Initialization(&screens, provider.get(), nullptr);
        Engine::SceneObject& root = world.GetWorld().CreateObject("AreaMenu");
        container = &Engine::SceneObject::Create("Gates", &root.GetTransform());
        back = &Engine::SceneObject::Create("Back", &root.GetTransform()).AddComponent<Engine::Button>();
        screen = &root.AddComponent<AreaMenuScreen>();
        screen->SetParts({.container = container, .backButton = back});
        screen->OnInitialized();
    }
    // Both pointers lead into this fixture's members, so they are cleared before those members
    // die. The world goes after this, with its screens already cut off from the stack.
    void TearDown() override { Voskari::UIDomain::Core::BaseScreenItem::Initialization(nullptr, nullptr, nullptr); }

    // Reads the rows from the container's children, not from the screen, so an old row left behind
    // by a refill would be counted too.
    std::vector<GateItemUI*> Gates() const
    {
        std::vector<GateItemUI*> gates;
        for (std::size_t i = 0; i < container->GetTransform().ChildCount(); ++i) {
            gates.push_back(container->GetTransform().Child(i).Owner().GetComponent<GateItemUI>());
        }
        return gates;
    }

    MenuTest::Journal journal;
    MenuTest::Stages stages;
    // Levels and the screen stack write to the same journal, which lets a test check the order
    // between a load and a close. The journal is declared before them because both keep a
    // reference to it.
    MenuTest::Levels levels{journal};
    GameTest::RecordingScreenStack screens{MenuTest::ScreenLines(journal)};
    MenuTest::TemplatePool pool;
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
    // Last, so that it goes first.
    Engine::Testing::CoreTestWorld world;
    Engine::SceneObject* container = nullptr;
    Engine::Button* back = nullptr;
    AreaMenuScreen* screen = nullptr;
};

TEST_F(AreaMenuScreenTest, FiveGatesWithTwoWavesClearedShowDoneActiveAndUnreachedLooks)
{
    stages.passedWaves = 2;
    Services::Data::Meta::AreaData area;
    area.WaveData.resize(5);
    for (std::size_t i = 0; i < area.WaveData.size(); ++i) {
        area.WaveData[i].coinreward = static_cast<std::int32_t>(10 * i);
    }
    screen->SetData(area);
    const auto gates = Gates();
    ASSERT_EQ(gates.size(), 5u);
    struct Look
    {
        bool done, active, unreached;
    };
    // With 2 waves cleared, gates 0 and 1 are done, gate 2 is the one to play, and 3 and 4 are
    // unreached. A done gate keeps its active look on as well, so the looks are not exclusive.
    const Look looks[] = {{true, true, false}, {true, true, false}, {false, true, false}, {false, false, true},
                          {false, false, true}};
    for (std::size_t i = 0; i < gates.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gates[i]->GateNumber(), static_cast<std::int32_t>(i));
        EXPECT_EQ(gates[i]->DoneMode()->ActiveSelf(), looks[i].done);
        EXPECT_EQ(gates[i]->ActiveMode()->ActiveSelf(), looks[i].active);
        EXPECT_EQ(gates[i]->UnreachedMode()->ActiveSelf(), looks[i].unreached);
        EXPECT_EQ(gates[i]->RewardText()->Text(), std::to_string(10 * i));
    }

    // A second fill replaces the rows.
    area.WaveData.resize(2);
    screen->SetData(area);
    // No world step comes between the refill and this count, so the old rows must leave the
    // container at once.
    EXPECT_EQ(Gates().size(), 2u);
    // 5 rows from the first fill and 2 from the second: the double never hands a row out twice.
    EXPECT_EQ(pool.taken, 7);

    // Gate 1 is already done and can still be played. The load has to come before the close.
    Gates()[1]->OnClick();
    EXPECT_EQ(journal, (MenuTest::Journal{"load gameplay", "close AreaMenuScreen opening below"}));
    journal.clear();
    back->Click();
    EXPECT_EQ(journal, (MenuTest::Journal{"close AreaMenuScreen opening below"}));
}

} // namespace
