// The main menu's tab bar: which page is the upgrade page, the lock that waits for the upgrade tutorial, the
// badge's rule (an unlocked, affordable, not-top level), and what a click selects, sizes and shows.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/screen/mainmenu/TabButton.h"
#include "game/ui/screen/mainmenu/TabController.h"
#include "support/CoreTestWorld.h"
#include "support/GivenServices.h"
#include "game/ui/screen/mainmenu/MenuTestDoubles.h"

#include <array>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using UI::Screen::MainMenu::TabButton;
using UI::Screen::MainMenu::TabController;

// A page's screen that counts its initialisations and shows.
class PageScreen final : public Voskari::UIDomain::Core::BaseScreenItem
{
public:
    // A field, so that one class can play the upgrade page and the others; it has to be set before
    // the controller's Initialize looks for the upgrade screen.
    std::string name = "OtherScreen";
    int initialized = 0;
    int shown = 0;
    // Empty until the first show, which keeps "shown without the clip" apart from "never shown".
    std::optional<bool> lastShowAnimation;

    std::string ScreenName() const override { return name; }
    void OnInitialized() override
    {
        ++initialized;
        BaseScreenItem::OnInitialized();
    }
    void OnShow(Action onClose, bool showAnimation) override
    {
        ++shown;
        lastShowAnimation = showAnimation;
        // The flag is recorded above and the call passed on, so the base screen still does its own
        // work with the close action.
        BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    }
};

// The shared provider carries no tutorial service, so the upgrade tab is open in the tests that
// use it. The lock test makes its own providers.
class TabControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        provider->Add<Services::Abstraction::IHeroUpgradeService>(&upgrades);
        provider->Add<Services::Abstraction::Economy::ICurrencyService>(&wallet);
        provider->Add<Services::Abstraction::IWaveService>(&stages);
        // Each triple is level, price and stages needed. The weapon's top level is 3 and the
        // armour's 1. Ids are compared exactly, so the level maps must spell "weapon" and "Armor"
        // with the same capitals.
        upgrades.items = {Item("weapon", {{0, 0, 0}, {1, 10, 0}, {2, 20, 3}, {3, 30, 3}}),
                          Item("Armor", {{0, 0, 0}, {1, 15, 0}})};
    }

    static MenuTest::Upgrades::Item Item(std::string id, std::vector<std::array<std::int32_t, 3>> levels)
    {
        MenuTest::Upgrades::Item item;
        item.ItemID = std::move(id);
        for (const auto& [level, price, minStage] : levels) {
            item.Levels.push_back(MenuTest::Upgrades::MakeLevel(level, price, minStage));
        }
        return item;
    }

    // A bar of `buttons` tabs; pages: "upgrade", "other" or "" (no page) per entry.
    TabController& Build(int buttons, const std::vector<std::string>& pages)
    {
        // Nothing removes an earlier bar, so in the tests that loop over cases several menus stand
        // in one world; each check goes through the controller returned here.
        Engine::SceneObject& root = world.GetWorld().CreateObject("Menu");
        TabController::Parts parts;
        auto& library = Engine::SpriteLibrary::Shared();
        for (int i = 0; i < buttons; ++i) {
            Engine::SceneObject& object = Engine::SceneObject::Create(fmt::format("TabButton{0}", i), &root.GetTransform());
            auto& background = object.AddComponent<Engine::Image>();
            // The height of 100 is the normal one, from which the selected size is worked out.
            background.Rect().SetSizeDelta(Engine::Vector2(300.0f, 100.0f));
            auto& button = object.AddComponent<Engine::Button>();
            auto& tab = object.AddComponent<TabButton>();
            tab.SetParts({.background = &background,
                          .icon = nullptr,
                          .button = &button,
                          .normalSprite = library.Find("TabNormal"),
                          .selectedSprite = library.Find("TabSelected"),
                          .iconSprite = nullptr});
            // The position in this list is the tab's index.
            parts.tabButtons.push_back(&tab);
        }
        for (const std::string& page : pages) {
            if (page.empty()) {
                // A null keeps pages lined up with tabs: in {"upgrade", "", "other"} the other
                // page stays at tab 2. `screens` gets no entry for it, so that same page is
                // screens[1].
                parts.tabScreens.push_back(nullptr);
                continue;
            }
            Engine::SceneObject& object = Engine::SceneObject::Create(page + "Page", &root.GetTransform());
            // The screen sits one level below the page object, so the controller has to search the
            // page's children, and tests reach the object that is shown or hidden through the
            // screen's parent.
            Engine::SceneObject& inner = Engine::SceneObject::Create("Screen", &object.GetTransform());
            auto& screen = inner.AddComponent<PageScreen>();
            screen.name = page == "upgrade" ? "UpgradeHeroScreen" : "OtherScreen";
            screens.push_back(&screen);
            parts.tabScreens.push_back(&object);
        }
        parts.upgradeLock = &Engine::SceneObject::Create("Lock", &root.GetTransform());
        parts.upgradeIcon = &Engine::SceneObject::Create("Badge", &root.GetTransform());
        auto& controller = root.AddComponent<TabController>();
        // Only hands over the parts; the test calls Initialize itself, after choosing the provider
        // and the default tab.
        controller.SetParts(parts);
        return controller;
    }

    MenuTest::Upgrades upgrades;
    MenuTest::Wallet wallet;
    MenuTest::Stages stages;
    MenuTest::Tutorial tutorial;
    std::vector<PageScreen*> screens;
    std::shared_ptr<GameTest::GivenServices> provider = GameTest::GivenServices::Make();
    // Last, so that it goes first.
    Engine::Testing::CoreTestWorld world;
};

