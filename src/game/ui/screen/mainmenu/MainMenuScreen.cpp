/*
 * Builds one card per stage, keeps the Play button in step with the selected card and starts the
 * chosen stage. PopulateAreas fills the records (_areaDatas) and the card views (_areas) in one
 * pass; HandleDungeonSnap copies one record into _currentAreaData, from which the Play button
 * takes its state. When the current stage is not the first, a routine scrolls to it and broadcasts
 * OnChaageArea, which returns to OnChaageAreaEvent to redraw the cards. OnInitialized must come
 * before OnShow, since it fetches the services and the event that the rest uses.
 */
#include "game/ui/screen/mainmenu/MainMenuScreen.h"

#include "voskari/ui_system/abstraction/IToast.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/ICurrencyService.h"
#include "game/services/abstraction/IHeroUpgradeService.h"
#include "game/services/abstraction/ILevelService.h"
#include "game/services/abstraction/ITutorialService.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/tutorials/TutorialUi.h"
#include "game/ui/screen/topbar/HUD.h"
#include "game/ui/screen/upgrade/UpgradeHeroScreen.h"
#include "voskari/dependency_injection/extensions/ServiceProviderExtension.h"
#include "voskari/event_system/abstraction/IEvent.h"
#include "voskari/pool_system/abstraction/IPool.h"

#include <fmt/format.h>

