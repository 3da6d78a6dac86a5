/*
 * Builds the battle HUD in code as a tree of widgets under one root and wires the pieces together.
 * Small helpers make images, stretched labels and banners, and AddTo calls them from the health
 * bar down to the full-screen flash, collecting pointers in one SceneReferences struct as it goes.
 * Components with parts of their own are configured right after those parts exist, and the canvas
 * that drives the HUD is added at the end, when the struct is filled.
 */
#include "game/ui/gameplay/GameplayHudBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/systems/localization/LocalizeText.h"
#include "game/templates/HeroTemplates.h"
#include "game/templates/WidgetLayout.h"
#include "game/ui/gameplay/AttackHUD.h"
#include "game/ui/gameplay/BloodEffect.h"
#include "game/ui/gameplay/GameplayCanvas.h"
#include "game/ui/screen/perk/PerkVisualIndicator.h"
#include "game/ui/screen/perk/PerksAtoBUI.h"

#include <string>

namespace UI::Gameplay {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

using Templates::Layout::Place;

using Templates::Layout::Widget;

// A null sprite leaves the image without one, so the colour alone decides how it looks. Raycasts
// are turned off because these images are decoration and must not take taps meant for the
// controls.
Engine::Image& AddImage(SceneObject& object, const char* sprite, Color color)
{
    auto& image = object.AddComponent<Engine::Image>();
    if (sprite != nullptr) {
        image.SetSprite(sprite);
    }
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// The anchors span the parent from corner to corner and the size delta is zero, so the label takes
// exactly its parent's rectangle. To move or resize a text, change the widget that holds it.
// Alignment then places the glyphs inside that box.
Engine::Label& AddLabel(SceneObject& parent, const char* name, const std::string& text, float fontSize, Color color,
                        Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter)
{
    SceneObject& object = SceneObject::Create(name, &parent.GetTransform());
    auto& label = object.AddComponent<Engine::Label>();
    label.Rect().SetAnchors(Vector2(0.0f), Vector2(1.0f));
    label.Rect().SetSizeDelta(Vector2(0.0f));
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

// A banner showing the text of a key.
SceneObject& Banner(SceneObject& root, const char* name, const char* key, Color color)
{
    // Both turn banners use this same position, so they would cover each other if shown together.
    // The label starts empty because its text comes from the key, and the banner starts inactive
    // until the canvas shows it.
    SceneObject& banner = Widget(root, name, Vector2(0.5f, 1.0f), Vector2(0.0f, -330.0f), Vector2(560.0f, 110.0f));
    AddImage(banner, "Panel", Color(0.08f, 0.08f, 0.12f, 0.8f));
    Systems::Localization::LocalizeText::Localized(AddLabel(banner, "Label", "", 64.0f, color), key);
    banner.SetActive(false);
    return banner;
}

// The perk icons, one under the other down the left edge below the attack box (the double shot carries its
// turns), and the layer the chosen cards' icons fly over, with the screen's centre they start from.
void AddPerkHud(SceneObject& root, GameplayCanvas::SceneReferences& references)
{
    SceneObject& column =
        Widget(root, "PerkIndicators", Vector2(0.0f, 1.0f), Vector2(70.0f, -720.0f), Vector2(110.0f, 660.0f));
    // Slots step down by 110 units from -55, so slot 0 sits at -55, slot 2 at -275 and slot 5 at
    // -605. Six slots fill the column's height of 660, and a seventh would need a taller column.
    // Icons are 96 high, which leaves 14 units between neighbours.
    const auto icon = [&column](const char* name, const char* sprite, int slot) -> SceneObject& {
        SceneObject& object =
            Widget(column, name, Vector2(0.5f, 1.0f), Vector2(0.0f, -55.0f - 110.0f * static_cast<float>(slot)),
                   Vector2(96.0f, 96.0f));
        AddImage(object, sprite, Color::White());
        object.SetActive(false);
        return object;
    };
    UI::Screen::PerkVisualIndicator::Parts parts;
    parts.extraDiceOneTime = &icon("ExtraDice", "PerkExtraDice", 0);
    parts.doubleShootStage = &icon("DoubleShoot", "PerkDoubleShot", 1);
    parts.unseenArrowStage = &icon("UnseenArrow", "PerkKnife", 2);
    parts.haloArmor = &icon("HaloArmor", "PerkHalo", 3);
    parts.maxHp = &icon("MaxHp", "PerkMaxHp", 4);
    parts.hpRegen = &icon("HpRegen", "PerkRegen", 5);
    // Parented to the double shot icon, so the number is hidden and shown along with it and needs
    // no switching of its own.
    SceneObject& counter = Widget(*parts.doubleShootStage, "Counter", Vector2(1.0f, 0.0f), Vector2(-8.0f, 14.0f),
                                  Vector2(48.0f, 48.0f));
    parts.doubleShotCounter =
        &AddLabel(counter, "Label", "", 40.0f, Color(1.0f, 0.9f, 0.3f, 1.0f));
    auto& indicator = column.AddComponent<UI::Screen::PerkVisualIndicator>();
    indicator.SetParts(parts);
    references.perkVisualIndicator = &indicator;

    SceneObject& layer = Widget(root, "PerksAtoB", Vector2(0.5f), Vector2(0.0f), Vector2(1080.0f, 1920.0f));
    // A small object with no image: it serves as a position, the point handed to SetParts for the
    // flights to start from.
    SceneObject& centre = Widget(layer, "ScreenCentre", Vector2(0.5f), Vector2(0.0f), Vector2(10.0f));
    auto& flights = layer.AddComponent<UI::Screen::PerksAtoBUI>();
    flights.SetParts(std::string(UI::Screen::PerksAtoBUI::ATOB_ITEM_TEMPLATE), &centre.GetTransform());
    references.perksAtoBUI = &flights;
}

} // namespace

// Nothing here looks for an earlier HUD, so call it once per root; a second call would add a
// second set of widgets and another canvas component.
GameplayCanvas& GameplayHudBuilder::AddTo(SceneObject& root, Engine::Button& rollButton)
{
    GameplayCanvas::SceneReferences references;
    references.rollButton = &rollButton;
    SceneObject& buttonObject = rollButton.Owner();
    // A group already on the button is reused, so the button does not end up with two groups
    // setting its visibility.
    auto* group = buttonObject.GetComponent<Engine::CanvasGroup>();
    references.rollButtonGroup = group != nullptr ? group : &buttonObject.AddComponent<Engine::CanvasGroup>();
    references.rollButtonText = buttonObject.GetComponentInChildren<Engine::Label>();

    // Health: top left.
    SceneObject& health =
        Widget(root, "HealthObject", Vector2(0.0f, 1.0f), Vector2(300.0f, -90.0f), Vector2(540.0f, 110.0f));
    AddImage(health, "Panel", Color(0.08f, 0.08f, 0.12f, 0.8f));
    SceneObject& heart = Widget(health, "Heart", Vector2(0.0f, 0.5f), Vector2(55.0f, 0.0f), Vector2(80.0f, 80.0f));
    AddLabel(heart, "Glyph", "HP", 46.0f, Color(1.0f, 0.35f, 0.35f, 1.0f));
    SceneObject& barBack =
        Widget(health, "BarBackground", Vector2(0.0f, 0.5f), Vector2(310.0f, 0.0f), Vector2(420.0f, 70.0f));
    AddImage(barBack, "BarBackground", Color(0.2f, 0.2f, 0.22f, 1.0f));
    SceneObject& bar = Widget(health, "HealthBar", Vector2(0.0f, 0.5f), Vector2(310.0f, 0.0f), Vector2(410.0f, 60.0f));
    auto& fill = AddImage(bar, "FillRed", Color(0.85f, 0.2f, 0.2f, 1.0f));
    // A filled image is cut off by its fill amount instead of being resized, so 30 of 100 health
    // is a fill of 0.3 and the bar's rectangle stays as it is. The starting 1.0 matches both the
    // "100 / 100" text below and the canvas's initial previous fill.
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    fill.SetFillAmount(1.0f);
    references.healthBarImage = &fill;
    references.playerHealthText = &AddLabel(bar, "HealthText", "100 / 100", 46.0f, Color::White());
    references.healthObject = &health;

    // Attack: under the health.
    SceneObject& damage =
        Widget(root, "DamageObject", Vector2(0.0f, 1.0f), Vector2(180.0f, -215.0f), Vector2(300.0f, 100.0f));
    AddImage(damage, "Panel", Color(0.08f, 0.08f, 0.12f, 0.8f));
    SceneObject& sword = Widget(damage, "Sword", Vector2(0.0f, 0.5f), Vector2(70.0f, 0.0f), Vector2(110.0f, 80.0f));
    AddLabel(sword, "Glyph", "ATK", 40.0f, Color(1.0f, 0.8f, 0.3f, 1.0f));
    SceneObject& totalObject =
        Widget(damage, "Total", Vector2(0.0f, 0.5f), Vector2(215.0f, 0.0f), Vector2(150.0f, 90.0f));
    auto& total = AddLabel(totalObject, "Label", "0", 60.0f, Color::White());
    // The popups hang from the root beside the attack box, not inside it, so they have a place of
    // their own below the total.
    SceneObject& popups =
        Widget(root, "AttackPopups", Vector2(0.0f, 1.0f), Vector2(180.0f, -320.0f), Vector2(300.0f, 90.0f));
    auto& attack = damage.AddComponent<AttackHUD>();
    attack.Configure(&total, &damage, &popups, std::string(Templates::HeroTemplates::ATTACK_MULTIPLIER_TEXT));
    references.attackHUD = &attack;

    // Turn banners and the dice hint.
    references.yourAttackingObject = &Banner(root, "YourTurn", "hud.yourTurn", Color(0.5f, 1.0f, 0.5f, 1.0f));
    references.enemyAttackingObject =
        &Banner(root, "EnemyTurn", "hud.enemyTurn", Color(1.0f, 0.45f, 0.4f, 1.0f));
    SceneObject& choose =
        Widget(root, "ChooseDice", Vector2(0.5f, 0.0f), Vector2(0.0f, 330.0f), Vector2(560.0f, 80.0f));
    Systems::Localization::LocalizeText::Localized(AddLabel(choose, "Label", "", 48.0f, Color::White()),
                                                   "hud.tapDie");
    choose.SetActive(false);
    references.chooseDiceObject = &choose;

    // Added before the flash, so that the flash stays the last widget under the root and is drawn
    // over the perk icons too.
    AddPerkHud(root, references);

    // The flash, over everything.
    SceneObject& flash = Widget(root, "BloodEffect", Vector2(0.5f, 0.5f), Vector2(0.0f), Vector2(1080.0f, 1920.0f));
    // The group's alpha multiplies the image's own 0.35, so the flash is invisible at rest and
    // reaches at most 35 percent tint. The rectangle covers the whole reference screen, so it must
    // not block raycasts even while invisible, or the roll button beneath would stop receiving
    // taps.
    auto& flashGroup = flash.AddComponent<Engine::CanvasGroup>();
    flashGroup.SetAlpha(0.0f);
    flashGroup.SetBlocksRaycasts(false);
    auto& flashImage = AddImage(flash, "White", Color(1.0f, 0.0f, 0.0f, 0.35f));
    auto& blood = flash.AddComponent<BloodEffect>();
    blood.Configure(&flashGroup, &flashImage);
    references.bloodEffect = &blood;

    // The struct is local to this function, so the canvas has to take what it needs from it during
    // this call. Services and event subscriptions come later, through the canvas's Initialize.
    auto& canvas = root.AddComponent<GameplayCanvas>();
    canvas.SetSceneReferences(references);
    return canvas;
}

} // namespace UI::Gameplay
