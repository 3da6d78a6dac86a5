#include "app/Application.h"

#include "app/AppScenes.h"
#include "app/HeadlessInput.h"
#include "app/WindowRun.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace App {
namespace {

constexpr const char* kLogFileName = "morvessa.log";
constexpr std::uint64_t kHeadlessSeed = 1;

std::atomic<bool> gInterrupted{false};

extern "C" void OnInterrupt(int)
{
    gInterrupted.store(true);
}

// Steps until the total frame count is reached (or forever without one), the world asks to quit, or the
// process is interrupted.
void RunFrames(Engine::HeadlessBackend& backend, Engine::World& world,
               std::optional<std::int64_t> totalFrames)
{
    while (!world.QuitRequested() && !gInterrupted.load()) {
        if (totalFrames && backend.FramesRun() >= *totalFrames) {
            break;
        }
        backend.StepFrame();
    }
}

} // namespace

int Run(const Options& options)
{
    namespace fs = std::filesystem;
    if (options.dataDir) {
        Engine::DataFolder::SetPath(fs::path(*options.dataDir));
    }
    const fs::path dataFolder = Engine::DataFolder::Path();
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (error || !fs::is_directory(dataFolder)) {
        std::fprintf(stderr, "morvessa: the data folder %s cannot be used: %s\n", dataFolder.string().c_str(),
                     error ? error.message().c_str() : "it is not a folder");
        return 1;
    }
    Engine::Log::OpenFile(dataFolder / kLogFileName);
    Engine::Preferences& preferences = Engine::Preferences::Shared();
    if (auto opened = preferences.Open(dataFolder / Engine::Preferences::FileName); !opened) {
        Engine::Log::WarningF("The preferences could not be read: {0}", opened.ErrorMessage());
    }

    std::optional<Engine::HeadlessScript> script;
    if (options.script) {
        auto loaded = Engine::HeadlessScript::Load(fs::path(*options.script));
        if (!loaded) {
            std::fprintf(stderr, "morvessa: %s\n", loaded.ErrorMessage().c_str());
            Engine::Log::CloseFile();
            return 2;
        }
        script = std::move(loaded).Value();
    }

    // Headless runs are reproducible by default; a player's window run gets a fresh seed, which the log
    // names so that a run can be repeated with --seed.
    const std::uint64_t seed = options.seed.value_or(
        options.headless || options.screenshot ? kHeadlessSeed : std::uint64_t{std::random_device{}()});
    Engine::Random::Shared().Seed(seed);

    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    int exitCode = 0;
    {
        Engine::World world;
        world.MakeCurrent();
        RegisterScenes(world);
        world.LoadScene(std::string(kFirstSceneName), Engine::LoadSceneMode::Single);
        if (!options.headless) {
            std::int64_t framesRun = 0;
            Engine::Log::InfoF("Seed {0}", seed);
            exitCode = RunInWindow(world, options, [] { return gInterrupted.load(); }, framesRun);
            world.Shutdown();
            ReleaseGame();
            if (auto saved = preferences.Save(); !saved) {
                Engine::Log::ErrorF("The preferences could not be saved: {0}", saved.ErrorMessage());
            }
            Engine::Log::InfoF("Morvessa stops after {0} frames", framesRun);
        } else {
            Engine::HeadlessBackend backend(world);
            InstallHeadlessInput(backend, world);
            Engine::Log::InfoF("Morvessa starts headless (seed {0})", seed);

            if (script) {
                if (auto ran = backend.RunScript(*script); !ran) {
                    Engine::Log::ErrorF("The script failed: {0}", ran.ErrorMessage());
                    std::fprintf(stderr, "morvessa: the script failed: %s\n", ran.ErrorMessage().c_str());
                    exitCode = 1;
                }
                if (exitCode == 0 && options.frames) {
                    RunFrames(backend, world, options.frames);
                }
            } else {
                RunFrames(backend, world, options.frames);
            }
            world.Shutdown();
            ReleaseGame();
            if (auto saved = preferences.Save(); !saved) {
                Engine::Log::ErrorF("The preferences could not be saved: {0}", saved.ErrorMessage());
            }
            Engine::Log::InfoF("Morvessa stops after {0} frames", backend.FramesRun());
        }
    }
    // What the world's last hooks changed is flushed too.
    if (auto saved = preferences.Save(); !saved) {
        Engine::Log::ErrorF("The preferences could not be saved: {0}", saved.ErrorMessage());
    }
    Engine::Log::CloseFile();
    return exitCode;
}

} // namespace App
