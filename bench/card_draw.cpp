// The card screen's draw: three slots dealt from the whole catalogue ("AbilityDataCollection", every entry
// unlocked), the working lists copied as the screen copies them, weighted by kind and drawn without
// repeats from the seeded generator: after a wave on a board with an empty tile (tile and stat cards) and
// on the home tile (perk cards). Beside it the limit: three distinct indices drawn from a vector of the
// same size with the same generator.
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "game/services/data/AbilityDataCollection.h"
#include "game/ui/screen/perk/PerkCardDeal.h"

#include <benchmark/benchmark.h>
#include <numeric>
#include <vector>

namespace {

const Services::Data::AbilityDataCollection& Catalogue()
{
    static const Services::Data::AbilityDataCollection catalogue = [] {
        Services::Data::AbilityDataCollection read;
        if (const Engine::Result<std::string> text = Engine::Resources::LoadText("data/AbilityDataCollection.json")) {
            (void)Engine::Json::ReadInto(*text, read);
        }
        return read;
    }();
    return catalogue;
}

void DealFromTheCatalogue(benchmark::State& state, bool showPerk)
{
    const Services::Data::AbilityDataCollection& catalogue = Catalogue();
    if (catalogue.PerkDatas.empty() || catalogue.StatDatas.empty() || catalogue.TileDatas.empty()) {
        state.SkipWithError("the catalogue could not be read");
        return;
    }
    Engine::Random random(7);
    for (auto _ : state) {
        auto slots = UI::Screen::PerkCardDeal::Deal(catalogue.TileDatas, catalogue.PerkDatas, catalogue.StatDatas,
                                                    true, showPerk, random);
        benchmark::DoNotOptimize(slots);
    }
    state.counters["entries"] = static_cast<double>(catalogue.TileDatas.size() + catalogue.StatDatas.size() +
                                                    catalogue.PerkDatas.size());
}

void BM_CardDrawAfterAWave(benchmark::State& state)
{
    DealFromTheCatalogue(state, false);
}
BENCHMARK(BM_CardDrawAfterAWave);

void BM_CardDrawOnTheHomeTile(benchmark::State& state)
{
    DealFromTheCatalogue(state, true);
}
BENCHMARK(BM_CardDrawOnTheHomeTile);

// The limit: three distinct indices out of a vector as large as the catalogue, taken out as drawn.
void BM_ThreeIndicesFromAVector(benchmark::State& state)
{
    const Services::Data::AbilityDataCollection& catalogue = Catalogue();
    const std::size_t size =
        catalogue.TileDatas.size() + catalogue.StatDatas.size() + catalogue.PerkDatas.size();
    std::vector<int> all(size);
    std::iota(all.begin(), all.end(), 0);
    Engine::Random random(7);
    for (auto _ : state) {
        std::vector<int> left = all;
        int picked[3] = {};
        for (int& pick : picked) {
            const int at = random.Range(0, static_cast<int>(left.size()));
            pick = left[static_cast<std::size_t>(at)];
            left.erase(left.begin() + at);
        }
        benchmark::DoNotOptimize(picked);
    }
}
BENCHMARK(BM_ThreeIndicesFromAVector);

} // namespace