namespace UI::Screen::MainMenu {

using Common::Extensions::EEventType;
using Common::Extensions::EventExtension;
using Services::Data::Meta::AreaData;
using Services::Data::Meta::EAreaState;
using Voskari::DependencyInjection::Extensions::GetService;

namespace {

// A plain number: nothing of a container, so it outlives scene reloads safely.
std::int32_t choosedStage = 0;

} // namespace

// The stage last started from the Play button, or 0 before that. PopulateAreas compares it with
// the passed count to tell whether that stage has been won.
std::int32_t MainMenuScreen::ChoosedStage()
{
    return choosedStage;
}

// Sets only the remembered number; the wave service keeps its own chosen stage, and
// OnPlayButtonClicked sets both.
void MainMenuScreen::SetChoosedStage(std::int32_t stage)
{
    choosedStage = stage;
}

// Must run before OnInitialized, which attaches listeners to the parts stored by then; a part set
// later would get none. A missing part may be null, as its users test for it.
void MainMenuScreen::SetParts(const Parts& parts)
{
    _loadingIndicator = Engine::Ref<Engine::SceneObject>(parts.loadingIndicator);
    _dungeonScroll = Engine::Ref<SnapToScrollView>(parts.dungeonScroll);
    _areasContainer = Engine::Ref<Engine::SceneObject>(parts.areasContainer);
    _playButton = Engine::Ref<Engine::Button>(parts.playButton);
    _upgradeHeroButton = Engine::Ref<Engine::Button>(parts.upgradeHeroButton);
    _playButtonText = Engine::Ref<Engine::Label>(parts.playButtonText);
    _tabController = Engine::Ref<TabController>(parts.tabController);
    _hud = Engine::Ref<UI::Screen::TopBar::HUD>(parts.hud);
    _scrollingUIBackground = Engine::Ref<ScrollingUIBackground>(parts.scrollingUIBackground);
    _cheatCoinButton = Engine::Ref<Engine::Button>(parts.cheatCoinButton);
}

void MainMenuScreen::OnInitialized()
{
    IServiceProvider* provider = ServiceProvider();
    if (provider != nullptr) {
        _waveService = GetService<Services::Abstraction::IWaveService>(provider);
    }
    _areaDatas.clear();
    BaseScreenItem::OnInitialized();
    if (provider != nullptr) {
        _tutorialService = GetService<Services::Abstraction::ITutorialService>(provider);
        _stagesService = GetService<Services::Abstraction::IWaveService>(provider);
        _pool = GetService<Voskari::PoolDomain::Abstraction::IPool>(provider);
        _event = GetService<Voskari::EventDomain::Abstraction::IEvent>(provider);
        _currencyService = GetService<Services::Abstraction::Economy::ICurrencyService>(provider);
        _heroUpgradeService = GetService<Services::Abstraction::IHeroUpgradeService>(provider);
        _levelService = GetService<Services::Abstraction::ILevelService>(provider);
    }
    _areas.clear();
    _screenStack = ScreenHandler();
    if (Engine::Button* button = _playButton.Get()) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &MainMenuScreen::OnPlayButtonClicked));
    }
    // The list reports a position, which HandleDungeonSnap uses as an index into _areaDatas.
    if (SnapToScrollView* scroll = _dungeonScroll.Get()) {
        scroll->OnSelectionChanged().AddListener(
            Engine::Delegate<void(std::int32_t)>(this, &MainMenuScreen::HandleDungeonSnap));
    }
    // Without a tutorial service the reference is empty, and FocusForTutorial then does nothing.
    _tutorialUI = Engine::Ref<UI::Tutorial::TutorialUi>(_tutorialService != nullptr ? _tutorialService->TutorialUI()
                                                                                    : nullptr);
    if (Engine::Button* button = _upgradeHeroButton.Get()) {
        button->OnClick().AddListener(
            Engine::Delegate<void()>(this, &MainMenuScreen::OnUpgradeHeroButtonClicked));
    }
    // The flag allows one listener however often this method runs; a second one would feed the tap
    // streak twice for a single press.
    if (Engine::Button* button = _cheatCoinButton.Get(); button != nullptr && !_cheatCoinBound) {
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &MainMenuScreen::OnCheatCoinButtonClicked));
        _cheatCoinBound = true;
    }
    if (UI::Screen::TopBar::HUD* hud = _hud.Get(); hud != nullptr && provider != nullptr) {
        hud->Initialize(provider);
    }
    if (ScrollingUIBackground* background = _scrollingUIBackground.Get()) {
        background->Initialize(provider);
    }
    EventExtension::ListenToEvent<EEventType::OnChaageArea>(*_event, this,
                                                            &MainMenuScreen::OnChaageAreaEvent);
    if (TabController* tabs = _tabController.Get()) {
        tabs->Initialize(provider, [](std::int32_t) {}, 1);
    } else {
        Engine::Log::Warning("[MainMenuScreen] TabController is null!");
    }
    // Gives the tutorial the Play button's transform, or null if the scene has no such button, and
    // this screen, whose focus steps it can then call.
    if (_tutorialService != nullptr) {
        Engine::Button* play = _playButton.Get();
        _tutorialService->SetPlayButton(play != nullptr ? &play->GetTransform() : nullptr);
        _tutorialService->SetMainMenuScreen(this);
    }
}

void MainMenuScreen::OnShow(Action onClose, bool showAnimation)
{
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    EventExtension::BroadcastEvent<EEventType::OnMetaLoaded>(*_event);
    PopulateAreas();
    // Selects the first card at once, so the Play button has a state before any routine started by
    // PopulateAreas resumes. If the current stage is the first one, no routine follows and this
    // selection stands. With no records the call changes nothing.
    HandleDungeonSnap(0);
    // The screen can be shown many times, but it must listen for the level start once, or one
    // start would close it several times.
    if (!_levelStartListened) {
        _levelStartListened = true;
        EventExtension::ListenToEvent<EEventType::OnLevelStarted>(*_event, this, &MainMenuScreen::OnLevelStarted);
    }
}

// Closes the menu on any announced level start, whichever level it names.
void MainMenuScreen::OnLevelStarted(std::string /*levelName*/)
{
    _screenStack->CloseScreen(std::string(SCREEN_NAME), true);
}

