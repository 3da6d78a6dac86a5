/*
 * Builds the daily calendar in code: one builder makes the screen, another a single day's card,
 * and Register stores both under their names. The screen's builder creates no cards; it gives the
 * screen component a bare container, the card template's name and PlaceCard, which works out where
 * a card sits in its row. Both builders make their widgets first and add the behaviour last,
 * because SetParts takes pointers to widgets that must already exist.
 */
#include "game/templates/DailyRewardTemplates.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/systems/localization/LocalizeText.h"
#include "game/templates/ScreenPanelClips.h"
#include "game/templates/WidgetLayout.h"
#include "game/ui/screen/daily_reward/DailyRewardScreen.h"
#include "game/ui/screen/daily_reward/RewardItemUI.h"

#include <algorithm>
#include <string>

namespace Templates {

namespace {

using Engine::Vector2;
using Systems::Localization::LocalizeText;

// Four cards and three gaps take 4 * 200 + 3 * 20 = 860 units, which fits the 900-unit reward
// container; a fifth card would need 1080 and overrun even the 960-unit panel.
constexpr float CARD_WIDTH = 200.0f;
constexpr float CARD_HEIGHT = 260.0f;
constexpr float CARD_GAP = 20.0f;
constexpr int CARDS_PER_ROW = 4;
const Vector2 CENTER(0.5f, 0.5f);
const Engine::Color INK(0.16f, 0.13f, 0.10f, 1.0f);

Engine::Label& Text(Engine::SceneObject& parent, std::string name, std::string key, Vector2 position,
                    Vector2 size, float fontSize, Engine::Color colour = Engine::Color::White())
{
    Engine::Label& label =
        Layout::Text(parent, std::move(name), std::string(), CENTER, position, size, fontSize, colour);
    // Only a label given a key is bound to LocalizeText; without one it keeps the blank text it
    // was created with until other code sets it.
    if (!key.empty()) {
        LocalizeText::Show(&label, std::move(key));
    }
    return label;
}

void BuildRewardItem(Engine::SceneObject& root)
{
    Layout::Place(root, CENTER, Vector2(0.0f), Vector2(CARD_WIDTH, CARD_HEIGHT));
    auto& frame = root.AddComponent<Engine::Image>();
    frame.SetSprite("PanelLight");
    Engine::Label& day = Text(root, "DayText", "", Vector2(0.0f, 95.0f), Vector2(190.0f, 56.0f), 38.0f, INK);
    Engine::Image& icon =
        Layout::Picture(root, "Icon", "Coin", CENTER, Vector2(0.0f, 5.0f), Vector2(100.0f, 100.0f));
    Engine::Label& amount =
        Text(root, "AmountText", "", Vector2(0.0f, -90.0f), Vector2(190.0f, 56.0f), 42.0f, INK);
    // Added after the other widgets and at the card's full size, so that as the last child it lies
    // over them; half-opaque black dims them without hiding them.
    Engine::Image& overlay = Layout::Picture(root, "Overlay", "PanelLight", CENTER, Vector2(0.0f),
                                             Vector2(CARD_WIDTH, CARD_HEIGHT));
    overlay.SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.5f});
    auto& card = root.AddComponent<UI::Screen::DailyReward::RewardItemUI>();
    card.SetParts(&icon, &amount, &day, &overlay);
}

// Centres each row by its own card count, so a short last row sits in the middle. Expects 0 <=
// index < count. For index 5 of 7: row 1 holds three cards, column is 1, rowWidth is 640, so x =
// -320 + 100 + 220 = 0 and y = -280.
void PlaceCard(UI::Screen::DailyReward::RewardItemUI& card, int index, int count)
{
    const int row = index / CARDS_PER_ROW;
    const int inRow = std::min(CARDS_PER_ROW, count - row * CARDS_PER_ROW);
    const int column = index % CARDS_PER_ROW;
    const float rowWidth = static_cast<float>(inRow) * CARD_WIDTH + static_cast<float>(inRow - 1) * CARD_GAP;
    const float x =
        -rowWidth / 2.0f + CARD_WIDTH / 2.0f + static_cast<float>(column) * (CARD_WIDTH + CARD_GAP);
    const float y = -static_cast<float>(row) * (CARD_HEIGHT + CARD_GAP);
    if (auto* rect = card.Owner().GetComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition(Vector2(x, y));
    }
}

void BuildDailyRewardScreen(Engine::SceneObject& root)
{
    Layout::Stretch(root);
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::UiRaycaster>();
    Engine::SceneObject& panel =
        Layout::Picture(root, "Panel", "Panel", CENTER, Vector2(0.0f, 40.0f), Vector2(960.0f, 1180.0f))
            .Owner();
    // The pointer needs no null check, since the panel is the owner of the Image that
    // Layout::Picture has just returned.
    panel.GetComponent<Engine::Image>()->SetRaycastTarget(true);
    Text(panel, "Title", "daily.title", Vector2(0.0f, 480.0f), Vector2(760.0f, 110.0f), 64.0f);
    Engine::Button& close = Layout::PictureButton(panel, "CloseButton", "CloseButton", CENTER,
                                                  Vector2(410.0f, 520.0f), Vector2(120.0f, 120.0f));

    // PlaceCard's y = 0 is this container's centre, and further rows hang below its rectangle. A
    // second row is centred at 250 - 280 = -30 in the panel and ends at -160, just above the
    // caption's top edge at -165; a third row would cover the caption and timer.
    Engine::SceneObject& container =
        Layout::Widget(panel, "RewardContainer", CENTER, Vector2(0.0f, 250.0f), Vector2(900.0f, CARD_HEIGHT));

    Text(panel, "NextCaption", "daily.nextIn", Vector2(0.0f, -200.0f), Vector2(820.0f, 70.0f), 44.0f);
    Engine::Label& timer =
        Text(panel, "TimerText", "", Vector2(0.0f, -280.0f), Vector2(600.0f, 90.0f), 70.0f);
    Engine::Button& claim = Layout::PictureButton(panel, "ClaimButton", "ButtonGreen", CENTER,
                                                  Vector2(0.0f, -440.0f), Vector2(520.0f, 150.0f));
    Text(claim.Owner(), "Caption", "daily.claim", Vector2(0.0f), Vector2(500.0f, 150.0f), 60.0f);

    AddScreenPanelClips(root, 0.8f, 0.25f, 0.15f);
    auto& screen = root.AddComponent<UI::Screen::DailyReward::DailyRewardScreen>();
    screen.SetParts({.rewardContainer = &container,
                     .cardTemplate = std::string(DailyRewardTemplates::REWARD_ITEM),
                     .claimButton = &claim,
                     .timerText = &timer,
                     .closeButton = &close,
                     .placeCard = &PlaceCard});
}

} // namespace

void DailyRewardTemplates::Register(Engine::World& world)
{
    Engine::TemplateRegistry& templates = world.Templates();
    templates.Register(std::string(DAILY_REWARD_SCREEN), &BuildDailyRewardScreen);
    templates.Register(std::string(REWARD_ITEM), &BuildRewardItem);
}

} // namespace Templates
