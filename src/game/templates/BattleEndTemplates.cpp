/*
 * Builds the object trees for the battle's end and progress views in code: screens, reward views,
 * card effects, the wave cell and the wave bar. Register binds names to builder functions and
 * builds nothing itself. A builder receives a root object, fills it with children through the
 * small layout helpers at the top, and in most cases ends by adding a game component and handing
 * it pointers to the children it works with. AddWavesProgressBar differs in that it creates its
 * canvas at once in the world it is given. Templates refer to one another by name, so the names
 * passed in a Parts struct must also be registered here.
 */
#include "game/templates/BattleEndTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiRaycaster.h"
#include "game/managements/core/WavesProgressBar.h"
#include "game/systems/localization/LocalizeText.h"
#include "game/templates/ScreenPanelClips.h"
#include "game/templates/WidgetLayout.h"
#include "game/ui/screen/LoseScreen.h"
#include "game/ui/screen/RewardItemWin.h"
#include "game/ui/screen/WinScreen.h"
#include "game/ui/screen/gameplay/WaveInfo.h"
#include "game/ui/screen/perk/AtoBItemUI.h"
#include "game/ui/screen/perk/PerkScreen.h"

#include <algorithm>
#include <array>
#include <string>

namespace Templates {

namespace {

using Systems::Localization::LocalizeText;
// Points at a static function, so it is called as Localized(label, key). The labels passed to it
// are created with empty text, and the key stands in for the wording.
constexpr auto Localized = &LocalizeText::Localized;

using Engine::Vector2;

constexpr float OPEN_CLIP_LENGTH = 0.3f;
// Used by both the cell template and the bar that lines the cells up. The bar leaves child sizes
// alone, so cells stand 122 + 10 = 132 units apart, centre to centre. A change to either value
// changes how many cells fit the bar's 660-wide view.
constexpr float WAVE_CELL_WIDTH = 122.0f;
constexpr float WAVE_CELL_SPACING = 10.0f;
constexpr float CLOSE_CLIP_LENGTH = 0.2f;
const Engine::Color GOLD{1.0f, 0.84f, 0.3f, 1.0f};
const Engine::Color SOFT_WHITE{0.92f, 0.94f, 1.0f, 1.0f};

// Fixes the anchor argument at the centre, so a position given to this helper, or to Text, Picture
// and MakeButton, is an offset from the middle of the parent, with positive y going up.
Engine::RectTransform& Place(Engine::SceneObject& object, Vector2 position, Vector2 size)
{
    return Layout::Place(object, Vector2(0.5f), position, size);
}

// The common start of the three screen builders. Anchors from 0 to 1 with a zero size delta make
// the root exactly as large as its parent. The canvas and raycaster are added without a check, so
// call it once per root.
void ScreenRoot(Engine::SceneObject& root)
{
    Engine::RectTransform* rect = root.GetComponent<Engine::RectTransform>();
    // A root may arrive with a RectTransform already on it; that one is reused so that the object
    // does not get a second.
    if (rect == nullptr) {
        rect = &root.AddComponent<Engine::RectTransform>();
    }
    rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect->SetSizeDelta(Vector2(0.0f));
    rect->SetAnchoredPosition(Vector2(0.0f));
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::UiRaycaster>();
}

using Layout::Child;

Engine::Label& Text(Engine::SceneObject& parent, std::string name, std::string text, Vector2 position, Vector2 size,
                    float fontSize, Engine::Color color = Engine::Color::White(),
                    Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter)
{
    Engine::Label& label = Layout::Text(parent, std::move(name), std::move(text), Vector2(0.5f), position,
                                        size, fontSize, color, alignment);
    // Labels lie on top of buttons. Left as a raycast target, a caption could take the tap meant
    // for the button under it.
    label.SetRaycastTarget(false);
    return label;
}

// A decorative image that lets taps through, for the same reason as Text. A caller that wants the
// image to catch taps turns the raycast target on again, as MakePanel does.
Engine::Image& Picture(Engine::SceneObject& parent, std::string name, std::string_view sprite, Vector2 position,
                       Vector2 size)
{
    Engine::Image& image = Layout::Picture(parent, std::move(name), sprite, Vector2(0.5f), position, size);
    image.SetRaycastTarget(false);
    return image;
}

// The caption is a localization key, not the wording to show. An empty one creates no label at
// all, which the revive button and the perk cards use because they lay out their own texts.
Engine::Button& MakeButton(Engine::SceneObject& parent, std::string name, std::string_view sprite, std::string caption,
                           Vector2 position, Vector2 size)
{
    Engine::Button& button =
        Layout::PictureButton(parent, std::move(name), sprite, Vector2(0.5f), position, size);
    if (!caption.empty()) {
        Localized(Text(button.Owner(), "Caption", std::string(), Vector2(0.0f), size, 60.0f),
                  std::move(caption));
    }
    return button;
}

// A horizontal bar: its background and a filled image over it, with a label on top; returns the fill.
Engine::Image& Bar(Engine::SceneObject& parent, Vector2 position, Vector2 size, std::string_view fillSprite)
{
    // Only the background and the fill are made here; callers add the label. They get the fill
    // back and reach the bar through its parent.
    Engine::SceneObject& bar = Picture(parent, "ProgressBar", "BarBackground", position, size).Owner();
    // The fill is 16 units smaller in both directions, leaving a rim of 8 on each side: a 700 x 80
    // bar gets a 684 x 64 fill.
    Engine::Image& fill = Picture(bar, "Fill", fillSprite, Vector2(0.0f), size - Vector2(16.0f));
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    return fill;
}

// Hands out a pointer that belongs to the shared sprite library, so whoever stores it must not
// delete it.
const Engine::Sprite* SpriteNamed(std::string_view name)
{
    return Engine::SpriteLibrary::Shared().Find(name);
}

// Gives the win and lose screens the same opening and closing clips, so that a timing changed here
// changes both. The two builders call it once their panel and its children exist.
void PanelClips(Engine::SceneObject& root)
{
    AddScreenPanelClips(root, 0.7f, OPEN_CLIP_LENGTH, CLOSE_CLIP_LENGTH);
}

Engine::SceneObject& MakePanel(Engine::SceneObject& root, Vector2 size)
{
    // The panel's centre is 40 above the screen's, and children are measured from the panel: a
    // title at y 460 stands 500 above the middle of the screen.
    Engine::Image& panel = Picture(root, "Panel", "Panel", Vector2(0.0f, 40.0f), size);
    // Undoes the setting made by Picture, so that a tap between the buttons lands on the panel and
    // not on something behind it.
    panel.SetRaycastTarget(true);
    return panel.Owner();
}

// The order matters: the stretched root first, then the panel and its children, then the clips,
// and the WinScreen component last, because its Parts need the addresses of children that must
// already exist.
void BuildWinScreen(Engine::SceneObject& root)
{
    ScreenRoot(root);
    Engine::SceneObject& panel = MakePanel(root, Vector2(900.0f, 1160.0f));
    Localized(Text(panel, "Title", "", Vector2(0.0f, 460.0f), Vector2(800.0f, 140.0f), 104.0f, GOLD),
              "win.title");
    // The caption ends and the number begins near the same point, whatever the length of the
    // translation. The right-aligned caption spans x -230 to 10, and the left-aligned number spans
    // 30 to 230, so a gap of 20 stays between them.
    Localized(Text(panel, "StageCaption", "", Vector2(-110.0f, 320.0f), Vector2(240.0f, 100.0f), 64.0f,
                   SOFT_WHITE, Engine::TextAlignment::MiddleRight),
              "win.stage");
    Engine::Label& stage = Text(panel, "StageText", "1", Vector2(130.0f, 320.0f), Vector2(200.0f, 100.0f), 76.0f,
                                GOLD, Engine::TextAlignment::MiddleLeft);
    Engine::Image& fill = Bar(panel, Vector2(0.0f, 190.0f), Vector2(700.0f, 80.0f), "FillGreen");
    // The label goes under the bar, next to the fill and not inside it: fill.Owner() is the fill,
    // and its parent is the bar. Being created after the fill, it comes later among the bar's
    // children.
    Engine::Label& waves =
        Text(fill.Owner().GetTransform().Parent()->Owner(), "WaveProgressText", " 0/0", Vector2(0.0f),
             Vector2(700.0f, 80.0f), 52.0f);
    Localized(
        Text(panel, "RewardsCaption", "", Vector2(0.0f, 60.0f), Vector2(700.0f, 90.0f), 56.0f, SOFT_WHITE),
        "win.rewards");

    // The coin and the upgrade icons in one row; the screen scales the row down when they are more than it
    // holds.
    Engine::SceneObject& rewards = Child(panel, "RewardsList");
    // At their own widths, the coin view (220) and three icons (170 each) with gaps of 20 take 220
    // + 510 + 60 = 790 of the 800 units. A fourth icon would need 980.
    Place(rewards, Vector2(0.0f, -120.0f), Vector2(800.0f, 240.0f));
    auto& layout = rewards.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(20.0f);
    layout.SetAlignment(Engine::ChildAlignment::MiddleCenter);

    Engine::Button& next = MakeButton(panel, "ContinueButton", "ButtonGreen", "win.continue",
                                      Vector2(0.0f, -410.0f), Vector2(620.0f, 190.0f));
    PanelClips(root);
    UI::Screen::WinScreen::Parts parts;
    parts.continueButton = &next;
    parts.stageText = &stage;
    parts.waveProgressText = &waves;
    parts.rewardsList = &rewards.GetTransform();
    // The reward views are passed by template name, not as objects. Both names must be registered
    // under the same constants, which Register does, for the screen to be able to create them.
    parts.rewardItemTemplate = std::string(BattleEndTemplates::REWARD_ITEM_WIN);
    parts.coinRewardTemplate = std::string(BattleEndTemplates::REWARD_COIN_ITEM_WIN);
    parts.fillProgress = &fill;
    // These Parts own two strings, so they are moved in. The lose screen's Parts are assigned
    // nothing but pointers and are passed as they are.
    root.AddComponent<UI::Screen::WinScreen>().SetParts(std::move(parts));
}

// Follows the same steps as BuildWinScreen, with a second button and a price in place of the
// reward row.
void BuildLoseScreen(Engine::SceneObject& root)
{
    ScreenRoot(root);
    Engine::SceneObject& panel = MakePanel(root, Vector2(900.0f, 1160.0f));
    Localized(Text(panel, "Title", "", Vector2(0.0f, 460.0f), Vector2(800.0f, 140.0f), 104.0f,
                   Engine::Color(1.0f, 0.45f, 0.4f, 1.0f)),
              "lose.title");
    Engine::Label& stage =
        Text(panel, "StageText", "Stage 1", Vector2(0.0f, 330.0f), Vector2(700.0f, 100.0f), 68.0f, SOFT_WHITE);
    Localized(Text(panel, "WaveCaption", "", Vector2(-110.0f, 230.0f), Vector2(240.0f, 90.0f), 56.0f,
                   SOFT_WHITE, Engine::TextAlignment::MiddleRight),
              "lose.wave");
    Engine::Label& wave = Text(panel, "WaveText", "1", Vector2(130.0f, 230.0f), Vector2(200.0f, 90.0f), 64.0f,
                               GOLD, Engine::TextAlignment::MiddleLeft);
    Engine::Image& fill = Bar(panel, Vector2(0.0f, 120.0f), Vector2(700.0f, 80.0f), "FillRed");
    Engine::Label& waves =
        Text(fill.Owner().GetTransform().Parent()->Owner(), "WaveProgressText", " 0/0", Vector2(0.0f),
             Vector2(700.0f, 80.0f), 52.0f);

    // The revive button: its caption above and the price (a coin and the amount, which grows with the stage
    // and the revives paid, to eight digits and more) on a line of its own below.
    Engine::Button& revive = MakeButton(panel, "ReviveButton", "ButtonGreen", "", Vector2(0.0f, -120.0f),
                                        Vector2(620.0f, 200.0f));
    // MakeButton would centre a caption over the whole button. This one has to leave the lower
    // half free for the price, so the button is made without a caption and the label is placed 45
    // above its centre.
    Localized(Text(revive.Owner(), "Caption", "", Vector2(0.0f, 45.0f), Vector2(580.0f, 90.0f), 60.0f),
              "lose.revive");
    // The coin spans x -205 to -135 and the price label starts at -130. As the price is
    // left-aligned, further digits extend it to the right, up to 270 of the button's 310, and
    // never push it over the coin.
    Picture(revive.Owner(), "CoinIcon", "Coin", Vector2(-170.0f, -45.0f), Vector2(70.0f, 70.0f));
    Engine::Label& cost = Text(revive.Owner(), "CostText", "50", Vector2(70.0f, -45.0f), Vector2(400.0f, 90.0f),
                               56.0f, Engine::Color::White(), Engine::TextAlignment::MiddleLeft);
    Engine::Button& menu = MakeButton(panel, "BackToMenuButton", "ButtonRed", "lose.menu", Vector2(0.0f, -380.0f),
                                      Vector2(520.0f, 160.0f));
    PanelClips(root);
    UI::Screen::LoseScreen::Parts parts;
    parts.backToMenuButton = &menu;
    parts.reviveButton = &revive;
    parts.costText = &cost;
    parts.waveText = &wave;
    parts.stageText = &stage;
    parts.waveProgressText = &waves;
    parts.fillProgress = &fill;
    // The component gets both looks of the revive button. The first names the same sprite that the
    // button is built with above, so change the two together or the button will start in a look
    // that the component does not know.
    parts.reviveSprite = SpriteNamed("ButtonGreen");
    parts.reviveGreyedSprite = SpriteNamed("ButtonGrey");
    root.AddComponent<UI::Screen::LoseScreen>().SetParts(parts);
}

// The card screen's animator: "Show" (the cards coming in) after each deal, then "Idle".
std::shared_ptr<const Engine::AnimatorController> PerkScreenAnimator()
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe. Card screens share this one controller, and the const type keeps
    // one screen's animator from altering it for the others.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        made->name = "PerkScreen";
        // The second state takes its name from PerkScreen's own constant, so the name that the
        // component uses and the name defined here cannot drift apart.
        made->states = {Engine::AnimatorState{"Idle", 1.0f, true, 1.0f, {}},
                        Engine::AnimatorState{std::string(UI::Screen::PerkScreen::SHOW_STATE), 0.4f, false, 1.0f, {}}};
        made->defaultState = "Idle";
        // The single transition leads out of the show state and goes by exit time, with no
        // condition set. None leads into that state, so it has to be started directly by name.
        Engine::AnimatorTransition back;
        back.from = std::string(UI::Screen::PerkScreen::SHOW_STATE);
        back.to = "Idle";
        back.hasExitTime = true;
        made->transitions = {back};
        return made;
    }();
    return controller;
}