TEST_F(TabControllerTest, TheUpgradePageIsTheOneWhoseScreenIsTheUpgradeScreenAndEveryScreenIsInitialisedOnce)
{
    struct Case
    {
        std::vector<std::string> pages;
        std::int32_t upgradeTab;
    };
    // Each bar has three buttons, so the second and third cases also have fewer pages than tabs.
    // Without an upgrade page the index is -1 and the screen pointer null.
    const Case cases[] = {
        {{"upgrade", "", "other"}, 0},
        {{"", "upgrade"}, 1},
        {{"other", "other"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("pages {0}", fmt::join(c.pages, ",")));
        // Build appends to this list, so it is emptied to leave only this case's pages.
        screens.clear();
        TabController& controller = Build(3, c.pages);
        controller.Initialize(provider.get(), {}, 1);
        EXPECT_EQ(controller.UpgradeTabIndex(), c.upgradeTab);
        EXPECT_EQ(controller.UpgradeHeroScreen() != nullptr, c.upgradeTab >= 0);
        for (const PageScreen* screen : screens) {
            EXPECT_EQ(screen->initialized, 1);
        }
        // The default tab is taken even in the first case, where tab 1 has no page.
        EXPECT_EQ(controller.CurrentTabIndex(), 1);
    }
}

TEST_F(TabControllerTest, AClickSelectsResizesAndShowsThePageWithoutTheOpenClipAndTheCurrentTabIgnoresIt)
{
    TabController& controller = Build(3, {"upgrade", "", "other"});
    std::vector<std::int32_t> changes;
    // The first selection happens inside Initialize and is reported like any other, so `changes`
    // already holds 2 afterwards.
    controller.Initialize(provider.get(), [&changes](std::int32_t tab) { changes.push_back(tab); }, 2);
    const auto buttons = controller.TabButtons();
    PageScreen& upgradePage = *screens[0];
    PageScreen& otherPage = *screens[1];
    EXPECT_EQ(changes, std::vector<std::int32_t>{2});
    EXPECT_FALSE(upgradePage.Owner().GetTransform().Parent()->Owner().ActiveSelf()) << "page 0 hidden by the first select";
    EXPECT_EQ(otherPage.shown, 1);
    EXPECT_EQ(otherPage.lastShowAnimation, false);
    EXPECT_TRUE(buttons[2]->IsSelected());
    EXPECT_FLOAT_EQ(buttons[2]->Background()->Rect().Size().y, 120.0f) << "height x 1.2";
    // A tab that is not selected keeps its 100; only the selected one grows to 120.
    EXPECT_FLOAT_EQ(buttons[0]->Background()->Rect().Size().y, 100.0f);

    // A click on the current tab must neither report a change nor show the page again.
    buttons[2]->GetButton()->Click(); // already current
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(otherPage.shown, 1);

    // Having no page does not stop the selection: the old page is hidden, and the old button gets
    // back its height and its normal sprite.
    buttons[1]->GetButton()->Click(); // a tab without a page
    EXPECT_EQ(controller.CurrentTabIndex(), 1);
    EXPECT_FALSE(otherPage.Owner().GetTransform().Parent()->Owner().ActiveSelf());
    EXPECT_FALSE(buttons[2]->IsSelected());
    EXPECT_FLOAT_EQ(buttons[2]->Background()->Rect().Size().y, 100.0f);
    EXPECT_EQ(buttons[2]->Background()->GetSprite(), Engine::SpriteLibrary::Shared().Find("TabNormal"));
    EXPECT_EQ(buttons[1]->Background()->GetSprite(), Engine::SpriteLibrary::Shared().Find("TabSelected"));

    // With three buttons the valid indexes are 0 to 2, so 3 is the first one too far. Both calls
    // leave the tab as it was and report nothing.
    controller.SelectTab(3); // beyond the buttons
    controller.SelectTab(-1);
    EXPECT_EQ(controller.CurrentTabIndex(), 1);
    EXPECT_EQ(changes, (std::vector<std::int32_t>{2, 1}));
}

TEST_F(TabControllerTest, WithoutButtonsOrWithADefaultBeyondThemNothingIsSelected)
{
    TabController& none = Build(0, {"upgrade"});
    none.Initialize(provider.get(), {}, 0);
    EXPECT_EQ(screens[0]->shown, 0);

    // Without this, screens[0] would still be the page of the bar without buttons.
    screens.clear();
    TabController& beyond = Build(2, {"upgrade", "other"});
    beyond.Initialize(provider.get(), {}, 5);
    // The index reads 0 although no tab was selected, so it can't prove a selection by itself; the
    // button's state and the show counts are checked as well.
    EXPECT_EQ(beyond.CurrentTabIndex(), 0);
    EXPECT_FALSE(beyond.TabButtons()[0]->IsSelected());
    EXPECT_EQ(screens[0]->shown + screens[1]->shown, 0);
}

TEST_F(TabControllerTest, TheUpgradeTabStaysLockedWithoutTheUnlockAndOpensWithItOrWithoutATutorialService)
{
    // More than the 10 and 15 the next levels cost, so only the lock can decide whether the badge
    // shows.
    wallet.coins = 1000;
    struct Case
    {
        const char* what;
        bool tutorialService;
        bool unlocked;
        bool open;
    };
    const Case cases[] = {
        {"first launch: no UpgradeKey", true, false, false},
        {"UpgradeKey saved", true, true, true},
        {"no tutorial service in this build", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tutorial double is shared by all cases, so an id unlocked in one must not reach the
        // next.
        tutorial.unlocked.clear();
        if (c.unlocked) {
            tutorial.unlocked.insert(Services::Abstraction::ITutorialService::UPGRADE_KEY);
        }
        // A provider per case, because the last one needs the tutorial service to be absent, not
        // merely to answer no.
        auto services = GameTest::GivenServices::Make();
        services->Add<Services::Abstraction::IHeroUpgradeService>(&upgrades);
        services->Add<Services::Abstraction::Economy::ICurrencyService>(&wallet);
        services->Add<Services::Abstraction::IWaveService>(&stages);
        if (c.tutorialService) {
            services->Add<Services::Abstraction::ITutorialService>(&tutorial);
        }
        TabController& controller = Build(2, {"upgrade", "other"});
        controller.Initialize(services.get(), {}, 1);
        EXPECT_EQ(controller.TabButtons()[0]->GetButton()->Interactable(), c.open);
        EXPECT_EQ(controller.UpgradeLock()->ActiveSelf(), !c.open);
        EXPECT_EQ(controller.UpgradeIcon()->ActiveSelf(), c.open) << "coins enough: the badge shows only when open";
        // A refresh works the badge out again, and must still respect the lock while coins are
        // enough.
        controller.RequestUpgradeIconRefresh();
        EXPECT_EQ(controller.UpgradeIcon()->ActiveSelf(), c.open) << "a purchase's refresh keeps a locked tab bare";
    }
}

TEST_F(TabControllerTest, TheBadgeShowsWhileSomeUnlockedLevelBelowTheTopIsAffordable)
{
    struct Case
    {
        const char* what;
        std::int32_t coins;
        std::int32_t weaponLevel;
        std::int32_t armorLevel;
        std::int32_t passed;
        bool badge;
    };
    // The other item is held at its top level so that one item decides: armour at 1 in the
    // weapon's cases, weapon at 3 in the armour's. A price equal to the coins is affordable, as 10
    // for 10 and 15 for 15 show. In the last case 1000 coins buy nothing, since no next level
    // exists.
    const Case cases[] = {
        {"10 coins, the weapon's next level costs 10", 10, 0, 1, 0, true},
        {"9 coins", 9, 0, 1, 0, false},
        {"the weapon's current level needs 3 stages passed, 2 are", 100, 2, 1, 2, false},
        {"the same with 3 stages passed", 100, 2, 1, 3, true},
        {"the weapon's next level needs 3 stages passed, none are", 100, 1, 1, 0, false},
        {"the armour affordable", 15, 3, 0, 0, true},
        {"every item at its top level", 1000, 3, 1, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wallet.coins = c.coins;
        // Assigning the whole map drops the levels of the case before.
        upgrades.levels = {{"weapon", c.weaponLevel}, {"Armor", c.armorLevel}};
        stages.passed = c.passed;
        // A new bar per case, so the badge checked is the one its own Initialize worked out from
        // these values.
        TabController& controller = Build(2, {"upgrade", "other"});
        controller.Initialize(provider.get(), {}, 1);
        EXPECT_EQ(controller.HasAnyUpgradableItem(), c.badge);
        EXPECT_EQ(controller.UpgradeIcon()->ActiveSelf(), c.badge);
    }
    // An empty provider: the controller must get through Initialize with none of the services
    // present and answer that nothing can be upgraded.
    auto bare = GameTest::GivenServices::Make();
    TabController& controller = Build(2, {"upgrade", "other"});
    controller.Initialize(bare.get(), {}, 1);
    EXPECT_FALSE(controller.HasAnyUpgradableItem()) << "no services: no badge";
}

} // namespace