// Rebuilds the records and the cards from the wave service, then chooses how the list reaches its
// resting place. Both lists are emptied together and filled in stage order, because later code
// uses an index from one to reach into the other.
void MainMenuScreen::PopulateAreas()
{
    if (Engine::SceneObject* indicator = _loadingIndicator.Get()) {
        indicator->SetActive(true);
    }
    if (Engine::SceneObject* container = _areasContainer.Get()) {
        // Detached first, so that the new cards are the container's only children at once (destroying
        // takes effect at the end of the frame, and the snap list counts children).
        Engine::Transform& list = container->GetTransform();
        while (list.ChildCount() > 0) {
            Engine::SceneObject& child = list.Child(list.ChildCount() - 1).Owner();
            child.GetTransform().SetParent(nullptr, false);
            GetWorld().Destroy(child);
        }
    }
    _areas.clear();
    _areaDatas.clear();

    std::int32_t currentIndex = -1;
    if (_waveService != nullptr) {
        const auto& stages = _waveService->StageData();
        const std::int32_t passed = _waveService->PassedStage();
        const auto count = static_cast<std::int32_t>(stages.size());
        // Looks the keys up one by one instead of iterating, so the order is numeric and a gap
        // ends the list. With keys 0, 1 and 3 the count is 3, key 2 is not found, and only stages
        // 0 and 1 are offered. A record's position is therefore equal to its stage key.
        for (std::int32_t key = 0; key < count; ++key) {
            const auto rows = stages.find(key);
            if (rows == stages.end()) {
                Engine::Log::ErrorF("The stage table has no stage {0}; the stages after it are not offered", key);
                break;
            }
            AreaData area;
            area.AreaIndex = key;
            // With 2 stages passed, stages 0 and 1 are Done, 2 is Current and 3 onwards are
            // Locked. If the passed count is not below the number of listed stages, none is
            // Current and currentIndex stays -1.
            area.State = key < passed ? EAreaState::Done : key == passed ? EAreaState::Current : EAreaState::Locked;
            if (area.State == EAreaState::Current) {
                currentIndex = static_cast<std::int32_t>(_areaDatas.size());
            }
            // Stage keys start at 0 but the player sees numbers from 1: key 0 named "Forest" reads
            // "1.Forest", and a stage without a name reads "1.".
            area.AreaName = fmt::format("{0}.{1}", key + 1, _waveService->GetStageName(key).value_or(""));
            area.WaveData = rows->second;
            area.Icon = _waveService->GetStageSprite(key);
            _areaDatas.push_back(area);
            AreaItemUI* card = _pool != nullptr
                                   ? _pool->GetGameBehavior<AreaItemUI>(std::string(AreaItemUI::POOL_NAME))
                                   : nullptr;
            if (card == nullptr) {
                continue;
            }
            if (Engine::SceneObject* container = _areasContainer.Get()) {
                card->GetTransform().SetParent(&container->GetTransform(), false);
            }
            card->SetServices(_waveService, _heroUpgradeService, _event);
            card->Initialize(area);
            _areas.emplace_back(card);
        }
    }
    if (Engine::SceneObject* indicator = _loadingIndicator.Get()) {
        indicator->SetActive(false);
    }
    // Reached without a wave service, with no listed stages, or when every listed stage has been
    // passed, such as 3 of 3.
    if (currentIndex < 0) {
        // No card offers Play: the player is told, rather than left with nothing to press.
        Engine::Log::Error("[MainMenu] Nothing can be played: the stage table has no stage that can be started");
        if (Engine::Button* play = _playButton.Get()) {
            play->SetInteractable(false);
        }
        if (Engine::Label* label = _playButtonText.Get()) {
            label->SetText(std::string(NOTHING_TO_PLAY_LABEL));
            Engine::Color colour = label->GetColor();
            colour.a = 0.5f;
            label->SetColor(colour);
        }
        if (IServiceProvider* provider = ServiceProvider()) {
            if (auto* toast = GetService<Voskari::UIDomain::Abstraction::IToast>(provider)) {
                toast->ShowToast(std::string(NOTHING_TO_PLAY), NOTHING_TO_PLAY_SECONDS);
            }
        }
    }
    // The snap list reads the cards' laid-out places, so the new cards are placed now.
    Engine::Canvas::ForceUpdateCanvases();
    // Index 0 needs no scrolling, as OnShow selects it. Otherwise the remembered stage decides: if
    // stage 2 was played and 3 stages are now passed, 2 < 3 means a win, so card 2 is ticked
    // before the list moves to 3. If the passed count is still 2, the list jumps straight to the
    // current card. When every stage is Done, the list goes to the last card instead, and a single
    // card needs no move.
    if (currentIndex > 0) {
        if (_waveService != nullptr && choosedStage < _waveService->PassedStage()) {
            StartRoutine(ShowCurrentArea(currentIndex));
        } else {
            StartRoutine(ScrollToCurrentStage(currentIndex, true));
        }
    } else if (currentIndex < 0 && _areaDatas.size() > 1 && _areaDatas.back().State == EAreaState::Done) {
        StartRoutine(ShowLastArea(_waveService != nullptr && choosedStage < _waveService->PassedStage()));
    }
}

