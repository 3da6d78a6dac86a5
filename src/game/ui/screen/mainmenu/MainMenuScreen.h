// MainMenuScreen: the menu the level manager shows on the screen canvas once start-up is done ("MainMenuScreen",
// dimmed). Every stage of the stage table is a card in a snapping list; Play starts the card under the snap
// centre when it is the current stage. It holds the top bar, the bottom tab bar and a drifting background,
// and offers the upgrade tutorial its hooks.
//
//   OnInitialized  (once per instance) resolves its services from the screens' provider, wires Play, the
//                  upgrade-hero button, the snap list and the hidden coin button, initialises the top bar,
//                  the background and the tab bar (default tab 1, the stage list), listens to OnChaageArea
//                  and hands the tutorial service its Play button and itself (when there is one).
//   OnShow         (each show, also when a screen above it closes) announces OnMetaLoaded, rebuilds the
//                  cards and selects the card under the snap centre; after a won stage it replays the win
//                  (jump to the won card, grow its tick, glide to the next) until the next Play; on the
//                  first show it starts closing itself on any level start.
//   Play           announces OnPlayButtonClicked; on the current card only: that stage becomes the chosen
//                  one (also in the static ChoosedStage, which outlives scene reloads), its waves are reset,
//                  the gameplay scene is loaded and the menu closes.
//
// Rules beyond the names:
//  - The cards are built for stage keys 0, 1, 2, ... and stop at the first key the stage table lacks, which
//    is logged as an error: the card list and the area change use a card's position as its stage, so the
//    stages after a gap are not offered rather than shown under the wrong number.
//  - With every stage passed no card is current and Play stays off; the list opens on the last card (after
//    the last stage's win, with its tick growing), not on the first.
//  - One upgrade screen: the upgrade-hero button selects the tab bar's upgrade page (it never stacks a second
//    instance of the screen), so whatever points at the upgrade screen points at the visible one.
//  - The hidden coin button (six taps, each within 2 s of the last, unscaled time) grants 500 coins: a local
//    developer shortcut of this single-player game.
//  - The upgrade tutorial's hooks lift one object above the tutorial overlay (taken from the tutorial service
//    when the menu is initialised) with the hand on it: ShowTabButton the upgrade tab's button (then it
//    unlocks the tab), ShowArrowIcon the upgrade page's weapon, ShowUpgradeButton 0.21 s later the popup's
//    upgrade button, the hand following it. Without an overlay they only unlock the tab. Without a tutorial
//    service the hooks are not handed over.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Fwd.h"
#include "game/services/data/meta/AreaData.h"
#include "game/ui/screen/mainmenu/AreaItemUI.h"
#include "game/ui/screen/mainmenu/IMainMenuScreen.h"
#include "game/ui/screen/mainmenu/ScrollingUIBackground.h"
#include "game/ui/screen/mainmenu/SnapToScrollView.h"
#include "game/ui/screen/mainmenu/TabController.h"
#include "game/ui/screen/mainmenu/TapStreak.h"
#include "voskari/dependency_injection/extensions/OptionalService.h"
#include "voskari/ui_system/core/BaseScreenItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UI::Screen::TopBar {
class HUD;
} // namespace UI::Screen::TopBar

namespace UI::Tutorial {
class TutorialUi;
} // namespace UI::Tutorial

namespace UI::Screen::MainMenu {

class MainMenuScreen final : public Voskari::UIDomain::Core::BaseScreenItem, public IMainMenuScreen
{
public:
    // Shown (and logged) when no stage card offers Play; the Play button then says so and cannot be pressed.
    static constexpr std::string_view NOTHING_TO_PLAY = "Nothing can be played: no stage is ready";
    static constexpr std::string_view NOTHING_TO_PLAY_LABEL = "Nothing to play";
    static constexpr float NOTHING_TO_PLAY_SECONDS = 5.0f;
    static constexpr std::string_view SCREEN_NAME = "MainMenuScreen";
    static constexpr int CheatCoinThreshold = 6;
    static constexpr std::int32_t CheatCoinAmount = 500;
    static constexpr double CheatCoinClickTimeout = 2.0;
    static constexpr float SCROLL_WAIT = 0.5f;
    static constexpr float OPEN_SCREEN_DELAY = 0.21f;

