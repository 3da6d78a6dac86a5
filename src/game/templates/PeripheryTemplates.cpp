/*
 * Builds the dice reward screen, the item upgrade screen, the area menu, the flying resource
 * icons, the developer panel and the joystick out of code. Register files a builder for each under
 * its template name, and the builder fills the root object it is given, ending with the component
 * that receives the parts. The upgrade screen is nested by name: the screen is told the group's
 * template and the group the item's, so those names must stay registered together.
 * AddResourceMovers stands apart, as it extends a HUD that already exists and names the mover
 * templates registered here.
 */
#include "game/templates/PeripheryTemplates.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/common/enums/ECurrencyType.h"
#include "game/common/enums/EStatType.h"
#include "game/templates/ScreenPanelClips.h"
#include "game/templates/WidgetLayout.h"
#include "game/ui/screen/hud/MoverItemUI.h"
#include "game/ui/screen/hud/UIFXManager.h"
#include "game/ui/screen/mainmenu/AreaMenuScreen.h"
#include "game/ui/screen/mainmenu/GateItemUI.h"
#include "game/ui/screen/pairtas/DoubleCard.h"
#include "game/ui/screen/pairtas/PairTasRewardScreen.h"
#include "game/ui/screen/topbar/HUD.h"
#include "game/ui/screen/topbar/HUDItem.h"
#include "game/ui/screen/upgradeitem/UpgradeItem.h"
#include "game/ui/screen/upgradeitem/UpgradeItemGroup.h"
#include "game/ui/screen/upgradeitem/UpgradeItemScreen.h"
#include "game/ui/tools/UiTest.h"
#include "game/ui/tools/VirtualJoystick.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Templates {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Layout::Child;
using Layout::Stretch;

constexpr float OPEN_CLIP_LENGTH = 0.25f;
constexpr float CLOSE_CLIP_LENGTH = 0.15f;
// Number of stars in an upgrade row; it sets the length of both star lists handed to UpgradeItem.
constexpr int STAR_SLOTS = 5;
const Color GOLD{0.96f, 0.77f, 0.26f, 1.0f};

// Shows the text exactly as given; no localization key is involved here.
Engine::Label& Text(SceneObject& parent, std::string name, std::string text, Vector2 position, Vector2 size,
                    float fontSize, Color colour = Color::White(),
                    Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter)
{
    return Layout::Text(parent, std::move(name), std::move(text), Vector2(0.5f), position, size, fontSize,
                        colour, alignment);
}

Engine::Image& Picture(SceneObject& parent, std::string name, std::string_view sprite, Vector2 position,
                       Vector2 size)
{
    return Layout::Picture(parent, std::move(name), sprite, Vector2(0.5f), position, size);
}

Engine::Button& MakeButton(SceneObject& parent, std::string name, std::string_view sprite,
                           std::string caption, Vector2 position, Vector2 size, float fontSize = 52.0f)
{
    Engine::Button& button =
        Layout::PictureButton(parent, std::move(name), sprite, Vector2(0.5f), position, size);
    // An empty caption adds no label. Callers that need to change the wording later pass "" and
    // add a label of their own, to keep a pointer to it.
    if (!caption.empty()) {
        Text(button.Owner(), "Caption", std::move(caption), Vector2(0.0f), size, fontSize);
    }
    return button;
}

// A screen's root: stretched over its canvas, with a nested canvas and raycaster of its own.
void ScreenRoot(SceneObject& root)
{
    Stretch(root);
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::UiRaycaster>();
}

// A canvas of its own over the screen, scaled from the portrait reference.
void OwnCanvas(SceneObject& root, int sortingOrder)
{
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::ScreenOverlay);
    // The order places this canvas among the other overlay canvases: a higher one is drawn in
    // front.
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    scaler.SetMode(Engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Vector2(1080.0f, 1920.0f));
    root.AddComponent<Engine::UiRaycaster>();
}

// Adds the "Panel" picture that a screen's widgets hang from and returns its object. Being a
// raycast target, it catches the taps that miss the buttons on it.
SceneObject& RaycastPanel(SceneObject& root, Vector2 position, Vector2 size)
{
    Engine::Image& panel = Picture(root, "Panel", "Panel", position, size);
    panel.SetRaycastTarget(true);
    return panel.Owner();
}