// Rests the list on the last card once all stages are passed, and plays its tick if the last one
// played was just won.
Engine::Routine MainMenuScreen::ShowLastArea(bool justWon)
{
    co_await Engine::EndOfFrame{};
    // Counted after the wait, so it fits the list as it is now. An empty list gives -1, which
    // HandleDungeonSnap turns away and which, cast to an unsigned type, is beyond any card index.
    const auto last = static_cast<std::int32_t>(_areaDatas.size()) - 1;
    if (SnapToScrollView* scroll = _dungeonScroll.Get()) {
        scroll->ForceSnap(last, true);
    }
    // Called directly because this path sends no OnChaageArea event that would select the card.
    HandleDungeonSnap(last);
    AreaItemUI* card = static_cast<std::size_t>(last) < _areas.size() ? _areas.back().Get() : nullptr;
    if (justWon && card != nullptr) {
        card->ActivateTickWithAnimation([] {});
    }
}

// Moves the list to a card by a jump or a smooth scroll, then announces the stage. The index can
// be sent as the stage number because records sit at the position of their key.
Engine::Routine MainMenuScreen::ScrollToCurrentStage(std::int32_t index, bool immediate)
{
    if (immediate) {
        if (SnapToScrollView* scroll = _dungeonScroll.Get()) {
            scroll->ForceSnap(index, true);
        }
        co_await Engine::EndOfFrame{};
    } else {
        if (SnapToScrollView* scroll = _dungeonScroll.Get()) {
            scroll->SnapToItem(index);
        }
        // Gives the scroll time to run before the event goes out: OnChaageAreaEvent answers with
        // ForceSnap, which would cut a scroll still under way short.
        co_await Engine::WaitSeconds{SCROLL_WAIT};
    }
    EventExtension::BroadcastEvent<EEventType::OnChaageArea>(*_event, index);
}

// Shows a win in order: rest on the card before the current one, grow its tick, then scroll on.
// For index 3 that is card 2, its tick, then card 3. The index must be above 0, which
// PopulateAreas checks before starting this.
Engine::Routine MainMenuScreen::ShowCurrentArea(std::int32_t index)
{
    co_await Engine::EndOfFrame{};
    if (SnapToScrollView* scroll = _dungeonScroll.Get()) {
        scroll->ForceSnap(index - 1, true);
    }
    co_await Engine::EndOfFrame{};
    const auto won = static_cast<std::size_t>(index - 1);
    AreaItemUI* card = won < _areas.size() ? _areas[won].Get() : nullptr;
    // With no card to animate, the tick's callback would never come, so the scroll is started
    // here.
    if (card == nullptr) {
        StartRoutine(ScrollToCurrentStage(index, false));
        co_return;
    }
    const Engine::Ref<MainMenuScreen> self(this);
    // Runs when the tick ends, by which time the menu may be destroyed or hidden; the Ref covers
    // the first case and the hierarchy test the second.
    card->ActivateTickWithAnimation([self, index] {
        if (MainMenuScreen* menu = self.Get(); menu != nullptr && menu->Owner().ActiveInHierarchy()) {
            menu->StartRoutine(menu->ScrollToCurrentStage(index, false));
        }
    });
}