    struct Parts
    {
        Engine::SceneObject* loadingIndicator = nullptr;
        SnapToScrollView* dungeonScroll = nullptr;
        Engine::SceneObject* areasContainer = nullptr;
        Engine::Button* playButton = nullptr;
        Engine::Button* upgradeHeroButton = nullptr;
        Engine::Label* playButtonText = nullptr;
        TabController* tabController = nullptr;
        UI::Screen::TopBar::HUD* hud = nullptr;
        ScrollingUIBackground* scrollingUIBackground = nullptr;
        Engine::Button* cheatCoinButton = nullptr;
    };

    // The stage chosen by the last Play of this process (0 before any); survives scene reloads and holds
    // nothing else.
    static std::int32_t ChoosedStage();
    static void SetChoosedStage(std::int32_t stage);

    std::string ScreenName() const override { return std::string(SCREEN_NAME); }
    bool HasBlackScreen() const override { return true; }

    // Scene set-up.
    void SetParts(const Parts& parts);

    void OnInitialized() override;
    void OnShow(Action onClose, bool showAnimation) override;

    // IMainMenuScreen.
    bool isEnabled() const override;
    void ShowArrowIcon() override;
    void ShowTabButton() override;
    void ShowUpgradeButton() override;

    void OnPlayButtonClicked();
    void OnUpgradeHeroButtonClicked();
    void OnCheatCoinButtonClicked();
    void HandleDungeonSnap(std::int32_t position);
    void OnChaageAreaEvent(std::int32_t stage);

    const std::vector<Services::Data::Meta::AreaData>& AreaDatas() const { return _areaDatas; }
    std::vector<AreaItemUI*> Areas() const;
    const std::optional<Services::Data::Meta::AreaData>& CurrentAreaData() const { return _currentAreaData; }
    Engine::Button* PlayButton() const { return _playButton.Get(); }
    TabController* GetTabController() const { return _tabController.Get(); }
    SnapToScrollView* DungeonScroll() const { return _dungeonScroll.Get(); }
    UI::Screen::TopBar::HUD* Hud() const { return _hud.Get(); }

protected:

private:
    void PopulateAreas();
    void UpdateUIForSelectedArea();
    void OnLevelStarted(std::string levelName);
    Engine::Routine ScrollToCurrentStage(std::int32_t index, bool immediate);
    Engine::Routine ShowCurrentArea(std::int32_t index);
    // Every stage passed: the last card in view (and, just won, its tick growing); no area change follows.
    Engine::Routine ShowLastArea(bool justWon);
    Engine::Routine OpenScreen();
    // Lifts target above the overlay, the hand on it.
    void FocusForTutorial(Engine::Transform* target, bool follow);

    Engine::Ref<Engine::SceneObject> _loadingIndicator;
    Engine::Ref<SnapToScrollView> _dungeonScroll;
    Engine::Ref<Engine::SceneObject> _areasContainer;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Button> _upgradeHeroButton;
    Engine::Ref<Engine::Label> _playButtonText;
    Engine::Ref<TabController> _tabController;
    Engine::Ref<UI::Screen::TopBar::HUD> _hud;
    Engine::Ref<ScrollingUIBackground> _scrollingUIBackground;
    Engine::Ref<Engine::Button> _cheatCoinButton;
    Engine::Ref<UI::Tutorial::TutorialUi> _tutorialUI;

    Services::Abstraction::IWaveService* _waveService = nullptr;
    Services::Abstraction::IWaveService* _stagesService = nullptr;
    Services::Abstraction::ITutorialService* _tutorialService = nullptr;
    Voskari::PoolDomain::Abstraction::IPool* _pool = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::EventDomain::Abstraction::IEvent> _event;
    Services::Abstraction::Economy::ICurrencyService* _currencyService = nullptr;
    Services::Abstraction::IHeroUpgradeService* _heroUpgradeService = nullptr;
    Services::Abstraction::ILevelService* _levelService = nullptr;
    Voskari::DependencyInjection::OptionalService<Voskari::UIDomain::Abstraction::IScreenStack> _screenStack;

    std::vector<Services::Data::Meta::AreaData> _areaDatas;
    std::vector<Engine::Ref<AreaItemUI>> _areas;
    std::optional<Services::Data::Meta::AreaData> _currentAreaData;
    TapStreak _cheatCoinTaps{CheatCoinThreshold, CheatCoinClickTimeout};
    bool _levelStartListened = false;
    bool _cheatCoinBound = false;
};

} // namespace UI::Screen::MainMenu
