// PerkCardDeal: the rules of the card screen's three slots, apart from the screen that shows them.
//
// For each slot in turn the weights are: tile 0.5 when the board has an empty tile and the screen is not in
// perk mode (else 0), perk 1 in perk mode (else 0), stat 0 in perk mode (else 1 - tile). The options whose
// weight is above 0 and whose working list still holds an entry are kept in the order tile, stat, perk;
// when any remain one is drawn by weight (PickWithWeight), and it takes a uniformly drawn entry out of its
// working list, so no entry is offered twice on one screen. A slot with no option stays empty.
//
// Draws, in this order per slot: one Value() for the weighted draw, one Range() for the entry's index.
// Every draw comes from the generator handed in (the game's seeded one), so a seed gives the same cards.
#pragma once

#include "engine/random/Random.h"
#include "game/services/data/AbilityDataCollection.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace UI::Screen {

struct WeightedOption
{
    float Weight = 0.0f;
    std::function<bool()> HasData;
    std::function<void()> Pick;
};

// What one card slot got: at most one of the three is set.
struct PerkCardSlot
{
    std::optional<Services::Data::TileAbilityData> tile;
    std::optional<Services::Data::StatAbilityData> stat;
    std::optional<Services::Data::PerkAbilityData> perk;

    bool HasData() const { return tile.has_value() || stat.has_value() || perk.has_value(); }
};

class PerkCardDeal
{
public:
    static constexpr std::size_t MAX_PERK_COUNT = 3;
    static constexpr float TILE_CHANCE = 0.5f;

    struct Weights
    {
        float tile = 0.0f;
        float stat = 0.0f;
        float perk = 0.0f;
    };

    static Weights WeightsFor(bool anyEmptyTile, bool showPerk);

    // The index of the option picked for r in [0, 1]: the first whose running sum of weights reaches
    // total * r, the last one when rounding leaves none; nullopt for no options.
    static std::optional<std::size_t> PickWithWeight(std::span<const WeightedOption> options, float r);

    // Deals the slots from the given working lists (taken as copies).
    static std::array<PerkCardSlot, MAX_PERK_COUNT> Deal(std::vector<Services::Data::TileAbilityData> tiles,
                                                         std::vector<Services::Data::PerkAbilityData> perks,
                                                         std::vector<Services::Data::StatAbilityData> stats,
                                                         bool anyEmptyTile, bool showPerk, Engine::Random& random);
};

} // namespace UI::Screen