// The card screen: three cards side by side in the middle of the screen, each a button ("PerkCard1" to
// "PerkCard3") with its background, the entry's picture, its title and its description, and under them a
// caption on a dark plate (above them stand the enemy's health bar and the wave panel).
void BuildPerkScreen(Engine::SceneObject& root)
{
    // Unlike the win and lose screens, this one has no panel and no panel clips: cards and caption
    // plate hang straight from the root, and an Animator on the root drives the screen.
    ScreenRoot(root);
    // The plate's top edge is at -370 + 60 = -310 and the cards end at -280, which leaves a gap of
    // 30 between them.
    Engine::SceneObject& plate =
        Picture(root, "CaptionPlate", "BarBackground", Vector2(0.0f, -370.0f), Vector2(640.0f, 120.0f)).Owner();
    Localized(Text(plate, "Caption", "", Vector2(0.0f), Vector2(620.0f, 110.0f), 62.0f, GOLD), "perk.choose");
    std::array<UI::Screen::PerkItemUI*, UI::Screen::PerkScreen::MAX_PERK_COUNT> items{};
    constexpr float CARD_WIDTH = 330.0f;
    constexpr float CARD_HEIGHT = 560.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Gives x = -350, 0 and 350 for i = 0, 1 and 2, so the row is 1030 wide on the 1080
        // reference canvas. The 1.0 subtracted is the middle index of three cards; with another
        // MAX_PERK_COUNT the row would no longer be centred.
        const float x = (static_cast<float>(i) - 1.0f) * (CARD_WIDTH + 20.0f);
        Engine::Button& button = MakeButton(root, "PerkCard" + std::to_string(i + 1), "Panel", "", Vector2(x, 0.0f),
                                            Vector2(CARD_WIDTH, CARD_HEIGHT));
        Engine::SceneObject& card = button.Owner();
        UI::Screen::PerkItemUI::Parts parts;
        parts.button = &button;
        // The background is the image on the button object itself, not a child, so it is looked up
        // there.
        parts.backgroundImage = card.GetComponent<Engine::Image>();
        // The card reaches from 280 to -280. The picture takes 235 to 45, the title 32 to -72 and
        // the description -78 to -274, so making one of them taller means moving its neighbours.
        parts.abilityImage = &Picture(card, "AbilityImage", "Blank", Vector2(0.0f, 140.0f), Vector2(190.0f, 190.0f));
        // A title takes up to two lines ("Freezer Arrow" does), the description up to four.
        parts.title = &Text(card, "Title", "", Vector2(0.0f, -20.0f), Vector2(316.0f, 104.0f), 42.0f);
        parts.description =
            &Text(card, "Description", "", Vector2(0.0f, -176.0f), Vector2(306.0f, 196.0f), 36.0f, SOFT_WHITE);
        auto& item = card.AddComponent<UI::Screen::PerkItemUI>();
        item.SetParts(parts);
        items[i] = &item;
        // Cards start hidden and wait to be switched on. This comes after the component has its
        // parts, and the pointer kept in items stays valid because an inactive object still
        // exists.
        card.SetActive(false);
    }
    auto& screen = root.AddComponent<UI::Screen::PerkScreen>();
    screen.SetPerkItems(items);
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(PerkScreenAnimator());
    screen.SetAnimator(&animator);
}

