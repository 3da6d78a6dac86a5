// The card screen as it is built: every kind of card (tile, stat, perk) shows its title and description
// in a colour that stands out clearly from its own background (a contrast of at least 4.5 to 1, the usual
// bar for body text), and the kinds are told apart by their backgrounds.
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/templates/BattleEndTemplates.h"
#include "game/ui/screen/perk/PerkItemUI.h"
#include "game/ui/screen/perk/PerkScreen.h"
#include "support/CoreTestWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// The relative luminance used by the web accessibility guidelines: each sRGB channel, from 0 to 1,
// is made linear and then weighted by how bright it looks. Black gives 0 and white gives 1. Alpha
// plays no part.
float Luminance(Engine::Color colour)
{
    auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, and white on black gives 1.05 / 0.05 = 21. The added 0.05 also keeps black from dividing
// by zero.
float Contrast(Engine::Color a, Engine::Color b)
{
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(PerkCardLookTest, EveryCardKindShowsItsTextInClearContrastWithItsOwnBackground)
{
    Engine::Testing::CoreTestWorld test;
    // The templates have to be registered before the screen can be instantiated by its template
    // name.
    Templates::BattleEndTemplates::Register(test.GetWorld());
    auto* screen = Engine::Resources::Instantiate<UI::Screen::PerkScreen>(Templates::BattleEndTemplates::PERK_SCREEN);
    ASSERT_NE(screen, nullptr);
    auto* card = screen->Owner().GetComponentInChildren<UI::Screen::PerkItemUI>(true);
    ASSERT_NE(card, nullptr);
    auto* background = card->Owner().GetComponent<Engine::Image>();
    ASSERT_NE(background, nullptr);

    // All three kinds share the same texts, so only the kind of card can change the look.
    Services::Data::CommonData data;
    data.Title = "Title";
    data.Description = "Gain {value}";
    UI::Screen::PerkCardSlot tile;
    tile.tile = Services::Data::TileAbilityData{Managements::Gameplay::ETileType::Coin, data};
    UI::Screen::PerkCardSlot stat;
    stat.stat = Services::Data::StatAbilityData{Common::Enums::EStatType::attack, data};
    UI::Screen::PerkCardSlot perk;
    perk.perk = Services::Data::PerkAbilityData{false, Common::Enums::EPerkType::HaloArmor, data};

    std::set<std::string> backgrounds;
    // One card object is filled three times in a row, so SetData must also replace whatever the
    // previous kind left behind.
    for (const auto& [kind, slot] : {std::pair{"tile", tile}, std::pair{"stat", stat}, std::pair{"perk", perk}}) {
        card->SetData(slot, 5.0f, nullptr);
        const Engine::Sprite* sprite = background->GetSprite();
        ASSERT_NE(sprite, nullptr) << kind;
        backgrounds.insert(sprite->name);
        // The sprite's own colour stands for the background that the text is read against.
        const Engine::Color behind = sprite->color;
        EXPECT_GE(Contrast(card->Title()->GetColor(), behind), 4.5f) << kind << " card title on " << sprite->name;
        EXPECT_GE(Contrast(card->Description()->GetColor(), behind), 4.5f)
            << kind << " card description on " << sprite->name;
        // The value 5.0f takes the place of {value} and is written without decimals.
        EXPECT_EQ(card->Description()->Text(), "Gain 5") << kind;
    }
    // Backgrounds are collected by sprite name, so two kinds sharing a sprite would leave fewer
    // than three names.
    EXPECT_EQ(backgrounds.size(), 3u) << "each kind of card has a background of its own";
}

} // namespace
