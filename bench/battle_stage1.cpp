// Whole headless battles of stage 1: the gameplay scene built and set up in a fresh world over stand-in
// services (stage 1's rows and board bag from the sheets, the hero at base health 100 and attack 10), the
// roll pressed whenever the battle interface offers it, stepped until the stage is won or the hero has
// died. Counters: battles per second of wall time, simulated battle seconds per wall second
// ("sim_per_wall", frames x 0.02 s), and the frames a battle took. Beside it the limit: a fresh world with
// an empty scene stepped the same number of frames.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/common/extensions/EventExtension.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/services/core/LocationService.h"
#include "game/services/core/TileService.h"
#include "game/ui/gameplay/GameplayCanvas.h"
#include "morvessa/stageboardinitializer/generated/StageboardinitializerCollection.h"
#include "morvessa/stagedata/generated/StagedataCollection.h"
#include "voskari/event_system/core/EventSystem.h"

#include "support/BattleTestDoubles.h"
#include "support/GameplaySceneRun.h"
#include "support/GivenServices.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr std::int64_t kFrameBudget = 20000;
constexpr double kFrameSeconds = 0.02;

struct Sheets
{
    Tabulor::Generated::StageboardinitializerCollection board;
    Tabulor::Generated::StagedataCollection stages;
    Services::Abstraction::IWaveService::StageTable table;
    bool loaded = false;
};

const Sheets& LoadSheets()
{
    static const Sheets sheets = [] {
        Sheets made;
        made.loaded = made.board.Load(Tabulor::Generated::StageboardinitializerCollection::ASSET_NAME) &&
                      made.stages.Load(Tabulor::Generated::StagedataCollection::ASSET_NAME);
        if (made.loaded) {
            for (const auto& row : made.stages.Items()) {
                made.table[row.stage].push_back(row);
            }
        }
        return made;
    }();
    return sheets;
}

std::int64_t gBattleFrames = 0;

// One battle of stage 1 on the given seed; the frames it took.
std::int64_t PlayBattle(std::uint64_t seed, bool& won)
{
    const Sheets& sheets = LoadSheets();
    Engine::Random::Shared().Seed(seed);
    Voskari::EventDomain::Core::EventSystem events;
    BattleTest::FakeWaveService waves;
    waves.table = sheets.table;
    waves.boardSize = Services::Abstraction::IWaveService::BoardSize(3, 3);
    BattleTest::FakeHeroService hero;
    BattleTest::FakeCurrencyService coins;
    BattleTest::FakeAnalytics analytics;
    // The win's way back to the first scene ends the battle here.
    BattleTest::FakeLevelService level;
    Services::Core::TileService tiles(nullptr, nullptr);
    tiles.BuildFromSheet(&sheets.board);
    Services::Core::LocationService location;
    auto provider = GameTest::GivenServices::Make();
    provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
    provider->Add<Services::Abstraction::IWaveService>(&waves);
    provider->Add<Services::Abstraction::ITileService>(&tiles);
    provider->Add<Services::Abstraction::ILocationService>(&location);
    provider->Add<Services::Abstraction::IHeroService>(&hero);
    provider->Add<Services::Abstraction::Economy::ICurrencyService>(&coins);
    provider->Add<IGameAnalyticService>(&analytics);
    provider->Add<Services::Abstraction::ILevelService>(&level);
    bool died = false;
    Common::Extensions::EventExtension::ListenToEvent<Common::Extensions::EEventType::OnPlayerDied>(
        events, Common::Extensions::EventExtension::Handler<Common::Extensions::EEventType::OnPlayerDied>(
                    [&died] { died = true; }));
    std::int64_t frames = 0;
    {
        GameTest::GameplaySceneRun run(*provider);
        auto* hud = run.World().FindObjectOfType<UI::Gameplay::GameplayCanvas>();
        while (level.backToMenu == 0 && !died && frames < kFrameBudget) {
            if (hud->IsRollButtonInteractable()) {
                hud->OnRollButtonPressed();
            }
            run.StepFrame();
            ++frames;
        }
    }
    won = level.backToMenu > 0;
    return frames;
}

void BM_BattleOfStage1(benchmark::State& state)
{
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    if (!LoadSheets().loaded) {
        state.SkipWithError("the stage or board sheet cannot be read");
        return;
    }
    std::uint64_t seed = 1;
    std::int64_t frames = 0;
    std::int64_t battles = 0;
    std::int64_t wins = 0;
    for (auto _ : state) {
        bool won = false;
        frames += PlayBattle(seed++, won);
        ++battles;
        wins += won ? 1 : 0;
    }
    gBattleFrames = battles > 0 ? frames / battles : 0;
    state.counters["battles"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
    state.counters["sim_per_wall"] =
        benchmark::Counter(static_cast<double>(frames) * kFrameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames"] = static_cast<double>(gBattleFrames);
    state.counters["win_rate"] = battles > 0 ? static_cast<double>(wins) / static_cast<double>(battles) : 0.0;
}
BENCHMARK(BM_BattleOfStage1)->Unit(benchmark::kMillisecond);

void BM_EmptySceneSameFrames(benchmark::State& state)
{
    const std::int64_t perBattle = gBattleFrames > 0 ? gBattleFrames : 500;
    std::int64_t frames = 0;
    for (auto _ : state) {
        Engine::World world;
        world.MakeCurrent();
        Engine::HeadlessBackend backend(world);
        world.RegisterScene("Empty", [](Engine::Scene&) {});
        world.LoadScene("Empty", Engine::LoadSceneMode::Single);
        backend.StepFrames(perBattle);
        frames += perBattle;
    }
    state.counters["sim_per_wall"] =
        benchmark::Counter(static_cast<double>(frames) * kFrameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames"] = static_cast<double>(perBattle);
}
BENCHMARK(BM_EmptySceneSameFrames)->Unit(benchmark::kMillisecond);

} // namespace