// The flying icon: a soft glow behind the card's picture.
void BuildAtoBItemUI(Engine::SceneObject& root)
{
    // The glow is created before the picture so that it comes first among the children. It is 320
    // against 200 and so reaches 60 beyond the picture on each side.
    Place(root, Vector2(0.0f), Vector2(200.0f, 200.0f));
    Engine::Image& glow = Picture(root, "Glow", "Glow", Vector2(0.0f), Vector2(320.0f, 320.0f));
    // At scale 0 the glow cannot be seen, so the icon appears without it until something scales it
    // up.
    glow.GetTransform().SetLocalScale(Engine::Vector3(0.0f));
    Engine::Image& item = Picture(root, "PerkItem", "Blank", Vector2(0.0f), Vector2(200.0f, 200.0f));
    root.AddComponent<UI::Screen::AtoBItemUI>().SetParts(&glow, &item);
}

// The burst over a tile that a tile card has just placed (played by the card; back to the pool after 1 s).
void BuildChangeTileActionParticle(Engine::SceneObject& root)
{
    auto& particle = root.AddComponent<Engine::ParticleEffect>();
    Engine::ParticleSettings& settings = particle.MutableSettings();
    // With an emission rate of 0, the burst is the sole source of particles. The longest-lived of
    // them lasts 0.8 s, which matches the duration and ends before the object goes back to the
    // pool.
    settings.duration = 0.8f;
    settings.burst = 24;
    settings.emissionRate = 0.0f;
    settings.startLifetimeMin = 0.4f;
    settings.startLifetimeMax = 0.8f;
    settings.startSpeed = 3.0f;
    settings.startSize = 0.2f;
    settings.startColor = Engine::Color(0.55f, 0.9f, 1.0f, 1.0f);
    settings.spread = 75.0f;
    settings.gravity = 2.0f;
}

