/*
 * Builds the main menu screen and the stage card from components in code, and creates the event
 * system object on request. Register files the two builders by name; the card is a template of its
 * own, so the stage list is built empty. The screen is assembled piece by piece: background,
 * pages, tab bar and top bar come first, and the tab controller and the menu component follow
 * because they take pointers to those pieces. StagesPage carries the pointers from the page's
 * builder to that final wiring.
 */
#include "game/templates/MenuTemplates.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiRaycaster.h"
#include "game/systems/localization/LocalizeText.h"
#include "game/templates/BattleEndTemplates.h"
#include "game/templates/TopBarTemplates.h"
#include "game/templates/UpgradeTemplates.h"
#include "game/templates/WidgetLayout.h"
#include "game/ui/screen/mainmenu/AreaItemUI.h"
#include "game/ui/screen/mainmenu/MainMenuScreen.h"
#include "game/ui/screen/mainmenu/ScrollingUIBackground.h"
#include "game/ui/screen/mainmenu/SnapToScrollView.h"
#include "game/ui/screen/mainmenu/TabButton.h"
#include "game/ui/screen/mainmenu/TabController.h"

#include <cmath>
#include <string>

namespace Templates {

namespace {

using Engine::Vector2;

// The card, the list's height and the list's side padding all derive from these sizes. Positions
// inside the card are fixed numbers, though, and suit a height of 980: the name at 400 reaches up
// to 455 of the 490 above the centre.
constexpr float CARD_WIDTH = 720.0f;
constexpr float CARD_HEIGHT = 980.0f;
// One step from card to card is 720 + 80 = 800 units. In the 1080 wide list a centred card has 180
// free on each side, so 100 units of each neighbour show.
constexpr float CARD_SPACING = 80.0f;
// Serves both as the clip's length and as the divisor for its phase; with two different values the
// badge would stop in mid-swell or rest before the end.
constexpr float BADGE_PULSE_LENGTH = 0.8f;
const Engine::Color INK{0.16f, 0.14f, 0.2f, 1.0f};
const Engine::Color SOFT_WHITE{0.92f, 0.94f, 1.0f, 1.0f};

// Adds a rect only where none exists and changes no values, so the caller sets anchors, pivot and
// size.
Engine::RectTransform& Rect(Engine::SceneObject& object)
{
    Engine::RectTransform* rect = object.GetComponent<Engine::RectTransform>();
    return rect != nullptr ? *rect : object.AddComponent<Engine::RectTransform>();
}

// Anchors to the parent's middle, so positions count from the centre with y upwards: the title
// stands at 640, the Play button at -560.
Engine::RectTransform& Place(Engine::SceneObject& object, Vector2 position, Vector2 size)
{
    return Layout::Place(object, Vector2(0.5f), position, size);
}

// Stretched over the parent, less the given insets.
using Layout::Stretch;

using Layout::Child;

// Often called with an empty text, either because a component writes it later or because Localized
// supplies it.
Engine::Label& Text(Engine::SceneObject& parent, std::string name, std::string text, Vector2 position,
                    Vector2 size, float fontSize, Engine::Color colour = SOFT_WHITE)
{
    return Layout::Text(parent, std::move(name), std::move(text), Vector2(0.5f), position, size, fontSize,
                        colour);
}

Engine::Image& Picture(Engine::SceneObject& parent, std::string name, std::string_view sprite, Vector2 position,
                       Vector2 size)
{
    return Layout::Picture(parent, std::move(name), sprite, Vector2(0.5f), position, size);
}

// The caption is a localization key such as "menu.play", not the text shown: the label is made
// empty and bound to the key. With an empty caption no label is created at all.
Engine::Button& MakeButton(Engine::SceneObject& parent, std::string name, std::string_view sprite,
                           std::string caption, Vector2 position, Vector2 size, float fontSize = 60.0f)
{
    Engine::Button& button =
        Layout::PictureButton(parent, std::move(name), sprite, Vector2(0.5f), position, size);
    if (!caption.empty()) {
        Systems::Localization::LocalizeText::Localized(
            Text(button.Owner(), "Caption", std::string(), Vector2(0.0f), size, fontSize),
            std::move(caption));
    }
    return button;
}

// Builds one stage card with blank texts and all its pictures switched on; AreaItemUI gets
// pointers to them so that it can fill and switch them for its stage.
void BuildAreaItem(Engine::SceneObject& root)
{
    Place(root, Vector2(0.0f), Vector2(CARD_WIDTH, CARD_HEIGHT));
    Engine::Image& frame = root.AddComponent<Engine::Image>();
    frame.SetSprite("PanelLight");
    Engine::Label& name = Text(root, "LevelName", "", Vector2(0.0f, 400.0f), Vector2(660.0f, 110.0f), 66.0f, INK);
    // The hidden six-tap button lies over the name: invisible, it takes taps but not drags.
    auto& cheatArea = name.Owner().AddComponent<Engine::Image>();
    cheatArea.SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    // Alpha zero only makes the picture invisible; being a raycast target is what lets it catch
    // the taps.
    cheatArea.SetRaycastTarget(true);
    auto& cheat = name.Owner().AddComponent<Engine::Button>();
    cheat.SetTargetGraphic(&cheatArea);

    // The picture covers y from -190 to 330 (70 plus or minus 260). The tick reaches up to 335 and
    // so stays 10 units below the name, whose box starts at 345.
    Engine::Image& icon = Picture(root, "Icon", "StageJungle", Vector2(0.0f, 70.0f), Vector2(520.0f, 520.0f));
    // Shares the stage picture's centre, so the two positions have to move together.
    Engine::Image& lock = Picture(root, "Lock", "Lock", Vector2(0.0f, 70.0f), Vector2(220.0f, 220.0f));
    // The passed stage's tick sits as a badge on the picture's top right corner, clear of the name.
    Engine::Image& tick = Picture(root, "Done", "Tick", Vector2(235.0f, 270.0f), Vector2(130.0f, 130.0f));
    Engine::Label& enemies =
        Text(root, "EnemyText", "", Vector2(0.0f, -250.0f), Vector2(660.0f, 80.0f), 50.0f, INK);

    Engine::SceneObject& rewards = Child(root, "Rewards");
    // Laid out at reward-view size (up to five views) and shown at half that.
    Place(rewards, Vector2(0.0f, -385.0f), Vector2(1300.0f, 230.0f));
    // At half scale the 1300 by 230 row takes up 650 by 115 and fits the 720 wide card.
    rewards.GetTransform().SetLocalScale(Engine::Vector3(0.5f, 0.5f, 1.0f));
    auto& row = rewards.AddComponent<Engine::HorizontalLayoutGroup>();
    // Five views need four gaps, 96 units in all, which leaves 1204 of the 1300, or about 240 for
    // each view.
    row.SetSpacing(24.0f);
    row.SetAlignment(Engine::ChildAlignment::MiddleCenter);

    // Comes last because it collects pointers to everything above. The reward views are passed as
    // names owned by BattleEndTemplates; Register below does not add them, so they must be
    // registered in the same world by other means.
    root.AddComponent<UI::Screen::MainMenu::AreaItemUI>().SetParts(UI::Screen::MainMenu::AreaItemUI::Parts{
        .levelName = &name,
        .iconImage = &icon,
        .doneImage = &tick.Owner(),
        .lockImage = &lock.Owner(),
        .enemyText = &enemies,
        .cheatButton = &cheat,
        .rewardsList = &rewards,
        .rewardItemTemplate = std::string(BattleEndTemplates::REWARD_ITEM_WIN),
        .coinRewardTemplate = std::string(BattleEndTemplates::REWARD_COIN_ITEM_WIN),
    });
}

// The stage list: a horizontal snapping scroll view over the cards, the Play button under it and the
// button that opens the upgrade page.
struct StagesPage
{
    // These pointers do not own anything; the objects belong to the scene. They are null until
    // BuildStagesPage fills them in.
    Engine::SceneObject* page = nullptr;
    UI::Screen::MainMenu::SnapToScrollView* scroll = nullptr;
    Engine::SceneObject* content = nullptr;
    Engine::Button* play = nullptr;
    Engine::Label* playText = nullptr;
    Engine::Button* upgradeHero = nullptr;
    Engine::Button* cheatCoin = nullptr;
    // The object and not its label, since it is shown and hidden as a whole.
    Engine::SceneObject* loading = nullptr;
};

StagesPage BuildStagesPage(Engine::SceneObject& pages)
{
    StagesPage result;
    Engine::SceneObject& page = Child(pages, "StagesPage");
    Stretch(page);
    result.page = &page;

    Systems::Localization::LocalizeText::Localized(
        Text(page, "MenuTitle", "", Vector2(0.0f, 640.0f), Vector2(700.0f, 120.0f), 84.0f), "menu.stages");
    // The hidden coin button lies over the title (invisible; six quick taps).
    Engine::SceneObject& cheatObject = Child(page, std::string(MenuTemplates::CHEAT_COIN_BUTTON));
    // The same position and size as the title, which is a sibling and not the parent, so a change
    // to one has to be repeated for the other.
    Place(cheatObject, Vector2(0.0f, 640.0f), Vector2(700.0f, 120.0f));
    auto& titleArea = cheatObject.AddComponent<Engine::Image>();
    titleArea.SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    titleArea.SetRaycastTarget(true);
    auto& cheatCoin = cheatObject.AddComponent<Engine::Button>();
    cheatCoin.SetTargetGraphic(&titleArea);
    result.cheatCoin = &cheatCoin;

    Engine::SceneObject& list = Child(page, "StageList");
    // The cards get 20 units of room above and below. The list spans y from -440 to 580: its top
    // meets the title's lower edge, and its bottom ends 35 above the Play button.
    Place(list, Vector2(0.0f, 70.0f), Vector2(1080.0f, CARD_HEIGHT + 40.0f));
    auto& listArea = list.AddComponent<Engine::Image>();
    listArea.SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    listArea.SetRaycastTarget(true); // takes the drags between the cards
    // Cuts off the cards that lie outside the 1080 wide window.
    list.AddComponent<Engine::RectMask>();
    Engine::SceneObject& content = Child(list, "Content");
    Engine::RectTransform& contentRect = Rect(content);
    // Anchor and pivot both sit at the left edge, so the content grows to the right as cards are
    // added and the first card keeps its place.
    contentRect.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    contentRect.SetPivot(Vector2(0.0f, 0.5f));
    contentRect.SetSizeDelta(Vector2(1080.0f, CARD_HEIGHT));
    contentRect.SetAnchoredPosition(Vector2(0.0f));
    auto& row = content.AddComponent<Engine::HorizontalLayoutGroup>();
    // (1080 - 720) / 2 = 180, the padding that lets the first and last cards reach the middle
    // although clamped scrolling stops at the content's ends. Three cards make 180 + 2160 + 160 +
    // 180 = 2680, so the view can travel 1600, exactly two steps of 800.
    const float side = (1080.0f - CARD_WIDTH) / 2.0f;
    row.SetPadding(Engine::Padding{.left = side, .right = side, .top = 0.0f, .bottom = 0.0f});
    row.SetSpacing(CARD_SPACING);
    row.SetAlignment(Engine::ChildAlignment::MiddleLeft);
    // The width follows the row's preferred width and replaces the initial 1080; the height is
    // left alone and stays at the card's.
    content.AddComponent<Engine::ContentFitter>().SetFit(Engine::FitMode::PreferredSize,
                                                         Engine::FitMode::Unconstrained);
    auto& scrollView = list.AddComponent<Engine::ScrollView>();
    scrollView.SetContent(&contentRect);
    scrollView.SetAxes(true, false);
    scrollView.SetMovement(Engine::ScrollMovement::Clamped);
    // Sits on the same object as the scroll view, and its direction has to agree with the single
    // axis enabled there.
    auto& snap = list.AddComponent<UI::Screen::MainMenu::SnapToScrollView>();
    snap.direction = UI::Screen::MainMenu::SnapDirection::Horizontal;
    result.scroll = &snap;
    result.content = &content;

    Engine::Label& loading = Systems::Localization::LocalizeText::Localized(
        Text(page, "LoadingIndicator", "", Vector2(0.0f, 90.0f), Vector2(600.0f, 100.0f), 60.0f),
        "menu.loading");
    // Hidden to begin with; the menu component receives the object and can show it over the list.
    loading.Owner().SetActive(false);
    result.loading = &loading.Owner();

    // Play covers x from -150 to 370 and the hero button from -410 to -190, so the two form one
    // row with a gap of 40.
    Engine::Button& play = MakeButton(page, std::string(MenuTemplates::PLAY_BUTTON), "ButtonGreen",
                                      "menu.play", Vector2(110.0f, -560.0f), Vector2(520.0f, 170.0f), 76.0f);
    result.play = &play;
    // Finds the caption that MakeButton put under the button. Without a caption key there would be
    // no such label to find.
    result.playText = play.Owner().GetComponentInChildren<Engine::Label>(true);
    result.upgradeHero = &MakeButton(page, std::string(MenuTemplates::UPGRADE_HERO_BUTTON), "Button",
                                     "menu.hero", Vector2(-300.0f, -560.0f), Vector2(220.0f, 170.0f), 52.0f);
    return result;
}

UI::Screen::MainMenu::TabButton& BuildTabButton(Engine::SceneObject& bar, int index, std::string_view icon)
{
    auto& library = Engine::SpriteLibrary::Shared();
    Engine::SceneObject& object = Child(bar, std::string(MenuTemplates::TAB_BUTTON_PREFIX) + std::to_string(index));
    Engine::RectTransform& rect = Rect(object);
    // Places the tab in the middle of its half of the bar: index 0 gives 0.25 and index 1 gives
    // 0.75. The formula is made for two tabs; index 2 would give 1.25, beyond the right edge.
    rect.SetAnchors(Vector2(0.25f + 0.5f * static_cast<float>(index), 0.0f),
                    Vector2(0.25f + 0.5f * static_cast<float>(index), 0.0f));
    rect.SetPivot(Vector2(0.5f, 0.0f)); // a selected tab grows upwards
    // On a 1080 wide bar each half is 540, so 536 leaves 4 units between the tabs. The height
    // stays 20 below the bar's.
    rect.SetSizeDelta(Vector2(536.0f, MenuTemplates::TAB_BAR_HEIGHT - 20.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
    auto& background = object.AddComponent<Engine::Image>();
    background.SetSprite("TabNormal");
    background.SetRaycastTarget(true);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&background);
    Engine::Image& iconImage = Picture(object, "Icon", icon, Vector2(0.0f), Vector2(140.0f, 140.0f));
    Engine::RectTransform& iconRect = iconImage.Rect();
    // Picture anchors to the centre, which rises when the tab grows. Anchored to the bottom edge,
    // the icon stays 100 units above it.
    iconRect.SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    iconRect.SetAnchoredPosition(Vector2(0.0f, 100.0f));
    auto& tab = object.AddComponent<UI::Screen::MainMenu::TabButton>();
    tab.SetParts(UI::Screen::MainMenu::TabButton::Parts{
        .background = &background,
        .icon = &iconImage,
        .button = &button,
        .normalSprite = library.Find("TabNormal"),
        .selectedSprite = library.Find("TabSelected"),
        .iconSprite = library.Find(icon),
    });
    return tab;
}

void BuildMainMenuScreen(Engine::SceneObject& root)
{
    Stretch(root);
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::UiRaycaster>();

    Engine::SceneObject& backgroundObject = Child(root, "MenuBackground");
    Stretch(backgroundObject);
    auto& backgroundImage = backgroundObject.AddComponent<Engine::Image>();
    backgroundImage.SetSprite("MenuBackground");
    backgroundImage.SetRaycastTarget(true); // nothing below the menu takes taps
    auto& background = backgroundObject.AddComponent<UI::Screen::MainMenu::ScrollingUIBackground>();
    background.SetParts(&backgroundImage, 0.05f, Vector2(1.0f, 0.3f));

    Engine::SceneObject& pages = Child(root, "Pages");
    // The pages give up the height of the tab bar, so positions inside them count from the centre
    // of the shortened area and not of the whole screen.
    Stretch(pages, MenuTemplates::TAB_BAR_HEIGHT);
    Engine::SceneObject& upgradePage = UpgradeTemplates::AddUpgradeHeroPage(pages);
    const StagesPage stages = BuildStagesPage(pages);

    Engine::SceneObject& bar = Child(root, "TabBar");
    Engine::RectTransform& barRect = Rect(bar);
    barRect.SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
    barRect.SetPivot(Vector2(0.5f, 0.0f));
    // The anchors span the full width but meet at one height, so 0 means as wide as the screen
    // while the second number is the bar's actual height.
    barRect.SetSizeDelta(Vector2(0.0f, MenuTemplates::TAB_BAR_HEIGHT));
    barRect.SetAnchoredPosition(Vector2(0.0f));
    auto& barImage = bar.AddComponent<Engine::Image>();
    barImage.SetSprite("Panel");
    // Taps that miss both tabs stop at the bar instead of reaching what lies behind it.
    barImage.SetRaycastTarget(true);
    // The index decides the tab's place on the bar, and the order has to match the lists given to
    // the tab controller below.
    UI::Screen::MainMenu::TabButton& upgradeTab = BuildTabButton(bar, 0, "TabUpgrade");
    UI::Screen::MainMenu::TabButton& stagesTab = BuildTabButton(bar, 1, "TabStages");
    Engine::Image& lock = Picture(upgradeTab.Owner(), "UpgradeTabLock", "TabLocked", Vector2(0.0f),
                                  Vector2(150.0f, 150.0f));
    // The same anchors and position as the tab's icon, so at 150 against 140 the lock covers it
    // and also keeps its height when the tab grows.
    lock.Rect().SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    lock.Rect().SetAnchoredPosition(Vector2(0.0f, 100.0f));
    lock.Owner().SetActive(false);
    Engine::Image& badge = Picture(upgradeTab.Owner(), "UpgradeTabBadge", "Badge", Vector2(0.0f),
                                   Vector2(80.0f, 80.0f));
    badge.Rect().SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    // Puts the badge at the icon's upper right: the icon's corner lies at (70, 170), within the
    // badge's span of 50 to 130 by 110 to 190.
    badge.Rect().SetAnchoredPosition(Vector2(90.0f, 150.0f));
    // Hidden like the lock; the tab controller is given both objects to switch.
    badge.Owner().SetActive(false);
    // The tab's attention clip: the badge swells and settles.
    auto& pulse = upgradeTab.Owner().AddComponent<Engine::ClipAnimation>();
    pulse.AddClip(Engine::AnimationClip{
        .name = std::string(UI::Screen::MainMenu::TabController::UPGRADE_ANIMATION_MENU),
        .length = BADGE_PULSE_LENGTH,
        .sample = [](Engine::SceneObject& object, float time) {
            // Looked up by name at each sample, so the clip keeps no pointer to the badge. The
            // name must stay equal to the one used when the badge was created; if it is not found,
            // the sample does nothing.
            Engine::Transform* found = object.GetTransform().Find("UpgradeTabBadge");
            if (found == nullptr) {
                return;
            }
            // Holds the phase at 1 when a sample arrives after the end, which keeps the sine from
            // going negative and shrinking the badge.
            const float phase = std::fmin(time / BADGE_PULSE_LENGTH, 1.0f);
            // Half a sine wave: the scale is 1 at the start, 1.35 at 0.4 seconds and 1 again at
            // 0.8, so the badge ends at its normal size and a repeat starts without a jump.
            const float scale = 1.0f + 0.35f * std::sin(phase * 3.14159265f);
            found->SetLocalScale(Engine::Vector3(scale, scale, 1.0f));
        }});

    auto& tabs = root.AddComponent<UI::Screen::MainMenu::TabController>();
    // Buttons and screens are paired by position: the upgrade tab with the upgrade page, the
    // stages tab with the stages page. Changing one list means changing the other.
    tabs.SetParts(UI::Screen::MainMenu::TabController::Parts{
        .tabButtons = {&upgradeTab, &stagesTab},
        .tabScreens = {&upgradePage, stages.page},
        .heightIncreasePercentage = 0.2f,
        .upgradeLock = &lock.Owner(),
        .upgradeIcon = &badge.Owner(),
        .upgradeArrowAnimation = &pulse,
    });

    UI::Screen::TopBar::HUD& hud = TopBarTemplates::AddTopBar(root);

    auto& menu = root.AddComponent<UI::Screen::MainMenu::MainMenuScreen>();
    // The stages struct ends with this function, so its pointers are passed on one by one. The
    // container for the areas is still empty at this point.
    menu.SetParts(UI::Screen::MainMenu::MainMenuScreen::Parts{
        .loadingIndicator = stages.loading,
        .dungeonScroll = stages.scroll,
        .areasContainer = stages.content,
        .playButton = stages.play,
        .upgradeHeroButton = stages.upgradeHero,
        .playButtonText = stages.playText,
        .tabController = &tabs,
        .hud = &hud,
        .scrollingUIBackground = &background,
        .cheatCoinButton = stages.cheatCoin,
    });
}

} // namespace

void MenuTemplates::Register(Engine::World& world)
{
    Engine::TemplateRegistry& templates = world.Templates();
    templates.Register(std::string(MAIN_MENU_SCREEN), &BuildMainMenuScreen);
    templates.Register(std::string(AREA_ITEM), &BuildAreaItem);
}

// Unlike Register, this creates the object at once, without a parent. It does not look for an
// existing one, so each call adds another event system to the world.
Engine::SceneObject& MenuTemplates::AddEventSystem(Engine::World& world)
{
    Engine::SceneObject& object = world.CreateObject(std::string(EVENT_SYSTEM_OBJECT));
    object.AddComponent<Engine::EventSystem>();
    return object;
}

} // namespace Templates
