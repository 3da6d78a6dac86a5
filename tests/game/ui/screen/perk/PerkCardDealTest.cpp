// The card screen's deal: the weights, the weighted draw, and what three slots get from the working lists.
#include "game/ui/screen/perk/PerkCardDeal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

using Common::Enums::EPerkType;
using Common::Enums::EStatType;
using Managements::Gameplay::ETileType;
using Services::Data::PerkAbilityData;
using Services::Data::StatAbilityData;
using Services::Data::TileAbilityData;
using UI::Screen::PerkCardDeal;
using UI::Screen::PerkCardSlot;
using UI::Screen::WeightedOption;

// Each call builds a new list in the order given, with empty card data, since the deal tests look
// at types alone.
std::vector<StatAbilityData> Stats(std::initializer_list<EStatType> types)
{
    std::vector<StatAbilityData> stats;
    for (EStatType type : types) {
        stats.push_back({type, {}});
    }
    return stats;
}

std::vector<TileAbilityData> Tiles(std::initializer_list<ETileType> types)
{
    std::vector<TileAbilityData> tiles;
    for (ETileType type : types) {
        tiles.push_back({type, {}});
    }
    return tiles;
}

std::vector<PerkAbilityData> Perks(std::initializer_list<EPerkType> types)
{
    std::vector<PerkAbilityData> perks;
    for (EPerkType type : types) {
        perks.push_back({false, type, {}});
    }
    return perks;
}

// Counts the slots holding one kind of card: 0 for tiles, 1 for stats, any other number for perks.
// has_value() adds as 0 or 1, so an empty slot adds nothing.
int Count(const std::array<PerkCardSlot, 3>& slots, int which)
{
    int n = 0;
    for (const PerkCardSlot& slot : slots) {
        n += which == 0 ? slot.tile.has_value() : which == 1 ? slot.stat.has_value() : slot.perk.has_value();
    }
    return n;
}

int TileCards(const std::array<PerkCardSlot, 3>& slots) { return Count(slots, 0); }
int StatCards(const std::array<PerkCardSlot, 3>& slots) { return Count(slots, 1); }

// The first flag says whether the board has an empty tile, the second whether perks are offered.
// Perk mode overrules the board: with it on, both board states give perk 1 and the rest 0. Without
// it, a full board moves the tile's half to the stats. The weights 0, 0.5 and 1 are exact in a
// float, so plain equality is enough.
TEST(PerkCardDealTest, WeightsFollowTheBoardAndTheMode)
{
    struct Case
    {
        bool emptyTile;
        bool showPerk;
        float tile, stat, perk;
    } const cases[] = {
        {true, false, 0.5f, 0.5f, 0.0f},
        {false, false, 0.0f, 1.0f, 0.0f},
        {true, true, 0.0f, 0.0f, 1.0f},
        {false, true, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const PerkCardDeal::Weights w = PerkCardDeal::WeightsFor(c.emptyTile, c.showPerk);
        EXPECT_EQ(w.tile, c.tile) << c.emptyTile << c.showPerk;
        EXPECT_EQ(w.stat, c.stat) << c.emptyTile << c.showPerk;
        EXPECT_EQ(w.perk, c.perk) << c.emptyTile << c.showPerk;
    }
}

// The share is r times the sum of the weights. The skewed weights add up to 4: r = 0.25 gives a
// share of 1.0, which the first running sum just reaches, while 0.26 gives 1.04 and goes on to the
// second. At r = 1.0 the second already reaches 4, so the last option with its weight of 0 is not
// picked.
TEST(PerkCardDealTest, WeightedDrawTakesTheFirstRunningSumToReachItsShareAndFallsBackToTheLast)
{
    const std::vector<WeightedOption> options = {{0.5f, {}, {}}, {0.5f, {}, {}}};
    const std::vector<WeightedOption> skewed = {{1.0f, {}, {}}, {3.0f, {}, {}}, {0.0f, {}, {}}};
    struct Case
    {
        const std::vector<WeightedOption>* options;
        float r;
        std::size_t picked;
    } const cases[] = {
        {&options, 0.0f, 0},  {&options, 0.5f, 0},  {&options, 0.5001f, 1}, {&options, 1.0f, 1},
        {&skewed, 0.25f, 0},  {&skewed, 0.26f, 1},  {&skewed, 1.0f, 1},
        {&skewed, std::numeric_limits<float>::quiet_NaN(), 2}, // nothing reaches a NaN share: the last
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PerkCardDeal::PickWithWeight(*c.options, c.r), c.picked) << c.r;
    }
    // An empty list has no last option to fall back to, so the result is no index at all.
    EXPECT_EQ(PerkCardDeal::PickWithWeight({}, 0.5f), std::nullopt);
}

