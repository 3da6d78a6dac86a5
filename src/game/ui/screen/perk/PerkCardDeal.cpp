/*
 * Fills the card slots one after another from shared working lists that shrink with each pick.
 * WeightsFor fixes the odds once per deal, and each slot then filters its options, draws one by
 * weight and lets its Pick take the entry.
 */
#include "game/ui/screen/perk/PerkCardDeal.h"

namespace UI::Screen {

namespace {

// Takes a uniformly drawn entry out of the list.
template <class Entry>
Entry TakeRandom(std::vector<Entry>& list, Engine::Random& random)
{
    const int index = random.Range(0, static_cast<int>(list.size()));
    Entry entry = std::move(list[static_cast<std::size_t>(index)]);
    list.erase(list.begin() + index);
    return entry;
}

} // namespace

// The weights add up to 1: with an empty tile and no perk mode they are tile 0.5 and stat 0.5,
// with no empty tile stat alone has 1. Stat is derived from tile, so tile has to be set first.
PerkCardDeal::Weights PerkCardDeal::WeightsFor(bool anyEmptyTile, bool showPerk)
{
    Weights weights;
    weights.tile = anyEmptyTile && !showPerk ? TILE_CHANCE : 0.0f;
    weights.perk = showPerk ? 1.0f : 0.0f;
    weights.stat = showPerk ? 0.0f : 1.0f - weights.tile;
    return weights;
}

std::optional<std::size_t> PerkCardDeal::PickWithWeight(std::span<const WeightedOption> options, float r)
{
    if (options.empty()) {
        return std::nullopt;
    }
    float total = 0.0f;
    for (const WeightedOption& option : options) {
        total += option.Weight;
    }
    const float target = total * r;
    float running = 0.0f;
    for (std::size_t i = 0; i < options.size(); ++i) {
        running += options[i].Weight;
        // With weights 0.5 and 0.5, r = 0.5 gives a target of 0.5 and picks index 0, while r = 0.6
        // picks index 1.
        if (running >= target) {
            return i;
        }
    }
    return options.size() - 1;
}

std::array<PerkCardSlot, PerkCardDeal::MAX_PERK_COUNT>
PerkCardDeal::Deal(std::vector<Services::Data::TileAbilityData> tiles, std::vector<Services::Data::PerkAbilityData> perks,
                   std::vector<Services::Data::StatAbilityData> stats, bool anyEmptyTile, bool showPerk,
                   Engine::Random& random)
{
    std::array<PerkCardSlot, MAX_PERK_COUNT> slots;
    const Weights weights = WeightsFor(anyEmptyTile, showPerk);
    for (PerkCardSlot& slot : slots) {
        // Rebuilt for each slot because the Pick functions refer to the current slot.
        const WeightedOption candidates[] = {
            {weights.tile, [&tiles] { return !tiles.empty(); }, [&] { slot.tile = TakeRandom(tiles, random); }},
            {weights.stat, [&stats] { return !stats.empty(); }, [&] { slot.stat = TakeRandom(stats, random); }},
            {weights.perk, [&perks] { return !perks.empty(); }, [&] { slot.perk = TakeRandom(perks, random); }},
        };
        std::vector<WeightedOption> options;
        for (const WeightedOption& candidate : candidates) {
            if (candidate.Weight > 0.0f && candidate.HasData()) {
                options.push_back(candidate);
            }
        }
        if (options.empty()) {
            // Skips the random draw as well, so an empty slot uses up nothing from the seeded
            // sequence.
            continue;
        }
        const float r = random.Value();
        if (const std::optional<std::size_t> picked = PickWithWeight(options, r)) {
            options[*picked].Pick();
        }
    }
    return slots;
}

} // namespace UI::Screen