// Makes the object stack its children downwards from the top centre, with the given gap between
// them. Rows added later therefore need no position of their own.
Engine::VerticalLayoutGroup& Column(SceneObject& object, float spacing)
{
    auto& layout = object.AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetAlignment(Engine::ChildAlignment::UpperCenter);
    return layout;
}

// ---- pair-dice rewards ----

UI::Screen::DoubleCard& MakeDoubleCard(SceneObject& parent, std::string name, std::string_view sprite,
                                       Common::Enums::EStatType statType, Vector2 position)
{
    const Vector2 size(380.0f, 520.0f);
    // The whole card is the button, so a tap on the icon or the text area counts as well. The
    // component goes on the same object.
    Engine::Button& button = MakeButton(parent, std::move(name), "PanelLight", "", position, size);
    Picture(button.Owner(), "Icon", sprite, Vector2(0.0f, 90.0f), Vector2(200.0f, 200.0f));
    Engine::Label& text = Text(button.Owner(), "StatText", "", Vector2(0.0f, -140.0f),
                               Vector2(340.0f, 160.0f), 50.0f, Color{0.12f, 0.12f, 0.16f, 1.0f});
    auto& card = button.Owner().AddComponent<UI::Screen::DoubleCard>();
    card.SetParts({.button = &button, .statText = &text, .statType = statType});
    return card;
}

void BuildDoubleScreen(SceneObject& root)
{
    ScreenRoot(root);
    SceneObject& panel = RaycastPanel(root, Vector2(0.0f, 0.0f), Vector2(940.0f, 860.0f));
    Text(panel, "Title", "Double! Choose a reward", Vector2(0.0f, 340.0f), Vector2(860.0f, 110.0f), 66.0f,
         GOLD);
    // Cards 380 wide at -220 and 220 reach from -410 to 410, which leaves 60 between them and
    // keeps them inside the panel's half width of 470.
    UI::Screen::DoubleCard& heal = MakeDoubleCard(panel, "HealCard", "PairHealCard",
                                                  Common::Enums::EStatType::health, Vector2(-220.0f, -60.0f));
    UI::Screen::DoubleCard& attack = MakeDoubleCard(
        panel, "AttackCard", "PairAttackCard", Common::Enums::EStatType::attack, Vector2(220.0f, -60.0f));
    AddScreenPanelClips(root, 0.8f, OPEN_CLIP_LENGTH, CLOSE_CLIP_LENGTH);
    root.AddComponent<UI::Screen::PairTasRewardScreen>().SetCards({&heal, &attack});
}

// ---- item upgrades ----