void BuildRewardItemWin(Engine::SceneObject& root)
{
    // The root has the size of its frame because the win screen's row lays out roots, not their
    // children. The icon inside leaves (170 - 128) / 2 = 21 units of frame on each side.
    Place(root, Vector2(0.0f), Vector2(170.0f, 170.0f));
    Engine::Image& frame = Picture(root, "Frame", "PanelLight", Vector2(0.0f), Vector2(170.0f, 170.0f));
    Engine::Image& icon = Picture(frame.Owner(), "ItemImage", "Blank", Vector2(0.0f), Vector2(128.0f, 128.0f));
    root.AddComponent<UI::Screen::RewardItemWin>().SetParts(&icon);
}

void BuildRewardCoinItemWin(Engine::SceneObject& root)
{
    // The coin takes y 78 to -22 and the amount -20 to -96, so they stack without overlapping
    // inside the 200-high frame. The amount starts empty and is filled in through the component.
    Place(root, Vector2(0.0f), Vector2(220.0f, 200.0f));
    Picture(root, "Frame", "PanelLight", Vector2(0.0f), Vector2(220.0f, 200.0f));
    Picture(root, "CoinIcon", "Coin", Vector2(0.0f, 28.0f), Vector2(100.0f, 100.0f));
    Engine::Label& amount =
        Text(root, "CoinAmountText", "", Vector2(0.0f, -58.0f), Vector2(210.0f, 76.0f), 52.0f,
             Engine::Color(0.45f, 0.3f, 0.05f, 1.0f));
    root.AddComponent<UI::Screen::RewardCoinItemWin>().SetParts(&amount);
}

