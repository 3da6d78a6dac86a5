// The battle's start: building the gameplay scene of the largest board (6 x 6, stage 10's bag), setting
// its level up and throwing the dice once until the sum is handed over, headless, in a fresh world each
// time. Beside it the limit: a fresh world with the same number of bare scene objects, built and stepped
// through one frame. Counters: the scene objects made and the headless frames the throw took (0.02 s each).
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/common/extensions/EventExtension.h"
#include "game/managements/gameplay/RollLog.h"
#include "game/services/abstraction/IWaveService.h"
#include "game/services/core/LocationService.h"
#include "game/services/core/TileService.h"
#include "morvessa/stageboardinitializer/generated/StageboardinitializerCollection.h"
#include "voskari/event_system/core/EventSystem.h"

#include "support/BattleTestDoubles.h"
#include "support/GameplaySceneRun.h"
#include "support/GivenServices.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kLargestStage = 9;

int CountObjects(const Engine::World& world)
{
    int count = 0;
    world.VisitObjects(
        [&count](Engine::SceneObject&) {
            ++count;
            return false;
        },
        true);
    return count;
}

int gSceneObjects = 0;

void BM_GameplaySceneAndOneRoll(benchmark::State& state)
{
    // The roll's log line is not what is measured.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    Tabulor::Generated::StageboardinitializerCollection sheet;
    if (!sheet.Load(Tabulor::Generated::StageboardinitializerCollection::ASSET_NAME)) {
        state.SkipWithError("the board sheet cannot be read");
        return;
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        Voskari::EventDomain::Core::EventSystem events;
        BattleTest::FakeWaveService waves;
        waves.boardSize = Services::Abstraction::IWaveService::BoardSize(6, 6);
        waves.chosenStage = kLargestStage;
        Services::Core::TileService tiles(nullptr, nullptr);
        tiles.BuildFromSheet(&sheet);
        Services::Core::LocationService location;
        auto provider = GameTest::GivenServices::Make();
        provider->Add<Voskari::EventDomain::Abstraction::IEvent>(&events);
        provider->Add<Services::Abstraction::IWaveService>(&waves);
        provider->Add<Services::Abstraction::ITileService>(&tiles);
        provider->Add<Services::Abstraction::ILocationService>(&location);
        {
            GameTest::GameplaySceneRun run(*provider, GameTest::GameplaySceneRun::TemplateSet::None);
            Engine::World& world = run.World();
            Engine::HeadlessBackend& backend = run.Backend();
            auto* rolls = world.FindObjectOfType<Managements::Gameplay::RollLog>();
            Common::Extensions::EventExtension::BroadcastEvent<Common::Extensions::EEventType::OnRollButtonClicked>(
                events);
            std::int64_t stepped = 0;
            while (rolls->Rolls() == 0 && stepped < 500) {
                backend.StepFrame();
                ++stepped;
            }
            frames = stepped;
            gSceneObjects = CountObjects(world);
            benchmark::DoNotOptimize(rolls->Rolls());
        }
    }
    state.counters["objects"] = gSceneObjects;
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_GameplaySceneAndOneRoll)->Unit(benchmark::kMillisecond);

void BM_BareSceneObjects(benchmark::State& state)
{
    const int count = gSceneObjects > 0 ? gSceneObjects : 200;
    for (auto _ : state) {
        Engine::World world;
        world.MakeCurrent();
        Engine::HeadlessBackend backend(world);
        world.RegisterScene("Bare", [count](Engine::Scene& scene) {
            for (int i = 0; i < count; ++i) {
                scene.GetWorld().CreateObject("Object");
            }
        });
        world.LoadScene("Bare", Engine::LoadSceneMode::Single);
        backend.StepFrame();
        benchmark::DoNotOptimize(CountObjects(world));
    }
    state.counters["objects"] = count;
}
BENCHMARK(BM_BareSceneObjects)->Unit(benchmark::kMillisecond);

} // namespace
