/*
 * Assembles the top bar, the coin flight that lands on it, and the templates for the pooled coin
 * and the toast. Small helpers add an image, a label, a button or a sparkle; the builders combine
 * them and pass pointers to the view components through SetParts. The coin icon ties the pieces
 * together: its image and its particle effect sit on one object, and AddRewardEffect reaches both
 * through the HUD, so AddTopBar has to run first.
 */
#include "game/templates/TopBarTemplates.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/templates/PeripheryTemplates.h"
#include "game/templates/WidgetLayout.h"
#include "game/ui/screen/topbar/HUD.h"
#include "game/ui/screen/topbar/HUDItem.h"
#include "game/ui/screen/topbar/HUDRewardEffect.h"
#include "game/ui/screen/topbar/HUDRewardItem.h"
#include "game/ui/screen/topbar/NotificationPopup.h"

#include <algorithm>
#include <string>

namespace Templates {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

constexpr float BAR_HEIGHT = 150.0f;
constexpr float TOAST_CLIP_LENGTH = 0.25f;

using Layout::Place;

using Layout::Widget;

// An empty sprite name leaves the image without a picture, as for the toast's icon. Taps pass
// through unless the caller asks otherwise, which AddButton does.
Engine::Image& AddImage(SceneObject& object, std::string_view sprite, Color color, bool raycast = false)
{
    auto& image = object.AddComponent<Engine::Image>();
    if (!sprite.empty()) {
        image.SetSprite(sprite);
    }
    image.SetColor(color);
    image.SetRaycastTarget(raycast);
    return image;
}

// The label gets a child object stretched over parent, so its text area is whatever size the
// parent widget has; callers size the parent, not the label.
Engine::Label& AddLabel(SceneObject& parent, std::string name, std::string text, float fontSize,
                        Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter)
{
    SceneObject& object = SceneObject::Create(std::move(name), &parent.GetTransform());
    auto& label = object.AddComponent<Engine::Label>();
    label.Rect().SetAnchors(Vector2(0.0f), Vector2(1.0f));
    label.Rect().SetSizeDelta(Vector2(0.0f));
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(Color::White());
    label.SetRaycastTarget(false);
    return label;
}

// Positions count from the middle of the parent's right edge, so a button further left has a more
// negative x. The image takes raycasts because it is the surface that receives the tap.
Engine::Button& AddButton(SceneObject& parent, std::string_view name, std::string_view sprite, Vector2 position,
                          Vector2 size)
{
    SceneObject& object = Widget(parent, std::string(name), Vector2(1.0f, 0.5f), position, size);
    auto& image = AddImage(object, sprite, Color::White(), true);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

// With an emission rate of 0 the burst of 6 is all the effect gives out, and it does not loop. It
// does not play on creation, so whoever holds the effect has to start it.
Engine::ParticleEffect& AddSparkle(SceneObject& object)
{
    auto& particle = object.AddComponent<Engine::ParticleEffect>();
    Engine::ParticleSettings& settings = particle.MutableSettings();
    settings.duration = 0.4f;
    settings.looping = false;
    settings.startColor = Color{1.0f, 0.85f, 0.3f, 1.0f};
    settings.startSize = 0.12f;
    settings.startLifetimeMin = 0.2f;
    settings.startLifetimeMax = 0.4f;
    settings.emissionRate = 0.0f;
    settings.burst = 6;
    settings.playOnAwake = false;
    return particle;
}

// The pooled flying coin: a small coin picture.
void BuildCoinItem(SceneObject& root)
{
    Place(root, Vector2(0.5f), Vector2(0.0f), Vector2(70.0f, 70.0f));
    AddImage(root, "Coin", Color::White());
    root.AddComponent<UI::Screen::TopBar::HUDRewardItem>();
}

// The toast: a dark rounded strip with an optional icon and a line of text, sliding in from above.
void BuildToast(SceneObject& root)
{
    // The template's root has no size and serves as an anchor point; the child strip, 500 above
    // it, is what is drawn and animated.
    Place(root, Vector2(0.5f), Vector2(0.0f), Vector2(0.0f));
    SceneObject& strip = Widget(root, "Root", Vector2(0.5f), Vector2(0.0f, 500.0f), Vector2(760.0f, 120.0f));
    auto& stripRect = *strip.GetComponent<Engine::RectTransform>();
    AddImage(strip, "Toast", Color::White());
    SceneObject& icon = Widget(strip, "Icon", Vector2(0.0f, 0.5f), Vector2(70.0f, 0.0f), Vector2(80.0f, 80.0f));
    auto& iconImage = AddImage(icon, "", Color::White());
    // Starts hidden, because the image has no sprite yet and a toast may come without an icon.
    icon.SetActive(false);
    SceneObject& textArea = Widget(strip, "Text", Vector2(0.5f), Vector2(30.0f, 0.0f), Vector2(620.0f, 100.0f));
    auto& text = AddLabel(textArea, "Label", "", 46.0f);
    auto& animation = strip.AddComponent<Engine::ClipAnimation>();
    // Unscaled time keeps the toast moving when the game's time scale is slowed or set to 0.
    animation.SetUnscaled(true);
    auto slide = [](float from, float to) {
        return [from, to](SceneObject& object, float time) {
            {
                // Time is turned into a share of the clip and held in range. Halfway, at 0.125 s,
                // t is 0.5: the show clip gives 0.6 + 0.4 * 0.5 = 0.8 and the hide clip 0.5.
                const float t = std::clamp(time / TOAST_CLIP_LENGTH, 0.0f, 1.0f);
                object.GetTransform().SetLocalScale(Engine::Vector3(from + (to - from) * t));
            }
        };
    };
    // The names come from NotificationPopup's own constants, so a rename there carries over to the
    // clips.
    animation.AddClip(Engine::AnimationClip{.name = std::string(UI::Screen::TopBar::NotificationPopup::SHOW_CLIP),
                                            .length = TOAST_CLIP_LENGTH,
                                            .sample = slide(0.6f, 1.0f)});
    animation.AddClip(Engine::AnimationClip{.name = std::string(UI::Screen::TopBar::NotificationPopup::HIDE_CLIP),
                                            .length = TOAST_CLIP_LENGTH,
                                            .sample = slide(1.0f, 0.0f)});
    auto& popup = root.AddComponent<UI::Screen::TopBar::NotificationPopup>();
    popup.SetParts({.root = &stripRect, .text = &text, .image = &iconImage, .animation = &animation});
}

} // namespace

UI::Screen::TopBar::HUD& TopBarTemplates::AddTopBar(SceneObject& parent)
{
    SceneObject& bar = SceneObject::Create(std::string(TOP_BAR), &parent.GetTransform());
    auto& rect = bar.AddComponent<Engine::RectTransform>();
    // Stretched across the parent's width and hung from its top edge: with the offset of -20 and a
    // height of 150 it covers 20 to 170 below the top.
    rect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    rect.SetPivot(Vector2(0.5f, 1.0f));
    rect.SetSizeDelta(Vector2(0.0f, BAR_HEIGHT));
    rect.SetAnchoredPosition(Vector2(0.0f, -20.0f));

    // The coin counter at the top right: a dark pill with the coin and the amount.
    SceneObject& coin = Widget(bar, std::string(COIN_HUD), Vector2(1.0f, 0.5f), Vector2(-190.0f, 0.0f),
                               Vector2(320.0f, 110.0f));
    AddImage(coin, "Panel", Color(0.08f, 0.08f, 0.12f, 0.85f));
    SceneObject& icon = Widget(coin, "CoinIcon", Vector2(0.0f, 0.5f), Vector2(55.0f, 0.0f), Vector2(90.0f, 90.0f));
    auto& iconImage = AddImage(icon, "Coin", Color::White());
    AddSparkle(icon);
    SceneObject& amount = Widget(coin, "Amount", Vector2(0.0f, 0.5f), Vector2(200.0f, 0.0f), Vector2(210.0f, 100.0f));
    auto& amountText = AddLabel(amount, "Label", "0", 58.0f);
    auto& item = coin.AddComponent<UI::Screen::TopBar::HUDItem>();
    // The effect is fetched from the icon, so AddSparkle has to have run before this.
    item.SetParts({.currencyType = Common::Enums::ECurrencyType::Coin,
                   .currencyText = &amountText,
                   .particleSystem = icon.GetComponent<Engine::ParticleEffect>(),
                   .itemImage = &iconImage});

    // Left of the counter: settings, and the daily reward.
    Engine::Button& setting =
        AddButton(bar, SETTING_BUTTON, "SettingsButton", Vector2(-430.0f, 0.0f), Vector2(110.0f, 110.0f));
    // With centred pivots the counter covers 30 to 350 from the right edge, the settings button
    // 375 to 485 and this one 505 to 615, so widening one means moving those to its left.
    Engine::Button& daily =
        AddButton(bar, DAILY_REWARD_BUTTON, "DailyRewardButton", Vector2(-560.0f, 0.0f), Vector2(110.0f, 110.0f));

    auto& hud = bar.AddComponent<UI::Screen::TopBar::HUD>();
    hud.SetParts({.setting = &setting, .dailyRewardButton = &daily, .coinHUD = &item});
    // The resource movers fly to the bar's targets; the HUD initialises them.
    PeripheryTemplates::AddResourceMovers(parent, hud);
    return hud;
}

UI::Screen::TopBar::HUDRewardEffect& TopBarTemplates::AddRewardEffect(SceneObject& parent,
                                                                     UI::Screen::TopBar::HUD& hud)
{
    SceneObject& object = SceneObject::Create("HUDRewardEffect", &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    auto& effect = object.AddComponent<UI::Screen::TopBar::HUDRewardEffect>();
    UI::Screen::TopBar::HUDItem* coin = hud.CoinHud();
    // A missing counter or image ends in null here, and the effect is still built, with null for
    // its destination and particle system.
    Engine::Image* image = coin != nullptr ? coin->ItemImage() : nullptr;
    effect.SetParts({.destination = image != nullptr ? &image->GetTransform() : nullptr,
                     .particleSystem = image != nullptr ? image->Owner().GetComponent<Engine::ParticleEffect>() : nullptr,
                     .radius = UI::Screen::TopBar::HUDRewardEffect::RADIUS});
    return effect;
}

void TopBarTemplates::Register(Engine::World& world)
{
    Engine::TemplateRegistry& templates = world.Templates();
    // Only the function is handed over here; the coin itself is built when the template is used.
    templates.Register(std::string(HUD_COIN_ITEM), BuildCoinItem);
    templates.Register(std::string(TOAST_PREFAB), BuildToast);
}

} // namespace Templates