// Pins an object of fixed size to one point of its parent; the wave bar uses it to hang things
// from the top edge.
Engine::RectTransform& Anchor(Engine::SceneObject& object, Vector2 anchor, Vector2 pivot, Vector2 position,
                             Vector2 size)
{
    Engine::RectTransform& rect = Place(object, position, size);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    // Place has already set this position, but against centred anchors. It is set again because an
    // anchored position is measured from the anchors and pivot, which have just changed.
    rect.SetAnchoredPosition(position);
    return rect;
}


// One wave's cell: a card with the wave's number, the enemy portrait (pulsing with its marker while the
// wave is fought), a dim veil while it waits, a tick once done, and a strip along the bottom that fills.
void BuildWaveInfo(Engine::SceneObject& root)
{
    // The cell starts in its waiting look: the ring and the tick are switched off and the veil is
    // left on. The component receives these three as objects, which it can switch on and off.
    constexpr float W = WAVE_CELL_WIDTH;
    Place(root, Vector2(0.0f), Vector2(W, 136.0f));
    Picture(root, "Frame", "BarBackground", Vector2(0.0f), Vector2(W, 136.0f));

    // Groups the ring and the portrait, so that moving or scaling this one object takes both along
    // and leaves the number and the strip where they are.
    Engine::SceneObject& marker = Child(root, "CurrentWaveLocation");
    // The ring leaves the top-left corner to the wave's number.
    Place(marker, Vector2(0.0f, 10.0f), Vector2(W - 24.0f, W - 24.0f));
    Engine::Image& current = Picture(marker, "CurrentWave", "WaveCurrent", Vector2(0.0f), Vector2(W - 24.0f, W - 24.0f));
    current.Owner().SetActive(false);
    // The portrait takes its sprite's native size; the holder shows it at the cell's scale.
    Engine::SceneObject& holder = Child(marker, "Portrait");
    Place(holder, Vector2(0.0f), Vector2(128.0f, 128.0f));
    // A 128-unit sprite shows at 128 x 0.66, about 84 units, which fits inside the 98-unit ring.
    // The scale sits on the holder, so setting the image's own size does not disturb it.
    holder.GetTransform().SetLocalScale(Engine::Vector3(0.66f, 0.66f, 1.0f));
    Engine::Image& portrait = Picture(holder, "EnemyImage", "Blank", Vector2(0.0f), Vector2(128.0f, 128.0f));
    Engine::Image& veil = Picture(root, "Undone", "White", Vector2(0.0f, 10.0f), Vector2(92.0f, 92.0f));
    veil.SetColor(Engine::Color(0.05f, 0.06f, 0.1f, 0.45f));
    // With W = 122 the tick's centre is at x = 35 and its right edge at 58, just inside the cell's
    // edge at 61. The number mirrors it on the left, with its centre at -47.
    Engine::Image& tick = Picture(root, "Done", "Tick", Vector2(W / 2.0f - 26.0f, 44.0f), Vector2(46.0f, 46.0f));
    tick.Owner().SetActive(false);
    Engine::Label& number =
        Text(root, "WaveNumber", "1", Vector2(-W / 2.0f + 14.0f, 52.0f), Vector2(28.0f, 32.0f), 26.0f, GOLD);

    Engine::SceneObject& sliderObject = Picture(root, "Slider", "BarBackground", Vector2(0.0f, -54.0f),
                                                Vector2(W - 14.0f, 20.0f))
                                            .Owner();
    auto& slider = sliderObject.AddComponent<Engine::Slider>();
    // The strip shows progress and is not a control, so the player must not be able to drag it.
    slider.SetInteractable(false);
    Engine::Image& fill = Picture(sliderObject, "Fill", "FillBlue", Vector2(0.0f), Vector2(0.0f));
    Engine::RectTransform& fillRect = *fill.Owner().GetComponent<Engine::RectTransform>();
    // Unlike the fill made by Bar, this one is sized by its rect: it stretches over its parent,
    // and the slider is handed the rect, not the image.
    fillRect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    fillRect.SetSizeDelta(Vector2(0.0f));
    slider.SetFillRect(&fillRect);
    // Sets the starting value without raising the slider's change event while the cell is still
    // being put together.
    slider.SetValueWithoutNotify(0.0f);

    UI::Screen::Gameplay::WaveInfo::Parts parts;
    parts.waveNumberText = &number;
    parts.enemyImages = {&portrait};
    parts.done = &tick.Owner();
    parts.currentWave = &current.Owner();
    parts.undone = &veil.Owner();
    parts.currentWaveLocation = &marker;
    parts.sliderFillImage = &fill;
    // The component gets three fill sprites and the image they belong on. The strip is built with
    // the blue one.
    parts.greenFill = SpriteNamed("FillGreen");
    parts.blueFill = SpriteNamed("FillBlue");
    parts.redFill = SpriteNamed("FillRed");
    parts.slider = &slider;
    root.AddComponent<UI::Screen::Gameplay::WaveInfo>().SetParts(parts);
}

} // namespace