void BuildUpgradeItem(SceneObject& root)
{
    Layout::Place(root, Vector2(0.5f), Vector2(0.0f), Vector2(860.0f, 200.0f));
    // The frame is on the root itself, so that the children are drawn over it.
    Engine::Image& frame = root.AddComponent<Engine::Image>();
    frame.SetSprite(std::string_view("PanelLight"));
    Engine::Image& picture =
        Picture(root, "ItemImage", "White", Vector2(-350.0f, 0.0f), Vector2(130.0f, 130.0f));
    const Color dark{0.12f, 0.12f, 0.16f, 1.0f};
    Engine::Label& name = Text(root, "ItemName", "", Vector2(-90.0f, 55.0f), Vector2(360.0f, 70.0f), 46.0f,
                               dark, Engine::TextAlignment::MiddleLeft);
    UI::Screen::Upgrade::UpgradeItem::Parts parts;
    for (int i = 0; i < STAR_SLOTS; ++i) {
        // Slots run from x = -240 to -240 + 56 * 4 = -16; at 52 wide they stand 4 apart.
        const Vector2 at(-240.0f + 56.0f * static_cast<float>(i), 0.0f);
        Engine::Image& slot =
            Picture(root, "StarBg" + std::to_string(i), "StarSlot", at, Vector2(52.0f, 52.0f));
        // The lit star is a child of its slot and covers it fully, so switching the star off
        // uncovers the empty slot beneath. The two lists are filled in the same pass and match by
        // index.
        Engine::Image& star = Picture(slot.Owner(), "Star", "StarOn", Vector2(0.0f), Vector2(52.0f, 52.0f));
        parts.starsBg.push_back(&slot.Owner());
        parts.starsOn.push_back(&star.Owner());
    }
    Engine::Image& bar =
        Picture(root, "UsedProgress", "BarBackground", Vector2(-90.0f, -58.0f), Vector2(360.0f, 44.0f));
    Engine::Image& fill = Picture(bar.Owner(), "Fill", "FillBlue", Vector2(0.0f), Vector2(348.0f, 32.0f));
    // A filled image draws just the share given by its fill amount, here from one side to the
    // other. It starts at 0, an empty bar. At 348 x 32 inside 360 x 44 it leaves a rim of 6 all
    // round.
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    // Added to the bar after the fill, so the count stays readable on top of it.
    Engine::Label& count =
        Text(bar.Owner(), "UsedProgressText", "", Vector2(0.0f), Vector2(348.0f, 44.0f), 34.0f);
    Engine::Button& button =
        MakeButton(root, "UpgradeButton", "ButtonGreen", "", Vector2(270.0f, 0.0f), Vector2(270.0f, 120.0f));
    // Made here and not through the button's caption, because the component needs a pointer to
    // this label.
    Engine::Label& caption =
        Text(button.Owner(), "UpgradeText", "", Vector2(0.0f), Vector2(250.0f, 100.0f), 44.0f);
    parts.itemImage = &picture;
    parts.itemName = &name;
    parts.usedProgressFillImage = &fill;
    parts.usedProgressText = &count;
    // The bar's object holds the fill and the count as children, so showing or hiding it takes
    // them along.
    parts.usedProgressBar = &bar.Owner();
    parts.upgradeButton = &button;
    parts.upgradeText = &caption;
    root.AddComponent<UI::Screen::Upgrade::UpgradeItem>().SetParts(parts);
}

void BuildUpgradeItemGroup(SceneObject& root)
{
    Layout::Place(root, Vector2(0.5f), Vector2(0.0f), Vector2(880.0f, 290.0f));
    Engine::Label& title = Text(root, "Title", "", Vector2(0.0f, 110.0f), Vector2(860.0f, 70.0f), 50.0f, GOLD,
                                Engine::TextAlignment::MiddleLeft);
    // Holds the rows beneath the title. Its top edge is at -35 + 105 = 70, just under the title's
    // lower edge at 75, and its height of 210 takes one item row of 200.
    SceneObject& items =
        Layout::Widget(root, "Items", Vector2(0.5f), Vector2(0.0f, -35.0f), Vector2(880.0f, 210.0f));
    Column(items, 10.0f);
    // The group gets the item's template name and the parent for the rows, not finished rows; none
    // exist after this build.
    root.AddComponent<UI::Screen::Upgrade::UpgradeItemGroup>().SetParts(
        {.titleText = &title,
         .itemTemplate = std::string(PeripheryTemplates::UPGRADE_ITEM),
         .itemsParent = &items});
}

void BuildUpgradeItemScreen(SceneObject& root)
{
    ScreenRoot(root);
    SceneObject& panel = RaycastPanel(root, Vector2(0.0f, 0.0f), Vector2(960.0f, 1500.0f));
    Text(panel, "Title", "Item upgrades", Vector2(0.0f, 660.0f), Vector2(760.0f, 110.0f), 72.0f);
    Engine::Button& close =
        MakeButton(panel, "CloseButton", "CloseButton", "", Vector2(400.0f, 690.0f), Vector2(120.0f, 120.0f));
    // The column's area ends at -50 + 640 = 590, below the title, which reaches down to 605.
    // Groups are 290 tall with gaps of 20, so four take 4 * 290 + 3 * 20 = 1220 of its 1280 units.
    SceneObject& groups =
        Layout::Widget(panel, "Groups", Vector2(0.5f), Vector2(0.0f, -50.0f), Vector2(900.0f, 1280.0f));
    Column(groups, 20.0f);
    AddScreenPanelClips(root, 0.8f, OPEN_CLIP_LENGTH, CLOSE_CLIP_LENGTH);
    // As with the group, what is passed is a template name and a parent, so the screen starts with
    // an empty column.
    root.AddComponent<UI::Screen::Upgrade::UpgradeItemScreen>().SetParts(
        {.closeButton = &close,
         .groupTemplate = std::string(PeripheryTemplates::UPGRADE_ITEM_GROUP),
         .root = &groups});
}