// Makes the given stage the current one in this menu's records, without asking the wave service.
// For stage 2 of 4 the states become Done, Done, Current, Locked. A stage that is not listed
// leaves everything unchanged.
void MainMenuScreen::OnChaageAreaEvent(std::int32_t stage)
{
    std::optional<std::size_t> position;
    for (std::size_t i = 0; i < _areaDatas.size(); ++i) {
        if (_areaDatas[i].AreaIndex == stage) {
            position = i;
            break;
        }
    }
    if (!position.has_value()) {
        return;
    }
    for (AreaData& area : _areaDatas) {
        area.State = area.AreaIndex < stage    ? EAreaState::Done
                     : area.AreaIndex == stage ? EAreaState::Current
                                               : EAreaState::Locked;
    }
    // The records are updated before this loop because each card is redrawn from its record.
    for (std::size_t i = 0; i < _areaDatas.size() && i < _areas.size(); ++i) {
        if (AreaItemUI* card = _areas[i].Get()) {
            card->Initialize(_areaDatas[i]);
        }
    }
    const auto index = static_cast<std::int32_t>(*position);
    if (SnapToScrollView* scroll = _dungeonScroll.Get()) {
        scroll->ForceSnap(index, true);
    }
    // _currentAreaData is a copy, so it must be taken again even when the selected position is the
    // same; otherwise the Play button would follow the old state.
    HandleDungeonSnap(index);
}

void MainMenuScreen::HandleDungeonSnap(std::int32_t position)
{
    // The sign is tested before the cast, since a negative number would become a huge index. A
    // position out of range keeps the earlier selection.
    if (position < 0 || static_cast<std::size_t>(position) >= _areaDatas.size()) {
        return;
    }
    _currentAreaData = _areaDatas[static_cast<std::size_t>(position)];
    UpdateUIForSelectedArea();
}

// Only the Current stage can be played: for a Done or Locked card, or with no selection, the
// button is disabled and its text drops to half opacity.
void MainMenuScreen::UpdateUIForSelectedArea()
{
    const bool current = _currentAreaData.has_value() && _currentAreaData->State == EAreaState::Current;
    if (Engine::Button* play = _playButton.Get()) {
        play->SetInteractable(current);
    }
    if (Engine::Label* label = _playButtonText.Get()) {
        Engine::Color colour = label->GetColor();
        colour.a = current ? 1.0f : 0.5f;
        label->SetColor(colour);
    }
}

void MainMenuScreen::OnPlayButtonClicked()
{
    // Sent before the state test, so listeners hear every press that reaches this handler, even
    // one that starts nothing.
    EventExtension::BroadcastEvent<EEventType::OnPlayButtonClicked>(*_event);
    if (!_currentAreaData.has_value() || _currentAreaData->State != EAreaState::Current) {
        return;
    }
    const std::int32_t stage = _currentAreaData->AreaIndex;
    if (_waveService != nullptr) {
        _waveService->SetChoosedStage(stage);
    }
    // Remembered beyond this screen's life, so that the next PopulateAreas can tell whether the
    // stage was won.
    choosedStage = stage;
    if (_waveService != nullptr) {
        _waveService->ResetWaves();
    }
    if (_levelService != nullptr) {
        _levelService->LoadGamePlayScene();
    }
    _screenStack->CloseScreen(std::string(SCREEN_NAME), true);
}