// Builds at once and is not a registered template, so a second call would add a second canvas with
// its own bar.
Engine::SceneObject& BattleEndTemplates::AddWavesProgressBar(Engine::World& world)
{
    Engine::SceneObject& canvasObject = world.CreateObject(std::string(WAVES_PROGRESS_CANVAS));
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::ScreenOverlay);
    canvas.SetSortingOrder(WAVES_PROGRESS_CANVAS_ORDER);
    auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
    // Scaling from this reference size lets the positions below be written in 1080 x 1920 units,
    // whatever the real screen size.
    scaler.SetMode(Engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Vector2(1080.0f, 1920.0f));

    // The bar's parent (drawn in front after a kill) stretches over the canvas; the two anchors hang from
    // its top edge.
    Engine::SceneObject& parent = Child(canvasObject, "WavesProgress");
    Engine::RectTransform& parentRect = parent.AddComponent<Engine::RectTransform>();
    parentRect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    parentRect.SetSizeDelta(Vector2(0.0f));
    // The start target has the same anchor and offset as the bar, so it marks the bar's resting
    // place; the end target is 270 lower. All three share one parent, which keeps their positions
    // comparable. Move the bar and the start target together.
    Engine::SceneObject& start = Child(parent, "StartTarget");
    Anchor(start, Vector2(0.5f, 1.0f), Vector2(0.5f), Vector2(0.0f, -370.0f), Vector2(10.0f));
    Engine::SceneObject& end = Child(parent, "EndTarget");
    Anchor(end, Vector2(0.5f, 1.0f), Vector2(0.5f), Vector2(0.0f, -640.0f), Vector2(10.0f));

    Engine::SceneObject& bar = Child(parent, "WavesBar");
    // The panel is as wide as fits the screen at the kill's 1.5 times; its view holds the five cells of the
    // longest stages whole (5 x 122 and 4 x 10 is 650 of 660); more scroll.
    Anchor(bar, Vector2(0.5f, 1.0f), Vector2(0.5f), Vector2(0.0f, -370.0f), Vector2(700.0f, 200.0f));
    // The visible panel is a child of the bar and not the bar itself, so it can be hidden while
    // the object with the component stays active.
    Engine::SceneObject& panel = Picture(bar, "ProgressPanel", "Panel", Vector2(0.0f), Vector2(700.0f, 200.0f)).Owner();
    Engine::Label& stage = Text(panel, "StageText", "Stage 1", Vector2(-160.0f, 70.0f), Vector2(320.0f, 56.0f), 40.0f,
                                GOLD, Engine::TextAlignment::MiddleLeft);
    Engine::Label& enemies = Text(panel, "WaveProgressText", "Enemy 1/1", Vector2(160.0f, 70.0f),
                                  Vector2(320.0f, 56.0f), 36.0f, SOFT_WHITE, Engine::TextAlignment::MiddleRight);
    Engine::SceneObject& viewport = Child(panel, "Scroll");
    Place(viewport, Vector2(0.0f, -22.0f), Vector2(660.0f, 140.0f));
    // The content is wider than the view, so the mask cuts off cells that lie outside it.
    viewport.AddComponent<Engine::RectMask>();
    auto& scroll = viewport.AddComponent<Engine::ScrollView>();
    scroll.SetAxes(true, false);
    // Without inertia the row stops as soon as a drag ends and does not drift on.
    scroll.SetInertia(false);
    Engine::SceneObject& content = Child(viewport, "Content");
    Engine::RectTransform& contentRect =
        Anchor(content, Vector2(0.5f), Vector2(0.5f), Vector2(0.0f), Vector2(900.0f, 140.0f));
    auto& layout = content.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(WAVE_CELL_SPACING);
    // Cells keep their built size of 122 x 136. Without forced expansion the spare width of the
    // content is not shared out, so the gap stays at 10 and five cells have their centres at -264,
    // -132, 0, 132 and 264.
    layout.SetChildControlSize(false, false);
    layout.SetChildForceExpand(false, false);
    // The cells sit in the middle of the content, whose centre is the view's: scrolling to a cell centres it.
    layout.SetAlignment(Engine::ChildAlignment::MiddleCenter);
    scroll.SetContent(&contentRect);

    Managements::Core::WavesProgressBar::Parts parts;
    parts.progressPanel = &panel;
    parts.parent = &parent;
    // Cells are made from this template name, so Register must have run before the bar creates its
    // first cell.
    parts.waveInfo = std::string(WAVE_INFO);
    parts.waveContainer = &content;
    parts.scrollRect = &scroll;
    parts.startTarget = &start;
    parts.endTarget = &end;
    parts.waveProgressText = &enemies;
    parts.stageText = &stage;
    bar.AddComponent<Managements::Core::WavesProgressBar>().SetParts(parts);
    // Hidden last, once everything is wired. Only the panel is switched off; the bar and its
    // component stay active and can show it later.
    panel.SetActive(false);
    return canvasObject;
}

// Stores function pointers under names and creates no objects. It has to run before anything asks
// the world for one of these names.
void BattleEndTemplates::Register(Engine::World& world)
{
    Engine::TemplateRegistry& templates = world.Templates();
    templates.Register(std::string(WIN_SCREEN), &BuildWinScreen);
    templates.Register(std::string(LOSE_SCREEN), &BuildLoseScreen);
    templates.Register(std::string(PERK_SCREEN), &BuildPerkScreen);
    templates.Register(std::string(REWARD_ITEM_WIN), &BuildRewardItemWin);
    templates.Register(std::string(REWARD_COIN_ITEM_WIN), &BuildRewardCoinItemWin);
    templates.Register(std::string(WAVE_INFO), &BuildWaveInfo);
    templates.Register(std::string(ATOB_ITEM_UI), &BuildAtoBItemUI);
    templates.Register(std::string(CHANGE_TILE_ACTION_PARTICLE), &BuildChangeTileActionParticle);
}

} // namespace Templates