// ---- area menu ----

void BuildGate(SceneObject& root)
{
    Layout::Place(root, Vector2(0.5f), Vector2(0.0f), Vector2(820.0f, 150.0f));
    Engine::Image& frame = root.AddComponent<Engine::Image>();
    frame.SetSprite(std::string_view("PanelLight"));
    frame.SetRaycastTarget(true);
    auto& button = root.AddComponent<Engine::Button>();
    // The frame is both the surface that is hit and the graphic the button works on, so the entire
    // row can be tapped.
    button.SetTargetGraphic(&frame);
    // Puts a state picture at the row's left end. The three share one place and size, and the
    // component gets each object separately to switch. Capturing the root by reference is fine as
    // the lambda is used just within this function.
    auto look = [&root](const char* name, std::string_view sprite) -> SceneObject& {
        return Picture(root, name, sprite, Vector2(-330.0f, 0.0f), Vector2(110.0f, 110.0f)).Owner();
    };
    // Later looks draw over earlier ones: a cleared gate shows the active look under the done one.
    SceneObject& unreached = look("UnreachedMode", "GateUnreached");
    SceneObject& active = look("ActiveMode", "GateActive");
    SceneObject& done = look("DoneMode", "GateDone");
    const Color dark{0.12f, 0.12f, 0.16f, 1.0f};
    // "Wave" here and "0" for the reward are starting texts; both labels are handed to the
    // component.
    Engine::Label& name = Text(root, "GateName", "Wave", Vector2(-80.0f, 0.0f), Vector2(340.0f, 90.0f), 52.0f,
                               dark, Engine::TextAlignment::MiddleLeft);
    Picture(root, "CoinIcon", "Coin", Vector2(200.0f, 0.0f), Vector2(80.0f, 80.0f));
    Engine::Label& reward = Text(root, "RewardText", "0", Vector2(320.0f, 0.0f), Vector2(150.0f, 90.0f),
                                 52.0f, dark, Engine::TextAlignment::MiddleLeft);
    root.AddComponent<UI::Screen::MainMenu::GateItemUI>().SetParts({.gateName = &name,
                                                                    .rewardText = &reward,
                                                                    .button = &button,
                                                                    .activeMode = &active,
                                                                    .doneMode = &done,
                                                                    .unreachedMode = &unreached});
}

void BuildAreaMenuScreen(SceneObject& root)
{
    ScreenRoot(root);
    SceneObject& panel = RaycastPanel(root, Vector2(0.0f, 0.0f), Vector2(940.0f, 1240.0f));
    Text(panel, "Title", "Waves", Vector2(0.0f, 530.0f), Vector2(600.0f, 110.0f), 72.0f);
    Engine::Button& back = MakeButton(panel, "BackButton", "Button", "Back", Vector2(-330.0f, 540.0f),
                                      Vector2(220.0f, 110.0f), 46.0f);
    // Gate rows are 150 tall with gaps of 20, so six of them take 6 * 150 + 5 * 20 = 1000 of the
    // 1040 units.
    SceneObject& gates =
        Layout::Widget(panel, "Gates", Vector2(0.5f), Vector2(0.0f, -60.0f), Vector2(840.0f, 1040.0f));
    Column(gates, 20.0f);
    Engine::Label& loading =
        Text(panel, "Loading", "...", Vector2(0.0f, 0.0f), Vector2(300.0f, 100.0f), 60.0f);
    // Starts hidden. The screen is given the object, not the label, so it can switch it on and
    // off.
    loading.Owner().SetActive(false);
    AddScreenPanelClips(root, 0.8f, OPEN_CLIP_LENGTH, CLOSE_CLIP_LENGTH);
    root.AddComponent<UI::Screen::MainMenu::AreaMenuScreen>().SetParts(
        {.container = &gates, .loadingIndicator = &loading.Owner(), .backButton = &back});
}

// ---- resource movers ----

