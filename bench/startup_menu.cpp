// The game's start-up to the main menu, headless, from an empty data folder each time (a first launch):
//   BM_FirstSceneToStartupDone  the first scene built and the container's build run to its end (the
//                               start-up component removes itself when it is done);
//   BM_FirstSceneToMainMenu     on until "MainMenuScreen" is shown (0.2 s of game time after start-up).
// Counters: frames (0.02 s of game time each) and splash_pct, the wall time of one iteration as a
// percentage of the splash's minimum time (4.5 s), which hides all of this from the player.
// bench_container_build measures the container's build alone, with fixture services.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/managements/core/MainManager.h"
#include "game/managements/core/Startup.h"
#include "game/scenes/MainSceneBuilder.h"
#include "game/ui/splash/SplashScreen.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::int64_t kFrameGuard = 5000;

bool MenuShown(const Engine::World& world)
{
    bool shown = false;
    world.VisitObjects(
        [&shown](Engine::SceneObject& object) {
            shown = object.Name() == "MainMenuScreen" && object.ActiveInHierarchy();
            return shown;
        },
        false);
    return shown;
}

// One start-up in a fresh world and data folder; the frames it took, or -1 when it never got there.
std::int64_t StartUp(bool untilMenu, const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine::DataFolder::SetPath(folder);
    std::int64_t frames = -1;
    {
        Engine::World world;
        world.MakeCurrent();
        Engine::HeadlessBackend backend(world);
        Scenes::MainSceneBuilder::Register(world);
        world.LoadScene(std::string(Scenes::MainSceneBuilder::SCENE_NAME), Engine::LoadSceneMode::Single);
        backend.StepFrame();
        for (std::int64_t stepped = 1; stepped < kFrameGuard; ++stepped) {
            const bool done = untilMenu ? MenuShown(world)
                                        : world.FindObjectOfType<Managements::Core::Startup>(true) == nullptr;
            if (done) {
                frames = stepped;
                break;
            }
            backend.StepFrame();
            // The build's loads run on the workers.
            std::this_thread::yield();
        }
        world.Shutdown();
        Managements::Core::MainManager::SetServiceProvider(nullptr);
    }
    return frames;
}

void Run(benchmark::State& state, bool untilMenu)
{
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morvessa-bench-startup-" + std::to_string(::getpid()));
    std::int64_t frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frames = StartUp(untilMenu, folder);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (frames < 0) {
            state.SkipWithError("the start-up did not get there");
            break;
        }
    }
    std::filesystem::remove_all(folder);
    state.counters["frames"] = static_cast<double>(frames);
    const double perIteration = state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0.0;
    state.counters["splash_pct"] = 100.0 * perIteration / UI::Splash::SplashScreen::MINIMUM_LOADING_DURATION;
}

void BM_FirstSceneToStartupDone(benchmark::State& state)
{
    Run(state, false);
}
BENCHMARK(BM_FirstSceneToStartupDone)->Unit(benchmark::kMillisecond);

void BM_FirstSceneToMainMenu(benchmark::State& state)
{
    Run(state, true);
}
BENCHMARK(BM_FirstSceneToMainMenu)->Unit(benchmark::kMillisecond);

} // namespace