void MainMenuScreen::OnUpgradeHeroButtonClicked()
{
    TabController* tabs = _tabController.Get();
    // A negative index means there is no upgrade tab to open. Going through OnTabClicked makes
    // this button act as a press on the tab itself.
    if (tabs != nullptr && tabs->UpgradeTabIndex() >= 0) {
        tabs->OnTabClicked(tabs->UpgradeTabIndex());
    }
}

void MainMenuScreen::OnCheatCoinButtonClicked()
{
    // Unscaled time keeps the streak's clock running while game time is slowed or stopped. Taps
    // that do not complete the streak end here.
    if (!_cheatCoinTaps.Tap(Engine::Time::UnscaledTime())) {
        return;
    }
    if (_currencyService != nullptr) {
        _currencyService->AddCurrency(Common::Enums::ECurrencyType::Coin, CheatCoinAmount);
    }
    EventExtension::BroadcastEvent<EEventType::OnUIItemReachedToTarget>(
        *_event, Common::Enums::ECurrencyType::Coin, CheatCoinAmount);
}

bool MainMenuScreen::isEnabled() const
{
    return Owner().ActiveInHierarchy();
}

// The shared last step of the tutorial hooks; a missing overlay or target skips the focus, so
// callers can pass on a null transform.
void MainMenuScreen::FocusForTutorial(Engine::Transform* target, bool follow)
{
    UI::Tutorial::TutorialUi* overlay = _tutorialUI.Get();
    if (overlay == nullptr || target == nullptr) {
        return;
    }
    overlay->ShowUiObject(target->Owner(), target, false, follow, false);
}

void MainMenuScreen::ShowTabButton()
{
    TabController* tabs = _tabController.Get();
    if (tabs == nullptr) {
        return;
    }
    const std::vector<TabButton*> buttons = tabs->TabButtons();
    // Emptiness is tested first because front() on an empty vector is undefined. The upgrade
    // button is shown even if there was no tab to focus.
    if (!buttons.empty() && buttons.front() != nullptr) {
        FocusForTutorial(&buttons.front()->GetTransform(), false);
    }
    tabs->ShowUpgradeButton(true);
}

void MainMenuScreen::ShowArrowIcon()
{
    TabController* tabs = _tabController.Get();
    // The cast yields null both for a missing screen and for one of another type, and the step is
    // then skipped.
    auto* upgrade = tabs != nullptr ? dynamic_cast<UI::Screen::Upgrade::UpgradeHeroScreen*>(tabs->UpgradeHeroScreen())
                                    : nullptr;
    if (upgrade != nullptr) {
        FocusForTutorial(upgrade->GetArrowButton(), false);
    }
}

// Returns at once; the focus itself comes later, from the routine.
void MainMenuScreen::ShowUpgradeButton()
{
    StartRoutine(OpenScreen());
}

Engine::Routine MainMenuScreen::OpenScreen()
{
    co_await Engine::WaitSeconds{OPEN_SCREEN_DELAY};
    // Looked up after the delay rather than before it, so no bare pointer is held across the wait.
    // The focus follows its target here, unlike in the other two steps.
    TabController* tabs = _tabController.Get();
    auto* upgrade = tabs != nullptr ? dynamic_cast<UI::Screen::Upgrade::UpgradeHeroScreen*>(tabs->UpgradeHeroScreen())
                                    : nullptr;
    if (upgrade != nullptr) {
        FocusForTutorial(upgrade->GetUpgradeButtonTransform(), true);
    }
}

// Keeps the order and length of _areas; an entry is null where the card no longer exists, so
// callers must test each one.
std::vector<AreaItemUI*> MainMenuScreen::Areas() const
{
    std::vector<AreaItemUI*> areas;
    areas.reserve(_areas.size());
    for (const auto& area : _areas) {
        areas.push_back(area.Get());
    }
    return areas;
}

} // namespace UI::Screen::MainMenu