std::function<void(SceneObject&)> MoverBuilder(std::string_view sprite, Common::Enums::ECurrencyType type)
{
    // Returns a builder with the sprite and currency baked in, so that one function serves both
    // movers. The sprite is captured as a view and not as a copy of its characters, so the text
    // passed in must live as long as the registered builder; the string literals used in Register
    // do.
    return [sprite, type](SceneObject& root) {
        Layout::Place(root, Vector2(0.5f), Vector2(0.0f), Vector2(90.0f, 90.0f));
        root.AddComponent<Engine::Image>().SetSprite(sprite);
        Engine::Label& amount = Layout::Text(root, "Amount", "", Vector2(0.5f), Vector2(0.0f, -60.0f),
                                             Vector2(160.0f, 50.0f), 40.0f);
        root.AddComponent<UI::Screen::HUD::MoverItemUI>().SetParts(
            {.wightText = &amount,
             .duration = UI::Screen::HUD::MoverItemUI::DEFAULT_DURATION,
             .resourceType = type});
    };
}

// ---- developer tools ----

void BuildUiTestPanel(SceneObject& root)
{
    // The panel brings its own canvas instead of using ScreenRoot, so it doesn't depend on a
    // canvas above it.
    OwnCanvas(root, PeripheryTemplates::UI_TEST_CANVAS_ORDER);
    // Added before the buttons, because their delegates are bound to this component's address. The
    // panel it is given is the root, thus the canvas with everything on it.
    auto& test = root.AddComponent<UI::Tools::UiTest>();
    test.SetPanel(&root);
    SceneObject& panel = RaycastPanel(root, Vector2(0.0f, -430.0f), Vector2(960.0f, 860.0f));
    Text(panel, "Title", "Developer panel", Vector2(-80.0f, 350.0f), Vector2(700.0f, 100.0f), 60.0f, GOLD,
         Engine::TextAlignment::MiddleLeft);
    MakeButton(panel, "UiTestClose", "CloseButton", "", Vector2(400.0f, 350.0f), Vector2(110.0f, 110.0f))
        .OnClick()
        .AddListener(Engine::Delegate<void()>(&test, &UI::Tools::UiTest::Hide));
    // One button of the panel: its object name, its caption and the UiTest method a tap calls. A
    // new tool needs just a new row in the table below.
    struct Entry
    {
        const char* name;
        const char* caption;
        void (UI::Tools::UiTest::*action)();
    };
    const Entry entries[] = {
        {"UiTestToast", "Toast", &UI::Tools::UiTest::ShowToast},
        {"UiTestSound", "UI sound", &UI::Tools::UiTest::AudioClipTest},
        {"UiTestSettings", "Settings", &UI::Tools::UiTest::OpenSetting},
        {"UiTestPairDice", "Pair dice", &UI::Tools::UiTest::OpenDoubleScreen},
        {"UiTestItemUpgrade", "Item upgrades", &UI::Tools::UiTest::OpenUpgradeItemScreen},
        {"UiTestAreaMenu", "Area menu", &UI::Tools::UiTest::OpenAreaMenu},
        {"UiTestVibrate", "Vibrate", &UI::Tools::UiTest::Vibrate},
        {"UiTestNotification", "Notification", &UI::Tools::UiTest::SetTestNotification},
    };
    // Lays the entries out in two columns, left then right, with a new line every two. Entry 5 is
    // odd, so x = 225, and 5 / 2 = 2 gives y = 190 - 320 = -130. The eight entries end at y =
    // -290; a ninth would land at -450, below the panel's lower edge at -430.
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        const float x = i % 2 == 0 ? -225.0f : 225.0f;
        const float y = 190.0f - 160.0f * static_cast<float>(i / 2);
        MakeButton(panel, entries[i].name, "Button", entries[i].caption, Vector2(x, y),
                   Vector2(420.0f, 130.0f), 48.0f)
            .OnClick()
            .AddListener(Engine::Delegate<void()>(&test, entries[i].action));
    }
}