TEST(PerkCardDealTest, SlotsTakeEntriesOutOfTheirListsSoNoneIsOfferedTwice)
{
    Engine::Random random(11);
    // After a wave on a full board: stat cards only, as many as there are entries.
    auto slots = PerkCardDeal::Deal(Tiles({ETileType::Coin}), {}, Stats({EStatType::attack, EStatType::health}),
                                    false, false, random);
    // The full board gives tiles a weight of 0, so the coin tile stays undealt although it is in
    // the list. Two stat entries fill the first two slots and leave the third empty.
    EXPECT_EQ(StatCards(slots), 2);
    EXPECT_EQ(TileCards(slots), 0);
    EXPECT_FALSE(slots[2].HasData());
    EXPECT_NE(slots[0].stat->StatType, slots[1].stat->StatType);

    // From the home tile with nothing left to offer: no card.
    slots = PerkCardDeal::Deal(Tiles({ETileType::Coin}), {}, Stats({EStatType::attack}), true, true, random);
    // Perk mode gives all the weight to perks, and the perk list is empty. The coin tile and the
    // attack stat do not step in for them.
    for (const PerkCardSlot& slot : slots) {
        EXPECT_FALSE(slot.HasData());
    }

    // Perk mode: three different perks, never a tile or a stat.
    slots = PerkCardDeal::Deal(Tiles({ETileType::Coin}),
                               Perks({EPerkType::HaloArmor, EPerkType::MaxHp, EPerkType::HpRegen, EPerkType::UnseenArrow}),
                               Stats({EStatType::attack}), true, true, random);
    // Four perks compete for three slots. The set drops duplicates, so a size of 3 proves that the
    // cards all differ.
    std::set<EPerkType> offered;
    for (const PerkCardSlot& slot : slots) {
        ASSERT_TRUE(slot.perk.has_value());
        offered.insert(slot.perk->PerkType);
    }
    EXPECT_EQ(offered.size(), 3u);
}

TEST(PerkCardDealTest, WithAnEmptyTileAboutHalfTheCardsAreTilesUntilTheTilesRunOut)
{
    // Three tiles and three stats mean that neither list can run out before the third card, so
    // each draw stays at even odds. Over 2000 deals that makes 6000 cards, where the share of
    // tiles has a standard deviation of about 0.0065. The tolerance of 0.03 is more than four
    // times that, and the fixed seed keeps the outcome repeatable.
    Engine::Random random(5);
    int tileCards = 0;
    constexpr int DEALS = 2000;
    for (int deal = 0; deal < DEALS; ++deal) {
        const auto slots = PerkCardDeal::Deal(Tiles({ETileType::Coin, ETileType::Health, ETileType::Attack}), {},
                                              Stats({EStatType::attack, EStatType::health, EStatType::coin}), true,
                                              false, random);
        tileCards += TileCards(slots);
        EXPECT_EQ(TileCards(slots) + StatCards(slots), 3);
    }
    EXPECT_NEAR(static_cast<double>(tileCards) / (3.0 * DEALS), 0.5, 0.03);

    // One tile entry: at most one tile card, the rest stats.
    for (int deal = 0; deal < 50; ++deal) {
        // Once the single tile is dealt, the three stats are still enough for the other slots, so
        // the total stays at 3.
        const auto slots = PerkCardDeal::Deal(Tiles({ETileType::Coin}), {},
                                              Stats({EStatType::attack, EStatType::health, EStatType::coin}), true,
                                              false, random);
        EXPECT_LE(TileCards(slots), 1);
        EXPECT_EQ(TileCards(slots) + StatCards(slots), 3);
    }

    // Two generators with the same seed must lead to the same deal, which holds only if the deal
    // draws all its chance from the generator passed in.
    Engine::Random a(9);
    Engine::Random b(9);
    const auto first = PerkCardDeal::Deal(Tiles({ETileType::Coin, ETileType::Health}), {},
                                          Stats({EStatType::attack, EStatType::health}), true, false, a);
    const auto second = PerkCardDeal::Deal(Tiles({ETileType::Coin, ETileType::Health}), {},
                                           Stats({EStatType::attack, EStatType::health}), true, false, b);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].tile.has_value(), second[i].tile.has_value()) << "same seed, same cards";
        // The types are compared only where both slots hold a tile; the check above already
        // reports a slot where just one does.
        if (first[i].tile && second[i].tile) {
            EXPECT_EQ(first[i].tile->TileType, second[i].tile->TileType);
        }
    }
}

} // namespace