void BuildVirtualJoystick(SceneObject& root)
{
    // One below the developer panel's order, so that the panel is drawn over the joystick when
    // both are up.
    OwnCanvas(root, PeripheryTemplates::UI_TEST_CANVAS_ORDER - 1);
    SceneObject& area = Child(root, "TouchArea");
    Stretch(area);
    Engine::Image& hit = area.AddComponent<Engine::Image>();
    // Invisible but still hit, which makes the entire canvas the touch surface and not just the
    // ring.
    hit.SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    hit.SetRaycastTarget(true);
    Engine::Image& ring = Picture(area, "JoystickBg", "JoystickBase", Vector2(0.0f), Vector2(260.0f, 260.0f));
    // The knob is a child of the ring, so its position is an offset from the ring's centre and it
    // follows when the ring is moved.
    Picture(ring.Owner(), "Knob", "JoystickKnob", Vector2(0.0f), Vector2(120.0f, 120.0f));
    auto& joystick = area.AddComponent<Duskhollow::UI::VirtualJoystick>();
    // No parts are passed in here, so this call has to come after the ring and the knob have been
    // made.
    joystick.FindParts();
}

} // namespace

// Adds the movers' layer under the given parent, and the crystal target and the manager to the
// HUD's own object. Each call adds a fresh set, so it is meant to run once for a HUD, after its
// coin item is in place.
UI::Screen::HUD::UIFXManager& PeripheryTemplates::AddResourceMovers(SceneObject& parent,
                                                                    UI::Screen::TopBar::HUD& hud)
{
    SceneObject& bar = hud.Owner();
    // A small spot without a picture, 80 units in from the bar's left edge at mid height, that
    // serves as the place crystals fly to.
    SceneObject& crystalTarget = Layout::Widget(bar, std::string(CRYSTAL_TARGET), Vector2(0.0f, 0.5f),
                                                Vector2(80.0f, 0.0f), Vector2(10.0f));
    SceneObject& movers = Child(parent, std::string(RESOURCE_MOVERS));
    Stretch(movers);
    UI::Screen::TopBar::HUDItem* coin = hud.CoinHud();
    // Either the coin item or its image may be absent; the coins then fly to the bar itself, so
    // the target is never null.
    Engine::Image* coinImage = coin != nullptr ? coin->ItemImage() : nullptr;
    std::vector<UI::Screen::HUD::ResourceInfo> targets;
    targets.push_back(
        {.ResourceType = Common::Enums::ECurrencyType::Coin,
         .TargetPosition = Engine::Ref<SceneObject>(coinImage != nullptr ? &coinImage->Owner() : &bar),
         .MoverTemplate = std::string(COIN_MOVER)});
    targets.push_back({.ResourceType = Common::Enums::ECurrencyType::Crystal,
                       .TargetPosition = Engine::Ref<SceneObject>(&crystalTarget),
                       .MoverTemplate = std::string(CRYSTAL_MOVER)});
    auto& manager = bar.AddComponent<UI::Screen::HUD::UIFXManager>();
    // The list is moved into the manager and must not be read here afterwards.
    manager.SetParts(&movers, std::move(targets));
    return manager;
}

// The names are copied into strings for the registry. Registering builds nothing yet, so the order
// of these calls doesn't matter, even for templates that refer to each other by name.
void PeripheryTemplates::Register(Engine::World& world)
{
    Engine::TemplateRegistry& templates = world.Templates();
    templates.Register(std::string(DOUBLE_SCREEN), &BuildDoubleScreen);
    templates.Register(std::string(UPGRADE_ITEM_SCREEN), &BuildUpgradeItemScreen);
    templates.Register(std::string(UPGRADE_ITEM_GROUP), &BuildUpgradeItemGroup);
    templates.Register(std::string(UPGRADE_ITEM), &BuildUpgradeItem);
    templates.Register(std::string(AREA_MENU_SCREEN), &BuildAreaMenuScreen);
    templates.Register(std::string(GATE_ITEM), &BuildGate);
    // MoverBuilder runs right here, and what is registered is the function it returns. The
    // currency must match the one paired with the same mover name in AddResourceMovers.
    templates.Register(std::string(COIN_MOVER), MoverBuilder("Coin", Common::Enums::ECurrencyType::Coin));
    templates.Register(std::string(CRYSTAL_MOVER),
                       MoverBuilder("Crystal", Common::Enums::ECurrencyType::Crystal));
    templates.Register(std::string(UI_TEST_PANEL), &BuildUiTestPanel);
    templates.Register(std::string(VIRTUAL_JOYSTICK), &BuildVirtualJoystick);
}

} // namespace Templates
